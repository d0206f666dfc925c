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

// Four lanes of floats, four moments of the look-ahead each. Every lane does
// the very operations a lone float would, in the same order, so each berth
// comes out bit for bit as if weighed alone.
#if defined(__SSE2__)
using Carril = __m128;
inline Carril repetir(float v) { return _mm_set1_ps(v); }
inline Carril cargar(const float* s) { return _mm_loadu_ps(s); }
inline void guardar(float* d, Carril v) { _mm_storeu_ps(d, v); }
inline Carril resta(Carril a, Carril b) { return _mm_sub_ps(a, b); }
inline Carril suma(Carril a, Carril b) { return _mm_add_ps(a, b); }
inline Carril producto(Carril a, Carril b) { return _mm_mul_ps(a, b); }
inline Carril raiz(Carril a) { return _mm_sqrt_ps(a); }
// std::min(h, e) lane by lane: e where e < h, else h (a NaN e keeps h, as there).
inline Carril menor(Carril h, Carril e) { return _mm_min_ps(e, h); }
// a > b ? a : b lane by lane.
inline Carril mayorDe(Carril a, Carril b) { return _mm_max_ps(a, b); }
// std::clamp(v, lo, hi) lane by lane: lo where v < lo, else hi where hi < v, else v.
inline Carril acotar(Carril v, Carril lo, Carril hi) {
  const Carril bajo = _mm_cmplt_ps(v, lo), alto = _mm_cmplt_ps(hi, v);
  const Carril r = _mm_or_ps(_mm_and_ps(alto, hi), _mm_andnot_ps(alto, v));
  return _mm_or_ps(_mm_and_ps(bajo, lo), _mm_andnot_ps(bajo, r));
}
// The same where lo > hi is false (then lo where v < lo, and hi where hi < v).
inline Carril acotarEnOrden(Carril v, Carril lo, Carril hi) { return _mm_min_ps(hi, _mm_max_ps(lo, v)); }
// Bit c set where lane c of a >= b (a NaN counts as not).
inline int noMenores(Carril a, Carril b) { return _mm_movemask_ps(_mm_cmpge_ps(a, b)); }
// The least of the four lanes (none of them a NaN).
inline float elMenor(Carril a) {
  const Carril b = _mm_min_ps(a, _mm_shuffle_ps(a, a, _MM_SHUFFLE(1, 0, 3, 2)));
  return _mm_cvtss_f32(_mm_min_ps(b, _mm_shuffle_ps(b, b, _MM_SHUFFLE(2, 3, 0, 1))));
}
#else
struct Carril {
  float v[4];
};
inline Carril repetir(float x) { return {{x, x, x, x}}; }
inline Carril cargar(const float* s) { return {{s[0], s[1], s[2], s[3]}}; }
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
inline Carril mayorDe(Carril a, Carril b) { return cadaUno(a, b, [](float x, float y) { return x > y ? x : y; }); }
inline Carril acotar(Carril v, Carril lo, Carril hi) {
  Carril r{};
  for (int i = 0; i < 4; ++i) r.v[i] = std::clamp(v.v[i], lo.v[i], hi.v[i]);
  return r;
}
inline Carril acotarEnOrden(Carril v, Carril lo, Carril hi) { return acotar(v, lo, hi); }
inline int noMenores(Carril a, Carril b) {
  int r = 0;
  for (int i = 0; i < 4; ++i) r |= (a.v[i] >= b.v[i] ? 1 : 0) << i;
  return r;
}
inline float elMenor(Carril a) { return std::min({a.v[0], a.v[1], a.v[2], a.v[3]}); }
#endif

}  // namespace

namespace {

// Among the nine moves (in the order they are weighed: down, none, up; then
// left, none, right), the one that keeps a safe berth nearest the wanted way.
glm::ivec2 laMejor(const float (&holguras)[9], glm::vec3 deseo) {
  constexpr float kHolgura = 1.5f;
  // Each move's way (worked out once).
  static const std::array<glm::vec3, 9> kRumbos = [] {
    std::array<glm::vec3, 9> r{};
    for (int m = 0; m < 9; ++m)
      if (m != 4) r[m] = glm::normalize(glm::vec3(static_cast<float>(m % 3 - 1), 0.0f, static_cast<float>(m / 3 - 1)));
    return r;
  }();
  const float largo = std::sqrt(deseo.x * deseo.x + deseo.z * deseo.z);
  glm::ivec2 elegido(0, 0);
  float mejor = -1e9f;
  for (int dz = -1; dz <= 1; ++dz)
    for (int dx = -1; dx <= 1; ++dx) {
      const float holgura = holguras[(dz + 1) * 3 + (dx + 1)];
      float acuerdo;
      if (dx != 0 || dz != 0) {
        const glm::vec3& u = kRumbos[static_cast<size_t>((dz + 1) * 3 + (dx + 1))];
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

}  // namespace

// Each move's berth is the narrowest of its threats' berths over the moments
// it looks at, taken in order: a berth is set aside only by a strictly
// narrower one. A later moment's count (t * 0.6) is above zero, so no berth is
// a negative zero: two equal berths have the same bits, and the narrowest is
// the same float whatever the order they are met in. So here every move is
// weighed four moments at a time, threat by threat, and:
// - the later count is added once to the narrowest of a moment's gaps, not
//   to each: adding the same number keeps the order of values;
// - a move stops looking once its berth is hopeless; when its narrowest berth
//   over the whole look-ahead is not, it never stopped, and that berth is its
//   answer (else it is taken again moment by moment, with the stop);
// - at each four moments, only the threats that may come within a safe berth
//   of some move are weighed. At a moment every move has the ship inside the
//   box of the places the moves reach; a threat's gap to the box on each
//   axis, put through the very operations of the berth, comes out no larger
//   than its berth from any move (each rounding keeps the order of values).
//   A threat whose gap gives a safe berth already cannot narrow a berth,
//   which starts safe and only narrows. (A place at no place has an endless
//   gap; a NaN is weighed, and narrows nothing.)
glm::ivec2 elegirMovimiento(const cuadrado& l, float velocidadNave, glm::vec3 p, glm::vec3 deseo,
                            std::span<const Amenaza> amenazas, float paso, PlanMovimiento& plan) {
  constexpr float kPaso = 0.05f, kHolgura = 1.5f;
  constexpr float kNingunLugar = std::numeric_limits<float>::infinity();
  if (amenazas.empty()) {
    const float libres[9] = {kHolgura, kHolgura, kHolgura, kHolgura, kHolgura, kHolgura, kHolgura, kHolgura, kHolgura};
    return laMejor(libres, deseo);
  }
  const float velocidad = std::max(1.0f, velocidadNave);
  // The look-ahead's moments (the same for every step) and their later
  // counts, four lanes to a group; the spare lanes of the last group at no
  // moment (t = 0, the ship's places there at no place).
  if (plan.momentos.empty()) {
    for (float t = kPaso; t <= kHorizonte + 1e-4f; t += kPaso) plan.momentos.push_back(t);
    plan.ts.assign((plan.momentos.size() + 3) / 4 * 4, 0.0f);
    std::copy(plan.momentos.begin(), plan.momentos.end(), plan.ts.begin());
    for (float t : plan.ts) plan.luegos.push_back(t * 0.6f);
  }
  const size_t T = plan.momentos.size(), L = plan.ts.size();
  // Which step of a foe's own path falls at each moment (for this game step).
  if (plan.pasos.size() != T || std::bit_cast<uint32_t>(plan.paso) != std::bit_cast<uint32_t>(paso)) {
    plan.paso = paso;
    plan.pasos.resize(T);
    for (size_t i = 0; i < T; ++i)
      plan.pasos[i] = static_cast<size_t>(std::max(0.0f, std::round(plan.momentos[i] / paso) - 1.0f));
  }
  const size_t n = amenazas.size();
  // Room: the ship's places across and along (left / back, straight, right /
  // up) and their box; every threat's place at every moment; every move's
  // narrowest berth at every moment.
  plan.tabla.resize(L * (6 + 4) + n * L * 2 + 9 * L);
  const float* const ts = plan.ts.data();
  const float* const luegos = plan.luegos.data();
  float* const xs = plan.tabla.data();  // xs + d * L: the places of move across d - 1
  float* const zs = xs + 3 * L;
  float* const caja = zs + 3 * L;  // x from, x to, z from, z to
  float* const qs = caja + 4 * L;  // threat j: x at qs + 2 * j * L, z after them
  float* const bordes = qs + n * L * 2;  // move m: bordes + m * L
  const Carril xMin = repetir(l.xMin), xMax = repetir(l.xMax), zMin = repetir(l.zMin), zMax = repetir(l.zMax);
  const Carril px = repetir(p.x), pz = repetir(p.z), vel = repetir(velocidad);
  const bool enOrdenX = !(l.xMin > l.xMax), enOrdenZ = !(l.zMin > l.zMax);
  for (size_t v = 0; v < L; v += 4) {
    const Carril recorrido = producto(vel, cargar(ts + v));
    Carril x[3], z[3];
    for (int d = 0; d < 3; ++d) {
      const Carril paso4 = producto(repetir(static_cast<float>(d - 1)), recorrido);
      x[d] = enOrdenX ? acotarEnOrden(suma(px, paso4), xMin, xMax) : acotar(suma(px, paso4), xMin, xMax);
      z[d] = enOrdenZ ? acotarEnOrden(suma(pz, paso4), zMin, zMax) : acotar(suma(pz, paso4), zMin, zMax);
      guardar(xs + d * L + v, x[d]);
      guardar(zs + d * L + v, z[d]);
    }
    guardar(caja + v, menor(menor(x[0], x[1]), x[2]));
    guardar(caja + L + v, mayorDe(mayorDe(x[0], x[1]), x[2]));
    guardar(caja + 2 * L + v, menor(menor(z[0], z[1]), z[2]));
    guardar(caja + 3 * L + v, mayorDe(mayorDe(z[0], z[1]), z[2]));
  }
  for (size_t i = T; i < L; ++i)
    for (int d = 0; d < 4; ++d) {
      if (d < 3) xs[d * L + i] = zs[d * L + i] = kNingunLugar;
      caja[d * L + i] = kNingunLugar;
    }
  // Where each threat stands at each moment: where its motion has it, or for
  // a foe on its own path the step that falls then (at no place once its pass
  // has ended).
  for (size_t j = 0; j < n; ++j) {
    const Amenaza& a = amenazas[j];
    float* const qx = qs + 2 * j * L;
    float* const qz = qx + L;
    if (a.ruta.empty()) {
      const Carril ax = repetir(a.posicion.x), az = repetir(a.posicion.z);
      const Carril avx = repetir(a.velocidad.x), avz = repetir(a.velocidad.z);
      for (size_t v = 0; v < L; v += 4) {
        const Carril t4 = cargar(ts + v);
        guardar(qx + v, suma(ax, producto(avx, t4)));
        guardar(qz + v, suma(az, producto(avz, t4)));
      }
    } else {
      for (size_t i = 0; i < L; ++i) {
        const bool fuera = i >= T || plan.pasos[i] >= a.ruta.size();
        qx[i] = fuera ? kNingunLugar : a.ruta[plan.pasos[i]].x;
        qz[i] = fuera ? kNingunLugar : a.ruta[plan.pasos[i]].z;
      }
    }
  }
  // The nine moves in the order they are scored: down, none, up; then left,
  // none, right (move m goes m % 3 - 1 across and m / 3 - 1 along).
  const Carril holgada = repetir(kHolgura), cero = repetir(0.0f), lejos = repetir(kNingunLugar);
  for (size_t v = 0; v < L; v += 4) {
    const Carril X[3] = {cargar(xs + v), cargar(xs + L + v), cargar(xs + 2 * L + v)};
    const Carril Z[3] = {cargar(zs + v), cargar(zs + L + v), cargar(zs + 2 * L + v)};
    const Carril cx0 = cargar(caja + v), cx1 = cargar(caja + L + v);
    const Carril cz0 = cargar(caja + 2 * L + v), cz1 = cargar(caja + 3 * L + v);
    const Carril luego = cargar(luegos + v);
    Carril gap[9];
    for (Carril& g : gap) g = lejos;
    for (size_t j = 0; j < n; ++j) {
      const Carril QX = cargar(qs + 2 * j * L + v), QZ = cargar(qs + 2 * j * L + L + v);
      const Carril R = repetir(amenazas[j].radio);
      const Carril gx = mayorDe(mayorDe(resta(cx0, QX), resta(QX, cx1)), cero);
      const Carril gz = mayorDe(mayorDe(resta(cz0, QZ), resta(QZ, cz1)), cero);
      const Carril cota = suma(resta(raiz(suma(producto(gx, gx), producto(gz, gz))), R), luego);
      if (noMenores(cota, holgada) == 0xF) continue;
      Carril ex2[3], ez2[3];
      for (int d = 0; d < 3; ++d) {
        const Carril ex = resta(QX, X[d]), ez = resta(QZ, Z[d]);
        ex2[d] = producto(ex, ex);
        ez2[d] = producto(ez, ez);
      }
      for (int m = 0; m < 9; ++m) gap[m] = menor(gap[m], resta(raiz(suma(ex2[m % 3], ez2[m / 3])), R));
    }
    for (int m = 0; m < 9; ++m) guardar(bordes + m * L + v, suma(gap[m], luego));
  }
  float holguras[9];
  for (int m = 0; m < 9; ++m) {
    const float* b = bordes + m * L;
    Carril menorDeTodos = lejos;
    for (size_t v = 0; v < L; v += 4) menorDeTodos = menor(menorDeTodos, cargar(b + v));
    const float e = elMenor(menorDeTodos);
    float h = e < kHolgura ? e : kHolgura;
    // A move whose berth is already hopeless stops looking further.
    if (!(h > -10.0f)) {
      h = kHolgura;
      for (size_t i = 0; i < T && h > -10.0f; ++i) h = b[i] < h ? b[i] : h;
    }
    holguras[m] = h;
  }
  return laMejor(holguras, deseo);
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
