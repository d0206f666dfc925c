#pragma once
// The specials panel: one button per special index with the special's name and
// its stock. Opening it slows the game to time scale 0.025 so the player can
// choose; choosing a special spends one unit of stock, starts the special and
// closes the panel. The special control (key S, the virtual button "special")
// opens or closes the panel when held 0.3 s of game time or longer, and fires
// the special chosen last again when tapped.
#include <array>
#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class class_nave;

class panelEspeciales : public engine::Behaviour {
 public:
  static constexpr int kNumero = 10;
  static constexpr float kEscalaAbierto = 0.025f;
  static constexpr float kTiempoSostener = 0.3f;
  // Where the panel is parked while closed (world x; y and z kept).
  static constexpr float kXAparcado = -500.0f;
  // The Extinction's fixed point.
  static constexpr glm::vec3 kPuntoExtincion{-7.6f, -2.3f, -10.42f};
  // The label names, in special index order.
  static const std::array<const char*, kNumero> kEtiquetas;
  // The text-table keys of the names, in special index order.
  static const std::array<const char*, kNumero> kClaves;

  enum class Boton { Alternar, Repetir };
  // What a release of the special control does after `sostenido` game seconds.
  static Boton accionBoton(double sostenido);

  void start() override;
  void update() override;

  void validarMenuSpecial();
  void quitarMenu();
  void validarNumerosSpeciales();
  void activarControlesCanvas(bool on);
  void inicioPresionando();
  void finalPresionando();
  void sacarEspecialRetenido();
  void presionandoSpecial();
  void soltandoSpecial();
  // The ten button operations, in special index order.
  void espTorrente();
  void espCosmico();
  void espDifusion();
  void espEnigma();
  void espRex();
  void espConstriccion();
  void espEstelar();
  void espDispersion();
  void espDevastacion();
  void espextincion();
  // The button operation of a special index (nothing outside 0..9).
  void boton(int indice);

  bool ajustarMenuSpecial() const { return menuSpecial; }
  void ajustarMenuSpecial(bool v) { menuSpecial = v; }

  engine::Ref<engine::GameObject> panelSpecial;
  glm::vec3 posicionPaneSpecial{0.0f};
  glm::vec3 auxPosicionPaneSpecial{0.0f};
  bool menuSpecial = false;
  std::string SpecialSeleccionado;
  std::array<engine::Ref<engine::ui::Text>, kNumero> etiquetas;
  std::array<engine::Ref<engine::ui::Text>, kNumero> cantidades;  // the stock label under each name
  engine::Ref<engine::ui::Text> conteoDetienePlanetas;
  engine::Ref<engine::GameObject> noActivarSpecial;
  engine::Ref<engine::GameObject> polvoDiamantes;
  engine::Ref<engine::GameObject> specialDifusion;
  double tiempoBotonPresionado = 0.0;
  double tiempoBotonFinalPresionado = 0.0;
  engine::Ref<engine::ui::Slider> barraSpecial;
  bool barraSpecialPresionada = false;
  double contadorbarraSpecial = 0.0;
  engine::Ref<class_nave> nave;
  int rechazos = 0;  // refusal sounds played (read by the tests)

 private:
  // True while the pause menu holds the game.
  bool enPausa() const;
  // Refusal: the sound; `cerrar` also closes the panel.
  void rechazar(bool cerrar);
  // The common firing steps around a special's own action.
  void disparar(int indice, const char* palabra, const std::function<void()>& accion, bool accionPrimero = false);
  bool stock(int indice) const;
  void buscarNave();
};
