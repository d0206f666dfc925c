#pragma once
// The JSON value of scenes, templates and stored fields, and a reference to an
// object template: what the registry and the world share without either
// needing the other.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// A reference to an object template under resources/ ("enemigos/Enemigo3").
struct Template {
  std::string path;
  bool empty() const { return path.empty(); }
};

}  // namespace engine
