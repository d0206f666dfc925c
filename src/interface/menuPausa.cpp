/*
 * Opens and closes the stage's pause and carries out the ways out of it. awake starts the world's
 * music, start fills references and wires the buttons, and update feeds the slider to the ship,
 * blinks the labels and reads the pause key. Pausing and resuming both pass through ponerPausa,
 * which changes the ship's flag, canvas, stick, sounds and time scale together. The ship holds the
 * pause flag, so until it registers through servirNave, update and the pause calls do nothing. The
 * exits to another scene share salir, which restores the time scale before loading.
 */
#include "interface/menuPausa.hpp"

#include "interface/resetPosicionCruceta.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "core/datosEnEscenas.hpp"
#include "core/escena.hpp"
#include "engine/input.hpp"
#include "engine/render.hpp"
#include "engine/screen.hpp"
#include "engine/settings.hpp"
#include "engine/text.hpp"
#include "engine/ui/widgets.hpp"
#include "engine/world.hpp"
#include "interface/class_idiomas.hpp"
#include "interface/interruptorMusica.hpp"

namespace {

using escena::buscar;
using escena::ponerTexto;

// An empty result covers a missing object, table or key alike; start tests for it so that a label
// keeps the text it already has.
std::string textoTabla(std::string_view clave) {
  engine::GameObject* o = buscar("objetoIdioma");
  auto* tabla = o ? o->getComponent<class_idiomas>() : nullptr;
  const std::string* campo = tabla ? tabla->campo(clave) : nullptr;
  return campo ? *campo : std::string{};
}

// The pause-map route's shown and hidden local positions.
const glm::vec3 kRutaVisible{-76.0f, 618.66f, -176.1f};
const glm::vec3 kRutaOculta{100.0f, 618.66f, -176.1f};

}  // namespace

// Multiples of 10 collapse to 0 first: 30 gives the asteroid music, 31 its own, and 32 falls to
// the empty name that makes awake start no music.
std::string menuPausa::plantillaMusica(int m) {
  if (m % 10 == 0) m = 0;
  switch (m) {
    case 0: return "musicaAsteroides";
    case 11: return "musicaCrac";
    case 21: return "musicaFrostz";
    case 31: return "musicaSand";
    case 41: return "musicaQueb";
    case 51: return "musicaTorm";
    case 61: return "musicaIncand";
    default: return {};
  }
}

std::string menuPausa::lineaCarga(const std::string& caption, int carga, int capacidad) {
  return engine::toUpper(caption) + ": " + std::to_string(carga) + "/" + std::to_string(capacidad);
}

void menuPausa::awake() {
  resetPosicionCruceta::enPausa = &menuPausa::enPausa;
  int mundo = 0;
  if (engine::GameObject* p = escena::buscar("pasarObjetosParametros", escena::soloActivos))
    if (auto* d = p->getComponent<datosEnEscenas>()) mundo = d->MundoActual();
  if (mundo % 10 == 0) mundo = 0;
  engine::logInfo("mundoActual: ", mundo);
  std::string plantilla = plantillaMusica(mundo);
  // With no template musica keeps its earlier value and musicaMundo stays empty, so fuenteMusica
  // gives null and the pause code skips the music.
  if (plantilla.empty()) return;
  if (engine::GameObject* m = engine::instantiate(engine::Template{plantilla}, glm::vec3(0.0f), glm::quat(1, 0, 0, 0))) {
    musicaMundo = m;
    musica = plantilla;
  }
  engine::logInfo("cargar musica ", musica);
}

void menuPausa::start() {
  if (!canvasMenu) canvasMenu = buscar("canvasMenuJuego");
  if (!capacidadActual) capacidadActual = buscar("capacidad");
  if (!pausaTexto) pausaTexto = buscar("pausaTexto");
  if (engine::GameObject* s = buscar("sonido")) musicaGeneral = dynamic_cast<engine::Behaviour*>(s->getComponent("musicas"));
  // The joystick layout the player chose.
  if (auto* cruceta = escena::buscarTipo<resetPosicionCruceta>()) cruceta->cargarCruceta();
  if (pausaTexto) pausaTexto->setActive(false);
  if (canvasMenu) canvasMenu->setActive(false);
  // The route is switched on once here; ponerPausa then shows and hides it by moving it between
  // two local positions.
  if (engine::GameObject* r = buscar("padreRecorridoMapa")) r->setActive(true);
  if (!puntoActual) puntoActual = buscar("puntoActual");
  // The pause page's buttons.
  auto alPulsar = [](const char* nombre, void (menuPausa::*op)(), menuPausa* self) {
    engine::GameObject* o = buscar(nombre);
    if (auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr) b->onClick.addListener([self, op] { (self->*op)(); });
  };
  alPulsar("botonContinuar", &menuPausa::desPausar, this);
  alPulsar("aGalaxia", &menuPausa::salirAlEspacio, this);
  alPulsar("alMenu", &menuPausa::salirAlTitulo, this);
  alPulsar("salirJuego", &menuPausa::salirJuego, this);
  // The load carried from the start (the ship handed its weights when it registered).
  if (nave()) calcularCapacidad();
  std::string pausa = engine::toUpper(textoTabla("pausa"));
  if (!pausa.empty()) ponerTexto(pausaTexto.get(), pausa);
  std::string unaMano = engine::toUpper(textoTabla("onehand"));
  if (!unaMano.empty()) ponerTexto(buscar("onehand"), unaMano);
  std::string seguir = engine::toUpper(textoTabla("continuar"));
  if (!seguir.empty()) ponerTexto(buscar("botonContinuar"), seguir);
}

NaveDelMenu* menuPausa::nave() const { return nave_.de(objNave); }

void menuPausa::update() {
  NaveDelMenu* n = nave();
  // Without a ship, at game over, under an ad or with no speed slider the whole frame is skipped,
  // the pause key included.
  if (!n || n->enGameOver() || n->bajoAnuncio() || !n->conSliderVelocidad()) return;
  bool pausado = n->pausaDelMenu();

  // The tagged pause texts blink while paused.
  tiempoPresionarTodas += 1.0f;
  // The counters add 1 per frame, not seconds, so they still advance while the time scale is 0.
  // With the default 10, a blink at count 1 sets the mark to 11 and the next comes at 12, so every
  // 11 frames.
  if (pausado && tiempoPresionarTodas > proximoPauseTodas) {
    proximoPauseTodas = tiempoPresionarTodas + frecuenciaPauseTodas;
    std::string pausa = textoTabla("pausa");
    // Blinking swaps the text instead of switching the object off, since this search returns
    // active objects only and would lose a hidden label.
    for (engine::GameObject* o : escena::buscarTodosTag("pausa", escena::soloActivos))
      ponerTexto(o, escena::leerTexto(o).empty() ? pausa : std::string{});
  }

  // The route marker takes the next of its three looks every 2 frames while paused.
  if (pausado) {
    tiempoTitilar += 1.0f;
    if (tiempoTitilar >= 2.0f) {
      tiempoTitilar = 0.0f;
      titilarPunto();
    }
  }

  // The cast drops the fraction: a slider at 3.9 sets 3.
  n->setVelocidad(static_cast<int>(n->valorSliderVelocidad()));

  if (pausado) {
    tiempoPresionar += 1.0f;
    if (tiempoPresionar > proximoPause) {
      proximoPause = tiempoPresionar + frecuenciaPause;
      if (pausaTexto) pausaTexto->setActive(!pausaTexto->activeSelf());
    }
  }

  if (engine::Input::getKeyDown(engine::Key::P) || engine::Input::getButtonDown("pausa")) alternarPausa();
}

void menuPausa::moverCanvas(const std::array<float, 3>& p) {
  // A menu laid out on the HUD canvas (no shown and hidden places set) stays where it is.
  if (colocarMenu == sacarMenu) return;
  if (canvasMenu) canvasMenu->transform().setPosition({p[0], p[1], p[2]});
}

void menuPausa::ponerPausa(NaveDelMenu& n, bool on) {
  n.ponerPausaDelMenu(on);
  engine::GameObject* ruta = buscar("padreRecorridoMapa");
  if (on) {
    std::string linea = lineaCarga(textoTabla("capacidad"), calcularCapacidad(), n.capacidadDeCarga());
    ponerTexto(capacidadActual.get(), linea);
    engine::logInfo(linea);
    if (canvasMenu) canvasMenu->setActive(true);
    activarControlesCanvas(false);
    activacionMenu(0);
    moverCanvas(colocarMenu);
    if (engine::AudioSource* m = fuenteMusica()) m->pause();
    if (auto* a = gameObject().getComponent<engine::AudioSource>()) a->play();
    engine::Time::setTimeScale(0.0f);
    int mundo = n.mundoDeNave();
    // World 21 shows the route and 20 does not; from 99 up every world shows it, so 100 does too.
    if (ruta && (mundo % 10 != 0 || mundo > 98)) ruta->transform().setLocalPosition(kRutaVisible);
  } else {
    if (ruta) ruta->transform().setLocalPosition(kRutaOculta);
    if (canvasMenu) canvasMenu->setActive(false);
    moverCanvas(sacarMenu);
    // Play goes back to the pace it had: the specials panel's or the level-up slow motion's.
    engine::Time::setTimeScale(menuSpecial ? 0.025f : n.escalaFueraDePausa());
    if (auto* a = gameObject().getComponent<engine::AudioSource>()) a->stop();
    if (pausaTexto) pausaTexto->setActive(false);
    // The stick comes back with the game (the specials panel keeps it hidden while it is open).
    if (!menuSpecial) activarControlesCanvas(true);
    if (engine::AudioSource* m = fuenteMusica()) m->unPause();
  }
}

void menuPausa::alternarPausa() {
  if (NaveDelMenu* n = nave()) ponerPausa(*n, !n->pausaDelMenu());
}

void menuPausa::desPausar() {
  NaveDelMenu* n = nave();
  if (!n || !n->pausaDelMenu()) return;
  engine::GameObject* ruta = buscar("padreRecorridoMapa");
  // Read before ponerPausa moves the route to its hidden place, or the old position would be lost
  // by the time it is put back.
  glm::vec3 donde = ruta ? ruta->transform().localPosition() : glm::vec3(0.0f);
  ponerPausa(*n, false);
  // The boss music follows the music switch.
  if (musica == "musicaBoss")
    if (engine::AudioSource* m = fuenteMusica()) {
      // An absent switch counts as music on. ponerPausa has already resumed the source, so play
      // runs only if it is still silent.
      auto* s = dynamic_cast<const interruptorMusica*>(musicaGeneral.get());
      if (!s || s->musicaEncendida()) {
        if (!m->isPlaying()) m->play();
      } else {
        m->stop();
      }
    }
  // The continue button leaves the route where it was.
  if (ruta) ruta->transform().setLocalPosition(donde);
}

void menuPausa::activacionMenu(int page) {
  if (!canvasMenu) return;
  int cuenta = 0;
  float z = 0.0f;
  // Page numbers follow the order of the children that qualify, whatever their names; pages past
  // the ninth stay where they are.
  for (engine::Transform* hijo : canvasMenu->transform().children()) {
    std::string nombre = hijo->gameObject().name();
    // Takes the name up to the first underscore: menu_x and plain menu count as pages, menuX_1
    // does not. With no underscore find gives npos and the whole name is compared.
    if (nombre.substr(0, nombre.find('_')) != "menu") continue;
    if (cuenta >= kMaxPaginas) break;
    menus[static_cast<size_t>(cuenta++)] = &hijo->gameObject();
    glm::vec3 p = hijo->position();
    hijo->setPosition({-1000.0f, p.y, p.z});
    // Ends as the local depth of the last page parked; the shown page is placed at that depth.
    z = hijo->localPosition().z;
  }
  // A page past the ones that exist changes nothing more.
  if (page < 0 || page >= cuenta || !menus[static_cast<size_t>(page)]) return;
  menus[static_cast<size_t>(page)]->transform().setLocalPosition({0.0f, -80.0f, z});
}

void menuPausa::titilarPunto() {
  engine::GameObject* desde[] = {puntoEntradaSalida_0.get(), puntoEntradaSalida_1.get(), puntoEntradaSalida_2.get()};
  engine::GameObject* d = desde[cont % 3];
  // cont moves on even when this look or the marker is missing, so an empty slot costs one turn
  // and does not stop the cycle.
  cont = (cont + 1) % 3;
  engine::GameObject* p = puntoActual.get();
  if (!p || !d) return;
  // The marker shows the look: a sprite's image, or a mesh's material.
  if (auto* a = p->getComponent<engine::SpriteRenderer>())
    if (auto* b = d->getComponent<engine::SpriteRenderer>()) a->sprite = b->sprite;
  if (auto* a = p->getComponent<engine::MeshRenderer>())
    if (auto* b = d->getComponent<engine::MeshRenderer>()) a->material() = b->drawMaterial();
}

// Clears the flag only; the time scale and the stick are not touched here, and ponerPausa reads
// the flag when a pause ends.
void menuPausa::quitarMenu() { menuSpecial = false; }

void menuPausa::servirNave(engine::Behaviour& n, std::vector<int> pesos) {
  // Both members must be set before the count, which reads the ship through objNave and the
  // weights from pesosDeEspeciales.
  objNave = &n;
  pesosDeEspeciales = std::move(pesos);
  calcularCapacidad();
}

// With 3 missiles, 2 bombs, stock 1 and 2 and weights 5 and 10 the load is 3 + 2 + 5 + 20 = 30.
// Specials beyond the shorter of the two lists add nothing, and without a ship the result is 0.
int menuPausa::calcularCapacidad() {
  NaveDelMenu* n = nave();
  if (!n) return 0;
  const std::array<int, 10> stock = n->stockEspeciales();
  // Summed in 64 bits because stock times weight may pass the int range; the total is then
  // clamped, not wrapped.
  int64_t carga = static_cast<int64_t>(n->cargaMisiles()) + n->cargaBombas();
  for (size_t k = 0; k < stock.size() && k < pesosDeEspeciales.size(); ++k)
    carga += static_cast<int64_t>(stock[k]) * pesosDeEspeciales[k];
  const int total = static_cast<int>(std::clamp<int64_t>(carga, INT32_MIN, INT32_MAX));
  n->cargaActual(total);
  return total;
}

void menuPausa::activarControlesCanvas(bool on) {
  if (on) {
    resetPosicionCruceta::devolverCanvasJoystick();
  } else {
    resetPosicionCruceta::mostrarStick(false);
  }
}

void menuPausa::salir(bool destruirFinal, int numeroScenaAir, bool guardarClave) {
  // A pause leaves the scale at 0, and the next scene should not start with time stopped.
  engine::Time::setTimeScale(1.0f);
  engine::World& w = escena::mundo();
  if (engine::GameObject* f = escena::buscarTag("planetaAsteroideFondo")) w.destroy(f);
  if (destruirFinal)
    if (engine::GameObject* f = escena::buscarTag("pasarObjetosParametrosFinalNivel")) w.destroy(f);
  datosEnEscenas* d = nullptr;
  if (engine::GameObject* p = escena::buscar("pasarObjetosParametros")) {
    // The carrier must outlive this scene: the exit's number is written into it just below.
    w.dontDestroyOnLoad(p);
    d = p->getComponent<datosEnEscenas>();
  }
  if (d) d->numeroScenaAir = numeroScenaAir;
  if (guardarClave) {
    engine::settings().setInt("cargarAntesEntrarPlaneta", 1);
    engine::settings().save();
  }
  if (engine::World::sceneExists("escenaCargando")) {
    escena::cargarEscena("escenaCargando");
    return;
  }
  // Until the loading scene exists the stage goes straight on by the next-scene rule.
  int escena = d ? d->getEscenaSiguiente() : siguienteEscena(numeroScenaAir).escena;
  engine::logInfo("menuPausa: no scene \"escenaCargando\"; loading scene ", escena, " directly");
  // The local int escena does not hide the namespace: the lookup of a name before :: ignores
  // variables.
  escena::cargarEscena(escena);
}

// 0 goes with the exits to space and -1 with the title; only the space exits store the key, and
// the second one spares the object tagged pasarObjetosParametrosFinalNivel.
void menuPausa::salirAlEspacio() { salir(true, 0, true); }
void menuPausa::salirAlEspacioTodosLosItems() { salir(false, 0, true); }
void menuPausa::salirAlTitulo() { salir(true, -1, false); }
void menuPausa::salirJuego() {
  engine::logInfo("salirJuego");
  engine::Screen::requestQuit();
}

engine::AudioSource* menuPausa::fuenteMusica() const {
  return musicaMundo ? musicaMundo->getComponent<engine::AudioSource>() : nullptr;
}

// False too when the scene has no menu on its camera or no ship has registered.
bool menuPausa::enPausa() {
  menuPausa* m = deCamara();
  NaveDelMenu* n = m ? m->nave() : nullptr;
  return n && n->pausaDelMenu();
}

menuPausa* menuPausa::deCamara() {
  engine::GameObject* c = escena::buscar("Main Camera", escena::soloActivos);
  return c ? c->getComponent<menuPausa>() : nullptr;
}

ENGINE_TYPE(menuPausa) {
  t.field("musica", &menuPausa::musica);
  t.field("musicaMundo", &menuPausa::musicaMundo, engine::NotStored);
  t.field("canvasMenu", &menuPausa::canvasMenu);
  t.field("pausaTexto", &menuPausa::pausaTexto);
  t.field("colocarMenu", &menuPausa::colocarMenu);
  t.field("sacarMenu", &menuPausa::sacarMenu);
  t.field("frecuenciaPause", &menuPausa::frecuenciaPause);
  t.field("frecuenciaPauseTodas", &menuPausa::frecuenciaPauseTodas);
  t.field("puntoActual", &menuPausa::puntoActual);
  t.field("puntoEntradaSalida_0", &menuPausa::puntoEntradaSalida_0);
  t.field("puntoEntradaSalida_1", &menuPausa::puntoEntradaSalida_1);
  t.field("puntoEntradaSalida_2", &menuPausa::puntoEntradaSalida_2);
  t.op("alternarPausa", &menuPausa::alternarPausa);
  t.op("desPausar", &menuPausa::desPausar);
  t.op("activacionMenu", &menuPausa::activacionMenu);
  t.op("salirAlEspacio", &menuPausa::salirAlEspacio);
  t.op("salirAlEspacioTodosLosItems", &menuPausa::salirAlEspacioTodosLosItems);
  t.op("salirAlTitulo", &menuPausa::salirAlTitulo);
  t.op("salirJuego", &menuPausa::salirJuego);
  t.op("quitarMenu", &menuPausa::quitarMenu);
  // Wrapped in a lambda that drops the int result and the unused argument.
  t.op("calcularCapacidad", std::function<void(menuPausa&, const engine::Json&)>([](menuPausa& m, const engine::Json&) { m.calcularCapacidad(); }));
  t.op("activarControlesCanvas", &menuPausa::activarControlesCanvas);
}
