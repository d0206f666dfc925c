#pragma once
// A small field for the weapon tests: the ship "nave", the tuning object
// "class_variables", and targets made on demand.
#include <glm/vec3.hpp>

#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/world.hpp"
#include "objetivo_prueba.hpp"
#include "ship/class_nave.hpp"
#include "core/class_variables.hpp"

struct CampoArmas {
  engine::World world;
  class_nave* nave = nullptr;
  class_variables* variables = nullptr;

  CampoArmas() {
    engine::setLogQuiet(true);
    world.createScene("prueba");
    variables = world.createObject("class_variables")->addComponent<class_variables>();
    engine::GameObject* n = world.createObject("nave");
    n->setTag("nave");
    nave = n->addComponent<class_nave>();
    nave->puntajeContinues = 1 << 30;  // no continue popups in the way
    nave->moverSolo = true;
    // The ship's own start takes its skills from its profile: tests set them after it.
    world.stepFixedFrames(1);
  }
  // A target with the tag at the point; with a radius it also gets a trigger
  // sphere and a kinematic body, so the physics reports its contacts.
  ObjetivoPrueba* objetivo(const char* tag, glm::vec3 p = {0, 0, 0}, float radio = 0.0f,
                           engine::GameObject** salida = nullptr) {
    engine::GameObject* o = world.createObject(tag);
    o->setTag(tag);
    o->transform().setPosition(p);
    if (radio > 0.0f) {
      auto* sc = o->addComponent<engine::SphereCollider>();
      sc->radius = radio;
      sc->isTrigger = true;
      o->addComponent<engine::Rigidbody>()->isKinematic = true;
    }
    if (salida) *salida = o;
    return o->addComponent<ObjetivoPrueba>();
  }
  engine::GameObject* crear(const char* plantilla, glm::vec3 p, glm::vec3 giro = {90, 0, 0}) {
    return world.instantiate(engine::Template{plantilla}, p, engine::eulerToQuat(giro));
  }
  int contar(const char* tag) { return static_cast<int>(world.findAllWithTag(tag).size()); }
};
