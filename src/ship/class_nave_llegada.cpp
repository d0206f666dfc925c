// The player ship: stage arrival, the landing approach and the summary board.
#include <algorithm>
#include <limits>

#include "core/class_variables.hpp"
#include "core/cuentas.hpp"
#include "core/datosEnEscenas.hpp"
#include "core/escena.hpp"
#include "engine/animation.hpp"
#include "engine/assets.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/text.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/menuPausa.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "ship/class_nave.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"
#include "ship/tablero_rules.hpp"

using engine::GameObject;

namespace {

// Moves m toward l by d, landing exactly on l when it would pass it.
float acercar(float m, float s, float l, float d) {
  // The direction comes from s, the ship's real position, while the step is applied to m; with s
  // equal to l, m comes back unchanged. For m = s = 5, l = 4.7 and d = 0.5 the step gives 4.5,
  // which is below l, so 4.7 is returned.
  if (l < s) {
    m -= d;
    if (m < l) m = l;
  } else if (l > s) {
    m += d;
    if (m > l) m = l;
  }
  return m;
}

}  // namespace

// tableroDado is cleared only while no landing is under way, so it holds through the whole landing
// and keeps the board from being filled twice.
void class_nave::actualizarLlegada() {
  // A new landing gives a new board.
  if (!aterrizarNavePlaneta) tableroDado = false;
  if (aterrizarNavePlaneta) aterrizarAplataforma();
}

engine::Animator* class_nave::animadorNave() const { return gameObject().getComponent<engine::Animator>(); }

// One step of the approach per call: x, z and height change in moverSololandingShip, which is then
// written to the transform. Nothing moves without a landing ship, or once entrarUnaPorVezAnimacion
// is false.
void class_nave::aterrizarAplataforma() {
  if (!landingShip || !entrarUnaPorVezAnimacion) return;
  const glm::vec3 L = landingShip->transform().position();
  const glm::vec3 S = transform().position();
  glm::vec3& M = moverSololandingShip;
  M.x = acercar(M.x, S.x, L.x, deltaAterrizaje);
  // z aims 2 units past the pad, then settles on it.
  if (S.z > L.z + 2.0f) {
    // With the pad at z 10, a step of 0.5 and the ship at 12.2, this gives 11.7. On the next call
    // 11.7 is under 12, so the other branch adds 0.5, passes 10 and sets z to exactly 10.
    M.z -= deltaAterrizaje;
    if (M.z < L.z) M.z = L.z;
  } else if (S.z < L.z + 2.0f) {
    M.z += deltaAterrizaje;
    if (M.z > L.z) M.z = L.z;
  }
  // Height only goes down, and stops once the ship is less than 1 unit above the pad.
  if (S.y > L.y + 1.0f) M.y -= deltaAterrizaje;
  // Exact float comparison works here because the clamps above assign the pad's own x and z. S.y
  // is the height before this step.
  if (M.z == L.z && M.x == L.x && S.y < L.y + 1.0f) {
    activarAnimacion("aterrizarEnTerreno");
    // On the landing ship: the landing animation may play now.
    if (engine::Animator* a = animadorNave(); a && a->hasParameter("enPlataforma")) a->setBool("enPlataforma", true);
    engine::logInfo("entrar una vez no mas a animar");
    // Closes the approach: later calls return at the top, so the trigger fires once and the ship
    // is no longer moved from here. colocarEnALturaNormal opens it again.
    entrarUnaPorVezAnimacion = false;
    // A ship without a landing animation shows the board on arrival.
    if (!animadorNave()) revisarLLegadaAnimacion();
  }
  transform().setPosition(M);
}

// Advances the approach like actualizarLlegada, but leaves tableroDado alone.
void class_nave::revisarLLegada() {
  if (aterrizarNavePlaneta) aterrizarAplataforma();
}

// The parameter is checked before the animator is touched, so an unknown trigger cannot switch on
// an animator that flight has disabled.
void class_nave::activarAnimacion(const std::string& nombreTriggerActivar) {
  engine::Animator* a = animadorNave();
  // A trigger the ship's animations do not know (the continue's "idle" on a ship
  // whose flight pose is no animation) leaves the animator as it is.
  if (!a || !a->hasParameter(nombreTriggerActivar)) return;
  // A landing starts the animator afresh (it was switched off in flight).
  if (!a->enabled()) {
    a->setEnabled(true);
    a->restart();
  }
  if (a->hasParameter(nombreTriggerActivar)) a->setTrigger(nombreTriggerActivar);
}

// Puts the ship back in its flight state: fixed local position, flight scale, turbines active and
// the landing flags ready for another approach.
void class_nave::colocarEnALturaNormal() {
  posicionAntesDeEncojer = glm::vec3(2.8f, 0.0f, 18.5f);
  transform().setLocalPosition(posicionAntesDeEncojer);
  if (engine::Animator* a = animadorNave()) {
    transform().setLocalScale(vecTra);
    // activarAnimacion looks at this disabled state to decide that the next landing must restart
    // the animator.
    a->setEnabled(false);
    a->applyRootMotion = true;
  }
  transform().setLocalScale(escaladaNave);
  vecTra = escaladaNave;
  // Without this, aterrizarAplataforma would return at once on the next landing.
  entrarUnaPorVezAnimacion = true;
  tableroDado = false;
  for (auto& m : motoresTurbina)
    if (m) m->setActive(true);
}

// Entry point for the end of the landing animation, also called directly by aterrizarAplataforma
// when the ship has no animator.
void class_nave::revisarLLegadaAnimacion() {
  if (!tableroDado) {
    mostrarTableroResumen();
    // Cleared only after the board is filled, since the "cashLlegada" text prints this amount.
    dineroObtenido = 0;
  }
  if (MenuScoreLlegadaAsteroide) MenuScoreLlegadaAsteroide->setActive(true);
  mostrarTablero = false;
}

// Arrival that fills and shows the board at once instead of waiting for the approach to finish.
// aterrizarNavePlaneta is set too, which stops actualizarLlegada from clearing tableroDado
// afterwards.
void class_nave::llegadaAsteroidesPlaneta() {
  aterrizarNavePlaneta = true;
  invencible = true;
  desestirarTurbo();
  mostrarTablero = true;
  if (fxTurbo) fxTurbo->stop();
  inabilitarTurbo = false;
  if (!tableroDado) {
    mostrarTableroResumen();
    engine::logInfo("mostrarTableroResumen");
  }
  if (MenuScoreLlegadaAsteroide) MenuScoreLlegadaAsteroide->setActive(true);
}

// Fills the board's texts by object name and, on the way, hands out the rewards; it changes
// energy, money and ammunition as well as the display.
void class_nave::mostrarTableroResumen() {
  // Once per landing: the animation event and the pad's fallback may both ask.
  if (tableroDado) return;
  // Set before the board is looked up, so a stage without one logs the warning once per landing.
  // The rewards and the hand-over to the map carrier below need a board.
  tableroDado = true;
  GameObject* tablero = MenuScoreLlegadaAsteroide.get();
  if (!tablero) {
    engine::logWarning("class_nave: no summary board \"MenuScoreLlegadaAsteroide\" in this stage");
    return;
  }
  const bool asteroides = nave_rules::esEtapaAsteroides(mundoActual);
  auto textos = tablero->getComponentsInChildren<engine::ui::Text>(true);
  for (auto* t : textos)
    if (t->gameObject().name() == "Asteorides Destruidos") {
      if (asteroides) {
        t->setText(textoIdioma("destroyedAsteroids") + std::to_string(conteoAsteroide));
      } else {
        // The kill count of the whole game, as the map's "kills" line shows it.
        t->setText(textoIdioma("destroyedEnemys") + std::to_string(muertos));
        // The bonus is derived from MAXENERGIA and added to energia here; darEnergia only displays
        // the number. The break after the first matching text keeps it from being given twice.
        int e = tablero::bonoEnergia(MAXENERGIA);
        energia = tablero::energiaConBono(energia, e, MAXENERGIA);
        darEnergia(e);
      }
      break;
    }
  for (auto* t : textos) {
    const std::string& n = t->gameObject().name();
    if (n == "Miss Lifes") {
      t->setText(textoIdioma("Lostlives") + std::to_string(conteoMuertesNave));
    } else if (n == "summary") {
      t->setText(textoIdioma("summary"));
    } else if (n == "Ranking") {
      // This call draws the prizes and writes bonusObtenidos, which the "Bonus" text reads.
      // "Ranking" must therefore come before "Bonus" among the board's children, and appear once,
      // as each call awards again.
      t->setText(rankingYPremios());
    } else if (n == "Bonus") {
      t->setText(engine::toUpper(bonusObtenidos));
    } else if (n == "ExperienciaGanada") {
      t->setText(engine::toUpper(textoIdioma("ExperienciaGanada")) + std::to_string(conteoExpNivel));
    } else if (n == "Done") {
      t->setText(textoIdioma("Done"));
    } else if (n == "Mundollegada") {
      std::string w = std::to_string(mundoActual);
      // Puts a dash before the last digit: 12 becomes "1-2", 110 becomes "11-0", and 7 stays "7".
      if (w.size() > 1) w.insert(w.size() - 1, "-");
      t->setText(textoIdioma("Mundollegada") + w);
    } else if (n == "BonusNombre") {
      t->setText(textoIdioma("BonusNombre"));
    } else if (n == "nextLevellegada") {
      t->setText(textoIdioma("nextLevellegada") + std::to_string(proximoNivel));
    } else if (n == "cashLlegada") {
      t->setText(textoIdioma("cashLlegada") + std::to_string(dineroObtenido));
    }
  }
  // The ship's values go on to the map carrier.
  pasarValoresNaveAlsiguienteNivel();
}

// Returns the ranking text and applies everything the ranking earns: random items, cash, missiles
// and bombs. Each prize also adds its line to bonusObtenidos.
std::string class_nave::rankingYPremios() {
  const bool asteroides = nave_rules::esEtapaAsteroides(mundoActual);
  const int tipos = variables ? variables->TotalEnemigosExistentes() : 10;
  // Built from the pivot left by earlier planets, so it has to be read before the pivot is updated
  // at the end. Asteroid stages rank by asteroids destroyed and do not use it.
  const int64_t D = tablero::denominadorPlaneta(enemigosPorEtapasAdestruir, tipos, variablePivoteResultadoAnterior);
  tablero::Ranking r = asteroides ? tablero::rankingAsteroides(conteoAsteroide, totalCantidadAsteroides)
                                  : tablero::rankingPlaneta(conteoEnemigosDestruidos, D);
  std::string texto = tablero::textoRanking(engine::toUpper("Ranking: "), r);
  totalElementosADar = tablero::bonosPorRanking(r.porcentaje);
  // Assigns the whole text, so the cash, missile and bomb lines can only be appended after it.
  bonusObtenidos = obtenerItemsAleatoriosMenuLLegada(totalElementosADar);
  if (asteroides && conteoAsteroide == 0) {
    bonusObtenidos += tablero::lineaBonus(textoIdioma("cash"), tablero::DINERO_SIN_ASTEROIDES);
    dinero += static_cast<float>(tablero::DINERO_SIN_ASTEROIDES);
  }
  // Missiles are refilled first, from the load in use at this moment.
  int m = tablero::recargaCarga(nivels, capacidad, getCapacidad());
  if (m > 0) {
    misiles = cuentas::sumarInt(misiles, m);
    bonusObtenidos += tablero::lineaBonus(textoIdioma("misiles"), m);
  }
  // The free load left after the refill.
  engine::logInfo("(capacidad - getCapacidad()) ", static_cast<int64_t>(capacidad) - getCapacidad());
  // The load is computed again because the missiles just added count in it. In the count without a
  // menu, 5 missiles and 3 bombs are a load of 8; after 4 more missiles the bombs are worked out
  // from 12.
  int b = tablero::recargaCarga(nivels, capacidad, getCapacidad());
  if (b > 0) {
    bombas = cuentas::sumarInt(bombas, b);
    bonusObtenidos += tablero::lineaBonus(textoIdioma("bombas"), b);
  }
  engine::logInfo("(capacidad - getCapacidad()) ", static_cast<int64_t>(capacidad) - getCapacidad());
  conteoEnemigosDestruidos = 0;
  // The pivot grows by this planet's denominator, so the next planet is ranked from the running
  // sum. Asteroid stages leave it unchanged.
  if (!asteroides) variablePivoteResultadoAnterior = cuentas::aInt(cuentas::sumar(variablePivoteResultadoAnterior, D));
  return texto;
}

// Shows "+amount" at the ship's position and does not alter energia. Without the "CanvasNumericos"
// object the popup is created with a null parent.
void class_nave::darEnergia(int darEnergiaGanada) {
  GameObject* canvas = escena::buscar("CanvasNumericos");
  quemonazoResistencia* q =
      crearQuemonazo(transform().position(), "quemada", canvas ? &canvas->transform() : nullptr);
  if (!q) return;
  // Appended, not `"+" + std::string`: GCC 12 takes that insert for an overlapping copy (-Wrestrict).
  q->InicializarCadena2(std::string("+").append(std::to_string(darEnergiaGanada)), transform().position(),
                        engine::colors::white);
  engine::logInfo("darEnerg: ", q->gameObject().name());
  terminarQuemonazo(*q, 2.0);
}

// Draws up to the player's luck, adds each item to the ship through addElemento and returns the
// list as text.
std::string class_nave::obtenerItemsAleatoriosMenuLLegada(int n) {
  std::string texto = tablero::inicioListaBonus(n);
  // Items and their translated names are parallel lists, so the draw is limited to the shorter
  // one: 6 items with 5 names draw among 5, and an index fits both.
  const int cuenta = static_cast<int>(std::min(itemStandardsAleatorios.size(), itemStandardsAleatoriosIdiomas.size()));
  auto lista = tablero::sortearBonus(n, suerte, cuenta, [](int lo, int hi) { return engine::Random::range(lo, hi); });
  for (const auto& b : lista) {
    const size_t k = static_cast<size_t>(b.indice);
    texto += tablero::lineaBonus(itemStandardsAleatoriosIdiomas[k], b.cantidad);
    addElemento(itemStandardsAleatorios[k], b.cantidad);
  }
  engine::logInfo(texto);
  return texto;
}

// moverSolo makes fixedUpdate call detenerNave in place of steering, shots and turbo; despegar
// gives control back.
void class_nave::detenerParaAterrizar() {
  desestirarTurbo();
  aterrizarNavePlaneta = true;
  invencible = true;
  moverSolo = true;
}

void class_nave::aterrizarDondeEsta() {
  MoverSololandingShip(transform().position());
  detenerParaAterrizar();
  silenciarTurbo(false);
}

// Undoes detenerParaAterrizar. With aterrizarNavePlaneta false, the next actualizarLlegada also
// clears tableroDado.
void class_nave::despegar() {
  aterrizarNavePlaneta = false;
  invencible = false;
  conteotiempoInvencibilidad = tiempoInvencibilidad;
  moverSolo = false;
  silenciarTurbo(false);
}

// The sound stops for either value; the argument only decides what inabilitarTurbo becomes.
void class_nave::silenciarTurbo(bool encendido) {
  if (fxTurbo) fxTurbo->stop();
  inabilitarTurbo = encendido;
}

void class_nave::salirDelNivel() {
  inabilitarTurbo = true;
  desestirarTurbo();
  validarBooleanosReliquias();
  aterrizarNavePlaneta = true;
}

// Stores the number of prizes for a percentage, by the same rule as rankingYPremios, without
// drawing them.
void class_nave::cantidadBonosADar(float totalPorcentajeGanado) {
  totalElementosADar = tablero::bonosPorRanking(totalPorcentajeGanado);
}

std::vector<int> class_nave::pesosEspeciales() const {
  if (itemsNave* p = portadores::perfilMapa()) return p->pesosDeEspeciales;
  return {pesosEspecialesBase.begin(), pesosEspecialesBase.end()};
}

// The menu is asked only when it belongs to this ship; otherwise the load is counted here and kept
// in capacidadActual.
int class_nave::getCapacidad() {
  // The pause menu on the main camera computes the load in use.
  if (menuPausa* menu = menuPausa::deCamara()) {
    if (menu->objNave.get() == this) return menu->calcularCapacidad();
  }
  // A ship without its menu: missiles and bombs one each, the specials by their weights.
  int64_t carga = cuentas::sumar(misiles, bombas);
  const std::vector<int> pesos = pesosEspeciales();
  // A special without a weight adds nothing, and negative counts or weights count as 0. With 3
  // missiles, 2 bombs, specials {2, 1} and weights {4, 5} the load is 5 + 8 + 5 = 18.
  for (size_t k = 0; k < cantidadEspeciales.size() && k < pesos.size(); ++k)
    carga = cuentas::sumar(carga, cuentas::multiplicar(std::max(0, cantidadEspeciales[k]), std::max(0, pesos[k])));
  capacidadActual = cuentas::aInt(carga);
  return capacidadActual;
}

// Resets the counts of a single stage. muertos and variablePivoteResultadoAnterior stay, as they
// run across stages.
void class_nave::limpiarStatusActualVariables() {
  conteoMuertesNave = 0;
  conteoEnemigosDestruidos = 0;
  enemigosPorEtapasAdestruir = 0;
  conteoExpNivel = 0;
  conteoAsteroide = 0;
  dineroObtenido = 0;
  // Stands on the board's "Bonus" text until rankingYPremios writes the real list.
  bonusObtenidos = "???";
  // The planet model carried from the map goes before the stage's own flight.
  if (datosEnEscenas* d = portadores::datosMapa()) {
    if (engine::GameObject* planeta = d->planetaObjeto.get()) escena::mundo().destroy(planeta);
    engine::logInfo("destruyendo planeta ", d->nombrePlanetaSeleccionado, " para iniciar el nivel de disparos normal");
  }
}
