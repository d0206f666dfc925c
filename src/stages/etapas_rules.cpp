/*
 * Holds the stage rules as plain functions of their arguments, apart from the scene objects that
 * use them. The asteroid controller takes its count range, countdown and pad condition from here;
 * the others cover ground tiles, the boss's number and arrival, and the stops along the route.
 * probarParadas is the one that changes state, through the EstadoParadas its caller passes in and
 * must keep between calls.
 */
#include "stages/etapas_rules.hpp"

#include <algorithm>
#include <cmath>

#include "engine/text.hpp"
#include "core/cuentas.hpp"
#include "stages/ajustesEtapas.hpp"

namespace etapas {

std::pair<int, int> rangoAsteroides(int minimo, int mundoActual) {
  return {minimo, cuentas::sumarInt(minimo, mundoActual > 0 ? mundoActual : 1)};
}

bool abrePortal(bool activarPortal, int meteorosVivos, bool segundoEntero) {
  return activarPortal && meteorosVivos == 0 && segundoEntero;
}

float intervaloTejas(float base, bool turbo) { return turbo ? base * ajustesEtapas::FACTOR_TEJAS_TURBO : base * ajustesEtapas::FACTOR_TEJAS_NORMAL; }

float velocidadCharco(bool turbo) { return turbo ? ajustesEtapas::VELOCIDAD_CHARCO_TURBO : ajustesEtapas::VELOCIDAD_CHARCO; }

bool cuentaComoPasada(std::string_view nombre, int filas) {
  // Names with a space at either end are refused before parsing; with 20 rows, "19" counts and
  // "20" does not.
  if (nombre.empty() || nombre.front() == ' ' || nombre.back() == ' ') return false;
  auto n = engine::parseInt32(nombre);
  return n && *n < filas;
}

// With ajustar 3 and the counter starting at 0, successive calls show 3, 2, 1 and 0; the fourth
// raises the counter to 4, which ends the countdown and resets it.
PasoDetiene pasoDetienePlanetas(float ajustar, int contador) {
  PasoDetiene p{ajustar - static_cast<float>(contador), contador + 1, false};
  if (static_cast<float>(p.contador) > ajustar) {
    p.contador = 0;
    p.termina = true;
  }
  return p;
}

// lround takes halves away from zero: world 14 gives 1, world 15 gives 2 and world 4 gives 0.
int numeroBoss(int mundoActual) { return static_cast<int>(std::lround(static_cast<double>(mundoActual) / 10.0)); }

glm::vec3 posicionBoss(int n) { return n == 1 ? glm::vec3(-44.3f, 0.0f, -60.0f) : glm::vec3(-10.0f, 1.0f, 4.7f); }

bool bossGirado(int n) { return n >= 3; }

EntradaBoss pasoEntradaBoss(size_t tejasRestantes, bool cuidadoMostrado) {
  // Tested before the creation rule, so the warning comes first even if two or fewer tiles are
  // already left.
  if (tejasRestantes <= 4 && !cuidadoMostrado) return EntradaBoss::Cuidado;
  if (tejasRestantes <= 2) return EntradaBoss::Crear;
  return EntradaBoss::Esperar;
}

Parada probarParadas(EstadoParadas& e, float v, float tercio, float maximo, int division, int contadasPasadas,
                     size_t tejasRestantes, bool marcada) {
  // After the final stop no stop fires again (the stage goes on to the boss).
  if (e.topefinal) return Parada::Ninguna;
  // The sign is checked before the cast, as a negative count would become a huge unsigned one.
  // Once the count reaches the tiles left, just the maximum is tested below.
  if (contadasPasadas >= 0 && static_cast<size_t>(contadasPasadas) < tejasRestantes) {
    // (A hair of tolerance: three thirds of the maximum may round just above the maximum itself.)
    const float tolerancia = 1e-4f * std::max(1.0f, std::fabs(maximo));
    // With maximo 30, tercio 10, division 3 and pasadas at 1, stops fire at 10 and 20 as
    // Intermedia and at 30 as Final. `marcada` holds a stop back without using it up.
    if (v + tolerancia >= e.pasadas * tercio && e.pasadas <= static_cast<float>(division) && !marcada) {
      e.pasadas += 1.0f;
      Parada p = Parada::Intermedia;
      if (e.pasadas > static_cast<float>(division)) {
        // pasadas is put back to division, so it does not stay beyond the last stop.
        e.pasadas = static_cast<float>(division);
        e.topefinal = true;
        p = Parada::Final;
      }
      e.tope = true;
      return p;
    }
    return Parada::Ninguna;
  }
  if (!e.topefinal && v >= maximo) {
    e.tope = e.topefinal = true;
    return Parada::Final;
  }
  return Parada::Ninguna;
}

}  // namespace etapas
