#pragma once
// The stage HUD's shared state on the object "Main Camera": the world music,
// the HUD speed slider fed into the ship, and the pause menu (P or the virtual
// button "pausa") with its pages, the carried-load line and the exits.
#include <array>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/engine.hpp"

// What the pause menu needs of the stage's ship. The ship registers itself
// (`menuPausa::servirNave`, with its special weights) before its first frame.
class NaveDelMenu {
 public:
  virtual ~NaveDelMenu() = default;
  virtual bool pausaDelMenu() const = 0;        // the ship's `pausaMenu`
  virtual void ponerPausaDelMenu(bool on) = 0;  // starts or ends the ship's pause
  virtual bool enGameOver() const = 0;
  virtual bool conSliderVelocidad() const = 0;  // the HUD speed slider exists
  virtual float valorSliderVelocidad() const = 0;
  virtual void setVelocidad(int a) = 0;
  virtual int mundoDeNave() const = 0;          // the ship's world number
  virtual int cargaActual() const = 0;          // the carried load (`CapacidadActual`)
  virtual void cargaActual(int carga) = 0;      // sets `CapacidadActual`
  virtual int capacidadDeCarga() const = 0;     // the load capacity
  virtual int cargaMisiles() const = 0;
  virtual int cargaBombas() const = 0;
  virtual std::array<int, 10> stockEspeciales() const = 0;  // `cantidadEspeciales`
  // The time scale play runs at outside the pause (1, or the level-up slow motion).
  virtual float escalaFueraDePausa() const = 0;
  // True while a full-screen ad is shown: the menu leaves the pause alone under it.
  virtual bool bajoAnuncio() const { return false; }
};

// The ship behind a reference as a NaveDelMenu. The cross cast is dear and the
// pause labels ask every frame: it is made again only when the reference names
// another live behaviour (the one kept is held by its own reference, so no
// other can stand at its address while it lives).
class NaveDeReferencia {
 public:
  NaveDelMenu* de(const engine::Ref<engine::Behaviour>& r) {
    engine::Behaviour* b = r.get();
    if (!b || b != visto_.get()) {
      visto_ = r;
      nave_ = dynamic_cast<NaveDelMenu*>(b);
    }
    return nave_;
  }

 private:
  engine::Ref<engine::Behaviour> visto_;
  NaveDelMenu* nave_ = nullptr;
};

class menuPausa : public engine::Behaviour {
 public:
  std::string musica = "ninguna";              // name of the music template in use
  engine::Ref<engine::GameObject> musicaMundo;  // the live music object
  engine::Ref<engine::Behaviour> musicaGeneral;  // the music switch (`musicas` on "sonido")
  engine::Ref<engine::Behaviour> objNave;       // the ship (a NaveDelMenu)
  engine::Ref<engine::GameObject> canvasMenu;   // the pause menu canvas "canvasMenuJuego"
  engine::Ref<engine::GameObject> pausaTexto;   // the blinking pause label
  engine::Ref<engine::GameObject> capacidadActual;  // the label "capacidad"
  std::vector<int> pesosDeEspeciales;               // the special weights of the ship profile (the ship hands them)
  // The pause map's route marker and the three looks it cycles through (every 2 frames while paused).
  engine::Ref<engine::GameObject> puntoActual;
  engine::Ref<engine::GameObject> puntoEntradaSalida_0, puntoEntradaSalida_1, puntoEntradaSalida_2;
  int cont = 0;
  std::array<float, 3> colocarMenu{0.0f, 0.0f, 0.0f};
  std::array<float, 3> sacarMenu{0.0f, 0.0f, 0.0f};
  float frecuenciaPause = 10.0f, proximoPause = 0.0f, tiempoPresionar = 0.0f;
  float frecuenciaPauseTodas = 10.0f, proximoPauseTodas = 0.0f, tiempoPresionarTodas = 0.0f, tiempoTitilar = 0.0f;
  static constexpr int kMaxPaginas = 9;
  std::array<engine::Ref<engine::GameObject>, kMaxPaginas> menus;
  bool menuSpecial = false;  // the specials panel is open (play runs at 0.025)

  void awake() override;
  void start() override;
  void update() override;

  // Pause on or off (the key P and the virtual button "pausa").
  void alternarPausa();
  // The continue button of the pause menu.
  void desPausar();
  // Parks every page of the menu canvas and shows page `page`; a page that does
  // not exist shows none and leaves the pause as it is.
  void activacionMenu(int page);
  // The exits: to space (the stage's pickups lost), to space keeping them,
  // to the title screen, and out of the game.
  void salirAlEspacio();
  void salirAlEspacioTodosLosItems();
  void salirAlTitulo();
  void salirJuego();
  // Closes the specials panel (the ship calls it at game over).
  void quitarMenu();
  // The stage's ship registers itself with the special weights of its profile;
  // the carried load is counted at once.
  void servirNave(engine::Behaviour& nave, std::vector<int> pesos);
  // The ship's carried load: missiles, bombs and every special in stock by its
  // weight, written into the ship's `CapacidadActual` and returned.
  int calcularCapacidad();
  // The stick canvas "MobileSingleStickControl": off hides it, on gives it back
  // (the stick at rest and the layout stored). Finger-drag steering is not touched.
  void activarControlesCanvas(bool on);

  // The world music's audio source (null when the stage has none).
  engine::AudioSource* fuenteMusica() const;
  // The one on "Main Camera", when the scene has it.
  static menuPausa* deCamara();
  // True while the stage's pause menu is open.
  static bool enPausa();
  // The music template of a world number ("" for none): 0 (and every asteroid
  // stage, a multiple of 10) the asteroid music, 11, 21, ..., 61 the planets'.
  static std::string plantillaMusica(int mundoActual);
  // The carried-load line: "CAPACIDAD: 12/200".
  static std::string lineaCarga(const std::string& caption, int carga, int capacidad);

 private:
  NaveDelMenu* nave() const;
  mutable NaveDeReferencia nave_;  // objNave as a NaveDelMenu, kept between frames
  void titilarPunto();
  void ponerPausa(NaveDelMenu& n, bool on);
  void salir(bool destruirFinal, int numeroScenaAir, bool guardarClave);
  void moverCanvas(const std::array<float, 3>& p);
};
