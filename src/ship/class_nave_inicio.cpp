// class_nave: the ship's creation (awake and start): its scene references, the
// carried profile, the HUD captions and the invincible start.
#include "ship/class_nave.hpp"

#include "core/class_variables.hpp"
#include "core/escena.hpp"
#include <optional>
#include <sstream>

#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "engine/text.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/menuPausa.hpp"
#include "ship/class_nave_apoyo.hpp"
#include "ship/ajustesNave.hpp"

using engine::GameObject;
using engine::Ref;
using engine::Time;
using namespace nave_apoyo;

// Brings the ship into the stage in two steps. The first looks up the engines and the carried
// profile, and the second uses those values to set up scene references, speed, element grid,
// captions, skills, relics and the pause page's switches. Many steps need earlier ones: objects
// are found before they are hidden or given text, and element names are loaded before they are
// shown. After that, the update only repaints panels and status and advances the arrival.
void class_nave::awake() {
  objIdioma = escena::buscar("objetoIdioma", escena::soloActivos);
  static const char* motores[] = {"motorTurbinaCentro", "motorTurbinaIzquierda", "motorTurbinaDerecha"};
  for (size_t i = 0; i < 3; ++i) motoresTurbina[i] = buscar(motores[i]);
  proximoFoe = buscar("nextFoe");
  pasarObjetosParametros = escena::buscarTag("pasarObjetosParametros", escena::soloActivos);
  if (pasarObjetosParametros) {
    // Runs before start, so the level, score and counts used there can already come from the
    // profile.
    rellenarValoresNave();
  } else {
    engine::logWarning("class_nave: no \"pasarObjetosParametros\" carrier in this stage; the ship starts with its own "
                       "values and an empty element grid");
  }
}

// Sets up the whole ship in an order that matters. References come first, then the position and
// lists, then skills and relics, and last the level adjustment and the pause menu.
void class_nave::start() {
  CanvasControlarNave = buscar("CanvasControlarNave");
  engine::Ads::setAppPauseOnFullScreenAd(true);
  engine::Ads::initialize(engine::Ads::config().publisherIds().applicationId);
  RequestInterstitial();
  CreateAndLoadRewardedAd();
  checkunmano = buscar("checkunmano");
  soporteJoystick = buscar("soporteJoystick");
  resetPosicionCruceta = buscar("adelante (1)");

  // Saves the reference and hides the object in one step, so that later code can still switch it
  // on through the member.
  auto aparcar = [](Ref<GameObject>& r, GameObject* o) {
    r = o;
    activar(r, false);
  };
  aparcar(lanzarRodillosConstricion, buscarTag("lanzarRodillosConstricion"));
  aparcar(specialDevastation, buscarTag("specialDevastation"));
  aparcar(specialEnigma, buscarTag("specialEnigma"));
  aparcar(specialStellar, buscarTag("specialStellar"));
  aparcar(rexRailguns, buscar("specialRex"));

  aparcar(fuegoAlDisparo, buscar("fuegoAlDisparo"));
  aparcar(fuegoAlDisparoMisil, buscar("fuegoAlDisparoMisil"));

  // The weapon templates made once, outside the flight rectangle.
  for (const char* t : {"misiles", "bombas"})
    if (engine::Resources::templateExists(t))
      if (GameObject* o = engine::instantiate(engine::Template{t}, glm::vec3(-40.0f), kGiroDisparo))
        for (auto* a : o->getComponentsInChildren<engine::AudioSource>(true)) a->stop();

  landingShip = buscar("landingShip");
  // The time scale is global, and a level up changes it, so the stage sets it back to normal
  // speed.
  Time::setTimeScale(1.0f);
  if (buscar("animacionRailsGuns")) colocarTexturaAPlanetas();
  aparcar(specialConstriccion, buscarTag("specialConstriccion"));
  variables = class_variables::deEscena();
  if (!variables) engine::logWarning("class_nave: no \"class_variables\" object in this stage");

  gameOverTexto = buscar("GAME OVER");
  cuidado = buscar("WARNING");
  MenuScoreLlegadaAsteroide = buscar("MenuScoreLlegadaAsteroide");
  recuperacionInvencibilidad = buscar("recuperacionInvencibilidad");
  SpecialSeleccionado = buscar("SpecialSeleccionado");
  continuar = buscar("continuar");
  yes = buscar("yes");
  no = buscar("no");
  dimantePadre = buscar("dimantePadre");
  panelGameOver = buscar("panelGameOver");
  panelAnuncio = buscar("panelAnuncio");
  // The house ad's panel has a canvas of its own, drawn over every other one.
  if (!panelAnuncio)
    if (GameObject* lienzo = engine::instantiate(engine::Template{"interfaz/CanvasAnuncio"}, glm::vec3(0.0f),
                                                 glm::quat(1, 0, 0, 0)))
      if (engine::Transform* t = lienzo->transform().find("panelAnuncio")) panelAnuncio = &t->gameObject();
  conectarBotonesGameOver();
  velocidadNave = buscar("velocidad");
  kills = buscar("kills");
  world = buscar("mundo");
  cash = buscar("dinero");

  velocidadActual.maxValue = MAXVELOCIDAD;
  // The ship starts at full speed; the slider is drawn from these values a few lines below.
  velocidadActual.value = velocidadActual.maxValue;
  velocidadActual.minValue = 10.0f;
  if (GameObject* so = buscar("velocidadActual")) sliderVelocidad = so->getComponent<engine::ui::Slider>();
  reflejarSlider();
  velocidadActualSlider = velocidadNave;

  if (GameObject* cam = escena::buscarTag("MainCamera", escena::soloActivos)) {
    m_MainCamera = cam;
    // Keeps the camera's starting position for the shaker that shakeCamara steps.
    agitador.guardar(cam->transform().position());
  }

  conteotiempoInvencibilidad = tiempoInvencibilidad;
  dificultad = 2;
  colocarCuerpo(puntoRespawn());
  potenciaDisparo = 1;
  vecTra = transform().localScale();
  fxTurbo = gameObject().getComponent<engine::AudioSource>();
  inabilitarTurbo = false;

  // Names first: construirMatrizElementos would otherwise build cells with empty captions, and the
  // bonus list below reads the same names.
  cargarListaNombreDeElementos();
  construirMatrizElementos();

  aparcar(velocidadTurboAire, buscar("velocidadTurboAire"));
  aparcar(chispas, buscar("chispass"));

  ponerCaptions();

  itemStandardsAleatorios.clear();
  itemStandardsAleatoriosIdiomas.clear();
  // Fills two lists side by side, so one index gives both the key and the displayed name of a
  // bonus item.
  for (int i : kBonus) {
    itemStandardsAleatorios.push_back(kElementos[static_cast<size_t>(i)]);
    const std::string& nombre =
        static_cast<size_t>(i) < listasDeElementosIdioma.size() ? listasDeElementosIdioma[static_cast<size_t>(i)] : "";
    // Drops the same 8-character prefix as the grid cells, counted in characters and not bytes
    // because names may hold accented letters.
    itemStandardsAleatoriosIdiomas.push_back(engine::utf8DropFirst(nombre, 8));
  }

  // Taken after the move to the respawn point, so that is the position remembered.
  posicionAntesDeEncojer = transform().position();
  escaladaNave = transform().lossyScale();

  // Invincible start.
  topetiempoInvencibilidadTexto = tiempoInvencibilidad * ajustesNave::PASOS_VENTANA_POR_SEGUNDO;
  conteotiempoInvencibilidadTexto = 1.0f;
  invencible = true;

  proximoNivel = nave_rules::umbralNivel(nivels, NEXTLEVEL);

  // These were looked up without being hidden, so they are switched off here once the captions are
  // written.
  activar(gameOverTexto, false);
  activar(cuidado, false);
  activar(MenuScoreLlegadaAsteroide, false);
  // The invincible start runs without its percentage label.
  activar(recuperacionInvencibilidad, false);

  // Must come before calibrarNivelActualBase below, which reads the critical, turbo and shield
  // skill flags through habilidadesNivel.
  habilitarSkillsExternamente();
  reglaPortadorFinal();

  if (engine::Resources::templateExists("sonidoNoHay"))
    sinInventiario = engine::instantiate(engine::Template{"sonidoNoHay"}, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));

  validarReliquias();

  puntajeActualContinues = score;
  // Counted from the score the ship arrives with, not from zero.
  puntajeContinues = nave_rules::umbralContinue(score, CONST_PUNTAJE_CONTINUE);

  fijarToggle(checkunmano.get(), true);
  esUnaMano = true;
  // The pause page's check boxes: a tap sets the ship's switch from its box.
  engine::Ref<class_nave> yo = this;
  // Links a box to one of the ship's methods; a box that is missing from the stage is skipped.
  auto alCambiar = [&yo](const char* nombre, void (class_nave::*ajustar)()) {
    GameObject* o = buscar(nombre);
    // The listener can outlive this call and the ship, so it holds its own copy of the reference
    // and checks it on each tap. The new value is ignored because the method reads the box again.
    if (auto* t = o ? o->getComponent<engine::ui::Toggle>() : nullptr)
      t->onValueChanged.addListener([yo, ajustar](bool) {
        if (class_nave* n = yo.get()) (n->*ajustar)();
      });
  };
  alCambiar("ocultarCantidadesBotones", &class_nave::ajustarUImostrarCantidadEnBotones);
  alCambiar("conteoGolpesParedesMineral", &class_nave::ajustarConteoGolpes);
  alCambiar("destruyeFloras", &class_nave::ajustardestruyeFlora);
  alCambiar("nextFoes", &class_nave::ajustarPowerUp1NextFoe);
  activar(dimantePadre, false);

  // A level 1 ship already has its base values, so only higher levels are adjusted.
  if (nivels > 1) calibrarNivelActualBase();

  // The pause menu on the main camera serves this ship, with the profile's special weights.
  if (menuPausa* menu = menuPausa::deCamara()) menu->servirNave(*this, pesosEspeciales());
  pintarEstatus();
}

void class_nave::update() {
  pintarPanelAnuncio();
  pintarEstatus();
  actualizarLlegada();
}

// Logs the first two words of each line of a text resource, up to a line whose first word is "&".
// A missing resource gives a warning and nothing else.
void class_nave::lecturaArchivo() {
  std::optional<std::string> texto = engine::Resources::readText("archivosDatas/menuSwitch");
  if (!texto) {
    engine::logWarning("class_nave: the text resource archivosDatas/menuSwitch is missing");
    return;
  }
  std::istringstream lineas(*texto);
  std::string linea;
  while (std::getline(lineas, linea)) {
    // getline leaves the carriage return of Windows line ends in place, so it is cut off here.
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    std::istringstream palabras(linea);
    std::string a, b;
    // A line "uno dos tres" logs "uno dos". An empty line leaves both words empty and is still
    // logged.
    palabras >> a >> b;
    if (a == "&") break;
    engine::logInfo(a, " ", b);
  }
}

void class_nave::arrastrar() { engine::logInfo("arrastrar ", engine::Input::mousePosition().x); }
