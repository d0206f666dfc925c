#pragma once
// The command base room's labels, before the first frame: "vender" shows the
// sell word, "libreria" and "nombreLibreria" the library word, "salvar" and
// "cargar" the save and load words, each only when such an object exists.
#include <string>

#include "engine/engine.hpp"

class class_idiomas;

class salvarCargar : public engine::Behaviour {
 public:
  engine::Ref<class_idiomas> objIdioma;
  std::string idiomaSeleccionado = "es";
  void start() override;
};
