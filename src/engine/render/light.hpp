#pragma once
// Lights of the scene, read by the lit shader.
#include "engine/assets.hpp"
#include "engine/object.hpp"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
 public:
  bool enabled = true;
  LightType type = LightType::Point;
  Color color = colors::white;
  float intensity = 1.0f;
  float range = 10.0f;      // point and spot lights
  float spotAngle = 30.0f;  // degrees, spot lights
  // Directional and spot lights shine along the object's forward (+z).
  void onAttach() override;
  bool isLit() const;  // enabled and on an active object
};

template <>
struct Codec<LightType> {
  static Json encode(const LightType& v, CodecContext& c);
  static bool decode(const Json& j, LightType& v, CodecContext& c);
};

}  // namespace engine
