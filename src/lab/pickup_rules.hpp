#pragma once
// Rules of the pickups in flight, free of the engine so they are tested alone.
#include <string>
#include <string_view>

namespace pickups {

struct Limites {
  float xMin = -20, xMax = 5, zMin = -17, zMax = 10;
};

// Money a coin pays by its value class; class 0 pays the whole part of its x scale.
float valorMoneda(int tipoMoneda, float escalaX);

// One step of `actual` toward `objetivo` by `delta` (unchanged when equal).
float pasoHacia(float actual, float objetivo, float delta);

// The element key of a pickup: the first blank-separated word, or the whole text when that word is empty.
std::string claveElemento(std::string_view nombreElemento);

// The bouncing state of an element pickup inside the flight rectangle.
struct Rebote {
  float x = 0, z = 0;
  int izquierda = 1, arriba = 1;  // +1 or -1
  int totalRebotesMineral = 5;     // bounce budget
};
// Walls: right and top at the rectangle, left and bottom 4 units outside it.
// Each contact turns the direction and spends one bounce; then the pickup moves 0.1 per axis.
void pasoRebote(Rebote& r, const Limites& limite);
// -1 when the random draw in [1, 3) gave 2, else +1.
inline int direccionInicial(int tirada) { return tirada == 2 ? -1 : 1; }

}  // namespace pickups
