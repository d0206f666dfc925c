// The lakes (ripple, darkening to a frozen black, clearing), the pole glow, the
// coin with friction and the planet's colour list.
#include <cmath>

#include <gtest/gtest.h>

#include "../weapons/campo_armas.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderers.hpp"
#include "stages/coloresAlternosPolosPlaneta.hpp"
#include "stages/coloresDelPlaneta.hpp"
#include "stages/desgastarVelocidad.hpp"
#include "stages/girarCharcoOlas.hpp"

namespace {

// The starting colour is put on the material before the lake component is added, and the axis
// flags are set before the first fixed frame. The lake therefore starts from the colour and axes
// of the case, whichever of its start-up steps reads them.
struct Lago : CampoArmas {
  girarCharcoOlas* lago = nullptr;
  engine::MeshRenderer* mr = nullptr;
  explicit Lago(bool x, bool y, engine::Color c = engine::colors::white) {
    engine::GameObject* o = world.createObject("superficieAgua");
    o->setTag("charcoHijo");
    mr = o->addComponent<engine::MeshRenderer>();
    mr->material().color = c;
    lago = o->addComponent<girarCharcoOlas>();
    lago->coordenadaX = x;
    lago->coordenadaY = y;
    world.stepFixedFrames(1);
  }
  engine::Color color() const { return mr->material().color; }
  glm::vec2 offset() const { return mr->material().mainTextureOffset; }
};

}  // namespace

// A rippling axis moves 0.001 a step, x downwards and y upwards, so ten steps make about 0.01. The
// tolerance of 0.0015 admits one step more or less, as steps fall on whole frames, but not two. An
// axis whose flag is off has to stay where it was within the same margin.
TEST(Lagos, RipplesOnItsAxesEveryNineHundredthsOfASecond) {
  struct Caso {
    bool x, y;
    glm::vec2 porPaso;
  } casos[] = {{true, true, {-0.001f, 0.001f}}, {true, false, {-0.001f, 0}}, {false, true, {0, 0.001f}},
               {false, false, {0, 0}}};
  for (const Caso& k : casos) {
    Lago l(k.x, k.y);
    // The constructor has already run a frame, so the ripple is measured as a difference and not
    // from zero.
    const glm::vec2 a = l.offset();
    l.world.runFor(0.9);  // ten ripple steps (0.09 s apart)
    const glm::vec2 d = l.offset() - a;
    EXPECT_NEAR(d.x, k.porPaso.x * 10, 0.0015f);
    EXPECT_NEAR(d.y, k.porPaso.y * 10, 0.0015f);
  }
}

// White loses about 1 in a second, so half a second leaves about 0.5, give or take a step of about
// 0.1. Only the colour channels darken: the alpha of 0.8 has to come through unchanged. The lake
// freezes when the darkening has ended, not when it begins, which is why noMoverLago is still
// false halfway.
TEST(Lagos, TheBossDarkensAWhiteLakeToAFrozenBlackWithinASecond) {
  Lago l(true, true, {1, 1, 1, 0.8f});
  // The message finds the method by its name as text, so renaming oscurecerLago would compile and
  // break only here at run time.
  l.lago->gameObject().sendMessage("oscurecerLago");
  l.world.runFor(0.5);
  EXPECT_NEAR(l.color().r, 0.5f, 0.11f);
  EXPECT_FLOAT_EQ(l.color().a, 0.8f);
  EXPECT_FALSE(l.lago->noMoverLago);
  l.world.runFor(0.6);
  EXPECT_TRUE(l.lago->noMoverLago);
  // Not an equality, because the last darkening step may carry the channel a little below 0.
  EXPECT_LE(l.color().r, 0.0f);
  // Frozen: no ripple and no more darkening.
  const glm::vec2 o = l.offset();
  const float r = l.color().r;
  l.world.runFor(0.5);
  EXPECT_EQ(l.offset(), o);
  EXPECT_EQ(l.color().r, r);
}

// The flags are written directly here, without oscurecerLago or aclararLago, to show that clearing
// depends on aclararLagos and not on the freeze being lifted. The three channels differ so that
// each must find its own starting value again.
TEST(Lagos, AFrozenLakeToldToClearBrightensWhileStayingFrozen) {
  Lago l(true, false, {0.6f, 0.4f, 0.2f, 1});
  l.lago->oscurecerLagos = true;
  l.world.runFor(1.0);
  ASSERT_TRUE(l.lago->noMoverLago);
  // Darkening is switched off before clearing is switched on, so the two never ask for opposite
  // changes in the same frame.
  l.lago->oscurecerLagos = false;
  l.lago->aclararLagos = true;  // the flags as set directly, noMoverLago left on
  l.world.runFor(0.35);
  EXPECT_GT(l.color().r, 0.0f);
  EXPECT_TRUE(l.lago->noMoverLago);
  // It stops at (about) its starting colour: each channel rises only while below it.
  l.world.runFor(2.0);
  // A channel may pass its starting value by one step of about 0.1, hence the 0.1001. For blue
  // that means at most about 0.3, and the bound of 0.31 below shows that it did not go on rising
  // with red towards 0.6.
  EXPECT_NEAR(l.color().r, 0.6f, 0.1001f);
  EXPECT_NEAR(l.color().b, 0.2f, 0.1001f);
  EXPECT_LT(l.color().b, 0.31f);
}

// With both axis flags off the offset has to stay exactly zero, while the colour still goes down
// and comes back. Colour changes must therefore not hang on the ripple. Here noMoverLago is read
// straight after aclararLago, with no frame in between.
TEST(Lagos, ALakeThatDoesNotRippleStillDarkensAndClears) {
  Lago l(false, false, {1, 1, 1, 1});
  l.lago->oscurecerLago();
  l.world.runFor(0.3);
  EXPECT_LT(l.color().g, 1.0f);
  l.lago->aclararLago();
  EXPECT_FALSE(l.lago->noMoverLago);
  l.world.runFor(1.5);
  EXPECT_NEAR(l.color().g, 1.0f, 0.1001f);
  EXPECT_EQ(l.offset(), glm::vec2(0.0f));
}

// pasoAlfa changes both the alpha and its direction through references, so the caller keeps the
// state between steps. The first call starts at 0 going down: 0 - 0.05 would be negative, so the
// alpha stays 0 and the direction becomes 1.
TEST(Polos, TheAlphaRampsBetweenZeroAndOneInSteps) {
  float a = 0.0f;
  int d = -1;
  polos::pasoAlfa(a, d);  // below 0: clamped, turns up
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(d, 1);
  int pasos = 0;
  // The loop ends on the step that turns the direction round. The limit of 30 only keeps a ramp
  // that never turns from hanging the test.
  while (d == 1 && pasos < 30) {
    polos::pasoAlfa(a, d);
    ++pasos;
  }
  EXPECT_NEAR(pasos, 20, 1);  // twenty steps of 0.05 (float sums may need one more)
  EXPECT_EQ(a, 1.0f);         // above 1: clamped, turns down
  polos::pasoAlfa(a, d);
  EXPECT_NEAR(a, 0.95f, 1e-5f);
}

// The four alphas are compared for exact equality. That works because 0.05 is the first rise from
// 0, a single addition with no rounding built up yet.
TEST(Polos, TheMaterialShowsEachAlphaOneStepLate) {
  CampoArmas c;
  engine::GameObject* o = c.world.createObject("poloNortePlaneta");
  auto* mr = o->addComponent<engine::MeshRenderer>();
  auto* p = o->addComponent<coloresAlternosPolosPlaneta>();
  p->colorPolos = {0.7f, 0.9f, 1, 1};
  std::vector<float> vistos;
  for (int i = 0; i < 4; ++i) {
    c.world.stepFixedFrames(1);
    vistos.push_back(mr->material().color.a);
  }
  EXPECT_EQ(mr->material().color.r, 0.7f);
  // The colour's alpha as it stood (1), then the ramp 0, 0, 0.05 shown one step late.
  EXPECT_EQ(vistos, (std::vector<float>{1.0f, 0.0f, 0.0f, 0.05f}));
}

// The second argument gives the direction and the third the amount. A positive one takes the
// friction off (0.05 - 0.1 = -0.05), a negative one adds it (-0.05 + 0.1 = 0.05), and zero leaves
// the value alone. Nothing stops the result at 0, so a small speed swings from side to side.
TEST(Monedas, FrictionSwingsPastZeroAndKindsPay) {
  float v = 0.05f;
  v = monedas::pasoFriccion(v, v, 0.1f);
  EXPECT_NEAR(v, -0.05f, 1e-6f);
  v = monedas::pasoFriccion(v, v, 0.1f);
  EXPECT_NEAR(v, 0.05f, 1e-6f);
  EXPECT_EQ(monedas::pasoFriccion(0.3f, 0.0f, 0.1f), 0.3f);
  // Kind 0 pays its scale cut towards zero: 2.7 pays 2, and -1.5 pays -1, where rounding down
  // would give -2. Kind 7 pays 5 here although its scale is 9, and kinds 3 and 1 pay nothing.
  struct Caso {
    int tipo;
    float escala, paga;
  } casos[] = {{0, 2.7f, 2}, {0, -1.5f, -1}, {7, 9.0f, 5}, {3, 2.0f, 0}, {1, 1.0f, 0}};
  for (const Caso& k : casos) EXPECT_EQ(monedas::pagoMoneda(k.tipo, k.escala), k.paga) << k.tipo;
  // NaN has no whole number to be cut to, and converting it to an integer is undefined in C++, so
  // the pay has to be 0.
  EXPECT_EQ(monedas::pagoMoneda(0, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

// A scale of 2.7 pays 2, so 10 becomes 12. The second touch must add nothing, or the money would
// read 14.
TEST(Monedas, TheShipTakesACoinOnceAndALostCoinIsRemoved) {
  CampoArmas c;
  engine::GameObject* o = c.world.createObject("moneda");
  o->transform().setLocalScale(glm::vec3(2.7f));
  auto* rb = o->addComponent<engine::Rigidbody>();
  rb->useGravity = false;
  rb->velocity = {0.05f, 0, -1};
  auto* m = o->addComponent<desgastarVelocidad>();
  c.world.stepFixedFrames(1);
  c.nave->setDinero(10);
  m->alTocar(c.nave->gameObject());
  m->alTocar(c.nave->gameObject());
  EXPECT_EQ(c.nave->getDinero(), 12.0f);
  EXPECT_TRUE(m->objetoAgarrado);
  // A coin that falls 10 past the rectangle's zMin goes.
  engine::GameObject* o2 = c.world.createObject("moneda");
  o2->addComponent<desgastarVelocidad>();
  o2->transform().setPosition({0, 0, c.nave->Limite.zMin - 10.5f});
  // The Ref turns false once the object is destroyed, whereas the raw pointer o2 would be left
  // dangling and could not be tested.
  engine::Ref<engine::GameObject> perdida = o2;
  c.world.stepFixedFrames(2);
  EXPECT_FALSE(perdida);
}

// The index is drawn at random, so the calls are repeated. No colours, or a negative count, gives
// an empty optional, which must be checked before it is dereferenced. With 4 the index has to be
// below 3, not just below 4.
TEST(ColoresPlaneta, ColourIndexNeverLeavesTheStoredColours) {
  EXPECT_FALSE(colores_planeta::indiceColor(0));
  EXPECT_FALSE(colores_planeta::indiceColor(-3));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(colores_planeta::indiceColor(1), 0u);
  for (int i = 0; i < 50; ++i) EXPECT_LT(*colores_planeta::indiceColor(4), 3u);
}

// The room is always 4 and three more colours follow the first ones: 0 + 3 stores 3, 1 + 3 stores
// 4, and 3 + 3 stores 4 with two dropped. The backdrop row has four objects in each case, so its
// length follows the room and not the number stored.
TEST(ColoresPlaneta, BackdropRowWithNoneOneOrManyColours) {
  for (int guardados : {0, 1, 3}) {
    SCOPED_TRACE(guardados);
    CampoArmas c;
    auto* cp = c.world.createObject("planeta")->addComponent<coloresDelPlaneta>();
    cp->crearVectorColores(4);
    for (int i = 0; i < guardados; ++i) cp->rellenarColoresMundo(Color32{200, 10, 10, 255});
    for (int i = 0; i < 3; ++i) cp->rellenarColoresMundo(Color32{1, 2, 3, 4});  // past the room: dropped
    EXPECT_EQ(cp->conteo, std::min(guardados + 3, 4));
    cp->cargarImagenesFondo();
    ASSERT_EQ(cp->objetosFondo.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      ASSERT_TRUE(cp->objetosFondo[i]);
      EXPECT_NEAR(cp->objetosFondo[i]->transform().position().x, 480 + 0.8f * i, 1e-3f);
    }
    // There is no expectation on the colours: the call only has to get through with each number of
    // stored ones.
    cp->colorearObjetosAleatoriamente();
  }
  // No room at all: nothing made, nothing indexed.
  CampoArmas c;
  auto* cp = c.world.createObject("planeta")->addComponent<coloresDelPlaneta>();
  cp->crearVectorColores(0);
  cp->rellenarColoresMundo(Color32{1, 1, 1, 1});
  cp->cargarImagenesFondo();
  cp->colorearObjetosAleatoriamente();
  EXPECT_EQ(cp->conteo, 0);
}

// The burst of a surface prop or the boss throws the burst coin: flung
// sideways, its sideways speed wears off; the ship takes it for 50.
TEST(Monedas, TheBurstThrowsCoinsWhoseSidewaysSpeedWearsOff) {
  // The absolute speeds are added up because coins flung left and right would otherwise cancel
  // out. The sum is compared, not each coin, since one with hardly any sideways speed may swing
  // about zero without slowing.
  CampoArmas c;
  c.world.stepFixedFrames(1);
  engine::GameObject* rafaga =
      engine::instantiate(engine::Template{"explotarObjetos"}, glm::vec3(0, 0, 40), glm::quat(1, 0, 0, 0));
  ASSERT_NE(rafaga, nullptr);
  c.world.stepFixedFrames(8);
  auto monedas = c.world.findObjectsOfType<desgastarVelocidad>();
  ASSERT_GE(monedas.size(), 3u) << "the burst threw its coins";
  // The sideways speeds of the coins thrown sideways shrink, step by step.
  float antes = 0;
  for (auto* m : monedas) antes += std::fabs(m->gameObject().getComponent<engine::Rigidbody>()->velocity.x);
  c.world.stepFixedFrames(5);
  float despues = 0;
  for (auto* m : monedas) despues += std::fabs(m->gameObject().getComponent<engine::Rigidbody>()->velocity.x);
  EXPECT_LT(despues, antes);
  for (auto* m : monedas) EXPECT_LT(m->gameObject().getComponent<engine::Rigidbody>()->velocity.z, 0.0f);
  c.nave->setDinero(0);
  monedas.front()->alTocar(c.nave->gameObject());
  EXPECT_FLOAT_EQ(c.nave->getDinero(), 50.0f) << "a burst coin is worth 50";
}
