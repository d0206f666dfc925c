/*
 * Computes route mirroring, marker steps and platform movement from plain values, keeping no
 * state. Callers pass the previous state in and store the returned copy for the next step.
 */
#include "galaxy_map/ruta_etapa_rules.hpp"

#include <algorithm>
#include <cmath>

namespace rutaEtapa {

std::vector<glm::vec3> espejar(std::vector<glm::vec3> puntos) {
  float maxX = -99999.0f;
  for (const glm::vec3& p : puntos) maxX = std::max(maxX, p.x);
  // x values 2, 5, 3 become 3, 0, 2.
  for (glm::vec3& p : puntos) p.x = maxX - p.x;
  float maxY = -99999.0f;
  for (const glm::vec3& p : puntos) maxY = std::max(maxY, p.y);
  for (glm::vec3& p : puntos) p.y = maxY - p.y;
  return puntos;
}

Marcador pasoMarcador(Marcador m, float valor, float maximo, int longitudRuta, int puntosLinea) {
  m.punto = -1;
  if (puntosLinea <= 0) return m;
  // Tested before the route length, so a route of length 0 can still finish.
  if (valor >= maximo) {
    m.punto = puntosLinea - 1;
    m.metaFinal = true;
    return m;
  }
  if (longitudRuta <= 0) return m;
  const float parte = maximo / static_cast<float>(longitudRuta);
  if (!std::isfinite(parte) || parte <= 0.0f) return m;
  // Catches up when the slider jumps. With share 25, `cortes` 0 and value 40: 40 >= 12.5 gives
  // point 0, 40 >= 37.5 gives point 1, then 62.5 stops it with `cortes` at 50.
  for (;;) {
    const float punto = m.cortes / parte;
    if (!(punto < static_cast<float>(puntosLinea)) || !(valor >= m.cortes + parte / 2.0f)) break;
    m.punto = std::clamp(static_cast<int>(std::max(punto, 0.0f)), 0, puntosLinea - 1);
    m.cortes += parte;
  }
  return m;
}

Colocacion colocarPlataforma(float distancia, float anguloGrados, float profundidad) {
  const float r = anguloGrados * 3.1415927f / 180.0f;
  Colocacion c;
  c.pendienteX = -std::sin(r);
  c.pendienteZ = -std::cos(r);
  c.posicion = {c.pendienteX * distancia, profundidad, c.pendienteZ * distancia};
  return c;
}

Aproximacion pasoAproximacion(Aproximacion a, float pendienteX, float pendienteZ, const glm::vec3& marcador,
                              float centroPuntoZ, Ritmo ritmo) {
  a.activarLlegada = false;
  // With the marker at z 0 and `centroPuntoZ` 15, the platform arrives once its z is 15 or less.
  if (marcador.z >= a.desplazamiento.z - centroPuntoZ) {
    a.limiteInferior = true;
  } else if (ritmo.turbo) {
    // Position uses the count before it drops, so it shows the new count one step later.
    a.desplazamiento.z = a.contador * pendienteZ;
    if (ritmo.multiploMedio) a.contador -= 1.0f;
  } else if (ritmo.multiploSegundo) {
    a.desplazamiento.z = a.contador * pendienteZ;
    a.contador -= 1.0f;
  }
  if (a.desplazamiento.x < marcador.x) {
    a.desplazamiento.x = a.contador * pendienteX;
    if (a.limiteDerecho && a.limiteInferior) a.activarLlegada = true;
  } else {
    a.limiteDerecho = true;
    if (a.limiteInferior) a.activarLlegada = true;
  }
  return a;
}

}  // namespace rutaEtapa
