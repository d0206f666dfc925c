#pragma once
// The joystick layout: the stick's rest position, stored under "PosCrucetaX",
// "PosCrucetaY", "PosCrucetaZ" and restored at every stage start; also the
// edit mode's handle image and reset button. Every operation finds its objects
// by name when a field is empty.
#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class Joystick;

class resetPosicionCruceta : public engine::Behaviour {
 public:
  static constexpr glm::vec3 kPorDefecto{150.0f, 200.0f, 0.0f};

  void awake() override;
  void start() override;

  // Restores the stored layout (the default one when none is stored).
  void cargarCruceta();
  // Stores the stick's position as the layout.
  void salvarCruceta();
  // Shows or hides the handle image and the reset button.
  void activarControlesEdicion(bool b);
  // The reset button: the handle to the stick's reset position and the rest position back.
  void reiniciarPosicion();
  void ubicacion_1000(int) {}

  // The joystick canvas given back by the HUD: stick and background under it and
  // shown, the stick at rest, the background on it, and the layout stored.
  static void devolverCanvasJoystick();
  // The layout read from the settings (0, 0, 0 or absent: none).
  static glm::vec3 leerLayout(bool* guardado = nullptr);
  // A rest position kept on a screen of `pantalla` pixels with `medio` pixels
  // around it (half the stick's background), so a layout stored in a larger
  // window still shows whole in a smaller one (unchanged without a screen size).
  static glm::vec3 dentroDePantalla(glm::vec3 v, glm::vec2 pantalla, glm::vec2 medio);
  // Stores a stick's position as the layout (nothing without a stick).
  static void salvarLayoutDe(engine::GameObject* stick);
  // Shows or hides the stick's canvas "MobileSingleStickControl".
  static void mostrarStick(bool on);
  // Shows or hides the side panels (status, element box) that edit mode moves aside.
  static void panelesLaterales(bool on);
  // Whether the stage is paused; the pause menu sets it, so the edit mode's OK
  // keeps the stick hidden until the game resumes (null: never paused).
  static inline bool (*enPausa)() = nullptr;

  engine::Ref<Joystick> joy;
  engine::Ref<engine::GameObject> MobileJoystick;  // the edit handle "soporteJoystick"
  engine::Ref<engine::GameObject> resetPosicionCrucetas;
  engine::Ref<engine::GameObject> okControles;
  glm::vec3 positionInicialFondoMobile{0.0f};
  engine::Ref<engine::GameObject> fondoStick;
  engine::Ref<engine::GameObject> MobileJoystickx;  // the stick "MobileJoystick"

 private:
  void buscarObjetos();
};

// Shows or hides the images (and their children's) of an object.
void mostrarImagenes(engine::GameObject* o, bool on);
