/*
 * Shows short-lived floating texts over the scene. The mostrar functions each run the same
 * sequence: crearQuemonazo() instantiates and parents the object, an Inicializar variant places
 * and fills it, and terminarQuemonazo() schedules its destruction. In between, update() lifts the
 * text and cycles its colour while it blinks. Everything that moves the text goes through
 * transformTexto(), since the text widget may sit on another object than the behaviour.
 */
#include "interface/quemonazoResistencia.hpp"

#include "core/escena.hpp"

#include <cmath>
#include <limits>

namespace {

constexpr engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};
constexpr double kVidaLevelUp = 2.0;

// Seconds to whole microseconds, rounded: 0.05 gives 50000.
int64_t microsDe(double segundos) {
  // Positive infinity becomes the largest time, which the clock does not pass, so the blink stops
  // changing; NaN and negative infinity become 0, which is due at once.
  if (!std::isfinite(segundos)) return segundos > 0 ? std::numeric_limits<int64_t>::max() : 0;
  return std::llround(segundos * 1e6);
}

}  // namespace

int negarDanio(int danio) {
  // The lowest int has no positive counterpart, so negating it would overflow; it is mapped to the
  // highest int instead.
  return danio == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -danio;
}

engine::Transform& quemonazoResistencia::transformTexto() const {
  // Without a widget the behaviour's own object is moved, so placing and rising still work with
  // nothing to show.
  if (engine::ui::Text* t = numero.get()) return t->transform();
  return gameObject().transform();
}

void quemonazoResistencia::awake() {
  if (!numero) numero = gameObject().getComponent<engine::ui::Text>();
  if (!numero) engine::logError("floating number \"", gameObject().name(), "\" has no text widget; it shows nothing");
  // Parks the text far away until an Inicializar call places it, so those calls must come after
  // awake() has run.
  transformTexto().setPosition(kPuntoEscondido);
}

void quemonazoResistencia::update() {
  engine::World& mundo = escena::mundo();
  engine::Transform& t = transformTexto();
  const float dt = static_cast<float>(mundo.deltaTime());
  // Scaled by the frame time, so the speed does not depend on the frame rate: at 5 units per
  // second, a 0.02 s frame lifts it 0.1.
  t.setPosition(t.position() + glm::vec3(0.0f, 0.0f, velocidadAscendente * dt));
  if (!isBlink) return;
  const int64_t ahora = mundo.gameMicros();
  // Compared in whole microseconds, and the time must be strictly past. With `tiempoBlink` at its
  // default 0, the first change comes as soon as the game clock is above 0.
  if (ahora <= microsDe(tiempoBlink)) return;
  // The next change is counted from now, not from the missed time, so a long frame causes one
  // change and no burst to catch up.
  tiempoBlink = static_cast<float>(static_cast<double>(ahora + microsDe(kPeriodoBlink)) * 1e-6);
  // The state names the colour to apply next: 1 red, 2 yellow, 3 blue, then back to 1. State 4
  // shows magenta once and then joins that cycle at red; no case leads to 4, so it has to be set
  // from outside. Any other value leaves the colour alone.
  switch (colorTextEnergiaActual) {
    case 1:
      setColor(engine::colors::red);
      colorTextEnergiaActual = 2;
      break;
    case 2:
      setColor(engine::colors::yellow);
      colorTextEnergiaActual = 3;
      break;
    case 3:
      setColor(engine::colors::blue);
      colorTextEnergiaActual = 1;
      break;
    case 4:
      setColor(kMagenta);
      colorTextEnergiaActual = 1;
      break;
    default:
      break;
  }
}

const std::string& quemonazoResistencia::texto() const {
  // Static, so the returned reference stays valid when there is no widget.
  static const std::string vacio;
  engine::ui::Text* t = numero.get();
  return t ? t->text : vacio;
}

engine::Color quemonazoResistencia::color() const {
  engine::ui::Text* t = numero.get();
  return t ? t->color : engine::colors::white;
}

int quemonazoResistencia::tamano() const {
  engine::ui::Text* t = numero.get();
  return t ? t->fontSize : 0;
}

void quemonazoResistencia::setTexto(const std::string& texto) {
  if (engine::ui::Text* t = numero.get()) t->setText(texto);
}

void quemonazoResistencia::setColor(engine::Color c) {
  if (engine::ui::Text* t = numero.get()) t->color = c;
}

void quemonazoResistencia::setTamano(int size) {
  if (engine::ui::Text* t = numero.get()) t->fontSize = size;
}

void quemonazoResistencia::Inicializar(int _numero, const engine::Transform& objetazo) {
  glm::vec3 p = objetazo.position();
  // The height is dropped to 0: a target at (3, 7, 4) puts the text at (3, 0, 4).
  transformTexto().setPosition({p.x, 0.0f, p.z});
  setTexto(std::to_string(_numero));
}

void quemonazoResistencia::InicializarCadena(const std::string& cadena, const engine::Transform& objetazo,
                                             engine::Color colorAlterno) {
  glm::vec3 p = objetazo.position();
  transformTexto().setPosition({p.x, 0.0f, p.z});
  setTexto(cadena);
  setColor(colorAlterno);
}

void quemonazoResistencia::InicializarCadena(const std::string& cadena, const engine::Transform& objetazo,
                                             engine::Color colorAlterno, int size, bool blink) {
  // The shorter form places, fills and colours; only size and blinking are added here.
  InicializarCadena(cadena, objetazo, colorAlterno);
  setTamano(size);
  isBlink = blink;
}

void quemonazoResistencia::Inicializar2(int _numero, const glm::vec3& objetazo) {
  transformTexto().setPosition(objetazo);
  setTexto(std::to_string(_numero));
}

void quemonazoResistencia::InicializarCadena2(const std::string& cadena, const glm::vec3& objetazo,
                                              engine::Color colorAlterno) {
  transformTexto().setPosition(objetazo);
  setTexto(cadena);
  setColor(colorAlterno);
}

void quemonazoResistencia::InicializarCadenaLevelUp(const std::string& cadena, const glm::vec3& objetazo,
                                                    engine::Color colorAlterno, int size, bool blink) {
  // Local, so the parent must already be set; a later setParent() that keeps local values would
  // make the same offset relative to the new parent.
  transformTexto().setLocalPosition({objetazo.x, 0.0f, objetazo.z});
  setTamano(size);
  setTexto(cadena);
  setColor(colorAlterno);
  isBlink = blink;
}

// ---- creation procedure ------------------------------------------------------

quemonazoResistencia* crearQuemonazo(const glm::vec3& punto, const std::string& plantilla, engine::Transform* canvas) {
  engine::GameObject* o =
      engine::instantiate(engine::Template{plantilla}, punto, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!o) return nullptr;
  auto* q = o->getComponent<quemonazoResistencia>();
  if (!q) {
    engine::logError("template \"", plantilla, "\" has no quemonazoResistencia; the number is not shown");
    // The instance is of no use without the behaviour, and the caller gets null and could not
    // remove it, so it is destroyed here.
    engine::destroy(o);
    return nullptr;
  }
  if (!canvas) {
    // Looked up only when the caller gave no canvas, and only among active objects; if none is
    // found, the text stays unparented but is still returned.
    if (engine::GameObject* c = escena::buscar("CanvasNumericos", escena::soloActivos)) canvas = &c->transform();
  }
  if (canvas)
    o->transform().setParent(canvas, false);
  else
    engine::logWarning("no \"CanvasNumericos\" in the scene; the floating number is shown without it");
  return q;
}

void terminarQuemonazo(quemonazoResistencia& q, std::optional<double> segundos) {
  double s = segundos ? *segundos : static_cast<double>(q.tiempoVida);
  // A negative, NaN or infinite delay becomes 0, so a bad value removes the text at once instead
  // of leaving it forever.
  if (!std::isfinite(s) || s < 0.0) s = 0.0;
  engine::destroy(&q.gameObject(), s);
}

engine::GameObject* mostrarDanio(int danio, const engine::Transform& objetivo, engine::Color color,
                                 std::optional<double> segundos) {
  quemonazoResistencia* q = crearQuemonazo(objetivo.position());
  if (!q) return nullptr;
  // Placing again is needed: parenting kept the local values, so the world position may no longer
  // match the target. A damage of 12 reads "-12", and a negative one such as -5 reads "5".
  q->Inicializar(negarDanio(danio), objetivo);
  q->setColor(color);
  terminarQuemonazo(*q, segundos);
  return &q->gameObject();
}

engine::GameObject* mostrarDanioEn(int danio, const glm::vec3& punto, engine::Color color,
                                   std::optional<double> segundos, engine::Transform* canvas) {
  quemonazoResistencia* q = crearQuemonazo(punto, "quemada", canvas);
  if (!q) return nullptr;
  // Uses the form that keeps the point's own height.
  q->Inicializar2(negarDanio(danio), punto);
  q->setColor(color);
  terminarQuemonazo(*q, segundos);
  return &q->gameObject();
}

engine::GameObject* mostrarCadena(const std::string& cadena, const engine::Transform& objetivo, engine::Color color,
                                  std::optional<double> segundos, int size, bool parpadeo) {
  quemonazoResistencia* q = crearQuemonazo(objetivo.position());
  if (!q) return nullptr;
  // The longer form needs a size, so blinking with size 0 passes the widget's current font size
  // back in and leaves it unchanged.
  if (size > 0 || parpadeo)
    q->InicializarCadena(cadena, objetivo, color, size > 0 ? size : q->tamano(), parpadeo);
  else
    q->InicializarCadena(cadena, objetivo, color);
  terminarQuemonazo(*q, segundos);
  return &q->gameObject();
}

engine::GameObject* mostrarCadenaEn(const std::string& cadena, const glm::vec3& punto, engine::Color color,
                                    std::optional<double> segundos, engine::Transform* canvas) {
  quemonazoResistencia* q = crearQuemonazo(punto, "quemada", canvas);
  if (!q) return nullptr;
  q->InicializarCadena2(cadena, punto, color);
  terminarQuemonazo(*q, segundos);
  return &q->gameObject();
}

engine::GameObject* mostrarLevelUp(const std::string& cadena, const glm::vec3& desplazamiento, engine::Color color,
                                   int size, bool parpadeo) {
  // The creation point does not matter here, since the level placement overwrites the local
  // position.
  quemonazoResistencia* q = crearQuemonazo(glm::vec3(0.0f), "levelUp");
  if (!q) return nullptr;
  q->InicializarCadenaLevelUp(cadena, desplazamiento, color, size, parpadeo);
  // A fixed life is passed, so the template's `tiempoVida` has no effect on this popup.
  terminarQuemonazo(*q, kVidaLevelUp);
  return &q->gameObject();
}

ENGINE_TYPE(quemonazoResistencia) {
  t.field("numero", &quemonazoResistencia::numero, engine::NotStored);
  t.field("velocidadAscendente", &quemonazoResistencia::velocidadAscendente);
  t.field("tiempoVida", &quemonazoResistencia::tiempoVida);
  t.field("isBlink", &quemonazoResistencia::isBlink);
  t.field("tiempoBlink", &quemonazoResistencia::tiempoBlink);
  t.field("colorTextEnergiaActual", &quemonazoResistencia::colorTextEnergiaActual);
}
