#pragma once
// The older, tap-only route tracer: each new touch casts a ray from the main
// camera and lays one route point on the touched route holder (at most 15,
// each 0.2 to 0.6 units from the one before). No poles, no planet, no seed
// values; the close-up uses clickEnObjeto, the route training room this one
// (on its own route line).
#include <string>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"

class clickEnPlanetaLadoNorte : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> texto;
  int indiceCoordenada = 0;
  int indiceCoordenadasMax = 15;
  float puntoMin = 0.2f;
  float puntoMax = 0.6f;
  engine::Ref<class_idiomas> objIdioma;
  float alcanceRayo = 500.0f;

  const std::string& mensaje() const { return mensaje_; }
  // Only the index goes back to 0 (the line keeps its points).
  void reiniciarIndiceCoordenadas() { indiceCoordenada = 0; }
  // One tap's rule for a hit (or none) of the ray.
  void tocarImpacto(const engine::RaycastHit* impacto);

  void start() override;
  void lateUpdate() override;

 private:
  void setMensaje(std::string m);
  const std::string& textoDe(std::string_view clave) const;
  std::string mensaje_;
};
