/*
 * Runs the map's entry into a place, from the button press to a room or the next scene.
 * presionarEntrada() checks the selected place, sets up the close-up and either waits there or
 * goes on to entrarMundoJugar(). That one sets entrarMundo and girarEntradaMundo, and lateUpdate()
 * then turns and moves the ship frame by frame until llegada() picks the destination by the
 * place's tag. retornarControlMenuPlanetas() undoes the close-up with values that start() and
 * entrarMundoNaveInicializar() stored. What the next scene needs is written by entradasDeEtapa()
 * to the carrier pasarObjetosParametros.
 */
#include "galaxy_map/FollowTargetPlaneta.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/escena.hpp"
#include "core/idiomaJuego.hpp"
#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/physics/collider.hpp"
#include "galaxy_map/lugarMapa.hpp"
#include "galaxy_map/mapa_rules.hpp"
#include "galaxy_map/trazadorRuta.hpp"
#include "interface/class_idiomas.hpp"
#include "lab/habilidades_rules.hpp"
#include "core/datosEnEscenas.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"
#include "ship/snapshot.hpp"
#include "stages/coloresDelPlaneta.hpp"

namespace {

void activar(engine::GameObject* o, bool b) {
  if (o) o->setActive(b);
}
void activar(const engine::Ref<engine::GameObject>& o, bool b) { activar(o.get(), b); }

// Switches the component only, not its object, so a camera on an inactive object has to be
// activated separately, as llegada() does. Without profundidad the depth stays as it was.
void camara(engine::Camera* c, bool encendida, std::optional<float> profundidad = std::nullopt) {
  if (!c) return;
  c->enabled = encendida;
  if (profundidad) c->depth = *profundidad;
}
engine::Camera* camaraDe(engine::GameObject* o) { return o ? o->getComponent<engine::Camera>() : nullptr; }

void lienzo(engine::GameObject* o, bool encendido) {
  if (!o) return;
  if (auto* c = o->getComponent<engine::ui::Canvas>()) c->setEnabled(encendido);
}
void lienzo(std::string_view nombre, bool encendido) {
  if (escena::hayMundo()) lienzo(escena::buscar(nombre), encendido);
}

// A field of a component found by its registered type name (skipped when the
// object, the component or the field is missing).
void escribirCampo(engine::GameObject* o, std::string_view tipo, std::string_view campo, const engine::Json& valor) {
  if (!o) return;
  engine::Component* c = o->getComponent(tipo);
  if (!c || !c->typeInfo()) return;
  if (const engine::FieldInfo* f = c->typeInfo()->field(campo)) {
    engine::CodecContext ctx;
    f->set(*c, valor, ctx, true);
  }
}
// Goes through the type's registered fields, so the names must match the registration. A missing
// piece or a value that does not decode gives nullopt, and the caller then leaves its target
// untouched.
std::optional<glm::vec3> leerVector(engine::GameObject* o, std::string_view tipo, std::string_view campo) {
  if (!o) return std::nullopt;
  engine::Component* c = o->getComponent(tipo);
  if (!c || !c->typeInfo()) return std::nullopt;
  const engine::FieldInfo* f = c->typeInfo()->field(campo);
  if (!f) return std::nullopt;
  engine::CodecContext ctx;
  glm::vec3 v(0.0f);
  if (!engine::Codec<glm::vec3>::decode(f->get(*c, ctx), v, ctx)) return std::nullopt;
  return v;
}
// The close-up rotation component: on the rotation stick or one of its children.
engine::GameObject* rotacionCercana(engine::GameObject* palanca) {
  if (!palanca) return nullptr;
  // Depth first: the stick itself wins over its children, deeper levels are searched too, and the
  // first match ends the search.
  if (palanca->getComponent("MoverPlanetasMenu")) return palanca;
  for (engine::Transform* t : palanca->transform().children())
    if (auto* o = rotacionCercana(&t->gameObject())) return o;
  return nullptr;
}

}  // namespace

FollowTargetPlaneta* FollowTargetPlaneta::buscar() {
  if (!escena::hayMundo()) return nullptr;
  return escena::buscarTipo<FollowTargetPlaneta>(escena::soloActivos);
}

itemsNave* FollowTargetPlaneta::perfil() const {
  return pasarObjetosParametros ? pasarObjetosParametros->getComponent<itemsNave>() : nullptr;
}
datosEnEscenas* FollowTargetPlaneta::datos() const {
  return pasarObjetosParametros ? pasarObjetosParametros->getComponent<datosEnEscenas>() : nullptr;
}
lugarMapa* FollowTargetPlaneta::lugar() const {
  return planetaSeleccionadoAEntrar ? planetaSeleccionadoAEntrar->getComponent<lugarMapa>() : nullptr;
}
// The route tracer sits on the close-up camera's object, so with camaraPlaneta unset there is no
// tracer and lateUpdate() refuses a confirmed entry.
trazadorRuta* FollowTargetPlaneta::trazador() const {
  return camaraPlaneta ? camaraPlaneta->gameObject().getComponent<trazadorRuta>() : nullptr;
}
engine::Camera* FollowTargetPlaneta::camaraPrincipal() const { return gameObject().getComponent<engine::Camera>(); }
engine::SphereCollider* FollowTargetPlaneta::disparador() const {
  return planetaSeleccionadoAEntrar ? planetaSeleccionadoAEntrar->getComponent<engine::SphereCollider>() : nullptr;
}

// Either scene being the tutorial is enough. While this holds, awake() restores no snapshot and
// entrarMundoJugar() saves none.
bool FollowTargetPlaneta::enTutorial() const {
  const engine::Scene* s = gameObject().scene();
  engine::Scene* activa = escena::mundo().activeScene();
  return (activa && activa->name() == mapa::escenaTutorial) || (s && s->name() == mapa::escenaTutorial);
}

void FollowTargetPlaneta::awake() {
  // The carrier has to be found before cargarEstado() runs, because the profile is reached through
  // it.
  if (!pasarObjetosParametros) pasarObjetosParametros = portadores::buscarMapa();
  portadores::conservar(pasarObjetosParametros.get());
  if (!enTutorial()) cargarEstado();
}

void FollowTargetPlaneta::cargarEstado() {
  itemsNave* p = perfil();
  if (!p) {
    // Without a profile nothing is restored and the load request is not cleared here; the warning
    // appears only if a load was asked for.
    if (engine::settings().getInt(snapshot::claveCargar, 0) == 1)
      engine::logWarning("FollowTargetPlaneta: no map carrier with a ship profile; the snapshot waits");
    return;
  }
  if (snapshot::restaurarSiSePide(*p, &habilidades::nombresConocidos()))
    engine::logInfo("hacia el objeto pasarObjetosParametros: ", snapshot::texto(*p));
}

void FollowTargetPlaneta::pasarValoresObjetos(const itemsNave& origen) {
  itemsNave* p = perfil();
  if (!p) return;
  snapshot::pasarValores(origen, *p);
}

void FollowTargetPlaneta::start() {
  objIdioma = std::make_shared<class_idiomas>();
  // Its own table, in the player's language: the close-up's figures read in it too.
  objIdioma->ajustarIdioma(idiomaJuego::elegido());

  engine::Camera* principal = camaraPrincipal();
  camara(principal, false);
  // Keeps the ship's local rest position, to which retornarControlMenuPlanetas() returns it after
  // a flight.
  if (moverNave) {
    glm::vec3 p = moverNave->transform().localPosition();
    entradaLateral = p.x;
    entradaVertical = p.y;
    entradaProfundidad = p.z;
  }
  // This holds the field of view, not a camera depth: the close-up subtracts coordenadaLejaniaZ
  // from it and the return restores it.
  if (principal) profundidadCamaraInicial = principal->fieldOfView;

  CameraRoomLabs = camaraDe(escena::buscar("CameraRoomLabs"));
  CameraLoadSave = camaraDe(escena::buscar("CameraLoadSave"));
  if (CameraLoadSave) CameraLoadSave->gameObject().setActive(false);
  if (engine::GameObject* o = escena::buscar("canvasLabweapons")) {
    canvasLabweapons = o->getComponent<engine::ui::Canvas>();
    if (canvasLabweapons) canvasLabweapons->setEnabled(false);
  }
  if (engine::GameObject* o = escena::buscarTag("trazadorRutaEntradaMapa"))
    renderizadoLineas = o->getComponent<engine::LineRenderer>();
  if (pasarObjetosParametros)
    if (engine::Transform* t = pasarObjetosParametros->transform().find("padreRecorridoMapa/recorridoMapa")) {
      LRmundo = t->gameObject().getComponent<engine::LineRenderer>();
      // A line is added if the object has none, so that entradasDeEtapa() has somewhere to copy
      // the route points.
      if (!LRmundo) LRmundo = t->gameObject().addComponent<engine::LineRenderer>();
      engine::logInfo("LRmundo ", t->gameObject().name());
    }

  pasarObjetosParametrosFinalNivel = escena::buscarTag(portadores::finalNivel);
  // When a carrier with this tag is in the world, the cabin takes the pose it holds, in the same
  // fields that entradasDeEtapa() fills on departure.
  if (pasarObjetosParametrosFinalNivel) {
    engine::GameObject* cabina = escena::buscar("FPSController");
    datosEnEscenas* d = pasarObjetosParametrosFinalNivel->getComponent<datosEnEscenas>();
    if (cabina && d) {
      cabina->transform().setPosition(d->posicionPlanetaria);
      cabina->transform().setEulerAngles(d->rotacionPlanetaria);
    }
  }

  // Found first and switched off second: the stored reference is what llegada() later uses to show
  // the room.
  baseArmasRoom = escena::buscar("baseArmasRoom");
  activar(baseArmasRoom, false);
  firstPersonCharacter_ = escena::buscar("FirstPersonCharacter");
  baseDeComandos = escena::buscar("baseDeComandos");
  baseArmas = escena::buscar("baseArmas");
  canvasPlanetario = escena::buscar("canvasPlanetario");
}

void FollowTargetPlaneta::presionarEntrada() {
  lugarMapa* l = lugar();
  if (!l) {
    engine::logInfo("entrarMundo: no map place has been touched yet");
    return;
  }
  if (!l->entradaOfrecida()) {
    engine::logInfo("entrarMundo: ", planetaSeleccionadoAEntrar->name(), " shows no entry arrow");
    return;
  }
  entrarMundoNaveInicializar();
  // The direct way is taken only when the place asks for it and no entry is under way; otherwise
  // the close-up opens and waits for entrarMundoJugarPresionado.
  if (!l->entrarDirectoAlPlaneta || entrarMundo)
    aparecerPlanetaAEntrar();
  else
    entrarMundoJugar();
}

void FollowTargetPlaneta::lateUpdate() {
  // The entry button lives on the map canvas: while a room hides that canvas
  // the button cannot be pressed.
  bool mapaVisible = true;
  if (canvasPlanetario)
    if (auto* c = canvasPlanetario->getComponent<engine::ui::Canvas>()) mapaVisible = c->isShown();
  if (mapaVisible && engine::Input::getButtonDown("entrarMundo")) presionarEntrada();
  posicionarCamaraPlaneta();
  // The confirm flag lives for one frame: it is cleared below whether or not the route allows
  // entry, so a refused press is not tried again later. During a flight it is ignored, which
  // prevents a second start.
  if (entrarMundoJugarPresionado && !entrarMundo) {
    trazadorRuta* t = trazador();
    bool puede = t && t->puedeEntrarAlPlaneta();
    engine::logInfo(" puedeEntrarAlPlaneta()", puede ? "True" : "False");
    if (puede) entrarMundoJugar();
  }
  entrarMundoJugarPresionado = false;
  if (girarEntradaMundo) entradaGirando();
  if (entrarMundo) entrarMundoNave();
  // After animar(), extra turns come on top of the one per frame, the first at once and the next
  // ones at least 0.5 s apart, until entradaGirando() clears girarEntradaMundo.
  if (animando_) {
    if (!girarEntradaMundo) {
      animando_ = false;
    } else if (engine::Time::time() >= proximoGiroAnimado_) {
      entradaGirando();
      proximoGiroAnimado_ = engine::Time::time() + 0.5;
    }
  }
}

void FollowTargetPlaneta::animar() {
  animando_ = girarEntradaMundo;
  proximoGiroAnimado_ = engine::Time::time();
}

void FollowTargetPlaneta::posicionarCamaraPlaneta() {
  engine::Transform& t = transform();
  glm::vec3 hacia = targetMundo - t.position();
  // The turn is limited by velocidadEntrada times the frame time. The length checks skip lookAt()
  // when the camera stands on the target, where no direction exists. entrarMundoNave() calls this
  // method again, so the camera takes two steps a frame during the flight.
  glm::vec3 dir = mapa::girarHacia(t.forward(), hacia, velocidadEntrada * engine::Time::deltaTimef());
  if (glm::length(dir) > 1e-6f && glm::length(hacia) > 1e-6f) t.lookAt(t.position() + dir);
}

void FollowTargetPlaneta::entrarMundoNaveInicializar() {
  activar(cabinaNave, false);
  activar(PantallaCoordenadaPlaneta, false);
  activar(AvisoInfoPlaneta, false);
  camara(camaraPrincipal(), false, -1.0f);
  camara(camaraDe(camaraNaveFPS.get()), false, -2.0f);
  camara(camaraPlaneta.get(), true, 2.0f);

  if (planetaSeleccionadoAEntrar) {
    // The planet's own scale decides both the orthographic size and coordenadaLejaniaZ, which
    // aparecerPlanetaAEntrar() then uses; that is why this method has to run before it.
    mapa::CamaraCercana c = mapa::camaraCercana(planetaSeleccionadoAEntrar->transform().localScale().x);
    if (camaraPlaneta) camaraPlaneta->orthographicSize = c.tamanoOrtografico;
    coordenadaLejaniaZ = c.lejaniaZ;
  }

  lienzo(dualCruz.get(), false);
  activar(moverNave, true);
  // Zeroes the stored rotation, so a new close-up does not begin with the one left by the last.
  escribirCampo(rotacionCercana(dualCruzGirarPlaneta.get()), "MoverPlanetasMenu", "vectorCalculadoRotacion",
                engine::Json::array({0, 0, 0}));

  if (infoPlanetaEntrar && planetaSeleccionadoAEntrar) {
    std::string info = informacionPlaneta ? informacionPlaneta->text : std::string();
    // The text uses the world scale, parents included, while the camera setup above uses the local
    // one.
    float w = planetaSeleccionadoAEntrar->transform().lossyScale().x;
    mapa::CaptionsEntrada c;
    if (objIdioma) c = {objIdioma->area, objIdioma->masa, objIdioma->millones};
    infoPlanetaEntrar->setText(mapa::textoEntrada(info, w, c));
  }

  activar(planetaSeleccionadoAJugar, true);
  if (lugarMapa* l = lugar()) l->activarTexto = false;
  // The trigger shrinks while the close-up is open. A radius of 4 is kept in colisionAntes and
  // becomes 0.5; without radioGuardado_ a second press would store the 0.5 and the 4 would be
  // lost.
  if (engine::SphereCollider* s = disparador()) {
    // A second press while the close-up is open keeps the radius taken first.
    if (!radioGuardado_) colisionAntes = s->radius;
    radioGuardado_ = true;
    s->radius = 0.5f;
  }
}

void FollowTargetPlaneta::aparecerPlanetaAEntrar() {
  if (lugarMapa* l = lugar()) l->rotarPlaneta = false;
  activar(regresarAMenuPlaneta, true);
  // A larger coordenadaLejaniaZ narrows the view: from a starting 60, a value of 20 leaves 40. It
  // is worked out from the stored start value, so repeated calls do not add up.
  if (engine::Camera* c = camaraPrincipal()) c->fieldOfView = profundidadCamaraInicial - coordenadaLejaniaZ;
  activar(dualCruzGirarPlaneta, true);
}

void FollowTargetPlaneta::entrarMundoJugar() {
  activar(regresarAMenuPlaneta, false);
  if (lugarMapa* l = lugar()) l->rotarPlaneta = true;
  if (auto* a = gameObject().getComponent<engine::AudioSource>()) a->play();
  camara(camaraPrincipal(), true, 2.0f);
  camara(camaraPlaneta.get(), false);
  // From here lateUpdate() drives the entry: this flag moves the ship and the next one turns it.
  entrarMundo = true;
  girarEntradaMundo = true;
  activar(dualCruzGirarPlaneta, false);
  if (!enTutorial())
    if (itemsNave* p = perfil()) snapshot::guardar(*p);
}

void FollowTargetPlaneta::entradaGirando() {
  if (moverNave) {
    glm::vec3 e = moverNave->transform().localEulerAngles();
    e.z += mapa::pasoGiro;
    moverNave->transform().setLocalEulerAngles(e);
  }
  // pasoDeGiro() is asked whether to go on even when there is no ship, so the turning can still
  // end.
  girarEntradaMundo = mapa::pasoDeGiro(cuentaGiros);
}

void FollowTargetPlaneta::entrarMundoNave() {
  posicionarCamaraPlaneta();
  // If the place is gone during the flight the entry is called off, since no tag is left to choose
  // a destination by.
  if (!planetaSeleccionadoAEntrar) {
    entrarMundo = false;
    return;
  }
  const std::string& tag = planetaSeleccionadoAEntrar->tag();
  // The two base tags open rooms within the map and keep the current orientation. Other places get
  // portrait, which llegada() replaces for mapa::tagAgujero.
  if (tag != mapa::tagBaseComandos && tag != mapa::tagBaseArmas) orientacionPantalla = "portrait";
  if (!moverNave) {
    llegada();
    return;
  }
  engine::Transform& n = moverNave->transform();
  glm::vec3 p = n.position(), d = targetMundo - p;
  float paso = 3.0f * engine::Time::deltaTimef(), largo = glm::length(d);
  // Moves at 3 units a second, so 0.06 in a frame of 0.02 s. When no more than one step is left it
  // lands exactly on the target, which prevents overshoot and a division by a zero length.
  n.setPosition(largo <= paso || largo < 1e-6f ? targetMundo : p + d / largo * paso);
  n.setLocalScale(mapa::encoger(n.localScale(), resolucionEscalaNave));
  // Arrival counts from inside 3 units, so with a still target a ship starting 9 units away takes
  // about 2 seconds.
  if (glm::length(targetMundo - n.position()) < 3.0f) llegada();
}

void FollowTargetPlaneta::llegada() {
  const std::string tag = planetaSeleccionadoAEntrar ? planetaSeleccionadoAEntrar->tag() : std::string();
  auto abrirSala = [this](engine::Camera* sala) {
    // The map is restored first and the room opened over it. The other way round, the return would
    // switch CameraRoomLabs off and the map canvases back on.
    retornarControlMenuPlanetas();
    if (sala) {
      sala->gameObject().setActive(true);
      camara(sala, true, 10.0f);
    }
    lienzo(canvasPlanetario.get(), false);
    lienzo("DualTouchControls_nuevos", false);
  };
  if (tag == mapa::tagBaseComandos) {
    abrirSala(CameraLoadSave.get());
    // Comes after abrirSala(), because the return inside it switches baseDeComandos and baseArmas
    // on.
    desactivarModelosTemporalmente(false);
  } else if (tag == mapa::tagBaseArmas) {
    engine::logInfo("entrar a baseArmas");
    abrirSala(CameraRoomLabs.get());
    if (canvasLabweapons) canvasLabweapons->setEnabled(true);
    activar(baseArmasRoom, true);
    desactivarModelosTemporalmente(false);
  } else if (tag == mapa::tagAgujero) {
    entrarMundo = false;
    orientacionPantalla = "landscapeLeft";
    if (itemsNave* p = perfil()) snapshot::guardar(*p);
    cargarEscena(mapa::escenaFinal);
  } else if (tag == mapa::tagTutorial) {
    entrarMundo = false;
    cargarEscena(mapa::escenaIntro);
  } else {
    // Cleared so that lateUpdate() does not arrive again on the next frame. The stage inputs are
    // written before the load, since the fallback in cargarEscena() asks the same carrier for the
    // next scene.
    entrarMundo = false;
    entradasDeEtapa();
    cargarEscena(mapa::escenaCargando);
  }
}

void FollowTargetPlaneta::cargarEscena(const std::string& nombre) {
  if (engine::World::sceneExists(nombre)) {
    escena::cargarEscena(nombre);
    return;
  }
  // Until that scene exists the map goes straight on by the next-scene rule.
  datosEnEscenas* d = datos();
  // Only a missing loading scene has a substitute, the number the carrier gives. With another
  // scene missing, or no carrier data, the map's controls come back so the player is not left in a
  // half-finished entry.
  if (nombre == mapa::escenaCargando && d) {
    int n = d->getEscenaSiguiente();
    engine::logWarning("FollowTargetPlaneta: no scene \"", nombre, "\"; loading scene ", n, " directly");
    escena::cargarEscena(n);
    return;
  }
  engine::logWarning("FollowTargetPlaneta: no scene \"", nombre, "\"; the map stays");
  retornarControlMenuPlanetas();
}

void FollowTargetPlaneta::entradasDeEtapa() {
  datosEnEscenas* d = datos();
  engine::GameObject* lugarObj = planetaSeleccionadoAEntrar.get();
  if (!d || !lugarObj) {
    engine::logWarning("FollowTargetPlaneta: no map carrier or no place; no stage inputs written");
    return;
  }
  // A place without this component leaves the colours already on the carrier as they are.
  if (auto* c = lugarObj->getComponent<coloresDelPlaneta>()) {
    d->color1 = c->colorPlaneta1;
    d->color2 = c->colorPlaneta2;
  }
  if (engine::GameObject* cabina = escena::buscar("FPSController")) {
    d->posicionPlanetaria = cabina->transform().position();
    d->rotacionPlanetaria = cabina->transform().eulerAngles();
    engine::logInfo("posicionPlanetaria ", d->posicionPlanetaria.x, " ", d->posicionPlanetaria.y, " ",
                    d->posicionPlanetaria.z);
    engine::logInfo("rotacionPlanetaria ", d->rotacionPlanetaria.x, " ", d->rotacionPlanetaria.y, " ",
                    d->rotacionPlanetaria.z);
  }
  d->nombrePlanetaSeleccionado = lugarObj->name();
  engine::logInfo("nombre planeta: ", d->nombrePlanetaSeleccionado);
  trazadorRuta* t = trazador();
  if (t) t->calculoDistanciasAngulos();
  // numeroMundoAEnentrar() also writes the world type and the current world to the carrier, so
  // this call does more than supply the seed.
  d->setSemilla(static_cast<float>(numeroMundoAEnentrar(lugarObj->name())));
  // With an angle of 10 and a distance of 25.5 the sum is 35.5; without a tracer the angle stands
  // alone.
  d->setSemillaSumatoria(anguloCamaraX + (t ? t->getDistancia() : 0.0f));
  // The first active object with the place's tag is handed on and retagged, so later searches for
  // the old tag no longer find it.
  if (engine::GameObject* primero = escena::buscarTag(lugarObj->tag(), escena::soloActivos)) {
    d->planetaObjeto = primero;
    primero->setTag("planetaAsteroideFondo");
  }
  portadores::conservar(pasarObjetosParametros.get());
  d->longitudRuta = t ? t->getlongitudRuta() : 0;
  engine::logInfo("getlongitudRuta(): ", d->longitudRuta);
  if (LRmundo) {
    std::vector<glm::vec3> puntos;
    // The route is flattened: (3, 4, 7) becomes (3, 4, 0). Without a source line the list stays
    // empty and clears what LRmundo held.
    if (renderizadoLineas)
      for (const glm::vec3& p : renderizadoLineas->positions) puntos.emplace_back(p.x, p.y, 0.0f);
    LRmundo->setPositions(std::move(puntos));
  }
}

int FollowTargetPlaneta::numeroMundoAEnentrar(const std::string& nombre) {
  // The row depends on the name together with valorNumerico. Without a carrier the seed is still
  // returned, but nothing is recorded.
  mapa::FilaSemilla f = mapa::filaSemilla(nombre, valorNumerico);
  if (datosEnEscenas* d = datos()) {
    d->tipoMundo = {f.clima1, f.clima2};
    d->MundoActual(f.mundo);
  }
  return f.semilla;
}

void FollowTargetPlaneta::retornarControlMenuPlanetas() {
  activar(baseArmasRoom, false);
  activar(baseDeComandos, true);
  activar(baseArmas, true);
  engine::logInfo("regresar a menu normal");

  // Restored only if a radius was saved, as a return without a close-up would otherwise write a
  // stale colisionAntes. Clearing the flag lets the next close-up save anew.
  if (engine::SphereCollider* s = disparador(); s && radioGuardado_) s->radius = colisionAntes;
  radioGuardado_ = false;
  if (trazadorRuta* t = trazador()) {
    t->reiniciarIndiceCoordenadas();
    if (t->texto) t->texto->setText("");
  }
  if (camaraNaveFPS)
    if (engine::Transform* padre = camaraNaveFPS->transform().parent())
      if (auto* a = padre->gameObject().getComponent<engine::AudioSource>()) a->volume = 1.0f;

  // Puts the planet back to the angles read from MoverPlanetasMenu; if they cannot be read it
  // keeps its present rotation.
  if (planetaSeleccionadoAEntrar)
    if (auto angulos = leerVector(rotacionCercana(dualCruzGirarPlaneta.get()), "MoverPlanetasMenu",
                                  "planetaActualCoordenadasIniciales"))
      planetaSeleccionadoAEntrar->transform().setLocalEulerAngles(*angulos);
  if (engine::Camera* c = camaraPrincipal()) c->fieldOfView = profundidadCamaraInicial;
  if (lugarMapa* l = lugar()) {
    l->rotarPlaneta = true;
    l->activarTexto = true;
  }
  activar(regresarAMenuPlaneta, false);
  activar(PantallaCoordenadaPlaneta, true);
  activar(AvisoInfoPlaneta, true);

  if (moverNave) {
    moverNave->transform().setLocalPosition({entradaLateral, entradaVertical, entradaProfundidad});
    // Undoes the shrinking from entrarMundoNave(). The scale goes to 1, not to a stored value.
    moverNave->transform().setLocalScale(glm::vec3(1.0f));
  }
  entrarMundo = false;
  activar(cabinaNave, true);

  camara(camaraPrincipal(), false, -1.0f);
  camara(camaraDe(camaraNaveFPS.get()), true, 0.0f);
  camara(camaraPlaneta.get(), false, -2.0f);
  if (CameraRoomLabs) camara(CameraRoomLabs.get(), false, -2.0f);
  if (canvasLabweapons) canvasLabweapons->setEnabled(false);
  lienzo(canvasPlanetario.get(), true);
  lienzo("DualTouchControls_nuevos", true);

  activar(moverNave, false);
  activar(planetaSeleccionadoAJugar, false);
  lienzo(dualCruz.get(), true);
  activar(dualCruzGirarPlaneta, false);
}

// With false this hides more than retornarControlMenuPlanetas() brings back: that method
// reactivates neither firstPersonCharacter_ nor the canvasPlanetario object, so showing them again
// takes a call with true.
void FollowTargetPlaneta::desactivarModelosTemporalmente(bool b) {
  activar(firstPersonCharacter_, b);
  activar(baseDeComandos, b);
  activar(baseArmas, b);
  activar(canvasPlanetario, b);
}

// State that belongs to a single entry, such as targetMundo and entrarMundo, is marked NotStored.
// The quoted names are lookup keys of the kind escribirCampo() uses, where a name that no longer
// matches is skipped without an error.
ENGINE_TYPE(FollowTargetPlaneta) {
  using F = FollowTargetPlaneta;
  t.field("targetMundo", &F::targetMundo, engine::NotStored);
  t.field("planetaSeleccionadoAEntrar", &F::planetaSeleccionadoAEntrar, engine::NotStored);
  t.field("moverNave", &F::moverNave);
  t.field("planetaSeleccionadoAJugar", &F::planetaSeleccionadoAJugar);
  t.field("regresarAMenuPlaneta", &F::regresarAMenuPlaneta);
  t.field("cabinaNave", &F::cabinaNave);
  t.field("camaraNaveFPS", &F::camaraNaveFPS);
  t.field("camaraPlaneta", &F::camaraPlaneta);
  t.field("AvisoInfoPlaneta", &F::AvisoInfoPlaneta);
  t.field("PantallaCoordenadaPlaneta", &F::PantallaCoordenadaPlaneta);
  t.field("dualCruz", &F::dualCruz);
  t.field("dualCruzGirarPlaneta", &F::dualCruzGirarPlaneta);
  t.field("informacionPlaneta", &F::informacionPlaneta);
  t.field("infoPlanetaEntrar", &F::infoPlanetaEntrar);
  t.field("pasarObjetosParametros", &F::pasarObjetosParametros);
  t.field("colisionAntes", &F::colisionAntes, engine::NotStored);
  t.field("anguloCamaraX", &F::anguloCamaraX);
  t.field("coordenadaLejaniaZ", &F::coordenadaLejaniaZ);
  t.field("entrarMundo", &F::entrarMundo, engine::NotStored);
  t.field("girarEntradaMundo", &F::girarEntradaMundo, engine::NotStored);
  t.field("entrarMundoJugarPresionado", &F::entrarMundoJugarPresionado, engine::NotStored);
  t.field("velocidadEntrada", &F::velocidadEntrada);
  t.field("resolucionEscalaNave", &F::resolucionEscalaNave);
  t.field("valorNumerico", &F::valorNumerico);
  t.op("entradaGirando", &F::entradaGirando);
  t.op("cargarEstado", &F::cargarEstado);
  t.op("entrarMundoNaveInicializar", &F::entrarMundoNaveInicializar);
  t.op("entrarMundoNave", &F::entrarMundoNave);
  t.op("desactivarModelosTemporalmente", &F::desactivarModelosTemporalmente);
  t.op("posicionarCamaraPlaneta", &F::posicionarCamaraPlaneta);
  t.op("aparecerPlanetaAEntrar", &F::aparecerPlanetaAEntrar);
  t.op("retornarControlMenuPlanetas", &F::retornarControlMenuPlanetas);
  t.op("entrarAlPlanetaTrazado", &F::entrarAlPlanetaTrazado);
  t.op("presionarEntrada", &F::presionarEntrada);
  t.op("animar", &F::animar);
}
