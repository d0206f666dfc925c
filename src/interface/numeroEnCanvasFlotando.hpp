#pragma once
// The floating text of the loading bonus: when created it moves under the
// canvas object named `nombreCanvas` (keeping its local values, at scale 1)
// and then rises by 1 unit of local y every fixed physics step.
#include <string>

#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class numeroEnCanvasFlotando : public engine::Behaviour {
 public:
  std::string nombreCanvas;  // set in the template
  engine::Ref<engine::ui::Text> textoFlotando;
  engine::Ref<engine::GameObject> cv;
  glm::vec3 mover{0.0f};

  void awake() override;
  void fixedUpdate() override;
  // The creator places it (local position) after creating it.
  void colocar(const glm::vec3& posicionLocal);
  void ajustarTexto(const std::string& texto, const engine::Color& color);
};
