/*
 * Translates between layer names and bit numbers for culling masks. Lookups go through table(),
 * which fills 32 name slots from built-in entries plus config/layers.json and keeps them until the
 * resources root changes or reload() drops them. getMask() builds on nameToLayer().
 */
#include "engine/render/layers.hpp"

#include <array>
#include <optional>

#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace engine {

namespace {
struct Table {
  std::string root;  // resources folder the table was read from
  std::array<std::string, LayerMask::kLayers> names;
};

std::optional<Table>& cached() {
  static std::optional<Table> t;
  return t;
}

// The reference points into the cached optional, so it holds only until reload() or a rebuild.
const Table& table() {
  auto& t = cached();
  if (t && t->root == Resources::root()) return *t;
  Table fresh;
  fresh.root = Resources::root();
  fresh.names[0] = "Default";
  fresh.names[1] = "TransparentFX";
  fresh.names[2] = "Ignore Raycast";
  fresh.names[4] = "Water";
  fresh.names[5] = "UI";
  if (Resources::fileExists("config/layers.json")) {
    const Json* j = Resources::json("config/layers");
    if (!j || !j->is_object()) {
      logError("resources/config/layers.json is not an object of layer numbers; using the built-in layers");
    } else {
      for (auto it = j->begin(); it != j->end(); ++it) {
        if (!it.value().is_number_integer() || it.value().get<int64_t>() < 0 || it.value().get<int64_t>() >= 32) {
          logError("layer \"", it.key(), "\" in resources/config/layers.json needs a number from 0 to 31");
          continue;
        }
        // An entry takes over its slot: {"Lava": 4} replaces "Water", while the other built-in
        // names stay.
        fresh.names[static_cast<size_t>(it.value().get<int>())] = it.key();
      }
    }
  }
  t = std::move(fresh);
  return *t;
}
}  // namespace

int LayerMask::nameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so an empty name would match the first of them.
  if (name.empty()) return -1;
  const Table& t = table();
  for (int i = 0; i < kLayers; ++i)
    if (t.names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::layerToName(int layer) {
  if (layer < 0 || layer >= kLayers) return {};
  return table().names[static_cast<size_t>(layer)];
}

int32_t LayerMask::getMask(std::initializer_list<std::string_view> names) {
  uint32_t m = 0;
  for (auto n : names) {
    int l = nameToLayer(n);
    // With the built-in names, "Default" and "UI" give 1 | 32 = 33.
    if (l >= 0) m |= 1u << l;
  }
  return static_cast<int32_t>(m);
}

void LayerMask::reload() { cached().reset(); }

}  // namespace engine
