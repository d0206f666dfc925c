/*
 * Turns weapon hits on a prop into damage, death effects and drops. recibirImpacto picks one
 * handler per kind of hit; each handler checks its guards, adds to contResistencia and passes its
 * death steps to resistencia::morirSiAgotada together with totalResistencia. Shots, bombs and
 * missiles use the ship that came with the hit, while the two special handlers rely on objNave.
 * The death steps end in destruir, whose destruido_ flag turns further hits away.
 */
#include "stages/class_Objetos_Planetas.hpp"

#include "core/dano.hpp"
#include "core/resistencia.hpp"
#include "lab/explosionObjetos.hpp"
#include "lab/rebotarElementoPantalla.hpp"
#include "ship/class_nave.hpp"
#include "stages/golpeDisparo.hpp"
#include "stages/terreno_rules.hpp"
#include "interface/quemonazoResistencia.hpp"

using engine::GameObject;

namespace {
const glm::quat kGiro90 = engine::eulerToQuat({90.0f, 0.0f, 0.0f});
}  // namespace

void class_Objetos_Planetas::start() {
  // A ship assigned beforehand is kept; the scene is searched just when the reference is empty.
  if (!objNave) objNave = class_nave::deEscena();
}

// The special entries carry an amount instead of a ship. Entry points meant for other kinds of
// target fall to default and leave the prop untouched.
void class_Objetos_Planetas::recibirImpacto(PuntoEntrada e, const Impacto& imp) {
  switch (e) {
    case PuntoEntrada::validarStatusObjeto: validarStatusObjeto(imp.arma, explosion, transform(), imp.nave); break;
    case PuntoEntrada::validarStatusBombazo: validarStatusBombazo(imp.arma, explosion, transform(), imp.nave); break;
    case PuntoEntrada::validarStatusMisilazo: validarStatusMisilazo(imp.arma, explosion, transform(), imp.nave); break;
    case PuntoEntrada::validarStatusObjetoSpecial:
      validarStatusObjetoSpecial(imp.arma, explosion, transform(), imp.cantidad);
      break;
    case PuntoEntrada::validarStatusObjetoSpecialNoExtincion:
      validarStatusObjetoSpecialNoExtincion(imp.arma, explosion, transform(), imp.cantidad);
      break;
    default: break;
  }
}

void class_Objetos_Planetas::sumar(int d) { resistencia::sumar(contResistencia, d); }

// Counts the field itself down, so a second call drops nothing. With cantidadElementosEntregar at
// 3, darElemento runs three times at the same point, each with its own roll; zero or a negative
// value gives no drop.
void class_Objetos_Planetas::soltarVarias(const glm::vec3& p) {
  for (; cantidadElementosEntregar > 0; --cantidadElementosEntregar) darElemento(p);
}

void class_Objetos_Planetas::destruir(const char* registro) {
  // Raised before engine::destroy, so a hit that arrives while the object still exists returns at
  // the handler's first line.
  destruido_ = true;
  engine::logInfo(registro, gameObject().name());
  engine::destroy(&gameObject());
}

void class_Objetos_Planetas::validarStatusObjeto(GameObject* disparo, const engine::Template&, engine::Transform& t,
                                                 class_nave* nave) {
  if (destruido_ || !nave || !nave->DestruyeFloras()) return;
  // The hit point is the shot's position, or the prop's own when there is no shot, flattened to
  // the ground plane: a shot at (4, 7, 12) gives P = (4, 0, 12).
  const glm::vec3 q = disparo ? disparo->transform().position() : t.position();
  const glm::vec3 P(q.x, 0.0f, q.z);
  sumar(terreno::golpeDeDisparo(*nave, P));
  if (nave->BalasPerforantes()) quemonazoFuego(P + glm::vec3(0.0f, 0.0f, 3.0f));
  resistencia::morirSiAgotada(contResistencia, totalResistencia, nullptr, [&] {
    animarExplotar(disparo);
    // muertoConExtincion stays set after an extinction hit, so a prop once hit that way gives no
    // drops when a shot finishes it. The bomb and missile handlers do not consult it.
    if (!muertoConExtincion) soltarVarias(P);
    destruir("");
  });
}

void class_Objetos_Planetas::validarStatusBombazo(GameObject* bomba, const engine::Template&, engine::Transform& t,
                                                  class_nave* nave) {
  if (destruido_ || !nave || !nave->DestruyeFloras()) return;
  // The bomb value is added as it stands, whereas the missile handler passes its own through
  // dano::misil first.
  sumar(nave->quitarResistenciaBombazo);
  resistencia::morirSiAgotada(contResistencia, totalResistencia, bomba, [&] {
    animarExplotar(bomba);
    soltarVarias(t.position());
    destruir("");
  });
}

void class_Objetos_Planetas::validarStatusMisilazo(GameObject* misil, const engine::Template&, engine::Transform& t,
                                                   class_nave* nave) {
  if (destruido_ || !nave || !nave->DestruyeFloras()) return;
  sumar(dano::misil(nave->quitarResistenciaMisilazo));
  resistencia::morirSiAgotada(contResistencia, totalResistencia, misil, [&] {
    animarExplotar(misil);
    soltarVarias(t.position());
    destruir("");
  });
}

// Extinction death: the callback just destroys the prop, with no explosion and no drops.
void class_Objetos_Planetas::validarStatusObjetoSpecial(GameObject*, const engine::Template&, engine::Transform& t,
                                                        int cantidad) {
  if (destruido_ || !objNave || !objNave->DestruyeFloras()) return;
  sumar(cantidad);
  muertoConExtincion = true;
  mostrarDanio(cantidad, t, engine::colors::red);
  resistencia::morirSiAgotada(contResistencia, totalResistencia, nullptr, [&] { destruir("muerto por extinction"); });
}

void class_Objetos_Planetas::validarStatusObjetoSpecialNoExtincion(GameObject*, const engine::Template&,
                                                                   engine::Transform& t, int cantidad) {
  if (destruido_ || !objNave || !objNave->DestruyeFloras()) return;
  // Clears the mark of an earlier extinction hit, so a later shot that finishes the prop drops its
  // elements again.
  muertoConExtincion = false;
  sumar(cantidad);
  mostrarDanio(cantidad, t, engine::colors::red);
  resistencia::morirSiAgotada(contResistencia, totalResistencia, nullptr, [&] {
    const glm::vec3 p = transform().position();
    soltarVarias(glm::vec3(p.x, 0.0f, p.z));
    destruir("especial");
  });
}

// One roll yields a result whose element, coin and burst are tested independently, so a single
// call can hand out more than one of them.
void class_Objetos_Planetas::darElemento(const glm::vec3& p) {
  const terreno::Caida c = terreno::caidaDe(gameObject().tag(), tipoObjeto, engine::Random::range(1, 3));
  if (c.elemento) regresarObjeto(c.elemento, p);
  if (c.moneda) regresarObjetoBajando("moneda2", p);
  if (c.rafaga > 0) {
    // The burst starts from the prop's own position, raised by a height that depends on its tag,
    // and not from p.
    const glm::vec3 w = transform().position() + glm::vec3(0.0f, terreno::alturaRafaga(gameObject().tag()), 0.0f);
    // Returning here loses just the burst, since the element and the coin were handed out above.
    if (!engine::Resources::templateExists("explotarObjetos")) return;
    if (GameObject* b = engine::instantiate(engine::Template{"explotarObjetos"}, w, transform().rotation()))
      if (auto* e = b->getComponent<explosionObjetos>()) e->CantidadAsacar(c.rafaga);
  }
}

void class_Objetos_Planetas::regresarObjeto(const std::string& nombre, const glm::vec3& p) {
  nombreElemento = nombre;
  // Drops start three units below the ground plane, whatever height p has.
  soltarElemento(nombre, glm::vec3(p.x, -3.0f, p.z));
}

void class_Objetos_Planetas::regresarObjetoBajando(const std::string& nombre, const glm::vec3& p) {
  const std::string plantilla = "elementosCombinarTransparentes/" + nombre;
  // A name without a template gives no drop; the check comes before instantiate.
  if (!engine::Resources::templateExists(plantilla)) return;
  engine::instantiate(engine::Template{plantilla}, glm::vec3(p.x, -3.0f, p.z), glm::quat(1, 0, 0, 0));
}

// Spawns the fixed template "explosionLogica", not the explosion field.
void class_Objetos_Planetas::animarExplotar(GameObject* disparo) {
  if (!engine::Resources::templateExists("explosionLogica")) return;
  const glm::vec3 p = disparo ? disparo->transform().position() : transform().position();
  engine::instantiate(engine::Template{"explosionLogica"}, p, kGiro90);
}

void class_Objetos_Planetas::quemonazoFuego(const glm::vec3& p) {
  if (!engine::Resources::templateExists("fuego")) return;
  // Holds the latest burn; an earlier one is neither tracked nor removed here.
  quemonazo = engine::instantiate(engine::Template{"fuego"}, p, kGiro90);
}

// objNave, quemonazo and destruido_ are left out of the registered fields: they are filled in
// while the prop lives.
ENGINE_TYPE(class_Objetos_Planetas) {
  t.field("explosion", &class_Objetos_Planetas::explosion);
  t.field("fuego", &class_Objetos_Planetas::fuego);
  t.field("tipoObjeto", &class_Objetos_Planetas::tipoObjeto);
  t.field("totalResistencia", &class_Objetos_Planetas::totalResistencia);
  t.field("contResistencia", &class_Objetos_Planetas::contResistencia);
  t.field("cantidadElementosEntregar", &class_Objetos_Planetas::cantidadElementosEntregar);
  t.field("muertoConExtincion", &class_Objetos_Planetas::muertoConExtincion, engine::NotStored);
}
