#pragma once
// Pure rules of the map's choices carried into the stages: the pause-map route
// (mirrored once per scene) with its marker walking along it as the progress
// slider fills, and the landing platform's placement and approach steps.
#include <vector>

#include <glm/vec3.hpp>

namespace rutaEtapa {

// The route mirrored in place: every x becomes (largest x − x), every y
// (largest y − y), so the route's smallest x and y are 0. z is kept.
std::vector<glm::vec3> espejar(std::vector<glm::vec3> puntos);

// One marker update. `cortes` is the slider value at which the marker last
// advanced (a multiple of one share = maximum / route length).
struct Marcador {
  float cortes = 0.0f;
  bool metaFinal = false;
  int punto = -1;  // the route point the marker goes to in this update, -1 none
};
// At the maximum the marker goes to the last point and `metaFinal` is set;
// otherwise it walks one point per share, half a share late. A route length of
// 0 (or a share that is not a positive finite number) never moves it before the
// maximum, and the point index is always within the line.
Marcador pasoMarcador(Marcador m, float valor, float maximo, int longitudRuta, int puntosLinea);

// Where the landing platform starts: at distance d along angle a (degrees),
// (−sin r × d, profundidad, −cos r × d), r = a × 3.1415927 / 180.
struct Colocacion {
  glm::vec3 posicion{0.0f};
  float pendienteX = 0.0f;
  float pendienteZ = 0.0f;
};
Colocacion colocarPlataforma(float distancia, float anguloGrados, float profundidad);

// One approach step of the platform toward the arrival marker.
struct Aproximacion {
  glm::vec3 desplazamiento{0.0f};
  float contador = -1.0f;  // remaining distance in whole steps
  bool limiteDerecho = false;
  bool limiteInferior = false;
  bool activarLlegada = false;  // the landing object is switched on in this step
};
struct Ritmo {
  bool turbo = false;          // the turbo pace (a count every 0.5 s, z moves every step)
  bool multiploMedio = false;  // game time is a whole multiple of 0.5 s
  bool multiploSegundo = false;  // game time is a whole multiple of 1 s
};
Aproximacion pasoAproximacion(Aproximacion a, float pendienteX, float pendienteZ, const glm::vec3& marcador,
                              float centroPuntoZ, Ritmo ritmo);

}  // namespace rutaEtapa
