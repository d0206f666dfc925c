/*
 * Brings the landing platform toward the arrival point during a stage's approach.
 * colocarObjetoPlaneta sets the starting position, slopes and countdown; fixedUpdate then picks
 * the asteroid or planet variant, and both end in paso. The movement itself is worked out in
 * rutaEtapa, while this class holds the state between steps and applies the result to the scene.
 */
#include "galaxy_map/moverFondoPlanetas.hpp"

#include "core/escena.hpp"
#include "engine/log.hpp"
#include "galaxy_map/ruta_etapa_rules.hpp"
#include "ship/class_nave.hpp"
#include "stages/destirarFuegoTurbina.hpp"

void moverFondoPlanetas::start() {
  Limites.zMax = -0.5f;
  glm::vec3 p = gameObject().transform().position();
  // The depth goes only into the stored position; the object itself is not moved until it is
  // placed or stepped.
  p.y = profundidad;
  inicioPosZ = p.z;
  desplazamiento = p;
  limiteDerecho = false;
  limiteInferior = false;
  debugguer = false;
}

void moverFondoPlanetas::colocarObjetoPlaneta(float distancia, float angulo) {
  // The slopes returned here stay fixed for the whole approach and are passed to every step, so a
  // new distance or angle needs a new call.
  const rutaEtapa::Colocacion c = rutaEtapa::colocarPlataforma(distancia, angulo, profundidad);
  desplazamiento = c.posicion;
  posicionInicial = c.posicion;
  pendienteX = c.pendienteX;
  pendienteZ = c.pendienteZ;
  velocidadFondo = pendienteX;
  velocidadPlanetaDerecha = pendienteZ;
  gameObject().transform().setPosition(c.posicion);
  // A distance of 0 or more is what lets fixedUpdate start stepping. The same distance sets the
  // slider and the countdown, so the three begin in agreement.
  distanciaInicial = distancia;
  if (calcularDistancia* s = objCalcularDistancia.get()) s->inicializarSliderValor(distancia);
  decrementadorTiempo = distancia;
  if (debugguer) {
    engine::logInfo("coordenada plataforma aterrizaje x ", c.posicion.x, " y ", c.posicion.z);
    engine::logInfo("distanciaInicial: ", distancia);
    engine::logInfo("velocidadFondo: ", velocidadFondo, " velocidadPlanetaDerecha: ", velocidadPlanetaDerecha);
  }
}

void moverFondoPlanetas::fixedUpdate() {
  class_nave* nave = objNave.get();
  // The approach runs only while pausaControl is 1, and it holds still in the menu pause without
  // losing its state.
  if (!nave || nave->Limite.pausaControl != 1 || nave->pausaDelMenu()) return;
  // Not placed yet (no distance): a step would pull the platform to the origin
  // and open its pad, ending the approach, before the level has placed it.
  if (distanciaInicial < 0.0f) return;
  // World 10 moves whatever planeta is; world 11 moves only when planeta is 1, and in other worlds
  // the platform stays where it was placed.
  if (nave->mundoActual == 10)
    movimientoFondoAsteroides();
  else if (nave->mundoActual == 11 && planeta == 1)
    movimientoFondoPlaneta();
}

void moverFondoPlanetas::movimientoFondoAsteroides() {
  class_nave* nave = objNave.get();
  // Also registered as an operation, so it can run without fixedUpdate's ship test; with no ship
  // the step goes on without turbo.
  paso(nave && !nave->inabilitarTurbo, false);
}

void moverFondoPlanetas::movimientoFondoPlaneta() {
  class_nave* nave = objNave.get();
  bool estirada = false;
  if (nave && nave->objdestirarFuegoTurbina)
    if (auto* f = nave->objdestirarFuegoTurbina->getComponent<destirarFuegoTurbina>()) estirada = f->estirar;
  // Unlike the asteroid variant, turbo here also needs the turbine flame to be stretched; a
  // missing flame counts as not stretched.
  paso(nave && !nave->inabilitarTurbo && estirada, true);
}

void moverFondoPlanetas::paso(bool turbo, bool esPlaneta) {
  engine::GameObject* llegada = objllegadaMapa.get();
  // Without an arrival point nothing is changed, so position and countdown wait together.
  if (!llegada) return;
  engine::World& w = escena::mundo();
  // The state is copied into a value, stepped, and copied back below; a field left out of the copy
  // back would restart from its old value on every step. The last member starts false each time
  // because it only reports this step's arrival.
  rutaEtapa::Aproximacion a{desplazamiento, decrementadorTiempo, limiteDerecho, limiteInferior, false};
  const bool antesInferior = limiteInferior;
  a = rutaEtapa::pasoAproximacion(a, pendienteX, pendienteZ, llegada->transform().position(), centroPuntoZ,
                                  {turbo, w.isMultipleOf(0.5), w.isMultipleOf(1.0)});
  if (debugguer) {
    // Comparing with the value from before the step logs the closing once, on the step where the
    // lower limit is reached.
    if (a.limiteInferior && !antesInferior)
      engine::logInfo("cerrar llegada plataforma: desplazamiento.z: ", a.desplazamiento.z,
                      " objllegadaMapa.transform.position.z: ", llegada->transform().position().z);
    else if (!a.limiteInferior)
      engine::logInfo(turbo ? "desplazamiento.z con turbo: " : "desplazamiento.z sin turbo: ", a.desplazamiento.z);
  }
  desplazamiento = a.desplazamiento;
  decrementadorTiempo = a.contador;
  limiteDerecho = a.limiteDerecho;
  limiteInferior = a.limiteInferior;
  if (a.activarLlegada) {
    if (engine::GameObject* o = objAterrizarNave.get()) o->setActive(true);
    // On a planet, arrival sets pausaControl to 0, so the next fixedUpdate returns at its first
    // test and the approach ends. The asteroid variant leaves it alone.
    if (esPlaneta)
      if (class_nave* nave = objNave.get()) nave->Limite.pausaControl = 0;
  }
  // Runs on the arrival step too, so the platform takes its final position even as the approach
  // ends.
  gameObject().transform().setPosition(desplazamiento);
}

ENGINE_TYPE(moverFondoPlanetas) {
  using M = moverFondoPlanetas;
  t.field("velocidadFondo", &M::velocidadFondo);
  t.field("velocidadPlanetaDerecha", &M::velocidadPlanetaDerecha);
  t.field("decrementadorTiempo", &M::decrementadorTiempo);
  t.field("profundidad", &M::profundidad);
  t.field("planeta", &M::planeta);
  t.field("centroPuntoZ", &M::centroPuntoZ);
  t.field("objNave", &M::objNave, engine::NotStored);
  t.field("objAterrizarNave", &M::objAterrizarNave, engine::NotStored);
  t.field("objCalcularDistancia", &M::objCalcularDistancia, engine::NotStored);
  t.field("objllegadaMapa", &M::objllegadaMapa, engine::NotStored);
  // Called by name with [distance, angle].
  t.op("colocarObjetoPlaneta", std::function<void(M&, const engine::Json&)>([](M& m, const engine::Json& a) {
         // The argument is checked for shape and number type before conversion; anything else logs
         // a warning and leaves the platform unchanged.
         if (a.is_array() && a.size() == 2 && a[0].is_number() && a[1].is_number())
           m.colocarObjetoPlaneta(a[0].get<float>(), a[1].get<float>());
         else
           engine::logWarning("colocarObjetoPlaneta wants [distance, angle]");
       }));
  t.op("movimientoFondoAsteroides", &M::movimientoFondoAsteroides);
}
