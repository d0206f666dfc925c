// The damage rules every target shares: the critical roll, a shot's damage,
// bombs and missiles, the bullet skills and the weaknesses.
#include "core/dano.hpp"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "engine/random.hpp"

TEST(Dano, ARollBelowTheChanceIsACriticalHitWithItsOwnDamage) {
  struct Fila {
    int tirada, probabilidad, critico, normal;
    bool esCritico;
    int dano;
  } filas[] = {
      {0, 2, 4, 7, true, 4},        // the lowest roll under a 2 % chance
      {1, 2, 4, 7, true, 4},        // just under the chance
      {2, 2, 4, 7, false, 7},       // a roll equal to the chance is plain
      {99, 100, 200, 7, true, 200}, // a 100 % chance always hits critically
      {0, 0, 0, 7, false, 7},       // no chance: never critical (a boss hit with an extra)
      {0, -5, 0, 7, false, 7},      // a negative chance is no chance
  };
  for (const Fila& f : filas) {
    EXPECT_EQ(dano::esCritico(f.tirada, f.probabilidad), f.esCritico) << f.tirada << " / " << f.probabilidad;
    const dano::Golpe g = dano::golpe(f.tirada, f.probabilidad, f.critico, f.normal);
    EXPECT_EQ(g.critico, f.esCritico) << f.tirada << " / " << f.probabilidad;
    EXPECT_EQ(g.dano, f.dano) << f.tirada << " / " << f.probabilidad;
  }
}

TEST(Dano, TheRollStaysOnTheDieAndFollowsTheSeed) {
  engine::Random::seed(7);
  int primeras[20];
  for (int& t : primeras) {
    t = dano::tirada();
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 100);
  }
  engine::Random::seed(7);
  for (int t : primeras) EXPECT_EQ(dano::tirada(), t);
}

TEST(Dano, DoublesBombsAndMissilesSaturateInsteadOfWrapping) {
  struct Fila {
    int v, doble, bomba, misil;
  } filas[] = {
      {0, 0, 0, 0},
      {4, 8, 12, 4},
      {-1, -2, -3, -1},  // the ship's bomb damage before its first level
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {INT_MAX / 3 + 1, 2 * (INT_MAX / 3 + 1), INT_MAX, INT_MAX / 3 + 1},  // only the bomb passes the limit
      {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
  };
  for (const Fila& f : filas) {
    EXPECT_EQ(dano::doble(f.v), f.doble) << f.v;
    EXPECT_EQ(dano::bomba(f.v), f.bomba) << f.v;
    EXPECT_EQ(dano::misil(f.v), f.misil) << f.v;
  }
}

TEST(Dano, BulletSkillsAddTheirExtraOrHalfAWeakEnemysResistance) {
  const dano::Balas todas{true, true, true, 2, 3, 4};
  const dano::Balas frias{false, true, false, 2, 3, 4};
  const dano::Balas electricas{false, false, true, 2, 3, 4};
  const dano::Balas ninguna{false, false, false, 2, 3, 4};
  struct Fila {
    int debilContra;
    dano::Balas balas;
    int extra;
    std::string efecto;
    float escala;
  } filas[] = {
      {0, todas, 2, "fuego", 1.0f},            // weakness 0: piercing first
      {0, frias, 3, "fuegoFrio2", 1.0f},       // then cold
      {0, electricas, 4, "relampago", 1.0f},   // then electric
      {0, ninguna, 0, "", 1.0f},               // no skill, no extra
      {1, todas, 15, "fuego", 7.0f},           // weak to piercing: half of 31, a large fire
      {1, frias, 0, "", 1.0f},                 // weak to piercing, only cold bullets
      {2, frias, 15, "fuegoFrio2", 1.0f},      // weak to cold
      {2, electricas, 0, "", 1.0f},
      {3, electricas, 15, "relampago", 1.0f},  // weak to electricity
      {3, frias, 0, "", 1.0f},
      {4, todas, 0, "", 1.0f},                 // an unknown weakness takes nothing
  };
  for (const Fila& f : filas) {
    const dano::ExtraBala e = dano::extraBala(f.debilContra, 31, f.balas);
    EXPECT_EQ(e.extra, f.extra) << f.debilContra;
    EXPECT_EQ(e.efecto ? std::string(e.efecto) : std::string(), f.efecto) << f.debilContra;
    EXPECT_EQ(e.escala, f.escala) << f.debilContra;
  }
  EXPECT_EQ(dano::extraPerforante(todas), 2);
  EXPECT_EQ(dano::extraPerforante(frias), 0);
}

TEST(Dano, ASpecialMadeOfTheWeaknessDealsDouble) {
  struct Fila {
    int dano, debilContra, hechoDe, resultado;
  } filas[] = {
      {10, 2, 2, 20},             // matching codes
      {10, 0, 0, 20},             // a plain comparison: code 0 doubles against weakness 0
      {10, 1, 2, 10},             // another code: as it stands
      {INT_MAX, 3, 3, INT_MAX},   // saturates
  };
  for (const Fila& f : filas) EXPECT_EQ(dano::especial(f.dano, f.debilContra, f.hechoDe), f.resultado) << f.debilContra;
}
