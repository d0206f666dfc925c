#pragma once
// The player weapons' tuning: scores per hit, the homing and aura rhythms, the
// shot bounds and the special damages that are not in the scenes, one named
// constant each.
#include <cstddef>

namespace ajustesArmas {

// --- Hit scores (added before the target takes the hit) -------------------------
inline constexpr int PUNTOS_ASTEROIDE = 10;        // an asteroid ("meteoro")
inline constexpr int PUNTOS_POR_TIPO_ENEMIGO = 10; // an enemy of kind N scores N times this
inline constexpr int PUNTOS_TEJA = 5;              // a terrain tile
inline constexpr int PUNTOS_FLORA = 25;            // a plant among the surface props
inline constexpr int PUNTOS_HITO = 15;             // a volcano, pyramid, monolith or monument

// --- Shots, missiles and auras ---------------------------------------------------------
inline constexpr float FACTOR_LIMITE_TRASERO = 2.0f;  // a shot or fragment leaves once below this many times the rectangle's lowest z
inline constexpr std::size_t HOMING_MAS_DE = 10;       // homing missiles pick the first unmarked foe only with more foes than this
inline constexpr float PASO_LUZ_EMISION = 0.25f;       // the harmful emission's light brightness step
inline constexpr double TICK_LUZ_EMISION = 0.1;        // seconds between two steps of that light

// --- Specials --------------------------------------------------------------------------------
inline constexpr int DANO_ESPADA_ENIGMA = 30;          // the Enigma sword's damage per hit

}  // namespace ajustesArmas
