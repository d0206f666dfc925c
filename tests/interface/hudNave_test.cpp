/*
 * Checks the HUD texts and the pause menu's text and music choices at two levels. The first tests
 * call static functions of hudNave and menuPausa with hand-made values and compare the strings
 * they return. The later ones step a real stage, change the ship, the language table or a label
 * between frames, and read what the label shows after the next frame. Rows in those stage tests
 * share one stage, so each starts from what the row before left.
 */
#include "interface/hudNave.hpp"

#include <gtest/gtest.h>

#include <string>

#include "interface/menuPausa.hpp"

namespace {

// A tiny text table: three keys have words and any other key comes back unchanged. The words are
// lower case while the expected lines are upper case, so the tests also cover the capitals.
std::string tabla(const std::string& k) {
  if (k == "critical") return "critical hit";
  if (k == "mundo") return "world";
  if (k == "cash") return "cash";
  return k;
}

// A label may appear several times in the list; the last entry wins, as it would if the texts were
// written in order. A label that is not in the list gives an empty string, the same as one set to
// empty.
std::string texto(const hudNave::Lineas& l, const std::string& nombre) {
  std::string t;
  for (auto& [n, v] : l)
    if (n == nombre) t = v;  // the last text of a label
  return t;
}

}  // namespace

TEST(HudNave, LineasDelEstatus) {
  struct Caso {
    const char* campo;
    EstadoHud e;
    const char* etiqueta;
    const char* esperado;
  };
  // Builds a default EstadoHud and lets the row change only the fields it is about.
  auto con = [](auto f) {
    EstadoHud e;
    f(e);
    return e;
  };
  // The critical value is doubled into a percentage (6 gives 12 %), the world number is split into
  // tens and units (40 gives 4-0), and money drops a zero fraction (10.0 gives 10). The turbo
  // count keeps its fraction in the side label but not on the button, where 7.25 shows as 7.
  const Caso casos[] = {
      {"critical 6", con([](EstadoHud& e) { e.Hit_critical = 6; }), "HitCritical", "CRITICAL HIT : 12 %"},
      {"world 11", con([](EstadoHud& e) { e.mundoActual = 11; }), "mundo", "WORLD : 1-1"},
      {"world 40", con([](EstadoHud& e) { e.mundoActual = 40; }), "mundo", "WORLD : 4-0"},
      {"money 10", con([](EstadoHud& e) { e.dinero = 10.0f; }), "dinero", "CASH : 10"},
      {"money 9.5", con([](EstadoHud& e) { e.dinero = 9.5f; }), "dinero", "CASH : 9.5"},
      {"turbo", con([](EstadoHud& e) { e.conteoTurbo = 7.5f; }), "Turbo", "T:7.5"},
      {"turbo button", con([](EstadoHud& e) { e.conteoTurbo = 7.25f; }), "TurboMarcador", "7"},
      {"amounts off", con([](EstadoHud& e) { e.cantidadEnBotones = false; e.bombas = 3; }), "BombaMarcador", ""},
      {"amounts off, side label", con([](EstadoHud& e) { e.cantidadEnBotones = false; e.bombas = 3; }), "Bombas",
       "B:3"},
      {"lives", con([](EstadoHud& e) { e.vidas = 2; }), "Vida", "L: 2"},
  };
  for (const Caso& c : casos) EXPECT_EQ(texto(hudNave::lineas(c.e, true, &tabla), c.etiqueta), c.esperado) << c.campo;
}

TEST(HudNave, SinTablaDeTextosSoloLasLineasDeJuego) {
  EstadoHud e;
  // With false as the second argument the score line is still there, but the world line, which
  // needs the text table, is not.
  hudNave::Lineas l = hudNave::lineas(e, false, &tabla);
  EXPECT_EQ(texto(l, "Score"), "S: 0");
  EXPECT_EQ(texto(l, "mundo"), "");
}

TEST(HudNave, AvisoDeEnergiaBaja) {
  // The limit is 30 % of the maximum and belongs to the warning: of 200, 60 warns and 61 does not.
  // Zero lives still warns; -1 does not.
  struct Caso {
    int energia, maximo, vidas;
    bool aviso;
  } casos[] = {{60, 200, 1, true}, {61, 200, 1, false}, {10, 200, 0, true}, {10, 200, -1, false}};
  for (auto& c : casos)
    EXPECT_EQ(hudNave::energiaBaja(c.energia, c.maximo, c.vidas), c.aviso) << c.energia << " " << c.vidas;
}

TEST(MenuPausa, MusicaPorMundo) {
  // Worlds 0 and 30 share the asteroid music, and 11, 21 and so on to 61 each have their own.
  // Other numbers, such as 12 or 71, give an empty name.
  struct Caso {
    int mundo;
    const char* musica;
  } casos[] = {{0, "musicaAsteroides"}, {30, "musicaAsteroides"}, {11, "musicaCrac"}, {21, "musicaFrostz"},
               {31, "musicaSand"},      {41, "musicaQueb"},       {51, "musicaTorm"}, {61, "musicaIncand"},
               {12, ""},                {13, ""},                 {71, ""}};
  for (auto& c : casos) EXPECT_EQ(menuPausa::plantillaMusica(c.mundo), c.musica) << c.mundo;
}

TEST(MenuPausa, LineaDeCarga) { EXPECT_EQ(menuPausa::lineaCarga("Capacity", 12, 200), "CAPACITY: 12/200"); }

#include <functional>
#include <vector>

#include "../etapa_real.hpp"
#include "engine/assets.hpp"
#include "interface/class_idiomas.hpp"

namespace {

// The energy label of the real stage, stepped: at or below 30 % of the maximum
// it cycles red, yellow, blue (a colour every 0.05 s) with the sparks on;
// above it, or with no lives left, it stays white with the sparks off.
TEST(HudNave, LaEnergiaBajaParpadeaEnLaEtapa) {
  prueba::EtapaReal e("hud_energia", 4, 3, "asteroides", prueba::enIngles);
  ASSERT_TRUE(e.nave);
  engine::GameObject* chispas = e.world().find("chispass", true);
  ASSERT_NE(chispas, nullptr) << "the ship has its low-energy sparks";
  const engine::Color rojo = engine::colors::red, amarillo = engine::colors::yellow, azul = engine::colors::blue,
                      blanco = engine::colors::white;
  // The white row stands between the two low ones, so the test sees the blinking both stop and
  // start again.
  struct Caso {
    int energia, vidas;
    std::vector<engine::Color> colores;  // the label's colours in turn, each run of one colour once
    bool chispas;
  } casos[] = {
      {33, 2, {rojo, amarillo, azul, rojo, amarillo, azul, rojo, amarillo, azul}, true},  // 30 % of 110
      {34, 2, {blanco}, false},
      {5, 0, {rojo, amarillo, azul, rojo, amarillo, azul, rojo, amarillo, azul}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.energia);
    e.nave->energia = c.energia;
    e.nave->vidas = c.vidas;
    // One step lets the label and the sparks take up the new values before the first colour is
    // read.
    e.pasos(1);
    std::vector<engine::Color> vistos;
    // Nine colours at 0.05 s each take 0.45 s, and the samples must also cover the partial cycle
    // that is thrown away below.
    for (int i = 0; i < 60; ++i) {
      const engine::Color col = e.world().find("Energia", true)->getComponent<engine::ui::Text>()->color;
      // Several frames in a row show the same colour, so only a change is recorded.
      if (vistos.empty() || vistos.back() != col) vistos.push_back(col);
      e.nave->energia = c.energia;  // hold it against the stage's own changes
      e.pasos(1);
    }
    // Where the cycle starts depends on where the last case left it.
    while (!vistos.empty() && vistos.front() != c.colores.front()) vistos.erase(vistos.begin());
    // Sampling usually sees more colours than the row lists, so the tail is cut. A sequence that
    // is too short stays short and fails the comparison.
    vistos.resize(std::min(vistos.size(), c.colores.size()));
    EXPECT_EQ(vistos, c.colores);
    EXPECT_EQ(chispas->activeSelf(), c.chispas);
  }
}

}  // namespace

namespace {

// The score label through a flight of the real stage under the autopilot: the
// frame the score changes (a rock or a foe shot down), the label shows it.
TEST(HudNave, ElMarcadorMuestraElPuntajeNuevoEnElMismoCuadro) {
  prueba::EtapaReal e("hud_puntaje", 3, 3, "asteroides", prueba::enIngles);
  ASSERT_TRUE(e.nave);
  int cambios = 0, antes = e.nave->getScore(), pasos = 0, malos = 0;
  e.corrida.volar(3, 3000, [&] {
    ++pasos;
    const int ahora = e.nave->getScore();
    // Only the first wrong frame is reported; after it malos is above 0 and later ones are just
    // counted, so one fault does not print thousands of messages.
    if (malos == 0) {
      EXPECT_EQ(e.texto("Score"), "S: " + std::to_string(ahora)) << "step " << pasos;
    }
    if (e.texto("Score") != "S: " + std::to_string(ahora)) ++malos;
    if (ahora != antes) ++cambios;
    antes = ahora;
  });
  // Without score changes the checks above would pass on a label that never moves, so the flight
  // must bring at least three.
  EXPECT_GE(cambios, 3) << "the flight broke rocks or shot foes down";
}

// The labels keep what they show while nothing changes, and show the change
// the next frame, a row per way what a label shows can change.
TEST(HudNave, CadaCambioLlegaALaEtiqueta) {
  prueba::EtapaReal e("hud_cambios", 4, 3, "asteroides", prueba::enIngles);
  ASSERT_TRUE(e.nave);
  auto* tabla = e.world().find("objetoIdioma", true)->getComponent<class_idiomas>();
  ASSERT_NE(tabla, nullptr);
  auto* score = e.world().find("Score", true)->getComponent<engine::ui::Text>();
  // The rows run in order and build on each other: bombs stay at 8 for the rows that turn the
  // amounts off and on, money stays at -0 for the language row, and Spanish stays in use for all
  // rows after it, hence RANGO and CONTROL VEL.
  struct Caso {
    const char* como;
    std::function<void()> cambiar;
    const char* etiqueta;
    // A function instead of a fixed string, because it is called after the step and must read the
    // ship's score, level or speed as they are then.
    std::function<std::string()> esperado;
  } casos[] = {
      {"nothing changes", [] {}, "Score", [&] { return "S: " + std::to_string(e.nave->getScore()); }},
      {"a value", [&] { e.nave->bombas = 7; }, "Bombas", [] { return std::string("B:7"); }},
      {"a value on a button", [&] { e.nave->bombas = 8; }, "BombaMarcador", [] { return std::string("8"); }},
      {"a decimal value", [&] { e.nave->dinero = 9.5f; }, "dinero", [] { return std::string("CASH : 9.5"); }},
      {"the same decimal value, other zero", [&] { e.nave->dinero = -0.0f; }, "dinero",
       [] { return std::string("CASH : -0"); }},
      {"the buttons' amounts turned off", [&] { e.nave->UImostrarCantidadEnBotones = false; }, "BombaMarcador",
       [] { return std::string(); }},
      {"the buttons' amounts off, the side label stays", [] {}, "Bombas", [] { return std::string("B:8"); }},
      {"the buttons' amounts on again", [&] { e.nave->UImostrarCantidadEnBotones = true; }, "BombaMarcador",
       [] { return std::string("8"); }},
      {"the language, values unchanged", [&] { tabla->ajustarIdioma("es"); }, "dinero",
       [] { return std::string("DINERO : -0"); }},
      {"a text-table entry edited", [&] { tabla->nivel = "Rango"; }, "Nivel",
       [&] { return "RANGO : " + std::to_string(e.nave->nivels); }},
      {"the label written by someone else", [&] { score->text = "?"; }, "Score",
       [&] { return "S: " + std::to_string(e.nave->getScore()); }},
      {"a label painted twice a frame shows the last", [] {}, "velocidad",
       [&] { return std::string("CONTROL VEL. : ") + hudNave::general(e.nave->getVelocidad()); }},
  };
  for (const Caso& c : casos) {
    // The change lands between two frames, and exactly one step follows, so a label that lags by a
    // frame fails.
    c.cambiar();
    e.pasos(1);
    EXPECT_EQ(e.texto(c.etiqueta), c.esperado()) << c.como;
  }
}

}  // namespace

namespace {

// The speed-control caption, written each frame from the speed slider: it
// follows every change the next frame, a row per way what it shows can change.
TEST(HudNave, ElRotuloDeVelocidadSigueCadaCambio) {
  prueba::EtapaReal e("hud_velocidad", 4, 3, "asteroides", prueba::enIngles);
  ASSERT_TRUE(e.nave);
  auto* tabla = e.world().find("objetoIdioma", true)->getComponent<class_idiomas>();
  ASSERT_NE(tabla, nullptr);
  auto* rotulo = e.world().find("velocidad", true)->getComponent<engine::ui::Text>();
  ASSERT_NE(rotulo, nullptr);
  const float lo = e.nave->velocidadActual.minValue, hi = e.nave->velocidadActual.maxValue;
  // With equal bounds the slowest and fastest rows would show the same figure and prove nothing.
  ASSERT_LT(lo, hi);
  // Writes the slider, when there is one, and the ship's own value, so the two agree whichever is
  // read.
  auto velocidad = [&](float v) {
    if (e.nave->sliderVelocidad) e.nave->sliderVelocidad->setValue(v);
    e.nave->velocidadActual.value = v;
  };
  // The caption shows the speed cut to a whole number: 7.9 would read 7. The rows for the slowest
  // and fastest speed use the bounds uncut, so they rely on those being whole.
  auto cifra = [&] { return hudNave::general(static_cast<float>(static_cast<int>(e.nave->valorSliderVelocidad()))); };
  // Here too the order counts: the unchanged row repeats the slowest speed, and the last two keep
  // the fastest one and show it in Spanish.
  struct Caso {
    const char* como;
    std::function<void()> cambiar;
    std::function<std::string()> esperado;
  } casos[] = {
      {"the stage's own speed", [] {}, [&] { return "SPEED CONTROL : " + cifra(); }},
      {"the slowest", [&] { velocidad(lo); }, [&] { return "SPEED CONTROL : " + hudNave::general(lo); }},
      {"unchanged", [] {}, [&] { return "SPEED CONTROL : " + hudNave::general(lo); }},
      {"the fastest", [&] { velocidad(hi); }, [&] { return "SPEED CONTROL : " + hudNave::general(hi); }},
      {"the language, the speed unchanged", [&] { tabla->ajustarIdioma("es"); },
       [&] { return "CONTROL VEL. : " + hudNave::general(hi); }},
      {"the caption written by someone else", [&] { rotulo->text = "?"; },
       [&] { return "CONTROL VEL. : " + hudNave::general(hi); }},
  };
  for (const Caso& c : casos) {
    c.cambiar();
    e.pasos(1);
    EXPECT_EQ(rotulo->text, c.esperado()) << c.como;
  }
}

}  // namespace
