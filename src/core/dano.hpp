#pragma once
// The damage rules that every target of the player's weapons shares: the
// critical roll, a shot's damage, the bullet skills, the bomb and missile
// factors and the weakness rules. The targets (enemies, bosses, asteroids,
// terrain tiles and surface props) apply them; none writes them again.

namespace dano {

// --- The critical roll and a shot's damage -------------------------------------

// A roll of the critical die: 0 to 99 from the game's random source.
int tirada();
// A roll below the chance (a percentage) is a critical hit.
bool esCritico(int tirada, int probabilidad);
// Twice an amount, saturating at the limits of int: a critical hit's damage.
int doble(int v);

struct Golpe {
  bool critico = false;
  int dano = 0;
};
// A shot with the roll `tirada` and the critical chance `probabilidad`: a
// critical hit deals `danoCritico`, any other `danoNormal`. Enemies, bosses and
// asteroids count a critical hit as twice the chance (`doble(Hit_critical)`),
// terrain tiles and surface props as twice the shot power.
Golpe golpe(int tirada, int probabilidad, int danoCritico, int danoNormal);

// --- Bombs and missiles -----------------------------------------------------------

// A bomb's damage on a terrain tile, and the number a bomb shows: three times
// the ship's bomb damage (saturating).
inline constexpr int FACTOR_BOMBA = 3;
int bomba(int quitarResistenciaBombazo);
// A missile deals the ship's missile damage as it stands.
int misil(int quitarResistenciaMisilazo);

// --- Bullet skills and weaknesses ----------------------------------------------------

// The ship's bullet skills and what each adds to a shot.
struct Balas {
  bool perforantes = false, frias = false, electricas = false;
  int quitarPerforante = 0, quitarFrio = 0, quitarElectrica = 0;
};
// What a bullet skill adds to a shot on an enemy, and the effect it shows.
struct ExtraBala {
  int extra = 0;
  const char* efecto = nullptr;  // the effect template; null: no skill applies
  float escala = 1.0f;           // the effect's scale
};
// Weakness 0: the first owned of piercing, cold and electric bullets adds its
// extra. Weakness 1, 2 or 3: piercing, cold or electric bullets respectively
// take half the enemy's resistance (`resistencia` / 2); another weakness or a
// skill the ship lacks adds nothing.
ExtraBala extraBala(int debilContra, int resistencia, const Balas& b);
// What piercing bullets add to a shot on a target without weaknesses (an asteroid, the boss's head).
int extraPerforante(const Balas& b);
// A special's damage on a target of weakness `debilContra`: doubled (saturating)
// when the special is made of that code (a plain comparison: code 0 doubles
// against weakness 0).
int especial(int dano, int debilContra, int hechoDe);

}  // namespace dano
