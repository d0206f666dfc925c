/*
 * Checks the arithmetic behind the landing board without a world or a ship: ranking and bonus
 * tiers, the bonus draw, the energy bonus and the refills. Tables of rows pair ordinary values
 * with the edges, such as zero totals, negative luck and the largest int. The random source is
 * passed in as a function, so a test can replace it with a fixed one. The refill test chains two
 * calls, feeding the missiles' result into the load seen by the bombs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/random.hpp"
#include "ship/tablero_rules.hpp"

using namespace tablero;

TEST(TableroRules, RankingAndBonusTiers) {
  struct Row {
    bool planeta;
    int destruidos, olas, tipos, anterior;  // asteroid rows: total = olas
    const char* texto;
    int bonos;
  } rows[] = {
      {true, 24, 3, 10, 0, "RANKING: 80.0%  24/30", 2},
      {true, 5, 5, 10, 30, "RANKING: 25.0%  5/20", 1},  // the next stop counts only what was sent since
      {true, 0, 0, 10, 0, "RANKING: 0.0%  0/0", 0},     // nothing sent: no division
      {true, 4, 3, 10, 0, "RANKING: 13.3%  4/30", 0},
      {true, 15, 10, 10, 0, "RANKING: 15.0%  15/100", 1},
      {true, 50, 10, 10, 0, "RANKING: 50.0%  50/100", 2},
      {true, 98, 10, 10, 0, "RANKING: 98.0%  98/100", 2},
      {true, 995, 100, 10, 0, "RANKING: 99.5%  995/1000", 3},  // between 99 and 100
      {true, 12, 1, 10, 0, "RANKING: 120.0%  12/10", 3},        // above 100
      {false, 40, 40, 0, 0, "RANKING: 100.00%  40/40", 3},
      {false, 0, 40, 0, 0, "RANKING: 0.00%  0/40", 0},
      {false, 0, 0, 0, 0, "RANKING: 0.00%  0/0", 0},  // no asteroids: no division
      {false, 1, 3, 0, 0, "RANKING: 33.33%  1/3", 1},
  };
  for (const auto& r : rows) {
    // The planet total is waves times types less what earlier stops counted: 5 * 10 - 30 = 20, so
    // 5 destroyed make 25.0%. Planet texts have one decimal and asteroid texts two.
    Ranking k = r.planeta ? rankingPlaneta(r.destruidos, denominadorPlaneta(r.olas, r.tipos, r.anterior))
                          : rankingAsteroides(r.destruidos, r.olas);
    EXPECT_EQ(textoRanking("RANKING: ", k), r.texto);
    EXPECT_EQ(bonosPorRanking(k.porcentaje), r.bonos) << r.texto;
    // A division by a zero total would give infinity or NaN, so the rows with 0/0 depend on this
    // check.
    EXPECT_TRUE(std::isfinite(k.porcentaje)) << r.texto;
  }
  // NaN compares false with any threshold, so the tiers must be written so that a failed
  // comparison ends in 0 bonuses.
  EXPECT_EQ(bonosPorRanking(std::nanf("")), 0);
  EXPECT_EQ(bonosPorRanking(-5.0f), 0);
}

TEST(TableroRules, DenominatorNeverOverflows) {
  int max = std::numeric_limits<int>::max();
  // The square of the largest int is about 4.6e18, which fits in 64 bits only if the factors are
  // widened before multiplying.
  EXPECT_EQ(denominadorPlaneta(max, max, 0), static_cast<int64_t>(max) * max);
  // The smallest int has no positive counterpart in int, so it is widened before the sign is
  // changed.
  EXPECT_EQ(denominadorPlaneta(0, 10, std::numeric_limits<int>::min()), -static_cast<int64_t>(std::numeric_limits<int>::min()));
}

TEST(TableroRules, BonusElementsAreDistinctWithAmountsByLuck) {
  struct Row {
    // The ceiling in these rows is half the luck, rounded down and at least 1: luck 9 gives 4,
    // while 0 and -7 give 1.
    int n, suerte, tope;  // amounts in [1, tope]
  } rows[] = {{3, 1, 1}, {3, 9, 4}, {11, 20, 10}, {2, 0, 1}, {2, -7, 1}, {25, 4, 2}, {0, 9, 4}};
  engine::Random::seed(7);
  for (const auto& r : rows)
    for (int vez = 0; vez < 50; ++vez) {
      auto lista = sortearBonus(r.n, r.suerte, CUENTA_BONUS, [](int lo, int hi) { return engine::Random::range(lo, hi); });
      // Indices may not repeat, so a request for more elements than exist is cut to CUENTA_BONUS.
      EXPECT_EQ(static_cast<int>(lista.size()), std::min(r.n, CUENTA_BONUS));
      std::set<int> vistos;
      for (const auto& b : lista) {
        EXPECT_TRUE(vistos.insert(b.indice).second) << "repeated " << b.indice;
        EXPECT_GE(b.indice, 0);
        EXPECT_LT(b.indice, CUENTA_BONUS);
        EXPECT_GE(b.cantidad, 1);
        EXPECT_LE(b.cantidad, r.tope) << "suerte " << r.suerte;
      }
    }
  // A source that keeps drawing the same index still ends with distinct elements.
  auto fijo = sortearBonus(3, 9, CUENTA_BONUS, [](int lo, int) { return lo; });
  ASSERT_EQ(fijo.size(), 3u);
  EXPECT_NE(fijo[0].indice, fijo[1].indice);
  EXPECT_NE(fijo[1].indice, fijo[2].indice);
}

TEST(TableroRules, BonusListText) {
  EXPECT_EQ(inicioListaBonus(0), "---\n\r");
  EXPECT_EQ(inicioListaBonus(2), "");
  EXPECT_EQ(lineaBonus("Oro", 3), "- Oro x3\n\r");
}

TEST(TableroRules, EnergyBonus) {
  struct Row {
    // The bonus is a tenth in whole numbers, so 9 gives 0 and 110 gives 11. It is added only when
    // the sum stays below the maximum: 89 becomes 99, 90 stays. The last row would overflow an int
    // sum.
    int energia, max, e, despues;
  } rows[] = {{90, 100, 10, 90}, {50, 100, 10, 60}, {89, 100, 10, 99}, {100, 100, 10, 100},
              {5, 9, 0, 5},      {0, 0, 0, 0},      {std::numeric_limits<int>::max(), 110, 11, std::numeric_limits<int>::max()}};
  for (const auto& r : rows) {
    int e = bonoEnergia(r.max);
    EXPECT_EQ(e, r.e);
    EXPECT_EQ(energiaConBono(r.energia, e, r.max), r.despues) << r.energia << "/" << r.max;
  }
}

TEST(TableroRules, MissileAndBombRefillsWithinTheFreeLoad) {
  struct Row {
    // A refill is five per level, cut to the free load and never negative. At level 4 with
    // capacity 35, the missiles take 20 and the bombs the remaining 15.
    int nivels, capacidad, enUso, misiles, bombas;
  } rows[] = {
      {4, 10, 0, 10, 0},   // the missiles take the whole free load
      {4, 50, 0, 20, 20},  // both fit
      {4, 30, 30, 0, 0},   // nothing free
      {4, 20, 40, 0, 0},   // over the load
      {4, 45, 0, 20, 20},  {4, 35, 0, 20, 15}, {0, 10, 0, 0, 0},
      {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0, std::numeric_limits<int>::max(), 0},
  };
  for (const auto& r : rows) {
    int m = recargaCarga(r.nivels, r.capacidad, r.enUso);
    // The missiles just loaded count as load for the bombs, so the order decides who gets the last
    // places. The sum is made in 64 bits because both parts may be large.
    int b = recargaCarga(r.nivels, r.capacidad, static_cast<int64_t>(r.enUso) + m);
    EXPECT_EQ(m, r.misiles) << r.nivels << " " << r.capacidad << " " << r.enUso;
    EXPECT_EQ(b, r.bombas) << r.nivels << " " << r.capacidad << " " << r.enUso;
  }
}
