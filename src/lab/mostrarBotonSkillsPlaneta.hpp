#pragma once
// The world gate: worlds 2 and 3 stay closed without the atmosphere skills.
// Closed, the object moves away (x -4150) and the notice "avisoNoEntrar" names
// the missing skill. It runs each time its object is switched on (the
// close-up's enter button appears), on every press of "entrarMundo" while it
// is on, and when its operation is called by a control.
#include <string>

#include "engine/engine.hpp"

class itemsNave;
class class_idiomas;

class mostrarBotonSkillsPlaneta : public engine::Behaviour {
 public:
  engine::Ref<class_idiomas> objIdioma;
  engine::Ref<itemsNave> objitemsNave;
  engine::Ref<engine::GameObject> avisoNoEntrar;
  glm::vec3 posicionInicial{0.0f};
  glm::vec3 posicionFuera{0.0f};
  std::string cadena;
  bool conEntrarMundo = true;

  void entrarAMundoSeleccionado();
  bool encontrarHabilidad(const std::string& skills);

  void awake() override;
  void start() override;
  void onEnable() override;
  void fixedUpdate() override;

 private:
  void buscarEnlaces();
  bool posicionTomada_ = false;
};
