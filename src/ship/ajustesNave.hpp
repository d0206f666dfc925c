#pragma once
// The ship's tuning: the numbers that shape its flight, weapons, levels and
// skills, one named constant each.
#include <cstdint>

namespace ajustesNave {

// --- Flight and weapons ----------------------------------------------------------
inline constexpr float DIVISOR_VELOCIDAD_CLIMA = 2.0f;      // sand or snow divides the flight speed by this
inline constexpr float VIDA_EXTRA_BOMBA_EXPANSIVA = 3.0f;   // seconds a bomb lives longer with EXPANSIVE BOMB I
inline constexpr float VIDA_MISIL_SIN_AJUSTES = 15.0f;      // a missile's life in seconds when the stage has no tuning object
inline constexpr float DESPLAZAMIENTO_MISIL = 2.0f;         // side offset of a missile from the cannon, alternating left and right

// --- Invincibility window ------------------------------------------------------------
inline constexpr float PASOS_VENTANA_POR_SEGUNDO = 59.5f;   // label steps counted per second of the window

// --- Levels ------------------------------------------------------------------------------
inline constexpr int NIVEL_UMBRAL_TOPE = 8;                 // last level whose threshold grows as n * n * factor
inline constexpr int UMBRAL_TRAS_TOPE = 999999;             // the threshold of every level past it
inline constexpr float CRECIMIENTO_BOMBA = 0.3f;            // share of the bomb damage added at each level
inline constexpr float CRECIMIENTO_MISIL = 0.4f;            // share of the missile damage added at each level
inline constexpr float CRECIMIENTO_DIVISOR_EXPERIENCIA = 1.1f;  // added to the experience divisor at each level
inline constexpr float REPARACION_ESCUDO_POR_NIVEL = 0.1f;  // share of the shield maximum the shield-repair skill adds at a level up
inline constexpr float DURACION_NIVEL_AUMENTADO = 1.0f;     // seconds of game time the level-up slow motion lasts

// --- Skills and power-ups -------------------------------------------------------------
inline constexpr float EXTRA_DETIENE_PLANETAS = 2.0f;       // seconds the world-slowing skill adds to the planet stop
inline constexpr float FACTOR_AURA_II = 2.0f;               // an aura's radius (and light range) grows by this with its level II skill
inline constexpr float TONO_MUSICA_DETENIDA = 0.9f;         // music pitch while the planets stand still

}  // namespace ajustesNave
