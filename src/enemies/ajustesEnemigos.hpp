#pragma once
// The enemies' and bosses' tuning that is not in the scenes or the kind table:
// boss life, rewards and rhythm, and what an enemy shot's element takes, one
// named constant each.

namespace ajustesEnemigos {

// --- Bosses ----------------------------------------------------------------------------
inline constexpr int DIVISOR_VIDA_POR_TIPO = 5;        // a boss gains base / this life per type
inline constexpr int DIVISOR_MONEDAS_BOSS = 10;        // a boss drops life / this coins
inline constexpr int EXPERIENCIA_BOSS_CENTESIMAS = 148; // a boss of type t gives t x base x this / 100 experience
inline constexpr float ESPERA_ESTADO_INICIAL = 6.0f;   // seconds the boss holds its first state before it chooses an attack
inline constexpr float ESPERA_ENTRE_ESTADOS = 2.0f;    // seconds it holds every later state
inline constexpr float PASO_MOVIMIENTO_BOSS = 0.02f;   // seconds between two steps of the boss's moves and shots
inline constexpr float VELOCIDAD_PROYECTIL_BOSS = 0.02f;  // a boss projectile's speed once aimed

// --- Enemy shots ----------------------------------------------------------------------------
inline constexpr int QUITAR_CON_RELAMPAGO = 10;        // extra energy an enemy shot takes with lightning (world 6)
inline constexpr int QUITAR_CON_FUEGO = 6;             // with fire (world 3)
inline constexpr int QUITAR_CON_HIELO = 4;             // with cold (world 2)

}  // namespace ajustesEnemigos
