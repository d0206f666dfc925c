#pragma once
// An alternative free-flight control of the map: four buttons slide the ship
// model inside its box, "SeleccionarCamara" switches to the top camera, and a
// finger drag turns the view (the farther from where it started, the faster).
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "core/cuadrado2.hpp"

class deslizarDedo : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Camera> camTop;
  int camaraSeleccionada = 1;
  float nextCamaraPress = 0.0f;
  float rotX = 0.0f;
  float rotY = 0.0f;
  glm::vec3 origRot{0.0f};
  float VelRotat = 0.5f;
  float dir = -1.0f;
  float VelPos = 10.0f;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::GameObject> naveEspacio;
  cuadrado2 Limite;
  float derecha_izquierda = 0.0f;
  float adelante_atras = 0.0f;
  bool hayToqueInicial = false;
  engine::Touch initTouch;

  void start() override;
  void fixedUpdate() override;

 private:
  void mostrarCamara();
};
