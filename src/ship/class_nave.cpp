#include "ship/class_nave.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/class_variables.hpp"
#include "core/cuentas.hpp"
#include "core/datosEnEscenas.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/registry.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderers.hpp"
#include "engine/resources.hpp"
#include "engine/settings.hpp"
#include "engine/text.hpp"
#include "engine/ui/widgets.hpp"
#include "interface/class_idiomas.hpp"
#include "interface/menuPausa.hpp"
#include "interface/hudNave.hpp"
#include "ship/itemsNave.hpp"
#include "interface/quemonazoResistencia.hpp"

using engine::GameObject;
using engine::Ref;
using engine::Time;

std::string class_nave::outputMessage;

namespace {

const glm::quat kGiroDisparo = engine::eulerToQuat({90.0f, 0.0f, 0.0f});
// Magenta blended 40 % toward cyan.
const engine::Color kColorPopup{0.6f, 0.4f, 1.0f, 1.0f};

GameObject* buscar(std::string_view nombre) { return engine::World::current().find(nombre, true); }
GameObject* buscarTag(std::string_view tag) { return engine::World::current().findWithTag(tag, true); }

// Writes the text of a label (its text widget; nothing when it has none).
void ponerTexto(GameObject* o, const std::string& texto) {
  if (!o) return;
  if (auto* t = o->getComponent<engine::ui::Text>()) t->setText(texto);
}
void ponerTexto(const Ref<GameObject>& o, const std::string& texto) { ponerTexto(o.get(), texto); }

// State of a toggle (false when the object or its toggle is missing).
bool estadoToggle(GameObject* o) {
  auto* t = o ? o->getComponent<engine::ui::Toggle>() : nullptr;
  return t && t->isOn();
}
void fijarToggle(GameObject* o, bool on) {
  if (auto* t = o ? o->getComponent<engine::ui::Toggle>() : nullptr) t->setIsOn(on);
}

void activar(const Ref<GameObject>& o, bool on) {
  if (o) o->setActive(on);
}

// The 25 element keys in element-index order.
const std::array<const char*, 25> kElementos = {
    "elementoOro",      "elementoPlata",    "elementoPlatino",   "elementoCarbon",      "elementoCobre",
    "elementoAzufre",   "elementoFluor",    "elementoHierro",    "elementoGrafeno",     "elementoCobalto",
    "elementoTungsteno", "elementoTitanium", "elementoPlomo",     "elementoUranio",      "elementoIridio",
    "elementoAgua",     "elementoRubidio",  "elementoRadio",     "elementoHisteresis",  "elementoAntimateria",
    "elementoExtraño1", "elementoExtraño2", "elementoExtraño3",  "elementoExtraño4",    "elementoBismuto"};
// Element indices the summary board may give.
const std::array<int, 11> kBonus = {0, 1, 2, 3, 4, 5, 6, 7, 12, 15, 24};

// Skill flags with their Spanish and English names, in look-up order.
struct FilaHabilidad {
  bool class_nave::*flag;
  const char* es;
  const char* en;
};
const std::array<FilaHabilidad, 17> kHabilidades = {{
    {&class_nave::turboII, "TURBO II", "TURBO II"},
    {&class_nave::imantadorI, "IMANTADOR I", "MAGNETIZER I"},
    {&class_nave::imantadorII, "IMANTADOR II", "MAGNETIZER II"},
    {&class_nave::balasPerforantes, "BALAS PERFORANTES", "PERFORATING BULLETS"},
    {&class_nave::balasFrias, "BALAS CONGELADAS", "FROZEN BULLETS"},
    {&class_nave::balasElectricas, "BALAS ELECTRICAS", "ELECTRIC BULLETS"},
    {&class_nave::bombExpansivaI, "BOMBA EXPANSIVA I", "EXPANSIVES BOMBS I"},
    {&class_nave::bombExpansivaII, "BOMBA EXPANSIVA II", "EXPANSIVES BOMBS II"},
    {&class_nave::visionNocturna, "VISION NOCTURNA", "NIGHT VISION"},
    {&class_nave::ralentizarMundo, "RALENTIZAR MUNDO", "SLOW DOWN WORLD"},
    {&class_nave::emisionDaninaI, "EMISION DESTRUCT. I", "HARMFUL EMISSION I"},
    {&class_nave::emisionDaninaII, "EMISION DESTRUCT. II", "HARMFUL EMISSION II"},
    {&class_nave::repararEscudoI, "REPARAR ESCUDO I", "REPAIR SHIELD I"},
    {&class_nave::PROTECCION_V, "PROTECCION V", "PROTECTION V"},
    {&class_nave::danoCriticoI, "AUMENTO CRITICO I", "CRITICAL DAMAGE I"},
    {&class_nave::misilesMagneticas, "MISILES MAGNETICOS", "MAGNETIC MISSILES"},
    {&class_nave::PROTECCION_VI, "PROTECCION VI", "PROTECTION VI"},
}};

}  // namespace

void class_nave::reflejarSlider() {
  if (!sliderVelocidad) return;
  // The widget keeps its value inside its range: the range first, then the value.
  float lo = std::min(velocidadActual.minValue, velocidadActual.maxValue);
  float hi = std::max(velocidadActual.minValue, velocidadActual.maxValue);
  sliderVelocidad->setMaxValue(hi);
  sliderVelocidad->setMinValue(lo);
  sliderVelocidad->setMaxValue(hi);
  sliderVelocidad->setValueWithoutNotify(velocidadActual.valor());
}

float class_nave::velocidadDelSlider() {
  // The player may drag the widget: its value is the speed while its range holds.
  if (sliderVelocidad && velocidadActual.minValue <= velocidadActual.maxValue) {
    velocidadActual.value = sliderVelocidad->value();
  }
  return velocidadActual.valor();
}

float SliderVelocidad::valor() const {
  if (minValue > maxValue) return minValue;
  return std::clamp(value, minValue, maxValue);
}

class_nave::class_nave() = default;

std::string class_nave::textoIdioma(const std::string& clave) {
  GameObject* o = engine::find("objetoIdioma");
  auto* tabla = o ? o->getComponent<class_idiomas>() : nullptr;
  if (!tabla) return {};
  const std::string* campo = tabla->campo(clave);
  return campo ? *campo : std::string{};
}

// ---- Creation ------------------------------------------------------------------

void class_nave::awake() {
  objIdioma = engine::find("objetoIdioma");
  static const char* motores[] = {"motorTurbinaCentro", "motorTurbinaIzquierda", "motorTurbinaDerecha"};
  for (size_t i = 0; i < 3; ++i) motoresTurbina[i] = buscar(motores[i]);
  proximoFoe = buscar("nextFoe");
  pasarObjetosParametros = engine::findWithTag("pasarObjetosParametros");
  if (pasarObjetosParametros) {
    rellenarValoresNave();
  } else {
    engine::logWarning("class_nave: no \"pasarObjetosParametros\" carrier in this stage; the ship starts with its own "
                       "values and an empty element grid");
  }
}

class_nave* class_nave::deEscena() {
  if (!engine::World::exists()) return nullptr;
  engine::GameObject* o = engine::findWithTag("nave");
  return o ? o->getComponent<class_nave>() : nullptr;
}

void class_nave::start() {
  CanvasControlarNave = buscar("CanvasControlarNave");
  engine::Ads::setAppPauseOnFullScreenAd(true);
  engine::Ads::initialize(engine::Ads::config().publisherIds().applicationId);
  RequestInterstitial();
  CreateAndLoadRewardedAd();
  checkunmano = buscar("checkunmano");
  soporteJoystick = buscar("soporteJoystick");
  resetPosicionCruceta = buscar("adelante (1)");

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
  Time::setTimeScale(1.0f);
  if (buscar("animacionRailsGuns")) colocarTexturaAPlanetas();
  aparcar(specialConstriccion, buscarTag("specialConstriccion"));
  variables = class_variables::deEscena();
  if (!variables) engine::logWarning("class_nave: no \"class_variables\" object in this stage");

  gameOverTexto = buscar("GAME OVER");
  cuidado = buscar("WARNING");
  conteoDetienePlanetas = buscar("conteoDetienePlanetas");
  MenuScoreLlegadaAsteroide = buscar("MenuScoreLlegadaAsteroide");
  recuperacionInvencibilidad = buscar("recuperacionInvencibilidad");
  energiaTexto = buscar("Energia");
  vidaTexto = buscar("Vida");
  scoreTexto = buscar("Score");
  misilesTexto = buscar("Misiles");
  bombasTexto = buscar("Bombas");
  turboTexto = buscar("Turbo");
  Armadura = buscar("Escudo");
  experienciaTexto = buscar("Experiencia");
  nivelTexto = buscar("Nivel");
  proxNivelTexto = buscar("ProxNivel");
  continuandoTexto = buscar("continuando");
  hitCriticalTexto = buscar("HitCritical");
  Suerte = buscar("suerte");
  maxDisparos = buscar("maxDisparos");
  maxshield = buscar("maxshield");
  maxturbo = buscar("maxturbo");
  capacidadNave = buscar("capacidad");
  maxspeed = buscar("Maxvelocidad");
  SpecialSeleccionado = buscar("SpecialSeleccionado");
  continuar = buscar("continuar");
  yes = buscar("yes");
  no = buscar("no");
  dimantePadre = buscar("dimantePadre");
  conectarBotonesGameOver();
  velocidadNave = buscar("velocidad");
  kills = buscar("kills");
  world = buscar("mundo");
  cash = buscar("dinero");

  velocidadActual.maxValue = MAXVELOCIDAD;
  velocidadActual.value = velocidadActual.maxValue;
  velocidadActual.minValue = 10.0f;
  if (GameObject* so = buscar("velocidadActual")) sliderVelocidad = so->getComponent<engine::ui::Slider>();
  reflejarSlider();
  velocidadActualSlider = velocidadNave;

  if (GameObject* cam = engine::findWithTag("MainCamera")) {
    m_MainCamera = cam;
    agitador.guardar(cam->transform().position());
  }

  conteotiempoInvencibilidad = tiempoInvencibilidad;
  dificultad = 2;
  colocarCuerpo(puntoRespawn());
  potenciaDisparo = 1;
  vecTra = transform().localScale();
  fxTurbo = gameObject().getComponent<engine::AudioSource>();
  inabilitarTurbo = false;

  cargarListaNombreDeElementos();
  construirMatrizElementos();

  TurboMarcador = buscar("TurboMarcador");
  MisilesMarcador = buscar("MisilesMarcador");
  BombaMarcador = buscar("BombaMarcador");
  detienePlanetasToggle = buscar("detienePlanetas");
  quitaClimasToggle = buscar("quitaClimas");
  aparcar(velocidadTurboAire, buscar("velocidadTurboAire"));
  aparcar(chispas, buscar("chispass"));

  ponerCaptions();

  itemStandardsAleatorios.clear();
  itemStandardsAleatoriosIdiomas.clear();
  for (int i : kBonus) {
    itemStandardsAleatorios.push_back(kElementos[static_cast<size_t>(i)]);
    const std::string& nombre =
        static_cast<size_t>(i) < listasDeElementosIdioma.size() ? listasDeElementosIdioma[static_cast<size_t>(i)] : "";
    itemStandardsAleatoriosIdiomas.push_back(engine::utf8DropFirst(nombre, 8));
  }

  posicionAntesDeEncojer = transform().position();
  escaladaNave = transform().lossyScale();

  // Invincible start.
  topetiempoInvencibilidadTexto = tiempoInvencibilidad * 59.5f;
  conteotiempoInvencibilidadTexto = 1.0f;
  invencible = true;

  proximoNivel = nave_rules::umbralNivel(nivels, NEXTLEVEL);

  activar(gameOverTexto, false);
  activar(cuidado, false);
  activar(MenuScoreLlegadaAsteroide, false);
  // The invincible start runs without its percentage label.
  activar(recuperacionInvencibilidad, false);

  habilitarSkillsExternamente();
  reglaPortadorFinal();

  if (engine::Resources::templateExists("sonidoNoHay"))
    sinInventiario = engine::instantiate(engine::Template{"sonidoNoHay"}, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));

  validarReliquias();

  puntajeActualContinues = score;
  puntajeContinues = nave_rules::umbralContinue(score, CONST_PUNTAJE_CONTINUE);

  fijarToggle(checkunmano.get(), true);
  esUnaMano = true;
  activar(dimantePadre, false);

  if (nivels > 1) calibrarNivelActualBase();

  // The pause menu on the main camera serves this ship.
  if (menuPausa* menu = menuPausa::deCamara()) menu->objNave = this;
  pintarEstatus();
}

void class_nave::update() { pintarEstatus(); }

void class_nave::pintarEstatus() {
  hudNave* hud = hudNave::deEscena();
  if (!hud) return;
  EstadoHud e;
  e.energia = energia;
  e.MAXENERGIA = MAXENERGIA;
  e.vidas = vidas;
  e.score = score;
  e.bombas = bombas;
  e.misiles = misiles;
  e.conteoTurbo = conteoTurbo;
  e.conteoShield = conteoShield;
  e.cantidadEnBotones = UImostrarCantidadEnBotones;
  e.experiencia = experiencia;
  e.nivels = nivels;
  e.proximoNivel = proximoNivel;
  e.continues = continues;
  e.Hit_critical = Hit_critical;
  e.suerte = suerte;
  e.totalDisparos = totalDisparos;
  e.MAXSHIELD = MAXSHIELD;
  e.MAXTURBO = MAXTURBO;
  e.MAXVELOCIDAD = MAXVELOCIDAD;
  e.Velocidad = Velocidad;
  e.muertos = muertos;
  e.mundoActual = mundoActual;
  e.dinero = dinero;
  hud->pintarEstatus(e);
}

void class_nave::setVelocidad(int a) {
  Velocidad = static_cast<float>(a);
  ponerTexto(velocidadNave, engine::toUpper(textoIdioma("velocidadActual")) + " : " + engine::formatShortest(Velocidad));
}

engine::AdRequest class_nave::CreateAdRequest() { return engine::AdRequestBuilder().build(); }

void class_nave::RequestInterstitial() {
  const std::string& unidad = engine::Ads::config().publisherIds().interstitial;
  engine::logInfo("adUnitId: ", unidad);
  interstitial.reemplazar(std::make_unique<engine::InterstitialAd>(unidad));
  auto& ad = *interstitial.ad;
  ad.onAdLoaded += [] { engine::logInfo("HandleInterstitialLoaded event received"); };
  ad.onAdFailedToLoad += [](const engine::AdError& e) {
    engine::logInfo("HandleInterstitialFailedToLoad event received with message: ", e.message);
  };
  ad.onAdOpening += [] { engine::logInfo("HandleInterstitialOpened event received"); };
  // A closed interstitial is replaced at once, so one is ready for the next continue.
  ad.onAdClosed += [this] { HandleInterstitialClosed(); };
  ad.onAdLeftApplication += [] { engine::logInfo("HandleInterstitialLeftApplication event received"); };
  ad.loadAd(CreateAdRequest());
}

void class_nave::CreateAndLoadRewardedAd() {
  rewardedAd.reemplazar(std::make_unique<engine::RewardedAd>(engine::Ads::config().publisherIds().rewarded));
  auto& ad = *rewardedAd.ad;
  ad.onAdLoaded += [this] { HandleRewardedAdLoaded(); };
  ad.onAdFailedToLoad += [](const engine::AdError& e) {
    engine::logInfo("HandleRewardedAdFailedToLoad event received with message: ", e.message);
  };
  ad.onAdOpening += [] { engine::logInfo("HandleRewardedAdOpening event received"); };
  ad.onAdFailedToShow += [this](const engine::AdError& e) { HandleRewardedAdFailedToShow(e); };
  ad.onUserEarnedReward += [this](const engine::AdReward& r) { HandleUserEarnedReward(r); };
  ad.onAdClosed += [this] { HandleRewardedAdClosed(); };
  ad.loadAd(CreateAdRequest());
}

void class_nave::cargarListaNombreDeElementos() {
  listasDeElementos.assign(kElementos.begin(), kElementos.end());
  listasDeElementosIdioma.clear();
  listasDeElementosDescripcion.clear();
  for (const char* clave : kElementos) {
    std::string k(clave);
    listasDeElementosIdioma.push_back(textoIdioma(k));
    listasDeElementosDescripcion.push_back(textoIdioma("elementoDescripcion" + k.substr(8)));
  }
}

void class_nave::construirMatrizElementos() {
  if (cantElementosPerfil.empty()) return;  // no carried profile: the grid stays empty
  GameObject* caja = buscar("cajaElementos");
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      size_t idx = static_cast<size_t>(i * TAM + j);
      int cantidad = idx < cantElementosPerfil.size() ? cantElementosPerfil[idx] : 0;
      const std::string& nombre = idx < listasDeElementosIdioma.size() ? listasDeElementosIdioma[idx] : "";
      engine::Template t{"elementosCombinarTransparentes/imageElementos"};
      if (!caja || !engine::Resources::templateExists(t.path)) continue;
      GameObject* celda = engine::World::current().instantiateUnder(t, &caja->transform(), false);
      if (!celda) continue;
      celda->transform().setLocalPosition({50.0f + 80.0f * j, -50.0f - 85.0f * i, 0.0f});
      celda->setActive(cantidad > 0);
      auto textos = celda->transform().children();
      if (!textos.empty()) ponerTexto(&textos[0]->gameObject(), engine::utf8DropFirst(nombre, 8));
      if (textos.size() > 1) ponerTexto(&textos[1]->gameObject(), std::to_string(cantidad));
    }
}

void class_nave::addElemento(const std::string& elemento, int cantidad) {
  auto it = std::find(listasDeElementos.begin(), listasDeElementos.end(), elemento);
  if (it == listasDeElementos.end()) {
    engine::logWarning("class_nave: no element cell named \"", elemento, "\"");
    return;
  }
  size_t idx = static_cast<size_t>(it - listasDeElementos.begin());
  if (cantElementosPerfil.size() < listasDeElementos.size()) cantElementosPerfil.resize(listasDeElementos.size(), 0);
  long long n = static_cast<long long>(cantElementosPerfil[idx]) + cantidad;
  cantElementosPerfil[idx] = static_cast<int>(std::clamp<long long>(n, 0, std::numeric_limits<int>::max()));
  // The grid cells sit under "cajaElementos" in element-index order.
  GameObject* caja = buscar("cajaElementos");
  if (!caja || idx >= caja->transform().childCount()) return;
  GameObject& celda = caja->transform().child(idx)->gameObject();
  celda.setActive(cantElementosPerfil[idx] > 0);
  auto textos = celda.transform().children();
  if (textos.size() > 1) ponerTexto(&textos[1]->gameObject(), std::to_string(cantElementosPerfil[idx]));
}

void class_nave::colocarTexturaAPlanetas() {
  GameObject* railgun = buscarTag("planetaRailgun");
  GameObject* constriccion = buscarTag("planetaConstriccion");
  animacionRailsGuns = buscarTag("animacionRailsGuns");
  std::string plantilla = nave_rules::plantillaTexturaPlaneta(mundoActual);
  if (plantilla.empty()) return;
  if (GameObject* o = engine::instantiate(engine::Template{plantilla}, glm::vec3(0.0f), transform().rotation())) {
    if (auto* fuente = o->getComponentInChildren<engine::MeshRenderer>(true)) {
      engine::logInfo("class_nave: planet material from ", plantilla);
      auto material = std::make_shared<engine::Material>(fuente->drawMaterial());
      for (GameObject* planeta : {railgun, constriccion})
        if (auto* r = planeta ? planeta->getComponent<engine::MeshRenderer>() : nullptr) r->setMaterial(material);
    } else {
      engine::logWarning("class_nave: the planet template ", plantilla, " has no mesh renderer");
    }
    engine::destroy(o);
  }
  activar(animacionRailsGuns, false);
}

void class_nave::reglaPortadorFinal() {
  GameObject* existente = engine::findWithTag("pasarObjetosParametrosFinalNivel");
  if (nave_rules::esEtapaAsteroides(mundoActual)) {
    if (existente) engine::destroy(existente);
    pasarObjetosParametrosFinalNivel = nullptr;
    return;
  }
  if (existente) {
    // Reused: one carrier of the stage's result, never two.
    pasarObjetosParametrosFinalNivel = existente;
    return;
  }
  GameObject* nuevo = nullptr;
  if (engine::Resources::templateExists("pasarObjetosParametrosFinalNivel"))
    nuevo = engine::instantiate(engine::Template{"pasarObjetosParametrosFinalNivel"}, glm::vec3(0.0f),
                                glm::quat(1, 0, 0, 0));
  if (nuevo) {
    engine::World::current().dontDestroyOnLoad(nuevo);
    pasarObjetosParametrosFinalNivel = nuevo;
  } else {
    engine::logWarning("class_nave: template \"pasarObjetosParametrosFinalNivel\" is missing");
  }
}

void class_nave::ponerCaptions() {
  auto upper = [](const std::string& k) { return engine::toUpper(textoIdioma(k)); };
  auto poner = [](const char* nombre, const std::string& texto) { ponerTexto(buscar(nombre), texto); };
  poner("bombaScreen", upper("bombas"));
  poner("misilesScreen", upper("misiles"));
  poner("turboScreen", upper("turbo"));
  poner("scoreScreen", upper("score"));
  poner("armaduraScreen", upper("armadura"));
  poner("energiaScreen", upper("energia"));
  poner("vidasScreen", upper("vidas"));
  std::string boton = textoIdioma("boton");
  poner("botonbomba", boton + " " + upper("bombas"));
  poner("botonmisil", boton + " " + upper("misiles"));
  poner("botonturbo", boton + " " + upper("turbo"));
  poner("botonshot", boton + " " + upper("disparo"));
  poner("botonspecial", boton + " " + upper("special"));
  poner("etiqueta_invencible", "MODE " + upper("invencible"));
  poner("etiqueta_cantidad", upper("cantidad"));
  ponerTexto(cuidado, textoIdioma("cuidado"));
  // The two relic captions are crossed on purpose: each label names the other power-up.
  poner("DetieneClimas", textoIdioma("DetienePlanetas"));
  poner("DetienePlanetas", textoIdioma("DetieneClimas"));
  poner("DestruyeFlora", textoIdioma("DestruyeFlora"));
  poner("nextFoeText", textoIdioma("nextFoes"));
  poner("next", textoIdioma("next"));
  poner("UsarExtincion", textoIdioma("usarExtincion"));
  poner("CONTGOLPES", textoIdioma("CONTGOLPES"));
  poner("especiales", textoIdioma("especiales"));
  poner("salida", textoIdioma("salida"));
  poner("aGalaxia", textoIdioma("aGalaxia"));
  poner("alMenu", textoIdioma("alMenu"));
  poner("salirJuego", textoIdioma("salirJuego"));
  poner("Graficos", textoIdioma("graficos"));
  poner("CantEnBotones", textoIdioma("CantEnBotones"));
  poner("iluminarObjetos", textoIdioma("removeLuminousObjects"));
  ponerTexto(continuar, textoIdioma("continues"));
  ponerTexto(yes, textoIdioma("si"));
  ponerTexto(no, textoIdioma("no"));
  poner("infoVideo", textoIdioma("infoVideo"));
  poner("controles", textoIdioma("controles"));
}

void class_nave::rellenarValoresNave() {
  itemsNave* p = pasarObjetosParametros ? pasarObjetosParametros->getComponent<itemsNave>() : nullptr;
  if (!p) {
    engine::logWarning("class_nave: the map carrier holds no ship profile; the ship keeps its own values");
    return;
  }
  totalDisparos = p->totalDisparos;
  nivels = p->nivels;
  dificultad = p->dificultad;
  score = p->score;
  experiencia = p->experiencia;
  energia = p->energia;
  suerte = p->suerte;
  shield = p->shield;
  misiles = p->misiles;
  bombas = p->bombas;
  vidas = p->vidas;
  continues = p->continues;
  dinero = p->dinero;
  capacidad = p->capacidad;
  if (auto* d = pasarObjetosParametros->getComponent<datosEnEscenas>()) mundoActual = d->MundoActual();
  muertos = p->Muertos();
  velocidadDisparos = p->velocidad_balas;
  MAXSHIELD = p->MAXSHIELD;
  // 16 bits on the ship: the profile's value is narrowed (70000 arrives as 4464).
  MAXVELOCIDAD = static_cast<int16_t>(p->MAXVELOCIDAD);
  Velocidad = p->velocidad;
  MAXTURBO = p->MAXTURBO;
  MAXENERGIA = p->MAXENERGIA;
  boolconteoGolpesParedesMineral = p->conteoGolpesParedesMineral;
  booldestruyeFloras = p->destruyeFloras;
  booldetienePlanetasGO = p->detienePlanetasGO;
  boolquitaClimasGO = p->quitaClimasGO;
  boolnextFoes = p->nextFoes;
  boolUsarExtincion = p->usarExtincion;
  // Always 40 slots: a shorter or missing table fills the rest as not owned.
  nombreHabilidades.assign(nave_rules::SLOTS_HABILIDADES, "");
  cantidadHabilidades.assign(nave_rules::SLOTS_HABILIDADES, 0);
  for (size_t i = 0; i < nave_rules::SLOTS_HABILIDADES; ++i) {
    if (i < p->cantidadHabilidades.size()) cantidadHabilidades[i] = p->cantidadHabilidades[i];
    if (i < p->nombreHabilidades.size()) nombreHabilidades[i] = p->nombreHabilidades[i];
  }
  engine::logInfo("asignar habilidades");
  for (size_t i = 0; i < cantidadEspeciales.size(); ++i)
    cantidadEspeciales[i] = i < p->cantidadEspeciales.size() ? p->cantidadEspeciales[i] : 0;
  cantElementosPerfil = p->cantElementos;
  conteoShield = MAXSHIELD;
}

// ---- Small accessors --------------------------------------------------------------

void class_nave::setScore(int a) {
  score = a;
  if (a >= puntajeContinues) {
    puntajeContinues = nave_rules::umbralContinue(puntajeContinues, CONST_PUNTAJE_CONTINUE);
    engine::logInfo("puntajeContinues: ", puntajeContinues);
    if (continues < std::numeric_limits<int>::max()) ++continues;
    glm::vec3 offset = nave_rules::esEtapaAsteroides(mundoActual) ? glm::vec3(-150, -50, 0) : glm::vec3(0.0f);
    mostrarLevelUp(engine::toUpper(textoIdioma("continueUPs")), offset, kColorPopup, 35, true);
    engine::logInfo("+1 continue");
  }
}

void class_nave::setDinero(float v) {
  dinero = v;
  dineroObtenido = std::isfinite(v) ? static_cast<int>(std::clamp(v, -2147483648.0f, 2147483520.0f)) : 0;
}

void class_nave::setExpNivel(float v) {
  conteoExpNivel = std::isfinite(v) ? static_cast<int>(std::clamp(v, -2147483648.0f, 2147483520.0f)) : 0;
}

float class_nave::getPositionX() const { return posicionCuerpo().x; }
float class_nave::getPositionZ() const { return posicionCuerpo().z; }

int class_nave::totalPtsMaximoTrazadoRuta() const {
  return variables ? variables->TotalPtsMaximoTrazadoRuta() : 25;
}

void class_nave::detenerNave() {
  direccionNave.x = 0.0f;
  direccionNave.z = 0.0f;
  velocidadCuerpo = {0.0f, direccionNave.y, 0.0f};
}

void class_nave::actualizarNivelesVacios() {
  conteoShield = MAXSHIELD;
  conteoTurbo = static_cast<float>(MAXTURBO);
  energia = MAXENERGIA;
}

glm::vec3 class_nave::posicionCuerpo() const { return transform().position(); }
void class_nave::colocarCuerpo(const glm::vec3& p) { transform().setPosition(p); }

// ---- Physics step -------------------------------------------------------------------

void class_nave::leerEntrada() {
  using engine::Input;
  using engine::Key;
  entrada.horizontal = Input::getAxis("Horizontal");
  entrada.vertical = Input::getAxis("Vertical");
  entrada.gun = Input::getButton("gun") || Input::getKey(Key::Space);
  entrada.turbo = Input::getButtonDown("turbo") || Input::getKeyDown(Key::T);
  entrada.bomba = Input::getButton("bomba") || Input::getKey(Key::B);
  entrada.misil = Input::getButton("misil") || Input::getKey(Key::M);
  entrada.flechas = Input::getKey(Key::Up) || Input::getKey(Key::Down) || Input::getKey(Key::Left) ||
                    Input::getKey(Key::Right);
  entrada.teclaHorizontal = Input::getKeyboardAxis("Horizontal");
  entrada.teclaVertical = Input::getKeyboardAxis("Vertical");
}

void class_nave::fixedUpdate() {
  double ahora = Time::time();
  if (nivelAumentado && nave_rules::puertaAbierta(ahora, nivelAumentadoTime)) {
    nivelAumentado = false;
    Time::setTimeScale(nave_rules::escalaAlTerminarNivel(Time::timeScale(), pausaMenu));
  }
  leerEntrada();
  if (moverSolo) {
    detenerNave();
  } else {
    if (esUnaMano) {
      Dirx = entrada.horizontal * glm::vec3(1, 0, 0);
      Dirz = entrada.vertical * glm::vec3(0, 0, 1);
    }
    if (naveSinVelocidad) direccionNave = Dirx + Dirz;
    Velocidad = velocidadDelSlider();
    if (conarena || connieve) Velocidad /= 2.0f;
    if (naveSinVelocidad) velocidadCuerpo = Velocidad * direccionNave;
    ajustarPosicion();
    if (entrada.flechas) {
      Dirx = entrada.teclaHorizontal * glm::vec3(1, 0, 0);
      Dirz = entrada.teclaVertical * glm::vec3(0, 0, 1);
      direccionNave = Dirx + Dirz;
      velocidadCuerpo = Velocidad * direccionNave;
      ajustarPosicion();
    }
    disparar(ahora);
    if (entrada.turbo) cambiarTurbo();
    contarTurboPaso();
    lanzarBombasYMisiles(ahora);
  }
  transform().setRotation(engine::eulerToQuat({0.0f, 0.0f, nave_rules::anguloInclinacion(velocidadCuerpo.x)}));
  if (muerto) shakeCamara(Time::timef());
  if (invencible) contarInvencibilidad();
  tiempoEntreMuertesFinal = Time::timef();
  // The body moves with its velocity after the step.
  colocarCuerpo(posicionCuerpo() + velocidadCuerpo * static_cast<float>(Time::fixedDeltaTime()));
}

void class_nave::ajustarPosicion() {
  glm::vec3 p = nave_rules::ajustarAlLimite(posicionCuerpo(), Limite);
  colocarCuerpo(p);
  direccionMoverNave = p;
  if (recuperacionInvencibilidad)
    recuperacionInvencibilidad->transform().setPosition({p.x + 1.0f, 0.8f, p.z - 1.3f});
}

void class_nave::disparar(double ahora) {
  if (nave_rules::puertaAbierta(ahora, proximoDisparo)) activar(fuegoAlDisparo, false);
  if (!entrada.gun || !nave_rules::puertaAbierta(ahora, proximoDisparo) || conteoDisparos >= totalDisparos) return;
  activar(fuegoAlDisparo, true);
  if (static_cast<int>(engine::findAllWithTag("disparo").size()) >= totalDisparos) return;
  proximoDisparo = static_cast<float>(ahora + frecuenciaDisparo);
  ++conteoDisparos;
  glm::vec3 p = cañonDisparo ? cañonDisparo->transform().position() : transform().position();
  // The shot finds this ship and plays its own sound when it is created.
  engine::instantiate(disparo, p, kGiroDisparo);
}

void class_nave::liberarDisparo() {
  if (conteoDisparos <= 0) return;
  proximoDisparo = engine::Time::timef() + frecuenciaDisparo;
  conteoDisparos -= 1;
}

void class_nave::sumarPuntaje(int puntos) { setScore(cuentas::sumarInt(score, puntos)); }

bool class_nave::turboEncendido() const { return fxTurbo && fxTurbo->isPlaying(); }

void class_nave::sonarTurbo(bool on) {
  if (!fxTurbo) return;
  if (on)
    fxTurbo->play();
  else
    fxTurbo->stop();
}

void class_nave::cambiarTurbo() {
  if (turboEncendido()) {
    sonarTurbo(false);
    inabilitarTurbo = false;
    desestirarTurbo();
  } else {
    estirarTurbo();
    sonarTurbo(true);
    inabilitarTurbo = true;
  }
}

void class_nave::contarTurboPaso() {
  nave_rules::EstadoTurbo t{conteoTurbo, inabilitarTurbo, turboEncendido(), segundero};
  auto r = nave_rules::contarTurbo(t, Time::isMultipleOf(1.0), Time::isMultipleOf(0.5), MAXTURBO, segunderoTurbo);
  conteoTurbo = t.conteoTurbo;
  inabilitarTurbo = t.inabilitarTurbo;
  segundero = t.segundero;
  if (r.apagar) {
    sonarTurbo(false);
    desestirarTurbo();
  }
  if (segunderoTexto) ponerTexto(segunderoTexto, "Dis: " + std::to_string(segundero));
}

void class_nave::lanzarBombasYMisiles(double ahora) {
  glm::vec3 canon = cañonDisparo ? cañonDisparo->transform().position() : transform().position();
  if (entrada.bomba && nave_rules::puertaAbierta(ahora, proximaBomba)) {
    if (bombas < 1) {
      sonarSinInventario();
    } else {
      proximaBomba = static_cast<float>(ahora + frecuenciaBomba);
      if (GameObject* b = engine::instantiate(engine::Template{"bombas"}, canon, kGiroDisparo))
        engine::destroy(b, tiempoAutoDestrucionBomba + (bombExpansivaI ? 3.0f : 0.0f));
      --bombas;
    }
  }
  if (nave_rules::puertaAbierta(ahora, proximaMisil)) activar(fuegoAlDisparoMisil, false);
  if (entrada.misil && nave_rules::puertaAbierta(ahora, proximaMisil)) {
    if (misiles < 1) {
      sonarSinInventario();
    } else {
      activar(fuegoAlDisparoMisil, true);
      proximaMisil = static_cast<float>(ahora + frecuenciaMisil);
      direccionMisiles = canon + glm::vec3(nave_rules::desplazamientoMisil(misilPorDerecha), 0.0f, 0.0f);
      misilPorDerecha = !misilPorDerecha;
      GameObject* m = engine::instantiate(engine::Template{"misiles"}, direccionMisiles, kGiroDisparo);
      if (fuegoAlDisparoMisil) fuegoAlDisparoMisil->transform().setPosition(direccionMisiles);
      float vida = variables ? variables->TiempoAutoDestrucionMisil() : 15.0f;
      if (m) engine::destroy(m, vida);
      --misiles;
    }
  }
}

void class_nave::sonarSinInventario() {
  ++sonidosSinInventario;
  if (sinInventiario)
    if (auto* a = sinInventiario->getComponent<engine::AudioSource>()) a->play();
}

void class_nave::estirarTurbo() {
  for (auto& m : motoresTurbina)
    if (m)
      for (engine::Transform* ch : m->transform().children()) ch->gameObject().setActive(true);
  activar(velocidadTurboAire, true);
}

void class_nave::desestirarTurbo() {
  for (auto& m : motoresTurbina)
    if (m)
      for (engine::Transform* ch : m->transform().children()) ch->gameObject().setActive(false);
  activar(velocidadTurboAire, false);
}

void class_nave::validarJoystick() {
  if (!checkunmano) return;
  bool on = estadoToggle(checkunmano.get());
  activar(resetPosicionCruceta, on);
  activar(soporteJoystick, on);
  esUnaMano = on;
  activar(CanvasControlarNave, !on);
  engine::settings().setInt("checkunmano", on ? 1 : 0);
  engine::settings().save();
}

void class_nave::validarLeer() {
  bool on = engine::settings().getInt("checkunmano", 0) == 1;
  esUnaMano = on;
  fijarToggle(checkunmano.get(), on);
}

// ---- Damage protocol ------------------------------------------------------------------

nave_rules::ResultadoGolpe class_nave::recibirGolpeDirecto(int d, bool probarInvencible) {
  // A ship in game over, or already killed in this step, takes no further hit.
  if (gameOver || tickUltimaMuerte_ == Time::ticks()) return {};
  nave_rules::Vitales v{getShield(), getEnergia(), getNiveles()};
  auto r = nave_rules::golpeDirecto(v, d, invencible, probarInvencible);
  if (r.numero != nave_rules::NumeroGolpe::Ninguno) setEnergia(getEnergia() + getNiveles() - d);
  if (r.muere) pasosMuerte();
  return r;
}

nave_rules::ResultadoGolpe class_nave::recibirGolpeConEscudo(int d) {
  if (gameOver || tickUltimaMuerte_ == Time::ticks()) return {};
  nave_rules::Vitales v{getShield(), getEnergia(), getNiveles()};
  auto r = nave_rules::golpeConEscudo(v, d, invencible);
  setShield(v.shield);
  if (r.numero == nave_rules::NumeroGolpe::Rojo) setEnergia(getEnergia() + getNiveles() - d);
  if (r.muere) pasosMuerte();
  return r;
}

void class_nave::recibirEmbestida(int d) {
  if (gameOver || tickUltimaMuerte_ == Time::ticks()) return;
  nave_rules::Vitales v{getShield(), getEnergia(), getNiveles()};
  if (nave_rules::golpeDirecto(v, d, invencible, true).numero != nave_rules::NumeroGolpe::Ninguno)
    setEnergia(getEnergia() + getNiveles() - d);
}

void class_nave::morirSiSinEnergia() {
  if (getEnergia() <= 0) pasosMuerte();
}

void class_nave::pasosMuerte() {
  if (gameOver || tickUltimaMuerte_ == Time::ticks()) return;
  tickUltimaMuerte_ = Time::ticks();
  animarExplotar();
  colocarCuerpo(puntoRespawn());
  verficiarGameOver(getVidas() - 1);
}

void class_nave::animarExplotar() {
  muerteNave();
  if (!explosion.empty()) engine::instantiate(explosion, transform().position(), kGiroDisparo);
}

void class_nave::muerteNave() {
  float gap = tiempoEntreMuertesFinal - tiempoEntreMuertesInicial;
  if (nave_rules::hayFuria(gap, muertesSeguidas)) {
    mostrarCadena(textoIdioma("rage"), transform(), engine::colors::white, 2.0, 0, true);
    muertesSeguidas = 0;
    activar(specialEnigma, true);
  } else {
    muertesSeguidas = nave_rules::muertesTrasGap(gap, muertesSeguidas);
  }
  tiempoEntreMuertesInicial = Time::timef();
  muerto = true;
  invencible = true;
  conteotiempoInvencibilidadTexto = 1.0f;
  ++muertesSeguidas;
  ++conteoMuertesNave;
  topetiempoInvencibilidadTexto = tiempoInvencibilidad * 59.5f;
  activar(recuperacionInvencibilidad, true);
  conteoShield = MAXSHIELD;
  energia = MAXENERGIA;
  conteoTurbo = static_cast<float>(MAXTURBO);
  moverSolo = false;
  if (turboEncendido()) {
    sonarTurbo(false);
    desestirarTurbo();
    inabilitarTurbo = false;
  }
}

void class_nave::verficiarGameOver(int v) {
  vidas = v;
  if (v < 0) {
    vidas = 0;
    glm::vec3 p = transform().position();
    colocarCuerpo({p.x - 5000.0f, p.y, p.z});
    moverSolo = true;
    detenerNave();
    Limite.pausaControl = 0;
    std::string caption = textoIdioma("continues");
    ponerTexto(continuar, caption + " " + std::to_string(continues));
    activar(gameOverTexto, true);
    activar(continuar, true);
    activar(yes, true);
    activar(no, true);
    engine::logInfo("quitar special");
    if (m_MainCamera) m_MainCamera->sendMessage("quitarMenu");
    gameOver = true;
    if (continues <= 0) {
      ponerTexto(continuar, caption + " ");
      activar(yes, false);
      if (no) no->transform().setLocalPosition({20.0f, -50.0f, 0.0f});
      activar(dimantePadre, true);
    }
    activar(recuperacionInvencibilidad, false);
    pintarEstatus();
  } else {
    inabilitarTurbo = false;
    conteoShield = MAXSHIELD;
    conteoTurbo = static_cast<float>(MAXTURBO);
    energia = MAXENERGIA;
  }
}

void class_nave::volverInvencible() {
  invencible = true;
  topetiempoInvencibilidadTexto = tiempoInvencibilidad * 59.5f;
  conteotiempoInvencibilidadTexto = 1.0f;
  activar(recuperacionInvencibilidad, true);
}

void class_nave::contarInvencibilidad() {
  nave_rules::VentanaInvencible w{tiempoInvencibilidad, conteotiempoInvencibilidad, topetiempoInvencibilidadTexto,
                                  conteotiempoInvencibilidadTexto, valorTemporal};
  bool termina = nave_rules::contarVentana(w, Time::isMultipleOf(1.0));
  conteotiempoInvencibilidad = w.conteotiempoInvencibilidad;
  conteotiempoInvencibilidadTexto = w.conteotiempoInvencibilidadTexto;
  valorTemporal = w.valorTemporal;
  if (termina) {
    activar(recuperacionInvencibilidad, false);
    invencible = false;
  }
  ponerTexto(recuperacionInvencibilidad, nave_rules::textoVentana(valorTemporal));
}

void class_nave::shakeCamara(float /*tiempo*/) {
  // The half-second test uses the tick clock of the current step.
  if (agitador.paso(m_MainCamera ? &m_MainCamera->transform() : nullptr)) muerto = false;
}

// ---- Experience -------------------------------------------------------------------------

nave_rules::HabilidadesNivel class_nave::habilidadesNivel() const { return {danoCriticoI, turboII, repararEscudoI}; }

void class_nave::setExperiencia(int x) {
  experiencia = x;
  if (muertos < std::numeric_limits<int>::max()) ++muertos;
  if (ajustar_nivel()) {
    mostrarNivelAumentado();
    proximoNivel = nave_rules::umbralNivel(nivels, NEXTLEVEL);
    nivelAumentado = true;
    Time::setTimeScale(nave_rules::escalaAlSubirNivel(Time::timeScale()));
    nivelAumentadoTime = Time::timef() + 1.0f;
  }
}

bool class_nave::ajustar_nivel() {
  nave_rules::ConstantesNivel k{CONST_ATAQUE,  CONST_ARMADURA,          CONST_CRITICO,   CONST_SUERTE, CONST_TURBO,
                                CONST_VELOCIDAD, CONST_VELOCIDAD_DISPARO, CONST_CAPACIDAD, CONST_ENERGIA};
  if (!nave_rules::ajustarNivel(*this, habilidadesNivel(), k)) return false;
  velocidadActual.maxValue = MAXVELOCIDAD;
  velocidadActual.value = velocidadActual.maxValue;
  reflejarSlider();
  return true;
}

void class_nave::calibrarNivelActualBase() {
  nave_rules::ConstantesNivel k{CONST_ATAQUE,  CONST_ARMADURA,          CONST_CRITICO,   CONST_SUERTE, CONST_TURBO,
                                CONST_VELOCIDAD, CONST_VELOCIDAD_DISPARO, CONST_CAPACIDAD, CONST_ENERGIA};
  nave_rules::calibrarNivelBase(*this, habilidadesNivel(), k);
}

void class_nave::mostrarNivelAumentado() {
  glm::vec3 offset = nave_rules::esEtapaAsteroides(mundoActual) ? glm::vec3(-150, -50, 0) : glm::vec3(0.0f);
  mostrarLevelUp(engine::toUpper(textoIdioma("nivelAumentado")) + " " + std::to_string(nivels), offset, kColorPopup,
                 35, true);
  engine::logInfo("levelup");
}

// ---- Skills, relics and power-ups ---------------------------------------------------------

bool class_nave::encontrarHabilidad(const std::string& skill) const {
  return nave_rules::encontrarHabilidad(nombreHabilidades, cantidadHabilidades, skill);
}

bool class_nave::buscarSkills(const std::string& es, const std::string& en) const {
  return encontrarHabilidad(es) || encontrarHabilidad(en);
}

void class_nave::habilitarSkillsExternamente() {
  if (nombreHabilidades.size() < nave_rules::SLOTS_HABILIDADES ||
      cantidadHabilidades.size() < nave_rules::SLOTS_HABILIDADES)
    engine::logWarning("class_nave: the skill table has ", std::min(nombreHabilidades.size(), cantidadHabilidades.size()),
                       " of its 40 slots; the missing ones count as not owned");
  for (const auto& f : kHabilidades) this->*f.flag = buscarSkills(f.es, f.en);
  if (ralentizarMundo) contadorDetienePlanetas += 2.0f;
  if (emisionDaninaII) expandirRadioDaninaII();
  if (imantadorII) expandirRadioImantadorII();
  if (!emisionDaninaI)
    if (GameObject* aura = buscar("emisionDanina"))
      for (auto* l : aura->getComponentsInChildren<engine::Light>(true)) l->enabled = false;
  if (danoCriticoI) Hit_critical += 2 * CONST_CRITICO;
}

bool class_nave::antielemental() {
  if (AntiElemental) return true;
  if (antielementalRevisado) return false;
  AntiElemental = encontrarHabilidad("ANTI-ELEMENTAL") || encontrarHabilidad("ANTI-ELEMENTARY");
  antielementalRevisado = true;
  return AntiElemental;
}

namespace {
// Doubles the capsule radius of an aura child (and the range of its light).
void doblarAura(const char* nombre, bool conLuz) {
  GameObject* aura = buscar(nombre);
  if (!aura) return;
  if (auto* c = aura->getComponent<engine::CapsuleCollider>()) c->radius *= 2.0f;
  if (conLuz)
    for (auto* l : aura->getComponentsInChildren<engine::Light>(true)) l->range *= 2.0f;
}
}  // namespace

namespace {
// The sound of a power-up toggle, played when its power-up starts.
void sonarToggle(const char* nombre) {
  if (GameObject* t = buscar(nombre))
    if (auto* a = t->getComponent<engine::AudioSource>()) a->play();
}
}  // namespace

void class_nave::expandirRadioDaninaII() { doblarAura("emisionDanina", true); }
void class_nave::expandirRadioImantadorII() { doblarAura("imantador", false); }

void class_nave::validarReliquias() {
  conteoGolpesParedesMineralGO = buscar("conteoGolpesParedesMineral");
  destruyeFlorasGO = buscar("destruyeFloras");
  detienePlanetasGO = buscar("detienePlanetas");
  quitaClimasGO = buscar("quitaClimas");
  nextFoeText = buscar("next");
  nextFoesGO = buscar("nextFoes");
  usarExtincionGO = buscar("usarExtincion");
  for (auto* r : {&conteoGolpesParedesMineralGO, &destruyeFlorasGO, &detienePlanetasGO, &quitaClimasGO, &nextFoeText,
                  &nextFoesGO, &usarExtincionGO})
    activar(*r, false);
  validarBooleanosReliquias();
}

void class_nave::validarBooleanosReliquias() {
  if (booldestruyeFloras) activar(destruyeFlorasGO, true);
  if (boolconteoGolpesParedesMineral) activar(conteoGolpesParedesMineralGO, true);
  if (boolquitaClimasGO) activar(quitaClimasGO, true);
  if (booldetienePlanetasGO) activar(detienePlanetasGO, true);
  if (boolnextFoes) {
    activar(nextFoesGO, true);
    activar(nextFoeText, true);
  }
  if (boolUsarExtincion) activar(usarExtincionGO, true);
}

void class_nave::ajustarUImostrarCantidadEnBotones() {
  UImostrarCantidadEnBotones = estadoToggle(buscar("ocultarCantidadesBotones"));
}
void class_nave::ajustarConteoGolpes() { powerUps2 = estadoToggle(buscar("conteoGolpesParedesMineral")); }
void class_nave::ajustardestruyeFlora() {
  powerUps3 = estadoToggle(buscar("destruyeFloras"));
  engine::logInfo("powerUps3: ", powerUps3 ? "True" : "False");
}
void class_nave::ajustarpowerUp1Boton() { powerUps1 = estadoToggle(buscar("nextFoes")); }
void class_nave::ajustarPowerUp1NextFoe() {
  ajustarpowerUp1Boton();
  activar(proximoFoe, powerUps1);
}

bool class_nave::AjustarDetienePlanetas() {
  bool on = estadoToggle(buscar("detienePlanetas"));
  ponerTexto(buscar("restantesTorrente"), on ? "ɷ" : "---");
  return on;
}

bool class_nave::AjustarQuitaClimas() {
  bool on = estadoToggle(buscar("quitaClimas"));
  ponerTexto(buscar("restantesDispersion"), on ? "ɷ" : "---");
  return on;
}

void class_nave::ajustarPowerUp5DetienePlanetas() {
  if (!booldetienePlanetasGO || powerUps5 || !AjustarDetienePlanetas()) return;
  engine::logInfo("powerUps5: ", powerUps5 ? "True" : "False");
  sonarToggle("detienePlanetas");
  if (menuPausa* menu = m_MainCamera ? m_MainCamera->getComponent<menuPausa>() : nullptr)
    if (engine::AudioSource* musica = menu->fuenteMusica()) musica->pitch = 0.9f;
  powerUps5 = true;
}

void class_nave::ajustarPowerUp6quitaClimas() {
  if (!boolquitaClimasGO || powerUps6 || !AjustarQuitaClimas()) return;
  sonarToggle("quitaClimas");
  powerUps6 = true;
}

ENGINE_TYPE(class_nave) {
  t.base<engine::Behaviour>();
  t.field("nivels", &class_nave::nivels);
  t.field("experiencia", &class_nave::experiencia);
  t.field("score", &class_nave::score);
  t.field("energia", &class_nave::energia);
  t.field("shield", &class_nave::shield);
  t.field("misiles", &class_nave::misiles);
  t.field("bombas", &class_nave::bombas);
  t.field("vidas", &class_nave::vidas);
  t.field("continues", &class_nave::continues);
  t.field("dinero", &class_nave::dinero);
  t.field("capacidad", &class_nave::capacidad);
  t.field("muertos", &class_nave::muertos);
  t.field("velocidadDisparos", &class_nave::velocidadDisparos);
  t.field("totalDisparos", &class_nave::totalDisparos);
  t.field("suerte", &class_nave::suerte);
  t.field("MAXSHIELD", &class_nave::MAXSHIELD);
  t.field("MAXVELOCIDAD", &class_nave::MAXVELOCIDAD);
  t.field("MAXTURBO", &class_nave::MAXTURBO);
  t.field("MAXENERGIA", &class_nave::MAXENERGIA);
  t.field("NEXTLEVEL", &class_nave::NEXTLEVEL);
  t.field("Velocidad", &class_nave::Velocidad);
  t.field("dificultad", &class_nave::dificultad);
  t.field("mundoActual", &class_nave::mundoActual);
  t.field("nombreHabilidades", &class_nave::nombreHabilidades);
  t.field("cantidadHabilidades", &class_nave::cantidadHabilidades);
  t.field("nombreEspeciales", &class_nave::nombreEspeciales);
  t.field("cantidadEspeciales", &class_nave::cantidadEspeciales);
  t.field("boolconteoGolpesParedesMineral", &class_nave::boolconteoGolpesParedesMineral);
  t.field("booldestruyeFloras", &class_nave::booldestruyeFloras);
  t.field("booldetienePlanetasGO", &class_nave::booldetienePlanetasGO);
  t.field("boolquitaClimasGO", &class_nave::boolquitaClimasGO);
  t.field("boolnextFoes", &class_nave::boolnextFoes);
  t.field("boolUsarExtincion", &class_nave::boolUsarExtincion);
  t.field("conteoShield", &class_nave::conteoShield);
  t.field("conteoTurbo", &class_nave::conteoTurbo);
  t.field("potenciaDisparo", &class_nave::potenciaDisparo);
  t.field("Hit_critical", &class_nave::Hit_critical);
  t.field("quitarResistenciaBombazo", &class_nave::quitarResistenciaBombazo);
  t.field("quitarResistenciaMisilazo", &class_nave::quitarResistenciaMisilazo);
  t.field("proporcion_experiencia_alcanzada", &class_nave::proporcion_experiencia_alcanzada);
  t.field("energiaInicial_", &class_nave::energiaInicial_);
  t.field("frecuenciaDisparo", &class_nave::frecuenciaDisparo);
  t.field("frecuenciaBomba", &class_nave::frecuenciaBomba);
  t.field("tiempoAutoDestrucionBomba", &class_nave::tiempoAutoDestrucionBomba);
  t.field("frecuenciaMisil", &class_nave::frecuenciaMisil);
  t.field("segunderoTurbo", &class_nave::segunderoTurbo);
  t.field("tiempoInvencibilidad", &class_nave::tiempoInvencibilidad);
  t.field("contadorDetienePlanetas", &class_nave::contadorDetienePlanetas);
  t.field("deltaAterrizaje", &class_nave::deltaAterrizaje);
  t.field("disparo", &class_nave::disparo, engine::NotStored);
  t.field("explosion", &class_nave::explosion, engine::NotStored);
  t.field("cañonDisparo", &class_nave::cañonDisparo, engine::NotStored);
  t.field("toqueRelampago", &class_nave::toqueRelampago, engine::NotStored);
  t.field("toqueRelampago2", &class_nave::toqueRelampago2, engine::NotStored);
  t.field("objdestirarFuegoTurbina", &class_nave::objdestirarFuegoTurbina, engine::NotStored);
  t.field("velocidadTurbo", &class_nave::velocidadTurbo, engine::NotStored);
  t.field("segunderoTexto", &class_nave::segunderoTexto, engine::NotStored);
  t.field("Limite", &class_nave::Limite, engine::NotStored);
  t.op("detenerNave", &class_nave::detenerNave);
  t.op("playTurboSalidaPlaneta", &class_nave::playTurboSalidaPlaneta);
  t.op("actualizarNivelesVacios", &class_nave::actualizarNivelesVacios);
  t.op("estirarTurbo", &class_nave::estirarTurbo);
  t.op("desestirarTurbo", &class_nave::desestirarTurbo);
  t.op("validarJoystick", &class_nave::validarJoystick);
  t.op("validarLeer", &class_nave::validarLeer);
  t.op("animarExplotar", &class_nave::animarExplotar);
  t.op("volverInvencible", &class_nave::volverInvencible);
  t.op("verficiarGameOver", &class_nave::verficiarGameOver);
  t.op("calibrarNivelActualBase", &class_nave::calibrarNivelActualBase);
  t.op("habilitarSkillsExternamente", &class_nave::habilitarSkillsExternamente);
  t.op("validarReliquias", &class_nave::validarReliquias);
  t.op("validarBooleanosReliquias", &class_nave::validarBooleanosReliquias);
  t.op("ajustarUImostrarCantidadEnBotones", &class_nave::ajustarUImostrarCantidadEnBotones);
  t.op("ajustarConteoGolpes", &class_nave::ajustarConteoGolpes);
  t.op("ajustardestruyeFlora", &class_nave::ajustardestruyeFlora);
  t.op("ajustarPowerUp1NextFoe", &class_nave::ajustarPowerUp1NextFoe);
  t.op("ajustarPowerUp5DetienePlanetas", &class_nave::ajustarPowerUp5DetienePlanetas);
  t.op("ajustarPowerUp6quitaClimas", &class_nave::ajustarPowerUp6quitaClimas);
  t.op("continuarMundo", &class_nave::continuarMundo);
  t.op("continuarMundoII", &class_nave::continuarMundoII);
  t.op("rechazarContinuar", &class_nave::rechazarContinuar);
  t.op("mostrarVideoPremio", &class_nave::mostrarVideoPremio);
  t.op("regresarAEspacioConTodosLosItems", &class_nave::regresarAEspacioConTodosLosItems);
  t.op("pasarValoresNaveAlsiguienteNivel", &class_nave::pasarValoresNaveAlsiguienteNivel);
  t.op("pasarValoresNaveAlsiguienteMenuPrincipal", &class_nave::pasarValoresNaveAlsiguienteMenuPrincipal);
  t.op("guardarEstadoDeItems", &class_nave::guardarEstadoDeItems);
  t.op("cargarEstadoDeItems", &class_nave::cargarEstadoDeItems);
  t.op("borrarTodosEstadoDeItems", &class_nave::borrarTodosEstadoDeItems);
}
