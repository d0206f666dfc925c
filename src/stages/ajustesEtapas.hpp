#pragma once
// The stages' tuning: the asteroid field's rhythm and sizes, the ground's
// scrolling and the lakes, one named constant each.

namespace ajustesEtapas {

// --- Asteroid stage --------------------------------------------------------------------
inline constexpr double ESPERA_PRIMER_ASTEROIDE = 5.0;   // seconds before the first asteroid comes
inline constexpr double INTERVALO_ASTEROIDES = 1.0;      // seconds between two asteroids
inline constexpr int ASTEROIDE_X_MIN = -20;              // an asteroid enters at a whole x from this ...
inline constexpr int ASTEROIDE_X_MAX = 5;                // ... up to (not including) this
inline constexpr float ASTEROIDE_Z_ENTRADA = 27.0f;      // the z at which asteroids enter
inline constexpr float ASTEROIDE_TAMANO_MIN = 1.5f;      // the smallest asteroid scale
inline constexpr float ASTEROIDE_TAMANO_POR_PLANETA = 0.5f;  // the largest scale grows by this per planet number
inline constexpr float RESISTENCIA_POR_TAMANO = 6.5f;    // an asteroid's resistance per unit of scale

// --- Planet stage ----------------------------------------------------------------------------
inline constexpr float FACTOR_TEJAS_TURBO = 0.5f;        // the ground steps at this share of its interval with the turbo ...
inline constexpr float FACTOR_TEJAS_NORMAL = 2.0f;       // ... and at this multiple without it
inline constexpr float VELOCIDAD_CHARCO_TURBO = 0.025f;  // the lake's scroll speed with the turbo
inline constexpr float VELOCIDAD_CHARCO = 0.018f;        // and without it

}  // namespace ajustesEtapas
