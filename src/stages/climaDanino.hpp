#pragma once
// The climate hazards: a planet's weather drains the ship's energy unless the
// ship owns the matching protection. Each hazard sits on one of the planet
// stage's weather particle objects and acts only while that object is on. The
// five kinds (conArenaconFrio, congelado, enllamas, enRelampagos,
// enTormentaGaseosa) are one family that differs only in its table row.
#include <string>

#include "engine/assets.hpp"
#include "engine/engine.hpp"

class class_nave;

// One row of the family's table.
struct TablaClima {
  const char* habilidadEs;  // protection skill, Spanish name (null: the ship's PROTECCIONVI)
  const char* habilidadEn;  // and its English name
  float intervalo;          // default seconds between drains
  const char* efecto;       // weather effect template over the ship
  engine::Color color;      // colour of the floating number
  bool marcaArena;          // drains mark the ship with sand; switching off clears sand and snow
};

namespace clima {
enum class Paso { Nada, Saltado, Drena };
// The drain gate: unarmed does nothing; once game time is past `proximo` the
// next drain is due one interval later, and the drain itself is skipped while
// the ship is in game over, protected or landing (the interval still runs).
Paso pasoDrenaje(float& proximo, double ahora, float intervalo, bool armado, bool gameOver, bool protegida,
                 bool aterrizando);
// A drain kills only below 0 energy, never a ship already dead in this step or in game over.
bool mataDrenaje(int energia, bool gameOver, bool yaMuerta);
}  // namespace clima

class climaDanino : public engine::Behaviour {
 public:
  explicit climaDanino(const TablaClima& tabla);

  void start() override;
  void fixedUpdate() override;
  void onDisable() override;

  // The ship owns the skill: the first slot of that name has a count above 0.
  bool encontrarHabilidad(const std::string& skills) const;
  // One drain step (the fixed step while the object is on).
  void pasoDrenaje();
  // Drains applied so far (for the HUD check and tests).
  int drenajes() const { return drenajes_; }
  const TablaClima& tabla() const { return *tabla_; }

  engine::Ref<class_nave> objNave;
  float tiempoquitavida = 0.0f;
  float deltaQuitaVida = 1000.0f;
  int cuantoQuita = 2;
  bool empezarAQuitar = false;
  bool tengoProteccion = false;

 private:
  bool decidirProteccion() const;
  const TablaClima* tabla_;
  int drenajes_ = 0;
};

// Registers a hazard kind's scene-settable fields.
#define CLIMA_DANINO_CAMPOS(Tipo)                           \
  t.field("tiempoquitavida", &Tipo::tiempoquitavida);      \
  t.field("deltaQuitaVida", &Tipo::deltaQuitaVida);        \
  t.field("cuantoQuita", &Tipo::cuantoQuita);              \
  t.field("empezarAQuitar", &Tipo::empezarAQuitar);        \
  t.field("tengoProteccion", &Tipo::tengoProteccion, engine::NotStored)
