#include "weapons/imantador.hpp"

#include "engine/physics/collider.hpp"
#include "ship/class_nave.hpp"

void imantador::start() { objNave = gameObject().getComponentInParent<class_nave>(); }

void imantador::onTriggerEnter(engine::Collider& other) { atrapar(other.gameObject()); }

void imantador::atrapar(engine::GameObject& otro) {
  if (!objNave || !objNave->ImantadorI()) return;
  // Only an element pickup answers: it takes its place, drops its bounce
  // counter and flies to the magnet by itself.
  otro.sendMessage("imantar");
}

ENGINE_TYPE(imantador) { t.field("objNave", &imantador::objNave, engine::NotStored); }
