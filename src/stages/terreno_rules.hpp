#pragma once
// Rules of terrain tiles and surface props as targets, free of the engine.
#include <string_view>
#include <vector>

namespace terreno {

// A fresh tile's resistance range [1, w / 2) for world number w; an empty or
// inverted range (w < 4, an unknown world -1) gives [1, 2): resistance 1.
std::pair<int, int> rangoResistencia(int mundoActual);
// Ship contact damage of a tile of local x scale s: int(s x 10), truncated (0 for a bad scale).
int danoContacto(float escalaX);

// The neighbours of tile t that a cave-in lowers, in order: t + 1 (next row, same column),
// t + R (next column), t - R (previous column), t - 1 (previous row). The rows t +/- 1
// never cross a column boundary.
enum class Borde { Inferior, Izquierda, Derecho, Superior };
struct Vecino {
  int indice;
  Borde borde;
};
std::vector<Vecino> vecinos(int t, int filas, int columnas);

// The drop of a prop by its tag and kind code for a coin flip of 1 or 2.
struct Caida {
  const char* elemento = nullptr;  // element key, or null
  bool moneda = false;             // a coin as well
  int rafaga = 0;                  // a burst of this many pickups instead
};
Caida caidaDe(std::string_view tag, int tipoObjeto, int moneda);
// A burst rises 15 above the prop, except from the pyramid.
float alturaRafaga(std::string_view tag);

}  // namespace terreno
