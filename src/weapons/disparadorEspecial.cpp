#include "weapons/disparadorEspecial.hpp"

#include "core/dano.hpp"
#include "core/escena.hpp"
#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "core/cuentas.hpp"
#include "weapons/autoDesactivarSpecial.hpp"
#include "weapons/mover_disparo.hpp"

namespace {

const glm::vec3 kGiroEfecto{90.0f, 0.0f, 0.0f};

// "relampago" at the object, gone after 3 s.
void relampago(engine::GameObject& o) {
  if (engine::GameObject* e = engine::instantiate(engine::Template{"relampago"}, o.transform().position(),
                                                  engine::eulerToQuat(kGiroEfecto)))
    engine::destroy(e, 3.0);
}

// The effect, and the object is destroyed.
void fulminar(engine::GameObject& o) {
  relampago(o);
  engine::destroy(&o);
}

}  // namespace

void disparadorEspecial::buscarNave() {
  if (obj_Nave) return;
  obj_Nave = class_nave::deEscena();
}

void disparadorEspecial::start() { buscarNave(); }

void disparadorEspecial::guardarCamara() {
  if (!escena::hayMundo()) return;
  m_MainCamera = escena::buscarTag("MainCamera", escena::soloActivos);
  if (m_MainCamera) agitador.guardar(m_MainCamera->transform().position());
}

void disparadorEspecial::shakeCamara(float /*tiempo*/) {
  // The half-second return is tested on the engine's integer ticks, not on the float time.
  agitador.paso(m_MainCamera ? &m_MainCamera->transform() : nullptr);
}

int disparadorEspecial::verificarDebilidadEnemigo(int debilContra, int hechoDe) const {
  return dano::especial(totalQuitarSpecial, debilContra, hechoDe);
}

int disparadorEspecial::danoCabezaBoss() const {
  return reglas.danoCabezaBoss < 0 ? especialHechoDe : reglas.danoCabezaBoss;
}

void disparadorEspecial::finPorCuerpo() {
  if (engine::GameObject* e = engine::instantiate(engine::Template{"fuegoGrande"}, transform().position(),
                                                  engine::eulerToQuat(kGiroEfecto))) {
    e->transform().setLocalScale(glm::vec3(25.0f));
    engine::destroy(e, 3.0);
  }
  if (reglas.finCuerpo == FinCuerpoEspecial::Ninguno) return;
  for (engine::Transform* t = &transform(); t; t = t->parent()) {
    engine::GameObject& o = t->gameObject();
    if (reglas.finCuerpo == FinCuerpoEspecial::AutoDestruir && o.getComponent("autoDestruir")) {
      engine::destroy(&o);
      return;
    }
    if (reglas.finCuerpo == FinCuerpoEspecial::Desactivar && o.getComponent<autoDesactivarSpecial>()) {
      o.setActive(false);
      return;
    }
  }
}

ContactoEspecial disparadorEspecial::colisiones(engine::GameObject& otro) {
  // A special never touches its own parts (the cloud and its pulse): such a
  // contact would take every opening from the targets.
  if (otro.transform().isChildOf(transform()) || transform().isChildOf(otro.transform()))
    return ContactoEspecial::Cerrado;
  double ahora = engine::Time::time();
  // The rate limit: any contact takes the opening, target or not. Strictly past
  // (a fiftieth of a step of margin for the float times): a second contact at the
  // same moment waits.
  if (!(ahora - static_cast<double>(tiempoRefrescar) > 0.0004)) return ContactoEspecial::Cerrado;
  tiempoRefrescar = static_cast<float>(ahora + ralentizarTiempo);
  if (reglas.reiniciarEspera) ralentizarTiempo = reglas.esperaReinicio;
  if (otro.destroyPending()) return ContactoEspecial::SinEfecto;
  buscarNave();
  class_nave* nave = obj_Nave.get();

  FilaObjetivo fila = filaDeTag(otro.tag());
  switch (fila.clase) {
    case ClaseObjetivo::DisparoEnemigo:
      fulminar(otro);
      return ContactoEspecial::Manejado;
    case ClaseObjetivo::ProyectilBoss:
      if (reglas.aguijonConLanzador && otro.tag() == "aguijon" && !otro.getComponent("lanzarAguijon"))
        return ContactoEspecial::SinEfecto;
      fulminar(otro);
      return ContactoEspecial::Manejado;
    case ClaseObjetivo::PropioJugador:
      if (reglas.arma != Arma::Extincion) return ContactoEspecial::SinEfecto;
      // A ship shot ends through its own end, giving its slot back.
      if (auto* d = otro.getComponent<mover_disparo>()) {
        relampago(otro);
        d->terminar();
      } else {
        fulminar(otro);
      }
      return ContactoEspecial::Manejado;
    case ClaseObjetivo::Enemigo: {
      int cantidad = totalQuitarSpecial;
      if (reglas.doblarDebilidad)
        if (objetivoDanable* o = objetivoDe(otro))
          if (auto debil = o->codigoDebilidad()) cantidad = verificarDebilidadEnemigo(*debil, especialHechoDe);
      auto r = golpearObjetivo(reglas.arma, otro, &gameObject(), nave, cantidad);
      return r.tipo == ResultadoImpacto::Golpeado ? ContactoEspecial::Manejado : ContactoEspecial::SinEfecto;
    }
    case ClaseObjetivo::CabezaBoss: {
      engine::logInfo("golpeCabezaBoss");
      // The head's damage becomes the special's own for every later hit of this object.
      totalQuitarSpecial = danoCabezaBoss();
      if (objetivoDanable* o = objetivoDe(otro)) {
        Impacto imp;
        imp.tocado = &otro;
        imp.arma = &gameObject();
        imp.nave = nave;
        imp.tipoArma = Arma::Especial;
        imp.cantidad = totalQuitarSpecial;
        o->recibirImpacto(PuntoEntrada::validarStatusObjetoSpecial, imp);
      }
      ralentizarTiempo = reglas.esperaCabezaBoss;
      return ContactoEspecial::Manejado;
    }
    case ClaseObjetivo::Terreno:
      if (!destruyeTerrenos) return ContactoEspecial::SinEfecto;
      [[fallthrough]];
    case ClaseObjetivo::Asteroide:
    case ClaseObjetivo::Flora:  // only the Extinction column names an entry point for flora
    case ClaseObjetivo::VolcanPiramide:
    case ClaseObjetivo::Monolito:
    case ClaseObjetivo::Monumento: {
      auto r = golpearObjetivo(reglas.arma, otro, &gameObject(), nave, totalQuitarSpecial);
      return r.tipo == ResultadoImpacto::Golpeado ? ContactoEspecial::Manejado : ContactoEspecial::SinEfecto;
    }
    case ClaseObjetivo::CuerpoBoss:
      if (otro.tag() == "golpeCuerpoBoss") finPorCuerpo();
      return ContactoEspecial::Manejado;
    case ClaseObjetivo::Ninguno:
      break;
  }
  return ContactoEspecial::SinEfecto;
}

ENGINE_TYPE(disparadorEspecial) {
  t.base<engine::Behaviour>();
  t.field("totalQuitarSpecial", &disparadorEspecial::totalQuitarSpecial);
  t.field("especialHechoDe", &disparadorEspecial::especialHechoDe);
  t.field("tiempoRefrescar", &disparadorEspecial::tiempoRefrescar);
  t.field("ralentizarTiempo", &disparadorEspecial::ralentizarTiempo);
  t.field("destruyeTerrenos", &disparadorEspecial::destruyeTerrenos);
  t.field("deltaPasos", &disparadorEspecial::deltaPasos);
  t.field("obj_Nave", &disparadorEspecial::obj_Nave, engine::NotStored);
}
