// The map cabin moves by its character controller: flown at a station or a
// planet it touches the place (its ENTER arrow shows) and then stops at the
// place's solid hull, sliding along it when steered sideways, instead of
// flying through the model.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/character_controller.hpp"
#include "mapa_prueba.hpp"

namespace {

class CascoCabina : public MapaPrueba {
 protected:
  engine::GameObject* cabina() { return buscar("FPSController"); }
  // Holds the keys for n steps.
  void volar(std::initializer_list<engine::Key> teclas, int n) {
    for (engine::Key k : teclas) engine::Input::setKey(k, true);
    pasos(n);
    for (engine::Key k : teclas) engine::Input::setKey(k, false);
  }
  // The solid hull's radius in world units.
  float casco(engine::GameObject* lugar) {
    engine::GameObject* c = lugar->transform().find("cascoSolido") ? &lugar->transform().find("cascoSolido")->gameObject() : nullptr;
    if (!c) return -1.0f;
    auto* s = c->getComponent<engine::SphereCollider>();
    return s && !s->isTrigger ? s->radius * c->transform().lossyScale().x : -1.0f;
  }
};

}  // namespace

TEST_F(CascoCabina, TheCabinTouchesAStationThenStopsAtItsHullAndSlidesAlongIt) {
  cargar();
  ASSERT_NE(cabina(), nullptr);
  ASSERT_NE(cabina()->getComponent<engine::CharacterController>(), nullptr);
  engine::GameObject* base = buscar("baseDeComandos");
  ASSERT_NE(base, nullptr);
  const float r = casco(base);
  ASSERT_GT(r, 0.0f) << "the command base has a solid hull";
  const glm::vec3 centro = base->transform().position();
  cabina()->transform().setPosition(centro - glm::vec3(0.0f, 0.0f, 14.0f));
  pasos(2);
  volar({engine::Key::Up}, 150);  // forward, at the station
  EXPECT_EQ(control->planetaSeleccionadoAEntrar.get(), base) << "touched on the way";
  const glm::vec3 p = cabina()->transform().position();
  const float capsula = 1.0f;
  EXPECT_GE(glm::distance(p, centro), r + capsula - 0.05f) << "stopped at the hull";
  EXPECT_LT(glm::distance(p, centro), r + capsula + 0.5f) << "pressed against it";
  volar({engine::Key::Up}, 30);
  EXPECT_NEAR(cabina()->transform().position().z, p.z, 0.05f) << "forward goes no further";
  // Steered forward and right it slides round the hull.
  volar({engine::Key::Up, engine::Key::Right}, 40);
  const glm::vec3 q = cabina()->transform().position();
  EXPECT_GT(q.x, p.x + 1.0f);
  EXPECT_GE(glm::distance(q, centro), r + capsula - 0.05f);
}

TEST_F(CascoCabina, EveryPlanetAndStationHasAHullInsideItsTrigger) {
  cargar();
  for (const char* n : {"mundoCrac", "mundoFrostz", "mundoSand", "mundoQueb", "mundoTorm", "mundoIncand",
                        "baseDeComandos", "baseArmas"}) {
    SCOPED_TRACE(n);
    engine::GameObject* o = buscar(n);
    ASSERT_NE(o, nullptr);
    auto* disparo = o->getComponent<engine::SphereCollider>();
    ASSERT_TRUE(disparo && disparo->isTrigger) << "the place's own trigger comes first";
    const float r = casco(o);
    ASSERT_GT(r, 0.0f);
    // The cabin's capsule (radius 1) meets the hull well inside the trigger.
    EXPECT_LT(r + 1.0f, 0.8f * disparo->radius * o->transform().lossyScale().x);
  }
  EXPECT_LT(casco(buscar("agujeroGusano")), 0.0f) << "the wormhole is flown into";
}

TEST_F(CascoCabina, ACabinStartedInsideAHullFliesOut) {
  cargar();
  engine::GameObject* base = buscar("baseArmas");
  ASSERT_NE(base, nullptr);
  cabina()->transform().setPosition(base->transform().position() + glm::vec3(0.0f, 0.0f, -0.5f));
  pasos(2);
  const glm::vec3 p = cabina()->transform().position();
  volar({engine::Key::Down}, 60);  // backward, out of it
  EXPECT_LT(cabina()->transform().position().z, p.z - 3.0f);
}
