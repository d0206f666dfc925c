#pragma once
// The stage HUD on the canvas "CanvasHUD": it holds the HUD labels and paints
// them every frame from the ship's values (the ship hands them over in a
// plain record, so the interface does not depend on the ship).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.hpp"

// The ship values the HUD shows.
struct EstadoHud {
  int energia = 0, MAXENERGIA = 0, vidas = 0, score = 0, bombas = 0, misiles = 0;
  float conteoTurbo = 0.0f;
  int conteoShield = 0;
  bool cantidadEnBotones = true;  // `UImostrarCantidadEnBotones`
  int experiencia = 0, nivels = 0, proximoNivel = 0, continues = 0, Hit_critical = 0, suerte = 0;
  int totalDisparos = 0, MAXSHIELD = 0, MAXTURBO = 0, MAXVELOCIDAD = 0;
  float Velocidad = 0.0f;
  int muertos = 0, mundoActual = 0;
  float dinero = 0.0f;
};

class hudNave : public engine::Behaviour {
 public:
  // Label object name and its text, in painting order.
  using Lineas = std::vector<std::pair<std::string, std::string>>;

  int colorTextEnergiaActual = 1;  // colour step of the energy label (1 red, 2 yellow, 3 blue)
  float tiempoBlink = 0.0f;        // game time of the next colour step

  void start() override;
  // Repaints every label (the ship calls it every frame and at game over). A
  // label's text is made again only when what it shows has changed (its value,
  // or its text-table entry); a label someone else wrote gets its text back.
  void pintarEstatus(const EstadoHud& e);

  // The texts of every label; the status lines only when `conIdioma`, with
  // `texto(key)` giving the text-table entries.
  static Lineas lineas(const EstadoHud& e, bool conIdioma, std::string (*texto)(const std::string&));
  // The world label: "-" before the last digit (11 -> "1-1", 40 -> "4-0").
  static std::string regresarMundo(int mundo);
  // The shortest decimal form of a float (10 -> "10", 9.5 -> "9.5").
  static std::string general(float v);
  // True while the low-energy warning is on (at or below 30 % of the maximum, lives left).
  static bool energiaBaja(int energia, int MAXENERGIA, int vidas);
  // The one on "CanvasHUD", when the scene has it.
  static hudNave* deEscena();

 private:
  void pintarEnergia(const EstadoHud& e);
  // What each HUD line last showed, a slot per line: its label (looked up on
  // its first paint), the value and text-table entry it was made from, its text.
  struct Pintada {
    engine::Ref<engine::GameObject> objeto;
    bool buscada = false, hecha = false;
    uint64_t llave = 0;
    const std::string* entrada = nullptr;  // the line's text-table entry in `tabla_`
    std::string fuente, texto;
  };
  std::vector<Pintada> pintadas_;
  const void* tabla_ = nullptr;  // the text table the entries belong to
  std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> etiquetas_;
  engine::Ref<engine::GameObject> chispas_;
  // The invincibility caption and the object whose state it follows.
  engine::Ref<engine::GameObject> recuperacion_, etiquetaInvencible_;
  bool invencibilidadBuscada_ = false;
  bool encontradas_ = false;
  engine::GameObject* etiqueta(std::string_view nombre);
};
