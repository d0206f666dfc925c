#pragma once
// Small behaviours and fixtures shared by the engine core tests.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"

// Records its lifecycle calls into a shared journal.
class Recorder : public engine::Behaviour {
 public:
  static std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
  }
  std::string label = "?";
  int count = 0;
  float speed = 1.5f;
  std::vector<int> slots;
  engine::Ref<engine::GameObject> peer;
  int fixedSteps = 0;
  int updates = 0;

  void awake() override { journal().push_back("awake " + label); }
  void onEnable() override { journal().push_back("enable " + label); }
  void start() override { journal().push_back("start " + label); }
  void fixedUpdate() override { ++fixedSteps; }
  void update() override { ++updates; }
  void onDisable() override { journal().push_back("disable " + label); }
  void onDestroy() override { journal().push_back("destroy " + label); }
  void ping() { journal().push_back("ping " + label); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = engine::Resources::root();
    engine::Resources::setRoot(std::string(ASTRO_FIXTURE_DIR) + "/engine");
    Recorder::journal().clear();
    engine::setLogQuiet(true);
  }
  void TearDown() override {
    engine::Resources::setRoot(savedRoot_);
    engine::setLogQuiet(false);
  }
  engine::World world;

 private:
  std::string savedRoot_;
};
