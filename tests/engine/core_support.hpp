#pragma once
// Small behaviours and fixtures shared by the engine core tests.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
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

// A resources folder of the test's own in the temp folder (with scenes/ and bits/), written
// by the test, then made the resources root with every log line kept in `lines`; the old
// root comes back after the test and the folder goes.
class OwnResourcesTest : public ::testing::Test {
 protected:
  // Makes the empty folder, named by `prefix`, the process and the test.
  void makeFolder(const std::string& prefix) {
    savedRoot_ = engine::Resources::root();
    root = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "bits");
  }
  void write(const std::string& rel, const std::string& text) { std::ofstream(root / rel, std::ios::binary) << text; }
  // Makes the folder the resources root and starts keeping the log lines.
  void useFolder() {
    engine::Resources::setRoot(root.string());
    engine::setLogQuiet(true);
    engine::setLogListener([this](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override {
    engine::setLogListener({});
    engine::setLogQuiet(false);
    engine::Resources::setRoot(savedRoot_);
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
  std::vector<std::string> lines;

 private:
  std::string savedRoot_;
};
