/*
 * Drains the ship's energy at intervals while harmful weather is armed. The free function
 * pasoDrenaje decides from plain values whether a tick drains, and the method of the same name
 * applies the loss, the effect, the number and a possible death. Protection is worked out in
 * start, not on each tick.
 */
#include "stages/climaDanino.hpp"

#include "core/siguienteTick.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "ship/class_nave.hpp"

namespace clima {

Paso pasoDrenaje(float& proximo, double ahora, float intervalo, bool armado, bool gameOver, bool protegida,
                 bool aterrizando) {
  if (!armado) return Paso::Nada;
  // Unarmed weather returns before the timer is touched. A skipped tick has already passed it, so
  // it is spent and not postponed.
  if (!pasaTick(proximo, ahora, intervalo)) return Paso::Nada;
  if (gameOver || protegida || aterrizando) return Paso::Saltado;
  return Paso::Drena;
}

// Energy of exactly 0 survives; -1 kills.
bool mataDrenaje(int energia, bool gameOver, bool yaMuerta) { return energia < 0 && !gameOver && !yaMuerta; }

}  // namespace clima

// Keeps a pointer to the table, which must outlive this component.
climaDanino::climaDanino(const TablaClima& tabla) : deltaQuitaVida(tabla.intervalo), tabla_(&tabla) {}

void climaDanino::start() {
  if (!objNave)
    if (class_nave* n = class_nave::deEscena(escena::conInactivos)) objNave = n;
  tengoProteccion = decidirProteccion();
}

bool climaDanino::decidirProteccion() const {
  const class_nave* nave = objNave.get();
  if (!nave) return false;
  // Weather without a named skill relies on the ship's general protection flag; otherwise either
  // of the two names is enough.
  if (!tabla_->habilidadEs) return nave->PROTECCIONVI();
  return encontrarHabilidad(tabla_->habilidadEs) || encontrarHabilidad(tabla_->habilidadEn);
}

bool climaDanino::encontrarHabilidad(const std::string& skills) const {
  const class_nave* nave = objNave.get();
  return nave && nave->encontrarHabilidad(skills);
}

void climaDanino::fixedUpdate() { pasoDrenaje(); }

void climaDanino::pasoDrenaje() {
  class_nave* nave = objNave.get();
  if (!nave) return;
  const clima::Paso paso = clima::pasoDrenaje(tiempoquitavida, engine::Time::time(), deltaQuitaVida, empezarAQuitar,
                                              nave->GameOver(), tengoProteccion, nave->aterrizarNavePlaneta);
  if (paso != clima::Paso::Drena) return;
  ++drenajes_;
  if (tabla_->marcaArena) nave->entrarEnArena();
  // The energy rule: exactly cuantoQuita; invincibility is not consulted.
  nave->setEnergia(nave->getEnergia() + nave->getNiveles() - cuantoQuita);
  const glm::vec3 p = nave->transform().position();
  engine::instantiate(engine::Template{tabla_->efecto}, p + glm::vec3(0, 2, 0), transform().rotation());
  mostrarDanio(cuantoQuita, nave->transform(), tabla_->color, 2.0);
  // Energy is read back after the setter, so the decision rests on what the ship really holds.
  if (clima::mataDrenaje(nave->getEnergia(), nave->GameOver(), nave->muertaEnEstePaso())) {
    nave->animarExplotar();
    nave->verficiarGameOver(nave->getVidas() - 1);
  }
}

void climaDanino::onDisable() {
  // Weather that does not mark the ship as in sand has nothing to undo.
  if (!tabla_->marcaArena) return;
  // Only a ship that still exists is touched.
  class_nave* nave = objNave.get();
  if (!nave || nave->gameObject().destroyPending()) return;
  nave->salirDelClima();
}
