#pragma once
// The guided galaxy map: 32 steps that teach the stick, the look pad, flying to
// the weapons lab, the hologram, entering, crafting "TURBO I", leaving the lab,
// flying to the tutorial planet, opening its close-up and tracing the entry
// route inside a climbing press zone. Each press of OK (or of a control the
// scene binds to `realizartutorial`) runs the current step's script and moves
// the counter on; a watcher in the fixed step waits for the player's action
// that some steps ask for and then offers OK. Objects are looked up even while
// hidden, so no step waits on something it cannot find.
#include <array>

#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"
#include "galaxy_map/tutorial_rules.hpp"

class class_idiomas;

class bienvenidoZembrio : public engine::Behaviour {
 public:
  int operacionARealizar = 0;
  // Steps run before the first frame, as OK presses would (a scene may start
  // the tutorial further on; 0 for the welcome).
  int pasosIniciales = 0;
  engine::Ref<engine::ui::Text> tutorialTexto;
  engine::Ref<class_idiomas> CI;
  engine::Ref<engine::GameObject> dialogo, tutorialok;
  engine::Ref<engine::GameObject> flechaindicadora, flechaApuntaCamara, manoplaArriba, zonapresion;
  engine::Ref<engine::GameObject> moverJoystick;
  glm::vec3 valorAntesMover{0.0f};
  bool arriba = false, abajo = false, derecha = false, izquierda = false;
  engine::Ref<engine::ui::Image> TurnAndLookTouchpad;
  engine::Color color;
  int alternar = 1;
  bool operacion13 = true;
  float deltatiempo = 0.0f;
  glm::vec3 NM{0.0f};
  engine::Ref<engine::GameObject> baseArmas, basedecomandos, mundoCrac, cajaelementosquimicos;
  engine::Ref<engine::GameObject> SeleccionarCamara, CameraTop, menu;
  engine::Ref<engine::GameObject> atrasMenu, adelanteMenu, topeTapadoInventarios, topeTapadoAbajoInventarios;
  engine::Ref<engine::GameObject> regresarAMenuPlaneta;  // the lab's back button, found in step 6
  engine::Ref<engine::GameObject> entradaPlanetaSeleccionado;
  engine::Ref<engine::ui::Canvas> canvasPlanetario;

  void start() override;
  void fixedUpdate() override;
  // Runs the current step and advances the counter (nothing past step 31).
  void realizartutorial();
  // The same for a control that finishes one step only: nothing unless the
  // counter stands at that step, so a control pressed early or late never
  // skips a step (scene controls other than OK bind to this).
  void realizartutorialEn(int paso);
  // The dialog goes to local (0, 150) with size (830, ubicarY); OK is hidden.
  void ubicarAvisoArriba(float ubicarY);

  engine::GameObject* DualTouchControls_Planeta() const;
  engine::GameObject* TURBOI() const;

  // The step scripts, one per step 0..31, in order.
  using Accion = void (*)(bienvenidoZembrio&);
  static const std::array<Accion, tutorial::pasos>& acciones();

  // Helpers the scripts share.
  static engine::GameObject* buscar(std::string_view nombre);
  void mostrar(engine::GameObject* o, bool si);
  void flechaEn(engine::GameObject* o);
  void dialogoTam(float alto, float x, float y);  // size (830, alto) at (x, y)
  void dialogoEn(float x, float y);
  void mostrarOk(bool si);
  void imagenesEntrada(bool si);
  engine::GameObject* flechaEntrada();
  void copiarMensajeRuta();

 private:
  tutorial::Direcciones direcciones_;
  tutorial::Pulso pulso_;
  engine::Ref<engine::GameObject> TURBOI_;
  void vigilar();
};
