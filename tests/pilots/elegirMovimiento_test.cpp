#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "pilots/pilotoAutomatico.hpp"

namespace {

using piloto::Amenaza;

const cuadrado kCampo{-20.0f, 5.0f, -17.0f, 10.0f};
constexpr float kPasoJuego = 0.02f;

// A shot at `donde` flying at `v`.
Amenaza disparo(glm::vec3 donde, glm::vec3 v, float radio = 1.85f) { return Amenaza{donde, v, radio, {}}; }

// A foe that follows `ruta`, one point a game step.
Amenaza conRuta(std::vector<glm::vec3> ruta, float radio = 2.8f) {
  Amenaza a{ruta.empty() ? glm::vec3(0.0f) : ruta.front(), glm::vec3(0.0f), radio, std::move(ruta)};
  return a;
}

// A foe parked at `donde` for `pasos` steps.
Amenaza quieto(glm::vec3 donde, int pasos) { return conRuta(std::vector<glm::vec3>(static_cast<size_t>(pasos), donde)); }

glm::ivec2 elegir(glm::vec3 p, glm::vec3 deseo, const std::vector<Amenaza>& amenazas) {
  piloto::PlanMovimiento plan;
  return piloto::elegirMovimiento(kCampo, 10.0f, p, deseo, amenazas, kPasoJuego, plan);
}

}  // namespace

// The move the pilot holds, a row per way the choice can go.
TEST(ElegirMovimiento, LaJugadaPorCaso) {
  const glm::vec3 centro(-7.0f, 0.0f, -5.0f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Caso {
    const char* nombre;
    glm::vec3 p, deseo;
    std::vector<Amenaza> amenazas;
    glm::ivec2 esperado;
  } casos[] = {
      {"clear sky, the wanted way right", centro, {5, 0, 0}, {}, {1, 0}},
      {"clear sky, the wanted way up and left", centro, {-4, 0, 4}, {}, {-1, 1}},
      {"clear sky, nowhere much to go: stay", centro, {0.1f, 0, 0.1f}, {}, {0, 0}},
      {"a shot from straight ahead, at the right edge: off to the left", {5, 0, -5}, {0, 0, 0},
       {disparo({5, 0, 0}, {0, 0, -30})}, {-1, -1}},
      {"a shot from straight ahead, at the left edge: off to the right", {-20, 0, -5}, {0, 0, 0},
       {disparo({-20, 0, 0}, {0, 0, -30})}, {1, -1}},
      {"a slow shot from ahead: running straight back is berth enough", {-20, 0, -5}, {0, 0, 0},
       {disparo({-20, 0, 0}, {0, 0, -12})}, {-1, -1}},
      {"a foe parked on the right: the wanted way right is refused, the first safe move held", centro, {5, 0, 0},
       {quieto(centro + glm::vec3(4.5f, 0, 0), 60)}, {0, -1}},
      {"a foe parked on the right, too near for any safe move: the widest berth", centro, {5, 0, 0},
       {quieto(centro + glm::vec3(3, 0, 0), 60)}, {-1, -1}},
      {"a foe path that ends before the first moment counts for nothing", centro, {5, 0, 0},
       {quieto(centro, 2)}, {1, 0}},
      {"a threat at no place counts for nothing", centro, {5, 0, 0}, {disparo({nan, 0, nan}, {0, 0, 0})}, {1, 0}},
  };
  for (const Caso& c : casos) EXPECT_EQ(elegir(c.p, c.deseo, c.amenazas), c.esperado) << c.nombre;
}

// The working room is kept from one step to the next: a step with more, fewer,
// other or no threats than the one before chooses as a fresh start would.
TEST(ElegirMovimiento, ElEspacioDeTrabajoGuardadoNoCambiaLaJugada) {
  const glm::vec3 p(-7.0f, 0.0f, -5.0f);
  const std::vector<Amenaza> muchas = {quieto(p + glm::vec3(3, 0, 0), 60), disparo(p + glm::vec3(-2, 0, 6), {0, 0, -8}),
                                       quieto(p + glm::vec3(0, 0, 4), 10), disparo(p + glm::vec3(-4, 0, -1), {3, 0, 0}),
                                       quieto(p + glm::vec3(-3, 0, 3), 60)};
  const std::vector<Amenaza> pocas = {disparo(p + glm::vec3(-3, 0, 0), {0, 0, 0})};
  const std::vector<Amenaza> otras = {quieto(p + glm::vec3(0, 0, -3), 60), quieto(p + glm::vec3(3, 0, 0), 4)};
  const std::vector<Amenaza> ninguna;
  struct Paso {
    const char* nombre;
    const std::vector<Amenaza>* amenazas;
    glm::vec3 deseo;
    float paso;
  } pasos[] = {
      {"many", &muchas, {5, 0, 0}, kPasoJuego},   {"fewer", &pocas, {-5, 0, 0}, kPasoJuego},
      {"other", &otras, {0, 0, -5}, kPasoJuego},  {"many again", &muchas, {0, 0, 5}, kPasoJuego},
      {"none", &ninguna, {5, 0, 5}, kPasoJuego},  {"a longer game step", &otras, {0, 0, -5}, 0.05f},
      {"many after none", &muchas, {-5, 0, 0}, kPasoJuego},
  };
  piloto::PlanMovimiento guardado;
  for (const Paso& s : pasos) {
    piloto::PlanMovimiento nuevo;
    EXPECT_EQ(piloto::elegirMovimiento(kCampo, 10.0f, p, s.deseo, *s.amenazas, s.paso, guardado),
              piloto::elegirMovimiento(kCampo, 10.0f, p, s.deseo, *s.amenazas, s.paso, nuevo))
        << s.nombre;
  }
}
