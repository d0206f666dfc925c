/*
 * Spawns shots at the gun's position under two time gates and a cap. fixedUpdate polls the
 * controls through a gate of 0.01 s and passes the result to paso, which checks the firing period
 * and the live count before it takes a slot. Each shot is handed a callback to devolverRanura,
 * which frees that slot.
 */
#include "weapons/difusionDisparo.hpp"

#include "engine/input.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "ship/nave_rules.hpp"
#include "weapons/moverDisparoDifusion.hpp"

void difusionDisparo::start() {
  objNave = class_nave::deEscena();
}

void difusionDisparo::fixedUpdate() {
  if (!objNave || objNave->gameOver || objNave->aterrizarNavePlaneta) return;
  double ahora = engine::Time::time();
  if (!nave_rules::puertaAbierta(ahora, deltaTiempo)) return;
  deltaTiempo = static_cast<float>(ahora + 0.01);
  bool fuego = engine::Input::getKey(engine::Key::Space) || engine::Input::getButton("gun");
  paso(ahora, fuego);
}

bool difusionDisparo::paso(double ahora, bool fuego) {
  if (!fuego || !objNave) return false;
  if (!nave_rules::puertaAbierta(ahora, proximoDisparo) || conteoDisparos >= objNave->totalDisparos) return false;
  ++conteoDisparos;
  // Set before the spawn, so a missing template also waits a full period before the next try.
  proximoDisparo = static_cast<float>(ahora + frecuenciaDisparo);
  engine::GameObject* o = engine::instantiate(engine::Template{"disparoDifusion"}, transform().position(),
                                              engine::eulerToQuat({90.0f, 0.0f, 0.0f}));
  if (!o) {
    conteoDisparos -= 1;  // the template is missing (logged): no slot is taken
    return false;
  }
  auto* d = o->getComponent<moverDisparoDifusion>();
  if (d) {
    d->obj_Nave = objNave;
    // The gun may be gone when the shot ends: its slot is then given back to nobody.
    engine::Ref<difusionDisparo> arma(this);
    d->iniciarDisparador([arma] { if (difusionDisparo* g = arma.get()) g->devolverRanura(); }, arriba);
  }
  // Flipped only after iniciarDisparador has received the current side; a failed spawn returns
  // earlier and keeps the side.
  arriba = !arriba;
  if (d) d->sonar();
  return true;
}

void difusionDisparo::devolverRanura() {
  if (conteoDisparos <= 0) return;
  // With the default period of 0.1, a slot returned at 5.0 holds the next shot until about 5.1,
  // even if the gun was ready.
  proximoDisparo = static_cast<float>(engine::Time::time() + frecuenciaDisparo);
  conteoDisparos -= 1;
}

ENGINE_TYPE(difusionDisparo) {
  t.base<engine::Behaviour>();
  t.field("frecuenciaDisparo", &difusionDisparo::frecuenciaDisparo);
  t.field("proximoDisparo", &difusionDisparo::proximoDisparo);
  t.field("conteoDisparos", &difusionDisparo::conteoDisparos);
  t.field("arriba", &difusionDisparo::arriba);
}
