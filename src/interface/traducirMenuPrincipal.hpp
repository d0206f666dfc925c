#pragma once
// Labels of the title screen, rewritten from the text table after a language pick.
#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"

class traducirMenuPrincipal : public engine::Behaviour {
 public:
  engine::Ref<class_idiomas> idiomas;
  engine::Ref<engine::ui::Text> juegoNuevo, cargarJuego, opciones, creditos, sonidoFx, sonidoMusica, atras, atras2,
      salir;

  // Finds the table on "objetoIdioma" and the labels by their object names.
  void start() override;
  // Writes the table's texts into the labels.
  void cambiarIdioma();
};
