#pragma once
// The pause-map route: the entry route traced on the map, carried on the line
// "recorridoMapa" of the map's carrier into the stages. In a stage with a
// progress slider "Slider" the line is mirrored once (whatever it showed in the
// scene before) and its marker "puntoActual" walks along it as the slider fills;
// the route and marker show while the game is paused, at the stage's anchor
// "mapaPausa" (the marker is a child of that anchor).
#include <vector>

#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/widgets.hpp"

class class_nave;
class ramdonColor2;

class posicionaTrazaRuta : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> LR;
  engine::Ref<engine::GameObject> puntoActual;
  engine::Ref<engine::GameObject> pasarObjetosParametros;
  engine::Ref<class_nave> objNave;
  engine::Ref<engine::ui::Slider> SL;
  engine::Ref<ramdonColor2> cambiarColorRamdon;
  engine::Ref<engine::GameObject> mapaPausa;  // where the route is drawn in the stage
  float tiempoactualizarMapa = 0.0f;
  float timer = 0.0f;
  float cortesMultipleSlider = 0.0f;
  float constanteCortes = 0.0f;
  float contadorMovimiento = 0.0f;
  bool metaFinal = false;

  void update() override;
  void primerInicio();
  void posicionarRutaPausa();
  void ubicarMapPausa();
  void colocarPuntoCentro(int colocar);

 private:
  // The points as the map last wrote them, and the mirrored points this
  // behaviour last wrote: a line that shows other points was traced anew.
  std::vector<glm::vec3> puntosOriginales_;
  std::vector<glm::vec3> puntosEspejados_;
  void mostrar(bool visible);
};
