// The older file-driven enemy loader: the level file of the world fills the
// wave tables, each wave starts on its check tick, a "75" wave only counts, a
// "99" wave brings the landing pad, and a kind that is not a number is skipped.
#include <gtest/gtest.h>

#include "../ship/etapa_prueba.hpp"
#include "enemies/class_base_Enemigo.hpp"
#include "stages/cargarMundo.hpp"

namespace {
struct Cargador {
  EtapaPrueba etapa;
  cargarMundo* c = nullptr;
  explicit Cargador(int mundo, int dificultad = 2) {
    c = etapa.world.createObject("cargarMundo")->addComponent<cargarMundo>();
    etapa.pasos(1);  // the ship's start settles its own values; the loader's first check finds no waves
    etapa.nave->mundoActual = mundo;
    etapa.nave->dificultad = static_cast<int16_t>(dificultad);
    c->iniciarMundo();
    c->leerEnemigos();
  }
  // Steps until `hecho` or `segundos` have passed; the time it took.
  double hasta(double segundos, const std::function<bool()>& hecho) {
    const double t0 = etapa.world.unscaledTime();
    for (int i = 0; i < static_cast<int>(segundos / 0.02) && !hecho(); ++i) etapa.pasos(1);
    return etapa.world.unscaledTime() - t0;
  }
  int enemigosEnMarcha() {
    int n = 0;
    for (auto* e : etapa.world.findObjectsOfType<class_base_Enemigo>()) n += e->MoverEnemigo();
    return n;
  }
};
}  // namespace

TEST(CargarMundo, TheLevelFileOfWorldElevenFillsTheTablesAndItsFirstWaveComesOnTickFour) {
  Cargador m(11);
  EXPECT_EQ(m.c->totalEnemigosNivel, 8);
  EXPECT_FLOAT_EQ(m.c->esperaRealCiclo, 0.125f);
  EXPECT_FLOAT_EQ(m.c->anguloPlataformaAterrizajeLevel, 150.0f);
  EXPECT_EQ(m.c->totalEnemigoCoordenadas, 9);
  EXPECT_EQ(m.c->coordenadasAparecerEnemigos.front(), "4");
  EXPECT_EQ(m.c->tipoAparecerEnemigos.front(), "1");
  EXPECT_EQ(m.c->tipoAparecerEnemigos.back(), "99");
  EXPECT_FLOAT_EQ(m.c->coordenadaFinal, 70.0f);
  // The first check (before the tables) and ticks 1, 2, 3 wait a second each; tick 4
  // starts the wave of eight, 0.125 s apart (each wait ends on the next 20 ms step).
  const double t = m.hasta(10, [&] { return m.c->enemigosContados() >= 8; });
  EXPECT_NEAR(t, 4.0 + 7 * 0.14, 0.03);
  EXPECT_EQ(m.enemigosEnMarcha(), 8);
  EXPECT_EQ(m.c->contadorEnemigoCoordenadas, 0);  // the wave's last wait is still running
  m.hasta(0.2, [] { return false; });
  EXPECT_EQ(m.c->contadorEnemigoCoordenadas, 1);
}

TEST(CargarMundo, WavesWithoutEnemiesTheLandingPadAndBadKinds) {
  Cargador m(12, 0);  // one enemy a wave, 1 s apart
  ASSERT_GE(m.c->totalEnemigoCoordenadas, 3);
  m.c->tipoAparecerEnemigos[0] = "75";
  m.c->tipoAparecerEnemigos[1] = "../menuPrincipal";
  m.c->tipoAparecerEnemigos[2] = "99";
  m.c->totalEnemigoCoordenadas = 3;
  m.hasta(120, [&] { return m.c->contadorEnemigoCoordenadas >= 3; });
  EXPECT_EQ(m.c->contadorEnemigoCoordenadas, 3);
  EXPECT_EQ(m.c->enemigosContados(), 1);  // the "75" wave counted its enemy, the bad kind none
  EXPECT_EQ(m.enemigosEnMarcha(), 0);
  ASSERT_TRUE(m.c->llegada);
  EXPECT_TRUE(m.c->llegada->activeInHierarchy());
  const glm::vec3 p = m.c->llegada->transform().position();
  EXPECT_NEAR(p.x, -7.36f, 1e-4f);
  EXPECT_NEAR(p.z, -8.0f, 1e-4f);
}

TEST(CargarMundo, AsteroidWorldsAndWorldsWithoutAFileHaveNoWaves) {
  struct Caso {
    int mundo;
    bool salir;
    float angulo;
  } casos[] = {{20, true, 150.0f}, {14, false, 0.0f}, {-1, false, 0.0f}};
  for (const Caso& k : casos) {
    Cargador m(k.mundo);
    EXPECT_EQ(m.c->salir, k.salir) << k.mundo;
    EXPECT_EQ(m.c->totalEnemigoCoordenadas, 0) << k.mundo;
    EXPECT_FLOAT_EQ(m.c->anguloPlataformaAterrizajeLevel, k.angulo) << k.mundo;
    m.hasta(6, [] { return false; });
    EXPECT_EQ(m.c->enemigosContados(), 0) << k.mundo;
  }
}
