#include "pilots/pilotoViaje.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "core/datosEnEscenas.hpp"
#include "enemies/boss_rules.hpp"
#include "enemies/girarCubo.hpp"
#include "engine/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/screen.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"
#include "galaxy_map/FollowTargetPlaneta.hpp"
#include "title/iniciarJuegoPrimeraVez.hpp"
#include "interface/class_idiomas.hpp"
#include "lab/habilidades_rules.hpp"
#include "stages/coloresDelPlaneta.hpp"
#include "ship/class_nave.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"

using engine::GameObject;
using engine::Input;

namespace piloto {

namespace {

constexpr int64_t kDedo = 4242;          // the pilot's finger (a touch device id of its own)
constexpr double kEsperaMenu = 0.6;      // game seconds between two menu taps
constexpr double kLimiteEscena = 1500.0;  // game seconds in one scene before the voyage counts as stuck
constexpr double kLimiteMenu = 120.0;     // the same for the title, the loading scene and a map errand
constexpr int kRepeticionesMax = 6;       // more voyages to world 1 for the elements of a gate skill
constexpr double kEsperaGameOver = 40.0;  // seconds a game over may last (the interstitial wait, the video)

class_nave* buscarNave(engine::World&) { return class_nave::deEscena(); }

int sumaElementos(const std::vector<int>& v) {
  long long s = 0;
  for (int x : v) s += std::max(0, x);
  return static_cast<int>(std::min<long long>(s, 1LL << 30));
}

int reliquiasPerfil(const itemsNave& p) {
  return int(p.conteoGolpesParedesMineral) + int(p.destruyeFloras) + int(p.detienePlanetasGO) +
         int(p.quitaClimasGO) + int(p.nextFoes) + int(p.usarExtincion);
}

int reliquiasNave(const class_nave& n) {
  int r = 0;
  for (int t = 1; t <= 6; ++t) r += boss_rules::verReliquia(n, t) ? 1 : 0;
  return r;
}

// The planet of world n on the map (the map's seed table names them in world order).
const char* const kPlanetas[] = {"mundoCrac", "mundoFrostz", "mundoSand", "mundoQueb", "mundoTorm", "mundoIncand"};
const char* planetaDelMundo(int n) { return kPlanetas[std::clamp(n, 1, 6) - 1]; }

// The skill a world's gate asks for, by its English and its Spanish name (empty: none).
struct Habilidad {
  const char* en;
  const char* es;
  bool vacia() const { return !*en; }
};
Habilidad habilidadDelMundo(int n) {
  if (n == 2) return {"ATMOSPHERE BREAKER I", "ROMPEDOR ATMOSFERA I"};
  if (n == 3) return {"ATMOSPHERE BREAKER II", "ROMPEDOR ATMOSFERA II"};
  return {"", ""};
}
bool tiene(const itemsNave& p, const Habilidad& h) {
  return habilidades::tieneHabilidad(p, h.en) || habilidades::tieneHabilidad(p, h.es);
}

// The map profile as a player would check it after a continue: one line
// "map profile level=... score=... money=... relics=... elements=... lives=...
// skills=... language=..." (skills: the owned skill names, by slot).
std::string notaPerfil(engine::World& w, const itemsNave& p) {
  std::string habilidades;
  for (size_t k = 0; k < p.cantidadHabilidades.size() && k < p.nombreHabilidades.size(); ++k)
    if (p.cantidadHabilidades[k] > 0) habilidades += (habilidades.empty() ? "" : ",") + p.nombreHabilidades[k];
  std::string idioma = "?";
  if (GameObject* o = w.find("objetoIdioma", true))
    if (auto* t = o->getComponent<class_idiomas>()) idioma = t->IDIOMA;
  char buf[256];
  std::snprintf(buf, sizeof buf, "map profile level=%d score=%d money=%lld relics=%d elements=%d lives=%d ",
                p.nivels, p.score, static_cast<long long>(p.dinero), reliquiasPerfil(p),
                sumaElementos(p.cantElementos), p.vidas);
  return std::string(buf).append("skills=").append(habilidades.empty() ? "-" : habilidades).append(" language=").append(idioma);
}

// A summary board as the player reads it: "board Ranking: ... | bonus: - Gold x2 - Iron x1".
std::string notaTablero(GameObject& tablero) {
  std::string ranking, bonus;
  for (auto* t : tablero.getComponentsInChildren<engine::ui::Text>(true)) {
    if (t->gameObject().name() == "Ranking") ranking = t->text;
    if (t->gameObject().name() == "Bonus") bonus = t->text;
  }
  std::string nota = "board " + ranking + " | bonus:";
  for (char c : bonus) {
    if (c == '\r') continue;
    nota += c == '\n' ? ' ' : c;
  }
  return nota;
}

bool dibujado(GameObject* o) {
  if (!o || !o->activeInHierarchy()) return false;
  auto* g = o->getComponent<engine::ui::Graphic>();
  return !g || g->isDrawn();
}

}  // namespace

const char* nombreFinViaje(FinViaje f) {
  switch (f) {
    case FinViaje::SegundoMundo: return "second world";
    case FinViaje::GameOver: return "game over";
    case FinViaje::Atascado: return "stuck";
    case FinViaje::LimiteFrames: return "frame limit";
    case FinViaje::Parada: return "stopped";
    case FinViaje::EnCurso: break;
  }
  return "running";
}

std::string lineaResumenViaje(const ResumenViaje& r) {
  char buf[768];
  std::snprintf(buf, sizeof buf,
                "autopilot: voyage frames=%lld game_s=%.2f wall_s=%.2f score=%d level=%d relics=%d money=%lld "
                "elements=%d scenes=%d world=%d end=%s%s%s",
                r.frames, r.segundosJuego, r.segundosReales, r.score, r.nivel, r.reliquias, r.dinero, r.elementos,
                r.escenas, r.mundo, nombreFinViaje(r.fin), r.detalle.empty() ? "" : ": ", r.detalle.c_str());
  return buf;
}

pilotoViaje::pilotoViaje(uint64_t semilla, int mundoMeta)
    : azar_(semilla ^ 0x5EEDF1A7ull), semilla_(semilla), mundoMeta_(std::clamp(mundoMeta, 2, 7)) {}

void pilotoViaje::pararEn(std::string escena, int vez, double segundos) {
  paradaEscena_ = std::move(escena);
  paradaVez_ = std::max(1, vez);
  paradaSegundos_ = std::max(0.0, segundos);
}

void pilotoViaje::soltar() {
  if (etapa_) etapa_->soltar();
  Input::setAxis("Horizontal3", 0.0f);
  Input::setAxis("Vertical3", 0.0f);
  for (const char* b : {"arriba", "abajo", "entrarMundo", "pausa"}) Input::setButton(b, false);
  if (dedo_ != 0) Input::touchEnd(kDedo, dedoEn_);
  dedo_ = 0;
}

std::vector<std::string> pilotoViaje::escenasNuevas() {
  std::vector<std::string> out;
  out.swap(nuevas_);
  return out;
}

std::vector<std::string> pilotoViaje::notasNuevas() {
  std::vector<std::string> out;
  out.swap(notas_);
  return out;
}

void pilotoViaje::terminar(FinViaje f, const std::string& detalle) {
  if (fin_ != FinViaje::EnCurso) return;
  fin_ = f;
  detalle_ = detalle;
}

// --- Fingers ---------------------------------------------------------------------

void pilotoViaje::avanzarToque() {
  if (dedo_ == 1) {
    Input::touchEnd(kDedo, dedoEn_);
    dedo_ = 0;
  }
}

bool pilotoViaje::tocarEn(glm::vec2 p) {
  if (dedo_ != 0) return false;
  dedoEn_ = p;
  Input::touchBegin(kDedo, p);
  dedo_ = 1;
  return true;
}

// Taps the named button where the screen shows it: a point of its rectangle
// whose topmost graphic belongs to that button (not to a control inside it).
bool pilotoViaje::tocarBoton(engine::World& w, const char* nombre) {
  GameObject* o = buscar(w, nombre);
  if (!dibujado(o)) return false;
  auto* boton = o->getComponent<engine::ui::Selectable>();
  auto* rt = o->getComponent<engine::ui::RectTransform>();
  auto* uis = w.findSystem<engine::ui::UiSystem>();
  if (!boton || !rt || !uis || !boton->interactable) return false;
  uis->layoutAll();
  const engine::ui::Rect r = rt->worldRect();
  static const glm::vec2 kPuntos[] = {{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.1f, 0.5f},
                                      {0.9f, 0.5f}, {0.5f, 0.2f},  {0.5f, 0.8f}};
  for (glm::vec2 f : kPuntos) {
    const glm::vec2 p{r.x + f.x * r.width, r.y + f.y * r.height};
    if (p.x < 0 || p.y < 0 || p.x >= engine::Screen::width() || p.y >= engine::Screen::height()) continue;
    engine::ui::Graphic* g = uis->raycast(p);
    if (!g) continue;
    if (g->gameObject().getComponentInParent<engine::ui::Selectable>() != boton) continue;
    return tocarEn(p);
  }
  return false;
}

GameObject* pilotoViaje::buscar(engine::World& w, const std::string& nombre) {
  // A scene loaded beside the others may bring another object of the same name.
  if (const size_t escenas = w.loadedScenes().size(); escenas != escenasCargadas_) {
    hallados_.clear();
    escenasCargadas_ = escenas;
  }
  auto it = hallados_.find(nombre);
  if (it != hallados_.end() && it->second.unico) {
    GameObject* o = it->second.objeto.get();
    if (o && !o->destroyPending() && o->name() == nombre) return o->activeInHierarchy() ? o : nullptr;
    hallados_.erase(it);  // gone: look again
    it = hallados_.end();
  }
  if (it != hallados_.end()) return w.find(nombre);  // not the only one of its name
  GameObject* o = w.find(nombre);
  if (o) {
    int mismos = 0;
    for (GameObject* g : w.allObjects(true)) mismos += g->name() == nombre ? 1 : 0;
    hallados_.emplace(nombre, Hallado{o, mismos == 1});
  }
  return o;
}

// --- The voyage ------------------------------------------------------------------

void pilotoViaje::observar(engine::World& w) {
  const engine::Scene* s = w.activeScene();
  const std::string nombre = s ? s->name() : std::string();
  if (nombre != escena_) {
    escena_ = nombre;
    hallados_.clear();
    nuevas_.push_back(nombre);
    ++escenas_;
    entradaEscena_ = reloj_;
    proximaAccion_ = reloj_ + kEsperaMenu;
    fase_ = 0;
    intentos_ = 0;
    etapa_.reset();
    cuboTomado_ = false;
    anotarPerfil_ = nombre == "mapa_planetario";
    tituloAnotado_ = false;
    vueloAnotado_ = false;
    if (nombre == paradaEscena_ && ++paradaEntradas_ == paradaVez_) paradaDesde_ = reloj_;
    soltar();
    if (nombre == "asteroides" || nombre == "planeta") {
      etapa_ = std::make_unique<pilotoAutomatico>(semilla_ * 31 + static_cast<uint64_t>(escenas_));
      if (GameObject* m = portadores::buscarMapa())
        if (auto* d = m->getComponent<datosEnEscenas>()) mundoEtapa_ = d->MundoActual();
      if (nombre == "asteroides" && mundoEtapa_ / 10 == 1 && reliquiasGanadas_ > 0) ++repeticiones_;
      if (nombre == "asteroides" && mundoEtapa_ / 10 >= mundoMeta_) {
        terminar(FinViaje::SegundoMundo, "entered world " + std::to_string(mundoEtapa_ / 10));
        return;
      }
      laboratorioHecho_ = false;
    }
  }
  if (class_nave* n = buscarNave(w)) {
    score_ = n->getScore();
    nivel_ = n->getNiveles();
    reliquias_ = reliquiasNave(*n);
    dinero_ = static_cast<long long>(n->getDinero());
    elementos_ = sumaElementos(n->cantElementosPerfil);
    reliquiasGanadas_ = std::max(reliquiasGanadas_, reliquias_);
    // The summary board: what its ranking gave, noted once a board.
    GameObject* tablero = n->MenuScoreLlegadaAsteroide.get();
    const bool tableroVisto = tablero && tablero->activeInHierarchy();
    if (tableroVisto && !tableroAnotado_) notas_.push_back(notaTablero(*tablero));
    tableroAnotado_ = tableroVisto;
    // Game over: the prompt's YES (a continue, or the rewarded video without
    // continues) is tapped while it shows; a game over that lasts is the end.
    if (n->GameOver()) {
      if (gameOverDesde_ < 0) gameOverDesde_ = reloj_;
      if (reloj_ - gameOverDesde_ > kEsperaGameOver) {
        terminar(FinViaje::GameOver, "in " + nombre + " after " + std::to_string(continues_) + " continue(s)");
        return;
      }
    } else if (gameOverDesde_ >= 0) {
      gameOverDesde_ = -1.0;
      ++continues_;
    }
  } else {
    gameOverDesde_ = -1.0;
  }
  if (paradaDesde_ >= 0.0 && reloj_ - paradaDesde_ >= paradaSegundos_ - 1e-9 && !anotarPerfil_) {
    terminar(FinViaje::Parada, "in " + nombre + " (entry " + std::to_string(paradaVez_) + ")");
    return;
  }
  const double enEscena = reloj_ - entradaEscena_;
  const bool menu = nombre != "asteroides" && nombre != "planeta" && nombre != "mapa_planetario";
  if (enEscena > (menu ? kLimiteMenu : kLimiteEscena))
    terminar(FinViaje::Atascado, "in " + nombre + " for " + std::to_string(static_cast<int>(enEscena)) + " s" +
                                     (nombre == "mapa_planetario" && !recado_.empty() ? ", " + recado_ : ""));
}

void pilotoViaje::pilotar(engine::World& w) {
  reloj_ += 0.02;  // one step, whatever the time scale (the pause menu stops game time)
  avanzarToque();
  if (fin_ != FinViaje::EnCurso) return soltar();
  if (escena_ == "intro" || escena_ == "menuPrincipal") return pilotarTitulo(w);
  if (escena_ == "escenaCargando") return pilotarCarga(w);
  if (escena_ == "mapa_planetario") return pilotarMapa(w);
  if (escena_ == "asteroides" || escena_ == "planeta") return pilotarEtapa(w);
}

void pilotoViaje::pilotarTitulo(engine::World& w) {
  if (reloj_ < proximaAccion_) return;
  proximaAccion_ = reloj_ + kEsperaMenu;
  if (escena_ == "intro") {
    tocarBoton(w, "botonEmpezar");
    return;
  }
  // NEW GAME over a save that cannot be loaded asks first: yes.
  if (dibujado(buscar(w, "DisplayDialog")) && tocarBoton(w, "DialogYes")) return;
  // The language: English for even seeds, Spanish for odd ones.
  if (tocarBoton(w, semilla_ % 2 ? "botonEspanol" : "botonIngles")) return;
  // A returning player continues the saved game; a new one starts a new game.
  const bool guardado = iniciarJuegoPrimeraVez::hayJuegoGuardado();
  if (tocarBoton(w, guardado ? "cargarJuego" : "juegoNuevo") && !tituloAnotado_) {
    tituloAnotado_ = true;
    notas_.push_back(guardado ? "title: LOAD GAME" : "title: NEW GAME");
  }
}

void pilotoViaje::pilotarCarga(engine::World& w) {
  if (reloj_ < proximaAccion_) return;
  proximaAccion_ = reloj_ + kEsperaMenu;
  tocarBoton(w, "quitarPantallaCarga");
}

void pilotoViaje::pilotarEtapa(engine::World& w) {
  if (!etapa_) return;
  class_nave* n = buscarNave(w);
  // The game-over prompt and the summary board: their buttons, now and then.
  // Without continues the prompt offers the rewarded video instead of YES: it
  // gives a life and the way back to the map with what the stage brought.
  if (n && n->GameOver()) {
    etapa_->soltar();
    if (reloj_ >= proximaAccion_) {
      proximaAccion_ = reloj_ + kEsperaMenu;
      if (!tocarBoton(w, "yes")) tocarBoton(w, "diamantazo");
    }
    return;
  }
  // (On the planet stage the stops' continue is the stage pilot's press.)
  if (GameObject* tablero = escena_ == "asteroides" ? buscar(w, "MenuScoreLlegadaAsteroide") : nullptr;
      dibujado(tablero)) {
    etapa_->soltar();
    if (reloj_ >= proximaAccion_) {
      proximaAccion_ = reloj_ + kEsperaMenu;
      tocarBoton(w, "Done");
    }
    return;
  }
  // After the reward cube the ship flies out; when the stage does not leave by
  // itself, the pause menu's exit to space takes the ship back to the map.
  // Only the cube taken in this stage counts: a replay of a world whose relic the
  // ship already holds lands on its stops with that relic too, and leaving there by
  // the pause exit would go back to the map's save from before the entry, losing
  // the flight's pickups.
  // (The cubes are the bosses' drops, tagged "cuboPoder": found through the tag
  // index, not by a walk over every object.)
  if (!cuboTomado_)
    for (GameObject* o : w.findAllWithTag("cuboPoder", true))
      if (auto* c = o->getComponent<girarCubo>(); c && c->recogido()) cuboTomado_ = true;
  if (n && escena_ == "planeta" && n->aterrizarNavePlaneta && cuboTomado_ && fase_ == 0) {
    fase_ = 1;
    proximaAccion_ = reloj_ + 8.0;
  }
  if (fase_ >= 1) {
    etapa_->soltar();
    if (reloj_ < proximaAccion_) return;
    proximaAccion_ = reloj_ + kEsperaMenu;
    if (tocarBoton(w, "aGalaxia")) return;
    Input::setButton("pausa", fase_ % 2 == 1);
    ++fase_;
    return;
  }
  etapa_->pilotar(w);
}

// Steers the cabin toward a place with the stick and the climb buttons; true
// once the place is the map's selection.
bool pilotoViaje::volarHacia(engine::World& w, GameObject& lugar) {
  FollowTargetPlaneta* control = FollowTargetPlaneta::buscar();
  GameObject* cabina = buscar(w, "FPSController");
  if (!control || !cabina) return false;
  if (control->planetaSeleccionadoAEntrar.get() == &lugar) {
    Input::setAxis("Horizontal3", 0.0f);
    Input::setAxis("Vertical3", 0.0f);
    Input::setButton("arriba", false);
    Input::setButton("abajo", false);
    return true;
  }
  const engine::Transform& t = cabina->transform();
  glm::vec3 d = lugar.transform().position() - t.position();
  // A planet is met head on, so its close-up frames it in front of the cockpit:
  // first to a point before it, then straight on.
  if (lugar.getComponent<coloresDelPlaneta>() && (std::fabs(d.x) > 1.0f || std::fabs(d.y) > 1.0f))
    d += glm::vec3(0.0f, 0.0f, -10.0f);
  auto palanca = [](float v) { return std::clamp(v / 4.0f, -1.0f, 1.0f); };
  Input::setAxis("Horizontal3", palanca(glm::dot(d, t.right())));
  Input::setAxis("Vertical3", palanca(glm::dot(d, t.forward())));
  Input::setButton("arriba", d.y > 1.0f);
  Input::setButton("abajo", d.y < -1.0f);
  return false;
}

// Drags the finger over the close-up from the north pole to the south pole,
// one point a step; true when the last point is down.
bool pilotoViaje::trazarRuta() {
  FollowTargetPlaneta* control = FollowTargetPlaneta::buscar();
  engine::Camera* cam = control ? control->camaraPlaneta.get() : nullptr;
  GameObject* planeta = control ? control->planetaSeleccionadoAEntrar.get() : nullptr;
  if (!cam || !planeta) return false;
  if (trazo_.empty()) {
    engine::Transform* norte = planeta->transform().find("superficie/poloNortePlaneta");
    engine::Transform* sur = planeta->transform().find("superficie/poloSurPlaneta");
    if (!norte || !sur) return false;
    const glm::vec3 a = cam->worldToScreenPoint(norte->position());
    const glm::vec3 b = cam->worldToScreenPoint(sur->position());
    const int n = 14;
    std::uniform_real_distribution<float> lado(-0.25f, 0.25f);
    const float curva = lado(azar_);
    const float largo = glm::distance(glm::vec2(a), glm::vec2(b));
    for (int i = 0; i <= n; ++i) {
      const float f = static_cast<float>(i) / n;
      glm::vec2 p = glm::mix(glm::vec2(a), glm::vec2(b), f);
      p.x += std::sin(f * 3.14159265f) * curva * largo;
      trazo_.push_back(p);
    }
    trazoIndice_ = 0;
  }
  if (trazoIndice_ >= trazo_.size()) {
    if (dedo_ == 2) Input::touchEnd(kDedo, dedoEn_);
    dedo_ = 0;
    return true;
  }
  dedoEn_ = trazo_[trazoIndice_++];
  if (dedo_ == 0) {
    Input::touchBegin(kDedo, dedoEn_);
    dedo_ = 2;
  } else {
    Input::touchMove(kDedo, dedoEn_);
  }
  return false;
}

void pilotoViaje::pilotarMapa(engine::World& w) {
  FollowTargetPlaneta* control = FollowTargetPlaneta::buscar();
  itemsNave* perfil = portadores::perfilMapa();
  if (!control || !perfil) return;
  if (reliquiasGanadas_ > reliquiasPerfil(*perfil)) {
    terminar(FinViaje::Atascado, "back on the map without the boss's relic (the stage result did not reach the profile)");
    return;
  }
  if (anotarPerfil_) {
    anotarPerfil_ = false;
    std::string nota = "map profile elements (number x count):";
    for (size_t k = 0; k < perfil->cantElementos.size(); ++k)
      if (perfil->cantElementos[k] > 0)
        // Appended piece by piece: GCC 12 -Wrestrict misreads " " + std::string here.
        nota.append(" ").append(std::to_string(k + 1)).append("x").append(std::to_string(perfil->cantElementos[k]));
    notas_.push_back(nota + " (total " + std::to_string(sumaElementos(perfil->cantElementos)) + ")");
    notas_.push_back(notaPerfil(w, *perfil));
  }
  score_ = std::max(score_, perfil->score);
  dinero_ = static_cast<long long>(perfil->dinero);
  elementos_ = sumaElementos(perfil->cantElementos);
  reliquias_ = std::max(reliquias_, reliquiasPerfil(*perfil));
  // The entry flight stores the profile as the save: note what it stored.
  if (control->entrarMundo && !vueloAnotado_) notas_.push_back(std::string("entry flight: ").append(notaPerfil(w, *perfil)));
  vueloAnotado_ = control->entrarMundo;
  if (control->entrarMundo) return;  // the entry flight plays by itself

  // Where to go: the lab first when the next world's gate asks for a skill the
  // profile lacks, then the next planet (the first one again while the skill
  // cannot be crafted yet).
  const int hechos = reliquiasPerfil(*perfil);
  int mundo = std::clamp(hechos + 1, 1, 6);
  const Habilidad habilidad = habilidadDelMundo(mundo);
  const bool falta = !habilidad.vacia() && !tiene(*perfil, habilidad);
  GameObject* sala = buscar(w, "baseArmasRoom");
  if (sala && sala->activeInHierarchy()) {
    recado_ = "in the weapons lab (step " + std::to_string(fase_) + ", tries " + std::to_string(intentos_) +
              (dibujado(buscar(w, "salirLab")) ? ", exit shown" : ", no exit") + ")";
    return pilotarLaboratorio(w);
  }
  if (falta && laboratorioHecho_ && repeticiones_ >= kRepeticionesMax) {
    terminar(FinViaje::Atascado, std::string("world ") + std::to_string(mundo) + "'s gate asks for " + habilidad.en +
                                     ", which the lab could not craft after " + std::to_string(repeticiones_) +
                                     " more voyages to world 1 (elements held: " +
                                     std::to_string(sumaElementos(perfil->cantElementos)) + ")");
    return;
  }
  if (falta) mundo = 1;
  GameObject* destino = buscar(w, falta && !laboratorioHecho_ ? "baseArmas" : planetaDelMundo(mundo));
  if (!destino) return;
  GameObject* cerca = buscar(w, "planetaSeleccionadoAJugar");
  recado_ = std::string("flying to ") + destino->name() + (cerca && cerca->activeInHierarchy() ? " (close-up)" : "");
  if (cerca && cerca->activeInHierarchy()) {
    Input::setButton("entrarMundo", false);
    if (control->planetaSeleccionadoAEntrar.get() != destino) {
      // Another planet's close-up: back to the map.
      if (reloj_ >= proximaAccion_) {
        proximaAccion_ = reloj_ + kEsperaMenu;
        tocarBoton(w, "regresarAMenuPlaneta");
      }
      return;
    }
    // The close-up: trace the route, then TRACE AND ENTER.
    if (!trazarRuta()) return;
    if (reloj_ < proximaAccion_) return;
    proximaAccion_ = reloj_ + kEsperaMenu;
    if (tocarBoton(w, "botonJugar") && ++intentos_ > 6) {
      // The route was refused: back to the map, and the close-up again.
      tocarBoton(w, "regresarAMenuPlaneta");
      trazo_.clear();
      intentos_ = 0;
    }
    return;
  }
  trazo_.clear();
  if (volarHacia(w, *destino) && reloj_ >= proximaAccion_) {
    Input::setButton("entrarMundo", true);
    proximaAccion_ = reloj_ + kEsperaMenu;
  } else {
    Input::setButton("entrarMundo", false);
  }
}

// In the weapons lab: craft the skill the next world asks for when the
// elements allow it, then leave by the lab's exit.
void pilotoViaje::pilotarLaboratorio(engine::World& w) {
  Input::setButton("entrarMundo", false);
  if (reloj_ < proximaAccion_) return;
  proximaAccion_ = reloj_ + kEsperaMenu;
  itemsNave* perfil = portadores::perfilMapa();
  // Close any message first.
  for (const char* ok : {"okaviso", "okCapacidad", "okaviso3"})
    if (tocarBoton(w, ok)) return;
  const int hechos = perfil ? reliquiasPerfil(*perfil) : 0;
  const Habilidad habilidad = habilidadDelMundo(std::clamp(hechos + 1, 1, 6));
  if (fase_ < 100 && perfil && !habilidad.vacia() && !tiene(*perfil, habilidad)) {
    // The dialog asks to confirm: yes.
    if (GameObject* d = buscar(w, "dialogoSiNo"); d && d->activeInHierarchy()) {
      if (fase_ >= 50 && ++intentos_ > 12) {
        // The dialog does not go: close it and give up the craft.
        tocarBoton(w, "no");
        fase_ = 100;
        return;
      }
      if (tocarBoton(w, "si")) fase_ = std::max(fase_, 50);
      return;
    }
    if (fase_ == 50) {
      if (tiene(*perfil, habilidad)) ++compras_;
      fase_ = 100;
      return;
    }
    // Turn to the page that lists the skill, then tap its row.
    for (int pagina = 1; pagina <= 5; ++pagina) {
      GameObject* contenido = buscar(w, "contenidoPowerupsComb" + std::to_string(pagina));
      if (!contenido || !contenido->activeInHierarchy()) continue;
      engine::Transform* fila = contenido->transform().find(habilidad.en);
      if (!fila) fila = contenido->transform().find(habilidad.es);
      if (fila) {
        auto* rt = fila->gameObject().getComponent<engine::ui::RectTransform>();
        auto* uis = w.findSystem<engine::ui::UiSystem>();
        if (rt && uis) {
          uis->layoutAll();
          const engine::ui::Rect r = rt->worldRect();
          const glm::vec2 p{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
          if (engine::ui::Graphic* g = uis->raycast(p); g && &g->gameObject() != nullptr) {
            for (engine::Transform* t = &g->gameObject().transform(); t; t = t->parent())
              if (t == fila) {
                tocarEn(p);
                ++intentos_;
                if (intentos_ > 10) fase_ = 100;
                return;
              }
          }
        }
        fase_ = 100;  // the row is not where a finger reaches it
        return;
      }
      // Not on this page: the next page.
      if (++intentos_ > 12) fase_ = 100;
      tocarBoton(w, "menuAdelante");
      return;
    }
    if (++intentos_ > 12) fase_ = 100;
    return;
  }
  laboratorioHecho_ = true;
  tocarBoton(w, "salirLab");
}

void pilotoViaje::rellenar(engine::World& w, ResumenViaje& r) const {
  (void)w;
  r.score = score_;
  r.nivel = nivel_;
  r.reliquias = reliquias_;
  r.dinero = dinero_;
  r.elementos = elementos_;
  r.escenas = escenas_;
  r.mundo = mundoEtapa_;
  r.donde = escena_;
  r.fin = fin_ == FinViaje::EnCurso ? FinViaje::LimiteFrames : fin_;
  r.detalle = fin_ == FinViaje::EnCurso ? "in " + escena_ : detalle_;
}

}  // namespace piloto
