/*
 * Holds the boss's number rules, its choice of next state, and the operations that change the
 * ship: relics, skills, swallowed shots and contact hits. The number rules depend on their
 * arguments alone, while the others work through the class_nave they are given and keep no state
 * here.
 */
#include "enemies/boss_rules.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/cuentas.hpp"
#include "enemies/ajustesEnemigos.hpp"
#include "engine/engine.hpp"
#include "ship/class_nave.hpp"

namespace boss_rules {

// The product is taken in 64 bits and before the division: base 80 and type 3 give 80 + 240 / 5 =
// 128.
int vidaBoss(int base, int tipo) { return cuentas::aInt(static_cast<int64_t>(base) + static_cast<int64_t>(base) * tipo / ajustesEnemigos::DIVISOR_VIDA_POR_TIPO); }

int monedasBoss(int vida) { return vida > 0 ? vida / ajustesEnemigos::DIVISOR_MONEDAS_BOSS : 0; }

// Multiplying before dividing by 100 keeps the fraction until the end: type 3 with base 800 gives
// 355200 / 100 = 3552.
int experienciaBoss(int tipo, int base) {
  return cuentas::aInt(static_cast<int64_t>(tipo) * base * ajustesEnemigos::EXPERIENCIA_BOSS_CENTESIMAS / 100);
}

NombreBoss nombreBoss(int tipo) {
  static const char* const kNombres[6][2] = {{"foscorphilla", "desfauraling"}, {"gusbeephilla", "contineraling"},
                                             {"manbispon", "nextincion"},      {"hormiscon", "remocling"},
                                             {"meduscon", "detplaning"},       {"calabolla", "extinguise"}};
  if (tipo < 1 || tipo > 6) return {"no name", std::nullopt};
  return {engine::toUpper(kNombres[tipo - 1][0]), engine::toUpper(kNombres[tipo - 1][1])};
}

float holdEstado(int estado) { return estado == 0 ? ajustesEnemigos::ESPERA_ESTADO_INICIAL : ajustesEnemigos::ESPERA_ENTRE_ESTADOS; }

// An empty `sortear` counts as drawing 0. After 64 failed draws the next state in turn is
// returned, so 2 leads to 0; an `actual` out of range is taken as 0 and leads to 1.
int siguienteEstado(int actual, const std::function<int()>& sortear) {
  for (int i = 0; i < 64; ++i) {
    int v = sortear ? sortear() : 0;
    if (v < 0 || v >= ESTADOS) continue;  // a draw outside the range is drawn again
    if (v != actual) return v;
  }
  int a = actual < 0 || actual >= ESTADOS ? 0 : actual;
  return (a + 1) % ESTADOS;
}

// For example, -30 and 30 both become 150, and 270 becomes 90.
float espejoGiroMisil(float z) {
  if (z < 0.0f) return z + 180.0f;
  if (z <= 180.0f) return 180.0f - z;
  return 360.0f - z;
}

bool verReliquia(const class_nave& n, int tipo) {
  switch (tipo) {
    case 1: return n.DestruyeFloras();
    case 2: return n.ConteoGolpesParedesMineral();
    case 3: return n.NextFoes();
    case 4: return n.QuitaClimasGO();
    case 5: return n.DetienePlanetasGO();
    case 6: return n.UsarExtincion();
    default: return false;
  }
}

bool activarReliquia(class_nave& n, int tipo) {
  switch (tipo) {
    case 1: n.DestruyeFloras(true); return true;
    case 2: n.ConteoGolpesParedesMineral(true); return true;
    case 3: n.NextFoes(true); return true;
    case 4: n.QuitaClimasGO(true); return true;
    case 5: n.DetienePlanetasGO(true); return true;
    case 6: n.UsarExtincion(true); return true;
    default: return false;
  }
}

bool desactivarHabilidad(class_nave& n, const std::string& skill) {
  auto& nombres = n.NombreHabilidades();
  auto& cantidades = n.CantidadHabilidades();
  for (size_t i = 0; i < nombres.size(); ++i) {
    if (nombres[i] != skill) continue;
    // The first slot with the name decides, even if a later one repeats it. Names and counts are
    // separate lists, hence the size check.
    if (i >= cantidades.size() || cantidades[i] < 1) return false;
    cantidades[i] = 0;
    return true;
  }
  return false;
}

}  // namespace boss_rules

#include "interface/quemonazoResistencia.hpp"

namespace boss_rules {
void tragarDisparo(class_nave* nave, engine::GameObject& disparo) {
  // Checked before the slot is given back, so one shot can't free two slots.
  if (disparo.destroyPending()) return;
  if (nave) nave->liberarDisparo();
  engine::destroy(&disparo);
}

void golpeContacto(class_nave* nave, int d, const engine::Transform& parte, bool probarInvencible) {
  if (!nave) return;
  glm::vec3 p = parte.position();
  // The ship decides what the hit did, and `numero` picks the feedback; any value but Rojo and
  // Magenta shows nothing.
  auto r = nave->recibirGolpeConEscudo(d, probarInvencible);
  if (r.numero == nave_rules::NumeroGolpe::Rojo) {
    glm::vec3 n = nave->transform().position();
    engine::instantiate(engine::Template{"fuego"}, {n.x, n.y + 2.0f, n.z}, parte.rotation());
    mostrarDanioEn(d, {p.x, 0.0f, p.z}, engine::colors::red);
  } else if (r.numero == nave_rules::NumeroGolpe::Magenta) {
    mostrarDanioEn(d, {p.x, 0.0f, p.z}, engine::Color{1, 0, 1, 1});
  }
}
}  // namespace boss_rules
