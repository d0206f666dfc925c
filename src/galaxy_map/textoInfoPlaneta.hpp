#pragma once
// A place of the galaxy map (planet, command base, weapons lab, wormhole,
// tutorial planet): while the map cabin touches its trigger it shows its
// hologram with the localized description, offers the entry arrow and makes
// itself the selection of the entry controller and of the close-up rotation.
// It also scrolls its planet texture; on a backdrop planet (no description
// text) only the scroll runs.
#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"
#include "galaxy_map/lugarMapa.hpp"
#include "interface/class_idiomas.hpp"

class MoverPlanetasMenu;
class itemsNave;

// The selection, `entrarDirectoAlPlaneta`, `activarTexto` and `rotarPlaneta`
// are the map place's (lugarMapa), which the entry controller reads.
class textoInfoPlaneta : public lugarMapa {
 public:
  textoInfoPlaneta() { activarTexto = false; }
  engine::Ref<engine::ui::Text> textPlaneta;
  engine::Ref<engine::GameObject> infoPlanetaVentana;
  engine::Ref<engine::GameObject> holograma;
  engine::Ref<engine::GameObject> entradaPlanetaSeleccionado;
  engine::Ref<engine::GameObject> botonEntrarMundo;
  glm::vec3 botonEntrarPresionar{0.0f};
  glm::vec3 botonEntrarSoltar{0.0f};
  engine::Ref<engine::GameObject> followTargetPlaneta;
  engine::Ref<engine::GameObject> moverCamara2;
  engine::Ref<engine::Behaviour> objfollowTargetPlaneta;
  engine::Ref<MoverPlanetasMenu> objMoverPlanetasMenu;
  engine::Ref<engine::ui::Text> infoNavePantalla;
  float tiempoVisible = 2.0f;
  int mundoSeleccionado = 0;
  glm::vec3 CoordenadaPlanetaActual{0.0f};
  float rotacionDecimalPlaneta = 0.001f;
  float deltaTimeGiro = 0.0f;
  glm::vec2 offset{0.0f};
  engine::Ref<class_idiomas> objIdioma;
  engine::Ref<itemsNave> objitemsNave;
  bool entradaPlanetaSeleccionadoDesactivar = false;

  float getRotacionDecimalPlaneta() const { return rotacionDecimalPlaneta; }
  void setRotacionDecimalPlaneta(float nuevaVelocidad) { rotacionDecimalPlaneta = nuevaVelocidad; }
  // The wormhole's relic gate: the entry arrow shows only with all six relics.
  void puertaReliquias();
  // The entry is offered while this place's hologram runs and its arrow shows
  // (the wormhole's only with all six relics). A press of "entrarMundo" hides
  // the arrow in the fixed step; the press still counts when the arrow showed
  // as it came.
  bool entradaOfrecida() const override;

  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void lateUpdate() override;
  void onTriggerEnter(engine::Collider& otro) override;
  void onTriggerStay(engine::Collider& otro) override;
  void onTriggerExit(engine::Collider& otro) override;

 private:
  void mostrarHolograma(bool mostrar);
  bool ofrecidaAhora() const;
  bool presionPendiente_ = false;  // a press of "entrarMundo" seen by a fixed step
  uint64_t fotogramaPresion_ = 0;  // the frame count of that fixed step
  bool ofrecidaAlPresionar_ = false;
  void contacto(engine::Collider& otro);
};
