/*
 * Turns asset names into shared textures and sprites, and keeps texture pixels as 8-bit RGBA rows.
 * A sprite load goes through the texture load, which takes decoded PNG pixels from a map that
 * keeps them for later loads. The texture and sprite caches hold only weak pointers, so an asset
 * lives as long as someone uses it. The codec at the end stores a named asset as its name and a
 * nameless one as a number that finds the live object again.
 */
#include "engine/assets.hpp"

#include <algorithm>
#include <map>

#include <stb_image.h>

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace engine {

// Reads two hex digits per channel; with six digits alpha stays 255. "#ff8000" gives 255, 128, 0,
// 255, so (1, 0.502, 0, 1). On failure `out` is left untouched.
bool parseHexColor(std::string_view t, Color& out) {
  if (!t.empty() && t.front() == '#') t.remove_prefix(1);
  if (t.size() != 6 && t.size() != 8) return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < t.size() / 2; ++i) {
    unsigned x = 0;
    for (size_t k = 0; k < 2; ++k) {
      char c = t[i * 2 + k];
      x <<= 4;
      if (c >= '0' && c <= '9') x |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') x |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') x |= static_cast<unsigned>(c - 'A' + 10);
      else return false;
    }
    v[i] = x;
  }
  out = Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
  return true;
}

namespace {
// Adding 0.5 rounds to the nearest byte instead of cutting down: 0.5 becomes 128. The clamp comes
// first so the result always fits a byte.
uint8_t toByte(float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Texture::Texture(int w, int h, Color fill) {
  resize(w, h);
  for (int i = 0; i < width_ * height_; ++i) {
    rgba_[i * 4 + 0] = toByte(fill.r);
    rgba_[i * 4 + 1] = toByte(fill.g);
    rgba_[i * 4 + 2] = toByte(fill.b);
    rgba_[i * 4 + 3] = toByte(fill.a);
  }
}

// Old pixels are not kept: the whole texture becomes opaque white. A negative size counts as 0.
void Texture::resize(int w, int h) {
  width_ = std::max(0, w);
  height_ = std::max(0, h);
  rgba_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 255);
  ++version_;
}

// Colours beyond the texture's size are dropped with a warning; a shorter list changes only the
// first pixels. The version does not move here, so callers finish with apply().
void Texture::setPixels(const std::vector<Color>& px) {
  size_t n = std::min(px.size(), static_cast<size_t>(width_) * static_cast<size_t>(height_));
  if (px.size() != n) logWarning("setPixels: ", px.size(), " colours for a ", width_, "x", height_, " texture");
  for (size_t i = 0; i < n; ++i) {
    rgba_[i * 4 + 0] = toByte(px[i].r);
    rgba_[i * 4 + 1] = toByte(px[i].g);
    rgba_[i * 4 + 2] = toByte(px[i].b);
    rgba_[i * 4 + 3] = toByte(px[i].a);
  }
}

// Writes outside the texture are ignored, while getPixel answers with the nearest edge pixel.
void Texture::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  rgba_[i + 0] = toByte(c.r);
  rgba_[i + 1] = toByte(c.g);
  rgba_[i + 2] = toByte(c.b);
  rgba_[i + 3] = toByte(c.a);
}

Color Texture::getPixel(int x, int y) const {
  // Must come before the clamps, whose upper bound would be -1 for an empty texture.
  if (width_ == 0 || height_ == 0) return colors::clear;
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return Color(rgba_[i] / 255.0f, rgba_[i + 1] / 255.0f, rgba_[i + 2] / 255.0f, rgba_[i + 3] / 255.0f);
}

namespace {
// The pixels of a PNG as read once: a texture loaded again after every earlier
// copy went (a shot's flame, made and dropped many times a minute) is a fresh
// texture made from them, without reading and decoding the file again.
struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};
// Map nodes do not move when others are added, so the pointer decodePng returns stays valid.
std::map<std::string, DecodedPng, std::less<>>& decodedPngs() {
  static std::map<std::string, DecodedPng, std::less<>> m;
  return m;
}
// By the file's full path, so another resource folder never answers these.
const DecodedPng* decodePng(const std::string& path) {
  std::string full = Resources::fullPath(path + ".png");
  auto& decoded = decodedPngs();
  if (auto it = decoded.find(full); it != decoded.end() && !full.empty()) return &it->second;
  if (full.empty() || !Resources::fileExists(path + ".png")) {
    logError("texture \"", path, "\" not found");
    return nullptr;
  }
  int w = 0, h = 0, n = 0;
  // Makes row 0 the bottom row, the order setPixels uses.
  stbi_set_flip_vertically_on_load(1);
  // The 4 asks for RGBA whatever the file holds, which is why the copy below counts four bytes per
  // pixel and ignores `n`.
  unsigned char* data = stbi_load(full.c_str(), &w, &h, &n, 4);
  if (!data) {
    logError("texture \"", path, "\" could not be read: ", stbi_failure_reason());
    return nullptr;
  }
  DecodedPng png;
  png.width = w;
  png.height = h;
  png.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return &decoded.emplace(full, std::move(png)).first->second;
}
}  // namespace

// An expired entry is simply replaced by the new texture. A failed load is not remembered, so the
// next call tries the file again.
std::shared_ptr<Texture> Texture::load(const std::string& path) {
  static std::map<std::string, std::weak_ptr<Texture>> cache;
  if (auto it = cache.find(path); it != cache.end())
    if (auto t = it->second.lock()) return t;
  const DecodedPng* png = decodePng(path);
  if (!png) return nullptr;
  auto t = std::make_shared<Texture>();
  // The size and the pixels at once (resizing first would fill pixels that
  // the copy then writes over).
  t->width_ = png->width;
  t->height_ = png->height;
  t->rgba_ = png->rgba;
  ++t->version_;
  t->name = path;
  t->apply();
  cache[path] = t;
  return t;
}

std::shared_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<Texture> t) {
  auto s = std::make_shared<Sprite>();
  if (t) {
    s->name = t->name;
    s->rect = glm::vec4(0, 0, t->width(), t->height());
  }
  // Moved last, because the name and size above are still read through `t`.
  s->texture = std::move(t);
  return s;
}

std::shared_ptr<Sprite> Sprite::load(const std::string& path) {
  static std::map<std::string, std::weak_ptr<Sprite>> cache;
  if (auto it = cache.find(path); it != cache.end())
    if (auto s = it->second.lock()) return s;
  auto t = Texture::load(path);
  if (!t) return nullptr;
  auto s = fromTexture(t);
  s->name = path;
  cache[path] = s;
  return s;
}

namespace {
template <class A>
std::map<uint64_t, std::weak_ptr<A>>& liveAssets() {
  static std::map<uint64_t, std::weak_ptr<A>> m;
  return m;
}
// One counter serves textures and sprites, so an id is not shared between the two maps.
uint64_t nextAssetId() {
  static uint64_t n = 1;
  return n++;
}
template <class A>
std::shared_ptr<A> loadAsset(const std::string& path);
template <>
std::shared_ptr<Texture> loadAsset<Texture>(const std::string& path) { return Texture::load(path); }
template <>
std::shared_ptr<Sprite> loadAsset<Sprite>(const std::string& path) { return Sprite::load(path); }
}  // namespace

// A nameless asset gets a new id at each encode; several ids may lead to the same object.
template <class A>
Json AssetCodec<A>::encode(const std::shared_ptr<A>& a, CodecContext&) {
  if (!a) return nullptr;
  if (!a->name.empty()) return a->name;
  uint64_t id = nextAssetId();
  liveAssets<A>()[id] = a;
  return Json{{"$asset", id}};
}

// Only a value of the wrong shape fails. A path that cannot be loaded, or an id whose asset is
// gone, decodes to null and still returns true.
template <class A>
bool AssetCodec<A>::decode(const Json& j, std::shared_ptr<A>& a, CodecContext& c) {
  if (j.is_null()) return a.reset(), true;
  if (j.is_string()) {
    std::string path = j.get<std::string>();
    a = path.empty() ? nullptr : loadAsset<A>(path);
    return true;
  }
  if (j.is_object() && j.contains("$asset") && j["$asset"].is_number_unsigned()) {
    auto& m = liveAssets<A>();
    auto it = m.find(j["$asset"].get<uint64_t>());
    a = it == m.end() ? nullptr : it->second.lock();
    return true;
  }
  return c.error = "expected an asset path", false;
}

// The codec's bodies exist only in this source file, so each asset type needs its instantiation
// here, along with a loadAsset specialisation.
template struct AssetCodec<Texture>;
template struct AssetCodec<Sprite>;

}  // namespace engine
