/*
 * Lays a route on a touched planet and turns it into terrain seeds and planet colours. Each frame
 * a touch is held, lateUpdate passes its position to trazar, which casts the ray, and
 * trazarImpacto decides whether the hit becomes a point or only a message. Accepted points go
 * through agregarPunto, which keeps indiceCoordenada equal to the number of points on the line in
 * lr. The pole flags gate both further tracing and the entry check. calculoDistanciasAngulos reads
 * the finished line, so it has to run before reiniciarIndiceCoordenadas clears the route.
 */
#include "galaxy_map/clickEnObjeto.hpp"

#include <array>

#include <glm/geometric.hpp>

#include "core/escena.hpp"
#include "engine/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/ui_system.hpp"
#include "stages/coloresDelPlaneta.hpp"
#include "galaxy_map/recalcularLineas.hpp"
#include "galaxy_map/ruta_rules.hpp"

namespace {

// Only these planets become the traced planet.
constexpr std::array<std::string_view, 7> kTagsPlaneta = {"planetaTutorial", "planetaCrac",  "planetaFrostz",
                                                          "planetaSand",     "planetaQueb",  "planetaTorm",
                                                          "planetaIncand"};

// Also decides where planetaDe stops climbing, so a body or pole without a planet tag of its own
// resolves to its tagged parent.
bool esPlaneta(const engine::GameObject& o) {
  for (auto t : kTagsPlaneta)
    if (o.compareTag(t)) return true;
  return false;
}

// The traced planet of a hit: the object itself or the nearest parent with a planet tag.
engine::GameObject* planetaDe(engine::GameObject& o) {
  for (engine::Transform* t = &o.transform(); t; t = t->parent())
    if (esPlaneta(t->gameObject())) return &t->gameObject();
  return nullptr;
}

}  // namespace

// Works from the summed lengths that calculoDistanciasAngulos gathers, not from the line itself.
float clickEnObjeto::getDistancia() { return ruta::distanciaSemilla(distancias); }

void clickEnObjeto::setMensaje(std::string m) {
  mensaje_ = std::move(m);
  if (engine::ui::Text* t = texto.get()) t->setText(mensaje_);
}

// Returns a reference, so the fallback for a missing table is a static string that outlives the
// call.
const std::string& clickEnObjeto::textoDe(std::string_view clave) const {
  static const std::string vacio;
  const class_idiomas* tabla = objIdioma.get();
  return tabla ? tabla->texto(clave) : vacio;
}

// Points still allowed: with a maximum of 25 and 3 laid, 22.
int clickEnObjeto::restantes() const { return indiceCoordenadasMax - indiceCoordenada; }

void clickEnObjeto::awake() { cam = gameObject().getComponent<engine::Camera>(); }

void clickEnObjeto::start() {
  if (engine::GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos)) objIdioma = o->getComponent<class_idiomas>();
  if (!objIdioma) engine::logWarning("clickEnObjeto: no text table on \"objetoIdioma\"; route messages stay empty");
}

void clickEnObjeto::lateUpdate() {
  // Only while the close-up shows, and never through a button or panel of the screen.
  engine::Camera* c = cam.get();
  if (!c || !c->enabled || engine::Input::touchCount() < 1) return;
  const engine::Touch t = engine::Input::getTouch(0);
  // A held finger traces again every frame; the minimum spacing in trazarImpacto is what thins
  // those hits into separate points.
  if (t.phase == engine::TouchPhase::Ended) return;
  if (auto* ui = escena::mundo().findSystem<engine::ui::UiSystem>())
    if (ui->raycast(t.position)) return;
  trazar(t.position);
}

void clickEnObjeto::IARoute() { trazar({0.0f, 0.0f}); }

void clickEnObjeto::trazar(glm::vec2 pantalla) {
  engine::Camera* c = cam.get();
  if (!c) return;
  const engine::Ray rayo = c->screenPointToRay(glm::vec3(pantalla, 0.0f));
  // The mask is stored signed but its bits are what count: the cast turns the default -5 into
  // 0xFFFFFFFB, every layer except 2.
  auto impacto = engine::Physics::raycast(rayo.origin, rayo.direction, alcanceRayo, static_cast<uint32_t>(mascaraRayo));
  trazarImpacto(impacto ? &*impacto : nullptr);
}

// The checks run in a fixed order: a line with room, spacing, a repeated pole, then a finished
// route. Each refusal sets a message and returns before a point is added, so the index and the
// line stay in step.
void clickEnObjeto::trazarImpacto(const engine::RaycastHit* impacto) {
  engine::GameObject* tocado = impacto && impacto->collider ? &impacto->collider->gameObject() : nullptr;
  engine::LineRenderer* linea = recalcularLineas::lineaDe(tocado);
  if (!linea || linea->positionCount() >= indiceCoordenadasMax) {
    setMensaje(std::string(textoDe(tocado ? "noPuntosRuta" : "infoPresionaPlaneta")));
    return;
  }
  lr = linea;
  // A hit with no tagged parent keeps the previous planet, which the reset and the colours go on
  // using.
  if (engine::GameObject* p = planetaDe(*tocado)) planetaActual = p;

  const glm::vec3 punto = impacto->point;
  // The first point has no predecessor to measure from. With the default limits, a hit 0.3 from
  // the last point is too near and one 2.5 away too far.
  if (indiceCoordenada > 0) {
    const float d = glm::distance(punto, linea->getPosition(indiceCoordenada - 1));
    if (auto rechazo = ruta::rechazoEspaciado(d, puntoMin, puntoMax, textoDe("puntocerca"), textoDe("puntolejos"),
                                              textoDe("toquesRestantes"), restantes())) {
      setMensaje(*rechazo);
      return;
    }
  }

  // Set before marcarPolo, which reads this member when it creates a marker.
  ubicarEncimaPuntoEntradaSalida = punto - glm::vec3(0.0f, 0.0f, 0.5f);
  const std::string& nombre = tocado->name();
  if (nombre == "poloNortePlaneta" || nombre == "poloSurPlaneta") {
    const bool norte = nombre == "poloNortePlaneta";
    bool& tocadoPolo = norte ? ColisionoPoloNorte : ColisionoPoloSur;
    // Each pole counts once per route; a second touch adds no point until the reset clears its
    // flag.
    if (tocadoPolo) {
      setMensaje(std::string(textoDe("puntoYaMarcado")));
      return;
    }
    marcarPolo(norte ? brilloNortePlaneta : brilloSurPlaneta, punto);
    tocadoPolo = true;
    agregarPunto(punto);
    return;
  }
  // Once both poles are touched the route is closed and ordinary surface points are refused.
  if (ColisionoPoloNorte && ColisionoPoloSur) {
    setMensaje(std::string(textoDe("empezarViajeAPlaneta")));
    return;
  }
  agregarPunto(punto);
}

void clickEnObjeto::marcarPolo(engine::Ref<engine::GameObject>& marcador, const glm::vec3& punto) {
  // An existing marker is shown again and moved, so one object per pole serves successive routes;
  // the template is instantiated only the first time.
  if (engine::GameObject* m = marcador.get()) {
    m->setActive(true);
    m->transform().setPosition(punto);
    return;
  }
  marcador = escena::mundo().instantiate(puntoEntradaSalida, ubicarEncimaPuntoEntradaSalida,
                                                  glm::quat(1, 0, 0, 0));
}

void clickEnObjeto::agregarPunto(const glm::vec3& punto) {
  engine::LineRenderer* linea = lr.get();
  if (!linea) return;
  // The line has to grow before the new slot is written. With index 3 it is resized to 4 points
  // and slot 3 is filled.
  linea->setPositionCount(indiceCoordenada + 1);
  linea->setPosition(indiceCoordenada, punto);
  ++indiceCoordenada;
  setMensaje(ruta::conRestantes(textoDe("infoPunto"), textoDe("toquesRestantes"), restantes()));
}

bool clickEnObjeto::getColisionesNorteSur() {
  const bool ambos = ColisionoPoloNorte && ColisionoPoloSur;
  engine::logInfo("Entrar al Planeta: ", ambos ? "True" : "False");
  return ambos;
}

// Touches nothing but the message line, so it can be asked repeatedly.
bool clickEnObjeto::puedeEntrarAlPlaneta() {
  switch (ruta::entrada(ColisionoPoloNorte, ColisionoPoloSur)) {
    case ruta::Entrada::Entrar:
      setMensaje("Entering...");
      return true;
    case ruta::Entrada::FaltaSur:
      setMensaje(std::string(textoDe("noConectadoSur")));
      return false;
    case ruta::Entrada::FaltaNorte:
      setMensaje(std::string(textoDe("noConectadoNorte")));
      return false;
  }
  return false;
}

void clickEnObjeto::reiniciarIndiceCoordenadas() {
  ColisionoPoloNorte = false;
  ColisionoPoloSur = false;
  indiceCoordenada = 0;
  // Markers are hidden rather than destroyed, which lets marcarPolo reuse them.
  if (engine::GameObject* m = brilloNortePlaneta.get()) m->setActive(false);
  if (engine::GameObject* m = brilloSurPlaneta.get()) m->setActive(false);
  if (engine::GameObject* p = planetaActual.get())
    if (auto* portador = p->getComponentInChildren<recalcularLineas>(true)) portador->limpiarLineas();
}

void clickEnObjeto::calculoDistanciasAngulos() {
  std::vector<glm::vec3> puntos;
  if (engine::LineRenderer* linea = lr.get()) puntos = linea->positions;
  const int n = static_cast<int>(puntos.size());
  coloresDelPlaneta* colores = nullptr;
  if (engine::GameObject* p = planetaActual.get()) colores = p->getComponent<coloresDelPlaneta>();
  if (colores) colores->crearVectorColores(n);
  else engine::logWarning("clickEnObjeto: no traced planet with colours; the route gives no planet colours");

  // The loop below reads angles and lengths by point index from 1 on, entry i belonging to the
  // segment that ends at point i.
  const ruta::Semillas s = ruta::semillas(puntos);
  anguloSemilla = s.angulos;
  distanciaEntrePuntos = s.longitudes;
  Color32 ultimo = colores ? colores->colorPlaneta1 : Color32{};
  for (int i = 1; i < n; ++i) {
    if (colores) {
      // Each segment draws one of the planet's two colours, then blends it from white by an amount
      // taken from the segment's length.
      const Color32 base = engine::Random::range(0, 2) == 1 ? colores->colorPlaneta1 : colores->colorPlaneta2;
      ultimo = Color32::fromColor(ruta::mezclaDesdeBlanco(base.toColor(), ruta::mezclaLongitud(s.longitudes[i])));
      colores->rellenarColoresMundo(ultimo);
    }
    engine::logInfo("angulazo: ", s.angulos[i]);
  }
  // The list has one entry per point: its last one repeats the last segment's colour.
  if (colores && n > 0) colores->rellenarColoresMundo(ultimo);
  semillazo += s.sumaAngulos;
  distancias += s.sumaLongitudes;
  longitudRuta = n;
  engine::logInfo(" angulazo promedio: ", n > 0 ? semillazo / static_cast<float>(n) : 0.0f);
  engine::logInfo(" distancia: ", getDistancia());
  // Averages over segments, not points: 4 points and a total of 6 give 2. Fewer than two points
  // would divide by zero or less, hence the 0.
  distanciasEntreEnmigos = n > 1 ? distancias / static_cast<float>(n - 1) : 0.0f;
  engine::logInfo(" distanciasEntreEnmigos : ", distanciasEntreEnmigos);
  engine::logInfo(" longitudRuta : ", longitudRuta);
}

ENGINE_TYPE(clickEnObjeto) {
  t.field("texto", &clickEnObjeto::texto, engine::NotStored);
  t.field("indiceCoordenada", &clickEnObjeto::indiceCoordenada);
  t.field("indiceCoordenadasMax", &clickEnObjeto::indiceCoordenadasMax);
  t.field("puntoMin", &clickEnObjeto::puntoMin);
  t.field("puntoMax", &clickEnObjeto::puntoMax);
  t.field("longitudRuta", &clickEnObjeto::longitudRuta);
  t.field("brilloNortePlaneta", &clickEnObjeto::brilloNortePlaneta, engine::NotStored);
  t.field("brilloSurPlaneta", &clickEnObjeto::brilloSurPlaneta, engine::NotStored);
  t.field("puntoEntradaSalida", &clickEnObjeto::puntoEntradaSalida);
  t.field("alcanceRayo", &clickEnObjeto::alcanceRayo);
  t.field("mascaraRayo", &clickEnObjeto::mascaraRayo);
  t.op("IARoute", &clickEnObjeto::IARoute);
  t.op("reiniciarIndiceCoordenadas", &clickEnObjeto::reiniciarIndiceCoordenadas);
  t.op("calculoDistanciasAngulos", &clickEnObjeto::calculoDistanciasAngulos);
}
