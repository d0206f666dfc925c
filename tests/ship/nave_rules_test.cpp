/*
 * Checks the ship's rules as plain functions, without a world or scene: score thresholds, movement
 * bounds, firing cooldown, turbo, damage, invincibility and levelling. Rules with memory take a
 * small state struct that they change in place, so the tests look at both the returned result and
 * the struct afterwards. Time enters as a clock value or as flags for whole and half seconds,
 * which the tests derive from a count of 0.02 s steps. Most cases sit on a boundary, where a
 * changed comparison would show first.
 */
#include "ship/nave_rules.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace nave_rules;

// The result is the next multiple of the period strictly above the score, so 15000 itself already
// asks for 30000. The division rounds down, not toward zero: -1 gives 0.
TEST(NaveReglas, UmbralDeContinue) {
  struct Caso {
    int score, esperado;
  } casos[] = {{0, 15000}, {14999, 15000}, {15000, 30000}, {29999, 30000}, {-1, 0}};
  for (auto c : casos) EXPECT_EQ(umbralContinue(c.score, 15000), c.esperado) << c.score;
  // Near the top of int the threshold saturates instead of wrapping.
  EXPECT_EQ(umbralContinue(std::numeric_limits<int>::max() - 3, 15000), std::numeric_limits<int>::max());
  // A period of zero returns the score unchanged and avoids a division by zero.
  EXPECT_EQ(umbralContinue(700, 0), 700);
}

// The default rectangle spans x from -20 to 5 and z from -17 to 10. The ship respawns at the
// middle of x, (-20 + 5) / 2 = -7.5, on the lower z edge. Clamping also forces y to 0.
TEST(NaveReglas, PuntoDeRespawnYLimite) {
  cuadrado l;
  glm::vec3 r = puntoRespawn(l);
  EXPECT_FLOAT_EQ(r.x, -7.5f);
  EXPECT_FLOAT_EQ(r.y, 0.0f);
  EXPECT_FLOAT_EQ(r.z, -17.0f);
  struct Caso {
    glm::vec3 en, sale;
  } casos[] = {
      {{0, 3, 0}, {0, 0, 0}},        {{-30, 0, 0}, {-20, 0, 0}}, {{9, 0, 0}, {5, 0, 0}},
      {{0, 0, -40}, {0, 0, -17}},    {{0, 0, 11}, {0, 0, 10}},    {{-20, 0, 10}, {-20, 0, 10}},
  };
  for (auto c : casos) {
    glm::vec3 p = ajustarAlLimite(c.en, l);
    EXPECT_EQ(p, c.sale) << c.en.x << "," << c.en.z;
  }
  // NaN fails ordinary comparisons and could slip through a clamp; it has to come out as the lower
  // bound.
  glm::vec3 nan = ajustarAlLimite({std::numeric_limits<float>::quiet_NaN(), 0, 0}, l);
  EXPECT_FLOAT_EQ(nan.x, -20.0f);
}

// The angle is -180 - 3.1 * vx, so a speed of 12 gives -180 - 37.2 = -217.2.
TEST(NaveReglas, AnguloDeInclinacion) {
  struct Caso {
    float vx, grados;
  } casos[] = {{0, -180}, {10, -211}, {-10, -149}, {12, -217.2f}};
  for (auto c : casos) EXPECT_NEAR(anguloInclinacion(c.vx), c.grados, 1e-4) << c.vx;
}

TEST(NaveReglas, PuertaDeEnfriamientoSeAbreAlLlegarSuHora) {
  // A period of 0.1 s opens again after exactly five fixed steps of 0.02 s.
  double ahora = 0.02;
  // Rounded to float, the opening time is about 0.1200000048, slightly above the 0.12 that the
  // double clock reaches on the fifth step. The gate has to absorb that difference, or each shot
  // would wait a sixth step; the check of 0.1 against 0.12 shows it does not open a whole step
  // early.
  double proximo = static_cast<float>(ahora + 0.1f);
  int pasos = 0;
  do {
    ahora += 0.02;
    ++pasos;
  } while (!puertaAbierta(ahora, proximo));
  EXPECT_EQ(pasos, 5);
  EXPECT_FALSE(puertaAbierta(0.1, 0.12));
  EXPECT_TRUE(puertaAbierta(0.0, 0.0));
}

TEST(NaveReglas, MisilesAlternanLado) {
  EXPECT_FLOAT_EQ(desplazamientoMisil(true), -2.0f);
  EXPECT_FLOAT_EQ(desplazamientoMisil(false), 2.0f);
}

// Each block of ten worlds shares one template, from 10 to 69. Worlds 9 and 70 lie just outside
// and get an empty string.
TEST(NaveReglas, TexturaDePlanetaPorMundo) {
  struct Caso {
    int mundo;
    const char* plantilla;
  } casos[] = {{9, ""},
               {10, "mundosPlanetas/texturaCrac"},
               {19, "mundosPlanetas/texturaCrac"},
               {21, "mundosPlanetas/texturaFrotstz"},
               {33, "mundosPlanetas/texturaSand"},
               {40, "mundosPlanetas/texturaQueb"},
               {52, "mundosPlanetas/texturaTorm"},
               {69, "mundosPlanetas/texturaIncand"},
               {70, ""}};
  for (auto c : casos) EXPECT_EQ(plantillaTexturaPlaneta(c.mundo), c.plantilla) << c.mundo;
}

// Runs the turbo counter for a number of 0.02 s steps from tick `desde`.
static void correrTurbo(EstadoTurbo& t, int desde, int pasos, int maxTurbo, int* apagadoEn = nullptr) {
  // Ticks count on from desde, so consecutive calls keep the same second boundaries. One second is
  // 50 ticks and half a second is 25.
  for (int k = desde + 1; k <= desde + pasos; ++k) {
    bool seg = k % 50 == 0, medio = k % 25 == 0;
    // Only the first shutdown tick is kept, so the caller must start apagadoEn with a negative
    // value.
    if (contarTurbo(t, seg, medio, maxTurbo, 1.0f).apagar && apagadoEn && *apagadoEn < 0) *apagadoEn = k;
  }
}

TEST(NaveReglas, TurboSeGastaUnoPorSegundoYSeApagaSolo) {
  EstadoTurbo t{10.0f, true, true, 0};
  int apagado = -1;
  // Runs 499 ticks, one short of the tenth second: ticks 50 to 450 take nine units and leave 1.
  correrTurbo(t, 0, 10 * 50 - 1, 10, &apagado);
  EXPECT_FLOAT_EQ(t.conteoTurbo, 1.0f);  // nine whole seconds
  EXPECT_TRUE(t.sonando);
  // Tick 500 takes the last unit, and the shutdown is reported on the tick after it, 501.
  correrTurbo(t, 10 * 50 - 1, 2, 10, &apagado);
  EXPECT_FLOAT_EQ(t.conteoTurbo, 0.0f);
  EXPECT_FALSE(t.sonando);
  EXPECT_FALSE(t.inabilitarTurbo);
  EXPECT_EQ(apagado, 10 * 50 + 1);
  // Off, it regains one per whole second up to its maximum and stays there.
  correrTurbo(t, 501, 549, 10);
  EXPECT_FLOAT_EQ(t.conteoTurbo, 10.0f);
  // Four more whole seconds pass at the maximum, which must not push the count above 10.
  correrTurbo(t, 1050, 200, 10);
  EXPECT_FLOAT_EQ(t.conteoTurbo, 10.0f);
}

// Slow motion only ever lowers the scale to 0.3; slower values and a full stop stay as they are.
// At the end only a scale of 0.3 returns to 1, and only when the game is not paused, so the end of
// the effect cannot undo a pause.
TEST(NaveReglas, EscalaDeTiempoDeLaCamaraLenta) {
  struct Caso {
    float antes;
    float alSubir;
  } subir[] = {{1.0f, 0.3f}, {0.3f, 0.3f}, {0.025f, 0.025f}, {0.0f, 0.0f}};
  for (auto c : subir) EXPECT_FLOAT_EQ(escalaAlSubirNivel(c.antes), c.alSubir) << c.antes;
  struct Fin {
    float actual;
    bool pausa;
    float despues;
  } fin[] = {{0.3f, false, 1.0f}, {0.3f, true, 0.3f}, {0.0f, true, 0.0f}, {0.025f, false, 0.025f}, {1.0f, false, 1.0f}};
  for (auto c : fin) EXPECT_FLOAT_EQ(escalaAlTerminarNivel(c.actual, c.pausa), c.despues) << c.actual;
}

// A shield at least as large as the hit absorbs it all and spares energy. A smaller one breaks to
// 0 and energy takes the full hit, not the remainder: shield 5 and hit 20 leave energy at 80, not
// 85. Invincibility spares energy, yet a shield too weak for the hit still breaks. Death comes at
// energy 0 or below, and the negative value is kept.
TEST(NaveReglas, GolpesDelProtocoloDeDano) {
  struct Caso {
    const char* nombre;
    bool conEscudo;
    int shield, energia, nivel, d;
    bool invencible;
    int shieldFin, energiaFin;
    NumeroGolpe numero;
    bool muere;
  } casos[] = {
      {"escudo 5, golpe 20", true, 5, 100, 1, 20, false, 0, 80, NumeroGolpe::Rojo, false},
      {"escudo 5, golpe 20, invencible", true, 5, 100, 1, 20, true, 0, 100, NumeroGolpe::Ninguno, false},
      {"escudo 30, golpe 20", true, 30, 100, 1, 20, false, 10, 100, NumeroGolpe::Magenta, false},
      {"escudo 30, golpe 20, invencible", true, 30, 100, 1, 20, true, 30, 100, NumeroGolpe::Ninguno, false},
      {"escudo justo", true, 20, 100, 1, 20, false, 0, 100, NumeroGolpe::Magenta, false},
      {"nivel 7, energia 50, directo 10", false, 0, 50, 7, 10, false, 0, 40, NumeroGolpe::Rojo, false},
      {"directo invencible", false, 0, 50, 7, 10, true, 0, 50, NumeroGolpe::Ninguno, false},
      {"directo mortal", false, 0, 10, 3, 10, false, 0, 0, NumeroGolpe::Rojo, true},
      {"escudo roto mortal", true, 4, 15, 2, 20, false, 0, -5, NumeroGolpe::Rojo, true},
  };
  for (auto c : casos) {
    Vitales v{c.shield, c.energia, c.nivel};
    ResultadoGolpe r = c.conEscudo ? golpeConEscudo(v, c.d, c.invencible) : golpeDirecto(v, c.d, c.invencible);
    EXPECT_EQ(v.shield, c.shieldFin) << c.nombre;
    EXPECT_EQ(v.energia, c.energiaFin) << c.nombre;
    EXPECT_EQ(r.numero, c.numero) << c.nombre;
    EXPECT_EQ(r.muere, c.muere) << c.nombre;
  }
  // Hazards hit through the invincibility window, by exactly d.
  Vitales v{0, 50, 7};
  // The last argument, false, makes the rule ignore the invincible flag passed before it.
  golpeDirecto(v, 10, true, false);
  EXPECT_EQ(v.energia, 40);
}

// Fury needs a gap strictly under 10 and at least one earlier kill in the streak. A gap of 10 or
// more also resets the streak to 0.
TEST(NaveReglas, ReglaDeFuria) {
  struct Caso {
    float gap;
    int seguidas;
    bool furia;
    int tras;
  } casos[] = {{4, 1, true, 1}, {4, 0, false, 0}, {9.98f, 2, true, 2}, {10, 1, false, 0}, {25, 3, false, 0}};
  for (auto c : casos) {
    EXPECT_EQ(hayFuria(c.gap, c.seguidas), c.furia) << c.gap;
    EXPECT_EQ(muertesTrasGap(c.gap, c.seguidas), c.tras) << c.gap;
  }
}

TEST(NaveReglas, VentanaDeInvencibilidadTerminaAlCuartoSegundoEntero) {
  VentanaInvencible w;
  abrirVentana(w);
  int segundos = 0, pasos = 0;
  float primero = -1;
  // The limit of 400 ticks, eight seconds, ends the loop even if the window never closes. The
  // negative primero marks that no reading has been taken, so only the first tick's value is kept.
  for (int k = 1; k <= 400; ++k) {
    bool seg = k % 50 == 0;
    if (seg) ++segundos;
    bool fin = contarVentana(w, seg);
    if (primero < 0) primero = w.valorTemporal;
    ++pasos;
    if (fin) break;
  }
  EXPECT_EQ(segundos, 4);
  EXPECT_FLOAT_EQ(w.conteotiempoInvencibilidad, 3.0f);
  EXPECT_EQ(textoVentana(primero), "99%");
  EXPECT_EQ(textoVentana(0.0f), "0%");
}

// The threshold is 1600 times the level squared up to level 8; from level 9 on it is a fixed
// 999999.
TEST(NaveReglas, UmbralDeNivel) {
  struct Caso {
    int n, umbral;
  } casos[] = {{1, 1600}, {2, 6400}, {8, 64 * 1600}, {9, 999999}, {20, 999999}};
  for (auto c : casos) EXPECT_EQ(umbralNivel(c.n, 1600), c.umbral) << c.n;
}

// Experience equal to the threshold is enough to level up. The award raises the maxima and then
// fills shield, turbo and energy up to the new values.
TEST(NaveReglas, SubidaDeNivel) {
  StatsNivel s;
  s.nivels = 1;
  s.experiencia = 1600;
  s.potenciaDisparo = 1;
  s.MAXVELOCIDAD = 12;
  ASSERT_TRUE(ajustarNivel(s, {}));
  EXPECT_EQ(s.nivels, 2);
  EXPECT_EQ(s.totalDisparos, 6);
  EXPECT_EQ(s.suerte, 10);
  EXPECT_EQ(s.quitarResistenciaBombazo, 1);  // -1 + 2 + int(-0.3)
  EXPECT_EQ(s.potenciaDisparo, 3);
  EXPECT_EQ(s.Hit_critical, 4);
  EXPECT_EQ(s.quitarResistenciaMisilazo, 2);
  EXPECT_FLOAT_EQ(s.proporcion_experiencia_alcanzada, 2.1f);
  EXPECT_EQ(s.MAXVELOCIDAD, 14);
  EXPECT_FLOAT_EQ(s.Velocidad, 14.0f);
  EXPECT_EQ(s.MAXTURBO, 12);
  EXPECT_EQ(s.MAXSHIELD, 100);
  EXPECT_EQ(s.velocidadDisparos, 3);
  EXPECT_EQ(s.capacidad, 200);
  EXPECT_EQ(s.MAXENERGIA, 140);
  EXPECT_EQ(s.conteoShield, 100);
  EXPECT_FLOAT_EQ(s.conteoTurbo, 12.0f);
  EXPECT_EQ(s.energia, 140);
  // One level per award: the threshold of level 2 is 6400.
  EXPECT_FALSE(ajustarNivel(s, {}));
  // Even a refused call updates proximoNivel, so it holds the threshold of the current level.
  EXPECT_EQ(s.proximoNivel, 6400);
}

// TURBO II raises the turbo maximum to 15 where the plain award gives 12. Reaching level 5 brings
// the shield to 130, and the repair skill adds a tenth of that: 130 + 13 = 143.
TEST(NaveReglas, SubidasDeNivelConHabilidades) {
  struct Caso {
    const char* nombre;
    int nivel, maxTurbo, maxShield;
    HabilidadesNivel h;
    int turboFin, shieldFin, energiaMax;
  } casos[] = {
      {"TURBO II", 1, 10, 80, {false, true, false}, 15, 100, 140},
      {"nivel 5", 4, 10, 80, {}, 12, 130, 200},
      {"nivel 5 y reparar escudo", 4, 10, 80, {false, false, true}, 12, 143, 200},
  };
  for (auto c : casos) {
    StatsNivel s;
    s.nivels = c.nivel;
    s.experiencia = 999999;
    s.MAXTURBO = c.maxTurbo;
    s.MAXSHIELD = c.maxShield;
    ASSERT_TRUE(ajustarNivel(s, c.h)) << c.nombre;
    EXPECT_EQ(s.MAXTURBO, c.turboFin) << c.nombre;
    EXPECT_EQ(s.MAXSHIELD, c.shieldFin) << c.nombre;
    EXPECT_EQ(s.MAXENERGIA, c.energiaMax) << c.nombre;
  }
}

// Level 20 is final whatever the experience. An award does not consume experience, so 999999
// carries the ship from 9 to 20 in eleven calls, one level each.
TEST(NaveReglas, TopesDeNivel) {
  StatsNivel s;
  s.nivels = 20;
  s.experiencia = 5000000;
  EXPECT_FALSE(ajustarNivel(s, {}));
  s.nivels = 9;
  s.experiencia = 999998;
  EXPECT_FALSE(ajustarNivel(s, {}));
  s.experiencia = 999999;
  int niveles = 0;
  while (ajustarNivel(s, {})) ++niveles;
  EXPECT_EQ(niveles, 11);
  EXPECT_EQ(s.nivels, 20);
}

// The power stats are rebuilt from their level 1 values: the shot follows 2n - 1 and the divisor 1
// + 1.1(n - 1), so level 4 gives 7 and 4.3. Level 1 changes nothing.
TEST(NaveReglas, CalibradoAlEmpezarEtapa) {
  struct Caso {
    int nivel;
    bool critico;
    int disparo, critical, bomba, misil;
    float divisor;
  } casos[] = {
      {1, false, 1, 2, -1, 0, 1.0f},   {2, false, 3, 4, 1, 2, 2.1f},  {3, false, 5, 6, 3, 4, 3.2f},
      {4, false, 7, 8, 5, 7, 4.3f},    {5, false, 9, 10, 8, 11, 5.4f}, {6, false, 11, 12, 12, 17, 6.5f},
      {4, true, 7, 18, 5, 7, 4.3f},
  };
  for (auto c : casos) {
    StatsNivel s;
    s.nivels = c.nivel;
    s.potenciaDisparo = 1;
    // The set-up adds the critical-damage bonus before rebuilding.
    s.Hit_critical = c.critico ? 6 : 2;
    calibrarNivelBase(s, {c.critico, false, false});
    EXPECT_EQ(s.potenciaDisparo, c.disparo) << c.nivel;
    EXPECT_EQ(s.Hit_critical, c.critical) << c.nivel;
    EXPECT_EQ(s.quitarResistenciaBombazo, c.bomba) << c.nivel;
    EXPECT_EQ(s.quitarResistenciaMisilazo, c.misil) << c.nivel;
    EXPECT_NEAR(s.proporcion_experiencia_alcanzada, c.divisor, 1e-5) << c.nivel;
  }
}

// The award is divided and truncated: 100 / 2.1 = 47.6 gives 47. A divisor of 0 yields no
// experience.
TEST(NaveReglas, PremioDeExperiencia) {
  EXPECT_EQ(experienciaPorPremio(100, 1.0f), 100);
  EXPECT_EQ(experienciaPorPremio(100, 2.1f), 47);
  EXPECT_EQ(experienciaPorPremio(100, 0.0f), 0);
}

// A skill is owned when the first slot with exactly that name has a count above zero. Slot 3 with
// 0 hides slot 9 with 2, and letter case matters.
TEST(NaveReglas, BusquedaDeHabilidad) {
  std::vector<std::string> nombres(40);
  std::vector<int> cantidades(40, 0);
  nombres[3] = "TURBO II";
  cantidades[3] = 0;
  nombres[9] = "TURBO II";
  cantidades[9] = 2;
  nombres[5] = "MAGNETIC MISSILES";
  cantidades[5] = 1;
  EXPECT_FALSE(encontrarHabilidad(nombres, cantidades, "TURBO II"));  // the first slot decides
  EXPECT_TRUE(encontrarHabilidad(nombres, cantidades, "MAGNETIC MISSILES"));
  EXPECT_FALSE(encontrarHabilidad(nombres, cantidades, "magnetic missiles"));
  EXPECT_FALSE(encontrarHabilidad(nombres, cantidades, "NIGHT VISION"));
  // Missing or short tables own nothing past their end.
  EXPECT_FALSE(encontrarHabilidad({}, {}, "TURBO II"));
  EXPECT_FALSE(encontrarHabilidad({"TURBO II", "X"}, {3}, "X"));
  EXPECT_TRUE(encontrarHabilidad({"TURBO II", "X"}, {3}, "TURBO II"));
  std::vector<std::string> largo(45, "");
  std::vector<int> largos(45, 1);
  largo[42] = "PROTECTION V";
  // The search stops before slot 42, although both tables reach that far.
  EXPECT_FALSE(encontrarHabilidad(largo, largos, "PROTECTION V"));
}
