#include "ship/verVideoPremio.hpp"

#include "ship/class_nave.hpp"

void verVideoPremio::start() {
  if (engine::GameObject* n = engine::World::current().find("nave", true)) objNave = n->getComponent<class_nave>();
}

ENGINE_TYPE(verVideoPremio) { t.field("objNave", &verVideoPremio::objNave, engine::NotStored); }
