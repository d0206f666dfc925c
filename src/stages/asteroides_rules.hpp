#pragma once
// Rules of the asteroids, free of the engine so they are tested alone.
#include <string>
#include <utility>

namespace asteroides {

// The two bounds of the random size for a world number (either may be the larger).
std::pair<float, float> rangoTamano(int mundoActual);
// Resistance of an asteroid of size s: int(s x 6.5), truncated.
int resistencia(float tamano);
// Experience of a kill: (base + world / 4) / level, integer divisions, at least 1.
// A level of 0 or less counts as 1.
int premioExperiencia(int base, int mundoActual, int niveles);
// Ram damage of an asteroid of x scale s: int(10 x s).
int danoEmbestida(float escalaX);

enum class Caida { Nada, Elemento, Moneda };
// The drop for a roll r against the element and coin thresholds.
Caida caida(int r, int umbralElemento, int umbralMoneda);
// How many elements an asteroid can drop: iridium, silver, gold and water.
constexpr int kElementosDeCaida = 4;
// The element key for a draw in [0, kElementosDeCaida): 0 iridium, 1 silver,
// 2 gold, 3 water (a draw outside the range gives nothing: an empty key).
const char* elementoDeCaida(int tirada);

}  // namespace asteroides
