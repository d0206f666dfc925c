#pragma once
// Rules of the stage summary board that need no scene: the ranking and its
// bonus tiers, the bonus-element draw, the energy bonus and the free-load
// refills of missiles and bombs.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tablero {

// Bonus elements the board may give (the count of the bonus list).
inline constexpr int CUENTA_BONUS = 11;
// Money given by an asteroid stage in which no asteroid was destroyed.
inline constexpr int DINERO_SIN_ASTEROIDES = 500;

struct Ranking {
  float porcentaje = 0.0f;  // r, in percent
  std::string valor;        // r as shown ("80.0", "100.00")
  int64_t numerador = 0;
  int64_t denominador = 0;
};

// Enemies sent since the previous board: waves x enemy kinds - the previous total.
int64_t denominadorPlaneta(int enemigosPorEtapasAdestruir, int totalEnemigosExistentes,
                           int variablePivoteResultadoAnterior);
// Planet stage: one decimal; no enemy sent gives 0 and "0.0".
Ranking rankingPlaneta(int64_t destruidos, int64_t denominador);
// Asteroid stage: two decimals; a stage without asteroids gives 0 and "0.00".
Ranking rankingAsteroides(int destruidos, int total);
// "RANKING: " + value + "%  " + numerator + "/" + denominator (the caption comes upper-cased).
std::string textoRanking(const std::string& titulo, const Ranking& r);

// Bonus elements for a ranking: under 15 none, under 50 one, under 99 two,
// 99 and above three. (The top tier starts at 99 so that every ranking gets a
// tier; a count above 100 % also gives three; NaN gives none.)
int bonosPorRanking(float porcentaje);

// Amount of one bonus element: [1, suerte / 2 + 1), an empty range gives 1.
int topeCantidadBonus(int suerte);

struct Bonus {
  int indice = 0;    // into the bonus list (0 .. cuenta - 1)
  int cantidad = 1;  // amount given
};
// Draws n distinct bonus elements out of `cuenta` with amounts for this luck.
// `sortear(lo, hi)` is a uniform integer in [lo, hi). n is kept within 0..cuenta.
std::vector<Bonus> sortearBonus(int n, int suerte, int cuenta, const std::function<int(int, int)>& sortear);
// One line of the bonus list: "- " + name + " x" + amount + "\n\r".
std::string lineaBonus(const std::string& nombre, int64_t cantidad);
// The list text start: "---\n\r" when nothing is given, empty otherwise.
std::string inicioListaBonus(int n);

// Energy bonus e = int(MAXENERGIA x 0.1) (never below 0).
int bonoEnergia(int maxEnergia);
// The energy after the bonus: energy + e while that stays under the maximum,
// otherwise unchanged.
int energiaConBono(int energia, int e, int maxEnergia);

// Missiles (or bombs) added within the free load: nivels x 5 when the free
// load holds them, else what is free, none when nothing is free.
int recargaCarga(int nivels, int capacidad, int64_t cargaEnUso);

}  // namespace tablero
