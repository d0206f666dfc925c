#pragma once
// The target tag table: the tag of the object a weapon touched selects the
// target class, the hit score added to the ship and the damage entry point the
// weapon calls. Every weapon goes through `golpearObjetivo`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class class_nave;

enum class ClaseObjetivo {
  Ninguno,
  Asteroide,        // "meteoro"
  Enemigo,          // "enemigo1" ... "enemigo10"
  Terreno,          // "levelTile"
  Flora,            // the fifteen flora tags
  VolcanPiramide,   // "volcan", "piramide"
  Monolito,         // "monolito"
  Monumento,        // "ectoplasma", "castillo", "ruedaGigante"
  CabezaBoss,       // "golpeCabezaBoss"
  CuerpoBoss,       // "golpeCuerpoBoss", "golpeColaBoss", "corazaBoss"
  DisparoEnemigo,   // "disparar_enemigo"
  ProyectilBoss,    // "hojillaTripleCircular", "misilBoss", "aguijon"
  PropioJugador,    // "disparo", "misil", "moneda"
};

enum class Arma {
  Disparo,        // the normal shot and the Difusion shot
  EmisionDanina,  // the harmful emission aura
  Retorno,        // the returned shot
  Misil,
  Bomba,
  Fragmento,      // bomb fragment
  Especial,       // special triggers
  Extincion,
};

enum class PuntoEntrada {
  Ninguno,         // the tag is ignored by this weapon
  TerminaSinDano,  // the weapon ends, nothing is damaged (a shot on a boss part)
  PorSuCuenta,     // the weapon handles this target itself (boss parts, enemy shots)
  validarStatusAsteroides,
  validarStatusEnemigoMisilazo,
  validarStatusEnemigoBombazo,
  validarStatusSpecialAsteroides,
  validarStatusEnemigo,
  validarStatusEnemigoRetorno,
  validarStatusEnemigoSpecialNoExtinction,
  validarStatusEnemigoSpecial,
  validarStatusTerreno,
  validarStatusTerrenoMisilazo,
  validarStatusTerrenoBombazo,
  validarStatusTerrenoSpecial,
  validarStatusObjeto,
  validarStatusMisilazo,
  validarStatusBombazo,
  validarStatusObjetoSpecial,
  validarStatusObjetoSpecialNoExtincion,
};

const char* nombrePuntoEntrada(PuntoEntrada p);

struct FilaObjetivo {
  ClaseObjetivo clase = ClaseObjetivo::Ninguno;
  int tipoEnemigo = 0;  // N of "enemigoN"
  int puntos = 0;       // hit score
};

// Looks a tag up ("enemigo7" -> enemy kind 7, 70 points; unknown -> Ninguno).
FilaObjetivo filaDeTag(std::string_view tag);
// The entry point a weapon calls on a target class.
PuntoEntrada puntoEntrada(ClaseObjetivo clase, Arma arma);
bool esFlora(std::string_view tag);
bool esHito(std::string_view tag);  // landmark tags

// What a weapon's hit passes to the target.
struct Impacto {
  engine::GameObject* tocado = nullptr;  // the object of the collider that was hit
  engine::GameObject* arma = nullptr;    // the weapon's own object
  class_nave* nave = nullptr;
  Arma tipoArma = Arma::Disparo;
  int cantidad = 0;  // amount of the special entry points
  int tipoEnemigo = 0;
};

// Implemented by every damageable target (asteroids, enemies, terrain tiles,
// surface props, the boss head): one call per hit, the entry point chosen by the table.
class objetivoDanable {
 public:
  virtual ~objetivoDanable() = default;
  virtual void recibirImpacto(PuntoEntrada entrada, const Impacto& impacto) = 0;
  // An enemy's weakness code, which a special of the same element code hits
  // twice as hard (nothing for the other targets).
  virtual std::optional<int> codigoDebilidad() const { return std::nullopt; }
  // The target mark that keeps the aiming missiles off a target.
  virtual bool targetMarcado() const { return false; }
};

// The damageable target on an object or its parents (null when none).
objetivoDanable* objetivoDe(engine::GameObject& o);
// The live objects tagged "enemigo1" ... "enemigo10", kind by kind in that order.
std::vector<engine::GameObject*> enemigosVivos();

struct ResultadoImpacto {
  enum Tipo {
    Ignorado,        // nothing happened; the weapon flies on
    Golpeado,        // score added (when due) and the entry point called
    TerminaSinDano,  // the weapon ends without damage or score
    SinObjetivo,     // a target tag without its target behaviour: the weapon flies on
    PorSuCuenta,     // the weapon's own rule applies
  };
  Tipo tipo = Ignorado;
  FilaObjetivo fila;
  PuntoEntrada entrada = PuntoEntrada::Ninguno;
  int puntosSumados = 0;
};

// Applies the table for one contact: gates, hit score through the ship's
// setScore, then the target's entry point. `arma` is the weapon's object.
ResultadoImpacto golpearObjetivo(Arma arma, engine::GameObject& tocado, engine::GameObject* objArma,
                                 class_nave* nave, int cantidad = 0);
