// The additive loader in a small test scene: it loads scene number 1 beside the
// running scene with activation held, logs the progress, lets it in and makes
// it the active scene; it can move an object into the loaded scene.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "title/cargadorDeNivelesJuegos.hpp"

namespace {

struct Cargador : ::testing::Test {
  std::string raizAnterior = engine::Resources::root();
  std::vector<std::string> lineas;
  void SetUp() override {
    engine::setLogQuiet(true);
    engine::setLogListener([this](engine::LogLevel, std::string_view t) { lineas.emplace_back(t); });
  }
  void TearDown() override {
    engine::setLogListener({});
    engine::setLogQuiet(false);
    engine::Resources::setRoot(raizAnterior);
  }
  // Index of the first log line that starts with `texto` (-1: none).
  int linea(const std::string& texto) const {
    auto it = std::find_if(lineas.begin(), lineas.end(), [&](const std::string& l) { return l.rfind(texto, 0) == 0; });
    return it == lineas.end() ? -1 : static_cast<int>(it - lineas.begin());
  }
  int cuenta(const std::string& texto) const {
    return static_cast<int>(
        std::count_if(lineas.begin(), lineas.end(), [&](const std::string& l) { return l.rfind(texto, 0) == 0; }));
  }
};

TEST_F(Cargador, LoadsSceneOneBesideTheRunningSceneAndMakesItActive) {
  engine::Resources::setRoot(std::string(ASTRO_FIXTURE_DIR) + "/cargador");
  engine::World world;
  ASSERT_TRUE(world.loadScene("pruebaCargador"));
  auto* cargador = world.find("cargador")->getComponent<cargadorDeNivelesJuegos>();
  ASSERT_NE(cargador, nullptr);
  world.step(0.02);
  ASSERT_NE(cargador->sceneAsync, nullptr);
  EXPECT_FALSE(cargador->sceneAsync->allowSceneActivation) << "activation held while it loads";
  EXPECT_EQ(world.find("objetoAdicional"), nullptr);
  for (int i = 0; i < 10; ++i) world.step(0.02);

  // The progress lines while below 0.9, then the activation lines in order.
  EXPECT_GE(cuenta("Loading scene  [][] Progress: "), 4);
  EXPECT_EQ(cuenta("Loading scene  [][] Progress: 0.9"), 0);
  const int done = linea("Done Loading Scene"), valid = linea("Scene is Valid"), activated = linea("Scene Activated!");
  ASSERT_GE(done, 0);
  EXPECT_GT(done, linea("Loading scene  [][] Progress: "));
  EXPECT_GT(valid, done);
  EXPECT_GT(activated, valid);
  EXPECT_EQ(cuenta("Scene Activated!"), 1);

  engine::Scene* adicional = world.sceneByBuildIndex(1);
  ASSERT_NE(adicional, nullptr);
  EXPECT_TRUE(cargador->sceneAsync->isDone());
  EXPECT_EQ(world.activeScene(), adicional);
  EXPECT_NE(world.find("objetoAdicional"), nullptr);
  EXPECT_NE(world.find("objetoPrueba"), nullptr) << "the running scene stays";
  EXPECT_NE(world.sceneByName("pruebaCargador"), nullptr);

  // An object moved into the loaded scene goes when that scene is unloaded.
  engine::Ref<engine::GameObject> movido(world.find("objetoPrueba"));
  EXPECT_FALSE(cargador->pasarObjetoAescena(adicional, nullptr));
  EXPECT_FALSE(cargador->pasarObjetoAescena(nullptr, movido.get()));
  ASSERT_TRUE(cargador->pasarObjetoAescena(adicional, movido.get()));
  EXPECT_EQ(movido->scene(), adicional);
  world.unloadScene(adicional);
  EXPECT_FALSE(movido);
  EXPECT_NE(world.find("cargador"), nullptr);
}

// A scene list without a scene number 1: nothing loads, the loader says so once
// and the running scene stays active.
TEST_F(Cargador, WithoutSceneOneNothingLoads) {
  engine::Resources::setRoot(std::string(ASTRO_FIXTURE_DIR) + "/cargador_sin_mapa");
  engine::World world;
  ASSERT_TRUE(world.loadScene("pruebaCargador"));
  engine::Scene* propia = world.activeScene();
  for (int i = 0; i < 10; ++i) world.step(0.02);
  auto* cargador = world.find("cargador")->getComponent<cargadorDeNivelesJuegos>();
  EXPECT_EQ(cargador->sceneAsync, nullptr);
  EXPECT_EQ(world.activeScene(), propia);
  EXPECT_EQ(linea("Done Loading Scene"), -1);
  EXPECT_EQ(linea("Scene Activated!"), -1);
  EXPECT_EQ(cuenta("no scene number 1"), 1);
}

}  // namespace
