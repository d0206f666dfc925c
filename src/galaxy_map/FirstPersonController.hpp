#pragma once
// The map cabin: a first-person cockpit flown through open space inside its
// flight box. No gravity; the stick flies along the camera's pitch (looking
// down while flying forward descends), "arriba" and "abajo" climb and dive,
// "acelerar" toggles the turbo; the cockpit's lever, pedals, radar plane,
// light, star streaks and readout follow the flight.
#include <string>

#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particles.hpp"
#include "engine/ui/widgets.hpp"
#include "core/cuadrado2.hpp"

class FirstPersonController : public engine::Behaviour {
 public:
  cuadrado2 Limite = cajaCabina();
  std::string turboSound = "turbo";
  engine::Ref<engine::GameObject> imagenTurbo;
  engine::Ref<engine::ui::Image> imagenTurboPresionar;
  // False while the turbo button waits for the skill "TURBO I".
  bool turboDisponible() const;
  engine::Ref<engine::GameObject> botonTurbo;
  glm::vec3 botonTurboPresionar{0.0f};
  glm::vec3 botonTurboSoltar{0.0f};
  bool presionTurbo = false;
  engine::Ref<engine::GameObject> luzPalancaTurboTurbo;
  engine::Ref<engine::GameObject> palancaCambios;
  glm::vec3 vectorPalancaRotaciones{0.0f};
  engine::Ref<engine::GameObject> zapatoDerecho;
  engine::Ref<engine::GameObject> zapatoIzquierdo;
  engine::Ref<engine::GameObject> avionRadar;
  engine::Ref<engine::GameObject> luzcabina;
  engine::Ref<engine::ParticleSystem> estrellasMovimiento;
  engine::Ref<engine::ParticleSystem> estrellasMovimientoAtras;
  engine::Ref<engine::GameObject> entornoGalaxia;
  engine::Ref<engine::Camera> camTop;
  engine::Ref<engine::ui::Text> infoNavePantalla;
  engine::Ref<engine::GameObject> menuPausaPlanetas;
  engine::Ref<engine::GameObject> DualTouchControls_nuevos;
  engine::Ref<engine::GameObject> canvasPlanetario;
  engine::Ref<engine::ui::Slider> paraEquisX;
  engine::Ref<engine::ui::Slider> paraEquisY;
  bool PausaManual = false;
  float deltaTiempo = 0.0f;

  // The usual first-person parts.
  engine::Ref<engine::GameObject> camara;  // the camera object "FirstPersonCharacter"
  float m_WalkSpeed = 12.0f;
  float m_RunSpeed = 40.0f;
  float XSensitivity = 2.0f;
  float YSensitivity = 2.0f;
  float limiteInclinacion = 80.0f;  // look limit up and down, degrees
  glm::vec2 m_Input{0.0f};
  glm::vec3 velocidad{0.0f};  // the velocity of the last fixed step

  void XsensitivityM();
  void YsensitivityM();
  void setPausaManual(bool a) { PausaManual = a; }
  bool getPausaManual() const { return PausaManual; }
  // The cockpit readout: the shown speed and the cabin's position.
  void actualizarEtiquetas(float speed);
  void PlayTurboSound();
  void StopTurboSound();
  // The camera's local pitch in degrees (0 when there is no camera).
  float inclinacion() const;

  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  engine::AudioSource* audio() const;
  void turbo();
  float pitch_ = 0.0f;  // signed look pitch, degrees (down positive)
  float yaw_ = 0.0f;
};

// The readout text for a speed and a position.
std::string textoCabina(float speed, const glm::vec3& posicion);
