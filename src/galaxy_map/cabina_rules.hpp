#pragma once
// The pure rules of the map cabin's flight: the wanted direction from the
// stick and the camera pitch, and the flight box.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace cabina {

// s = sin(pitch x 3.1415 / 180) of the camera's local pitch in degrees.
float senoInclinacion(float pitchGrados);

// forward x (1 - |s|) x stick.y + right x stick.x + up x (-s), normalized (zero
// stays zero): looking down while flying forward descends, looking up climbs.
glm::vec3 direccionDeseada(float pitchGrados, glm::vec2 stick, const glm::vec3& forward, const glm::vec3& right,
                           const glm::vec3& up);

// One axis of the flight box. Strictly inside, the speed is factor x speed.
// At or past a bound the cabin is put 1 inside that bound, and a speed that
// would carry it further out is stopped; a speed back inward is kept.
struct Eje {
  float posicion;
  float velocidad;
  bool corregida;  // the position was put back inside
};
Eje ejeCaja(float posicion, float minimo, float maximo, float velocidadDeseada);

}  // namespace cabina
