#pragma once
// The title's game start: new game (with the dialog when a saved game would be
// lost), continue (only with a readable saved game; else a refusal beep),
// tutorial, and the galaxy map's save and load buttons.
#include "engine/engine.hpp"

class iniciarJuegoPrimeraVez : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> pasarObjetosParametrosMenuPrincipal, idiomaElegido, dificultad, objIdioma,
      DisplayDialog, Dialogmensaje, DialogNo, DialogYes;

  void start() override;
  void validarCargaPrevia();
  void entrarPrimeraJuego();
  void cargarJuego();
  void irAltutorial();
  void salvarJuego();
  void cargarJuegoDesdeMenuPlanetario();

  // A saved game the continue button can use: the stored key exists and the
  // stored ship snapshot reads back into a profile.
  static bool hayJuegoGuardado();

 private:
  void rechazar();
  void prepararSalida();
  bool empezarCarga();
  std::string idiomaDelSelector() const;
};
