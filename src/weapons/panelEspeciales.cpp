/*
 * Runs the panel of ten specials, from the key press to the stock spent. start finds the scene
 * objects and parks the panel; update turns the special control and the digits into calls. A
 * choice goes through boton to an esp method, which checks its conditions and then refuses, closes
 * the panel or calls disparar. The shared state is menuSpecial: validarMenuSpecial is a toggle, so
 * firing and refusing rely on the flag being true to close the panel instead of opening it.
 */
#include "weapons/panelEspeciales.hpp"

#include "core/escena.hpp"
#include "interface/resetPosicionCruceta.hpp"

#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/world.hpp"
#include "interface/menuPausa.hpp"
#include "ship/class_nave.hpp"
#include "ship/nave_rules.hpp"
#include "weapons/autoDesactivarSpecial.hpp"
#include "weapons/disparadorEspecial.hpp"

using engine::GameObject;

// These are also the names of the scene objects that start looks up. The position is the special
// index used for cantidadEspeciales, the digit keys and the cases of boton, so a new order must be
// carried into all of them.
const std::array<const char*, panelEspeciales::kNumero> panelEspeciales::kEtiquetas{
    "torrente", "cosmico", "difusion", "enigma", "rex", "constriccion", "estelar", "dispersion", "devastacion", "extincion"};
// Each key doubles as the fallback name when there is no ship or its text for the key is empty, so
// it has to stay readable.
const std::array<const char*, panelEspeciales::kNumero> panelEspeciales::kClaves{
    "Torrente", "Cosmico", "Difusion", "Enigma", "Rex", "Constriccion", "Estellar", "Dispersion", "Devastacion", "Extincion"};

namespace {

constexpr engine::Color kGris{0.5f, 0.5f, 0.5f, 1.0f};
// Place of the open panel in asteroid stages; the other stages use the position read in start.
const glm::vec3 kPanelAsteroides{-5.3f, 30.39f, -15.0f};

// Changes only ASCII a to z, so "Rex" becomes "REX" while the bytes of an accented UTF-8 letter
// stay as they are.
std::string mayusculas(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

engine::ui::Text* textoDe(GameObject* o) { return o ? o->getComponent<engine::ui::Text>() : nullptr; }

void mostrarCanvas(GameObject* o, bool on) {
  if (!o) return;
  if (auto* c = o->getComponent<engine::ui::Canvas>()) c->setEnabled(on);
}

bool activo(GameObject* o) { return o && o->activeSelf(); }

// Tells the pause menu whether the panel is open, so that leaving the pause
// goes back to the panel's slow motion.
void avisarMenu(bool abierto) {
  if (menuPausa* m = menuPausa::deCamara()) m->menuSpecial = abierto;
}

}  // namespace

// The limit is 0.3f widened to double, slightly above 0.3, so a hold of 0.3 would fall short
// without the margin. With it, 0.3 gives Alternar and 0.29 gives Repetir.
panelEspeciales::Boton panelEspeciales::accionBoton(double sostenido) {
  // A thousandth of a step of margin for the game times' float sums.
  return sostenido >= static_cast<double>(kTiempoSostener) - 1e-6 ? Boton::Alternar : Boton::Repetir;
}

// The operations call this again before they use the ship, so one that was not in the scene during
// start is still picked up later.
void panelEspeciales::buscarNave() {
  if (!nave) nave = class_nave::deEscena();
}

void panelEspeciales::start() {
  buscarNave();
  panelSpecial = escena::buscar("panelSpecial");
  if (panelSpecial) {
    // The scene position must be read before the panel is parked at x -500, because opening and
    // parking both take their coordinates from this copy.
    auxPosicionPaneSpecial = panelSpecial->transform().position();
    posicionPaneSpecial = {kXAparcado, auxPosicionPaneSpecial.y, auxPosicionPaneSpecial.z};
    panelSpecial->transform().setPosition(posicionPaneSpecial);
    mostrarCanvas(panelSpecial.get(), false);
  } else {
    engine::logWarning("panelEspeciales: no \"panelSpecial\" object; the specials panel cannot be shown");
  }
  for (int i = 0; i < kNumero; ++i) {
    GameObject* o = escena::buscar(kEtiquetas[i]);
    etiquetas[i] = textoDe(o);
    if (o)
      for (engine::Transform* t : o->transform().children())
        if (auto* c = t->gameObject().getComponent<engine::ui::Text>()) {
          // The first child with a Text becomes the stock label; the break leaves later ones
          // alone.
          cantidades[i] = c;
          break;
        }
    std::string nombre = nave ? mayusculas(nave->textoIdioma(kClaves[i])) : std::string();
    if (nombre.empty()) nombre = mayusculas(kClaves[i]);
    if (etiquetas[i]) etiquetas[i]->setText(nombre);
  }
  conteoDetienePlanetas = textoDe(escena::buscar("conteoDetienePlanetas"));
  if (engine::Resources::templateExists("sonidoNoHay"))
    noActivarSpecial = engine::instantiate(engine::Template{"sonidoNoHay"}, transform().position(), glm::quat(1, 0, 0, 0));
  polvoDiamantes = escena::buscar("polvoDiamantes");
  if (polvoDiamantes) {
    for (auto* d : polvoDiamantes->getComponentsInChildren<disparadorEspecial>(true)) d->EspecialHechoDe(2);
    polvoDiamantes->setActive(false);
  }
  specialDifusion = escena::buscarTag("specialDifusion");
  if (specialDifusion) specialDifusion->setActive(false);
  barraSpecial = [&]() -> engine::ui::Slider* {
    GameObject* b = escena::buscar("barraSpecial");
    return b ? b->getComponent<engine::ui::Slider>() : nullptr;
  }();
  if (nave) {
    // Grey marks the specials whose own ship check fails: espTorrente (0), espDispersion (7) and
    // espextincion (9) test these same calls before they look at the stock.
    if (!nave->DetienePlanetasGO() && etiquetas[0]) etiquetas[0]->color = kGris;
    if (!nave->QuitaClimasGO() && etiquetas[7]) etiquetas[7]->color = kGris;
    if (!nave->UsarExtincion() && etiquetas[9]) etiquetas[9]->color = kGris;
  }
  validarNumerosSpeciales();
}

// Game over uses quitarMenu because validarMenuSpecial returns early in that state and would leave
// the panel open. The digits are read after the special control, so they see the panel as that
// control left it.
void panelEspeciales::update() {
  // Game over closes the panel.
  if (menuSpecial && nave && nave->gameOver) quitarMenu();
  if (engine::Input::getButtonDown("special")) inicioPresionando();
  if (engine::Input::getButtonUp("special")) finalPresionando();
  // The keyboard's digits choose a special while the panel is open.
  if (menuSpecial) {
    static constexpr engine::Key kDigitos[kNumero] = {engine::Key::Num0, engine::Key::Num1, engine::Key::Num2,
                                                      engine::Key::Num3, engine::Key::Num4, engine::Key::Num5,
                                                      engine::Key::Num6, engine::Key::Num7, engine::Key::Num8,
                                                      engine::Key::Num9};
    // The flag is tested on each pass because a fired special closes the panel. With 3 and 5
    // pressed in the same frame, a second special fired on the closed panel would open it again
    // through the toggle at the end of disparar.
    for (int i = 0; i < kNumero && menuSpecial; ++i)
      if (engine::Input::getKeyDown(kDigitos[i])) boton(i);
  }
  if (barraSpecialPresionada && barraSpecial)
    barraSpecial->setValue(static_cast<float>(engine::Time::time() - contadorbarraSpecial));
}

void panelEspeciales::validarNumerosSpeciales() {
  buscarNave();
  for (int i = 0; i < kNumero; ++i)
    if (cantidades[i]) cantidades[i]->setText(std::to_string(nave ? nave->cantidadEspeciales[i] : 0));
}

void panelEspeciales::activarControlesCanvas(bool on) {
  if (on) {
    // Given back: the stick at rest on its background and the layout stored.
    resetPosicionCruceta::devolverCanvasJoystick();
    return;
  }
  GameObject* mando = escena::buscar("MobileSingleStickControl");
  mostrarCanvas(mando, on);
}

bool panelEspeciales::enPausa() const { return nave && nave->pausaDelMenu(); }

// Opens or closes the panel according to menuSpecial, and does nothing at game over or while an ad
// is shown. Callers that want it closed whatever the state use quitarMenu.
void panelEspeciales::validarMenuSpecial() {
  buscarNave();
  if (nave && (nave->gameOver || nave->anuncioEnPantalla())) return;
  if (menuSpecial) {
    quitarMenu();
    return;
  }
  // Firing does not touch the stock labels, so they are brought up to date each time the panel
  // opens.
  validarNumerosSpeciales();
  activarControlesCanvas(false);
  mostrarCanvas(panelSpecial.get(), true);
  if (panelSpecial) {
    if (nave && nave_rules::esEtapaAsteroides(nave->mundoActual)) {
      engine::logInfo("entrando al if de asteroides special");
      posicionPaneSpecial = kPanelAsteroides;
    } else {
      engine::logInfo("entrando al if de procedural special");
      posicionPaneSpecial = auxPosicionPaneSpecial;
    }
    panelSpecial->transform().setPosition(posicionPaneSpecial);
  }
  menuSpecial = true;
  avisarMenu(true);
  // Opened while paused, the game stays paused; leaving the pause slows it to the panel's pace.
  if (!enPausa()) engine::Time::setTimeScale(kEscalaAbierto);
}

// Closes without checking any state, so it also works at game over, and a repeated call ends in
// the same closed state. The time scale returns to 1 only outside the pause; otherwise closing the
// panel would set a paused game running.
void panelEspeciales::quitarMenu() {
  engine::logInfo("quitar special");
  mostrarCanvas(panelSpecial.get(), false);
  activarControlesCanvas(true);
  if (panelSpecial) {
    posicionPaneSpecial = {kXAparcado, auxPosicionPaneSpecial.y, auxPosicionPaneSpecial.z};
    panelSpecial->transform().setPosition(posicionPaneSpecial);
  }
  menuSpecial = false;
  avisarMenu(false);
  if (!enPausa()) engine::Time::setTimeScale(1.0f);
}

void panelEspeciales::inicioPresionando() { tiempoBotonPresionado = engine::Time::time(); }

void panelEspeciales::finalPresionando() {
  buscarNave();
  // Game over, the pause and a shown full-screen ad hold the special control.
  if (nave && (nave->gameOver || nave->anuncioEnPantalla() || enPausa())) return;
  tiempoBotonFinalPresionado = engine::Time::time();
  // A press at 10.0 released at 10.4 was held 0.4 and toggles the panel; released at 10.1 it fires
  // the last special again.
  double sostenido = tiempoBotonFinalPresionado - tiempoBotonPresionado;
  engine::logInfo("tiempo presionado: ", sostenido);
  if (accionBoton(sostenido) == Boton::Alternar)
    validarMenuSpecial();
  else
    sacarEspecialRetenido();
}

void panelEspeciales::sacarEspecialRetenido() {
  // The open flag lets the special's closing step close the panel and restore
  // the time scale.
  menuSpecial = true;
  // A copy, because disparar rewrites SpecialSeleccionado while the loop is still comparing. The
  // match is by displayed text, the same text disparar stored from the label.
  std::string elegido = SpecialSeleccionado;
  if (!elegido.empty())
    for (int i = 0; i < kNumero; ++i)
      if (etiquetas[i] && etiquetas[i]->text == elegido) boton(i);
  // A quick fire always ends closed, also when nothing matched or the special
  // was refused on a check that leaves the panel as it is.
  if (menuSpecial) quitarMenu();
}

// The bar keeps its own start time, apart from the one finalPresionando measures with. It only
// shows the hold, filled by update with the seconds passed, and does not decide what the release
// does.
void panelEspeciales::presionandoSpecial() {
  barraSpecialPresionada = true;
  contadorbarraSpecial = engine::Time::time();
}

void panelEspeciales::soltandoSpecial() {
  if (barraSpecial) barraSpecial->setValue(0.0f);
  barraSpecialPresionada = false;
}

// Closing goes through the toggle, so `cerrar` expects an open panel. The count goes up with or
// without a sound object.
void panelEspeciales::rechazar(bool cerrar) {
  ++rechazos;
  if (noActivarSpecial)
    if (auto* a = noActivarSpecial->getComponent<engine::AudioSource>()) a->play();
  if (cerrar) validarMenuSpecial();
}

// A true result also means that nave is set. Each esp method passes this test before it calls
// disparar, which uses nave without checking it.
bool panelEspeciales::stock(int indice) const { return nave && nave->cantidadEspeciales[indice] > 0; }

// Spends one unit, remembers the special for the next quick fire, updates the HUD and closes the
// panel. It needs a ship, stock above zero and menuSpecial true, since the last step is a toggle.
// Rex with a stock of 3 leaves 2 and shows "REX" with 2 on the next line. `accionPrimero` decides
// whether the special starts before or after the unit is spent.
void panelEspeciales::disparar(int i, const char* palabra, const std::function<void()>& accion, bool accionPrimero) {
  if (accionPrimero) accion();
  int& n = nave->cantidadEspeciales[i];
  n -= 1;
  SpecialSeleccionado = etiquetas[i] ? etiquetas[i]->text : mayusculas(kClaves[i]);
  if (auto* hud = textoDe(nave->SpecialSeleccionado.get()))
    hud->setText(SpecialSeleccionado + (i == 2 ? "\n " : "\n") + std::to_string(n));
  if (!accionPrimero) accion();
  engine::logInfo(palabra, n);
  validarMenuSpecial();
}

void panelEspeciales::boton(int indice) {
  switch (indice) {
    case 0: espTorrente(); break;
    case 1: espCosmico(); break;
    case 2: espDifusion(); break;
    case 3: espEnigma(); break;
    case 4: espRex(); break;
    case 5: espConstriccion(); break;
    case 6: espEstelar(); break;
    case 7: espDispersion(); break;
    case 8: espDevastacion(); break;
    case 9: espextincion(); break;
    default: break;
  }
}

// A countdown text that is not empty blocks a second use, so no unit is spent while a count is
// still shown. Refusing leaves the panel open for another choice.
void panelEspeciales::espTorrente() {
  buscarNave();
  if (!nave || !nave->DetienePlanetasGO() || (conteoDetienePlanetas && !conteoDetienePlanetas->text.empty()) ||
      !stock(0))
    return rechazar(false);
  disparar(0, "torrente ", [this] {
    // Writing the count here is what makes the check above refuse the next use until the text is
    // emptied.
    if (conteoDetienePlanetas) conteoDetienePlanetas->setText(std::to_string(nave->ajustarContadorDetienePlanetas()));
    nave->ajustarPowerUp5DetienePlanetas();
  });
}

namespace {
// Cosmic and Difusion: started through the special timer of their object.
void iniciarTimer(GameObject* o) {
  if (auto* t = o->getComponent<autoDesactivarSpecial>())
    t->activar();
  else
    o->setActive(true);
}
}  // namespace

// A missing or already active object gives the refusal sound and leaves the panel open; an empty
// stock closes it without a sound. The active check comes before firing, so a running special
// never costs another unit.
void panelEspeciales::espCosmico() {
  buscarNave();
  if (!polvoDiamantes) {
    engine::logWarning("panelEspeciales: no \"polvoDiamantes\" object in this stage");
    return rechazar(false);
  }
  if (polvoDiamantes->activeSelf()) return rechazar(false);
  if (!stock(1)) return validarMenuSpecial();
  disparar(1, "cosmico ", [this] { iniciarTimer(polvoDiamantes.get()); });
}

// Makes the same checks in the same order as espCosmico, on index 2 and its own object.
void panelEspeciales::espDifusion() {
  buscarNave();
  if (!specialDifusion) {
    engine::logWarning("panelEspeciales: no \"specialDifusion\" object in this stage");
    return rechazar(false);
  }
  if (specialDifusion->activeSelf()) return rechazar(false);
  if (!stock(2)) return validarMenuSpecial();
  disparar(2, "difusion ", [this] { iniciarTimer(specialDifusion.get()); });
}

// Unlike espCosmico, each failed check here plays the sound and closes the panel. The action
// captures a raw pointer, which is enough because disparar runs it before returning.
void panelEspeciales::espEnigma() {
  buscarNave();
  GameObject* o = nave ? nave->SpecialEnigma() : nullptr;
  if (!stock(3) || !o || activo(o)) return rechazar(true);
  disparar(3, "enigma ", [o] { o->setActive(true); });
}

// Stock is the only condition. The ship is made invincible even in a stage without the animation
// object, where a warning is logged instead.
void panelEspeciales::espRex() {
  buscarNave();
  if (!stock(4)) return rechazar(true);
  disparar(4, "Rex ", [this] {
    if (GameObject* a = nave->animacionRailsGuns.get())
      a->setActive(true);
    else
      engine::logWarning("panelEspeciales: no \"animacionRailsGuns\" object in this stage");
    nave->volverInvencible();
  });
}

void panelEspeciales::espConstriccion() {
  buscarNave();
  GameObject* o = nave ? nave->SpecialConstriccion() : nullptr;
  if (!stock(5) || !o || activo(o)) return rechazar(true);
  disparar(5, "constriccion ", [this, o] {
    o->setActive(true);
    nave->volverInvencible();
  });
}

void panelEspeciales::espEstelar() {
  buscarNave();
  GameObject* o = nave ? nave->SpecialStellar() : nullptr;
  if (!o || activo(o) || !stock(6)) return rechazar(true);
  // The final true switches the object on before the unit is spent; the other nine specials spend
  // first.
  disparar(6, "estelar ", [o] { o->setActive(true); }, true);
}

// A missing permission keeps the panel open, while an empty stock closes it. The first check also
// covers the ship, so the log line below can read its stock.
void panelEspeciales::espDispersion() {
  buscarNave();
  if (!nave || !nave->QuitaClimasGO()) return rechazar(false);
  if (!stock(7)) {
    engine::logInfo("dispersion ", nave->cantidadEspeciales[7]);
    return rechazar(true);
  }
  disparar(7, "dispersion ", [this] { nave->ajustarPowerUp6quitaClimas(); });
}

void panelEspeciales::espDevastacion() {
  buscarNave();
  GameObject* o = nave ? nave->SpecialDevastation() : nullptr;
  if (!stock(8) || !o || activo(o)) return rechazar(true);
  disparar(8, "Devastacion ", [o] { o->setActive(true); });
}

void panelEspeciales::espextincion() {
  buscarNave();
  // The search takes only active objects, so an Extinction already running blocks a second one
  // before the stock is looked at.
  if (!nave || !nave->UsarExtincion() || escena::buscarTag("specialExtinction", escena::soloActivos)) return rechazar(false);
  if (!stock(9)) return validarMenuSpecial();
  disparar(9, "extincion ", [] {
    if (!engine::Resources::templateExists("specialExtinction")) {
      engine::logWarning("panelEspeciales: no \"specialExtinction\" template");
      return;
    }
    engine::instantiate(engine::Template{"specialExtinction"}, kPuntoExtincion, glm::quat(1, 0, 0, 0));
  });
}

ENGINE_TYPE(panelEspeciales) {
  t.base<engine::Behaviour>();
  t.field("menuSpecial", &panelEspeciales::menuSpecial);
  t.field("SpecialSeleccionado", &panelEspeciales::SpecialSeleccionado);
  t.op("validarMenuSpecial", &panelEspeciales::validarMenuSpecial);
  t.op("quitarMenu", &panelEspeciales::quitarMenu);
  t.op("inicioPresionando", &panelEspeciales::inicioPresionando);
  t.op("finalPresionando", &panelEspeciales::finalPresionando);
  t.op("presionandoSpecial", &panelEspeciales::presionandoSpecial);
  t.op("soltandoSpecial", &panelEspeciales::soltandoSpecial);
  t.op("espTorrente", &panelEspeciales::espTorrente);
  t.op("espCosmico", &panelEspeciales::espCosmico);
  t.op("espDifusion", &panelEspeciales::espDifusion);
  t.op("espEnigma", &panelEspeciales::espEnigma);
  t.op("espRex", &panelEspeciales::espRex);
  t.op("espConstriccion", &panelEspeciales::espConstriccion);
  t.op("espEstelar", &panelEspeciales::espEstelar);
  t.op("espDispersion", &panelEspeciales::espDispersion);
  t.op("espDevastacion", &panelEspeciales::espDevastacion);
  t.op("espextincion", &panelEspeciales::espextincion);
}
