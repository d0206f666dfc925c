/*
 * Gives each profile test a fresh world with one scene, drops it afterwards, and builds a text
 * table on request.
 */
#include "profile_ayuda.hpp"

void PruebaPerfil::SetUp() {
  engine::setLogQuiet(true);
  mundo_ = std::make_unique<engine::World>();
  mundo_->createScene("prueba");
}

void PruebaPerfil::TearDown() {
  mundo_.reset();
}

class_idiomas* PruebaPerfil::crearTablaTextos(const std::string& idioma) {
  auto* t = mundo_->createObject("objetoIdioma")->addComponent<class_idiomas>();
  t->ajustarIdioma(idioma);
  return t;
}
