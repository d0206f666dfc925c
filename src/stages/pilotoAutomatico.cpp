/*
 * Flies the ship without a person at the controls. A call of pilotar reads the world, picks a
 * target, adds pushes away from threats and high ground, and turns the sum into held keys and
 * buttons in engine::Input. fin tells from the ship and the pads whether the run has ended,
 * rellenar copies the ship's counters into a Resumen, and lineaResumen prints it. The first
 * pilotar call that finds a ship stores its element count, which rellenar later subtracts, so
 * pilotar has to run before the summary is filled.
 */
#include "stages/pilotoAutomatico.hpp"

#include <cmath>
#include <cstdio>
#include <numeric>

#include "engine/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "ship/class_nave.hpp"
#include "stages/LevelGeneration.hpp"
#include "stages/aterrizarNave.hpp"
#include "stages/aterrizarNaveAsteroides.hpp"

using engine::GameObject;
using engine::Input;
using engine::Key;

namespace piloto {

namespace {

// Null both when no object is called "nave" and when it lacks the component, so callers need one
// check.
class_nave* buscarNave(engine::World& w) {
  GameObject* n = w.find("nave");
  return n ? n->getComponent<class_nave>() : nullptr;
}

// The landing pad to fly to, when one is open.
GameObject* padAbierto(engine::World& w) {
  // The loop returns on its first turn: the first pad found wins, whatever its distance.
  for (auto* p : w.findObjectsOfType<aterrizarNaveAsteroides>()) return &p->gameObject();
  // A planet pad counts only while the level generator has `tope` set; before that the ship keeps
  // wandering.
  if (auto* lg = w.findObjectOfType<LevelGeneration>(); lg && lg->tope)
    for (auto* p : w.findObjectsOfType<aterrizarNave>()) return &p->gameObject();
  return nullptr;
}

// Adds in 64 bits and caps the sum at 2^30 before narrowing, so huge stocks cannot overflow the
// int.
int sumaElementos(const class_nave& n) {
  long long s = std::accumulate(n.cantElementosPerfil.begin(), n.cantElementosPerfil.end(), 0LL);
  return static_cast<int>(std::min<long long>(s, 1LL << 30));
}

// Tags to dodge. The aiming loop in pilotar uses only enemigo1 to enemigo10, so meteors and enemy
// shots are avoided but not lined up with.
const char* const kAmenazas[] = {"meteoro",  "disparar_enemigo", "enemigo1", "enemigo2", "enemigo3", "enemigo4",
                                 "enemigo5", "enemigo6",         "enemigo7", "enemigo8", "enemigo9", "enemigo10"};

}  // namespace

const char* nombreFin(Fin f) {
  switch (f) {
    case Fin::Aterrizaje: return "landing pad";
    case Fin::GameOver: return "game over";
    case Fin::LimiteFrames: return "frame limit";
    // EnCurso falls through to the final return, as would a value outside the enum.
    case Fin::EnCurso: break;
  }
  return "running";
}

std::string lineaResumen(const Resumen& r) {
  // A very long scene name cuts the line short at the buffer's end instead of writing past it.
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "autopilot: scene=%s frames=%lld game_s=%.2f wall_s=%.2f score=%d level=%d kills=%d deaths=%d "
                "elements=%d end=%s",
                r.escena.c_str(), r.frames, r.segundosJuego, r.segundosReales, r.score, r.nivel, r.kills, r.muertes,
                r.elementos, nombreFin(r.fin));
  return buf;
}

// The same seed gives the same sequence of draws, but a run repeats only if the draws are also
// asked for in the same order.
pilotoAutomatico::pilotoAutomatico(uint64_t semilla) : azar_(semilla ^ 0xA5A5F00Dull) {}

// Releases the same four keys and four buttons that pilotar sets; a control added there belongs
// here too.
void pilotoAutomatico::soltar() {
  for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down}) Input::setKey(k, false);
  for (const char* b : {"gun", "bomba", "misil", "turbo"}) Input::setButton(b, false);
}

glm::vec3 pilotoAutomatico::elegirDestino(const class_nave& nave) {
  const cuadrado& l = nave.Limite;
  // The upper bound is never let below the lower one, which the distribution requires; a field too
  // narrow for the margins yields a single value.
  std::uniform_real_distribution<float> x(l.xMin + 1.0f, std::max(l.xMin + 1.0f, l.xMax - 1.0f));
  // Stays in the near part of the field: with zMin 0 and zMax 20, z falls between 2 and 9.
  std::uniform_real_distribution<float> z(l.zMin + 2.0f, std::max(l.zMin + 2.0f, l.zMin + 0.45f * (l.zMax - l.zMin)));
  return glm::vec3(x(azar_), 0.0f, z(azar_));
}

void pilotoAutomatico::pilotar(engine::World& world) {
  class_nave* nave = buscarNave(world);
  if (!nave) return soltar();
  // A negative value means not yet recorded, so the baseline is taken once.
  if (elementosAlInicio_ < 0) elementosAlInicio_ = sumaElementos(*nave);
  const double ahora = world.time();
  const glm::vec3 p = nave->posicionCuerpo();

  // The stops' continue button, a second after the ship has landed on an intermediate pad.
  auto* lg = world.findObjectOfType<LevelGeneration>();
  // The first landed step only stamps the time. Once a second has passed on an intermediate stop
  // the map is set moving again and the stamp is cleared; on the final stop the controls are just
  // released.
  if (nave->aterrizarNavePlaneta) {
    if (aterrizadoDesde_ < 0) aterrizadoDesde_ = ahora;
    if (lg && lg->tope && !lg->topefinal && ahora - aterrizadoDesde_ >= 1.0) {
      lg->habilitarMovimientoMapaLlegada();
      aterrizadoDesde_ = -1.0;
    }
    return soltar();
  }
  // Clearing the stamp in flight makes the next landing wait its own full second.
  aterrizadoDesde_ = -1.0;

  // Where to go: an open pad, else a wandering point in the lower part of the field.
  glm::vec3 objetivo;
  const GameObject* pad = padAbierto(world);
  if (pad && pad->activeInHierarchy()) {
    objetivo = pad->transform().position();
  } else {
    // The wandering point is held for 1.5 to 4 s of world time, so the ship does not jitter
    // between new targets.
    if (ahora >= cambioDestino_) {
      destino_ = elegirDestino(*nave);
      cambioDestino_ = ahora + std::uniform_real_distribution<double>(1.5, 4.0)(azar_);
    }
    objetivo = destino_;
    // Line up under the nearest foe well ahead, so the shots reach it.
    float mejor = 1e9f;
    for (int k = 1; k <= 10; ++k)
      for (GameObject* o : world.findAllWithTag("enemigo" + std::to_string(k))) {
        const glm::vec3 q = o->transform().position();
        const float dz = q.z - p.z;
        // Foes 7 or nearer are left to the dodge, whose radius is 6.5. Of foes at 5, 9 and 12
        // ahead, the one at 9 gives its x; z stays that of the wandering point.
        if (dz > 7.0f && q.z < nave->Limite.zMax + 4.0f && dz < mejor) {
          mejor = dz;
          objetivo.x = q.x;
        }
      }
  }
  glm::vec3 rumbo = objetivo - p;
  rumbo.y = 0.0f;
  // Dodge: push away from every threat close ahead.
  glm::vec3 huida(0.0f);
  // Also decides below whether bombs and missiles may be fired.
  int cercanos = 0;
  for (const char* tag : kAmenazas)
    for (GameObject* o : world.findAllWithTag(tag)) {
      glm::vec3 d = p - o->transform().position();
      d.y = 0.0f;
      const float dist = std::sqrt(d.x * d.x + d.z * d.z);
      // The lower limit keeps the division away from zero, and threats more than 2.5 behind the
      // ship are ignored.
      if (dist < 6.5f && dist > 1e-3f && o->transform().position().z > p.z - 2.5f) {
        // The push has length 1 / dist: 0.5 for a threat 2 away, 0.2 for one 5 away.
        huida += d / (dist * dist);
        ++cercanos;
      }
    }
  // Keep off the high ground: look down around the ship for terrain at flight height.
  // (Four looks every fifth step: the ground moves slowly.)
  if (++pasos_ % 5 == 0) {
    static const glm::vec3 kMuestras[] = {{2.5f, 0, 0}, {-2.5f, 0, 0}, {0, 0, 2.5f}, {0, 0, -2.5f}};
    // Rebuilt from zero on a sampling step and reused on the four steps between.
    huidaTerreno_ = glm::vec3(0.0f);
    if (lg)
      for (const glm::vec3& o : kMuestras) {
        const glm::vec3 q = p + o;
        // The ray starts at y 60 and reaches down to y -60. Only level tiles higher than 2.5 below
        // the ship push; high ground on opposite sides cancels out.
        auto hit = engine::Physics::raycast(glm::vec3(q.x, 60.0f, q.z), glm::vec3(0, -1, 0), 120.0f);
        if (hit && hit->collider && hit->collider->gameObject().compareTag("levelTile") && hit->point.y > p.y - 2.5f)
          huidaTerreno_ -= o * 0.12f;
      }
  }
  huida += huidaTerreno_;
  // A threat 3 away pushes with 9 / 3 = 3, as strongly as a target 12 away pulls. With the 0.3
  // threshold below, a target within 1.2 on an axis presses no key.
  glm::vec3 mando = rumbo * 0.25f + huida * 9.0f;
  Input::setKey(Key::Right, mando.x > 0.3f);
  Input::setKey(Key::Left, mando.x < -0.3f);
  Input::setKey(Key::Up, mando.z > 0.3f);
  Input::setKey(Key::Down, mando.z < -0.3f);

  // Fire all the time; bombs and missiles now and then when foes are near.
  Input::setButton("gun", true);
  // Chances are per call: 0.8% for a bomb, 1% for a missile, 0.2% for turbo. The first two are
  // drawn only with a foe near and ammunition left, so the number of draws depends on play.
  std::uniform_int_distribution<int> tirada(0, 999);
  const bool foes = cercanos > 0;
  Input::setButton("bomba", foes && nave->cargaBombas() > 0 && tirada(azar_) < 8);
  Input::setButton("misil", foes && nave->cargaMisiles() > 0 && tirada(azar_) < 10);
  Input::setButton("turbo", tirada(azar_) < 2);
}

// Game over is tested before the landings and so wins over them. A missing ship reads as still
// running, and the frame limit is not judged here.
Fin pilotoAutomatico::fin(engine::World& world) const {
  class_nave* nave = buscarNave(world);
  if (!nave) return Fin::EnCurso;
  if (nave->GameOver()) return Fin::GameOver;
  for (auto* p : world.findObjectsOfType<aterrizarNaveAsteroides>(true))
    if (p->aterrizajes() > 0) return Fin::Aterrizaje;
  // Intermediate planet stops do not end the run; the ship must be landed while `topefinal` is
  // set.
  if (auto* lg = world.findObjectOfType<LevelGeneration>(); lg && lg->topefinal && nave->aterrizarNavePlaneta)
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
  // Elements gained since the baseline: 120 then and 150 now give 30, while 100 now gives 0, since
  // spending can outweigh gathering.
  r.elementos = std::max(0, sumaElementos(*nave) - std::max(elementosAlInicio_, 0));
}

}  // namespace piloto
