#pragma once
// Enigma's field in front of the ship. Each time it is switched on it rolls one
// of five forms (1 fire, 2 cold, 3 lightning: the field itself hits with form +
// 2 and doubles against the same weakness code; 4 a stream of flying blades; 5
// the sword) and a whole duration of 9 to 15 s for its special timer. The
// contacts run the Enigma form of the special trigger.
#include "engine/render/renderers.hpp"
#include "engine/sequence.hpp"
#include "weapons/disparadorEspecial.hpp"

// The Enigma family's trigger rules (the field, the blade and the sword).
ReglasEspecial reglasEnigma();

class espEnigma : public disparadorEspecial {
 public:
  espEnigma();
  void start() override;
  void onEnable() override;
  void onDisable() override;

  enum Forma { Fuego = 1, Frio = 2, Relampago = 3, Hojillas = 4, Espada = 5 };
  static constexpr int kDuracionMin = 9, kDuracionFin = 16;  // [9, 16)
  static constexpr float kCadenciaHojillas = 0.1f;            // game seconds between blades
  static constexpr glm::vec3 kGiroHojilla{90.0f, 0.0f, 0.0f};

  // Puts the field in one form: colours, its own sprite and box on or off, its
  // damage, and the blade stream or the sword.
  void aplicarForma(int forma);

  engine::Ref<engine::GameObject> espadaSpecialEnigma;
  engine::Ref<engine::Renderer> centroPunto;  // set in the scene
  engine::Color colorFuego{1.0f, 0.45f, 0.1f, 1.0f};
  engine::Color colorFrio{0.4f, 0.8f, 1.0f, 1.0f};
  engine::Color colorRelampago{1.0f, 1.0f, 0.3f, 1.0f};
  engine::Color colorHojilla{0.85f, 0.85f, 0.95f, 1.0f};
  engine::Color colorEspada{0.8f, 0.3f, 1.0f, 1.0f};
  bool desactivar = true;
  int hojillasLanzadas = 0;  // blades made in this scene (read by the tests)

 private:
  void colorear(engine::Renderer* r, const engine::Color& c);
  void mostrarCampo(bool on);
  engine::Sequence corrienteHojillas();
  bool iniciado_ = false;
};
