/*
 * Spawns waves of enemies as the route slider reaches planned positions. After a first wait, the
 * set-up sequence finds the scene objects, builds one preview enemy per kind and sets the wave
 * size by difficulty; it then starts the wave sequence, which waits again, asks the rules module
 * for a plan and polls the slider. The plan lives in parallel tables sharing one wave index. The
 * difficulty must be applied before planning, because the wave size goes into the plan.
 */
#include "stages/cargarEnemigosPlanetas.hpp"

#include <algorithm>

#include "core/class_variables.hpp"
#include "core/datosEnEscenas.hpp"
#include "core/escena.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderers.hpp"
#include "enemies/class_base_Enemigo.hpp"
#include "ship/class_nave.hpp"
#include "stages/LevelGeneration.hpp"
#include "stages/oleadas_rules.hpp"

using engine::GameObject;

namespace {
const glm::quat kGiro90 = engine::eulerToQuat({90.0f, 0.0f, 0.0f});

std::shared_ptr<engine::Sprite> spriteDe(GameObject* o) {
  if (!o) return nullptr;
  if (auto* s = o->getComponentInChildren<engine::SpriteRenderer>(true)) return s->sprite;
  return nullptr;
}

// A null sprite is accepted and blanks the marker's image, which the wave loop uses when there is
// no next kind to show.
void ponerSprite(GameObject* marcador, std::shared_ptr<engine::Sprite> sprite) {
  if (!marcador) return;
  if (auto* img = marcador->getComponentInChildren<engine::ui::Image>(true)) img->sprite = std::move(sprite);
}
}  // namespace

void cargarEnemigosPlanetas::start() { startSequence(preparar()); }

// The order matters here: the ship gives the difficulty for iniciarMundo, and the route length and
// terrain found here feed the later plan. Objects that are not found leave their references empty,
// and the later steps fall back to defaults or skip.
engine::Sequence cargarEnemigosPlanetas::preparar() {
  co_await engine::waitSeconds(esperaInicial);
  if (GameObject* s = escena::buscar("Slider", escena::soloActivos)) rutaNaveSlider = s->getComponent<engine::ui::Slider>();
  if (class_nave* n = class_nave::deEscena()) objNave = n;
  if (GameObject* v = escena::buscar("class_variables", escena::soloActivos)) variables = v->getComponent<class_variables>();
  quitarLuz = escena::buscar("quitarLuzObjetos", escena::soloActivos);
  if (GameObject* t = escena::buscar("segunderoTexto", escena::soloActivos)) textoSegundero = t->getComponent<engine::ui::Text>();
  pasarObjetosParametros = escena::buscar("pasarObjetosParametros", escena::soloActivos);
  if (!pasarObjetosParametros) engine::logInfo("no hay parametros de objetos para cargar");
  if (auto* d = pasarObjetosParametros ? pasarObjetosParametros->getComponent<datosEnEscenas>() : nullptr)
    tamRuta = d->longitudRuta;
  else
    engine::logInfo("no hay rutas para cargar");
  if (GameObject* g = escena::buscar("cargadorTerrenosProcedural", escena::soloActivos))
    objGeneration = g->getComponent<LevelGeneration>();
  else
    engine::logInfo("no hay terrenos procedural");
  engine::logInfo("rutaNaveSlider.maxValue: ", rutaNaveSlider ? rutaNaveSlider->maxValue() : 0.0f);
  // One preview enemy of each kind, outside the field: the source of the next-foe sprite.
  const int kinds = std::clamp(variables ? variables->TotalEnemigosExistentes() : 1, 1, 10);
  // Kind k sits at index k - 1, so kind 3 is entry 2. An entry is added even when the template
  // gives no object, because a skipped one would shift every later kind.
  listaEnemigo.clear();
  for (int k = 1; k <= kinds; ++k) {
    GameObject* e = engine::instantiate(engine::Template{"enemigos/Enemigo" + std::to_string(k)},
                                        glm::vec3(-10.0f, 0.0f, 50.0f), kGiro90);
    if (auto* b = e ? e->getComponent<class_base_Enemigo>() : nullptr) b->TargetApuntado(true);
    listaEnemigo.emplace_back(e);
  }
  const bool conOleadas = iniciarMundo();
  // The number of kinds was read from the same-named call above, before the wave size is handed
  // over here.
  if (variables) variables->TotalEnemigosExistentes(totalEnemigosNivel);
  engine::logInfo("objNave.dificultad: ", objNave ? objNave->dificultad : -1);
  engine::logInfo("esperaRealCiclo: ", esperaRealCiclo);
  engine::logInfo("totalEnemigosNivel: ", totalEnemigosNivel);
  if (!conOleadas) engine::logInfo("cargarEnemigosPlanetas: a difficulty outside 0-3 plans no waves");
  // World 99 gets the set-up and the previews but no wave sequence.
  if (!objNave || objNave->mundoActual != 99) startSequence(instanciarEnemigos());
}

// The early return for an unknown difficulty also guards the two arrays, which are indexed
// directly by it. Their order must therefore stay debug, easy, normal, hard for 0 to 3. On failure
// the wave size and spacing keep their earlier values.
bool cargarEnemigosPlanetas::iniciarMundo() {
  const int d = objNave ? objNave->dificultad : -1;
  auto t = oleadas::porDificultad(d);
  if (!t) return false;
  const int16_t tamanos[] = {modoDebugCantidadEnemigos, modoFacilCantidadEnemigos, modoNormalCantidadEnemigos,
                             modoDificilCantidadEnemigos};
  const char* etiquetas[] = {"modoDebugCantidadEnemigos: ", "modoFacilCantidadEnemigos: ",
                             "modoNormalCantidadEnemigos: ", "modoDificilCantidadEnemigos: "};
  totalEnemigosNivel = tamanos[d];
  esperaRealCiclo = t->espera;
  // The wave size doubles as the speed source: crearEnemigo divides it by 10, so the default 8 of
  // difficulty 2 gives a speed of 0.8.
  velocidadCantidadEnemigos = static_cast<float>(totalEnemigosNivel);
  engine::logInfo(etiquetas[d], totalEnemigosNivel);
  return true;
}

void cargarEnemigosPlanetas::tiposEnemigosPorMundos() {
  const int mundo = objNave ? objNave->mundoActual : -1;
  const int filas = objGeneration ? objGeneration->getMapDepthInTiles() : filas_;
  const int totalPts = variables ? variables->TotalPtsMaximoTrazadoRuta() : 25;
  const float maximo = rutaNaveSlider ? rutaNaveSlider->maxValue() : 0.0f;
  const oleadas::Plan plan = oleadas::planificar(mundo, totalPts, tamRuta, filas, maximo, totalEnemigosNivel,
                                                 [](int lo, int hi) { return engine::Random::range(lo, hi); });
  engine::logInfo("objNave.totalPtsMaximoTrazadoRuta() : ", totalPts);
  engine::logInfo("tamRuta : ", tamRuta);
  engine::logInfo(" objGeneration.getMapDepthInTiles () : ", filas);
  if (plan.alternativo) {
    engine::logInfo("entrando a modo alternativo");
    // The slider's scale changes only in the alternative mode, and only when the plan brings a
    // maximum of its own.
    if (rutaNaveSlider && plan.maximoSlider) rutaNaveSlider->setMaxValue(*plan.maximoSlider);
  }
  engine::logInfo("partesAparacion : ", plan.espaciado);
  // The tables are filled to a fixed size with kind 0, position 0 and "not started", and only the
  // first posicionesEnemigos entries belong to the plan. The copy relies on the plan holding at
  // most kMaxOleadas waves and one start position per kind.
  tipoEnemigos.assign(oleadas::kMaxOleadas, 0);
  posicionCoordenadasEnemigos.assign(oleadas::kMaxOleadas, 0.0f);
  posicionEnemigos.assign(oleadas::kMaxOleadas, false);
  posicionesEnemigos = static_cast<int>(plan.tipos.size());
  for (size_t i = 0; i < plan.tipos.size(); ++i) {
    tipoEnemigos[i] = plan.tipos[i];
    posicionCoordenadasEnemigos[i] = plan.inicios[i];
  }
  engine::logInfo("total de grupo de enemigos del mundo :", posicionesEnemigos);
}

// Without an active terrain loader this adds one unit per call, so the waves can still be reached.
// The scene is searched on each call, so the nudging stops once such a loader appears.
void cargarEnemigosPlanetas::avanzarSliderSinTerreno() {
  if (!escena::buscar("cargadorTerrenosProcedural", escena::soloActivos) && rutaNaveSlider)
    rutaNaveSlider->setValue(rutaNaveSlider->value() + 1.0f);
}

// Kind 3 loads "enemigos/Enemigo3". False means no object came out; the wave still counts that
// turn, but creados_ does not grow.
bool cargarEnemigosPlanetas::crearEnemigo(int tipo) {
  tipoEnemigo = "Enemigo" + std::to_string(tipo);
  GameObject* e = engine::instantiate(engine::Template{"enemigos/" + tipoEnemigo}, glm::vec3(-10.0f, 0.0f, 20.0f), kGiro90);
  enemigo = e;
  if (!e) return false;
  const int filas = objGeneration ? objGeneration->getMapDepthInTiles() : filas_;
  if (auto* b = e->getComponent<class_base_Enemigo>()) {
    b->MoverEnemigo(true);
    // The template's own resistance goes in as the base, so this must run once per new enemy; a
    // second pass would scale an already adjusted value.
    b->Resistencia = oleadas::resistencia(objNave ? objNave->mundoActual : 0, objNave ? objNave->dificultad : 0,
                                          b->Resistencia, filas, tamRuta);
    b->setVelocidad(velocidadCantidadEnemigos / 10.0f);
  }
  // The enemy's light follows the on or off state of quitarLuz at the moment of spawning; without
  // that object the template's setting stays.
  if (quitarLuz)
    if (auto* luz = e->getComponentInChildren<engine::Light>(true)) luz->gameObject().setActive(escena::encendido(quitarLuz.get()));
  ++creados_;
  return true;
}

engine::Sequence cargarEnemigosPlanetas::instanciarEnemigos() {
  co_await engine::waitSeconds(esperaInicial);
  tiposEnemigosPorMundos();
  // The count is tested first, and a kind of 0 in the first slot also means there is nothing to
  // spawn.
  salir = posicionesEnemigos == 0 || tipoEnemigos[0] == 0;
  const bool siguienteFoe = objNave && objNave->NextFoes() && objNave->proximoFoe;
  if (!salir && siguienteFoe) {
    const size_t k = static_cast<size_t>(tipoEnemigos[0] - 1);
    if (k < listaEnemigo.size()) ponerSprite(objNave->proximoFoe.get(), spriteDe(listaEnemigo[k].get()));
  }
  engine::logInfo("  enemigos en el mundo - salir:", !salir ? "True" : "False");
  // The row count is kept so that crearEnemigo still has one if the terrain reference is later
  // empty.
  filas_ = objGeneration ? objGeneration->getMapDepthInTiles() : 12;
  int indice = 0;
  for (;;) {
    if (salir) {
      engine::logInfo("saliendo del cargar enemigos planetas");
      co_return;
    }
    const float ahora = engine::Time::timef();
    bool empieza = false;
    // Checks are tied to game time although the loop sleeps in real time: while the game clock
    // stands still, neither a wave starts nor the slider is nudged.
    if (ahora > tiempoDeltas) {
      tiempoDeltas = ahora + 0.01f;
      // The index is compared with the wave count before it is used on the tables. Zero lives
      // still lets a wave start; only a negative count stops it.
      empieza = objNave && !objNave->pausaDelMenu() && objNave->vidas >= 0 && indice < posicionesEnemigos &&
                !posicionEnemigos[static_cast<size_t>(indice)] && rutaNaveSlider &&
                rutaNaveSlider->value() >= posicionCoordenadasEnemigos[static_cast<size_t>(indice)];
      if (!empieza) avanzarSliderSinTerreno();
    }
    if (!empieza) {
      co_await engine::waitRealtime(esperaCiclo);
      continue;
    }
    posicionEnemigos[static_cast<size_t>(indice)] = true;
    if (textoSegundero) textoSegundero->setText("D: " + std::to_string(indice));
    // The counter runs from 1 while the on-screen text shows the index from 0: the first wave is
    // "D: 0" and group 1.
    ++contadorGrupoEnemigo;
    engine::logInfo("contadorGrupoEnemigo: ", contadorGrupoEnemigo);
    objNave->EnemigosPorEtapasAdestruir(contadorGrupoEnemigo);
    // The wave: one enemy after another (a pause holds the next one back; none is lost).
    int creadosOleada = 0;
    // During a pause, "continue" goes to the loop's condition with the count unchanged, so the
    // turn is repeated. With 8 enemies and a spacing of 0.2 s, the last one appears about 1.4 s
    // after the first, and no other wave can start meanwhile.
    do {
      if (objNave && objNave->pausaDelMenu()) {
        co_await engine::waitRealtime(esperaRealCiclo);
        continue;
      }
      crearEnemigo(tipoEnemigos[static_cast<size_t>(indice)]);
      ++creadosOleada;
      co_await engine::waitRealtime(esperaRealCiclo);
    } while (creadosOleada < totalEnemigosNivel);
    // The next-foe marker shows the next wave's kind.
    if (objNave && objNave->NextFoes() && objNave->proximoFoe && objNave->proximoFoe->activeInHierarchy() &&
        indice + 1 < posicionesEnemigos) {
      // A kind of 0 would wrap to a huge unsigned index, fail the size test and blank the marker.
      const size_t k = static_cast<size_t>(tipoEnemigos[static_cast<size_t>(indice + 1)] - 1);
      ponerSprite(objNave->proximoFoe.get(), k < listaEnemigo.size() && listaEnemigo[k] ? spriteDe(listaEnemigo[k].get()) : nullptr);
    } else if (objNave && objNave->proximoFoe) {
      ponerSprite(objNave->proximoFoe.get(), nullptr);
    }
    // After the last wave the index equals the wave count, so the loop goes on without spawning
    // until salir is set.
    ++indice;
    avanzarSliderSinTerreno();
    co_await engine::waitRealtime(esperaCiclo);
  }
}

void cargarEnemigosPlanetas::copiarEnOtroVector(const std::vector<std::string>& palabras, std::vector<std::string>& enemigos) {
  oleadas::copiarEnOtroVector(palabras, enemigos);
}

// The NotStored fields are run-time results that the set-up and the wave loop fill in, unlike the
// tunable sizes and waits.
ENGINE_TYPE(cargarEnemigosPlanetas) {
  t.field("modoDebugCantidadEnemigos", &cargarEnemigosPlanetas::modoDebugCantidadEnemigos);
  t.field("modoFacilCantidadEnemigos", &cargarEnemigosPlanetas::modoFacilCantidadEnemigos);
  t.field("modoNormalCantidadEnemigos", &cargarEnemigosPlanetas::modoNormalCantidadEnemigos);
  t.field("modoDificilCantidadEnemigos", &cargarEnemigosPlanetas::modoDificilCantidadEnemigos);
  t.field("esperaRealCiclo", &cargarEnemigosPlanetas::esperaRealCiclo);
  t.field("esperaCiclo", &cargarEnemigosPlanetas::esperaCiclo);
  t.field("esperaInicial", &cargarEnemigosPlanetas::esperaInicial);
  t.field("totalEnemigosNivel", &cargarEnemigosPlanetas::totalEnemigosNivel, engine::NotStored);
  t.field("contadorGrupoEnemigo", &cargarEnemigosPlanetas::contadorGrupoEnemigo, engine::NotStored);
}
