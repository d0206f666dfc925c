/*
 * Runs a guided tutorial on the map as a numbered list of scripted steps. start() finds the scene
 * objects by name, hides those that later steps reveal, and may run some first steps at once.
 * realizartutorial() then performs one step per call: it sets the text, runs the step's action,
 * sets the OK button and advances the counter. Between steps, vigilar() polls the scene for what
 * the player has done and reveals the OK button, but never advances the counter itself. The
 * counter operacionARealizar ties these parts together and holds the step still to be run.
 */
#include "galaxy_map/bienvenidoZembrio.hpp"

#include <cmath>

#include "core/escena.hpp"
#include "core/siguienteTick.hpp"
#include "engine/log.hpp"
#include "engine/ui/canvas.hpp"
#include "galaxy_map/FollowTargetPlaneta.hpp"
#include "galaxy_map/manoArribaAbajo.hpp"
#include "interface/class_idiomas.hpp"

namespace {

// Names of this game's map objects that the steps point at.
constexpr std::string_view kEntrada = "botonEntrar";              // the entry arrow
constexpr std::string_view kBotonJugar = "botonJugar";            // the close-up's entry
constexpr std::string_view kBaseDeComandos = "baseDeComandos";    // the command base model
constexpr std::string_view kSalirLab = "salirLab";                // the lab's back button
constexpr std::string_view kCerca = "dualCruzGirarPlaneta";       // the close-up's touch controls
constexpr std::string_view kMenuAtras = "menuAtras", kMenuAdelante = "menuAdelante";  // lab page arrows
constexpr std::string_view kHologramaVentana = "infoPlanetaVentana";  // the hologram's window

// A missing object counts as the origin, so offsets that callers add are then measured from there.
glm::vec3 posicion(engine::GameObject* o) { return o ? o->transform().position() : glm::vec3(0.0f); }

void tamano(engine::GameObject* o, float ancho, float alto) {
  if (!o) return;
  if (auto* r = o->getComponent<engine::ui::RectTransform>()) r->setSizeDelta({ancho, alto});
}

void localXY(engine::GameObject* o, float x, float y) {
  if (!o) return;
  glm::vec3 p = o->transform().localPosition();
  p.x = x;
  p.y = y;
  o->transform().setLocalPosition(p);
}

// The climb is in the holder's local units, so the scale set by zonaEnPoloSur stretches it: with a
// holder scale of 1 under a canvas scale of 2, 30 units cover 60 pixels.
void subirZona(bienvenidoZembrio& b) {
  engine::GameObject* z = b.zonapresion.get();
  b.mostrar(z, true);
  if (z) z->transform().setLocalPosition(z->transform().localPosition() + glm::vec3(0.0f, 30.0f, 0.0f));
}

// Puts the press zone over the guide of the south pole, as the close-up shows
// it. The zone's holder is scaled so that its ten climbs of 30 (steps 17 to
// 26) end on the north pole whatever the screen's size, so touching the zone
// after every step traces the route from pole to pole.
void zonaEnPoloSur(bienvenidoZembrio& b) {
  engine::GameObject* z = b.zonapresion.get();
  engine::GameObject* sur = bienvenidoZembrio::buscar("poloSurPlanetaGuia");
  FollowTargetPlaneta* f = FollowTargetPlaneta::buscar();
  if (!z || !sur || !f || !f->camaraPlaneta) return;
  const glm::vec3 s = f->camaraPlaneta->worldToScreenPoint(sur->transform().position());
  engine::Transform* soporte = z->transform().parent();
  engine::GameObject* norte = bienvenidoZembrio::buscar("poloNortePlanetaGuia");
  if (soporte && norte && soporte->gameObject().name() == "guiaZonaPresion") {
    const glm::vec3 n = f->camaraPlaneta->worldToScreenPoint(norte->transform().position());
    const float arriba = n.y - s.y;
    const engine::Transform* lienzo = soporte->parent();
    const float escalaLienzo = lienzo ? lienzo->lossyScale().y : 1.0f;
    // Dividing by the canvas scale cancels it out of the climb. With the poles 600 pixels apart
    // and a canvas scale of 2, k = 600 / 300 / 2 = 1, and ten climbs of 30 x 1 x 2 pixels cover
    // the 600.
    const float k = arriba / (10.0f * 30.0f) / (escalaLienzo > 0.0f ? escalaLienzo : 1.0f);
    // If the poles coincide, are upside down on screen or give an extreme ratio, the holder keeps
    // the scale it had.
    if (std::isfinite(k) && k > 0.05f && k < 20.0f) soporte->setLocalScale(glm::vec3(k));
  }
  // Placed after the scaling, because a new scale on the holder can shift its child.
  z->transform().setPosition({s.x, s.y, 0.0f});
}

using B = bienvenidoZembrio;

// An entry's position is its step number, shared with the rows of tutorial::tabla() and the
// numbers compared in vigilar(). Inserting or removing an entry means moving all three together.
// While an action runs, the counter still holds that action's own number.
const std::array<B::Accion, tutorial::pasos> kAcciones = {{
    // 0: the welcome is read.
    [](B&) {},
    // 1: the stick.
    [](B& b) {
      b.mostrar(b.flechaindicadora.get(), true);
      b.flechaEn(b.moverJoystick.get());
      b.ubicarAvisoArriba(50);
      // These four flags are copies: vigilar() overwrites them from direcciones_, whose reference
      // point start() sets.
      b.arriba = b.abajo = b.derecha = b.izquierda = false;
      if (b.moverJoystick) b.valorAntesMover = b.moverJoystick->transform().position();
    },
    // 2: the look pad.
    [](B& b) {
      b.ubicarAvisoArriba(200);
      b.dialogoEn(0, -190);
      b.mostrar(b.flechaindicadora.get(), false);
    },
    // 3: fly to the weapons lab.
    [](B& b) {
      b.mostrar(b.flechaApuntaCamara.get(), true);
      if (b.flechaApuntaCamara && b.baseArmas)
        b.flechaApuntaCamara->transform().setPosition(posicion(b.baseArmas.get()) + glm::vec3(0, 10, 0));
      // Ends the alpha pulse that vigilar() runs after step 2, which could have stopped at any
      // brightness.
      if (auto* i = b.TurnAndLookTouchpad.get()) i->color.a = 0.0f;
      b.dialogoTam(100, 40, 180);
    },
    // 4: the hologram.
    [](B& b) {
      b.mostrar(b.flechaindicadora.get(), true);
      if (engine::GameObject* h = B::buscar(kHologramaVentana)) {
        b.flechaEn(h);
        if (b.flechaindicadora)
          b.flechaindicadora->transform().setPosition(posicion(h) + glm::vec3(-50, 120, 0));
      }
      b.ubicarAvisoArriba(200);
      b.dialogoEn(0, -190);
    },
    // 5: the entry arrow becomes usable.
    [](B& b) {
      b.mostrar(b.flechaindicadora.get(), true);
      b.ubicarAvisoArriba(200);
      // The images stay on from here, because the counter leaves this step as 6 and vigilar()
      // switches them off only at 4, 5, 14 and 15.
      b.imagenesEntrada(true);
      // Still at the lab: the arrow the player must press is there to press.
      if (FollowTargetPlaneta* f = FollowTargetPlaneta::buscar())
        if (f->lugar()) b.mostrar(b.flechaEntrada(), true);
      b.flechaEn(b.flechaEntrada());
    },
    // 6: inside the lab.
    [](B& b) {
      b.dialogoTam(200, 0, 150);
      b.mostrar(b.TURBOI(), false);
      // Kept in the member because steps 11, 12 and 31 show or hide this same button; it stays
      // hidden until step 11.
      b.regresarAMenuPlaneta = B::buscar(kSalirLab);
      b.mostrar(b.regresarAMenuPlaneta.get(), false);
      b.mostrar(b.atrasMenu.get(), false);
      b.mostrar(b.adelanteMenu.get(), false);
      if (b.topeTapadoInventarios) b.topeTapadoInventarios->transform().setSiblingIndex(99);
      if (b.topeTapadoAbajoInventarios) b.topeTapadoAbajoInventarios->transform().setSiblingIndex(100);
    },
    // 7: the element box.
    [](B& b) {
      b.dialogoTam(150, -30, 150);
      b.mostrar(b.flechaindicadora.get(), true);
      b.flechaEn(b.cajaelementosquimicos.get());
    },
    // 8: the power-ups menu.
    [](B& b) {
      b.dialogoTam(130, -50, 180);
      b.mostrar(b.flechaindicadora.get(), true);
      b.flechaEn(B::buscar("irMenuLabPowerups"));
      // Hidden since step 6; it has to be back before step 9 attaches the arrow to it.
      b.mostrar(b.TURBOI(), true);
    },
    // 9: the TURBO I row.
    [](B& b) {
      engine::GameObject* t = b.TURBOI();
      engine::GameObject* f = b.flechaindicadora.get();
      if (t && f) {
        // As a child of the row, the arrow moves along with it; step 10 takes it back.
        f->transform().setParent(&t->transform(), true);
        b.NM = t->transform().position();
        engine::logInfo("TURBOI.transform.position: ", b.NM.x, ", ", b.NM.y);
        float alto = 0.0f;
        if (auto* r = f->getComponent<engine::ui::RectTransform>()) alto = r->size().y;
        // Raises the arrow by 100 less half its own height: with the row at y 400 and an arrow 100
        // high, it lands at 450. An arrow without a RectTransform counts as height 0.
        b.NM.y += 100.0f - alto / 2.0f;
        // The row's name sits at its left: the arrow stands over it.
        if (auto* r = t->getComponent<engine::ui::RectTransform>()) b.NM.x = r->worldRect().x + 60.0f;
        f->transform().setPosition(b.NM);
      }
      b.dialogoTam(100, 0, -200);
    },
    // 10: the toolbox (the skills).
    [](B& b) {
      if (engine::GameObject* f = b.flechaindicadora.get()) f->transform().setParent(&b.gameObject().transform(), true);
      b.flechaEn(B::buscar("cajadeherramientas"));
      b.dialogoTam(80, 0, -200);
    },
    // 11: back to space.
    [](B& b) {
      b.mostrar(B::buscar("atras"), false);
      b.ubicarAvisoArriba(130);
      b.mostrar(b.regresarAMenuPlaneta.get(), true);
      b.mostrar(b.flechaindicadora.get(), true);
      b.flechaEn(b.regresarAMenuPlaneta.get());
    },
    // 12: out in space, the tutorial planet appears.
    [](B& b) {
      b.mostrar(B::buscar("ventanaAviso"), false);
      b.mostrar(B::buscar("holograma"), false);
      b.mostrar(b.regresarAMenuPlaneta.get(), false);
      // baseArmas goes off here, while basedecomandos has been off since start(); both return in
      // step 31.
      b.mostrar(b.baseArmas.get(), false);
      b.mostrar(b.basedecomandos.get(), false);
      b.mostrar(b.mundoCrac.get(), true);
      b.mostrar(b.flechaApuntaCamara.get(), true);
      if (b.flechaApuntaCamara && b.mundoCrac)
        b.flechaApuntaCamara->transform().setPosition(posicion(b.mundoCrac.get()) + glm::vec3(0, 10, 0));
      b.mostrar(b.flechaindicadora.get(), false);
      b.dialogoTam(120, 0, 196);
    },
    // 13: at the tutorial planet.
    [](B& b) {
      b.mostrar(b.mundoCrac.get(), true);
      b.dialogoTam(80, 0, -200);
    },
    // 14: the close-up is open.
    [](B& b) {
      b.dialogoTam(100, -55, 180);
      if (b.tutorialok) b.tutorialok->transform().setLocalPosition({325, -23, 0});
      b.mostrar(b.flechaindicadora.get(), false);
    },
    // 15: the hand shows the south pole.
    [](B& b) {
      engine::GameObject* m = b.manoplaArriba.get();
      engine::GameObject* polo = B::buscar("poloSurPlanetaGuia");
      if (m && polo) {
        const glm::vec3 p = polo->transform().position();
        // Only height and depth follow the pole; the hand keeps its own x.
        m->transform().setPosition({m->transform().position().x, p.y, p.z});
        if (auto* mano = m->getComponent<manoArribaAbajo>()) mano->posicionar();
      }
      b.mostrar(m, true);
    },
    // 16: the press zone at the start of the route.
    [](B& b) {
      b.mostrar(b.manoplaArriba.get(), false);
      b.mostrar(b.zonapresion.get(), true);
      // Sets both the starting point and the climb length that the following steps build on.
      zonaEnPoloSur(b);
      b.dialogoEn(-55, -245);
    },
    // 17 to 24: the zone climbs toward the north pole.
    subirZona, subirZona, subirZona, subirZona, subirZona, subirZona, subirZona, subirZona,
    // 25: the points counter.
    [](B& b) {
      b.mostrar(b.flechaindicadora.get(), true);
      subirZona(b);
      if (engine::GameObject* f = b.flechaindicadora.get()) {
        // The turned, smaller arrow is for this counter only; step 27 restores angle 0 and size
        // 100 by 100.
        f->transform().setLocalEulerAngles({0, 0, 270});
        tamano(f, 50, 50);
        f->transform().setPosition(posicion(B::buscar("infoRoutePivote")) + glm::vec3(0, 30, 0));
      }
    },
    // 26.
    subirZona,
    // 27: the route is done; turning the planet.
    [](B& b) {
      // subirZona() also shows the zone, so hiding it has to come afterwards.
      subirZona(b);
      b.mostrar(b.zonapresion.get(), false);
      b.mostrar(b.flechaindicadora.get(), true);
      // The hint of turning the planet shows with the arrow on it.
      b.mostrar(B::buscar("moverCamara (2)"), true);
      b.flechaEn(B::buscar("moverCamara (2)"));
      if (engine::GameObject* f = b.flechaindicadora.get()) {
        f->transform().setLocalEulerAngles({0, 0, 0});
        tamano(f, 100, 100);
      }
    },
    // 28, 29: text only.
    [](B&) {}, [](B&) {},
    // 30: entering the planet.
    [](B& b) {
      // Undoes the switch-off that vigilar() does when the close-up is found open.
      if (b.canvasPlanetario) b.canvasPlanetario->setEnabled(true);
      b.mostrar(b.flechaindicadora.get(), true);
      engine::GameObject* jugar = B::buscar(kBotonJugar);
      // Prefers the close-up's button if it is visible; otherwise the arrow goes to the map's
      // entry arrow, and stays put if that is missing too.
      b.flechaEn(jugar && jugar->activeInHierarchy() ? jugar : b.flechaEntrada());
    },
    // 31: the end: the full map comes back.
    [](B& b) {
      // Switching off its own object does not end the call: the rest of this action and of
      // realizartutorial() still run.
      b.gameObject().setActive(false);
      for (engine::GameObject* o : {b.SeleccionarCamara.get(), b.CameraTop.get(), b.menu.get(),
                                    b.regresarAMenuPlaneta.get(), b.atrasMenu.get(), b.adelanteMenu.get()})
        b.mostrar(o, true);
      b.mostrar(b.flechaindicadora.get(), false);
      b.mostrar(b.flechaApuntaCamara.get(), false);
      b.mostrar(b.baseArmas.get(), true);
      b.mostrar(b.basedecomandos.get(), true);
    },
}};

}  // namespace

const std::array<B::Accion, tutorial::pasos>& bienvenidoZembrio::acciones() { return kAcciones; }

// Searches without the soloActivos filter that vigilar() uses where an object has to be active.
engine::GameObject* bienvenidoZembrio::buscar(std::string_view nombre) {
  return escena::buscar(nombre);
}

void bienvenidoZembrio::start() {
  auto ref = [](std::string_view n) { return engine::Ref<engine::GameObject>(buscar(n)); };
  if (engine::GameObject* t = buscar("tutorialTexto")) tutorialTexto = t->getComponent<engine::ui::Text>();
  if (engine::GameObject* o = buscar("objetoIdioma")) CI = o->getComponent<class_idiomas>();
  dialogo = ref("dialogo");
  tutorialok = ref("tutorialok");
  flechaindicadora = ref("flechaindicadora");
  flechaApuntaCamara = ref("flechaApuntaCamara");
  manoplaArriba = ref("manoplaArriba");
  zonapresion = ref("zonapresion");
  moverJoystick = ref("moverJoystickTutorial");
  if (engine::GameObject* o = buscar("TurnAndLookTouchpad")) TurnAndLookTouchpad = o->getComponent<engine::ui::Image>();
  baseArmas = ref("baseArmas");
  basedecomandos = ref(kBaseDeComandos);
  mundoCrac = ref("mundoTutorial");
  cajaelementosquimicos = ref("cajaelementosquimicos");
  SeleccionarCamara = ref("SeleccionarCamara (1)");
  CameraTop = ref("CameraTop");
  menu = ref("menu");
  atrasMenu = ref(kMenuAtras);
  adelanteMenu = ref(kMenuAdelante);
  topeTapadoInventarios = ref("topeTapadoInventarios");
  topeTapadoAbajoInventarios = ref("topeTapadoAbajoInventarios");
  entradaPlanetaSeleccionado = ref(kEntrada);
  if (engine::GameObject* o = buscar("canvasPlanetario")) canvasPlanetario = o->getComponent<engine::ui::Canvas>();

  // Hiding comes after the lookups above and before the first steps below, or it would undo what
  // those steps switch on.
  for (engine::GameObject* o : {manoplaArriba.get(), zonapresion.get(), flechaApuntaCamara.get(),
                                flechaindicadora.get(), SeleccionarCamara.get(), menu.get(), CameraTop.get(),
                                basedecomandos.get(), mundoCrac.get()})
    mostrar(o, false);
  if (moverJoystick) valorAntesMover = moverJoystick->transform().position();
  // The resting position of the stick, taken once, before any movement is watched.
  direcciones_.referencia = {valorAntesMover.x, valorAntesMover.y};
  if (engine::ui::Image* i = TurnAndLookTouchpad.get()) color = i->color;
  // Each call advances the counter, so with a counter of 0 and pasosIniciales 3, steps 0, 1 and 2
  // run and the tutorial waits at 3.
  for (int i = 0; i < pasosIniciales && i < tutorial::pasos; ++i) realizartutorial();
}

// Acts only on a change of the object's own state, so the repeated calls from vigilar() cost no
// extra activations.
void bienvenidoZembrio::mostrar(engine::GameObject* o, bool si) {
  if (o && o->activeSelf() != si) o->setActive(si);
}

// Only moves the arrow. Showing it is up to the caller, and a missing target leaves it where it
// was.
void bienvenidoZembrio::flechaEn(engine::GameObject* o) {
  if (!o || !flechaindicadora) return;
  flechaindicadora->transform().setPosition(o->transform().position() + glm::vec3(0.0f, 110.0f, 0.0f));
}

// Despite its name, ubicarY is the box's height. The box also returns to (0, 150) and the OK
// button is hidden, so dialogoEn() and mostrarOk(true) take effect only when called after this.
void bienvenidoZembrio::ubicarAvisoArriba(float ubicarY) {
  if (engine::GameObject* d = dialogo.get()) {
    d->transform().setLocalPosition({0.0f, 150.0f, 0.0f});
    tamano(d, 830.0f, ubicarY);
  }
  mostrarOk(false);
}

void bienvenidoZembrio::dialogoTam(float alto, float x, float y) {
  ubicarAvisoArriba(alto);
  dialogoEn(x, y);
}

void bienvenidoZembrio::dialogoEn(float x, float y) { localXY(dialogo.get(), x, y); }

void bienvenidoZembrio::mostrarOk(bool si) { mostrar(tutorialok.get(), si); }

// Changes only the images and not the object's active state, so vigilar() can still detect when
// the map shows the arrow.
void bienvenidoZembrio::imagenesEntrada(bool si) {
  if (engine::GameObject* e = flechaEntrada())
    for (auto* i : e->getComponentsInChildren<engine::ui::Image>(true)) i->setEnabled(si);
}

// While the reference is empty each call searches again, so an arrow that appears after start() is
// still found.
engine::GameObject* bienvenidoZembrio::flechaEntrada() {
  if (!entradaPlanetaSeleccionado) entradaPlanetaSeleccionado = buscar(kEntrada);
  return entradaPlanetaSeleccionado.get();
}

engine::GameObject* bienvenidoZembrio::DualTouchControls_Planeta() const { return buscar(kCerca); }

engine::GameObject* bienvenidoZembrio::TURBOI() const {
  // The cast lets a const getter store the result of its first successful search.
  if (!TURBOI_) const_cast<bienvenidoZembrio*>(this)->TURBOI_ = buscar("TURBO I");
  return TURBOI_.get();
}

// Runs the current step and moves on to the next. With a counter outside the table it only
// refreshes NM and clears the text, so calls after the last step run no action.
void bienvenidoZembrio::realizartutorial() {
  NM = moverJoystick ? moverJoystick->transform().position() : glm::vec3(0.0f);
  if (engine::ui::Text* t = tutorialTexto.get()) t->setText("");
  if (operacionARealizar >= tutorial::pasos || operacionARealizar < 0) return;
  const int paso = operacionARealizar;
  const tutorial::Paso& fila = tutorial::tabla()[static_cast<size_t>(paso)];
  // A row without a key, or a missing language object, leaves the text blank as set above.
  if (!fila.clave.empty())
    if (engine::ui::Text* t = tutorialTexto.get())
      if (const class_idiomas* tabla = CI.get()) t->setText(tabla->texto(fila.clave));
  kAcciones[static_cast<size_t>(paso)](*this);
  // Applied after the action, since ubicarAvisoArriba() inside it hides the button. Any other
  // value keeps what the action left.
  if (fila.ok == tutorial::Ok::Mostrado) mostrarOk(true);
  if (fila.ok == tutorial::Ok::Oculto) mostrarOk(false);
  ++operacionARealizar;
  engine::logInfo("operacionARealizar: ", operacionARealizar);
}

// Ignores a request for a step that is not next: once step 5 has run the counter is 6, so a second
// call with 5 does nothing.
void bienvenidoZembrio::realizartutorialEn(int paso) {
  if (operacionARealizar == paso) realizartutorial();
}

void bienvenidoZembrio::copiarMensajeRuta() {
  engine::GameObject* desde = buscar("mensajeRuta");
  engine::GameObject* hacia = buscar("infoRoutePivote");
  if (!desde || !hacia) return;
  auto* a = desde->getComponent<engine::ui::Text>();
  auto* b = hacia->getComponent<engine::ui::Text>();
  if (a && b) b->setText(a->text);
}

void bienvenidoZembrio::fixedUpdate() {
  if (!pasaTick(deltatiempo, engine::Time::time(), 0.01)) return;
  vigilar();
}

void bienvenidoZembrio::vigilar() {
  // n is the step still to come, so each branch watches the outcome of the step before it: n == 2
  // checks the stick movement that step 1 asked for.
  const int n = operacionARealizar;
  if (n == 2 && moverJoystick) {
    const glm::vec3 p = moverJoystick->transform().position();
    direcciones_ = tutorial::verDirecciones(direcciones_, {p.x, p.y});
    derecha = direcciones_.derecha;
    izquierda = direcciones_.izquierda;
    arriba = direcciones_.arriba;
    abajo = direcciones_.abajo;
    valorAntesMover = p;
    // Skipped once the OK button shows; otherwise the box would be laid out again and the button
    // hidden and shown on each tick.
    if (direcciones_.todas() && !(tutorialok && tutorialok->activeSelf())) {
      ubicarAvisoArriba(200);
      mostrarOk(true);
    }
  } else if (n == 3) {
    if (engine::ui::Image* i = TurnAndLookTouchpad.get()) {
      // Alpha is read back from the image and the direction from alternar, so changes made to
      // either elsewhere carry into the pulse.
      pulso_.alfa = i->color.a;
      pulso_.direccion = alternar;
      pulso_ = tutorial::pulsoAlfa(pulso_);
      alternar = pulso_.direccion;
      i->color.a = pulso_.alfa;
    }
  } else if (n == 4 || n == 5) {
    engine::GameObject* e = flechaEntrada();
    // The arrow cannot be used in these steps: its images stay off from the
    // start of step 4 (so not even the step in which it first shows takes a
    // press) until step 5's script switches them back on.
    imagenesEntrada(false);
    // The arrow becoming active is the sign that the player has arrived. It is switched off again
    // below, so this waits until the map shows it anew.
    if (e && e->activeInHierarchy()) {
      mostrar(flechaApuntaCamara.get(), false);
      mostrarOk(true);
      imagenesEntrada(false);
      mostrar(e, false);
    }
  } else if (n == 13) {
    engine::GameObject* e = flechaEntrada();
    // operacion13 makes this happen once, so the pointer is not moved again on later ticks.
    if (operacion13 && e && e->activeInHierarchy()) {
      mostrar(flechaindicadora.get(), true);
      flechaEn(e);
      mostrar(flechaApuntaCamara.get(), false);
      operacion13 = false;
    }
  } else if (n == 14 || n == 15) {
    engine::GameObject* e = flechaEntrada();
    // Keeps the entry arrow from being used while the tutorial is on the close-up.
    if (e && e->activeInHierarchy()) {
      imagenesEntrada(false);
      mostrar(e, false);
    }
    engine::GameObject* controles = DualTouchControls_Planeta();
    // The close-up counts as open only when its canvas, touch controls, return object and play
    // object are all present and active. Disabling the canvas below makes this test fail on the
    // next tick, so it fires once until the canvas is enabled again.
    if (canvasPlanetario && canvasPlanetario->enabled() && controles && controles->activeInHierarchy() &&
        escena::buscar("regresarAMenuPlaneta", escena::soloActivos) && escena::buscar("planetaSeleccionadoAJugar", escena::soloActivos)) {
      mostrarOk(true);
      engine::logInfo("pasar al paso 14");
      canvasPlanetario->setEnabled(false);
    }
  }
  // Covers the time from the end of step 14 until step 31 runs, which leaves the counter at 32.
  if (n >= 15 && n <= 31) copiarMensajeRuta();
}

// Registers the progress counter, the flags and three step methods by name. The object references
// are left out, as start() looks them up.
ENGINE_TYPE(bienvenidoZembrio) {
  using Z = bienvenidoZembrio;
  t.field("operacionARealizar", &Z::operacionARealizar);
  t.field("pasosIniciales", &Z::pasosIniciales);
  t.field("alternar", &Z::alternar);
  t.field("operacion13", &Z::operacion13);
  t.op("realizartutorial", &Z::realizartutorial);
  t.op("realizartutorialEn", &Z::realizartutorialEn);
  t.op("ubicarAvisoArriba", &Z::ubicarAvisoArriba);
}
