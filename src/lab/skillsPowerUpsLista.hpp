#pragma once
// The status screen's list of owned skills, in slot order, three columns of 16.
#include <string>
#include <vector>

#include "engine/engine.hpp"

class itemsNave;

class skillsPowerUpsLista : public engine::Behaviour {
 public:
  engine::Ref<itemsNave> objitemsNave;
  std::string idiomaSeleccionado = "es";
  float columnas = -120.0f;
  float filas = 200.0f;
  float altura = 30.0f;
  int bajar = 0;
  int contadorFilas = 0;
  engine::Template skillsPowerUpsNave{"skillsPowerUpsNave"};
  std::vector<engine::Ref<engine::GameObject>> items;
  bool construido = false;

  void cargarIdiomaDeArchivo();
  // Builds the list (once).
  void leerTextosPowerups();

  void start() override;
};
