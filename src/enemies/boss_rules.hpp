#pragma once
// The boss rules that need no scene: the type table (life, coins, experience,
// name and power), the attack-state choice, the missile's mirrored turn and
// the relic each boss type grants.
#include <functional>
#include <optional>
#include <string>

class class_nave;

namespace boss_rules {

inline constexpr int VIDA_BASE = 80;
inline constexpr int EXP_BASE = 800;

// Life of a boss of type `tipo` from the head's base life: base + base x type / 5
// (integer division, saturating).
int vidaBoss(int base, int tipo);
// Coins thrown at the death: a tenth of the life (none for a life below 10).
int monedasBoss(int vida);
// Experience given at the death: type x base x 1.48, computed exactly in
// integers (a floating product could land a unit low).
int experienciaBoss(int tipo, int base = EXP_BASE);

struct NombreBoss {
  std::string nombre;                // upper-cased; "no name" for an unknown type
  std::optional<std::string> poder;  // upper-cased; none for an unknown type
};
NombreBoss nombreBoss(int tipo);

// The three attack states: 0 (6 s), 1 and 2 (2 s each).
inline constexpr int ESTADOS = 3;
float holdEstado(int estado);
// The next attack state: draws in [0, 3) through `sortear` until the draw
// differs from `actual`. A source that keeps repeating is cut off after a
// bounded number of draws with the next state in turn.
int siguienteEstado(int actual, const std::function<int()>& sortear);

// The missile's z turn mirrored for a reflection: 0..180 -> 180 - z,
// above 180 -> 360 - z, negative -> z + 180.
float espejoGiroMisil(float z);

// The relic of each boss type (1 to 6); any other type holds none.
bool verReliquia(const class_nave& nave, int tipo);
// Sets the relic of the type; false (nothing set) for another type.
bool activarReliquia(class_nave& nave, int tipo);

// In the ship's skill table: the first slot named `skill` with a count of 1 or
// more is set to 0 (true); a count below 1 or no such slot gives false.
bool desactivarHabilidad(class_nave& nave, const std::string& skill);

}  // namespace boss_rules

namespace engine {
class Transform;
class GameObject;
}

namespace boss_rules {
// A player shot the boss swallows: its slot goes back to the ship (which waits
// its shot interval again), then the shot is destroyed.
void tragarDisparo(class_nave* nave, engine::GameObject& disparo);
// The contact hit of a boss part of d on the ship, shield first, through the
// ship's damage protocol (which keeps game over and one death a step; the head
// passes `probarInvencible` false and hurts through the invincibility window):
// "fuego" over the ship and a red number at the part when the energy took it,
// a magenta number at (part x, 0, part z) when the shield did.
void golpeContacto(class_nave* nave, int d, const engine::Transform& parte, bool probarInvencible = true);
}  // namespace boss_rules
