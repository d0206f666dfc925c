#pragma once
// Shared assets: colours, textures (pixel arrays) and sprites (a texture region).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/registry.hpp"

namespace engine {

using Color = glm::vec4;  // r, g, b, a in [0, 1]

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

class Texture {
 public:
  Texture() = default;
  Texture(int width, int height, Color fill = colors::white);
  // A PNG under resources/ ("elementosCombinarTransparentes/imagenesElementos/elementoOro"
  // -> resources/...png), cached; null with a log line when missing.
  static std::shared_ptr<Texture> load(const std::string& path);

  int width() const { return width_; }
  int height() const { return height_; }
  void resize(int width, int height);
  // Pixels row by row from the bottom row up, as colours.
  void setPixels(const std::vector<Color>& pixels);
  void setPixel(int x, int y, Color c);
  Color getPixel(int x, int y) const;
  const std::vector<uint8_t>& rgba() const { return rgba_; }
  // Marks the pixels changed (the renderer uploads them again).
  void apply() { ++version_; }
  uint64_t version() const { return version_; }

  std::string name;        // resource path when loaded from resources/
  bool repeat = true;      // wrap mode
  bool pointFilter = false;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgba_;
  uint64_t version_ = 1;
};

struct Sprite {
  std::string name;  // resource path
  std::shared_ptr<Texture> texture;
  glm::vec4 rect{0, 0, 0, 0};  // x, y, width, height in pixels
  glm::vec2 pivot{0.5f, 0.5f};
  // A whole PNG as a sprite (cached); null with a log line when missing.
  static std::shared_ptr<Sprite> load(const std::string& path);
  static std::shared_ptr<Sprite> fromTexture(std::shared_ptr<Texture> t);
};

// Assets in fields: written as their resource path; run-time ones (no path)
// keep their identity when an object is cloned.
template <class A>
struct AssetCodec {
  static Json encode(const std::shared_ptr<A>& a, CodecContext& c);
  static bool decode(const Json& j, std::shared_ptr<A>& a, CodecContext& c);
};
template <>
struct Codec<std::shared_ptr<Texture>> : AssetCodec<Texture> {};
template <>
struct Codec<std::shared_ptr<Sprite>> : AssetCodec<Sprite> {};

}  // namespace engine
