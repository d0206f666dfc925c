/*
 * Maps a canvas variant and a width to a scale factor: tabla picks the variant's list and
 * factorPara walks it.
 */
#include "galaxy_map/ajuste_canvas_rules.hpp"

#include <array>

namespace ajuste_canvas {

namespace {
constexpr std::array<Umbral, 3> kUno{{{600, 1.3f}, {800, 1.5f}, {1080, 2.2f}}};
constexpr std::array<Umbral, 6> kDos{{{480, 0.62f}, {600, 0.9f}, {800, 1.0f}, {1024, 1.3f}, {1280, 1.5f}, {1920, 2.2f}}};
constexpr std::array<Umbral, 5> kTres{{{480, 0.52f}, {600, 0.69f}, {800, 0.89f}, {1024, 1.1f}, {1280, 1.38f}}};
// Factors need not rise with the width: 2160 gives 1.93, less than the 2.0 of 1920, so the last
// match counts and not the largest.
constexpr std::array<Umbral, 7> kCuatro{
    {{480, 0.52f}, {600, 0.69f}, {800, 0.89f}, {1024, 1.1f}, {1280, 1.38f}, {1920, 2.0f}, {2160, 1.93f}}};
constexpr std::array<Umbral, 6> kTutorial{
    {{480, 0.45f}, {600, 0.78f}, {800, 0.78f}, {1024, 1.0f}, {1280, 1.3f}, {1920, 1.8f}}};
constexpr std::array<Umbral, 3> kCincoVertical{{{600, 1.1f}, {800, 1.5f}, {1080, 2.2f}}};
constexpr std::array<Umbral, 6> kCincoApaisado{
    {{480, 0.38f}, {600, 0.4f}, {800, 0.6f}, {1024, 0.7f}, {1280, 0.9f}, {1920, 1.3f}}};
}  // namespace

// The spans point at constants with static storage, so callers may keep them.
std::span<const Umbral> tabla(Variante v) {
  switch (v) {
    case Variante::Uno: return kUno;
    case Variante::Dos: return kDos;
    case Variante::Tres: return kTres;
    case Variante::Cuatro: return kCuatro;
    case Variante::Tutorial: return kTutorial;
    case Variante::CincoVertical: return kCincoVertical;
    case Variante::CincoApaisado: return kCincoApaisado;
  }
  // A value outside the enumeration gets an empty table, for which factorPara returns no factor.
  return {};
}

// Width 1100 in kDos passes 480, 600, 800 and 1024, ending at 1.3.
std::optional<float> factorPara(std::span<const Umbral> tabla, float ancho) {
  std::optional<float> factor;
  for (const Umbral& u : tabla)
    if (ancho >= u.ancho) factor = u.factor;  // NaN reaches none
  return factor;
}

}  // namespace ajuste_canvas
