#pragma once
// The special timer: a special object switched on runs for `tiempoDuracion`
// seconds of game time and then switches itself off (at game over at once).
// Difusion, Stellar and Enigma show their seconds left on a label; Difusion's
// countdown is frozen while the ship lands.
#include <string>

#include "engine/object.hpp"
#include "engine/ui/widgets.hpp"

class class_nave;

class autoDesactivarSpecial : public engine::Behaviour {
 public:
  void onEnable() override;
  void start() override;
  void fixedUpdate() override;

  // Starts the special: its end time from now, and the object switched on.
  void activar();
  // One timer step at the given game time (fixedUpdate calls it through its gate).
  void paso(double ahora);
  // The seconds-left label of this special (null for the specials without one).
  engine::ui::Text* etiqueta() const;
  // Seconds left shown on a label: rounded to the nearest whole second (halves to even).
  static std::string textoSegundos(double segundos);

  float TiempoDuracion() const { return tiempoDuracion; }
  void TiempoDuracion(float v) { tiempoDuracion = v; }

  // The place where the fixed-point specials stand.
  static constexpr glm::vec3 kPuntoFijo{-8.0f, 2.9f, -10.1f};

  float tiempoDuracion = 10.0f;
  float totalTime = 0.0f;
  bool detener = false;
  engine::Ref<engine::ui::Text> conteoSpecialDifusion;
  engine::Ref<engine::ui::Text> conteoSpecialStellar;
  engine::Ref<engine::ui::Text> conteoSpecialEnigma;
  engine::Ref<class_nave> objNave;
  float tiempoLapsado = 0.0f;
  bool lapsado = false;
  float deltaTiempo = 0.0f;

 private:
  void apagar();
};
