/*
 * Stores material properties, reads materials from JSON and writes references to them back. load()
 * shares one object per path for as long as somebody holds it. The codec chooses between such a
 * path, the number of a live material and an inline object. Inline objects pass through fromJson()
 * and are mostly remembered, so later decodes of the same object copy the result instead of
 * parsing again.
 */
#include "engine/render/material.hpp"

#include <unordered_map>

#include "engine/log.hpp"
#include "engine/render/mesh.hpp"
#include "engine/resources.hpp"

namespace engine {

namespace {
struct KindEntry {
  const char* name;
  ShaderKind kind;
};
constexpr KindEntry kKinds[] = {{"lit", ShaderKind::Lit},
                                {"unlit", ShaderKind::Unlit},
                                {"additive", ShaderKind::Additive},
                                {"transparent", ShaderKind::Transparent}};

std::string lowerAscii(std::string_view s) {
  std::string out;
  for (char ch : s) out.push_back(static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch));
  return out;
}

// Takes a hex string, three numbers or whatever the vec4 codec accepts. Three numbers get alpha 1,
// so [1, 0, 0] becomes (1, 0, 0, 1) whatever alpha the colour had before.
bool decodeColor(const Json& j, Color& out, CodecContext& c) {
  if (j.is_string()) {
    if (!parseHexColor(j.get<std::string>(), out)) return c.error = "bad colour \"" + j.get<std::string>() + "\"", false;
    return true;
  }
  if (j.is_array() && j.size() == 3) {
    glm::vec3 rgb(out);
    if (!Codec<glm::vec3>::decode(j, rgb, c)) return false;
    out = Color(rgb, 1.0f);
    return true;
  }
  return Codec<glm::vec4>::decode(j, out, c);
}
}  // namespace

bool shaderKindFromName(std::string_view name, ShaderKind& out) {
  std::string l = lowerAscii(name);
  for (auto& e : kKinds)
    if (l == e.name) {
      out = e.kind;
      return true;
    }
  return false;
}

const char* shaderKindName(ShaderKind k) {
  for (auto& e : kKinds)
    if (e.kind == k) return e.name;
  return "lit";
}

void Material::setColor(std::string_view p, const Color& c) {
  // "_Color" goes to the field and not to the map, because getColor() reads it from there and
  // would never see a map entry of that name.
  if (p == "_Color") color = c;
  else colorProperties[std::string(p)] = c;
}

Color Material::getColor(std::string_view p) const {
  if (p == "_Color") return color;
  auto it = colorProperties.find(p);
  return it == colorProperties.end() ? colors::black : it->second;
}

bool Material::hasColor(std::string_view p) const { return p == "_Color" || colorProperties.count(p) > 0; }

void Material::setFloat(std::string_view p, float v) { floatProperties[std::string(p)] = v; }

float Material::getFloat(std::string_view p, float fallback) const {
  auto it = floatProperties.find(p);
  return it == floatProperties.end() ? fallback : it->second;
}

void Material::setTextureOffset(std::string_view p, glm::vec2 o) {
  if (p == "_MainTex") mainTextureOffset = o;
}

glm::vec2 Material::getTextureOffset(std::string_view p) const {
  return p == "_MainTex" ? mainTextureOffset : glm::vec2(0.0f);
}

void Material::setTexture(std::string_view p, std::shared_ptr<Texture> t) {
  if (p == "_MainTex") mainTexture = std::move(t);
}

// Absent fields keep the defaults of a new Material and unknown keys are ignored. The first bad
// field ends the reading with null and its name in error.
std::shared_ptr<Material> Material::fromJson(const Json& j, std::string& error) {
  if (!j.is_object()) {
    error = "a material is an object";
    return nullptr;
  }
  auto m = std::make_shared<Material>();
  CodecContext c;
  auto fail = [&](const std::string& what) {
    // The codec's own message is added only when there is one: a bad hex string gives "color: bad
    // colour ...", while a non-number in "floats" gives just "floats._Glossiness".
    error = what + (c.error.empty() ? "" : ": " + c.error);
    return nullptr;
  };
  if (j.contains("name") && j["name"].is_string()) m->name = j["name"].get<std::string>();
  if (j.contains("color") && !decodeColor(j["color"], m->color, c)) return fail("color");
  if (j.contains("shader")) {
    if (!j["shader"].is_string() || !shaderKindFromName(j["shader"].get<std::string>(), m->shader))
      return fail("shader (lit, unlit, additive or transparent)");
  }
  if (j.contains("texture") && !Codec<std::shared_ptr<Texture>>::decode(j["texture"], m->mainTexture, c))
    return fail("texture");
  if (j.contains("textureOffset") && !Codec<glm::vec2>::decode(j["textureOffset"], m->mainTextureOffset, c))
    return fail("textureOffset");
  if (j.contains("textureScale") && !Codec<glm::vec2>::decode(j["textureScale"], m->mainTextureScale, c))
    return fail("textureScale");
  if (j.contains("colors")) {
    if (!j["colors"].is_object()) return fail("colors");
    for (auto it = j["colors"].begin(); it != j["colors"].end(); ++it) {
      Color col = colors::black;
      if (!decodeColor(it.value(), col, c)) return fail("colors." + it.key());
      // This runs after "color" was read, so a "_Color" entry in "colors" wins over the top-level
      // one.
      m->setColor(it.key(), col);
    }
  }
  if (j.contains("floats")) {
    if (!j["floats"].is_object()) return fail("floats");
    for (auto it = j["floats"].begin(); it != j["floats"].end(); ++it) {
      if (!it.value().is_number()) return fail("floats." + it.key());
      m->setFloat(it.key(), it.value().get<float>());
    }
  }
  return m;
}

std::shared_ptr<Material> Material::load(const std::string& path) {
  // Weak pointers let a material go with its last user; the next load then builds a new one.
  // Failed loads are not entered, so asking again for a broken path tries and logs again.
  static std::map<std::string, std::weak_ptr<Material>> cache;
  if (auto it = cache.find(path); it != cache.end())
    if (auto m = it->second.lock()) return m;
  const Json* j = Resources::json(path);
  if (!j) {
    logError("material \"", path, "\" not found or malformed");
    return nullptr;
  }
  std::string err;
  auto m = fromJson(*j, err);
  if (!m) {
    logError("material \"", path, "\": ", err);
    return nullptr;
  }
  // The path replaces any name given in the file, because encode() writes the name as the path
  // when fromResources is set.
  m->name = path;
  m->fromResources = true;
  cache[path] = m;
  return m;
}

Json Codec<std::shared_ptr<Material>>::encode(const std::shared_ptr<Material>& m, CodecContext&) {
  if (!m) return nullptr;
  if (m->fromResources) return m->name;
  return Json{{"$material", LiveAssetTable<Material>::put(m)}};
}

bool Codec<std::shared_ptr<Material>>::decode(const Json& j, std::shared_ptr<Material>& m, CodecContext& c) {
  if (j.is_null()) return m.reset(), true;
  if (j.is_string()) {
    std::string path = j.get<std::string>();
    // A path that fails to load leaves m null but still counts as decoded, so one missing material
    // does not fail the object that names it.
    m = path.empty() ? nullptr : Material::load(path);
    return true;
  }
  if (j.is_object() && j.contains("$material")) {
    if (!j["$material"].is_number_unsigned()) return c.error = "bad material number", false;
    m = LiveAssetTable<Material>::get(j["$material"].get<uint64_t>());
    return true;
  }
  // A material written out in a template is read again for every copy made of
  // it: what each such object gave is kept (by where the object lies and what
  // it holds) and every copy gets a material of its own made from that. The
  // texture is loaded by its path for each copy, as the reading loads it.
  struct ReadMaterial {
    Json text;                // the object as it was read
    Material made;            // what it gave, but for its texture
    std::string texturePath;  // the texture it names (none: empty)
  };
  static std::unordered_map<const Json*, ReadMaterial> read;
  static uint64_t readAt = 0;  // the resources' generation they were read in
  // A new resources generation makes the remembered results stale, and the size limit keeps the
  // table from growing without end when many different objects are decoded.
  if (readAt != Resources::generation() || read.size() > 4096) {
    read.clear();
    readAt = Resources::generation();
  }
  // The address alone proves nothing, since another object may later lie at the same place or the
  // same one may have changed. The content has to match as well.
  if (auto it = read.find(&j); it != read.end() && it->second.text == j) {
    ReadMaterial& r = it->second;
    // Copying gives every caller a separate material, so changing one does not alter its siblings
    // or the remembered one.
    auto made = std::make_shared<Material>(r.made);
    if (!r.texturePath.empty()) made->mainTexture = Texture::load(r.texturePath);
    m = std::move(made);
    return true;
  }
  std::string err;
  auto made = Material::fromJson(j, err);
  if (!made) return c.error = err, false;
  // (A texture given as a live asset is looked up again each time.)
  const auto texture = j.find("texture");
  if (texture == j.end() || texture->is_null() || texture->is_string()) {
    // The copy is taken before the material is handed out, so later changes by its user do not
    // reach the table.
    ReadMaterial r{j, *made, texture != j.end() && texture->is_string() ? texture->get<std::string>() : ""};
    // Only the path is remembered, so the table itself does not keep the texture alive.
    r.made.mainTexture = nullptr;
    read.insert_or_assign(&j, std::move(r));
  }
  m = made;
  return true;
}

}  // namespace engine
