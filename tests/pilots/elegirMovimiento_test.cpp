#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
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

// A row of the move tables: the ship's place, the way it wants, the threats
// and the move expected.
struct Caso {
  const char* nombre;
  glm::vec3 p, deseo;
  std::vector<Amenaza> amenazas;
  glm::ivec2 esperado;
};

}  // namespace

// The move the pilot holds, a row per way the choice can go.
TEST(ElegirMovimiento, LaJugadaPorCaso) {
  const glm::vec3 centro(-7.0f, 0.0f, -5.0f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Caso casos[] = {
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

namespace {

// The choice as the header tells it, one move and one threat at a time in
// plain floats: every move held for the whole look-ahead, its berth the
// narrowest it leaves (later moments a little less), a move whose berth is
// hopeless looking no further; the best score among the nine.
glm::ivec2 elegirUnoAUno(const cuadrado& l, float velocidadNave, glm::vec3 p, glm::vec3 deseo,
                         const std::vector<Amenaza>& amenazas, float paso) {
  const float velocidad = std::max(1.0f, velocidadNave);
  const float largo = std::sqrt(deseo.x * deseo.x + deseo.z * deseo.z);
  glm::ivec2 elegido(0, 0);
  float mejor = -1e9f;
  for (int dz = -1; dz <= 1; ++dz)
    for (int dx = -1; dx <= 1; ++dx) {
      float holgura = 1.5f;
      for (float t = 0.05f; t <= 1.1f + 1e-4f; t += 0.05f) {
        if (!(holgura > -10.0f)) break;
        const float recorrido = velocidad * t;
        const float sx = std::clamp(p.x + static_cast<float>(dx) * recorrido, l.xMin, l.xMax);
        const float sz = std::clamp(p.z + static_cast<float>(dz) * recorrido, l.zMin, l.zMax);
        const size_t k = static_cast<size_t>(std::max(0.0f, std::round(t / paso) - 1.0f));
        for (const Amenaza& a : amenazas) {
          glm::vec3 q = a.posicion + a.velocidad * t;
          if (!a.ruta.empty()) {
            if (k >= a.ruta.size()) continue;
            q = a.ruta[k];
          }
          const float ex = q.x - sx, ez = q.z - sz;
          const float e = (std::sqrt(ex * ex + ez * ez) - a.radio) + t * 0.6f;
          if (e < holgura) holgura = e;
        }
      }
      float acuerdo;
      if (dx != 0 || dz != 0) {
        const glm::vec3 u = glm::normalize(glm::vec3(static_cast<float>(dx), 0.0f, static_cast<float>(dz)));
        acuerdo = largo > 0.3f ? (u.x * deseo.x + u.z * deseo.z) / largo : -0.2f;
      } else {
        acuerdo = largo > 0.3f ? 0.0f : 0.3f;
      }
      const float puntaje = std::min(holgura, 1.5f) * 4.0f + acuerdo;
      if (puntaje > mejor + 1e-4f) {
        mejor = puntaje;
        elegido = glm::ivec2(dx, dz);
      }
    }
  return elegido;
}

}  // namespace

// Seeded crowds of every size the stages make (none, a few, a swarm), shots and
// foes on paths that end early or late, ships in the open, on the field's edges
// and corners and outside it, at every speed: the kept working room chooses the
// very move the plain weighing does.
TEST(ElegirMovimiento, ComoPesarCadaJugadaSola) {
  std::mt19937 azar(20261219);
  auto en = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(azar); };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  piloto::PlanMovimiento plan;
  int conAmenaza = 0;
  for (int caso = 0; caso < 1500; ++caso) {
    const int cuantas = caso % 7 == 0 ? 0 : static_cast<int>(azar() % (caso % 5 == 0 ? 40 : 9));
    glm::vec3 p(en(kCampo.xMin - 1.0f, kCampo.xMax + 1.0f), 0.0f, en(kCampo.zMin - 1.0f, kCampo.zMax + 1.0f));
    switch (caso % 6) {  // the edges and corners the clamp keeps the ship on
      case 1: p.x = kCampo.xMin; break;
      case 2: p.x = kCampo.xMax; p.z = kCampo.zMin; break;
      case 3: p.z = kCampo.zMax; break;
      default: break;
    }
    std::vector<Amenaza> amenazas;
    for (int j = 0; j < cuantas; ++j) {
      const glm::vec3 q = p + glm::vec3(en(-16.0f, 16.0f), 0.0f, en(-6.0f, 16.0f));
      if (azar() % 2) {
        amenazas.push_back(disparo(q, glm::vec3(en(-12.0f, 12.0f), 0.0f, en(-40.0f, 5.0f)), en(1.4f, 3.0f)));
      } else {
        std::vector<glm::vec3> ruta(azar() % 70);
        glm::vec3 v(en(-0.4f, 0.4f), 0.0f, en(-0.5f, 0.1f));
        glm::vec3 at = q;
        for (glm::vec3& r : ruta) r = (at += v);
        amenazas.push_back(conRuta(std::move(ruta), en(1.8f, 7.8f)));
      }
      if (azar() % 50 == 0) amenazas.back().posicion.x = nan;
    }
    conAmenaza += !amenazas.empty();
    const glm::vec3 deseo(en(-6.0f, 6.0f), 0.0f, en(-6.0f, 6.0f));
    const float velocidad = caso % 9 == 0 ? 0.0f : en(4.0f, 22.0f);
    const float paso = caso % 11 == 0 ? 0.05f : kPasoJuego;
    ASSERT_EQ(piloto::elegirMovimiento(kCampo, velocidad, p, deseo, amenazas, paso, plan),
              elegirUnoAUno(kCampo, velocidad, p, deseo, amenazas, paso))
        << "case " << caso << " with " << amenazas.size() << " threats";
  }
  EXPECT_GT(conAmenaza, 1000);
}

// Threats placed on either side of the reach of every move at the first
// moments (the ship's places spread a box that grows with the look-ahead; a
// threat that stays a safe berth beyond it is not weighed): alongside the
// box on each side and at a corner, beyond the field's edge where the box is
// held inside the field, on a path that ends, at no place and at an endless
// one; and a giant foe that leaves every move hopeless at once, so each
// looks no further. On both sides of that reach the choice is the plain
// weighing's.
TEST(ElegirMovimiento, AmenazasJustoAlAlcanceDeLasJugadas) {
  const glm::vec3 centro(-7.0f, 0.0f, -5.0f);
  const glm::vec3 borde(kCampo.xMax, 0.0f, -5.0f);  // on the field's right edge
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  constexpr float kRadio = 1.85f, kVelocidad = 10.0f;
  // A shot as far beyond the box as a safe berth at the first moment takes
  // (its radius, the berth, less what the first moment's later count gives),
  // plus `mas`, flying along with the box's side (`lado`: the way out).
  auto alLado = [&](glm::vec3 p, glm::vec3 lado, float mas) {
    const float gap = kRadio + 1.5f - 0.05f * 0.6f + mas;
    const glm::vec3 u = glm::normalize(lado);
    return disparo(p + u * gap, lado * kVelocidad, kRadio);
  };
  const float fuera = 2e-3f, dentro = -2e-3f;
  // A wanted way a hair nearer right than up and right: right wins by a hair
  // unless its berth falls a hair short of a safe one.
  const float angulo = 0.39270f - 0.0052f;
  const glm::vec3 casiDerecha(5.0f * std::cos(angulo), 0.0f, 5.0f * std::sin(angulo));
  std::vector<glm::vec3> ruta(20, centro + glm::vec3(2.5f, 0.0f, 0.0f));
  // A giant foe right on the ship for the first moment, then on the place
  // the move down and left has the ship: every move is hopeless at once and
  // looks no further, so that later meeting does not count.
  std::vector<glm::vec3> gigante(60, centro);
  for (size_t k = 3; k < gigante.size(); ++k) {
    const float t = static_cast<float>(k + 1) * kPasoJuego;
    gigante[k] = centro + glm::vec3(-kVelocidad * t, 0.0f, -kVelocidad * t);
  }
  Caso casos[] = {
      {"alongside on the right, just out of reach", centro, {5, 0, 0}, {alLado(centro, {1, 0, 0}, fuera)}, {1, 0}},
      {"alongside on the right, just in reach", centro, {5, 0, 0}, {alLado(centro, {1, 0, 0}, dentro)}, {1, 0}},
      {"alongside the wanted way, a hair out of reach: it holds", centro, casiDerecha,
       {alLado(centro, {1, 0, 0}, fuera)}, {1, 0}},
      {"alongside the wanted way, a hair in reach: the move beside it wins by a hair", centro, casiDerecha,
       {alLado(centro, {1, 0, 0}, dentro)}, {1, 1}},
      {"alongside on the left, just out of reach", centro, {-5, 0, 0}, {alLado(centro, {-1, 0, 0}, fuera)}, {-1, 0}},
      {"alongside on the left, just in reach", centro, {-5, 0, 0}, {alLado(centro, {-1, 0, 0}, dentro)}, {-1, 0}},
      {"ahead, just out of reach", centro, {0, 0, 5}, {alLado(centro, {0, 0, 1}, fuera)}, {0, 1}},
      {"ahead, just in reach", centro, {0, 0, 5}, {alLado(centro, {0, 0, 1}, dentro)}, {0, 1}},
      {"behind, just out of reach", centro, {0, 0, -5}, {alLado(centro, {0, 0, -1}, fuera)}, {0, -1}},
      {"behind, just in reach", centro, {0, 0, -5}, {alLado(centro, {0, 0, -1}, dentro)}, {0, -1}},
      {"off a corner, just out of reach", centro, {5, 0, 5}, {alLado(centro, {1, 0, 1}, fuera)}, {1, 1}},
      {"off a corner, just in reach", centro, {5, 0, 5}, {alLado(centro, {1, 0, 1}, dentro)}, {1, 1}},
      {"beyond the field's edge the ship cannot cross, out of reach", borde, {5, 0, 0},
       {disparo(borde + glm::vec3(kRadio + 1.5f + fuera, 0, 0), {0, 0, 0}, kRadio)}, {1, 0}},
      {"beyond the field's edge, in reach", borde, {5, 0, 0},
       {disparo(borde + glm::vec3(kRadio + 1.2f, 0, 0), {0, 0, 0}, kRadio)}, {1, 0}},
      {"a foe close by whose path ends early, among shots out of reach", centro, {5, 0, 0},
       {alLado(centro, {-1, 0, 0}, fuera), conRuta(ruta), alLado(centro, {0, 0, 1}, fuera)}, {-1, -1}},
      {"a giant foe on the ship: each move's berth as it stood when it stopped looking", centro, {0, 0, 0},
       {conRuta(gigante, 20.0f)}, {-1, -1}},
      {"at no place and at an endless place, beside one in reach", centro, {5, 0, 0},
       {disparo({nan, 0, nan}, {0, 0, 0}), disparo({inf, 0, -5}, {0, 0, 0}), alLado(centro, {1, 0, 0}, dentro),
        disparo({-7, 0, inf}, {0, 0, 0})},
       {1, 0}},
  };
  for (const Caso& c : casos) {
    piloto::PlanMovimiento plan;
    const glm::ivec2 m = piloto::elegirMovimiento(kCampo, kVelocidad, c.p, c.deseo, c.amenazas, kPasoJuego, plan);
    EXPECT_EQ(m, elegirUnoAUno(kCampo, kVelocidad, c.p, c.deseo, c.amenazas, kPasoJuego)) << c.nombre;
    EXPECT_EQ(m, c.esperado) << c.nombre;
  }
}
