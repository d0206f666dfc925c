/*
 * Drives an enemy from its row of the kinds' table. At start the row fills the base's fields and
 * seeds the path state; each fixed step then advances that state, moves the body, may fire, and
 * removes the enemy when the path says so. The path state lives in plain fields and is copied into
 * a Trayectoria and back around each step, while the forecast works on copies and keeps a cache of
 * its own. Ship contacts end in a ramming, and weapon hits are passed on to the base's damage
 * entry points. Once yaEstaMuerto is set, movement, forecast and ramming stop.
 */
#include "enemies/controlEnemigo.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/physics/collider.hpp"
#include "ship/class_nave.hpp"
#include "core/class_variables.hpp"

using engine::GameObject;

namespace {
const glm::quat kGiroExplosion = engine::eulerToQuat({90, 0, 0});
float aleatorio(float lo, float hi) { return engine::Random::range(lo, hi); }
}  // namespace

// The negated comparison also catches a NaN divisor, which a plain "divisor <= 0" would let
// through. The cast drops the fraction: 100 / 1.5 = 66.67 gives 66.
int experienciaDeTipo(int base, float divisor) {
  if (!(divisor > 0.0f) || !std::isfinite(divisor)) divisor = 1.0f;
  float e = static_cast<float>(base) / divisor;
  // Casting a float outside the int range is undefined, so large results are capped first: 1000 /
  // 1e-7 = 1e10 gives INT32_MAX.
  if (!std::isfinite(e) || e > 2e9f) return INT32_MAX;
  return static_cast<int>(e);
}

controlEnemigoComun::controlEnemigoComun(int tipo) : tipoEnemigo(tipo) {}

void controlEnemigoComun::start() {
  rb = gameObject().getComponent<engine::Rigidbody>();
  objNave = class_nave::deEscena();
  const auto& v = enemigos::valoresTipo(tipoEnemigo);
  // Without a ship in the scene the divisor is 1, so the kill keeps its full base value.
  experiencia = experienciaDeTipo(v.experienciaBase, objNave ? objNave->proporcion_experiencia_alcanzada : 1.0f);
  quitar_energia = v.quitar_energia;
  debilContra = v.debilContra;
  darObjetoAleatorio1(v.objetoAleatorio1);
  darObjetoAleatorio2(v.objetoAleatorio2);
  if (v.conId) idEnemigo = tipoEnemigo;
  if (v.velocidadPropia > 0) setVelocidad(v.velocidadPropia);
  // Zero is a real speed here, unlike velocidadPropia above, where zero means "leave the speed
  // alone"; a negative value means the row asks for no loose tuning object.
  if (v.velocidadSuelta >= 0) {
    variablesSueltas_ = std::make_shared<class_variables>();
    variablesSueltas_->ENEMIGO_SPEED(v.velocidadSuelta);
  }
  // A row without a positive resistance keeps the life the enemy already has.
  if (v.resistencia > 0) Resistencia = v.resistencia;
  inicioy = v.inicioy;
  movimientoXYZderecha = {iniciox, 0, inicioy};
  movimientoXYZizquierda = {iniciox2, 0, inicioy};
  // The fields are read before seeding, so whatever the kind's start leaves untouched keeps its
  // stored value when the state is written back.
  enemigos::Trayectoria t = leerTrayectoria();
  enemigos::iniciarTrayectoria(tipoEnemigo, t, Limite.zMax, aleatorio);
  escribirTrayectoria(t);
}

// Copies the ten values a path step may carry over. This list, escribirTrayectoria and mismoEstado
// must stay in step: a value missing here or in the write-back is lost between steps, and one
// missing in the comparison lets a stale forecast pass as current. The similarly named
// cont_pasadas is not part of the state.
enemigos::Trayectoria controlEnemigoComun::leerTrayectoria() const {
  enemigos::Trayectoria t;
  t.tiempo = tiempo;
  t.x = x;
  t.y = y;
  t.x1 = x1;
  t.y1 = y1;
  t.alternar = alternar;
  t.aux_X = aux_X;
  t.r = r;
  t.move = move;
  t.contPasadas = contPasadas;
  return t;
}

void controlEnemigoComun::escribirTrayectoria(const enemigos::Trayectoria& t) {
  tiempo = t.tiempo;
  x = t.x;
  y = t.y;
  x1 = t.x1;
  y1 = t.y1;
  alternar = t.alternar;
  aux_X = t.aux_X;
  r = t.r;
  move = t.move;
  contPasadas = t.contPasadas;
}

void controlEnemigoComun::fixedUpdate() {
  if (!moverEnemigo || yaEstaMuerto) return;
  class_variables* v = variablesActuales();
  // With no tuning object the path still runs, with speed and pass limit 0.
  float S = v ? v->ENEMIGO_SPEED() : 0.0f;
  int P = v ? v->PasadasEnemigas() : 0;
  float naveX = 0, naveZ = 0;
  if (objNave) {
    glm::vec3 p = objNave->transform().position();
    naveX = p.x;
    naveZ = p.z;
  }
  enemigos::Trayectoria t = leerTrayectoria();
  auto res = enemigos::pasoTrayectoria(tipoEnemigo, t, S, P, Limite.zMax, naveX, naveZ, aleatorio);
  escribirTrayectoria(t);
  movimientoXYZ = {res.x, 0.0f, res.z};
  if (rb) rb->movePosition(movimientoXYZ);
  else transform().setPosition(movimientoXYZ);
  // Firing comes before the removal, so the step that ends the path can still shoot.
  if (enemigos::valoresTipo(tipoEnemigo).dispara) disparar(transform(), naveZ);
  if (res.eliminar) engine::destroy(&gameObject());
}

std::vector<glm::vec3> controlEnemigoComun::rumboPrevisto(int pasos, glm::vec3 nave) const {
  std::vector<glm::vec3> ruta;
  rumboPrevisto(pasos, nave, ruta);
  return ruta;
}

namespace {
bool mismoEstado(const enemigos::Trayectoria& a, const enemigos::Trayectoria& b) {
  auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  return bits(a.tiempo) == bits(b.tiempo) && bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) &&
         bits(a.x1) == bits(b.x1) && bits(a.y1) == bits(b.y1) && a.alternar == b.alternar &&
         bits(a.aux_X) == bits(b.aux_X) && bits(a.r) == bits(b.r) && a.move == b.move &&
         a.contPasadas == b.contPasadas;
}
}  // namespace

// Keeps a sliding window of future states. With pasos 3 the cache holds the states after steps 1,
// 2 and 3; once the enemy has really flown step 1, its state equals the front entry, which is
// dropped, and just step 4 is worked out from the back entry. If anything differs, the whole
// window is rebuilt from the present state.
void controlEnemigoComun::rumboPrevisto(int pasos, glm::vec3 nave, std::vector<glm::vec3>& ruta) const {
  ruta.clear();
  if (!moverEnemigo || yaEstaMuerto || pasos <= 0) return;
  const class_variables* v = variablesActuales();
  const float S = v ? v->ENEMIGO_SPEED() : 0.0f;
  const int P = v ? v->PasadasEnemigas() : 0;
  // Stands in for the random source, so a forecast never disturbs the game's random sequence: a
  // range of 2 to 6 gives 4. Being static, the function object is built once.
  static const std::function<float(float, float)> medio = [](float lo, float hi) { return 0.5f * (lo + hi); };
  const enemigos::Trayectoria ahora = leerTrayectoria();
  const enemigos::TipoEnemigo* k = enemigos::tipoEnemigo(tipoEnemigo);
  Prevision& c = prevision_;
  auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  // Reuse needs a known kind that ignores the ship, since the cached steps were worked out for an
  // older ship position. The last test proves that exactly the forecast step was flown; a real
  // random pick that missed the middle and changed the state fails it and forces a rebuild.
  const bool sigue = k && !k->sigueNave && c.hecha && c.tipo == tipoEnemigo && c.pasos == pasos && c.P == P &&
                     bits(c.S) == bits(S) && bits(c.zMax) == bits(Limite.zMax) && !c.estados.empty() &&
                     mismoEstado(c.estados.front(), ahora);
  if (sigue) {
    c.estados.erase(c.estados.begin());
    c.ruta.erase(c.ruta.begin());
  } else {
    c.estados.clear();
    c.ruta.clear();
    c.acabada = false;
    c.hecha = true;
    c.tipo = tipoEnemigo;
    c.pasos = pasos;
    c.P = P;
    c.S = S;
    c.zMax = Limite.zMax;
  }
  // The list can be empty after the erase, for example with pasos 1. The dropped state was equal
  // to the present one, so starting from the present state continues the same path.
  enemigos::Trayectoria t = c.estados.empty() ? ahora : c.estados.back();
  c.estados.reserve(static_cast<size_t>(pasos));
  c.ruta.reserve(static_cast<size_t>(pasos));
  // Once the end of the pass is found, acabada survives reuse, so later calls just shorten the
  // route by one point each. The step that ends the pass is not added.
  while (!c.acabada && c.ruta.size() < static_cast<size_t>(pasos)) {
    const enemigos::ResultadoPaso r = enemigos::pasoTrayectoria(tipoEnemigo, t, S, P, Limite.zMax, nave.x, nave.z, medio);
    if (r.pasadaTerminada) {
      c.acabada = true;
      break;
    }
    c.estados.push_back(t);
    c.ruta.emplace_back(r.x, 0.0f, r.z);
  }
  ruta.assign(c.ruta.begin(), c.ruta.end());
}

void controlEnemigoComun::onTriggerEnter(engine::Collider& other) { alTocar(other.gameObject()); }

void controlEnemigoComun::alTocar(GameObject& otro) {
  // The pending-destroy test covers an enemy already removed by something else, such as the end of
  // its path, which does not set yaEstaMuerto.
  if (!otro.compareTag("nave") || yaEstaMuerto || gameObject().destroyPending()) return;
  auto* nave = otro.getComponentInParent<class_nave>();
  // An invincible ship neither takes damage nor destroys the enemy.
  if (!nave || nave->esInvencible()) return;
  class_variables* v = variablesActuales();
  int golpeDuro = v ? v->GolpeDuro() : 0;
  nave->recibirEmbestida(enemigos::danoEmbestida(golpeDuro, quitar_energia));
  animarExplotar();
  // Gone: later hits in this step find it dead and give nothing more.
  yaEstaMuerto = true;
  engine::destroy(&gameObject());
  // Checked last, when the enemy is already marked dead and its experience credited.
  nave->morirSiSinEnergia();
}

// Neither marks the enemy dead nor removes it; alTocar does both right after the call.
void controlEnemigoComun::animarExplotar() {
  if (!explosion.empty()) engine::instantiate(explosion, transform().position(), kGiroExplosion);
  if (auto* nave = class_nave::deEscena()) nave->setExperiencia(nave->experiencia + experiencia);
}

// The first three entries pass the touching object and the ship; the two special ones pass an
// amount instead. Other entry points are ignored.
void controlEnemigoComun::recibirImpacto(PuntoEntrada e, const Impacto& imp) {
  switch (e) {
    case PuntoEntrada::validarStatusEnemigo:
      validarStatusEnemigo(imp.tocado, explosion, transform(), imp.nave);
      break;
    case PuntoEntrada::validarStatusEnemigoRetorno:
      validarStatusEnemigoRetorno(imp.tocado, explosion, transform(), imp.nave);
      break;
    case PuntoEntrada::validarStatusEnemigoBombazo:
      validarStatusEnemigoBombazo(imp.tocado, explosion, transform(), imp.nave);
      break;
    case PuntoEntrada::validarStatusEnemigoSpecial:
      validarStatusEnemigoSpecial(explosion, transform(), imp.cantidad);
      break;
    case PuntoEntrada::validarStatusEnemigoSpecialNoExtinction:
      validarStatusEnemigoSpecialNoExtinction(explosion, transform(), imp.cantidad);
      break;
    default:
      break;
  }
}

ENGINE_TYPE(controlEnemigoComun) {
  t.base<class_base_Enemigo>();
  t.field("tipo", &controlEnemigoComun::tipoEnemigo, engine::NotStored);
  t.field("explosion", &controlEnemigoComun::explosion);
  t.field("Limite", &controlEnemigoComun::Limite);
  t.field("height", &controlEnemigoComun::height);
  t.field("width", &controlEnemigoComun::width);
  t.field("pos", &controlEnemigoComun::pos);
  t.field("tiempo", &controlEnemigoComun::tiempo);
  t.field("y", &controlEnemigoComun::y);
  t.field("y1", &controlEnemigoComun::y1);
  t.field("x", &controlEnemigoComun::x);
  t.field("x1", &controlEnemigoComun::x1);
  t.field("cont_pasadas", &controlEnemigoComun::cont_pasadas);
  t.field("alternar", &controlEnemigoComun::alternar);
  t.field("iniciox", &controlEnemigoComun::iniciox);
  t.field("inicioy", &controlEnemigoComun::inicioy);
  t.field("aux_X", &controlEnemigoComun::aux_X);
  t.field("iniciox2", &controlEnemigoComun::iniciox2);
  t.field("contPasadas", &controlEnemigoComun::contPasadas);
  t.field("r", &controlEnemigoComun::r);
  t.field("move", &controlEnemigoComun::move);
  t.op("animarExplotar", [](controlEnemigoComun& c, const engine::Json&) { c.animarExplotar(); });
}

// The speed is registered per kind because its key differs, though each key leads to the same
// member.
#define REGISTER_KIND(N, CAMPO_VELOCIDAD)                     \
  ENGINE_TYPE(controlEnemigo##N) {                             \
    t.base<controlEnemigoComun>();                             \
    t.field(CAMPO_VELOCIDAD, &controlEnemigoComun::Velocidad); \
  }
REGISTER_KIND(1, "Velocidad")
REGISTER_KIND(2, "Velocidad")
REGISTER_KIND(3, "Velocidad")
REGISTER_KIND(4, "Velocidad")
REGISTER_KIND(5, "Velocidad")
REGISTER_KIND(6, "Velocidad")
REGISTER_KIND(7, "Velocidad")
REGISTER_KIND(8, "Velocidad")
REGISTER_KIND(9, "Velocidad")
REGISTER_KIND(10, "VelocidadEne")
