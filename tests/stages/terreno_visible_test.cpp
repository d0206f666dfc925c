// What the player sees of the planet stage's ground: it fills the ship's
// flight area from the first landing pad to the boss fight, and the ship, the
// enemies and the boss are drawn over it, never cut or hidden by a hill.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "corrida_etapa.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/layers.hpp"
#include "engine/render/renderers.hpp"
#include "ship/class_nave.hpp"
#include "stages/LevelGeneration.hpp"

namespace {

struct Planeta : CorridaEtapa {
  LevelGeneration* lg = nullptr;
  class_nave* nave = nullptr;
  explicit Planeta(int filas) {
    if (!cargar("planeta", 2, [&](entradasPorDefecto::Entradas& e) { e.longitudRuta = filas; })) return;
    lg = world.findObjectOfType<LevelGeneration>();
    nave = class_nave::deEscena();
    if (nave) nave->invencible = true;
  }
  bool hastaParada() {
    for (int i = 0; i < 50 * 400 && !lg->tope; ++i) world.step(0.02);
    return lg->tope;
  }
  // Points of the ship's flight area that no piece of ground lies under.
  std::vector<std::string> sinSuelo() {
    std::vector<engine::Bounds> suelo;
    for (engine::GameObject* o : world.findAllWithTag("levelTile"))
      if (o->activeInHierarchy())
        if (auto* r = o->getComponent<engine::MeshRenderer>(); r && r->enabled) suelo.push_back(r->bounds());
    std::vector<std::string> out;
    const cuadrado& l = nave->Limite;
    for (int i = 0; i <= 10; ++i)
      for (int j = 0; j <= 10; ++j) {
        const float x = l.xMin + (l.xMax - l.xMin) * static_cast<float>(i) / 10.0f;
        const float z = l.zMin + (l.zMax - l.zMin) * static_cast<float>(j) / 10.0f;
        bool bajo = false;
        for (const engine::Bounds& b : suelo)
          bajo = bajo || (x >= b.min().x && x <= b.max().x && z >= b.min().z && z <= b.max().z);
        if (!bajo) out.push_back("(" + std::to_string(x) + ", " + std::to_string(z) + ")");
      }
    return out;
  }
};

std::string juntar(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += x + " ";
  return s;
}

TEST(TerrenoVisible, GroundLiesUnderTheFlightAreaAtEveryPadAndThroughTheBoss) {
  Planeta p(4);
  ASSERT_TRUE(p.lg && p.nave);
  p.lg->movimientoEjeZ *= 4.0f;  // a quicker stage
  for (const char* parada : {"first pad", "second pad", "last pad, the bar full"}) {
    ASSERT_TRUE(p.hastaParada()) << parada;
    EXPECT_TRUE(p.sinSuelo().empty()) << parada << ": no ground under " << juntar(p.sinSuelo());
    p.lg->habilitarMovimientoMapaLlegada();
  }
  EXPECT_TRUE(p.lg->entradaBossIniciada());
  // The route's rows run out and the boss comes; the ground stays.
  for (int i = 0; i < 50 * 200 && !p.lg->getTodasLasTejas().empty(); ++i) p.world.step(0.02);
  ASSERT_TRUE(p.lg->getTodasLasTejas().empty());
  p.world.runFor(2.0);
  EXPECT_NE(p.lg->boss(), nullptr);
  EXPECT_TRUE(p.sinSuelo().empty()) << "boss fight: no ground under " << juntar(p.sinSuelo());
}

// Every camera that draws a piece of the ship, an enemy or the boss draws it
// after every camera that draws the ground, over a cleared depth.
TEST(TerrenoVisible, TheShipEnemiesAndTheBossAreDrawnOverTheGround) {
  Planeta p(6);
  ASSERT_TRUE(p.lg && p.nave);
  p.world.runFor(4.0);  // the world scales after three seconds
  engine::GameObject* enemigo =
      engine::instantiate(engine::Template{"enemigos/Enemigo3"}, glm::vec3(-8.0f, 0.0f, 6.0f), glm::quat(1, 0, 0, 0));
  engine::GameObject* boss =
      engine::instantiate(engine::Template{"enemigos/bosses/boss2"}, glm::vec3(-10.0f, 1.0f, 4.7f), glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(enemigo && boss);
  p.world.stepFixedFrames(12);
  const auto camaras = engine::Camera::allCameras();
  auto dibujan = [&](const engine::GameObject& o) {
    std::vector<const engine::Camera*> out;
    for (const engine::Camera* c : camaras)
      if (engine::LayerMask::contains(c->cullingMask, o.layer())) out.push_back(c);
    return out;
  };
  float sueloHasta = -1e9f;
  int tejas = 0;
  for (engine::GameObject* o : p.world.findAllWithTag("levelTile")) {
    if (!o->activeInHierarchy()) continue;
    ++tejas;
    for (const engine::Camera* c : dibujan(*o)) sueloHasta = std::max(sueloHasta, c->depth);
    EXPECT_FALSE(dibujan(*o).empty()) << "a tile no camera draws";
  }
  ASSERT_GT(tejas, 0);
  struct {
    const char* que;
    engine::GameObject* raiz;
  } casos[] = {{"the ship", &p.nave->gameObject()}, {"an enemy", enemigo}, {"the boss", boss}};
  for (const auto& c : casos) {
    int piezas = 0;
    for (auto* r : c.raiz->getComponentsInChildren<engine::MeshRenderer>(true)) {
      ++piezas;
      const auto cams = dibujan(r->gameObject());
      EXPECT_FALSE(cams.empty()) << c.que << ": \"" << r->gameObject().name() << "\" is drawn by no camera";
      for (const engine::Camera* cam : cams) {
        EXPECT_GT(cam->depth, sueloHasta) << c.que << ": \"" << r->gameObject().name() << "\" drawn with the ground";
        EXPECT_EQ(cam->clearFlags, engine::CameraClear::Depth) << c.que;
      }
    }
    EXPECT_GT(piezas, 0) << c.que;
  }
}

}  // namespace
