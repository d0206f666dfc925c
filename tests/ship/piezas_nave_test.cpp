// The ship's small pieces in the real asteroid stage: the turbo's look on the
// engines, the scene components it carries, the contact logger, the diagnostics
// reader and the ads failure report.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "../stages/corrida_etapa.hpp"
#include "engine/ads.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render.hpp"
#include "ship/class_nave.hpp"
#include "ship/componentesVacios.hpp"
#include "ship/testColision.hpp"

namespace {

struct Registro {
  std::vector<std::string> lineas;
  explicit Registro(std::string prefijo) {
    engine::setLogListener([this, prefijo](engine::LogLevel, std::string_view l) {
      if (l.rfind(prefijo, 0) == 0) lineas.emplace_back(l);
    });
  }
  ~Registro() { engine::setLogListener(nullptr); }
};

struct Asteroides {
  prueba::AjustesPropios ajustes{"piezas_nave"};
  CorridaEtapa corrida;
  class_nave* nave = nullptr;
  Asteroides() {
    EXPECT_TRUE(corrida.cargar("asteroides", 5));
    pasos(3);
    nave = class_nave::deEscena();
  }
  void pasos(int n) {
    for (int i = 0; i < n; ++i) corrida.world.step(0.02);
  }
  void tecla(engine::Key k) {
    engine::Input::setKey(k, true);
    pasos(1);
    engine::Input::setKey(k, false);
    pasos(1);
  }
};

}  // namespace

// The turbo stops the engines' exhaust and shows their flames; switched off, the
// exhaust comes back and the flames go.
TEST(PiezasNave, ElTurboCambiaLosMotores) {
  Asteroides e;
  ASSERT_TRUE(e.nave);
  const char* motores[] = {"motorTurbinaCentro", "motorTurbinaIzquierda", "motorTurbinaDerecha"};
  auto estado = [&](const char* m, bool& emite, bool& llama) {
    engine::GameObject* o = e.corrida.world.find(m, true);
    ASSERT_TRUE(o) << m;
    auto* ps = o->getComponent<engine::ParticleSystem>();
    ASSERT_TRUE(ps) << m << " has its exhaust";
    emite = ps->emissionEnabled && ps->isPlaying();
    engine::Transform* l = o->transform().find("llama");
    ASSERT_TRUE(l) << m;
    llama = l->gameObject().activeInHierarchy();
  };
  struct Fase {
    const char* nombre;
    bool pulsar, emite, llama;
  } fases[] = {{"flying", false, true, false}, {"turbo on (T)", true, false, true}, {"turbo off (T)", true, true, false}};
  for (const Fase& f : fases) {
    if (f.pulsar) e.tecla(engine::Key::T);
    for (const char* m : motores) {
      bool emite = false, llama = false;
      estado(m, emite, llama);
      EXPECT_EQ(emite, f.emite) << f.nombre << " " << m;
      EXPECT_EQ(llama, f.llama) << f.nombre << " " << m;
    }
  }
}

// The ship object carries its scene components, and its contact logger names
// what enters its trigger.
TEST(PiezasNave, LosComponentesDeEscenaYElRegistroDeContactos) {
  Asteroides e;
  ASSERT_TRUE(e.nave);
  engine::GameObject& n = e.nave->gameObject();
  EXPECT_TRUE(n.getComponent<calcularTotal>());
  EXPECT_TRUE(n.getComponent<salvarNaveEntera>());
  EXPECT_TRUE(n.getComponent<colision_limites>());
  ASSERT_TRUE(n.getComponent<testColision>());
  auto* gancho = n.getComponent<posicionarAnimacionNave>();
  ASSERT_TRUE(gancho);
  EXPECT_EQ(gancho->state, "aterrizar");
  Registro r("nave Medio un toque: ");
  engine::GameObject* roca = e.corrida.world.createObject("rocaDePrueba");
  roca->addComponent<engine::SphereCollider>()->isTrigger = true;
  roca->addComponent<engine::Rigidbody>()->isKinematic = true;
  roca->transform().setPosition(n.transform().position());
  e.pasos(2);
  EXPECT_NE(std::find(r.lineas.begin(), r.lineas.end(), "nave Medio un toque: rocaDePrueba"), r.lineas.end());
  EXPECT_EQ(toVector2(glm::vec3(1.5f, -2.0f, 7.0f)), glm::vec2(1.5f, -2.0f));
}

// The diagnostics reader logs the first two words of each line up to "&"; the
// drag logs the pointer's x; the ads failure report logs its message.
TEST(PiezasNave, LasLineasDeDiagnostico) {
  Asteroides e;
  ASSERT_TRUE(e.nave);
  {
    std::vector<std::string> lineas;
    engine::setLogListener([&](engine::LogLevel, std::string_view l) { lineas.emplace_back(l); });
    e.nave->lecturaArchivo();
    engine::setLogListener(nullptr);
    EXPECT_EQ(lineas, (std::vector<std::string>{"musica 1", "fx 1", "unaMano 1", "cantidadesEnBotones 1",
                                                "iluminarObjetos 0"}));
  }
  {
    Registro r("arrastrar ");
    engine::Input::setMousePosition({321.0f, 40.0f});
    e.nave->arrastrar();
    EXPECT_EQ(r.lineas, std::vector<std::string>{"arrastrar 321"});
  }
  {
    Registro r("HandleFailedToReceiveAd");
    e.nave->HandleOnAdFailedToLoad({"no fill"});
    EXPECT_EQ(r.lineas, std::vector<std::string>{"HandleFailedToReceiveAd event received with message: no fill"});
  }
}

// The ship's HandleOnAdFailedToLoad is subscribed to no ad: when both of the
// stage's full-screen ads fail to load, their own handlers log the failures and
// its line never shows.
TEST(PiezasNave, ElManejadorDeAnuncioFallidoNoEstaSuscrito) {
  engine::Ads::reloadConfig();
  auto c = std::make_unique<engine::ScriptedAdsClient>();
  c->defaultScript.fill = false;
  c->defaultScript.error = "no fill";
  engine::Ads::setClient(std::move(c));
  {
    Registro r("Handle");
    Asteroides e;
    ASSERT_TRUE(e.nave);
    e.pasos(10);
    auto tiene = [&](const std::string& l) { return std::find(r.lineas.begin(), r.lineas.end(), l) != r.lineas.end(); };
    EXPECT_TRUE(tiene("HandleInterstitialFailedToLoad event received with message: no fill"));
    EXPECT_TRUE(tiene("HandleRewardedAdFailedToLoad event received with message: no fill"));
    for (const std::string& l : r.lineas) EXPECT_EQ(l.rfind("HandleFailedToReceiveAd", 0), std::string::npos) << l;
  }
  engine::Ads::setClient(nullptr);
}
