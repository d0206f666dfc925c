/*
 * Keeps the ship, enemies and bosses on one named layer that the camera on this object draws.
 * start resolves the layer and marks the scene once, and update repeats the pass so that objects
 * spawned later are picked up too. If the name matches no layer, capa_ stays negative and both
 * update and marcar do nothing.
 */
#include "stages/dibujarSobreTerreno.hpp"

#include "core/escena.hpp"
#include "enemies/Class_boss_movimientos_disparos.hpp"
#include "enemies/class_base_Enemigo.hpp"
#include "engine/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/layers.hpp"
#include "ship/class_nave.hpp"

namespace {
// Recurses because setting a layer on an object is followed here by each of its children in turn.
void ponerCapa(engine::GameObject& o, int capa) {
  o.setLayer(capa);
  for (engine::Transform* t : o.transform().children()) ponerCapa(t->gameObject(), capa);
}
}  // namespace

void dibujarSobreTerreno::start() {
  capa_ = engine::LayerMask::nameToLayer(capa);
  if (capa_ < 0) {
    engine::logWarning("dibujarSobreTerreno: no layer is named \"", capa, "\"; the ground may hide the ship");
    return;
  }
  if (auto* cam = gameObject().getComponent<engine::Camera>()) cam->cullingMask = engine::LayerMask::getMask({capa});
  marcar();
}

void dibujarSobreTerreno::update() {
  // With the default of 5 the pass runs on every fifth update; a value of 1 or less runs it on
  // each one.
  if (capa_ < 0 || ++cuenta_ < cadaCuadros) return;
  cuenta_ = 0;
  marcar();
}

void dibujarSobreTerreno::marcar() {
  if (capa_ < 0) return;
  // Inactive objects are included so that they are already on the layer when switched on.
  if (class_nave* nave = class_nave::deEscena(escena::conInactivos)) ponerCapa(nave->gameObject(), capa_);
  for (auto* e : escena::buscarTodosTipo<class_base_Enemigo>(escena::conInactivos))
    ponerCapa(e->gameObject(), capa_);
  for (auto* b : escena::buscarTodosTipo<Class_boss_movimientos_disparos>(escena::conInactivos))
    ponerCapa(b->gameObject(), capa_);
}

ENGINE_TYPE(dibujarSobreTerreno) {
  t.field("capa", &dibujarSobreTerreno::capa);
  t.field("cadaCuadros", &dibujarSobreTerreno::cadaCuadros);
}
