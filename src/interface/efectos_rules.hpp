#pragma once
// Pure rules of the small interface effects (alpha pulses, colour cyclers,
// texture scrollers), kept apart so they are tested without a scene.
#include <cstddef>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/assets.hpp"

namespace efectos {

// Alpha pulse: the step in use after one tick. At or below the lower bound
// (`valorAlfaFinal` in 0..255 units) it climbs by |pasos|; at or above 1 it
// drops by `pasos`; in between the step in use stays.
float pasoAlfa(float conteoAlfa, float pasoEnUso, float valorAlfaFinal, float pasosAlfa);

// Colour cycler: the index to apply now (wrapped to 0 at the list's end);
// none for an empty list.
std::optional<size_t> indiceColor(int num, size_t cantidad);

// The every-20th-call colour step: `timer` grows by 0.5 and the step happens
// when it is a multiple of 10.
bool pasoColorCada20(float& timer);

// Two-colour blend: the colour for the factor (clamped to the two colours),
// then the direction flips outside [0, 1] and the factor moves by 0.05.
struct Mezcla {
  engine::Color color;
  float factor;
  int alternar;
};
Mezcla pasoTransparencia(engine::Color desde, engine::Color hasta, float factor, int alternar);

// Texture scroller: the offset after one tick for the axis flags.
glm::vec2 pasoDesplazamiento(glm::vec2 offset, float velocidad, bool coordenadaX, bool coordenadaY);

// Decorative asteroid colour: grey blended toward (206, 155, 62) by t in [0, 1].
engine::Color colorAsteroide(float t);

}  // namespace efectos
