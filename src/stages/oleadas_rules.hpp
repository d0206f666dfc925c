#pragma once
// Rules of the planet stage's enemy waves and of the level enemy files, free of
// the engine so they are tested alone.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oleadas {

inline constexpr int kMaxOleadas = 120;

// Enemies a wave and real seconds between two of them, by difficulty 0..3.
struct PorDificultad {
  int enemigos;
  float espera;
};
std::optional<PorDificultad> porDificultad(int dificultad);
// The older file loader's table: 1/1 s, 5/0.2 s, 8/0.125 s, 10/0.1 s.
std::optional<PorDificultad> porDificultadArchivo(int dificultad);

// The lowest kind of a listed world (11, 21, 31, 41, 51, 61); its waves draw from [low, low + 3).
std::optional<int> tipoMinimo(int mundoActual);

// The wave plan. `azar(lo, hi)` draws a whole number in [lo, hi).
struct Plan {
  std::vector<int> tipos;      // kind of each wave
  std::vector<float> inicios;  // slider value at which each wave starts
  std::optional<float> maximoSlider;  // the alternate plan sets the slider's maximum
  bool alternativo = false;
  float espaciado = 0.0f;
};
// No waves when the wave size is 0 (a difficulty outside 0-3), for world 99, or when the
// listed worlds' route leaves no room ((totalPts - tamRuta) x (rows - 1) <= 0).
Plan planificar(int mundoActual, int totalPts, int tamRuta, int filas, float maximoSlider, int tamanoOleada,
                const std::function<int(int, int)>& azar);

// Resistance of a spawned enemy: world / 10 + 2 x difficulty + its own + rows - route length (saturating).
int resistencia(int mundoActual, int dificultad, int propia, int filas, int tamRuta);

// Copies `palabras` into `enemigos`, element by element (as far as both reach).
void copiarEnOtroVector(const std::vector<std::string>& palabras, std::vector<std::string>& enemigos);

// ---- Level enemy files ("archivosDatas/nivel1-1".."-3") ---------------------------------

// The file of a world number: 11, 12, 13 -> "archivosDatas/nivel1-1".."-3"; none otherwise.
std::optional<std::string> archivoNivel(int mundoActual);
struct Nivel {
  std::vector<int> tiempos;          // check ticks at which each wave starts
  std::vector<std::string> tipos;    // kind of each wave ("99": the landing platform, "75": none)
  float coordenadaFinal = -1.0f;     // the landing platform's distance (from the "99" wave)
  int oleadas = 0;                   // kinds line's field count - 1
  std::vector<std::string> errores;  // lines that could not be read (skipped)
};
// Lines end with '\n'; fields separated by '*'; "&" ends; a first field starting with "/" is a comment.
Nivel leerNivel(std::string_view texto);

}  // namespace oleadas
