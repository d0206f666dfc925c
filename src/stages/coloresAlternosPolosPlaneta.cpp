/*
 * Ramps the pole's alpha up and down by feeding the value and its direction through pasoAlfa on
 * fixed steps and writing the colour to the mesh's material, which awake looked up.
 */
#include "stages/coloresAlternosPolosPlaneta.hpp"

#include "engine/render/renderers.hpp"

namespace polos {

void pasoAlfa(float& alfa, int& alternar) {
  alfa += static_cast<float>(alternar) * 0.05f;
  if (alfa > 1.0f) {
    alfa = 1.0f;
    alternar = -1;
  } else if (alfa < 0.0f) {
    alfa = 0.0f;
    alternar = 1;
  }
}

}  // namespace polos

void coloresAlternosPolosPlaneta::awake() { polo = gameObject().getComponent<engine::MeshRenderer>(); }

void coloresAlternosPolosPlaneta::fixedUpdate() {
  // A step whose smoothed frame time is an exact multiple of 0.3 s is skipped.
  const double sdt = engine::Time::smoothDeltaTime();
  if (sdt > 0.0 && std::fmod(sdt, 0.3) == 0.0) return;
  if (engine::MeshRenderer* r = polo.get()) r->material().color = colorPolos;
  // The material was coloured just above, so this alpha shows on the next step that is not
  // skipped.
  colorPolos.a = aumentoColor;
  polos::pasoAlfa(aumentoColor, alternar);
}

ENGINE_TYPE(coloresAlternosPolosPlaneta) { t.field("colorPolos", &coloresAlternosPolosPlaneta::colorPolos); }
