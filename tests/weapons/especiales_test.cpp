/*
 * Runs the special weapons against a small test world: the contact gate and damage rules, the
 * pulsing collider, the camera shake, the timer that switches a special off, the two-way Difusion
 * gun and the panel that launches specials. Most tests call colisiones, paso or alTocar by hand
 * and step the world in between, because the answers depend on game time, which moves 0.02 s per
 * fixed step. A contact first passes the trigger's time gate, then its tag picks the call on the
 * target, the damage, the score and the effect. Each fixture owns its own CampoArmas, so a fresh
 * fixture per table row keeps gate times, score and shot counts from leaking between rows.
 */
#include <gtest/gtest.h>

#include "campo_armas.hpp"
#include "engine/input.hpp"
#include "engine/ui/widgets.hpp"
#include "core/agitarCamara.hpp"
#include "weapons/autoDesactivarSpecial.hpp"
#include "weapons/colisionPalpitante.hpp"
#include "weapons/difusionDisparo.hpp"
#include "weapons/disparadorEspecial.hpp"
#include "weapons/espCosmic.hpp"
#include "weapons/panelEspeciales.hpp"
#include "weapons/moverDisparoDifusion.hpp"
#include "weapons/mover_disparo.hpp"

namespace {
// A special trigger on its own object, at game time t after a few steps.
struct Especial {
  CampoArmas f;
  // d and o are plain pointers to things created in f.world, so they are good only while this
  // fixture lives and its object has not been destroyed.
  disparadorEspecial* d = nullptr;
  engine::GameObject* o = nullptr;
  Especial() {
    o = f.world.createObject("especial");
    d = o->addComponent<espCosmic>();
    f.world.stepFixedFrames(4);  // game time 0.1 s (the field took one step)
  }
  // Puts the target at the origin. Tests then hand the object written to g straight to colisiones,
  // so they decide the exact moment of each contact.
  ObjetivoPrueba* objetivo(const char* tag, engine::GameObject** g) { return f.objetivo(tag, {0, 0, 0}, 0.0f, g); }
};
}  // namespace

TEST(Especiales, LaPuertaDelDisparadorYSuReinicio) {
  Especial e;
  engine::GameObject *a = nullptr, *pick = nullptr;
  ObjetivoPrueba* t = e.objetivo("meteoro", &a);
  pick = e.f.world.createObject("pickup");
  // tiempoRefrescar is the next time the gate may open and ralentizarTiempo is the wait added at
  // that opening. The comparison is strict, so a contact at exactly 0.2 s is still refused.
  e.d->tiempoRefrescar = 0.2f;
  e.d->ralentizarTiempo = 0.0f;
  // now (0.1) <= next (0.2): ignored.
  EXPECT_EQ(e.d->colisiones(*a), ContactoEspecial::Cerrado);
  e.f.world.stepFixedFrames(5);  // 0.2: still not past
  EXPECT_EQ(e.d->colisiones(*a), ContactoEspecial::Cerrado);
  e.f.world.stepFixedFrames(1);  // 0.22: open; the wait left (0) is used, then reset to 0.01
  // An untagged object takes the opening: the target at the same moment waits.
  EXPECT_EQ(e.d->colisiones(*pick), ContactoEspecial::SinEfecto);
  EXPECT_FLOAT_EQ(e.d->ralentizarTiempo, 0.01f);
  EXPECT_EQ(e.d->colisiones(*a), ContactoEspecial::Cerrado);
  // The opening at 0.22 used a wait of 0, so the next time became 0.22 and the second contact at
  // that same moment was refused. One step later it is 0.24, which is past it.
  e.f.world.stepFixedFrames(1);
  EXPECT_EQ(e.d->colisiones(*a), ContactoEspecial::Manejado);
  ASSERT_EQ(t->llamadas.size(), 1u);
  EXPECT_EQ(t->llamadas[0], "validarStatusSpecialAsteroides");
  EXPECT_EQ(t->cantidades[0], 99);
  // Of the contacts above, only the one that reached the meteor scores; the refused ones and the
  // untagged pickup add nothing.
  EXPECT_EQ(e.f.nave->getScore(), 10);
}

// A head hit does two lasting things: it replaces the special's damage and it leaves a longer wait
// for the next opening. Each row follows that through two further contacts on a meteor, which must
// take the head's damage instead of the usual 99.
TEST(Especiales, DanoEnLaCabezaDelBossYSuEspera) {
  struct Caso {
    const char* que;
    // An empty initializer keeps the default rules. In the other rows the fourth value is the wait
    // that a head hit leaves behind, the same number expected in espera.
    ReglasEspecial reglas;
    int hechoDe;
    int danoCabeza;
    float espera;
  } casos[] = {
      {"plain", {}, 2, 3, 1.0f},
      {"Constriction", {0.01f, true, 1, 1.0f, true, FinCuerpoEspecial::Desactivar}, 0, 1, 1.0f},
      {"Enigma family", {0.001f, true, -1, 0.5f, true, FinCuerpoEspecial::Ninguno}, 4, 4, 0.5f},
  };
  for (const auto& c : casos) {
    Especial e;
    e.d->reglas = c.reglas;
    e.d->especialHechoDe = c.hechoDe;
    engine::GameObject *cabeza = nullptr, *roca = nullptr;
    ObjetivoPrueba* h = e.objetivo("golpeCabezaBoss", &cabeza);
    ObjetivoPrueba* r = e.objetivo("meteoro", &roca);
    EXPECT_EQ(e.d->colisiones(*cabeza), ContactoEspecial::Manejado) << c.que;
    ASSERT_EQ(h->llamadas.size(), 1u) << c.que;
    EXPECT_EQ(h->llamadas[0], "validarStatusObjetoSpecial");
    EXPECT_EQ(h->cantidades[0], c.danoCabeza) << c.que;
    EXPECT_EQ(e.f.nave->getScore(), 0) << "no hit score for the head";
    // The wait is written after the gate has used the old one, so this long value does not delay
    // the very next contact but the one after it.
    EXPECT_FLOAT_EQ(e.d->ralentizarTiempo, c.espera) << c.que;
    // The next contact passes after the short wait and imposes the long one.
    e.f.world.stepFixedFrames(1);
    EXPECT_EQ(e.d->colisiones(*roca), ContactoEspecial::Manejado) << c.que;
    // The head's damage stays the special's own for every later target.
    EXPECT_EQ(r->cantidades[0], c.danoCabeza) << c.que;
    EXPECT_EQ(e.d->totalQuitarSpecial, c.danoCabeza) << c.que;
    // Adding 0.5 before the cast rounds to the nearest step, so a quotient that falls just under a
    // whole number is not cut down by one. A wait of 1.0 gives 50 steps and 0.5 gives 25.
    int pasos = static_cast<int>(c.espera / 0.02f + 0.5f);
    // These steps bring the clock exactly to the next opening time, where the strict comparison
    // still refuses. With a wait of 1.0 the meteor hit at 0.12 s sets the next time to 1.12 s, and
    // the contact passes only at 1.14 s.
    e.f.world.stepFixedFrames(pasos);
    EXPECT_EQ(e.d->colisiones(*roca), ContactoEspecial::Cerrado) << c.que;
    e.f.world.stepFixedFrames(1);
    EXPECT_EQ(e.d->colisiones(*roca), ContactoEspecial::Manejado) << c.que;
  }
}

// Damage doubles only when the target has a weakness, its code equals the special's and the rules
// allow doubling: 99 becomes 198. The score stays 60 in every row, so doubling touches damage
// alone.
TEST(Especiales, DobleDanoContraLaDebilidad) {
  struct Caso {
    // Optional because 0 is a real code: a target with no weakness must not match a special whose
    // code is 0, as the last row checks.
    std::optional<int> debil;
    int hechoDe;
    bool doblar;
    int cantidad;
  } casos[] = {
      {2, 2, true, 198},  // the same code doubles
      {0, 0, true, 198},  // 0 == 0 counts too
      {1, 2, true, 99},
      {0, 2, true, 99},
      {2, 2, false, 99},  // a special without weakness doubling
      {std::nullopt, 0, true, 99},
  };
  for (const auto& c : casos) {
    Especial e;
    e.d->especialHechoDe = c.hechoDe;
    e.d->reglas.doblarDebilidad = c.doblar;
    engine::GameObject* g = nullptr;
    ObjetivoPrueba* t = e.objetivo("enemigo6", &g);
    t->debilidad = c.debil;
    e.d->colisiones(*g);
    ASSERT_EQ(t->llamadas.size(), 1u);
    EXPECT_EQ(t->llamadas[0], "validarStatusEnemigoSpecialNoExtinction");
    EXPECT_EQ(t->cantidades[0], c.cantidad) << c.hechoDe;
    EXPECT_EQ(e.f.nave->getScore(), 60);
  }
  Especial e;
  // Doubling 2000000000 gives 4000000000, which does not fit in an int, so the result must stop at
  // the largest int instead of wrapping to a negative amount.
  e.d->totalQuitarSpecial = 2000000000;
  EXPECT_EQ(e.d->verificarDebilidadEnemigo(3, 3), 2147483647);  // saturates
}

// Shows how the touched object's tag selects what happens. The three levelTile rows show that
// terrain is hit only when the ship has powerUps3 and the special has destruyeTerrenos; either one
// alone does nothing.
TEST(Especiales, AccionesPorTag) {
  struct Caso {
    const char* tag;
    bool powerUps3, destruyeTerrenos;
    const char* llamada;
    bool destruido;        // the touched object is destroyed
    const char* efecto;    // effect created ("" none)
  } casos[] = {
      {"disparar_enemigo", true, false, "", true, "relampago(Clone)"},
      {"misilBoss", true, false, "", true, "relampago(Clone)"},
      {"aguijon", true, false, "", true, "relampago(Clone)"},
      {"levelTile", true, false, "", false, ""},
      {"levelTile", false, true, "", false, ""},
      {"levelTile", true, true, "validarStatusTerrenoSpecial", false, ""},
      {"volcan", true, false, "validarStatusObjetoSpecialNoExtincion", false, ""},
      {"ectoplasma", true, false, "validarStatusObjeto", false, ""},
      {"arbol", true, true, "", false, ""},  // never flora
      {"corazaBoss", true, false, "", false, ""},
      {"golpeColaBoss", true, false, "", false, ""},
      {"golpeCuerpoBoss", true, false, "", false, "fuegoGrande(Clone)"},
  };
  for (const auto& c : casos) {
    Especial e;
    e.f.nave->powerUps3 = c.powerUps3;
    // Flora destruction is switched on for the ship so that the arbol row proves the plain special
    // itself leaves trees alone, not that the ship lacked the ability.
    e.f.nave->DestruyeFloras(true);
    e.d->destruyeTerrenos = c.destruyeTerrenos;
    engine::GameObject* g = nullptr;
    ObjetivoPrueba* t = e.objetivo(c.tag, &g);
    e.d->colisiones(*g);
    // An empty llamada means the target must receive no call at all. The text is compared as
    // std::string because the table holds plain character pointers.
    EXPECT_EQ(t->llamadas.empty() ? std::string() : t->llamadas[0], c.llamada) << c.tag;
    EXPECT_EQ(g->destroyPending(), c.destruido) << c.tag;
    // A row that names no effect must find neither of the two effects used in this table, so an
    // unwanted explosion fails the test as well.
    if (*c.efecto) {
      EXPECT_NE(e.f.world.find(c.efecto), nullptr) << c.tag;
    } else {
      EXPECT_EQ(e.f.world.find("relampago(Clone)"), nullptr) << c.tag;
      EXPECT_EQ(e.f.world.find("fuegoGrande(Clone)"), nullptr) << c.tag;
    }
  }
}

// The same tag can end differently depending on reglas.arma: a tree or a coin is ignored by the
// plain form but taken by Extinction, and enemies are reached through another entry point.
TEST(Especiales, LasVariantesDeExtincionYEnigma) {
  struct Caso {
    const char* que;
    const char* tag;
    Arma arma;
    // When true, a sting is destroyed only if it has its launcher. The test target has none, so it
    // stays, whereas the aguijon row under the default rules in AccionesPorTag is destroyed.
    bool aguijonConLanzador;
    const char* llamada;
    bool destruido;
  } casos[] = {
      {"the plain form never hits flora", "arbol", Arma::Especial, false, "", false},
      {"Extinction hits flora", "arbol", Arma::Extincion, false, "validarStatusObjetoSpecial", false},
      {"Extinction's enemy entry point", "enemigo2", Arma::Extincion, false, "validarStatusEnemigoSpecial", false},
      {"Extinction's landmark entry point", "monolito", Arma::Extincion, false, "validarStatusObjetoSpecial", false},
      {"Extinction takes coins", "moneda", Arma::Extincion, false, "", true},
      {"Extinction takes missiles", "misil", Arma::Extincion, false, "", true},
      {"the plain form leaves coins", "moneda", Arma::Especial, false, "", false},
      {"Enigma: a sting without its launcher stays", "aguijon", Arma::Especial, true, "", false},
  };
  for (const auto& c : casos) {
    Especial e;
    e.f.nave->powerUps3 = true;
    e.f.nave->DestruyeFloras(true);
    e.d->reglas.arma = c.arma;
    e.d->reglas.aguijonConLanzador = c.aguijonConLanzador;
    engine::GameObject* g = nullptr;
    ObjetivoPrueba* t = e.objetivo(c.tag, &g);
    e.d->colisiones(*g);
    EXPECT_EQ(t->llamadas.empty() ? std::string() : t->llamadas[0], c.llamada) << c.que;
    EXPECT_EQ(g->destroyPending(), c.destruido) << c.que;
  }
  // A ship shot in the Extinction ends with its slot given back.
  Especial e;
  e.d->reglas.arma = Arma::Extincion;
  engine::GameObject* s = e.f.crear("disparo", {0, 0, 0});
  auto* d = s->getComponent<mover_disparo>();
  // No step runs between creating the shot and the contact, so the ship is linked by hand. The
  // shot needs it to give its slot back, which takes conteoDisparos from 2 to 1.
  d->obj_Nave = e.f.nave;
  e.f.nave->conteoDisparos = 2;
  EXPECT_EQ(e.d->colisiones(*s), ContactoEspecial::Manejado);
  EXPECT_TRUE(d->terminado());
  EXPECT_EQ(e.f.nave->conteoDisparos, 1);
  EXPECT_NE(e.f.world.find("relampago(Clone)"), nullptr);
}

// Touching the boss body can end the special, and reglas.finCuerpo says how. The trigger sits on a
// child while the timer sits on the parent, so ending the special has to act on the parent.
TEST(Especiales, FinPorElCuerpoDelBoss) {
  struct Caso {
    FinCuerpoEspecial fin;
    bool conAutoDestruir;
    bool destruido, apagado;
  } casos[] = {
      {FinCuerpoEspecial::Desactivar, false, false, true},
      {FinCuerpoEspecial::Ninguno, false, false, false},
      {FinCuerpoEspecial::AutoDestruir, false, false, false},  // no carrier: nothing more
  };
  for (const auto& c : casos) {
    CampoArmas f;
    engine::GameObject* padre = f.world.createObject("specialConstriccion");
    padre->addComponent<autoDesactivarSpecial>();
    engine::GameObject* hijo = f.world.createObject("campo");
    hijo->transform().setParent(&padre->transform());
    auto* d = hijo->addComponent<disparadorEspecial>();
    d->reglas.finCuerpo = c.fin;
    f.world.stepFixedFrames(2);
    engine::GameObject* cuerpo = nullptr;
    f.objetivo("golpeCuerpoBoss", {0, 0, 0}, 0.0f, &cuerpo);
    d->colisiones(*cuerpo);
    EXPECT_EQ(padre->destroyPending(), c.destruido);
    EXPECT_EQ(!padre->activeSelf(), c.apagado);
    engine::GameObject* fuego = f.world.find("fuegoGrande(Clone)");
    ASSERT_NE(fuego, nullptr);
    // The big fire appears in every row at scale 25, whichever ending the rules ask for.
    EXPECT_EQ(fuego->transform().localScale(), glm::vec3(25.0f));
  }
}

TEST(Especiales, SecuenciaDelRadioDelPulso) {
  // Start radius 3, largest 5: shrink by 1 first, grow to just past 5, back below 3.
  float r = 3.0f;
  // The sign is the direction, and -1 means shrinking. pasoPulso changes both r and alternar
  // through references, so both must be kept from one call to the next.
  int alternar = -1;
  std::vector<float> visto;
  for (int i = 0; i < 12; ++i) {
    pasoPulso(r, alternar, 5.0f, 3.0f, 1.0f);
    visto.push_back(r);
  }
  // The direction turns only after a limit has been passed, so the radius overshoots by one step
  // at each end: 5 is not above 5, so it grows to 6 before shrinking, and 3 is not below 3, so it
  // falls to 2 before growing.
  const std::vector<float> esperado = {2, 3, 4, 5, 6, 5, 4, 3, 2, 3, 4, 5};
  EXPECT_EQ(visto, esperado);
}

TEST(Especiales, ElPulsoCambiaSuColliderCadaCincoCentesimasYNoReiniciaSuEspera) {
  CampoArmas f;
  engine::GameObject* o = f.world.createObject("pulso");
  auto* sc = o->addComponent<engine::SphereCollider>();
  sc->radius = 3.0f;
  sc->isTrigger = true;
  auto* p = o->addComponent<colisionPalpitante>();
  p->radiusMax = 5.0f;
  f.world.stepFixedFrames(1);
  // The collider's radius at the first step becomes the start radius of the pulse. That same step
  // already shrinks it, so radioInicial is 3 while the collider reads 2.
  EXPECT_FLOAT_EQ(p->radioInicial, 3.0f);
  EXPECT_FLOAT_EQ(sc->radius, 2.0f);
  f.world.stepFixedFrames(3);  // 0.06 s later: one more step
  EXPECT_FLOAT_EQ(sc->radius, 3.0f);
  // Unlike the plain trigger, which goes back to a wait of 0.01 after each opening, the pulse
  // keeps whatever wait it was left with.
  EXPECT_FALSE(p->reglas.reiniciarEspera);
  EXPECT_TRUE(p->destruyeTerrenos);
  p->ralentizarTiempo = 1.0f;  // left by a boss-head hit
  engine::GameObject* g = nullptr;
  f.objetivo("meteoro", {0, 0, 0}, 0.0f, &g);
  EXPECT_EQ(p->colisiones(*g), ContactoEspecial::Manejado);
  EXPECT_FLOAT_EQ(p->ralentizarTiempo, 1.0f);  // never reset: a hit per second from now on
  // The hit at 0.1 s with a wait of 1 s sets the next opening to 1.1 s. These 25 steps reach only
  // 0.6 s, so the gate is still closed.
  f.world.stepFixedFrames(25);
  EXPECT_EQ(p->colisiones(*g), ContactoEspecial::Cerrado);
}

// The camera jumps between two fixed x values, and a half-second step puts it back on the saved
// position. The camera starts elsewhere, so its y of 20 must come from what guardar stored.
TEST(Especiales, LaSacudidaDeCamara) {
  AgitarCamara a;
  a.guardar({-7.38f, 20, -5});
  struct Paso {
    bool medio;
    float x;  // where the camera ends
  } pasos[] = {{false, -6.5f}, {false, -8.5f}, {false, -6.5f}, {true, -7.38f}, {false, -6.5f}};
  engine::World w;
  w.createScene("c");
  engine::GameObject* cam = w.createObject("cam");
  for (auto p : pasos) {
    bool volvio = a.paso(&cam->transform(), p.medio);
    EXPECT_EQ(volvio, p.medio);
    EXPECT_FLOAT_EQ(cam->transform().position().x, p.x);
    EXPECT_FLOAT_EQ(cam->transform().position().y, 20.0f);
  }
  // The returning step counts too. That is why the step after it goes to -6.5: it is the fifth,
  // and odd steps go to -6.5 while even ones go to -8.5.
  EXPECT_EQ(a.conteo, 5);
}

TEST(Especiales, UnEspecialQueSacudeVuelveALaCamaraEnCadaMedioSegundo) {
  CampoArmas f;  // game time 0.02 s
  engine::GameObject* cam = f.world.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({-7.38f, 30, -4});
  auto* d = f.world.createObject("sacude")->addComponent<disparadorEspecial>();
  // The camera must be in place before this call, since the position saved here is the one each
  // return goes back to.
  d->guardarCamara();
  int vueltas = 0;
  for (int i = 0; i < 50; ++i) {  // one second of steps, to 1.02 s
    f.world.stepFixedFrames(1);
    d->shakeCamara(engine::Time::timef());
    float x = cam->transform().position().x;
    if (engine::Time::isMultipleOf(0.5)) {
      ++vueltas;
      EXPECT_FLOAT_EQ(x, -7.38f);
    } else {
      EXPECT_TRUE(x == -6.5f || x == -8.5f) << x;
    }
  }
  EXPECT_EQ(vueltas, 2);  // at 0.5 s and 1.0 s
}

namespace {
// A timer of 2 s on an object that starts switched off, together with the label that shows its
// seconds. The object's name is a parameter because the timer's behaviour depends on it: only
// specialDifusion freezes while the ship lands.
struct Temporizador {
  CampoArmas f;
  engine::GameObject* o = nullptr;
  autoDesactivarSpecial* t = nullptr;
  engine::ui::Text* etiqueta = nullptr;
  explicit Temporizador(const char* nombre) {
    engine::GameObject* l = f.world.createObject("conteoSpecialDifusion");
    etiqueta = l->addComponent<engine::ui::Text>();
    o = f.world.createObject(nombre);
    t = o->addComponent<autoDesactivarSpecial>();
    t->tiempoDuracion = 2.0f;
    o->setActive(false);
  }
};
}  // namespace

// The label shows the seconds left, rounded: about 2 after one step, then about 0.98, shown as 1.
// Once the 2 s have passed the object goes off and the label is emptied, so no old number stays on
// screen.
TEST(Especiales, ElTemporizadorApagaYMuestraLosSegundos) {
  Temporizador m("specialDifusion");
  m.t->activar();
  EXPECT_TRUE(m.o->activeSelf());
  m.f.world.stepFixedFrames(1);
  EXPECT_EQ(m.etiqueta->text, "2");
  m.f.world.runFor(1.0);
  EXPECT_EQ(m.etiqueta->text, "1");
  m.f.world.runFor(1.1);
  EXPECT_FALSE(m.o->activeSelf());
  EXPECT_EQ(m.etiqueta->text, "");
}

// Half a second is used before landing, so 1.5 s remain. Five seconds on the ground do not count;
// after takeoff 1.0 s leaves the special on, and 0.7 s more makes 1.7 s, past what was left.
TEST(Especiales, ElAterrizajeCongelaLaCuentaDeDifusion) {
  Temporizador m("specialDifusion");
  m.t->activar();
  m.f.world.runFor(0.5);
  m.f.nave->aterrizarNavePlaneta = true;
  m.f.world.runFor(5.0);
  EXPECT_TRUE(m.o->activeSelf());
  EXPECT_TRUE(m.t->lapsado);
  m.f.nave->aterrizarNavePlaneta = false;
  m.f.world.runFor(1.0);
  EXPECT_TRUE(m.o->activeSelf());
  EXPECT_FALSE(m.t->lapsado);
  m.f.world.runFor(0.7);
  EXPECT_FALSE(m.o->activeSelf());
}

TEST(Especiales, OtrosNombresNoSeCongelanYElGameOverApaga) {
  struct Caso {
    const char* nombre;
    bool aterrizar, gameOver;
    double tiempo;
    bool encendido;
  } casos[] = {
      {"polvoDiamantes", true, false, 3.0, false},  // only Difusion freezes
      {"polvoDiamantes", false, false, 1.0, true},
      {"specialDifusion", false, true, 0.1, false},
      {"specialStellar", false, true, 0.1, false},
  };
  for (const auto& c : casos) {
    Temporizador m(c.nombre);
    m.t->activar();
    m.f.nave->aterrizarNavePlaneta = c.aterrizar;
    m.f.nave->gameOver = c.gameOver;
    m.f.world.runFor(c.tiempo);
    EXPECT_EQ(m.o->activeSelf(), c.encendido) << c.nombre;
  }
  Temporizador m("polvoDiamantes");
  m.t->activar();
  m.f.world.stepFixedFrames(1);
  // The object was created without a position, so the timer itself moves the cloud to its fixed
  // point, within one step of being activated.
  EXPECT_EQ(m.o->transform().position(), autoDesactivarSpecial::kPuntoFijo);
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A value too large for an int is
// held at the largest int, since converting it directly would be undefined behaviour.
TEST(Especiales, SegundosRedondeados) {
  struct Caso {
    double s;
    const char* t;
  } casos[] = {{1.4, "1"}, {1.6, "2"}, {2.5, "2"}, {3.5, "4"}, {0.0, "0"}, {1e300, "2147483647"}};
  for (auto c : casos) EXPECT_EQ(autoDesactivarSpecial::textoSegundos(c.s), c.t) << c.s;
}

namespace {
struct Difusion {
  CampoArmas f;
  engine::GameObject* o = nullptr;
  difusionDisparo* g = nullptr;
  Difusion() {
    o = f.world.createObject("specialDifusion");
    o->setTag("specialDifusion");
    g = o->addComponent<difusionDisparo>();
    // Caps how many Difusion shots may be alive at once. The gun keeps its own count in
    // conteoDisparos, apart from the ship's.
    f.nave->totalDisparos = 3;
    f.world.stepFixedFrames(1);
  }
};
}  // namespace

// The times are passed in by hand and the world is never stepped, so the shots neither move nor
// end. The fourth shot is refused by the cap and not by the firing rate.
TEST(Especiales, CadenciaAlternanciaYTopeDeDifusion) {
  Difusion d;
  double t0 = engine::Time::time();
  std::vector<bool> direcciones;
  int disparos = 0;
  // Twenty steps of 0.02 s with fire held: one shot per 0.1 s, at most 3 alive.
  for (int i = 0; i < 20; ++i) {
    double ahora = t0 + 0.02 * i;
    if (d.g->paso(ahora, true)) {
      ++disparos;
      // paso flips arriba after firing, so the direction of the shot just made is the opposite of
      // what the field now holds.
      direcciones.push_back(!d.g->arriba);  // the direction just used
    }
  }
  EXPECT_EQ(disparos, 3);
  EXPECT_EQ(d.g->conteoDisparos, 3);
  EXPECT_EQ(direcciones, (std::vector<bool>{false, true, false}));  // backward first
  auto vivos = d.f.world.findAllWithTag("disparoDifusion");
  ASSERT_EQ(vivos.size(), 3u);
  // Not held: nothing.
  d.g->conteoDisparos = 0;
  // Ten seconds later the rate allows a shot and the count is 0, so only the released key can be
  // the reason for refusing.
  EXPECT_FALSE(d.g->paso(t0 + 10, false));
  // A shot that ends gives its slot back and delays the next shot.
  d.g->conteoDisparos = 3;
  vivos[0]->getComponent<moverDisparoDifusion>()->validarDisparoJugador();
  // The second call on the same shot must change nothing: a slot is given back once, so the count
  // goes from 3 to 2 and not to 1.
  vivos[0]->getComponent<moverDisparoDifusion>()->validarDisparoJugador();
  EXPECT_EQ(d.g->conteoDisparos, 2);
  EXPECT_NEAR(d.g->proximoDisparo, engine::Time::time() + 0.1, 1e-4);
}

TEST(Especiales, LosDisparosDeDifusionVuelanEnAmbosSentidos) {
  Difusion d;
  engine::Input::setKey(engine::Key::Space, true);
  d.f.world.stepFixedFrames(8);
  // Key state lives in engine::Input, not in the fixture's world, so a key left pressed could make
  // a gun fire in a later test.
  engine::Input::setKey(engine::Key::Space, false);
  auto vivos = d.f.world.findAllWithTag("disparoDifusion");
  // Eight steps cover 0.16 s, which at one shot per 0.1 s leaves room for two shots, the first
  // backward and the second forward.
  ASSERT_EQ(vivos.size(), 2u);
  float z0 = vivos[0]->getComponent<moverDisparoDifusion>()->velocidadCuerpo.z;
  float z1 = vivos[1]->getComponent<moverDisparoDifusion>()->velocidadCuerpo.z;
  EXPECT_LT(z0, 0.0f);  // backward
  EXPECT_GT(z1, 0.0f);
  // The backward one leaves the field below 2 * zMin and gives its slot back.
  d.f.world.runFor(3.0);
  EXPECT_EQ(d.g->conteoDisparos, 0);
  // While the ship lands the gun holds fire.
  d.f.nave->aterrizarNavePlaneta = true;
  engine::Input::setKey(engine::Key::Space, true);
  d.f.world.stepFixedFrames(8);
  engine::Input::setKey(engine::Key::Space, false);
  // The earlier shots are gone and the count is back to 0, so it is the landing that keeps the gun
  // silent here.
  EXPECT_EQ(d.f.contar("disparoDifusion"), 0);
}

TEST(Especiales, ElDisparoDeDifusionGolpeaComoElNormal) {
  Difusion d;
  d.g->paso(engine::Time::time(), true);
  auto* s = d.f.world.findWithTag("disparoDifusion")->getComponent<moverDisparoDifusion>();
  engine::GameObject *a = nullptr, *b = nullptr;
  ObjetivoPrueba* ta = d.f.objetivo("enemigo2", {0, 0, 0}, 0.0f, &a);
  ObjetivoPrueba* tb = d.f.objetivo("meteoro", {0, 0, 0}, 0.0f, &b);
  s->alTocar(*a);
  // The first contact spent the shot, so this second target at the same spot must receive nothing
  // and the slot must not be returned twice.
  s->alTocar(*b);
  ASSERT_EQ(ta->llamadas.size(), 1u);
  EXPECT_EQ(ta->llamadas[0], "validarStatusEnemigo");
  EXPECT_TRUE(tb->llamadas.empty());
  EXPECT_EQ(d.g->conteoDisparos, 0);
}

TEST(Especiales, ElPanelLanzaCosmicYDifusion) {
  CampoArmas f;
  f.world.build(engine::Json::parse(R"({"name":"e","template":"especiales/especialesEtapa"})"));
  f.world.stepFixedFrames(1);
  // The second argument lets the search find objects that are switched off, which both specials
  // are until the panel launches them.
  engine::GameObject* cosmic = f.world.find("polvoDiamantes", true);
  engine::GameObject* difusion = f.world.find("specialDifusion", true);
  auto* panel = f.world.find("menuSpecial")->getComponent<panelEspeciales>();
  ASSERT_NE(cosmic, nullptr);
  ASSERT_NE(difusion, nullptr);
  EXPECT_FALSE(cosmic->activeSelf());
  EXPECT_FALSE(difusion->activeSelf());
  f.nave->cantidadEspeciales[1] = 2;
  f.nave->cantidadEspeciales[2] = 1;
  panel->validarMenuSpecial();
  panel->espCosmico();
  EXPECT_TRUE(cosmic->activeSelf());
  panel->validarMenuSpecial();
  panel->espCosmico();  // refused while on: the panel stays open
  // The first launch took one of the two charges. The refused one must not take another, so one is
  // left.
  EXPECT_EQ(f.nave->cantidadEspeciales[1], 1);
  EXPECT_TRUE(panel->menuSpecial);
  panel->espDifusion();
  EXPECT_TRUE(difusion->activeSelf());
  EXPECT_FALSE(panel->menuSpecial);
  // The cloud stands at its fixed point and hurts what is inside it, with both behaviours.
  ObjetivoPrueba* roca = f.objetivo("meteoro", {-8, 0, -10}, 0.5f);
  f.world.runFor(0.5);
  EXPECT_TRUE(cosmic->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(cosmic->transform().position(), autoDesactivarSpecial::kPuntoFijo);
  ASSERT_GE(roca->llamadas.size(), 2u);
  bool nube = false, pulso = false;
  for (size_t i = 0; i < roca->llamadas.size(); ++i) {
    EXPECT_EQ(roca->llamadas[i], "validarStatusSpecialAsteroides");
    // The two triggers are told apart by their damage, 20 for the cloud and 8 for the pulse. A
    // last hit whose weapon is the cosmic object also counts as the cloud's.
    nube = nube || roca->ultimo.arma == cosmic || roca->cantidades[i] == 20;
    pulso = pulso || roca->cantidades[i] == 8;
  }
  EXPECT_TRUE(nube);
  EXPECT_TRUE(pulso);
  f.world.runFor(13.0);
  EXPECT_FALSE(cosmic->activeSelf());
  EXPECT_FALSE(difusion->activeSelf());
}
