#pragma once
// The route tracer of the planet close-up, on the planet camera. While a
// finger (or the mouse) is held it casts a ray through it and lays route
// points on the traced planet: at most 25, each 0.5 to 2 units from the one
// before, touching both poles. The route seeds the planet stage's terrain.
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/widgets.hpp"
#include "galaxy_map/trazadorRuta.hpp"
#include "interface/class_idiomas.hpp"

class clickEnObjeto : public trazadorRuta {
 public:
  int indiceCoordenada = 0;
  int indiceCoordenadasMax = 25;
  float puntoMin = 0.5f;
  float puntoMax = 2.0f;
  int longitudRuta = 0;
  engine::Ref<class_idiomas> objIdioma;
  glm::vec3 ubicarEncimaPuntoEntradaSalida{0.0f};
  engine::Ref<engine::GameObject> brilloNortePlaneta;
  engine::Ref<engine::GameObject> brilloSurPlaneta;
  // The traced planet: the touched object or its nearest parent with one of the
  // seven planet tags (the planet's body and poles are its children).
  engine::Ref<engine::GameObject> planetaActual;
  engine::Ref<engine::LineRenderer> lr;
  bool ColisionoPoloNorte = false;
  bool ColisionoPoloSur = false;
  engine::Ref<engine::Camera> cam;
  std::vector<float> anguloSemilla;
  std::vector<float> distanciaEntrePuntos;
  float semillazo = 0.0f;
  float distancias = 0.0f;
  float distanciasEntreEnmigos = 0.0f;
  // The pole marker's template.
  engine::Template puntoEntradaSalida{"puntoEntradaSalida"};
  // How far the tracing ray reaches.
  float alcanceRayo = 500.0f;
  // Layers the ray sees: all but "Ignore Raycast" (2).
  int32_t mascaraRayo = static_cast<int32_t>(~(1u << 2));

  bool getColisionoPoloNorte() const { return ColisionoPoloNorte; }
  bool getColisionoPoloSur() const { return ColisionoPoloSur; }
  int getlongitudRuta() override { return longitudRuta; }
  void setlongitudRuta(int n) { longitudRuta = n; }
  float getSemillazo() const { return semillazo; }
  void setSemillazo(float s) { semillazo = s; }
  void setDistancia(float d) { distancias = d; }
  // 50 times the summed segment lengths: the second terrain seed.
  float getDistancia() override;
  float getDistanciaEnemigos() const { return distanciasEntreEnmigos; }

  // The message line (also kept when the scene gives no text object).
  const std::string& mensaje() const { return mensaje_; }
  void setMensaje(std::string m);

  // The entry check: true (message "Entering...") with both poles touched.
  bool puedeEntrarAlPlaneta() override;
  bool getColisionesNorteSur();
  // Clears the route: pole flags, point index, markers and the shared line.
  void reiniciarIndiceCoordenadas() override;
  // Route seed values and the current planet's per-point colours.
  void calculoDistanciasAngulos() override;
  // The tracing step with the ray through the screen point (0, 0).
  void IARoute();
  // One tracing step with the ray through a screen point.
  void trazar(glm::vec2 pantalla);
  // One tracing step for a hit (or none) of the ray: the rule without physics.
  void trazarImpacto(const engine::RaycastHit* impacto);

  void awake() override;
  void start() override;
  void lateUpdate() override;

 private:
  const std::string& textoDe(std::string_view clave) const;
  int restantes() const;
  void marcarPolo(engine::Ref<engine::GameObject>& marcador, const glm::vec3& punto);
  void agregarPunto(const glm::vec3& punto);
  std::string mensaje_;
 public:
};
