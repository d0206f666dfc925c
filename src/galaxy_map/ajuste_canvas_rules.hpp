#pragma once
// Canvas fit tables: each canvas variant scales its canvas from a fixed list
// of width thresholds. The table is walked from the smallest threshold up and
// every threshold the width reaches sets its factor, so the last one reached
// wins; a width below the first threshold keeps the factor the scene set.
#include <optional>
#include <span>

namespace ajuste_canvas {

struct Umbral {
  float ancho;   // pixel width from which the factor applies
  float factor;  // the canvas scaler's scale factor
};

enum class Variante { Uno, Dos, Tres, Cuatro, Tutorial, CincoVertical, CincoApaisado };

// The table of a variant (thresholds in walking order).
std::span<const Umbral> tabla(Variante v);

// The factor the table gives a canvas of this width; none below the first
// threshold (and for a width that is not a number).
std::optional<float> factorPara(std::span<const Umbral> tabla, float ancho);

// The repeated fit's choice: portrait (height above width) or not.
inline bool esVertical(float ancho, float alto) { return alto > ancho; }

}  // namespace ajuste_canvas
