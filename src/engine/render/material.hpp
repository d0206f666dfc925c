#pragma once
// Materials: colour, texture with offset and scale, the shader kind and named
// colour / number properties ("_Color", "_EmissionColor", ...).
#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/assets.hpp"

namespace engine {

enum class ShaderKind {
  Lit,          // lit by the scene's lights
  Unlit,        // colour x texture, no lighting
  Additive,     // added to what is behind (glows, flames)
  Transparent,  // lit, blended by alpha
};

// "lit", "unlit", "additive", "transparent" (any case); false otherwise.
bool shaderKindFromName(std::string_view name, ShaderKind& out);
const char* shaderKindName(ShaderKind k);

class Material {
 public:
  Material() = default;
  explicit Material(Color c, ShaderKind k = ShaderKind::Lit) : color(c), shader(k) {}

  std::string name;  // resource path when loaded from resources/
  bool fromResources = false;  // shared by everything that names the same path
  Color color = colors::white;  // also the property "_Color"
  ShaderKind shader = ShaderKind::Lit;
  std::shared_ptr<Texture> mainTexture;  // also "_MainTex"
  glm::vec2 mainTextureOffset{0.0f};
  glm::vec2 mainTextureScale{1.0f};
  std::map<std::string, Color, std::less<>> colorProperties;  // other colours, "_EmissionColor" ...
  std::map<std::string, float, std::less<>> floatProperties;

  void setColor(std::string_view property, const Color& c);
  // The colour of a property; "_Color" is `color`; black for one never set.
  Color getColor(std::string_view property) const;
  bool hasColor(std::string_view property) const;
  void setFloat(std::string_view property, float v);
  float getFloat(std::string_view property, float fallback = 0.0f) const;
  // "_MainTex" is the main texture; others are not kept.
  void setTextureOffset(std::string_view property, glm::vec2 offset);
  glm::vec2 getTextureOffset(std::string_view property) const;
  void setTexture(std::string_view property, std::shared_ptr<Texture> t);
  // The emission colour ("_EmissionColor", black when none).
  Color emission() const { return getColor("_EmissionColor"); }

  // A material file under resources/ ("materials/lava" -> resources/materials/lava.json),
  // cached; null with a log line when missing or malformed.
  static std::shared_ptr<Material> load(const std::string& path);
  // Fields from a JSON object: {"color": [r,g,b,a] or "#rrggbb", "shader": "unlit",
  // "texture": "path", "textureOffset": [x,y], "textureScale": [x,y],
  // "colors": {"_EmissionColor": [...]}, "floats": {"_Glossiness": 0.5}}.
  static std::shared_ptr<Material> fromJson(const Json& j, std::string& error);
};

// In fields: a material path (string), an inline object (see fromJson), or a
// run-time material, which keeps its identity when an object is cloned.
template <>
struct Codec<std::shared_ptr<Material>> {
  static Json encode(const std::shared_ptr<Material>& m, CodecContext& c);
  static bool decode(const Json& j, std::shared_ptr<Material>& m, CodecContext& c);
};

}  // namespace engine
