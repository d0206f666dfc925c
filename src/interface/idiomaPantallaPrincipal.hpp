#pragma once
// The title's language panel: shown on every visit; a pick writes the code to
// the title's carriers, applies the texts, slides the title menu in and
// stores the code under "IdiomaElegido".
#include <string>

#include "engine/engine.hpp"

class idiomaPantallaPrincipal : public engine::Behaviour {
 public:
  std::string IdiomaElegido = "es";
  engine::Ref<engine::GameObject> pasarParametrosObjetosIdiomas, pasarObjetosParametrosMenuPrincipal, menuprincipal,
      objetoIdioma, menuidiomas, titulo, juegoNuevo, tutorial, cargarJuego, opciones, creditos, salir,
      letrasMenuPrincipal;

  void start() override;
  void idiomaSeleccionadoEs() { elegir("es"); }
  void idiomaSeleccionadoEn() { elegir("en"); }
  void idiomaSeleccionadoAl() { elegir("al"); }
  void elegir(const std::string& code);
};
