#pragma once
// The player ship, and the shared state of a stage: other behaviours find it
// through deEscena() (the object tagged "nave"), read its fields and change
// them through its operations.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/ads.hpp"
#include "engine/audio.hpp"
#include "engine/object.hpp"
#include "engine/sequence.hpp"
#include "engine/ui/widgets.hpp"
#include "engine/world.hpp"
#include "core/cuadrado.hpp"
#include "core/dano.hpp"
#include "core/agitarCamara.hpp"
#include "core/escena.hpp"
#include "ship/nave_rules.hpp"
#include "interface/menuPausa.hpp"

class class_variables;
namespace engine {
class Animator;
template <class T>
class TypeBuilder;
}

// An ad object owned by one ship: a copy of the ship starts without one.
template <class A>
struct AnuncioNave {
  std::unique_ptr<A> ad;
  std::unique_ptr<A> retirado;  // the one replaced, kept until the next replacement (its event may be running)
  AnuncioNave() = default;
  AnuncioNave(const AnuncioNave&) {}
  AnuncioNave& operator=(const AnuncioNave&) { return *this; }
  A* operator->() const { return ad.get(); }
  explicit operator bool() const { return ad != nullptr; }
  void reemplazar(std::unique_ptr<A> nuevo) {
    if (ad) ad->destroy();
    retirado = std::move(ad);
    ad = std::move(nuevo);
  }
};

// The controls the ship reads in a physics step.
struct EntradaNave {
  // The joined axes "Horizontal" and "Vertical" (virtual, keyboard, controller),
  // read only with one-hand control and no arrow held (0 otherwise).
  float horizontal = 0.0f;
  float vertical = 0.0f;
  bool gun = false;         // "gun" or Space held
  bool turbo = false;       // "turbo" or T pressed in this step
  bool bomba = false;       // "bomba" or B held
  bool misil = false;       // "misil" or M held
  bool flechas = false;     // an arrow key held
  float teclaHorizontal = 0.0f;  // keyboard axes, read only while an arrow is held (0 otherwise)
  float teclaVertical = 0.0f;
};

// The speed slider "velocidadActual": its range and value (an inverted range reads its minimum).
struct SliderVelocidad {
  float minValue = 10.0f;
  float maxValue = 10.0f;
  float value = 10.0f;
  // The value kept inside the range (the minimum when the range is inverted).
  float valor() const;
};

// The ship's level stats (its profile stats, the growth values and the refills)
// are its nave_rules::StatsNivel: the level rules work on them in place, by the
// level-up constants of its nave_rules::ConstantesNivel.
// Only the ship writes its fields: the rest of the game reads them and asks the
// ship's named operations for every change (gaining a kill, entering a world,
// starting a pause...).
class class_nave : public engine::Behaviour,
                   public nave_rules::StatsNivel,
                   public nave_rules::ConstantesNivel,
                   public NaveDelMenu {
 public:
  class_nave();
  // The registry's description of the ship: its fields (the private ones too) and operations.
  static void describir(engine::TypeBuilder<class_nave>& t);

  // The stage's ship: the class_nave on the object tagged "nave", among the
  // active objects unless asked to look among the inactive ones too (null when
  // there is no world, no ship or the ship object has no class_nave).
  static class_nave* deEscena(escena::Alcance alcance = escena::soloActivos);

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void update() override;

  // --- Stage HUD ------------------------------------------------------------------
  // Repaints the stage HUD from the ship's values (every frame and at game over).
  void pintarEstatus();
  // The speed and its caption on the label "velocidad" (the pause menu feeds the slider in).
  void setVelocidad(int a) override;
  // What the pause menu reads and changes: starting and ending a pause.
  bool pausaDelMenu() const override { return pausaMenu; }
  void ponerPausaDelMenu(bool on) override { pausaMenu = on; }
  bool enGameOver() const override { return gameOver; }
  bool conSliderVelocidad() const override { return true; }
  float valorSliderVelocidad() const override { return velocidadActual.valor(); }
  int mundoDeNave() const override { return mundoActual; }
  int cargaActual() const override { return capacidadActual; }
  void cargaActual(int carga) override { capacidadActual = carga; }
  int capacidadDeCarga() const override { return capacidad; }
  std::array<int, 10> stockEspeciales() const override { return cantidadEspeciales; }
  float escalaFueraDePausa() const override { return nivelAumentado ? 0.3f : 1.0f; }
  bool bajoAnuncio() const override { return anuncioEnPantalla_; }
  // The special weights of the ship profile on the map carrier (handed to the pause menu).
  std::vector<int> pesosEspeciales() const;

  // --- Profile values -------------------------------------------------------
  int score = 0;
  int shield = 0;
  int misiles = 0;
  int bombas = 0;
  int vidas = 0;
  int continues = 0;
  float dinero = 0.0f;
  int muertos = 0;
  int16_t dificultad = -1;
  int mundoActual = 10;
  std::vector<std::string> nombreHabilidades;
  std::vector<int> cantidadHabilidades;
  std::array<std::string, 10> nombreEspeciales{"Torrent", "Cosmic",      "Difusion", "Enigma",    "Rex",
                                               "Constriction", "Stellar", "Dispersion", "Devastation",
                                               "Extinction"};
  std::array<int, 10> cantidadEspeciales{};
  bool booldestruyeFloras = false;
  bool booldetienePlanetasGO = false;

  // --- Live combat values ---------------------------------------------------
  int16_t QUITAR_BALA_PERFORANTE = 2;
  int16_t QUITAR_BALA_ELECTRICA = 4;
  int16_t QUITAR_BALA_FRIO = 3;

  // Continue constants (the level-up ones are the ConstantesNivel).
  int CONST_PUNTAJE_CONTINUE = 15000;
  float CONST_ESPERA_DE_5SEG = 3.0f;

  // --- Weapon timing and steering -------------------------------------------
  int conteoDisparos = 0;
  float frecuenciaDisparo = 0.1f;
  float proximoDisparo = 0.0f;
  float frecuenciaBomba = 0.3f;
  float proximaBomba = 0.0f;
  float tiempoAutoDestrucionBomba = 5.0f;
  float frecuenciaMisil = 0.1f;
  float proximaMisil = 0.0f;
  bool misilPorDerecha = true;
  glm::vec3 direccionMisiles{0.0f};
  int segundero = 0;
  float segunderoTurbo = 1.0f;
  glm::vec3 Dirx{0.0f};
  glm::vec3 Dirz{0.0f};
  glm::vec3 direccionNave{0.0f};
  glm::vec3 direccionMoverNave{0.0f};
  bool esUnaMano = false;
  bool naveSinVelocidad = true;
  bool moverSolo = false;

  // --- State flags ----------------------------------------------------------
  bool invencible = false;
  bool muerto = false;
  bool gameOver = false;
  bool pausaMenu = false;
  bool aterrizarNavePlaneta = false;
  bool inabilitarTurbo = false;
  bool nivelAumentado = false;
  float nivelAumentadoTime = 0.0f;
  bool mostrarTablero = true;
  bool conarena = false;
  bool connieve = false;
  bool entrarUnaPorVezAnimacion = true;
  bool videoVisto = false;

  // --- Invincibility window and rage rule -----------------------------------
  float tiempoInvencibilidad = 3.0f;
  float conteotiempoInvencibilidad = 0.0f;
  float topetiempoInvencibilidadTexto = 0.0f;
  float conteotiempoInvencibilidadTexto = 0.0f;
  float valorTemporal = 0.0f;
  float tiempoEntreMuertesInicial = 0.0f;
  float tiempoEntreMuertesFinal = 0.0f;
  int muertesSeguidas = 0;

  // --- Continues --------------------------------------------------------------
  int puntajeContinues = 0;
  int puntajeActualContinues = 0;
  float espera_de_5Seg = 0.0f;
  static std::string outputMessage;
  AnuncioNave<engine::InterstitialAd> interstitial;
  AnuncioNave<engine::RewardedAd> rewardedAd;
  // Ads set-up before the first frame, and the handlers of the ads client.
  void RequestInterstitial();
  void CreateAndLoadRewardedAd();
  static engine::AdRequest CreateAdRequest();
  void HandleInterstitialClosed();
  // A failure report with its message, in the log.
  void HandleOnAdFailedToLoad(const engine::AdError& e);
  void HandleRewardedAdLoaded();
  void HandleUserEarnedReward(const engine::AdReward& r);
  void HandleRewardedAdFailedToShow(const engine::AdError& e);
  void HandleRewardedAdClosed();

  // The continue prompt's "yes": at game over with a continue left, waits for
  // an interstitial ad (at most CONST_ESPERA_DE_5SEG seconds), then resumes.
  // A second tap while the wait runs does nothing.
  void continuarMundo();
  // Starts the interstitial wait.
  void ShowInterstitial();
  // Resumes the stage after a continue: two lives, one continue fewer, invincible.
  void continuarMundoII();
  // The prompt's "no": back to the galaxy map through the loading scene.
  void rechazarContinuar();
  // The rewarded-video offer's button (game over with no continues).
  void mostrarVideoPremio();
  void ShowRewardedAd();
  // Leaves the stage for space keeping the stage's items (after a rewarded video).
  void regresarAEspacioConTodosLosItems();
  // Binds the prompt's "yes", "no" and video buttons (before the first frame).
  void conectarBotonesGameOver();
  // The countdown of the interstitial wait, drawn by the immediate-mode interface.
  void onGui() override;
  // " " + the seconds left with one decimal (" 2.4"); empty once the deadline has passed.
  static std::string textoCuentaAtras(double restante);
  // True while the interstitial wait runs.
  bool esperandoContinue() const { return esperandoContinue_; }
  // True while a full-screen ad is shown: the game does not run under it.
  bool anuncioEnPantalla() const { return anuncioEnPantalla_; }

  // --- Carry-over of ship values (traspasoValores.cpp) ------------------------------
  // The ship into the map carrier's profile (the summary board calls it).
  void pasarValoresNaveAlsiguienteNivel();
  // The ship into the stage-end record, stored as the ship snapshot (the reward
  // cube and the rewarded video call it).
  void pasarValoresNaveAlsiguienteMenuPrincipal();
  // The per-key save of the 24 ship values in the stored settings.
  void guardarEstadoDeItems();
  void cargarEstadoDeItems();
  // Deletes the 24 keys only (never the save game, options or joystick layout)
  // and loads their defaults into the ship.
  void borrarTodosEstadoDeItems();
  // The 24 stored keys, in writing order.
  static std::vector<std::string> clavesEstadoDeItems();

  // --- Stage counters -------------------------------------------------------
  int dineroObtenido = 0;
  int conteoAsteroide = 0;
  int conteoEnemigosDestruidos = 0;
  int conteoMuertesNave = 0;
  int enemigosPorEtapasAdestruir = 0;
  int totalCantidadAsteroides = 0;
  int variablePivoteResultadoAnterior = 0;
  int totalElementosADar = 0;
  std::string bonusObtenidos = " ";
  int recorrido = 0;

  // --- Skill flags ------------------------------------------------------------
  bool turboII = false;
  bool imantadorI = false;
  bool imantadorII = false;
  bool bombExpansivaI = false;
  bool bombExpansivaII = false;
  bool balasPerforantes = true;
  bool balasElectricas = true;
  bool balasFrias = true;
  bool visionNocturna = false;
  bool ralentizarMundo = false;
  bool emisionDaninaI = false;
  bool emisionDaninaII = false;
  bool repararEscudoI = false;
  bool PROTECCION_V = false;
  bool PROTECCION_VI = false;
  bool danoCriticoI = false;
  bool misilesMagneticas = false;
  bool AntiElemental = false;
  bool antielementalRevisado = false;

  // --- Power-up switches ------------------------------------------------------
  bool powerUps1 = false;
  bool powerUps2 = true;
  bool powerUps3 = true;
  bool powerUps5 = false;
  bool powerUps6 = false;
  float contadorDetienePlanetas = 3.0f;
  bool UImostrarCantidadEnBotones = true;
  int capacidadActual = 0;

  // --- Element lists ----------------------------------------------------------
  int TAM = 5;
  std::vector<std::string> listasDeElementos;
  std::vector<std::string> listasDeElementosIdioma;
  std::vector<std::string> listasDeElementosDescripcion;
  // Adds to the carried count of an element (by key) and shows it in its grid cell.
  void addElemento(const std::string& elemento, int cantidadElementos);
  std::vector<std::string> itemStandardsAleatorios;
  std::vector<std::string> itemStandardsAleatoriosIdiomas;
  // Element counts of the carried profile (empty without the map carrier).
  std::vector<int> cantElementosPerfil;

  // --- Landing and pose -------------------------------------------------------
  engine::Ref<engine::GameObject> landingShip;
  glm::vec3 moverSololandingShip{0.0f};
  float deltaAterrizaje = 0.5f;
  glm::vec3 posicionAntesDeEncojer{0.0f};
  glm::vec3 escaladaNave{0.0f};
  glm::vec3 vecTra{0.0f};

  // --- Camera -----------------------------------------------------------------
  engine::Ref<engine::GameObject> m_MainCamera;
  AgitarCamara agitador;  // the shake counter and the shaken and saved positions

  // --- Set in the scene ---------------------------------------------------------
  engine::Template disparo;
  engine::Template explosion;
  engine::Ref<engine::GameObject> cañonDisparo;
  engine::Ref<engine::GameObject> toqueRelampago;
  engine::Ref<engine::GameObject> toqueRelampago2;
  engine::Ref<engine::GameObject> objdestirarFuegoTurbina;
  float velocidadTurbo = 1.0f;
  engine::Ref<engine::GameObject> segunderoTexto;
  cuadrado Limite;

  // --- Found at set-up ------------------------------------------------------------
  engine::Ref<engine::GameObject> objIdioma;
  engine::Ref<engine::GameObject> proximoFoe;
  engine::Ref<engine::GameObject> pasarObjetosParametros;
  engine::Ref<engine::GameObject> pasarObjetosParametrosFinalNivel;
  engine::Ref<engine::GameObject> CanvasControlarNave;
  engine::Ref<engine::GameObject> checkunmano;
  engine::Ref<engine::GameObject> soporteJoystick;
  engine::Ref<engine::GameObject> resetPosicionCruceta;
  engine::Ref<engine::GameObject> lanzarRodillosConstricion;
  engine::Ref<engine::GameObject> specialDevastation;
  engine::Ref<engine::GameObject> specialEnigma;
  engine::Ref<engine::GameObject> specialStellar;
  engine::Ref<engine::GameObject> specialConstriccion;
  engine::Ref<engine::GameObject> rexRailguns;
  engine::Ref<engine::GameObject> animacionRailsGuns;
  engine::Ref<engine::GameObject> fuegoAlDisparo;
  engine::Ref<engine::GameObject> fuegoAlDisparoMisil;
  engine::Ref<engine::GameObject> sinInventiario;
  engine::Ref<engine::GameObject> velocidadTurboAire;
  engine::Ref<engine::GameObject> chispas;
  std::array<engine::Ref<engine::GameObject>, 3> motoresTurbina;
  engine::Ref<class_variables> variables;
  // HUD.
  engine::Ref<engine::GameObject> gameOverTexto, cuidado, MenuScoreLlegadaAsteroide, recuperacionInvencibilidad,
      SpecialSeleccionado, continuar, yes, no, dimantePadre, velocidadNave, kills, world, cash, velocidadActualSlider;
  // The game-over prompt's panel, and the house ad's panel shown over everything while an ad runs.
  engine::Ref<engine::GameObject> panelGameOver, panelAnuncio;
  // Shows the house ad's panel while a full-screen ad is shown, with its seconds left.
  void pintarPanelAnuncio();
  // Relic objects of the pause menu.
  engine::Ref<engine::GameObject> conteoGolpesParedesMineralGO, destruyeFlorasGO, detienePlanetasGO,
      quitaClimasGO, nextFoeText, nextFoesGO, usarExtincionGO;
  SliderVelocidad velocidadActual;
  engine::Ref<engine::ui::Slider> sliderVelocidad;  // the widget showing it (when the HUD has one)

  // --- Seams to the services ----------------------------------------------------
  // The controls read at the start of this physics step.
  EntradaNave entrada;
  // The physics body's velocity.
  glm::vec3 velocidadCuerpo{0.0f};
  // The ship's own audio source: the turbo sound; playing means the turbo is on.
  engine::Ref<engine::AudioSource> fxTurbo;
  // Times the out-of-ammunition sound played.
  int sonidosSinInventario = 0;

  // --- Properties -------------------------------------------------------------------
  std::vector<std::string>& NombreHabilidades() { return nombreHabilidades; }
  std::vector<int>& CantidadHabilidades() { return cantidadHabilidades; }
  glm::vec3 MoverSololandingShip() const { return moverSololandingShip; }
  void MoverSololandingShip(const glm::vec3& v) { moverSololandingShip = v; }
  bool EntrarUnaPorVezAnimacion() const { return entrarUnaPorVezAnimacion; }
  void EntrarUnaPorVezAnimacion(bool v) { entrarUnaPorVezAnimacion = v; }
  bool GameOver() const { return gameOver; }
  void GameOver(bool v) { gameOver = v; }
  bool MostrarTablero() const { return mostrarTablero; }
  void MostrarTablero(bool v) { mostrarTablero = v; }
  int TotalCantidadAsteroides() const { return totalCantidadAsteroides; }
  void TotalCantidadAsteroides(int v) { totalCantidadAsteroides = v; }
  int EnemigosPorEtapasAdestruir() const { return enemigosPorEtapasAdestruir; }
  void EnemigosPorEtapasAdestruir(int v) { enemigosPorEtapasAdestruir = v; }
  std::vector<std::string>& ListasDeElementos() { return listasDeElementos; }
  std::vector<std::string>& ListasDeElementosIdioma() { return listasDeElementosIdioma; }
  int CapacidadActual() const { return capacidadActual; }
  void CapacidadActual(int v) { capacidadActual = v; }
  int Capacidad() const { return capacidad; }
  void Capacidad(int v) { capacidad = v; }
  int cargaMisiles() const { return misiles; }
  void cargaMisiles(int v) { misiles = v; }
  int cargaBombas() const { return bombas; }
  void cargaBombas(int v) { bombas = v; }
  int Continues() const { return continues; }
  void Continues(int v) { continues = v; }
  engine::GameObject* LandingShip() const { return landingShip.get(); }
  float ajustarContadorDetienePlanetas() const { return contadorDetienePlanetas; }
  void ajustarContadorDetienePlanetas(float v) { contadorDetienePlanetas = v; }
  bool NaveSinVelocidad() const { return naveSinVelocidad; }
  void NaveSinVelocidad(bool v) { naveSinVelocidad = v; }
  static void OutputMessage(const std::string& v) { outputMessage = v; }
  bool BalasMagneticas() const { return misilesMagneticas; }
  bool ImantadorI() const { return imantadorI; }
  bool BombExpansivaI() const { return bombExpansivaI; }
  bool BombExpansivaII() const { return bombExpansivaII; }
  bool BalasPerforantes() const { return balasPerforantes; }
  bool BalasElectricas() const { return balasElectricas; }
  bool BalasFrias() const { return balasFrias; }
  // The bullet skills and their extras, as the damage rules read them.
  dano::Balas balasDano() const {
    return {balasPerforantes, balasFrias, balasElectricas, QUITAR_BALA_PERFORANTE, QUITAR_BALA_FRIO, QUITAR_BALA_ELECTRICA};
  }
  // A shot of this ship on an enemy, a boss or an asteroid (the roll made by the caller).
  dano::Golpe golpeDisparo(int tirada) const {
    return dano::golpe(tirada, Hit_critical, dano::doble(Hit_critical), potenciaDisparo);
  }
  bool VisionNocturna() const { return visionNocturna; }
  bool RalentizarMundo() const { return ralentizarMundo; }
  bool EmisionDaninaI() const { return emisionDaninaI; }
  bool EmisionDaninaII() const { return emisionDaninaII; }
  bool RepararEscudoI() const { return repararEscudoI; }
  bool PROTECCIONV() const { return PROTECCION_V; }
  bool PROTECCIONVI() const { return PROTECCION_VI; }
  bool ConteoGolpesParedesMineral() const { return boolconteoGolpesParedesMineral; }
  void ConteoGolpesParedesMineral(bool v) { boolconteoGolpesParedesMineral = v; }
  bool DestruyeFloras() const { return booldestruyeFloras; }
  void DestruyeFloras(bool v) { booldestruyeFloras = v; }
  bool DetienePlanetasGO() const { return booldetienePlanetasGO; }
  void DetienePlanetasGO(bool v) { booldetienePlanetasGO = v; }
  bool QuitaClimasGO() const { return boolquitaClimasGO; }
  void QuitaClimasGO(bool v) { boolquitaClimasGO = v; }
  bool NextFoes() const { return boolnextFoes; }
  void NextFoes(bool v) { boolnextFoes = v; }
  bool UsarExtincion() const { return boolUsarExtincion; }
  void UsarExtincion(bool v) { boolUsarExtincion = v; }
  engine::GameObject* RexRailguns() const { return rexRailguns.get(); }
  engine::GameObject* SpecialDevastation() const { return specialDevastation.get(); }
  engine::GameObject* SpecialStellar() const { return specialStellar.get(); }
  engine::GameObject* SpecialEnigma() const { return specialEnigma.get(); }
  engine::GameObject* SpecialConstriccion() const { return specialConstriccion.get(); }
  engine::GameObject* LanzarRodillosConstricion() const { return lanzarRodillosConstricion.get(); }

  // --- Accessors --------------------------------------------------------------------
  int getShield() const { return conteoShield; }
  void setShield(int a) { conteoShield = a; }
  int getEnergia() const { return energia; }
  // Stores its argument minus the level: callers pass energy + level - d.
  void setEnergia(int ener) { energia = nave_rules::energiaGuardada(ener, nivels); }
  int getNiveles() const { return nivels; }
  void setNiveles(int n) { nivels = n; }
  int getVidas() const { return vidas; }
  void setVidas(int v) { vidas = v; }
  int getScore() const { return score; }
  void setScore(int a);
  // --- What other code asks of the ship -------------------------------------
  // A shot of the ship ended: its slot is free again after the shot period.
  void liberarDisparo();
  // Adds hit points to the score (the continue threshold applies).
  void sumarPuntaje(int puntos);
  // The ship takes no hits (the window after a death or a continue, a landing, a special).
  bool esInvencible() const { return invencible; }
  // The stop-planets power-up holds the stage still.
  bool detienePlanetasActivo() const { return powerUps5; }
  // The ship destroyed an enemy worth `exp`: its experience, one kill more and the stage's experience.
  void contarEnemigoDestruido(int exp);
  // The ship destroyed an asteroid worth `exp`: its experience, one asteroid more and the stage's experience.
  void contarAsteroideDestruido(int exp);
  // Entering a world: the world number the stage plays.
  void entrarAlMundo(int mundo) { mundoActual = mundo; }
  // The stage's boss is beaten: the next world of the stage.
  void pasarAlSiguienteMundo() { mundoActual += 1; }
  // The stop-planets power-up ran out: the stage moves again.
  void terminarDetienePlanetas() { powerUps5 = false; }
  // The weather-removal power-up was spent on the stage's weather.
  void gastarQuitaClimas() { powerUps6 = false; }
  // A sand storm drained the ship: it flies at half speed on sand.
  void entrarEnArena() { conarena = true; }
  // The sand or snow weather ended: full speed again.
  void salirDelClima() {
    conarena = false;
    connieve = false;
  }
  int getExperiencia() const { return experiencia; }
  int getMAXEnergia() const { return MAXENERGIA; }
  void setMAXNiveles(int v) { MAXENERGIA = v; }
  int getCritical() const { return Hit_critical; }
  void setCritical(int v) { Hit_critical = v; }
  int getVelocidadDisparos() const { return velocidadDisparos; }
  void setVelocidadDisparos(int v) { velocidadDisparos = v; }
  float getVelocidad() const { return Velocidad; }
  int getSuerte() const { return suerte; }
  void setSuerte(int v) { suerte = v; }
  float getDinero() const { return dinero; }
  void setDinero(float v);
  int getAsteroidesDestruidos() const { return conteoAsteroide; }
  void setAsteroidesDestruidos(int v) { conteoAsteroide = v; }
  int getEnemigosDestruidos() const { return conteoEnemigosDestruidos; }
  void setEnemigosDestruidos(int v) { conteoEnemigosDestruidos = v; }
  int getExpNivel() const { return conteoExpNivel; }
  void setExpNivel(float v);
  const std::string& getbonusObtenidos() const { return bonusObtenidos; }
  void setbonusObtenidos(const std::string& v) { bonusObtenidos = v; }
  void setRecorrido(int v) { recorrido = v; }
  int geRecorrido() const { return recorrido; }
  float getPositionX() const;
  float getPositionZ() const;
  int totalPtsMaximoTrazadoRuta() const;
  void desabilitarControles(bool v) { moverSolo = v; }
  // Landing: the turbo's look goes, and the ship takes no more hits and no more
  // controls while it flies itself onto the landing ship.
  void detenerParaAterrizar();
  // The stage's land-here button: the ship lands from where it is, its turbo silent and off.
  void aterrizarDondeEsta();
  // Taking off after a landing stop: the controls come back and the landing's
  // invincibility ends, leaving the window's second count full as a window that
  // runs out does; the turbo is silent and off.
  void despegar();
  // The turbo's sound stops; `encendido` says whether the turbo still runs (`inabilitarTurbo`).
  void silenciarTurbo(bool encendido);
  // The reward cube flies the ship out: the turbo runs with its look off, the
  // relic flags are read again and the ship counts as landed.
  void salirDelNivel();
  void detenerNave();
  void playTurboSalidaPlaneta() { sonarTurbo(true); }
  void actualizarNivelesVacios();
  void setNivel(int) {}

  // --- Stage arrival and the summary board ------------------------------------
  // Each frame after the HUD painter: the approach while landing.
  void actualizarLlegada();
  // The approach onto the landing ship, each frame while landing.
  void aterrizarAplataforma();
  void revisarLLegada();
  void activarAnimacion(const std::string& nombreTriggerActivar);
  // Back to flight after a landing stop.
  void colocarEnALturaNormal();
  // The pad's fallback when the landing animation never played.
  void llegadaAsteroidesPlaneta();
  // Called by the landing animation's event.
  void revisarLLegadaAnimacion();
  // Fills the board and gives its rewards, once per landing.
  void mostrarTableroResumen();
  void darEnergia(int darEnergiaGanada);
  std::string obtenerItemsAleatoriosMenuLLegada(int totalElementosADar);
  void cantidadBonosADar(float totalPorcentajeGanado);
  int getCapacidad();
  void limpiarStatusActualVariables();
  void llamadobotonobtenerItemsAleatoriosMenuLLegada() {}
  // The board of the current landing has been filled (its rewards given).
  bool tableroDado = false;

  // Copies the ship profile of the map carrier into the ship (creation step).
  void rellenarValoresNave();

  // --- Flight, firing and turbo -----------------------------------------------------
  void estirarTurbo();
  void desestirarTurbo();
  // Diagnostics: the first two words of every line of "archivosDatas/menuSwitch"
  // (up to the line that starts with "&") go to the log.
  void lecturaArchivo();
  // Bound to a drag: logs the pointer's x.
  void arrastrar();
  // The turbo look on or off: engine exhaust, flames, air streaks.
  void lookTurbo(bool on);
  void validarJoystick();
  void validarLeer();
  bool turboEncendido() const;

  // --- Damage protocol (every damage source goes through these) ---------------------
  // Direct hit of d; `probarInvencible` false for the sources that hit through
  // the invincibility window (climate hazards, the Extinction drain, the boss head).
  nave_rules::ResultadoGolpe recibirGolpeDirecto(int d, bool probarInvencible = true);
  // Shielded hit of d.
  nave_rules::ResultadoGolpe recibirGolpeConEscudo(int d, bool probarInvencible = true);
  // A ram: the energy loss alone; the rammer gives its reward, then calls
  // morirSiSinEnergia(), so a level-up that refills the energy saves the ship.
  void recibirEmbestida(int d);
  void morirSiSinEnergia();
  // The death steps: explosion, respawn point, game-over test. Runs at most
  // once per step, and never while the game is over.
  void pasosMuerte();
  // The ship has already died in this physics step.
  bool muertaEnEstePaso() const { return tickUltimaMuerte_ == engine::Time::ticks(); }
  void animarExplotar();
  void verficiarGameOver(int v);
  void volverInvencible();
  void shakeCamara(float tiempo);
  glm::vec3 puntoRespawn() const { return nave_rules::puntoRespawn(Limite); }

  // --- Experience and the level-up rule --------------------------------------------
  void setExperiencia(int x);
  int proximo_nivel() const { return nave_rules::umbralNivel(nivels, NEXTLEVEL); }
  bool ajustar_nivel();
  void calibrarNivelActualBase();
  void mostrarNivelAumentado();

  // --- Skills, relics and power-up switches -------------------------------------------
  void habilitarSkillsExternamente();
  bool encontrarHabilidad(const std::string& skill) const;
  bool buscarSkills(const std::string& skillES, const std::string& skillsEN) const;
  bool antielemental();
  void expandirRadioDaninaII();
  void expandirRadioImantadorII();
  void validarReliquias();
  void validarBooleanosReliquias();
  void ajustarUImostrarCantidadEnBotones();
  void ajustarConteoGolpes();
  void ajustardestruyeFlora();
  void ajustarpowerUp1Boton();
  void ajustarPowerUp1NextFoe();
  bool AjustarDetienePlanetas();
  bool AjustarQuitaClimas();
  void ajustarPowerUp5DetienePlanetas();
  void ajustarPowerUp6quitaClimas();

  // --- Body -------------------------------------------------------------------------
  glm::vec3 posicionCuerpo() const;
  void colocarCuerpo(const glm::vec3& p);

  // Text of a text-table entry on "objetoIdioma" ("" when missing).
  static std::string textoIdioma(const std::string& clave);

 private:
  // Written only by the ship's own operations; read through their accessors.
  bool boolconteoGolpesParedesMineral = false;  // relic flags
  bool boolquitaClimasGO = false;
  bool boolnextFoes = false;
  bool boolUsarExtincion = false;
  int conteoExpNivel = 0;  // experience gained in this stage
  // The speed caption as last made, and the speed and text-table entry it was made from.
  std::string textoVelocidad_, entradaVelocidad_;
  uint32_t figuraVelocidad_ = 0;
  bool velocidadHecha_ = false;

  void leerEntrada();
  // The ranking label's text; gives the bonus elements, money and refills.
  std::string rankingYPremios();
  engine::Animator* animadorNave() const;
  void sonarTurbo(bool on);
  void reflejarSlider();
  float velocidadDelSlider();
  void sonarSinInventario();
  void disparar(double ahora);
  void lanzarBombasYMisiles(double ahora);
  void cambiarTurbo();
  void contarTurboPaso();
  void contarInvencibilidad();
  void ajustarPosicion();
  void cargarListaNombreDeElementos();
  void construirMatrizElementos();
  // A grid cell's icon, its cell behaviour (element index, count, names,
  // description) and its tap, which shows the description.
  void prepararCeldaElemento(engine::GameObject& celda, size_t idx, int cantidad);
  // The cell behaviour's count after a change.
  static void contarCeldaElemento(engine::GameObject& celda, int cantidad);
  void colocarTexturaAPlanetas();
  void reglaPortadorFinal();
  void ponerCaptions();
  void muerteNave();
  nave_rules::HabilidadesNivel habilidadesNivel() const;
  void mostrarEtiqueta(const engine::Ref<engine::GameObject>& o, bool visible);

  int64_t tickUltimaMuerte_ = -1;

  // Continues and the full-screen ads (class_nave_continuar.cpp).
  engine::Sequence esperaInterstitial();
  void mostrarPantallaCompleta(const std::function<void()>& mostrar);
  void terminarPantallaCompleta();
  bool esperandoContinue_ = false;
  bool salirEspera_ = false;
  bool anuncioEnPantalla_ = false;
  float escalaAntesDelAnuncio_ = 1.0f;
  bool premioEntregado_ = false;
};
