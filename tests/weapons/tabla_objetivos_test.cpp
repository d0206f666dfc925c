/*
 * Checks the rules that decide what happens when a weapon touches a tagged object. A tag first
 * becomes a row with a class, an enemy type and points; class and weapon then select the entry
 * point; golpearObjetivo joins both steps, raises the ship's score and calls the target. The first
 * two tests cover the lookups alone, without a world. The others run whole hits in a Mundo, where
 * ObjetivoPrueba records what reaches the target.
 */
#include "weapons/tabla_objetivos.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "objetivo_prueba.hpp"

namespace {
// Read both by position in kArmas and by the numeric value of an Arma, so this list, kArmas and
// the enum must keep the same order. Otherwise failure messages name the wrong weapon.
const char* kArmaNombre[] = {"disparo", "emision", "retorno", "misil", "bomba", "fragmento", "especial", "extincion"};
constexpr Arma kArmas[] = {Arma::Disparo, Arma::EmisionDanina, Arma::Retorno, Arma::Misil,
                           Arma::Bomba,   Arma::Fragmento,     Arma::Especial, Arma::Extincion};
}  // namespace

TEST(TablaObjetivos, PuntosYClasePorTag) {
  // Enemy tags carry their type as a number from 1 to 10 and are worth ten points per type, so
  // enemigo7 gives type 7 and 70 points. The numbers 0 and 11, the padded 07 and a bare "enemigo"
  // must all fall back to Ninguno with no points. Classes other than Enemigo report type 0.
  struct Caso {
    const char* tag;
    ClaseObjetivo clase;
    int tipo, puntos;
  } casos[] = {
      {"meteoro", ClaseObjetivo::Asteroide, 0, 10},      {"enemigo1", ClaseObjetivo::Enemigo, 1, 10},
      {"enemigo7", ClaseObjetivo::Enemigo, 7, 70},       {"enemigo10", ClaseObjetivo::Enemigo, 10, 100},
      {"enemigo11", ClaseObjetivo::Ninguno, 0, 0},       {"enemigo0", ClaseObjetivo::Ninguno, 0, 0},
      {"enemigo07", ClaseObjetivo::Ninguno, 0, 0},       {"enemigo", ClaseObjetivo::Ninguno, 0, 0},
      {"levelTile", ClaseObjetivo::Terreno, 0, 5},       {"volcan", ClaseObjetivo::VolcanPiramide, 0, 15},
      {"piramide", ClaseObjetivo::VolcanPiramide, 0, 15}, {"monolito", ClaseObjetivo::Monolito, 0, 15},
      {"ectoplasma", ClaseObjetivo::Monumento, 0, 15},   {"castillo", ClaseObjetivo::Monumento, 0, 15},
      {"ruedaGigante", ClaseObjetivo::Monumento, 0, 15}, {"golpeCabezaBoss", ClaseObjetivo::CabezaBoss, 0, 0},
      {"golpeCuerpoBoss", ClaseObjetivo::CuerpoBoss, 0, 0}, {"golpeColaBoss", ClaseObjetivo::CuerpoBoss, 0, 0},
      {"corazaBoss", ClaseObjetivo::CuerpoBoss, 0, 0},   {"disparar_enemigo", ClaseObjetivo::DisparoEnemigo, 0, 0},
      {"hojillaTripleCircular", ClaseObjetivo::ProyectilBoss, 0, 0}, {"misilBoss", ClaseObjetivo::ProyectilBoss, 0, 0},
      {"aguijon", ClaseObjetivo::ProyectilBoss, 0, 0},   {"disparo", ClaseObjetivo::PropioJugador, 0, 0},
      {"misil", ClaseObjetivo::PropioJugador, 0, 0},     {"moneda", ClaseObjetivo::PropioJugador, 0, 0},
      {"nave", ClaseObjetivo::Ninguno, 0, 0},            {"Untagged", ClaseObjetivo::Ninguno, 0, 0},
  };
  for (auto c : casos) {
    FilaObjetivo f = filaDeTag(c.tag);
    EXPECT_EQ(f.clase, c.clase) << c.tag;
    EXPECT_EQ(f.tipoEnemigo, c.tipo) << c.tag;
    EXPECT_EQ(f.puntos, c.puntos) << c.tag;
  }
  // These tags share one class and one value, so they are checked in a loop instead of filling the
  // table above.
  for (const char* flora : {"plantaHierroHielo", "rocasLaterales", "rocaVoladora", "plantaVidrio", "arbol", "arbustos",
                            "diamante", "Setas", "mineralBismuto", "plataneroAgua", "plataneros", "rocas", "safiro",
                            "cactus", "cuboHielo"}) {
    FilaObjetivo f = filaDeTag(flora);
    EXPECT_EQ(f.clase, ClaseObjetivo::Flora) << flora;
    EXPECT_EQ(f.puntos, 25) << flora;
  }
  EXPECT_EQ(filaDeTag("setas").clase, ClaseObjetivo::Ninguno);  // tags are exact
}

TEST(TablaObjetivos, PuntoDeEntradaPorArma) {
  // One row per target class; columns in the order of kArmas ("" = ignored).
  struct Fila {
    ClaseObjetivo clase;
    // Position matters: e[a] is the result expected for kArmas[a], so a new weapon needs a new
    // column in each row. The names in parentheses stand for results that are not a method of the
    // target: "(ends)" matches the TerminaSinDano outcome that a shot gets on a boss part in the
    // hit test below.
    const char* e[8];
  } filas[] = {
      {ClaseObjetivo::Asteroide,
       {"validarStatusAsteroides", "validarStatusAsteroides", "validarStatusAsteroides", "validarStatusEnemigoMisilazo",
        "validarStatusEnemigoBombazo", "validarStatusEnemigoBombazo", "validarStatusSpecialAsteroides",
        "validarStatusSpecialAsteroides"}},
      {ClaseObjetivo::Enemigo,
       {"validarStatusEnemigo", "validarStatusEnemigo", "validarStatusEnemigoRetorno", "validarStatusEnemigoBombazo",
        "validarStatusEnemigoBombazo", "validarStatusEnemigoBombazo", "validarStatusEnemigoSpecialNoExtinction",
        "validarStatusEnemigoSpecial"}},
      {ClaseObjetivo::Terreno,
       {"validarStatusTerreno", "validarStatusTerreno", "", "validarStatusTerrenoMisilazo",
        "validarStatusTerrenoBombazo", "", "validarStatusTerrenoSpecial", "validarStatusTerrenoSpecial"}},
      {ClaseObjetivo::Flora,
       {"validarStatusObjeto", "validarStatusObjeto", "", "validarStatusMisilazo", "validarStatusBombazo", "", "",
        "validarStatusObjetoSpecial"}},
      {ClaseObjetivo::VolcanPiramide,
       {"validarStatusObjeto", "validarStatusObjeto", "", "validarStatusMisilazo", "validarStatusBombazo", "",
        "validarStatusObjetoSpecialNoExtincion", "validarStatusObjetoSpecial"}},
      {ClaseObjetivo::Monolito,
       {"validarStatusObjeto", "validarStatusObjeto", "", "validarStatusObjeto", "validarStatusObjeto", "",
        "validarStatusObjetoSpecialNoExtincion", "validarStatusObjetoSpecial"}},
      {ClaseObjetivo::Monumento,
       {"validarStatusObjeto", "validarStatusObjeto", "", "validarStatusObjeto", "validarStatusObjeto", "",
        "validarStatusObjeto", "validarStatusObjeto"}},
      {ClaseObjetivo::CuerpoBoss, {"(ends)", "", "", "(own rule)", "", "", "(own rule)", "(own rule)"}},
      {ClaseObjetivo::CabezaBoss, {"(ends)", "", "", "(own rule)", "", "", "(own rule)", "(own rule)"}},
      {ClaseObjetivo::DisparoEnemigo, {"", "", "", "", "", "", "(own rule)", "(own rule)"}},
      {ClaseObjetivo::ProyectilBoss, {"", "", "", "", "", "", "(own rule)", "(own rule)"}},
      {ClaseObjetivo::PropioJugador, {"", "", "", "", "", "", "", "(own rule)"}},
      {ClaseObjetivo::Ninguno, {"", "", "", "", "", "", "", ""}},
  };
  // Covers each listed class against all eight weapons. EXPECT_STREQ compares the text, not the
  // pointers, and tells a null pointer from an empty string, so nombrePuntoEntrada has to return
  // "" for an ignored pair.
  for (auto& f : filas)
    for (size_t a = 0; a < 8; ++a)
      EXPECT_STREQ(nombrePuntoEntrada(puntoEntrada(f.clase, kArmas[a])), f.e[a])
          << static_cast<int>(f.clase) << " / " << kArmaNombre[a];
}

namespace {
// World for one hit: a ship that holds the score and relic flags, and a plain object that stands
// for the weapon. The world owns the objects, so the raw pointers are good only while this Mundo
// lives.
struct Mundo {
  engine::World world;
  class_nave* nave = nullptr;
  engine::GameObject* arma = nullptr;
  Mundo() {
    engine::setLogQuiet(true);
    world.createScene("prueba");
    engine::GameObject* n = world.createObject("nave");
    n->setTag("nave");
    nave = n->addComponent<class_nave>();
    // Score at which the next continue is earned. The scoring tests that start at 100 stay far
    // below it, so no continue gets mixed into their results.
    nave->puntajeContinues = 15000;
    arma = world.createObject("arma");
  }
  // A target with the tag; its behaviour sits on the parent when `enPadre`.
  ObjetivoPrueba* objetivo(const char* tag, engine::GameObject** tocado, bool enPadre = false) {
    engine::GameObject* raiz = world.createObject("objetivo");
    engine::GameObject* col = raiz;
    // The behaviour stays on the root while the touched object becomes its child, so a hit reaches
    // the target only if the lookup climbs to the parent.
    if (enPadre) {
      col = world.createObject("collider");
      col->transform().setParent(&raiz->transform());
    }
    // The tag goes on the object that is touched, which is the child when enPadre is set; the root
    // then keeps no target tag.
    col->setTag(tag);
    *tocado = col;
    return raiz->addComponent<ObjetivoPrueba>();
  }
};
}  // namespace

TEST(TablaObjetivos, ElGolpeSumaPuntosAntesDeLlamarAlObjetivo) {
  // Each row sets two ship flags and gives the outcome, the method called and the points gained.
  // With powerUps3 off, a shot ignores levelTile and arbol but still hits volcan. Without
  // destruyeFloras the volcan is hit for 0 points instead of 15, while a missile on arbol scores
  // its 25 all the same. A castillo hit by a bomb pays 15 with both flags off.
  struct Caso {
    const char* tag;
    Arma arma;
    bool powerUps3, destruyeFloras;
    ResultadoImpacto::Tipo tipo;
    const char* llamada;
    int puntos;
  } casos[] = {
      {"meteoro", Arma::Disparo, true, false, ResultadoImpacto::Golpeado, "validarStatusAsteroides", 10},
      {"enemigo4", Arma::Disparo, true, false, ResultadoImpacto::Golpeado, "validarStatusEnemigo", 40},
      {"enemigo4", Arma::Retorno, true, false, ResultadoImpacto::Golpeado, "validarStatusEnemigoRetorno", 40},
      {"levelTile", Arma::Disparo, true, false, ResultadoImpacto::Golpeado, "validarStatusTerreno", 5},
      {"levelTile", Arma::Disparo, false, false, ResultadoImpacto::Ignorado, "", 0},
      {"levelTile", Arma::Misil, false, true, ResultadoImpacto::Ignorado, "", 0},
      {"arbol", Arma::Disparo, true, true, ResultadoImpacto::Golpeado, "validarStatusObjeto", 25},
      // Without the flora relic the shot still calls the prop (which ignores it) but scores nothing.
      {"arbol", Arma::Disparo, true, false, ResultadoImpacto::Golpeado, "validarStatusObjeto", 0},
      {"arbol", Arma::Disparo, false, true, ResultadoImpacto::Ignorado, "", 0},
      {"arbol", Arma::Misil, true, false, ResultadoImpacto::Golpeado, "validarStatusMisilazo", 25},
      {"arbol", Arma::Especial, true, true, ResultadoImpacto::Ignorado, "", 0},
      {"volcan", Arma::Disparo, false, false, ResultadoImpacto::Golpeado, "validarStatusObjeto", 0},
      {"volcan", Arma::Disparo, false, true, ResultadoImpacto::Golpeado, "validarStatusObjeto", 15},
      {"castillo", Arma::Bomba, false, false, ResultadoImpacto::Golpeado, "validarStatusObjeto", 15},
      {"corazaBoss", Arma::Disparo, true, true, ResultadoImpacto::TerminaSinDano, "", 0},
      {"golpeCabezaBoss", Arma::Disparo, true, true, ResultadoImpacto::TerminaSinDano, "", 0},
      {"disparar_enemigo", Arma::Disparo, true, true, ResultadoImpacto::Ignorado, "", 0},
      {"nave", Arma::Disparo, true, true, ResultadoImpacto::Ignorado, "", 0},
  };
  for (auto c : casos) {
    // A new world for each row keeps score, flags and recorded calls from leaking into the next
    // one.
    Mundo m;
    m.nave->powerUps3 = c.powerUps3;
    m.nave->DestruyeFloras(c.destruyeFloras);
    // Starting from 100 instead of 0 shows that points are added to the score and do not replace
    // it: enemigo4 must end at 140.
    m.nave->score = 100;
    engine::GameObject* tocado = nullptr;
    // Passing true puts the behaviour on the parent, so every row also goes through the parent
    // lookup.
    ObjetivoPrueba* obj = m.objetivo(c.tag, &tocado, true);
    ResultadoImpacto r = golpearObjetivo(c.arma, *tocado, m.arma, m.nave);
    std::string que = std::string(c.tag) + " / " + kArmaNombre[static_cast<int>(c.arma)];
    EXPECT_EQ(r.tipo, c.tipo) << que;
    EXPECT_EQ(m.nave->getScore(), 100 + c.puntos) << que;
    if (*c.llamada) {
      ASSERT_EQ(obj->llamadas.size(), 1u) << que;
      EXPECT_EQ(obj->llamadas[0], c.llamada) << que;
      EXPECT_EQ(obj->puntajeAlLlamar, 100 + c.puntos) << que;  // the score is raised first
      // The impact must carry the child that was touched, not the root that holds the behaviour,
      // along with the same weapon and ship that were passed in.
      EXPECT_EQ(obj->ultimo.tocado, tocado);
      EXPECT_EQ(obj->ultimo.arma, m.arma);
      EXPECT_EQ(obj->ultimo.nave, m.nave);
    } else {
      EXPECT_TRUE(obj->llamadas.empty()) << que;
    }
  }
}

TEST(TablaObjetivos, EtiquetaSinSuObjetivoNoSeDanaYNoPuntua) {
  Mundo m;
  engine::GameObject* planta = m.world.createObject("planta");
  planta->setTag("cactus");
  ResultadoImpacto r = golpearObjetivo(Arma::Disparo, *planta, m.arma, m.nave);
  // SinObjetivo is a separate outcome from Ignorado: the tag has a row in the table, but no
  // behaviour is there to receive the hit.
  EXPECT_EQ(r.tipo, ResultadoImpacto::SinObjetivo);
  EXPECT_EQ(m.nave->getScore(), 0);
}

TEST(TablaObjetivos, ElPuntajeGanaUnContinuePorUmbral) {
  Mundo m;
  engine::GameObject* tocado = nullptr;
  m.objetivo("enemigo10", &tocado);
  // The first hit adds 100 and gives 15050, which crosses 15000: one continue is earned and the
  // threshold moves up to 30000. The second gives 15150, short of the new threshold, so continues
  // stays at 1. Without that move, every later hit would earn another.
  m.nave->score = 14950;
  golpearObjetivo(Arma::Disparo, *tocado, m.arma, m.nave);
  EXPECT_EQ(m.nave->continues, 1);
  EXPECT_EQ(m.nave->puntajeContinues, 30000);
  golpearObjetivo(Arma::Disparo, *tocado, m.arma, m.nave);
  EXPECT_EQ(m.nave->continues, 1);
}

// A flora-tagged object that has no prop behaviour: the shot and the bomb score
// nothing on it, every other weapon that reaches flora scores it all the same.
TEST(TablaObjetivos, FloraWithoutAPropScoresForEveryWeaponButTheShotAndTheBomb) {
  // Points expected when only the tag is present. The outcome is SinObjetivo for all five weapons,
  // so the score is the one thing that tells them apart.
  struct Caso {
    Arma arma;
    int puntos;
  } casos[] = {{Arma::Disparo, 0}, {Arma::Bomba, 0}, {Arma::Misil, 25}, {Arma::EmisionDanina, 25}, {Arma::Extincion, 25}};
  for (auto c : casos) {
    Mundo m;
    // Both flags are on so that neither can be the reason for a zero: the shot would score 25 on
    // an arbol that had its behaviour.
    m.nave->powerUps3 = true;
    m.nave->DestruyeFloras(true);
    m.nave->score = 100;
    engine::GameObject* arbol = m.world.createObject("arbol");
    arbol->setTag("arbol");
    ResultadoImpacto r = golpearObjetivo(c.arma, *arbol, m.arma, m.nave);
    EXPECT_EQ(r.tipo, ResultadoImpacto::SinObjetivo) << kArmaNombre[static_cast<int>(c.arma)];
    // The misil, for example, goes from 100 to 125 although no target was called, while the shot
    // and the bomb stay at 100.
    EXPECT_EQ(m.nave->getScore(), 100 + c.puntos) << kArmaNombre[static_cast<int>(c.arma)];
  }
}
