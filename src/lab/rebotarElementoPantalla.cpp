/*
 * Spawns an element pickup and drives it until the ship takes it or it burns. `start` finds the
 * ship, its aura and the optional bounce label; `fixedUpdate` then either pulls the pickup to the
 * aura or advances the bounce. Triggers feed `alTocar` and `alTocarExtincion`, and the latter ends
 * in `quemar`, as does running out of bounces. Both endings set `objetoAgarrado`, drop the label
 * and destroy the object, so that flag means "finished", not just "taken".
 */
#include "lab/rebotarElementoPantalla.hpp"

#include "core/escena.hpp"
#include "engine/physics/collider.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "interface/titilarColores.hpp"
#include "lab/pickup_rules.hpp"
#include "ship/class_nave.hpp"
#include "weapons/imantador.hpp"

using engine::GameObject;
using engine::Template;

namespace {
const engine::Color kMagenta{1, 0, 1, 1};

// Without a ship the default `pickups::Limites` apply. The bounds are read again for each bounce
// step, so a change to the ship's `Limite` takes effect at once.
pickups::Limites limitesDe(const class_nave* nave) {
  pickups::Limites l;
  if (nave) l = {nave->Limite.xMin, nave->Limite.xMax, nave->Limite.zMin, nave->Limite.zMax};
  return l;
}
}  // namespace

GameObject* soltarElemento(const std::string& nombre, const glm::vec3& p) {
  GameObject* o = engine::instantiate(Template{"elementosCombinarTransparentes/" + nombre}, p, glm::quat(1, 0, 0, 0));
  if (!o) return nullptr;
  if (auto* r = o->getComponent<rebotarElementoPantalla>()) {
    r->moverAlrededor = true;
    // `alTocar` derives the key credited to the ship from this name, so it must be set before the
    // first contact.
    r->nombreElemento = nombre;
  }
  return o;
}

void rebotarElementoPantalla::start() {
  // Parking spot for the bounce label: it is created at x = 1000 and stays there until the first
  // bounce step moves it beside the pickup.
  vector3 = {1000, 0, 0};
  objNave = class_nave::deEscena();
  if (objNave)
    if (auto* aura = objNave->gameObject().getComponentInChildren<imantador>(true)) posImantador = &aura->gameObject();
  mover = transform().position();
  izquierda = pickups::direccionInicial(engine::Random::range(1, 3));
  arriba = pickups::direccionInicial(engine::Random::range(1, 3));
  // The label exists only if the ship counts wall hits at this moment; later code therefore tests
  // `golpesMineral` before using it.
  if (objNave && objNave->ConteoGolpesParedesMineral()) {
    if (GameObject* etiqueta = engine::instantiate(Template{"cadenaIndicador"}, vector3, glm::quat(1, 0, 0, 0))) {
      if (GameObject* canvas = escena::buscar("CanvasNumericos", escena::soloActivos)) etiqueta->transform().setParent(&canvas->transform(), false);
      if (auto* q = etiqueta->getComponent<quemonazoResistencia>()) q->setTamano(35);
      golpesMineral = etiqueta;
    }
  }
}

void rebotarElementoPantalla::fixedUpdate() {
  if (!moverAlrededor || objetoAgarrado) return;
  if (esImantado) {
    // If the aura is gone, `moverItem` stops changing and the pickup holds its place. The height
    // is never pulled: y stays as `imantar` copied it. The target lies 2 units beyond the aura in
    // z.
    if (posImantador) {
      glm::vec3 aura = posImantador->transform().position();
      moverItem.x = pickups::pasoHacia(moverItem.x, aura.x, deltaPasos);
      moverItem.z = pickups::pasoHacia(moverItem.z, aura.z + 2.0f, deltaPasos);
    }
    transform().setPosition(moverItem);
    return;
  }
  // Tested before moving, so a count of 0 still gets its step; once `pasoRebote` returns -1, the
  // pickup burns on the next step.
  if (totalRebotesMineral < 0) {
    quemar(false);
    return;
  }
  // The step works on a local copy, so directions and count must be written back below or the next
  // step would repeat the old ones.
  pickups::Rebote r{mover.x, mover.z, izquierda, arriba, totalRebotesMineral};
  pickups::pasoRebote(r, limitesDe(objNave.get()));
  izquierda = r.izquierda;
  arriba = r.arriba;
  totalRebotesMineral = r.totalRebotesMineral;
  if (golpesMineral && objNave) {
    if (auto* q = golpesMineral->getComponent<quemonazoResistencia>())
      q->setTexto(objNave->powerUps2 ? std::to_string(totalRebotesMineral) : std::string());
  }
  // `mover` is the position the bounce trusts, not the transform: moving the object from elsewhere
  // is overwritten here. Height is kept, as the bounce handles x and z alone.
  mover = {r.x, mover.y, r.z};
  transform().setPosition(mover);
  moverGolpes = mover + glm::vec3(1, 0, 1);
  if (golpesMineral) golpesMineral->transform().setPosition(moverGolpes);
}

void rebotarElementoPantalla::onTriggerEnter(engine::Collider& other) {
  alTocar(other.gameObject());
  alTocarExtincion(other.gameObject());
}
// Staying and leaving repeat the burn test but not the pick-up, which needs a fresh entry.
void rebotarElementoPantalla::onTriggerStay(engine::Collider& other) { alTocarExtincion(other.gameObject()); }
void rebotarElementoPantalla::onTriggerExit(engine::Collider& other) { alTocarExtincion(other.gameObject()); }

void rebotarElementoPantalla::alTocar(GameObject& otro) {
  // The flag keeps a second ship collider from crediting the element twice. The tag may sit on a
  // child, hence the search through the parents below.
  if (objetoAgarrado || !otro.compareTag("nave")) return;
  auto* nave = otro.getComponentInParent<class_nave>();
  if (!nave) return;
  objetoAgarrado = true;
  quitarContadorGolpes();
  // `nombreElemento` and `transform()` are still used further down, so this relies on the engine
  // removing the object later rather than at this call.
  engine::destroy(&gameObject());
  engine::logInfo("nombre Elemento: ", nombreElemento);
  std::string nombre = pickups::claveElemento(nombreElemento);
  engine::logInfo("tomado: ", nombre);
  nave->addElemento(nombre, 1);
  if (GameObject* s = engine::instantiate(Template{"elementosCombinarTransparentes/sonidoObjetoTomado"}, glm::vec3(0.0f),
                                          glm::quat(1, 0, 0, 0)))
    engine::destroy(s, 2.0);
  const auto& nombres = nave->ListasDeElementosIdioma();
  std::string leyenda;
  // An `idElemento` outside the list leaves the legend empty. Otherwise the first 8 characters,
  // not bytes, are cut: a 10-character entry shows its last 2, in capitals.
  if (idElemento >= 0 && static_cast<size_t>(idElemento) < nombres.size())
    leyenda = engine::toUpper(engine::utf8DropFirst(nombres[static_cast<size_t>(idElemento)], 8));
  if (quemonazoResistencia* q = crearQuemonazo(nave->transform().position())) {
    q->InicializarCadena(leyenda, transform(), kMagenta);
    q->gameObject().addComponent<titilarColores>();
    terminarQuemonazo(*q, 2.5);
  }
}

void rebotarElementoPantalla::quitarContadorGolpes() {
  // Destroyed once: the link is dropped with it.
  if (engine::GameObject* g = golpesMineral.get()) engine::destroy(g);
  golpesMineral = nullptr;
}

// The pull starts from the current position, so the pickup does not jump. From here on the bounce
// code is bypassed and the count can no longer burn it.
void rebotarElementoPantalla::imantar() {
  if (objetoAgarrado || esImantado) return;
  moverItem = transform().position();
  quitarContadorGolpes();
  esImantado = true;
}

void rebotarElementoPantalla::alTocarExtincion(GameObject& otro) {
  // The first tag ignores `objetoAgarrado`, the second respects it; the pending check then stops
  // either from burning an object already on its way out.
  if (otro.compareTag("specialExtinction1") || (otro.compareTag("specialExtinction2") && !objetoAgarrado)) {
    if (gameObject().destroyPending()) return;
    quemar(true);
  }
}

void rebotarElementoPantalla::quemar(bool porContacto) {
  if (gameObject().destroyPending()) return;
  if (porContacto) engine::logInfo("specialExtinction");
  if (GameObject* f = engine::instantiate(Template{"fuego"}, glm::vec3(0.0f), glm::quat(1, 0, 0, 0))) {
    glm::vec3 p = transform().position();
    f->transform().setLocalPosition({p.x, 2.0f, p.z});
    f->transform().setLocalEulerAngles({90, 0, 0});
  }
  engine::logInfo("destruido...! nombre: ", nombreElemento, " ID ", gameObject().serial());
  quitarContadorGolpes();
  engine::destroy(&gameObject());
  // Keeps a ship contact arriving before the actual removal from collecting the burnt pickup.
  objetoAgarrado = true;
}

ENGINE_TYPE(rebotarElementoPantalla) {
  t.op("imantar", &rebotarElementoPantalla::imantar);
  t.field("izquierda", &rebotarElementoPantalla::izquierda);
  t.field("arriba", &rebotarElementoPantalla::arriba);
  t.field("moverAlrededor", &rebotarElementoPantalla::moverAlrededor);
  t.field("objetoAgarrado", &rebotarElementoPantalla::objetoAgarrado);
  t.field("nombreElemento", &rebotarElementoPantalla::nombreElemento);
  t.field("totalRebotesMineral", &rebotarElementoPantalla::totalRebotesMineral);
  t.field("idElemento", &rebotarElementoPantalla::idElemento);
  t.field("esImantado", &rebotarElementoPantalla::esImantado);
  t.field("moverItem", &rebotarElementoPantalla::moverItem);
  t.field("deltaPasos", &rebotarElementoPantalla::deltaPasos);
}
