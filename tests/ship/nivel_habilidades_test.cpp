/*
 * Checks how the ship turns experience into levels, its skill table into effects, and its relic
 * flags and toggles into power-ups. The tests build a stage with EtapaPrueba, often with JSON text
 * that overrides the ship's fields, and run one step before they read or change the ship, so
 * set-up has taken effect. Table-driven tests build a fresh stage for each case, so no ship state
 * carries over. The time scale belongs to engine::Time rather than to the ship, so the slow-motion
 * tests read and set it there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/world.hpp"
#include "interface/menuPausa.hpp"
#include "etapa_prueba.hpp"
#include "engine/ui/widgets.hpp"
#include "ship/class_nave.hpp"

namespace {
// Builds the override for the skill table as two parallel arrays: index i holds a name in one and
// its count in the other. Places past the given slots are filled with "" and 0, and slots beyond
// tam are dropped.
std::string tablaHabilidades(const std::vector<std::pair<std::string, int>>& slots, size_t tam = 40) {
  engine::Json nombres = engine::Json::array(), cantidades = engine::Json::array();
  for (size_t i = 0; i < tam; ++i) {
    nombres.push_back(i < slots.size() ? slots[i].first : "");
    cantidades.push_back(i < slots.size() ? slots[i].second : 0);
  }
  engine::Json j{{"nombreHabilidades", nombres}, {"cantidadHabilidades", cantidades}};
  return j.dump();
}
// An object already marked for destruction is left out even while the world still lists it, so a
// popup that has just ended does not count.
int contarNombre(engine::World& w, const std::string& nombre) {
  int n = 0;
  for (auto* o : w.allObjects(false))
    if (o->name() == nombre && !o->destroyPending()) ++n;
  return n;
}
}  // namespace

// Reaching the threshold is enough: 1600 is exactly what level 1 needs, and the ship starts one
// point below it. The next threshold is the level squared times 1600, so level 2 gives 2 * 2 *
// 1600 = 6400.
TEST(NivelNave, SubeUnNivelConCamaraLentaDeUnSegundo) {
  EtapaPrueba e;
  e.pasos(1);
  class_nave& n = *e.nave;
  n.nivels = 1;
  n.experiencia = 1599;
  int muertos = n.muertos;
  n.setExperiencia(1600);
  EXPECT_EQ(n.getNiveles(), 2);
  EXPECT_EQ(n.proximoNivel, 6400);
  EXPECT_EQ(n.muertos, muertos + 1);
  EXPECT_EQ(n.totalDisparos, 6);
  EXPECT_EQ(n.velocidadActual.maxValue, n.MAXVELOCIDAD);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  EXPECT_EQ(contarNombre(e.world, "levelUp(Clone)"), 1);
  // The 5 s limit makes a slow motion that does not end fail the next check instead of hanging the
  // test.
  double inicio = engine::Time::time();
  while (engine::Time::timeScale() != 1.0f && engine::Time::time() < inicio + 5) e.world.step(0.02);
  EXPECT_NEAR(engine::Time::time() - inicio, 1.0, 1e-6);
  EXPECT_FALSE(n.nivelAumentado);
  // The popup lives 2 s of game time.
  e.world.runFor(1.1);
  // One second of slow motion plus 1.1 s makes 2.1 s, just past the popup's life.
  EXPECT_EQ(contarNombre(e.world, "levelUp(Clone)"), 0);
}

// When the slow motion ends it gives back the scale it found, unless the panel or the pause has
// taken over meanwhile. A panel open beforehand gets its 0.025 back instead of 1, and one opened
// halfway keeps the 0.025 it set.
TEST(NivelNave, LaCamaraLentaRespetaElPanelDeEspecialesYLaPausa) {
  struct Caso {
    const char* nombre;
    float antes;          // time scale when the level-up comes
    float durante;        // set by the panel / pause during the slow motion (< 0: nothing)
    bool pausa;
    float alFinal;
  } casos[] = {
      {"normal", 1.0f, -1.0f, false, 1.0f},
      {"panel abierto antes", 0.025f, -1.0f, false, 0.025f},
      {"panel abierto durante", 1.0f, 0.025f, false, 0.025f},
      {"pausa durante", 1.0f, 0.3f, true, 0.3f},
  };
  for (auto c : casos) {
    EtapaPrueba e;
    e.pasos(1);
    class_nave& n = *e.nave;
    engine::Time::setTimeScale(c.antes);
    n.nivels = 1;
    n.setExperiencia(2000);
    ASSERT_TRUE(n.nivelAumentado) << c.nombre;
    if (c.durante >= 0) engine::Time::setTimeScale(c.durante);
    // The pause case sets 0.3, the slow motion's own scale, so the scale cannot show that someone
    // else set it. The pausaMenu flag is what must keep the ship from going back to 1.
    n.pausaMenu = c.pausa;
    e.world.runFor(1.2);
    EXPECT_FALSE(n.nivelAumentado) << c.nombre;
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.alFinal) << c.nombre;
  }
}

// One call raises the level by one at most. 7000 is past both 1600 and 6400, yet level 1 becomes
// 2, and it takes the next call, with 7001, to reach 3.
TEST(NivelNave, UnNivelPorPremioYTopes) {
  EtapaPrueba e;
  e.pasos(1);
  class_nave& n = *e.nave;
  n.nivels = 1;
  n.setExperiencia(7000);
  EXPECT_EQ(n.getNiveles(), 2);
  n.setExperiencia(7001);
  EXPECT_EQ(n.getNiveles(), 3);
  n.nivels = 20;
  int muertos = n.muertos;
  // Level 20 is the top: 9000000 is far past 20 * 20 * 1600 = 640000 and the level stays. muertos
  // still goes up by one, so it does not depend on gaining a level.
  n.setExperiencia(9000000);
  EXPECT_EQ(n.getNiveles(), 20);
  EXPECT_EQ(n.muertos, muertos + 1);
}

// A ship that starts at level 4 must get its derived stats at set-up, with no level-up to trigger
// them. The next threshold follows the same square rule, and owning the critical skill adds 10 to
// Hit_critical, from 8 to 18.
TEST(NivelNave, EtapaEmpezadaEnNivelCuatro) {
  struct Caso {
    bool critico;
    int hitCritical;
  } casos[] = {{false, 8}, {true, 18}};
  for (auto c : casos) {
    // The name is in the table in both cases; a count of 0 must give no bonus.
    std::string cambios = tablaHabilidades({{"AUMENTO CRITICO I", c.critico ? 1 : 0}});
    // Position 1 is just after the opening brace, so the new key comes first and its trailing
    // comma joins it to the table's keys.
    cambios.insert(1, R"("nivels":4,)");
    EtapaPrueba e("etapa_nave.json", cambios.c_str());
    e.pasos(1);
    class_nave& n = *e.nave;
    EXPECT_EQ(n.potenciaDisparo, 7);
    EXPECT_EQ(n.Hit_critical, c.hitCritical);
    EXPECT_EQ(n.quitarResistenciaBombazo, 5);
    EXPECT_EQ(n.quitarResistenciaMisilazo, 7);
    EXPECT_NEAR(n.proporcion_experiencia_alcanzada, 4.3f, 1e-5);
    EXPECT_EQ(n.proximoNivel, 16 * 1600);
  }
}

// A skill is on when its name matches in either language and its count is above 0. The match is
// case-sensitive, and with a repeated name the first slot decides: "TURBO II" with 0 and then 3
// stays off.
TEST(HabilidadesNave, LasHabilidadesEnEspanolOInglesEncienden) {
  struct Caso {
    std::vector<std::pair<std::string, int>> slots;
    bool class_nave::*flag;
    bool esperado;
  } casos[] = {
      {{{"MAGNETIC MISSILES", 1}}, &class_nave::misilesMagneticas, true},
      {{{"MISILES MAGNETICOS", 2}}, &class_nave::misilesMagneticas, true},
      {{{"TURBO II", 0}, {"TURBO II", 3}}, &class_nave::turboII, false},
      {{{"BALAS PERFORANTES", 1}}, &class_nave::balasPerforantes, true},
      {{{"FROZEN BULLETS", 1}}, &class_nave::balasFrias, true},
      {{{"BALAS ELECTRICAS", 1}}, &class_nave::balasElectricas, true},
      {{{"PROTECTION VI", 1}}, &class_nave::PROTECCION_VI, true},
      {{{"protection vi", 1}}, &class_nave::PROTECCION_VI, false},
      {{{"NIGHT VISION", 1}}, &class_nave::visionNocturna, true},
  };
  for (auto& c : casos) {
    EtapaPrueba e("etapa_nave.json", tablaHabilidades(c.slots).c_str());
    e.pasos(1);
    EXPECT_EQ(e.nave->*c.flag, c.esperado) << c.slots[0].first;
  }
}

TEST(HabilidadesNave, EfectosAlEmpezar) {
  {
    // The temporary string lasts until this declaration ends, so the pointer is valid only while
    // the constructor runs.
    EtapaPrueba e("etapa_nave.json", tablaHabilidades({{"RALENTIZAR MUNDO", 1}}).c_str());
    e.pasos(1);
    EXPECT_FLOAT_EQ(e.nave->contadorDetienePlanetas, 5.0f);
  }
  // The aura's light is its Light component, whatever the child carrying it is named.
  struct Caso {
    std::vector<std::pair<std::string, int>> slots;
    float radio, alcance;
    bool luz;
  } casos[] = {
      {{{"EMISION DESTRUCT. II", 1}}, 2.0f, 8.0f, false},  // no harmful emission I: its light is off
      {{{"EMISION DESTRUCT. I", 1}, {"EMISION DESTRUCT. II", 1}}, 2.0f, 8.0f, true},
      {{{"EMISION DESTRUCT. I", 1}}, 1.0f, 4.0f, true},
  };
  // Emission II sets the size, radius 2 and range 8 instead of 1 and 4, even without emission I.
  // The light itself depends on emission I.
  for (auto& c : casos) {
    EtapaPrueba e("etapa_nave.json", tablaHabilidades(c.slots).c_str());
    e.pasos(1);
    engine::GameObject* aura = e.world.find("emisionDanina", true);
    auto* luz = aura->getComponentInChildren<engine::Light>(true);
    ASSERT_NE(luz, nullptr);
    EXPECT_EQ(luz->enabled, c.luz) << c.slots.size();
    // The light goes off through its component's enabled flag; the object that carries it stays
    // active in all three cases.
    EXPECT_TRUE(luz->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(luz->range, c.alcance);
    EXPECT_FLOAT_EQ(aura->getComponent<engine::CapsuleCollider>()->radius, c.radio);
  }
}

// In the second table "MAGNETIC MISSILES" has a name but no count at its index, so it must read as
// not owned rather than be read past the end.
TEST(HabilidadesNave, TablaAusenteOCortaNoTieneHabilidades) {
  for (const char* cambios : {R"({"nombreHabilidades":[],"cantidadHabilidades":[]})",
                              R"({"nombreHabilidades":["TURBO II","MAGNETIC MISSILES"],"cantidadHabilidades":[1]})"}) {
    // Taken before the stage is built, so a warning from set-up or from the antielemental()
    // look-up counts.
    int avisos = engine::logCount(engine::LogLevel::Warning);
    EtapaPrueba e("etapa_nave.json", cambios);
    e.pasos(1);
    class_nave& n = *e.nave;
    EXPECT_FALSE(n.misilesMagneticas) << cambios;
    EXPECT_FALSE(n.balasPerforantes) << cambios;
    EXPECT_FALSE(n.antielemental()) << cambios;
    EXPECT_GT(engine::logCount(engine::LogLevel::Warning), avisos);
  }
  // A short table still owns what it holds.
  EtapaPrueba e("etapa_nave.json", R"({"nombreHabilidades":["TURBO II"],"cantidadHabilidades":[1]})");
  e.pasos(1);
  EXPECT_TRUE(e.nave->turboII);
}

// The first call to antielemental() stores its answer, found or not. Later edits to the table
// change nothing, so a test must fill the table before that call.
TEST(HabilidadesNave, AntielementalSeBuscaUnaVez) {
  EtapaPrueba e("etapa_nave.json", tablaHabilidades({{"ANTI-ELEMENTARY", 1}}).c_str());
  e.pasos(1);
  class_nave& n = *e.nave;
  EXPECT_FALSE(n.AntiElemental);  // not looked up at set-up
  EXPECT_TRUE(n.antielemental());
  n.cantidadHabilidades[0] = 0;
  EXPECT_TRUE(n.antielemental());
  EtapaPrueba sin;
  sin.pasos(1);
  EXPECT_FALSE(sin.nave->antielemental());
  sin.nave->nombreHabilidades[0] = "ANTI-ELEMENTAL";
  sin.nave->cantidadHabilidades[0] = 1;
  EXPECT_FALSE(sin.nave->antielemental());  // cached after the first look-up
}

TEST(ReliquiasNave, SoloSeMuestranLasQueTiene) {
  struct Caso {
    const char* cambios;
    const char* visibles[2];
  } casos[] = {
      {R"({})", {nullptr, nullptr}},
      {R"({"booldestruyeFloras":true})", {"destruyeFloras", nullptr}},
      {R"({"boolnextFoes":true})", {"nextFoes", "next"}},
      {R"({"boolUsarExtincion":true,"boolquitaClimasGO":true})", {"usarExtincion", "quitaClimas"}},
  };
  const char* todas[] = {"conteoGolpesParedesMineral", "destruyeFloras", "detienePlanetas", "quitaClimas",
                         "next",                       "nextFoes",       "usarExtincion"};
  for (auto& c : casos) {
    EtapaPrueba e("etapa_nave.json", c.cambios);
    e.pasos(1);
    for (const char* r : todas) {
      // The null checks come first because a std::string cannot be built from a null pointer.
      bool debe = (c.visibles[0] && std::string(c.visibles[0]) == r) || (c.visibles[1] && std::string(c.visibles[1]) == r);
      engine::GameObject* o = e.world.find(r, true);
      ASSERT_NE(o, nullptr) << r;
      EXPECT_EQ(o->activeSelf(), debe) << c.cambios << " " << r;
    }
  }
}

TEST(ReliquiasNave, DetenerPlanetasSinSuInterruptorNoHaceNada) {
  EtapaPrueba e("etapa_nave.json", R"({"booldetienePlanetasGO":true})");
  e.pasos(1);
  class_nave& n = *e.nave;
  // Finds the label again at each call, so it reads the current text.
  auto etiqueta = [&] { return e.world.find("restantesTorrente", true)->getComponent<engine::ui::Text>()->text; };
  n.ajustarPowerUp5DetienePlanetas();  // the toggle is off
  EXPECT_FALSE(n.powerUps5);
  EXPECT_EQ(etiqueta(), "---");
  // Switched on, the power-up starts once.
  e.world.find("detienePlanetas", true)->getComponent<engine::ui::Toggle>()->setIsOn(true);
  n.ajustarPowerUp5DetienePlanetas();
  EXPECT_TRUE(n.powerUps5);
  EXPECT_EQ(etiqueta(), "ɷ");
  n.powerUps5 = false;
  n.powerUps5 = true;  // running already
  n.ajustarPowerUp5DetienePlanetas();
  EXPECT_TRUE(n.powerUps5);
  n.ajustarPowerUp6quitaClimas();  // no remove-weather relic
  EXPECT_FALSE(n.powerUps6);
}

// Runs both power-ups through the same steps using member pointers. Stopping the planets lowers
// the music's pitch to 0.9, while removing the weather leaves it at 1.
TEST(ReliquiasNave, ElPowerUpQueEmpiezaSuenaConSuInterruptor) {
  struct Caso {
    const char* cambios;
    const char* toggle;
    void (class_nave::*ajustar)();
    bool class_nave::*interruptor;
    float tono;  // of the world music once the power-up runs
  } casos[] = {
      {R"({"booldetienePlanetasGO":true})", "detienePlanetas", &class_nave::ajustarPowerUp5DetienePlanetas,
       &class_nave::powerUps5, 0.9f},
      {R"({"boolquitaClimasGO":true})", "quitaClimas", &class_nave::ajustarPowerUp6quitaClimas,
       &class_nave::powerUps6, 1.0f},
  };
  for (auto& c : casos) {
    EtapaPrueba e("etapa_nave.json", c.cambios);
    auto* menu = e.world.find("Main Camera")->addComponent<menuPausa>();
    e.pasos(1);
    ASSERT_NE(menu->fuenteMusica(), nullptr);
    engine::GameObject* t = e.world.find(c.toggle, true);
    auto* sonido = t->getComponent<engine::AudioSource>();
    ASSERT_NE(sonido, nullptr) << c.toggle;
    // The player works the toggle in the open pause panel.
    for (engine::Transform* p = &t->transform(); p; p = p->parent()) p->gameObject().setActive(true);
    (e.nave->*c.ajustar)();  // the toggle is off: no power-up, no sound
    EXPECT_FALSE(sonido->isPlaying()) << c.toggle;
    t->getComponent<engine::ui::Toggle>()->setIsOn(true);
    (e.nave->*c.ajustar)();
    EXPECT_TRUE(e.nave->*c.interruptor) << c.toggle;
    EXPECT_TRUE(sonido->isPlaying()) << c.toggle;
    EXPECT_FLOAT_EQ(menu->fuenteMusica()->pitch, c.tono) << c.toggle;
  }
}
