/*
 * Drives a ship in a test stage to a landing, asks for the summary board and compares its texts
 * with the ship's counters, money, load and elements. The helpers read label text and add up
 * elements, so a test can take values before and after a second request and show that rewards come
 * once. The flag tableroDado links the steps: it is set when the board is given and cleared once
 * the ship is back in flight. Further tests cover the flight onto the landing ship, the counter
 * reset, and the width of the board's lines as drawn in real stages.
 */
#include <gtest/gtest.h>

#include "core/datosEnEscenas.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/ui/widgets.hpp"
#include "etapa_prueba.hpp"

namespace {
std::string texto(engine::World& w, const char* nombre) {
  engine::GameObject* o = w.find(nombre, true);
  auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
  return t ? t->text : "<none>";
}
// The sum over the whole profile is enough to notice a second reward, whichever elements the draw
// picked.
int totalElementos(const class_nave& n) {
  int s = 0;
  for (int c : n.cantElementosPerfil) s += c;
  return s;
}
}  // namespace

TEST(TableroNave, AsteroidBoardOncePerLanding) {
  // A landing that earns no bonus is paid 500 in money instead: 40/40 gives three bonuses and no
  // money, while 0/40 and 0/0 give no bonus and 500.
  struct Row {
    int destruidos, total;
    const char* ranking;
    int bonos;
    float dineroExtra;
  } rows[] = {{40, 40, "RANKING: 100.00%  40/40", 3, 0},
              {0, 40, "RANKING: 0.00%  0/40", 0, 500},
              {0, 0, "RANKING: 0.00%  0/0", 0, 500}};
  for (const auto& r : rows) {
    // The starting money of 100 is the base of the later check: 100 stays 100 with bonuses and
    // becomes 600 without them.
    EtapaPrueba e("etapa_nave.json", R"({"mundoActual": 10, "suerte": 9, "nivels": 4, "capacidad": 0, "dinero": 100})");
    ASSERT_NE(e.nave, nullptr);
    e.pasos(2);
    auto& n = *e.nave;
    // A fixed seed makes the bonus draw the same on every run.
    engine::Random::seed(3);
    n.conteoAsteroide = r.destruidos;
    n.totalCantidadAsteroides = r.total;
    n.aterrizarNavePlaneta = true;
    // The landing animation's event and the pad's fallback both ask for the board.
    n.revisarLLegadaAnimacion();
    // These copies must be taken between the two requests: the first has already paid the rewards,
    // so any difference after the second is a double payment.
    const float dinero = n.dinero;
    const int elementos = totalElementos(n);
    const std::string bonus = n.bonusObtenidos;
    n.llegadaAsteroidesPlaneta();
    EXPECT_EQ(texto(e.world, "Ranking"), r.ranking);
    EXPECT_EQ(n.totalElementosADar, r.bonos);
    EXPECT_FLOAT_EQ(n.dinero, 100.0f + r.dineroExtra);
    EXPECT_EQ(n.dinero, dinero) << "rewards given twice";
    EXPECT_EQ(totalElementos(n), elementos) << "elements given twice";
    EXPECT_EQ(n.bonusObtenidos, bonus);
    // rfind with position 0 is a prefix test. The list must open with the dashes exactly when the
    // row has no bonus, so both directions are checked at once.
    EXPECT_EQ(r.bonos == 0, bonus.rfind("---\n\r", 0) == 0) << bonus;
    EXPECT_TRUE(n.MenuScoreLlegadaAsteroide && n.MenuScoreLlegadaAsteroide->activeSelf());
    EXPECT_NE(texto(e.world, "Asteorides Destruidos").find(std::to_string(r.destruidos)), std::string::npos);
    // World 10 is written as its two digits with a dash between them, and only the last three
    // characters are compared because a caption may stand before them.
    EXPECT_EQ(texto(e.world, "Mundollegada").substr(texto(e.world, "Mundollegada").size() - 3), "1-0");
    // Back in flight, the next landing gives a new board.
    n.aterrizarNavePlaneta = false;
    // The flag is cleared in the ship's own update, so one step has to run after the landing ends.
    e.pasos(1);
    EXPECT_FALSE(n.tableroDado);
  }
}

TEST(TableroNave, PlanetBoardEnergyAndRefills) {
  struct Row {
    // Missiles are refilled before bombs and both share one load. With capacity 50, the missiles
    // take 20 and leave 30, then the bombs take 20 and leave 10. With capacity 10 and 5 of each
    // aboard nothing is free, so both stay at 5.
    int energia, misiles, bombas, capacidad;  // level 4: k = 20
    int energiaDespues, misilesDespues, bombasDespues;
    int libreTrasMisiles, libreTrasBombas;  // the free load the log gives after each refill
  } rows[] = {{90, 0, 0, 10, 90, 10, 0, 0, 0},
              {50, 0, 0, 50, 60, 20, 20, 30, 10},
              {50, 5, 5, 10, 60, 5, 5, 0, 0},
              {50, 0, 0, 100, 60, 20, 20, 80, 60}};
  for (const auto& r : rows) {
    std::vector<std::string> libres;
    engine::setLogListener([&](engine::LogLevel, std::string_view l) {
      // The prefix is 29 characters long, so substr(29) leaves just the number, and other log
      // lines are ignored.
      if (l.rfind("(capacidad - getCapacidad()) ", 0) == 0) libres.emplace_back(l.substr(29));
    });
    EtapaPrueba e("etapa_nave.json", R"({"mundoActual": 11, "nivels": 4, "MAXENERGIA": 100})");
    ASSERT_NE(e.nave, nullptr);
    e.pasos(2);
    auto& n = *e.nave;
    n.MAXENERGIA = 100;
    // The energy bonus is a tenth of the maximum, here 10, and is given only if the result stays
    // below the maximum: 50 becomes 60, but 90 would reach 100 and stays 90.
    n.energia = r.energia;
    n.misiles = r.misiles;
    n.bombas = r.bombas;
    n.capacidad = r.capacidad;
    n.cantidadEspeciales.fill(0);
    // The ranking counts ten enemies for each unit here, so 3 gives 30, and 24 destroyed out of 30
    // is the 80.0% that earns two bonuses.
    n.enemigosPorEtapasAdestruir = 3;
    n.conteoEnemigosDestruidos = 24;
    n.muertos = 59;  // every experience gain of the stage: ground and props too
    n.aterrizarNavePlaneta = true;
    n.llegadaAsteroidesPlaneta();
    EXPECT_EQ(texto(e.world, "Ranking"), "RANKING: 80.0%  24/30");
    // The destroyed-enemies line gives the whole game's kill count, the ranking this stop's.
    EXPECT_EQ(texto(e.world, "Asteorides Destruidos"), "TOTALS DESTROYED ENEMIES: 59");
    EXPECT_EQ(n.totalElementosADar, 2);
    EXPECT_EQ(n.energia, r.energiaDespues);
    EXPECT_EQ(n.misiles, r.misilesDespues);
    EXPECT_EQ(n.bombas, r.bombasDespues);
    // The board closes the count for this stop: the kills go back to 0 and the 30 enemies sent are
    // remembered, so that the next ranking can leave them out.
    EXPECT_EQ(n.conteoEnemigosDestruidos, 0);
    EXPECT_EQ(n.variablePivoteResultadoAnterior, 30);
    // The listener holds a reference to libres, which dies at the end of this pass, so it has to
    // be removed first.
    engine::setLogListener(nullptr);
    EXPECT_EQ(libres, (std::vector<std::string>{std::to_string(r.libreTrasMisiles), std::to_string(r.libreTrasBombas)}))
        << r.capacidad;
  }
}

TEST(TableroNave, ApproachFliesOntoTheLandingShipThenShowsTheBoard) {
  EtapaPrueba e("etapa_nave.json", R"({"mundoActual": 20})");
  ASSERT_NE(e.nave, nullptr);
  e.pasos(2);
  auto& n = *e.nave;
  ASSERT_TRUE(n.landingShip);
  // A spot away from the origin on both x and z makes sure the ship really flew there.
  n.landingShip->transform().setPosition({-3.0f, 0.0f, 6.0f});
  n.moverSolo = true;
  n.aterrizarNavePlaneta = true;
  n.MoverSololandingShip(n.transform().position());
  // The limit of 200 steps turns an approach that does not finish into a failed check instead of
  // an endless loop.
  for (int i = 0; i < 200 && n.entrarUnaPorVezAnimacion; ++i) e.pasos(1);
  EXPECT_FALSE(n.entrarUnaPorVezAnimacion);
  EXPECT_FLOAT_EQ(n.transform().position().x, -3.0f);
  EXPECT_FLOAT_EQ(n.transform().position().z, 6.0f);
  // The landing animation plays first; its event shows the board.
  EXPECT_FALSE(n.tableroDado);
  // These steps give the landing animation time to reach its event. Nothing in the test asks for
  // the board before this point.
  e.pasos(80);
  EXPECT_TRUE(n.tableroDado);
  EXPECT_TRUE(n.MenuScoreLlegadaAsteroide && n.MenuScoreLlegadaAsteroide->activeSelf());
  // The pad's fallback after 10 s finds the board given already.
  const float dinero = n.dinero;
  n.llegadaAsteroidesPlaneta();
  EXPECT_EQ(n.dinero, dinero);
}

// The counter reset also clears the planet model the map carried into the stage.
TEST(TableroNave, LimpiarBorraElPlanetaTraidoDelMapa) {
  struct Row {
    const char* nombre;
    bool conPlaneta;
  } rows[] = {{"with the planet model", true}, {"without one", false}};
  for (const auto& r : rows) {
    EtapaPrueba e("etapa_nave.json", nullptr, [](engine::World& w) {
      // glm::quat takes w first, so this is the identity rotation.
      w.instantiate(engine::Template{"pasarObjetosParametros"}, glm::vec3(0), glm::quat(1, 0, 0, 0));
    });
    ASSERT_NE(e.nave, nullptr);
    e.pasos(1);
    engine::GameObject* mapa = e.world.findWithTag("pasarObjetosParametros", true);
    ASSERT_TRUE(mapa) << r.nombre;
    auto* d = mapa->getComponent<datosEnEscenas>();
    ASSERT_TRUE(d) << r.nombre;
    d->nombrePlanetaSeleccionado = "mundoCrac";
    // The reference reads as empty once its object is destroyed. In the row without a model it is
    // empty from the start, so there the log line and the counters carry the test.
    engine::Ref<engine::GameObject> planeta;
    if (r.conPlaneta) d->planetaObjeto = planeta = e.world.createObject("planetaCrac");
    std::vector<std::string> lineas;
    engine::setLogListener([&](engine::LogLevel, std::string_view l) {
      if (l.rfind("destruyendo planeta ", 0) == 0) lineas.emplace_back(l);
    });
    auto& n = *e.nave;
    n.conteoMuertesNave = 3;
    n.conteoAsteroide = 9;
    n.limpiarStatusActualVariables();
    // Destruction may wait for the world's step, so one is run before the reference is read.
    e.pasos(1);
    engine::setLogListener(nullptr);
    EXPECT_FALSE(planeta) << r.nombre;
    // The same single line is expected in both rows, since it takes the planet's name from the
    // carrier and does not depend on a model being there.
    EXPECT_EQ(lineas, std::vector<std::string>{"destruyendo planeta mundoCrac para iniciar el nivel de disparos normal"})
        << r.nombre;
    EXPECT_EQ(n.conteoMuertesNave, 0) << r.nombre;
    EXPECT_EQ(n.conteoAsteroide, 0) << r.nombre;
    EXPECT_EQ(n.bonusObtenidos, "???") << r.nombre;
    EXPECT_TRUE(e.world.findWithTag("pasarObjetosParametros", true)) << r.nombre << ": the carrier stays";
  }
}

#include "../etapa_real.hpp"
#include "../letras_en_pantalla.hpp"
#include "engine/text.hpp"

namespace {

// The summary board of the real stages with three-figure counts, in both
// languages: every line stays on one line inside its own place (a count
// wrapped under its caption reads as a broken board), and none runs into
// another.
TEST(TableroNave, TheBoardKeepsEachLineWholeWithLongCounts) {
  const struct {
    const char* escena;
    const char* code;
  } casos[] = {{"planeta", "en"}, {"planeta", "es"}, {"asteroides", "en"}, {"asteroides", "es"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.escena) + " " + c.code);
    prueba::EtapaReal e(std::string("tablero_") + c.code, 3, 3, c.escena,
                        [&] { engine::settings().setString("IdiomaElegido", c.code); });
    ASSERT_TRUE(e.nave);
    // The counts are set before the board is asked for, because its texts are built from them in
    // that call.
    e.nave->enemigosPorEtapasAdestruir = 150;
    e.nave->conteoEnemigosDestruidos = 148;
    e.nave->conteoAsteroide = 108;
    e.nave->conteoMuertesNave = 12;
    e.nave->aterrizarNavePlaneta = true;
    e.nave->llegadaAsteroidesPlaneta();
    e.pasos(2);
    std::vector<std::string> malas;
    // The check covers the whole screen, so only complaints whose path lies under the board are
    // kept.
    for (const std::string& m : prueba::letrasFueraDeSitio(e.world(), "board"))
      if (m.find("MenuScoreLlegadaAsteroide") != std::string::npos) malas.push_back(m);
    int lineas = 0;
    for (const auto& it : e.world().findSystem<engine::ui::UiSystem>()->drawList()) {
      // Texts with their own line breaks are left out, since they cannot be measured as one line.
      if (it.kind != engine::ui::UiDrawItem::Kind::Text || !it.source ||
          prueba::rutaDe(it.source->gameObject()).find("MenuScoreLlegadaAsteroide") == std::string::npos ||
          it.text.find('\n') != std::string::npos)
        continue;
      ++lineas;
      // Measuring code points rather than bytes matters in Spanish, where an accented letter takes
      // two bytes in UTF-8 but is one glyph.
      const std::vector<char32_t> letras = engine::decodeUtf8(it.text);
      const float ancho = engine::textWidth(prueba::fuente(), std::u32string(letras.begin(), letras.end()), it.fontSize);
      const prueba::Caja marco = prueba::cajaDe(it);
      // The width is that of the text on a single line. A caption that wrapped could still fit its
      // box, so comparing with the unwrapped width is what finds it.
      if (ancho > marco.x1 - marco.x0)
        malas.push_back(prueba::rutaDe(it.source->gameObject()) + " \"" + it.text + "\" needs " + std::to_string(ancho) +
                        " px of its " + std::to_string(marco.x1 - marco.x0));
    }
    // Without this, a board that drew nothing would pass with an empty list of complaints.
    EXPECT_GT(lineas, 5) << "the board shows";
    EXPECT_TRUE(malas.empty()) << [&] {
      std::string s;
      for (auto& m : malas) s += m + "\n";
      return s;
    }();
  }
}

}  // namespace
