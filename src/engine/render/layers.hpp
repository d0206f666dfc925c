#pragma once
// Render layers: 32 of them, named in resources/config/layers.json
// ({"Default": 0, "UI": 5, ...}); a culling mask has one bit per layer.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  static constexpr int kLayers = 32;
  static constexpr int32_t everything = -1;
  // The number of a named layer, -1 when no layer has that name.
  static int nameToLayer(std::string_view name);
  // The name of a layer, "" when it has none (or is out of range).
  static std::string layerToName(int layer);
  // The mask of the named layers (unknown names add nothing).
  static int32_t getMask(std::initializer_list<std::string_view> names);
  // True when the mask shows the layer (false for layers outside 0..31).
  static bool contains(int32_t mask, int layer) {
    return layer >= 0 && layer < kLayers && ((static_cast<uint32_t>(mask) >> layer) & 1u);
  }
  // Forgets the loaded table (the resources folder changed).
  static void reload();
};

}  // namespace engine
