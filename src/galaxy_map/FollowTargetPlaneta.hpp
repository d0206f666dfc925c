#pragma once
// The entry controller on the galaxy map's main camera: restores the ship
// snapshot when the map opens, puts the map cabin back at its map pose, opens
// the planet close-up or flies straight into a place when the entry button is
// pressed, plays the entry flight, and on arrival opens the command base or the
// weapons lab room, or writes the stage inputs and leaves the map.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/widgets.hpp"

class class_idiomas;
class itemsNave;
class datosEnEscenas;
class trazadorRuta;
class lugarMapa;

class FollowTargetPlaneta : public engine::Behaviour {
 public:
  using Objeto = engine::Ref<engine::GameObject>;

  glm::vec3 targetMundo{0.0f};
  Objeto planetaSeleccionadoAEntrar;
  Objeto moverNave;
  Objeto planetaSeleccionadoAJugar;
  Objeto regresarAMenuPlaneta;
  Objeto cabinaNave;
  Objeto camaraNaveFPS;
  engine::Ref<engine::Camera> camaraPlaneta;
  Objeto AvisoInfoPlaneta;
  Objeto PantallaCoordenadaPlaneta;
  Objeto dualCruz;
  Objeto dualCruzGirarPlaneta;
  engine::Ref<engine::ui::Text> informacionPlaneta;
  engine::Ref<engine::ui::Text> infoPlanetaEntrar;
  Objeto pasarObjetosParametros;
  float colisionAntes = 0.0f;
  float anguloCamaraX = 0.0f;
  float coordenadaLejaniaZ = 10.0f;
  bool entrarMundo = false;
  bool girarEntradaMundo = false;
  bool entrarMundoJugarPresionado = false;
  float profundidadCamaraInicial = 60.0f;
  float cuentaGiros = 0.0f;
  float entradaLateral = -1.0f;
  float entradaVertical = 0.0f;
  float entradaProfundidad = 0.0f;
  float velocidadEntrada = 10.0f;
  float resolucionEscalaNave = 0.05f;
  int valorNumerico = 5;
  std::shared_ptr<class_idiomas> objIdioma;
  engine::Ref<engine::Camera> CameraRoomLabs;
  engine::Ref<engine::Camera> CameraLoadSave;
  engine::Ref<engine::ui::Canvas> canvasLabweapons;
  Objeto baseArmasRoom, baseDeComandos, baseArmas, canvasPlanetario;
  engine::Ref<engine::LineRenderer> renderizadoLineas;
  engine::Ref<engine::LineRenderer> LRmundo;
  Objeto pasarObjetosParametrosFinalNivel;
  // The screen orientation the entry flight asks for ("portrait" during a
  // planet entry flight, "landscapeLeft" at the wormhole); a desktop window
  // keeps its shape, so this only records the request.
  std::string orientacionPantalla = "landscapeLeft";

  engine::GameObject* FirstPersonCharacter() const { return firstPersonCharacter_.get(); }

  void awake() override;
  void start() override;
  void lateUpdate() override;

  void entradaGirando();
  void cargarEstado();
  void pasarValoresObjetos(const itemsNave& origen);
  void entrarMundoNaveInicializar();
  void entrarMundoNave();
  void desactivarModelosTemporalmente(bool b);
  int numeroMundoAEnentrar(const std::string& nombre);
  void posicionarCamaraPlaneta();
  void aparecerPlanetaAEntrar();
  void retornarControlMenuPlanetas();
  void entrarAlPlanetaTrazado() { entrarMundoJugarPresionado = true; }
  // The entry button's rule for one press ("entrarMundo" going down).
  void presionarEntrada();
  // A timed roll: while the entry roll runs, one roll step every 0.5 s of game
  // time (the first at once); it ends with the roll.
  void animar();
  bool animando() const { return animando_; }

  // The controller of the loaded map (on the main camera), or null.
  static FollowTargetPlaneta* buscar();

  // The carrier's profile and scene parameters (null when the carrier lacks them).
  itemsNave* perfil() const;
  datosEnEscenas* datos() const;
  // The selected place's behaviour and the route tracer (null when absent).
  lugarMapa* lugar() const;
  trazadorRuta* trazador() const;
  engine::Camera* camaraPrincipal() const;

 private:
  void entrarMundoJugar();
  void llegada();
  void entradasDeEtapa();
  void cargarEscena(const std::string& nombre);
  bool enTutorial() const;
  engine::SphereCollider* disparador() const;
  Objeto firstPersonCharacter_;
  bool radioGuardado_ = false;
  bool animando_ = false;
  double proximoGiroAnimado_ = 0.0;  // colisionAntes holds the radius of the place now shrunk
};
