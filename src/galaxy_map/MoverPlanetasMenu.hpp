#pragma once
// The close-up rotation: the second stick turns the selected planet on the
// planet close-up, and the close-up camera stays 50 units in front of it.
#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"

class MoverPlanetasMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> planetaActual;
  glm::vec3 vectorCalculadoRotacion{0.0f};
  glm::vec3 planetaActualCoordenadasIniciales{0.0f};
  glm::vec2 m_Input{0.0f};
  float velocidadGiroPlaneta = 30.0f;
  engine::Ref<engine::GameObject> camaraPlaneta;
  glm::vec3 posicionCamaraPlaneta{0.0f};
  engine::Ref<engine::ui::Text> anguloEntradaPlaneta;
  engine::Ref<class_idiomas> objIdioma;

  void start() override;
  void fixedUpdate() override;
  void lateUpdate() override;
  // The angle line shows the selected planet's angle now (the close-up opens
  // at the planet's own angle, not at 0).
  void mostrarAngulo();

 private:
  std::string etiqueta() const;
};
