/*
 * Computes single steps of the colour, alpha and scrolling effects. The running state stays with
 * the caller, who passes it in and keeps the result for the next call; pasoColorCada20 alone
 * updates its argument in place.
 */
#include "interface/efectos_rules.hpp"

#include <algorithm>
#include <cmath>

namespace efectos {

float pasoAlfa(float conteoAlfa, float pasoEnUso, float valorAlfaFinal, float pasosAlfa) {
  // A bound of 100 is an alpha of about 0.392. With a step of 0.1, a falling 0.4 is still above it
  // and goes to 0.3, and the next call turns upwards.
  if (conteoAlfa <= valorAlfaFinal / 255.0f) return std::fabs(pasosAlfa);
  if (conteoAlfa >= 1.0f) return -pasosAlfa;
  return pasoEnUso;
}

std::optional<size_t> indiceColor(int num, size_t cantidad) {
  if (cantidad == 0) return std::nullopt;
  // A number outside the list falls back to the first colour; the empty list was ruled out above.
  if (num < 0 || static_cast<size_t>(num) >= cantidad) return 0;
  return static_cast<size_t>(num);
}

bool pasoColorCada20(float& timer) {
  // Halves are exact in a float, so the comparison with zero works: from 0, the 20th call reaches
  // 10 and returns true. The timer must start at a multiple of 0.5.
  timer += 0.5f;
  return std::fmod(timer, 10.0f) == 0.0f;
}

Mezcla pasoTransparencia(engine::Color desde, engine::Color hasta, float factor, int alternar) {
  const float f = std::isnan(factor) ? 0.0f : std::clamp(factor, 0.0f, 1.0f);
  Mezcla m{desde + (hasta - desde) * f, std::isnan(factor) ? 0.0f : factor, alternar >= 0 ? 1 : -1};
  // The colour above uses the incoming factor, clamped; only then does the direction turn and the
  // factor move. A factor of 1.05 going up gives the full hasta colour, turns to -1 and returns
  // 1.0.
  if (m.factor > 1.0f || m.factor < 0.0f) m.alternar = -m.alternar;
  m.factor += static_cast<float>(m.alternar) * 0.05f;
  return m;
}

glm::vec2 pasoDesplazamiento(glm::vec2 offset, float velocidad, bool coordenadaX, bool coordenadaY) {
  if (coordenadaX) offset.x -= velocidad;
  if (coordenadaY) offset.y += velocidad;
  return offset;
}

engine::Color colorAsteroide(float t) {
  // NaN counts as 0 and gives plain grey, and values beyond 0..1 stop at the end colours; 0.5
  // gives a red of about 0.654.
  const float f = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
  const engine::Color gris{0.5f, 0.5f, 0.5f, 1.0f};
  const engine::Color arena{206.0f / 255.0f, 155.0f / 255.0f, 62.0f / 255.0f, 1.0f};
  return gris + (arena - gris) * f;
}

}  // namespace efectos
