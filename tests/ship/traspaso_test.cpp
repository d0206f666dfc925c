// Carry-over of the ship's values: profile into the ship, ship into the map
// profile, ship into the stage-end record and the snapshot, and the per-key
// save of 24 ship values.
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "core/datosEnEscenas.hpp"
#include "engine/animation.hpp"
#include "engine/settings.hpp"
#include "enemies/girarCubo.hpp"
#include "engine/ui/widgets.hpp"
#include "etapa_prueba.hpp"
#include "interface/class_idiomas.hpp"
#include "ship/itemNave2.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"
#include "ship/snapshot.hpp"

namespace {

// A stage entered from the map: the map carrier with its profile in front of the ship.
struct EtapaConPerfil : prueba::AjustesPropios, EtapaPrueba {
  // Bases are built in the order they are declared, so the private settings are in place before
  // the stage and its ship are made.
  explicit EtapaConPerfil(const std::function<void(itemsNave&, datosEnEscenas&)>& perfil = {})
      : AjustesPropios("traspaso"), EtapaPrueba("etapa_nave.json", nullptr, [&](engine::World& w) {
          engine::GameObject* c =
              w.instantiate(engine::Template{"pasarObjetosParametros"}, glm::vec3(0), glm::quat(1, 0, 0, 0));
          // The profile is edited inside the stage's setup callback, before the first step. The
          // default argument is an empty std::function, and calling that would throw, hence the
          // test.
          if (perfil) perfil(*c->getComponent<itemsNave>(), *c->getComponent<datosEnEscenas>());
        }) {
    pasos(1);
  }
  // Dereferences the carrier's profile without a check, so it may be called only while the map
  // carrier exists.
  itemsNave& perfil() { return *portadores::perfilMapa(); }
};

}  // namespace

TEST(Traspaso, LaVelocidadMaximaSeEstrechaA16Bits) {
  struct Caso {
    // Only the low 16 bits survive: 70000 - 65536 = 4464, and 65536 becomes 0. The largest signed
    // 16-bit value, 32767, passes unchanged.
    int perfil, nave;
  } casos[] = {{70000, 4464}, {32767, 32767}, {12, 12}, {65536, 0}};
  for (const Caso& c : casos) {
    EtapaConPerfil e([&](itemsNave& p, datosEnEscenas&) { p.MAXVELOCIDAD = c.perfil; });
    EXPECT_EQ(e.nave->MAXVELOCIDAD, c.nave) << c.perfil;
  }
}

TEST(Traspaso, LaNaveVuelveAlPerfilDelMapaEnCadaTablero) {
  EtapaConPerfil e([](itemsNave& p, datosEnEscenas& d) {
    // The two marks have opposite purposes: 99 has to be overwritten by the ship's own base, while
    // the false relic flag has to survive although the ship holds true.
    p.NEXTLEVEL = 99;
    p.destruyeFloras = false;
    d.MundoActual(21);
  });
  class_nave& n = *e.nave;
  // Most fields get a value of their own, so that two of them crossed in the copy would be
  // noticed.
  n.score = 5000;
  n.nivels = 4;
  n.experiencia = 777;
  n.energia = 33;
  n.shield = 12;
  n.misiles = 9;
  n.bombas = 3;
  n.vidas = 1;
  n.continues = 2;
  n.dinero = 9.5f;
  n.capacidad = 400;
  n.muertos = 41;
  n.velocidadDisparos = 6;
  n.totalDisparos = 7;
  n.MAXSHIELD = 130;
  n.MAXTURBO = 14;
  n.MAXENERGIA = 190;
  n.Velocidad = 13.5f;
  // Differs from the 21 put in the carrier, so reading 22 there later shows that the ship wrote
  // its world back.
  n.mundoActual = 22;
  n.booldestruyeFloras = true;  // relics are not written back here
  n.cantElementosPerfil.assign(25, 0);
  n.cantElementosPerfil[7] = 5;  // row 1, column 2
  // The lists are sized before they are indexed, since index 3 must exist in both the amounts and
  // the names.
  n.cantidadHabilidades.assign(40, 0);
  n.cantidadHabilidades[3] = 1;
  n.nombreHabilidades.assign(40, "");
  n.nombreHabilidades[3] = "TURBO II";
  n.cantidadEspeciales[9] = 4;
  n.pasarValoresNaveAlsiguienteNivel();
  itemsNave& p = e.perfil();
  EXPECT_EQ(p.Scores(), 5000);
  EXPECT_EQ(p.Nivels(), 4);
  EXPECT_EQ(p.Experiencia(), 777);
  EXPECT_EQ(p.Energia(), 33);
  EXPECT_EQ(p.Escudo(), 12);
  EXPECT_EQ(p.Misiles(), 9);
  EXPECT_EQ(p.Bombas(), 3);
  EXPECT_EQ(p.Vidas(), 1);
  EXPECT_EQ(p.Continues(), 2);
  EXPECT_FLOAT_EQ(p.Dinero(), 9.5f);
  EXPECT_EQ(p.Capacidad(), 400);
  EXPECT_EQ(p.Muertos(), 41);
  EXPECT_EQ(p.Velocidad_balas(), 6);
  EXPECT_EQ(p.TotalDisparos(), 7);
  EXPECT_EQ(p.MAXSHIELD, 130);
  EXPECT_EQ(p.MAXTURBO, 14);
  EXPECT_EQ(p.MAXENERGIA, 190);
  EXPECT_FLOAT_EQ(p.Velocidad(), 13.5f);
  EXPECT_EQ(p.NEXTLEVEL, 1600) << "the ship's next-level base, whatever the profile held";
  EXPECT_EQ(p.dificultad, n.dificultad);
  EXPECT_EQ(portadores::datosMapa()->MundoActual(), 22);
  EXPECT_EQ(p.cantElementos.at(7), 5);
  // The flat list and the five-wide grid must agree: index 7 is row 7 / 5 = 1 and column 7 % 5 =
  // 2.
  EXPECT_EQ(p.elementosQuimicosNave.at(1).at(2), 5);
  EXPECT_EQ(p.cantidadHabilidades.at(3), 1);
  EXPECT_EQ(p.nombreHabilidades.at(3), "TURBO II");
  EXPECT_EQ(p.cantidadEspeciales.at(9), 4);
  EXPECT_FALSE(p.destruyeFloras);
}

TEST(Traspaso, AlFinalDeLaEtapaElRegistroYLaInstantaneaLlevanLaNave) {
  EtapaConPerfil e([](itemsNave&, datosEnEscenas& d) {
    d.MundoActual(31);
    // The ship is not given these vectors by the test. They start in the map's data and must turn
    // up in the stage-end data, which shows that the planet's place is carried along too.
    d.posicionPlanetaria = {1.0f, 2.0f, 3.0f};
    d.rotacionPlanetaria = {0.0f, 90.0f, 0.0f};
  });
  // The language has to be chosen before the hand-over, because the record and the snapshot take
  // it at that moment.
  e.world.find("objetoIdioma")->getComponent<class_idiomas>()->ajustarIdioma("es");
  ASSERT_TRUE(portadores::registroFinalNivel()) << "a planet stage makes the stage-end carrier";
  class_nave& n = *e.nave;
  n.score = 31337;
  n.vidas = 3;
  n.booldetienePlanetasGO = true;
  n.cantElementosPerfil.assign(25, 0);
  n.cantElementosPerfil[24] = 2;
  n.cantidadEspeciales[0] = 6;
  // The reward cube asks for it by name.
  EXPECT_EQ(n.gameObject().sendMessage("pasarValoresNaveAlsiguienteMenuPrincipal"), 1);
  itemNave2& r = *portadores::registroFinalNivel();
  EXPECT_EQ(r.Scores(), 31337);
  EXPECT_EQ(r.Vidas(), 3);
  EXPECT_EQ(r.IDIOMA, "es");
  EXPECT_TRUE(r.detienePlanetasGO);
  EXPECT_EQ(r.cantElementos.at(24), 2);
  // Index 24 is the last cell of the grid, row 4 and column 4, so a loop that stops one short
  // fails here.
  EXPECT_EQ(r.elementosQuimicosNave.at(4).at(4), 2);
  EXPECT_EQ(r.cantidadEspeciales.at(0), 6);
  datosEnEscenas* fin = portadores::datosFinalNivel();
  ASSERT_TRUE(fin);
  EXPECT_EQ(fin->posicionPlanetaria, glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(fin->rotacionPlanetaria, glm::vec3(0.0f, 90.0f, 0.0f));
  // Stored, and saved to the file at once.
  e.releer();
  // The fallback "{}" lets a missing snapshot parse as an empty object, so the test fails on the
  // values and not in the parser.
  engine::Json j = engine::Json::parse(engine::settings().getString(snapshot::clave, "{}"));
  EXPECT_EQ(j["score"], 31337);
  EXPECT_EQ(j["IDIOMA"], "es");
}

TEST(Traspaso, SinPortadorDeFinDeEtapaLoDiceEnLaOferta) {
  EtapaConPerfil e([](itemsNave&, datosEnEscenas& d) { d.MundoActual(30); });  // asteroid stage: no carrier
  ASSERT_FALSE(portadores::registroFinalNivel());
  // With no record to fill, the call must not crash or store a half-made snapshot. It leaves the
  // key unset, puts a message in infoVideo and keeps both diamantazo objects inactive.
  e.nave->pasarValoresNaveAlsiguienteMenuPrincipal();
  EXPECT_FALSE(engine::settings().hasKey(snapshot::clave));
  EXPECT_EQ(e.world.find("infoVideo", true)->getComponent<engine::ui::Text>()->text,
            "no se pudo salvar en dataAntesEntrarPlanetaItemsNave");
  EXPECT_FALSE(e.world.find("diamantazo", true)->activeSelf());
  EXPECT_FALSE(e.world.find("diamantazo (1)", true)->activeSelf());
}

TEST(Traspaso, LosVeinticuatroValoresIdaYVuelta) {
  // Declared before the stage so that the ship reads and writes these private settings from its
  // first step.
  prueba::AjustesPropios ajustes{"traspaso"};
  EtapaPrueba e;
  e.pasos(1);
  class_nave& n = *e.nave;
  // Fixes the number of keys, so adding a stored value makes this test fail until its check is
  // added below.
  ASSERT_EQ(class_nave::clavesEstadoDeItems().size(), 24u);
  // The values are all different, so a value saved under one key and read from another cannot pass
  // unseen.
  n.nivels = 5;
  n.totalDisparos = 8;
  n.potenciaDisparo = 9;
  n.quitarResistenciaBombazo = 11;
  n.quitarResistenciaMisilazo = 12;
  n.MAXTURBO = 13;
  n.MAXVELOCIDAD = 14;
  n.velocidadDisparos = 15;
  n.MAXSHIELD = 16;
  n.Velocidad = 17.5f;
  // Fractions such as .25 and .5 are exact in binary, so a difference after the round trip comes
  // from the saving and not from rounding.
  n.velocidadActual.value = 11.25f;
  // Too large for a float to keep exactly: stored as one it would come back as 123456792.
  n.score = 123456789;
  n.experiencia = 20001;
  n.energia = 21;
  n.shield = 22;
  n.misiles = 23;
  n.bombas = 24;
  n.vidas = 25;
  n.continues = 26;
  n.dinero = 9.5f;
  n.capacidad = 27;
  n.mundoActual = 63;
  n.muertos = 28;
  n.velocidadTurbo = 2.5f;
  n.guardarEstadoDeItems();
  // A fresh ship of a new run reads them back.
  ajustes.releer();
  // The second ship has had none of the values above assigned to it, so what it holds after
  // loading must come from the stored settings.
  EtapaPrueba otra;
  otra.pasos(1);
  class_nave& m = *otra.nave;
  m.cargarEstadoDeItems();
  EXPECT_EQ(m.nivels, 5);
  EXPECT_EQ(m.totalDisparos, 8);
  EXPECT_EQ(m.potenciaDisparo, 9);
  EXPECT_EQ(m.quitarResistenciaBombazo, 11);
  EXPECT_EQ(m.quitarResistenciaMisilazo, 12);
  EXPECT_EQ(m.MAXTURBO, 13);
  EXPECT_EQ(m.MAXVELOCIDAD, 14);
  EXPECT_EQ(m.velocidadDisparos, 15);
  EXPECT_EQ(m.MAXSHIELD, 16);
  EXPECT_FLOAT_EQ(m.Velocidad, 17.5f);
  EXPECT_FLOAT_EQ(m.velocidadActual.value, 11.25f);
  EXPECT_EQ(m.score, 123456789) << "ints keep every digit";
  EXPECT_EQ(m.experiencia, 20001);
  EXPECT_EQ(m.energia, 21);
  EXPECT_EQ(m.shield, 22);
  EXPECT_EQ(m.misiles, 23);
  EXPECT_EQ(m.bombas, 24);
  EXPECT_EQ(m.vidas, 25);
  EXPECT_EQ(m.continues, 26);
  EXPECT_FLOAT_EQ(m.dinero, 9.5f);
  EXPECT_EQ(m.capacidad, 27);
  EXPECT_EQ(m.mundoActual, 63);
  EXPECT_EQ(m.muertos, 28);
  EXPECT_FLOAT_EQ(m.velocidadTurbo, 2.5f);
}

TEST(Traspaso, SinNadaGuardadoLaNaveTomaLosValoresPorDefecto) {
  prueba::AjustesPropios ajustes{"traspaso"};
  EtapaPrueba e;
  e.pasos(1);
  class_nave& n = *e.nave;
  // Set apart from the -1 used as default by most keys, so that it is clear the load left the
  // slider alone.
  n.velocidadActual.value = 10.5f;
  n.cargarEstadoDeItems();
  struct Caso {
    // A double holds each int and float of the ship exactly, so one table can serve both kinds and
    // compare with plain equality.
    const char* clave;
    double valor, defecto;
  };
  // Passing the values as arguments converts them to double first. Putting an int variable
  // straight into the braces would be a narrowing conversion and would not compile.
  auto caso = [](const char* clave, double valor, double defecto) { return Caso{clave, valor, defecto}; };
  // The table copies the fields when it is built, so it has to come after the load.
  const Caso casos[] = {
      caso("nivels", n.nivels, -1),
      caso("totalDisparos", n.totalDisparos, 2),
      caso("potenciaDisparo", n.potenciaDisparo, 1),
      caso("quitarResistenciaBombazo", n.quitarResistenciaBombazo, -1),
      caso("quitarResistenciaMisilazo", n.quitarResistenciaMisilazo, -1),
      caso("MAXTURBO", n.MAXTURBO, -1),
      caso("MAXVELOCIDAD", n.MAXVELOCIDAD, -1),
      caso("velocidadDisparos", n.velocidadDisparos, -1),
      caso("MAXSHIELD", n.MAXSHIELD, -1),
      caso("Velocidad", n.Velocidad, -1),
      caso("velocidadActual", n.velocidadActual.value, 10.5),  // the slider keeps its value
      caso("score", n.score, -1),
      caso("experiencia", n.experiencia, -1),
      caso("energia", n.energia, -1),
      caso("shield", n.shield, -1),
      caso("misiles", n.misiles, -1),
      caso("bombas", n.bombas, -1),
      caso("vidas", n.vidas, 0),
      caso("continues", n.continues, -1),
      caso("dinero", n.dinero, -1),
      caso("capacidad", n.capacidad, -1),
      caso("mundoActual", n.mundoActual, 11),
      caso("kills", n.muertos, -1),
      caso("velocidadTurbo", n.velocidadTurbo, -1),
  };
  // The same count as the list of keys, so a row forgotten here is noticed.
  EXPECT_EQ(std::size(casos), 24u);
  for (const Caso& c : casos) EXPECT_EQ(c.valor, c.defecto) << c.clave;
}

// The reset deletes every stored setting: the saved game, the options, the
// language and the joystick layout as well as the ship's own values.
TEST(Traspaso, BorrarQuitaTodosLosAjustesGuardados) {
  prueba::AjustesPropios ajustes{"traspaso"};
  EtapaPrueba e;
  e.pasos(1);
  engine::Settings& s = engine::settings();
  // These keys do not come from the ship's own save, so they show that the reset reaches beyond
  // it.
  s.setString(snapshot::clave, "{\"score\": 5}");
  s.setInt("cargarAntesEntrarPlaneta", 1);
  s.setInt("musica", 1);
  s.setInt("CamAudiolistener", 0);
  s.setString("IdiomaElegido", "es");
  s.setFloat("PosCrucetaX", 12.5f);
  s.setInt("checkunmano", 1);
  e.nave->score = 900;
  e.nave->vidas = 4;
  // The ship's values are stored first, so that the reset has something of its own to delete.
  e.nave->guardarEstadoDeItems();
  e.nave->borrarTodosEstadoDeItems();
  // The live ship changes as well: 0 lives and a score of -1 are the defaults a load gives when
  // nothing is stored.
  EXPECT_EQ(e.nave->vidas, 0);
  EXPECT_EQ(e.nave->score, -1);
  // A new run finds nothing stored.
  ajustes.releer();
  // The settings are asked for again after the re-read, so the check does not lean on the
  // reference taken before it.
  engine::Settings& t = engine::settings();
  // Starting from the ship's own list of keys keeps this check in step when a key is added there.
  // The seven others are added by hand.
  std::vector<std::string> claves = class_nave::clavesEstadoDeItems();
  for (const char* k : {"dataAntesEntrarPlanetaItemsNave", "cargarAntesEntrarPlaneta", "musica", "CamAudiolistener",
                        "IdiomaElegido", "PosCrucetaX", "checkunmano"})
    claves.push_back(k);
  for (const std::string& k : claves) EXPECT_FALSE(t.hasKey(k)) << k;
}

TEST(Traspaso, ElCuboDelJefeGuardaLaNaveYLaHaceSalirVolando) {
  EtapaConPerfil e([](itemsNave&, datosEnEscenas& d) { d.MundoActual(61); });
  engine::GameObject* cubo = e.world.createObject("cubo");
  cubo->setTag("cuboPoder");
  auto* g = cubo->addComponent<girarCubo>();
  // The boss number picks the relic that goes into the snapshot, so it is set before the cube is
  // touched.
  g->TipoBoss(6);
  e.pasos(1);
  engine::GameObject* salida = e.world.find("animacionSalida", true);
  ASSERT_TRUE(salida);
  auto* animador = salida->getComponent<engine::Animator>();
  ASSERT_TRUE(animador);
  EXPECT_FALSE(animador->enabled()) << "still until the cube is taken";
  e.nave->score = 6060;
  // The touch is called directly, so the test needs no collision between the ship and the cube.
  g->alTocar(e.nave->gameObject());
  engine::Json j = engine::Json::parse(engine::settings().getString(snapshot::clave, "{}"));
  EXPECT_EQ(j["score"], 6060);
  EXPECT_EQ(j["usarExtincion"], true) << "the relic of boss 6 travels with the snapshot";
  EXPECT_TRUE(animador->enabled());
  e.pasos(5);
  EXPECT_TRUE(animador->isInState("salir"));
  // Much later the animator must still be in the same state. If it looped back or moved on, the
  // body could return to the field and the final distance would not hold.
  e.pasos(150);
  EXPECT_TRUE(animador->isInState("salir"));
  EXPECT_GT(salida->transform().localPosition().z, 40.0f) << "the ship's body flew out of the play field";
}
