#pragma once
// The galaxy map's tuning that is not in its scene, one named constant each.

namespace ajustesMapa {

// --- Route tracing ---------------------------------------------------------------------
inline constexpr float TRAMO_CORTO = 0.5f;  // a route segment this long (or shorter) is drawn in white ...
inline constexpr float TRAMO_LARGO = 2.0f;  // ... one this long (or longer) in the full route colour

}  // namespace ajustesMapa
