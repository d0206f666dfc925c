#pragma once
// Shared fixture of the terrain tests: a fresh world with an empty scene and a
// quiet log, the game's own resources.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "stages/TileGeneration.hpp"

class TerrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogQuiet(true);
    world.createScene("prueba");
  }
  void TearDown() override { engine::setLogQuiet(false); }

  // A tile built from JSON fields (so they are set before it builds itself).
  TileGeneration* makeTile(const engine::Json& fields, glm::vec3 position = {0, 0, 0}, std::string name = "0") {
    engine::Json tile = {{"type", "TileGeneration"}};
    for (auto& [k, v] : fields.items()) tile[k] = v;
    engine::Json node = {{"name", name},
                         {"tag", "levelTile"},
                         {"position", {position.x, position.y, position.z}},
                         {"components", {{{"type", "NoiseMapGeneration"}}, tile}}};
    engine::GameObject* o = world.build(node);
    return o ? o->getComponent<TileGeneration>() : nullptr;
  }

  static engine::Json oneWave(float seed = 3.7f, float frequency = 0.8f, float amplitude = 1.25f) {
    return engine::Json::array({{{"seed", seed}, {"frequency", frequency}, {"amplitude", amplitude}}});
  }

  engine::World world;
};
