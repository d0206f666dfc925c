#include "pilots/pilotoAutomatico.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <optional>
#include <numeric>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "ship/class_nave.hpp"
#include "enemies/controlEnemigo.hpp"
#include "stages/LevelGeneration.hpp"
#include "stages/aterrizarNave.hpp"
#include "stages/aterrizarNaveAsteroides.hpp"

using engine::GameObject;
using engine::Input;
using engine::Key;

namespace piloto {

namespace {

class_nave* buscarNave(engine::World&) { return class_nave::deEscena(); }

// An object a find of the active ones would answer.
bool enJuego(const GameObject& o) { return o.activeInHierarchy() && !o.destroyPending(); }

int sumaElementos(const class_nave& n) {
  long long s = std::accumulate(n.cantElementosPerfil.begin(), n.cantElementosPerfil.end(), 0LL);
  return static_cast<int>(std::min<long long>(s, 1LL << 30));
}

// (Their lengths known here: no tag is measured again at each look-up.)
constexpr std::string_view kAmenazas[] = {
    "meteoro",  "disparar_enemigo", "enemigo1", "enemigo2",  "enemigo3",      "enemigo4",        "enemigo5",
    "enemigo6", "enemigo7",         "enemigo8", "enemigo9",  "enemigo10",     "aguijon",         "misilBoss",
    "golpeColaBoss", "golpeCuerpoBoss", "golpeCabezaBoss"};

constexpr double kEsperaParadaMax = 8.0;  // game seconds a stop waits at most for a clear sky
constexpr double kEsperaTableroMax = 20.0;  // and at most for a board that does not show

// No foe body or enemy shot near the ship (a clear sky to take off from a stop).
bool cieloDespejado(engine::World& w, glm::vec3 p) {
  for (std::string_view tag : kAmenazas)
    for (GameObject* o : w.findAllWithTag(tag)) {
      glm::vec3 d = o->transform().position() - p;
      d.y = 0.0f;
      // Foes come from ahead (+z): a wider berth there.
      if (std::fabs(d.x) < 4.5f && d.z > -3.0f && d.z < 9.0f) return false;
    }
  return true;
}

constexpr bool esDisparo(std::string_view t) {
  return t == "disparar_enemigo" || t == "aguijon" || t == "misilBoss";
}

// How near a threat's centre may come before it touches the ship (its collider's
// size across the ground plane plus the ship's), with a margin for what the look
// ahead cannot know.
constexpr float kHorizonte = 1.1f;      // game seconds the pilot looks ahead
constexpr float kMargenDisparo = 0.45f;  // berth kept from a shot beyond the touch
constexpr float kMargenCuerpo = 0.8f;    // and from a foe body
float radioDe(const GameObject& o, bool disparo) {
  constexpr float kRadioNave = 1.0f;
  float r = disparo ? 0.4f : 1.0f;
  if (const auto* c = o.getComponent<engine::Collider>()) {
    const engine::Bounds b = c->bounds();
    r = std::max(r, std::max(b.extents.x, b.extents.z));
  }
  return kRadioNave + std::min(r, 6.0f) + (disparo ? kMargenDisparo : kMargenCuerpo);
}

// The boss's reward cube, once it shows.
GameObject* cuboRecompensa(engine::World& w) { return w.findWithTag("cuboPoder"); }

}  // namespace

const char* nombreFin(Fin f) {
  switch (f) {
    case Fin::Aterrizaje: return "landing pad";
    case Fin::GameOver: return "game over";
    case Fin::LimiteFrames: return "frame limit";
    case Fin::EnCurso: break;
  }
  return "running";
}

std::string lineaResumen(const Resumen& r) {
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "autopilot: scene=%s frames=%lld game_s=%.2f wall_s=%.2f score=%d level=%d kills=%d deaths=%d "
                "elements=%d end=%s",
                r.escena.c_str(), r.frames, r.segundosJuego, r.segundosReales, r.score, r.nivel, r.kills, r.muertes,
                r.elementos, nombreFin(r.fin));
  return buf;
}

pilotoAutomatico::pilotoAutomatico(uint64_t semilla) : azar_(semilla ^ 0xA5A5F00Dull) {}

// The asteroid stage's pads and the planet stage's generator are objects of
// their scene: a ship seen for the first time looks them up again.
void pilotoAutomatico::mirarEscena(engine::World& world, class_nave* nave) const {
  if (naveVista_.get() == nave) return;
  naveVista_ = nave;
  nivel_ = world.findObjectOfType<LevelGeneration>(true);
  pistas_.clear();
  for (auto* p : world.findObjectsOfType<aterrizarNaveAsteroides>(true)) pistas_.emplace_back(p);
}

LevelGeneration* pilotoAutomatico::nivel(engine::World& world, class_nave* nave) const {
  mirarEscena(world, nave);
  LevelGeneration* lg = nivel_.get();
  return lg && enJuego(lg->gameObject()) ? lg : nullptr;
}

void pilotoAutomatico::soltar() {
  for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down}) Input::setKey(k, false);
  for (const char* b : {"gun", "bomba", "misil", "turbo", "continuar"}) Input::setButton(b, false);
}

glm::vec3 pilotoAutomatico::elegirDestino(const class_nave& nave) {
  const cuadrado& l = nave.Limite;
  std::uniform_real_distribution<float> x(l.xMin + 1.0f, std::max(l.xMin + 1.0f, l.xMax - 1.0f));
  std::uniform_real_distribution<float> z(l.zMin + 2.0f, std::max(l.zMin + 2.0f, l.zMin + 0.45f * (l.zMax - l.zMin)));
  return glm::vec3(x(azar_), 0.0f, z(azar_));
}

void pilotoAutomatico::pilotar(engine::World& world) {
  class_nave* nave = buscarNave(world);
  if (!nave) return soltar();
  if (elementosAlInicio_ < 0) elementosAlInicio_ = sumaElementos(*nave);
  const double ahora = world.time();
  const glm::vec3 p = nave->posicionCuerpo();
  // The stops' continue button, a second after the ship has landed on an intermediate pad.
  auto* lg = nivel(world, nave);
  if (nave->aterrizarNavePlaneta) {
    if (aterrizadoDesde_ < 0) aterrizadoDesde_ = ahora;
    if (paradaDesde_ < 0) paradaDesde_ = ahora;
    soltar();
    // The stop's continue press (also at the last stop, which calls the boss),
    // once the summary board shows (the continue is its button) and no foe is
    // about to fly into the ship as it rises unprotected from the pad (a player
    // waits for a clear sky too), or after a long wait anyway.
    const bool tablero = nave->MenuScoreLlegadaAsteroide && nave->MenuScoreLlegadaAsteroide->activeInHierarchy();
    if (tablero && tableroDesde_ < 0) tableroDesde_ = ahora;
    if (lg && lg->tope && ahora - aterrizadoDesde_ >= 1.0 &&
        ((tablero && ahora - tableroDesde_ >= 0.5 && (cieloDespejado(world, p) || ahora - paradaDesde_ >= kEsperaParadaMax)) ||
         ahora - paradaDesde_ >= kEsperaTableroMax)) {
      Input::setButton("continuar", true);
      aterrizadoDesde_ = ahora;
    }
    return;
  }
  aterrizadoDesde_ = -1.0;
  paradaDesde_ = -1.0;
  tableroDesde_ = -1.0;

  // Where to go: an open pad, else a wandering point in the lower part of the field.
  glm::vec3 objetivo;
  // The landing pad to fly to, when one is open.
  const GameObject* pad = nullptr;
  for (auto& p : pistas_)
    if (p && enJuego(p->gameObject())) {
      pad = &p->gameObject();
      break;
    }
  if (!pad && lg && lg->tope)
    for (auto* p : world.findObjectsOfType<aterrizarNave>()) {
      pad = &p->gameObject();
      break;
    }
  enFila_ = false;
  // Every threat tag's objects, looked up once a step for the aim and the dodge.
  static_assert(std::extent_v<decltype(listas_)> == std::size(kAmenazas));
  for (size_t i = 0; i < std::size(kAmenazas); ++i) world.findAllWithTag(kAmenazas[i], listas_[i]);
  if (const GameObject* cubo = cuboRecompensa(world)) {
    objetivo = cubo->transform().position();
  } else if (pad && pad->activeInHierarchy()) {
    objetivo = pad->transform().position();
  } else {
    if (ahora >= cambioDestino_) {
      destino_ = elegirDestino(*nave);
      cambioDestino_ = ahora + std::uniform_real_distribution<double>(1.5, 4.0)(azar_);
    }
    objetivo = destino_;
    // Line up under the nearest foe or asteroid well ahead, so the shots reach it
    // (every asteroid broken counts on the board's ranking).
    // The rocks, the boss's head and the foe kinds, in that order.
    static constexpr int kBlancos[] = {0, 16, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    float mejor = 1e9f;
    for (int k = -1; k <= 10; ++k)
      for (GameObject* o : listas_[kBlancos[k + 1]]) {
        const glm::vec3 q = o->transform().position();
        const float dz = q.z - p.z;
        if (dz > 7.0f && q.z < nave->Limite.zMax + 4.0f && dz < mejor) {
          mejor = dz;
          objetivo.x = q.x;
        }
        // A foe right ahead in the ship's column: a missile flies straight up at it.
        if (k >= 0 && dz > 2.0f && q.z < nave->Limite.zMax && std::fabs(q.x - p.x) < 1.2f) enFila_ = true;
      }
  }
  glm::vec3 rumbo = objetivo - p;
  rumbo.y = 0.0f;
  // What may hit the ship soon: every shot and foe body near, where it is, how it
  // moves (a shot's own velocity, a body's motion since the last step) and how
  // near its centre may come before it touches the ship.
  cuantas_ = 0;
  int cercanos = 0, cuerposCerca = 0;
  ahoraEn_.clear();
  const float dt = static_cast<float>(std::max(1e-3, world.fixedStepMicros() * 1e-6));
  auto antesEn = [this](const GameObject* o) -> const glm::vec3* {
    auto it = std::lower_bound(posiciones_.begin(), posiciones_.end(), o,
                               [](const auto& e, const GameObject* k) { return std::less<>{}(e.first, k); });
    return it != posiciones_.end() && it->first == o ? &it->second : nullptr;
  };
  for (size_t i = 0; i < std::size(kAmenazas); ++i) {
    const std::string_view tag = kAmenazas[i];
    const bool disparo = esDisparo(tag);
    for (GameObject* o : listas_[i]) {
      const glm::vec3 q = o->transform().position();
      ahoraEn_.emplace_back(o, q);
      glm::vec3 d = p - q;
      d.y = 0.0f;
      const float dist = std::sqrt(d.x * d.x + d.z * d.z);
      if (dist > 16.0f) continue;
      glm::vec3 v(0.0f);
      if (auto* rb = o->getComponent<engine::Rigidbody>(); rb && glm::dot(rb->velocity, rb->velocity) > 1e-4f) {
        v = rb->velocity;
      } else if (const glm::vec3* antes = antesEn(o)) {
        v = (q - *antes) / dt;
        if (glm::dot(v, v) > 2500.0f) v = glm::vec3(0.0f);  // a jump, not a motion
      }
      v.y = 0.0f;
      if (dist < 6.5f && q.z > p.z - 4.0f) ++cercanos;
      if (dist < 5.5f && tag[0] == 'e') ++cuerposCerca;
      if (cuantas_ == amenazas_.size()) amenazas_.emplace_back();
      Amenaza& a = amenazas_[cuantas_++];
      a.posicion = glm::vec3(q.x, 0.0f, q.z);
      a.velocidad = v;
      a.radio = radioDe(*o, disparo);
      a.ruta.clear();
      // A regular kind's path is known: where it goes, step by step (a player
      // learns the patterns).
      if (auto* e = o->getComponent<controlEnemigoComun>())
        e->rumboPrevisto(static_cast<int>(kHorizonte / dt) + 2, nave->transform().position(), a.ruta);
    }
  }
  // An object holds one tag: every address shows once.
  std::sort(ahoraEn_.begin(), ahoraEn_.end(),
            [](const auto& a, const auto& b) { return std::less<>{}(a.first, b.first); });
  posiciones_.swap(ahoraEn_);
  // Keep off the high ground: look down on a grid around and ahead of the ship
  // (the ground comes from +z) and steer toward the column with the least high
  // ground, nearest rows weighing most; back off when the ground right ahead is high.
  // (Every fifth step: the ground moves slowly.)
  if (++pasos_ % 5 == 0) {
    static constexpr float kColumnas[] = {0.0f, -2.5f, 2.5f, -5.0f, 5.0f, -8.0f, 8.0f};
    static constexpr float kFilas[] = {-1.5f, 0.0f, 2.0f, 4.5f, 7.5f};
    static constexpr float kPesos[] = {4.0f, 4.0f, 3.0f, 2.0f, 1.0f};
    huidaTerreno_ = glm::vec3(0.0f);
    if (lg) {
      // Every look down of this step, cast together before anything moves
      // (a column outside the field is never chosen, so it is not looked at).
      constexpr int C = static_cast<int>(std::size(kColumnas)), F = static_cast<int>(std::size(kFilas));
      bool dentro[C];
      std::array<engine::Ray, C * F> rayos;
      std::array<std::optional<engine::RaycastHit>, C * F> golpes;
      size_t cuantos = 0;
      int rayo[C][F];
      for (int c = 0; c < C; ++c) {
        const float x = p.x + kColumnas[c];
        dentro[c] = !(x < nave->Limite.xMin - 0.5f || x > nave->Limite.xMax + 0.5f);
        for (int f = 0; f < F; ++f) {
          rayo[c][f] = -1;
          if (c != 0 && !dentro[c]) continue;
          const glm::vec3 q = p + glm::vec3(kColumnas[c], 0.0f, kFilas[f]);
          rayo[c][f] = static_cast<int>(cuantos);
          rayos[cuantos++] = engine::Ray(glm::vec3(q.x, 60.0f, q.z), glm::vec3(0, -1, 0));
        }
      }
      engine::Physics::raycastAll(std::span<const engine::Ray>(rayos.data(), cuantos), golpes, 120.0f,
                                  engine::kAllLayers, engine::TriggerQuery::Ignore);
      auto alta = [&](int c, int f) {
        const auto& hit = golpes[static_cast<size_t>(rayo[c][f])];
        return hit && hit->collider && hit->collider->gameObject().compareTag("levelTile") && hit->point.y > p.y - 2.5f;
      };
      float costo[C];
      for (int c = 0; c < C; ++c) {
        costo[c] = std::fabs(kColumnas[c]) * 0.05f;
        if (!dentro[c]) {
          costo[c] += 100.0f;
          continue;
        }
        for (int f = 0; f < F; ++f)
          if (alta(c, f)) costo[c] += kPesos[f];
      }
      int mejor = 0;
      for (int c = 1; c < C; ++c)
        if (costo[c] < costo[mejor] - 0.5f) mejor = c;
      if (costo[0] > 0.5f) {
        if (mejor != 0) huidaTerreno_.x = kColumnas[mejor] > 0 ? 0.45f : -0.45f;
        // Right ahead and right under: the third and second rows of the middle column.
        if (alta(0, 2) || alta(0, 1)) huidaTerreno_.z = mejor != 0 ? -0.2f : -0.45f;
      }
    }
  }
  // The way the pilot wants to go, then the move that keeps a safe berth from
  // everything flying at the ship over the next second.
  const glm::vec3 deseo = rumbo * 0.25f + huidaTerreno_ * 9.0f;
  const glm::ivec2 movimiento = elegirMovimiento(nave->Limite, nave->getVelocidad(), p, deseo,
                                                 std::span<const Amenaza>(amenazas_.data(), cuantas_), dt, plan_);
  Input::setKey(Key::Right, movimiento.x > 0);
  Input::setKey(Key::Left, movimiento.x < 0);
  Input::setKey(Key::Up, movimiento.y > 0);
  Input::setKey(Key::Down, movimiento.y < 0);

  // Fire all the time; bombs and missiles now and then when foes are near.
  Input::setButton("gun", true);
  std::uniform_int_distribution<int> tirada(0, 999);
  const bool foes = cercanos > 0;
  // An enemy close by: a missile or a bomb at it much sooner.
  Input::setButton("bomba", foes && nave->cargaBombas() > 0 && tirada(azar_) < (cuerposCerca ? 30 : 8));
  Input::setButton("misil", nave->cargaMisiles() > 0 && (enFila_ || (foes && tirada(azar_) < (cuerposCerca ? 50 : 10))));
  Input::setButton("turbo", tirada(azar_) < 2);
}

namespace {

// Four lanes of floats, one move each: the nine moves are weighed four at a
// time. Every lane does the very operations a lone float would, in the same
// order, so each move's berth comes out bit for bit as if weighed alone.
#if defined(__SSE2__)
using Carril = __m128;
inline Carril repetir(float v) { return _mm_set1_ps(v); }
inline Carril juntar(float a, float b, float c, float d) { return _mm_setr_ps(a, b, c, d); }
inline void guardar(float* d, Carril v) { _mm_storeu_ps(d, v); }
inline Carril resta(Carril a, Carril b) { return _mm_sub_ps(a, b); }
inline Carril suma(Carril a, Carril b) { return _mm_add_ps(a, b); }
inline Carril producto(Carril a, Carril b) { return _mm_mul_ps(a, b); }
inline Carril raiz(Carril a) { return _mm_sqrt_ps(a); }
// std::min(h, e) lane by lane: e where e < h, else h (a NaN keeps h, as there).
inline Carril menor(Carril h, Carril e) { return _mm_min_ps(e, h); }
// Lanes where h > lim (a NaN counts as not), and h kept in the other lanes.
inline Carril mayor(Carril h, Carril lim) { return _mm_cmpgt_ps(h, lim); }
inline Carril elegir(Carril mascara, Carril si, Carril no) {
  return _mm_or_ps(_mm_and_ps(mascara, si), _mm_andnot_ps(mascara, no));
}
inline bool alguno(Carril mascara) { return _mm_movemask_ps(mascara) != 0; }
inline Carril cargar(const float* s) { return _mm_loadu_ps(s); }
// a > b ? a : b lane by lane.
inline Carril mayorDe(Carril a, Carril b) { return _mm_max_ps(a, b); }
// Bit c set where lane c of a >= b (a NaN counts as not).
inline int noMenores(Carril a, Carril b) { return _mm_movemask_ps(_mm_cmpge_ps(a, b)); }
#else
struct Carril {
  float v[4];
  bool m[4];
};
inline Carril repetir(float x) { return {{x, x, x, x}, {}}; }
inline Carril juntar(float a, float b, float c, float d) { return {{a, b, c, d}, {}}; }
inline void guardar(float* d, Carril c) { std::copy(c.v, c.v + 4, d); }
template <class F>
inline Carril cadaUno(Carril a, Carril b, F f) {
  Carril r{};
  for (int i = 0; i < 4; ++i) r.v[i] = f(a.v[i], b.v[i]);
  return r;
}
inline Carril resta(Carril a, Carril b) { return cadaUno(a, b, [](float x, float y) { return x - y; }); }
inline Carril suma(Carril a, Carril b) { return cadaUno(a, b, [](float x, float y) { return x + y; }); }
inline Carril producto(Carril a, Carril b) { return cadaUno(a, b, [](float x, float y) { return x * y; }); }
inline Carril raiz(Carril a) { return cadaUno(a, a, [](float x, float) { return std::sqrt(x); }); }
inline Carril menor(Carril h, Carril e) { return cadaUno(h, e, [](float x, float y) { return std::min(x, y); }); }
inline Carril mayor(Carril h, Carril lim) {
  Carril r{};
  for (int i = 0; i < 4; ++i) r.m[i] = h.v[i] > lim.v[i];
  return r;
}
inline Carril elegir(Carril mascara, Carril si, Carril no) {
  Carril r{};
  for (int i = 0; i < 4; ++i) r.v[i] = mascara.m[i] ? si.v[i] : no.v[i];
  return r;
}
inline bool alguno(Carril mascara) { return mascara.m[0] || mascara.m[1] || mascara.m[2] || mascara.m[3]; }
inline Carril cargar(const float* s) { return {{s[0], s[1], s[2], s[3]}, {}}; }
inline Carril mayorDe(Carril a, Carril b) { return cadaUno(a, b, [](float x, float y) { return x > y ? x : y; }); }
inline int noMenores(Carril a, Carril b) {
  int r = 0;
  for (int i = 0; i < 4; ++i) r |= (a.v[i] >= b.v[i] ? 1 : 0) << i;
  return r;
}
#endif

}  // namespace

glm::ivec2 elegirMovimiento(const cuadrado& l, float velocidadNave, glm::vec3 p, glm::vec3 deseo,
                            std::span<const Amenaza> amenazas, float paso, PlanMovimiento& plan) {
  constexpr float kPaso = 0.05f, kHolgura = 1.5f;
  const float velocidad = std::max(1.0f, velocidadNave);
  const float largo = std::sqrt(deseo.x * deseo.x + deseo.z * deseo.z);
  // The look-ahead's moments (the same for every move).
  plan.momentos.clear();
  for (float t = kPaso; t <= kHorizonte + 1e-4f; t += kPaso) plan.momentos.push_back(t);
  const size_t T = plan.momentos.size(), n = amenazas.size(), n4 = (n + 3) / 4 * 4;
  constexpr float kNingunLugar = std::numeric_limits<float>::infinity();
  for (auto* v : {&plan.px, &plan.pz, &plan.vx, &plan.vz, &plan.radios, &plan.qx, &plan.qz}) v->resize(n4);
  plan.conRuta.clear();
  for (size_t j = 0; j < n4; ++j) {
    const Amenaza* a = j < n ? &amenazas[j] : nullptr;
    plan.px[j] = a ? a->posicion.x : kNingunLugar;
    plan.pz[j] = a ? a->posicion.z : kNingunLugar;
    plan.vx[j] = a ? a->velocidad.x : 0.0f;
    plan.vz[j] = a ? a->velocidad.z : 0.0f;
    plan.radios[j] = a ? a->radio : 0.0f;
    if (a && !a->ruta.empty()) plan.conRuta.push_back(j);
  }
  // The nine moves in the order they are weighed (down, none, up; then left,
  // none, right), four lanes to a group and the three groups side by side (a
  // threat read once for all of them); the twelfth lane repeats the ninth.
  constexpr int G = 3;
  int dxs[G][4], dzs[G][4];
  for (int grupo = 0; grupo < G; ++grupo)
    for (int c = 0; c < 4; ++c) {
      const int m = std::min(grupo * 4 + c, 8);
      dxs[grupo][c] = m % 3 - 1;
      dzs[grupo][c] = m / 3 - 1;
    }
  Carril h[G] = {repetir(kHolgura), repetir(kHolgura), repetir(kHolgura)};
  const Carril tope = repetir(-10.0f), holgada = repetir(kHolgura), cero = repetir(0.0f);
  for (size_t i = 0; i < T; ++i) {
    Carril activo[G];
    bool alguna = false;
    for (int g = 0; g < G; ++g) {
      activo[g] = mayor(h[g], tope);
      alguna = alguna || alguno(activo[g]);
    }
    if (!alguna) break;
    const float t = plan.momentos[i];
    // Where each move has the ship by then, kept inside its field: each move
    // goes left, straight or right, and back, straight or up, so there are
    // three places across and three along (put together in registers: lanes
    // written one by one to memory and read back as one would wait on the
    // writes).
    const float recorrido = velocidad * t;
    float xs[3], zs[3];
    for (int d = 0; d < 3; ++d) {
      xs[d] = std::clamp(p.x + static_cast<float>(d - 1) * recorrido, l.xMin, l.xMax);
      zs[d] = std::clamp(p.z + static_cast<float>(d - 1) * recorrido, l.zMin, l.zMax);
    }
    Carril SX[G], SZ[G], nueva[G];
    for (int g = 0; g < G; ++g) {
      auto x = [&](int c) { return xs[dxs[g][c] + 1]; };
      auto z = [&](int c) { return zs[dzs[g][c] + 1]; };
      SX[g] = juntar(x(0), x(1), x(2), x(3));
      SZ[g] = juntar(z(0), z(1), z(2), z(3));
      nueva[g] = h[g];
    }
    const Carril luego = repetir(t * 0.6f);
    // Where each threat stands then: where its motion has it, or for a foe
    // on its own path the step that falls at this moment (its pass may end
    // before then).
    const Carril T4 = repetir(t);
    for (size_t j = 0; j < n4; j += 4) {
      guardar(plan.qx.data() + j, suma(cargar(plan.px.data() + j), producto(cargar(plan.vx.data() + j), T4)));
      guardar(plan.qz.data() + j, suma(cargar(plan.pz.data() + j), producto(cargar(plan.vz.data() + j), T4)));
    }
    const size_t k = static_cast<size_t>(std::max(0.0f, std::round(t / paso) - 1.0f));
    for (size_t j : plan.conRuta) {
      const std::vector<glm::vec3>& ruta = amenazas[j].ruta;
      const bool fuera = k >= ruta.size();
      plan.qx[j] = fuera ? kNingunLugar : ruta[k].x;
      plan.qz[j] = fuera ? kNingunLugar : ruta[k].z;
    }
    // Only the threats that may come within a safe berth of some move are
    // weighed. Every move has the ship inside the box of these places; a
    // threat's gap to the box on each axis, put through the very operations
    // of the berth, can only come out no larger than its berth from any move
    // (each rounding keeps the order of values). A threat whose gap gives a
    // safe berth already cannot narrow a berth, which starts safe and only
    // narrows: leaving it out changes no bit. (A place at no place has an
    // endless gap; a NaN is weighed, as it narrows nothing either way.) The
    // rest are weighed in their order.
    const Carril xMin = repetir(std::min({xs[0], xs[1], xs[2]})), xMax = repetir(std::max({xs[0], xs[1], xs[2]}));
    const Carril zMin = repetir(std::min({zs[0], zs[1], zs[2]})), zMax = repetir(std::max({zs[0], zs[1], zs[2]}));
    const float* qx = plan.qx.data();
    const float* qz = plan.qz.data();
    const float* radios = plan.radios.data();
    for (size_t b = 0; b < n4; b += 4) {
      const Carril QX4 = cargar(qx + b), QZ4 = cargar(qz + b), R4 = cargar(radios + b);
      const Carril gx = mayorDe(mayorDe(resta(xMin, QX4), resta(QX4, xMax)), cero);
      const Carril gz = mayorDe(mayorDe(resta(zMin, QZ4), resta(QZ4, zMax)), cero);
      const Carril cota = suma(resta(raiz(suma(producto(gx, gx), producto(gz, gz))), R4), luego);
      for (unsigned cerca = ~static_cast<unsigned>(noMenores(cota, holgada)) & 0xFu; cerca != 0; cerca &= cerca - 1) {
        const size_t j = b + static_cast<size_t>(std::countr_zero(cerca));
        const Carril QX = repetir(qx[j]), QZ = repetir(qz[j]), R = repetir(radios[j]);
        for (int g = 0; g < G; ++g) {
          const Carril ex = resta(QX, SX[g]), ez = resta(QZ, SZ[g]);
          const Carril d = resta(raiz(suma(producto(ex, ex), producto(ez, ez))), R);
          nueva[g] = menor(nueva[g], suma(d, luego));
        }
      }
    }
    // A move whose berth is already hopeless stops looking further.
    for (int g = 0; g < G; ++g) h[g] = elegir(activo[g], nueva[g], h[g]);
  }
  float holguras[4 * G];
  for (int g = 0; g < G; ++g) guardar(holguras + g * 4, h[g]);
  glm::ivec2 elegido(0, 0);
  float mejor = -1e9f;
  for (int dz = -1; dz <= 1; ++dz)
    for (int dx = -1; dx <= 1; ++dx) {
      const float holgura = holguras[(dz + 1) * 3 + (dx + 1)];
      float acuerdo;
      if (dx != 0 || dz != 0) {
        const glm::vec3 u = glm::normalize(glm::vec3(static_cast<float>(dx), 0.0f, static_cast<float>(dz)));
        acuerdo = largo > 0.3f ? (u.x * deseo.x + u.z * deseo.z) / largo : -0.2f;
      } else {
        acuerdo = largo > 0.3f ? 0.0f : 0.3f;
      }
      const float puntaje = std::min(holgura, kHolgura) * 4.0f + acuerdo;
      if (puntaje > mejor + 1e-4f) {
        mejor = puntaje;
        elegido = glm::ivec2(dx, dz);
      }
    }
  return elegido;
}

Fin pilotoAutomatico::fin(engine::World& world) const {
  class_nave* nave = buscarNave(world);
  if (!nave) return Fin::EnCurso;
  if (nave->GameOver()) return Fin::GameOver;
  mirarEscena(world, nave);
  for (auto& p : pistas_)
    if (p && !p->gameObject().destroyPending() && p->aterrizajes() > 0) return Fin::Aterrizaje;
  if (auto* lg = nivel(world, nave); lg && lg->topefinal && nave->aterrizarNavePlaneta)
    return Fin::Aterrizaje;
  return Fin::EnCurso;
}

void pilotoAutomatico::rellenar(engine::World& world, Resumen& r) const {
  class_nave* nave = buscarNave(world);
  if (!nave) return;
  r.score = nave->getScore();
  r.nivel = nave->getNiveles();
  r.kills = nave->getEnemigosDestruidos() + nave->getAsteroidesDestruidos();
  r.muertes = nave->conteoMuertesNave;
  r.elementos = std::max(0, sumaElementos(*nave) - std::max(elementosAlInicio_, 0));
}

}  // namespace piloto
