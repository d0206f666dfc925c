#include "weapons/imantador.hpp"

#include "engine/physics/collider.hpp"
#include "ship/class_nave.hpp"

void imantador::start() { objNave = gameObject().getComponentInParent<class_nave>(); }

void imantador::onTriggerEnter(engine::Collider& other) {
  if (!objNave || !objNave->ImantadorI()) return;
  // Only an element pickup answers: it takes its place and flies to the magnet by itself.
  other.gameObject().sendMessage("imantar");
}

ENGINE_TYPE(imantador) { t.field("objNave", &imantador::objNave, engine::NotStored); }
