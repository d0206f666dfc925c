#pragma once
// The money label: the money word in the player's language, " : " and the
// profile's money with two decimals.
#include <string>

#include "engine/engine.hpp"

class itemsNave;
class class_idiomas;

class updateCash : public engine::Behaviour {
 public:
  engine::Ref<itemsNave> perfil;
  engine::Ref<class_idiomas> idiomas;
  std::string creditoIdioma;
  void start() override;
  void updateDineros();
  static std::string dosDecimales(float v);
};
