/*
 * Adds one route point to a touched line for each new tap. lateUpdate turns the start of a touch
 * into a ray from the main camera, and tocarImpacto checks the hit for a line with room and for
 * spacing before it writes the point. indiceCoordenada is shared by whatever line is touched and
 * names the next slot to write, so it can differ from the number of points that line holds.
 */
#include "galaxy_map/clickEnPlanetaLadoNorte.hpp"

#include <glm/geometric.hpp>

#include "core/escena.hpp"
#include "engine/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "galaxy_map/recalcularLineas.hpp"
#include "galaxy_map/ruta_rules.hpp"

void clickEnPlanetaLadoNorte::start() {
  if (engine::GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos)) objIdioma = o->getComponent<class_idiomas>();
}

void clickEnPlanetaLadoNorte::setMensaje(std::string m) {
  mensaje_ = std::move(m);
  if (engine::ui::Text* t = texto.get()) t->setText(mensaje_);
}

// The empty fallback is static because the caller receives a reference to it.
const std::string& clickEnPlanetaLadoNorte::textoDe(std::string_view clave) const {
  static const std::string vacio;
  const class_idiomas* tabla = objIdioma.get();
  return tabla ? tabla->texto(clave) : vacio;
}

void clickEnPlanetaLadoNorte::lateUpdate() {
  // Only on the frame the first touch begins.
  if (engine::Input::touchCount() < 1) return;
  const engine::Touch t = engine::Input::getTouch(0);
  // A finger held down or dragged adds nothing more; it has to be lifted and put down again.
  if (t.phase != engine::TouchPhase::Began) return;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const engine::Ray rayo = cam->screenPointToRay(glm::vec3(t.position, 0.0f));
  auto impacto = engine::Physics::raycast(rayo.origin, rayo.direction, alcanceRayo);
  tocarImpacto(impacto ? &*impacto : nullptr);
}

void clickEnPlanetaLadoNorte::tocarImpacto(const engine::RaycastHit* impacto) {
  engine::GameObject* tocado = impacto && impacto->collider ? &impacto->collider->gameObject() : nullptr;
  engine::LineRenderer* linea = recalcularLineas::lineaDe(tocado);
  // Two refusals share this branch: an object was hit but has no line or a full one, or nothing
  // was hit at all.
  if (!linea || linea->positionCount() >= indiceCoordenadasMax) {
    setMensaje(std::string(textoDe(tocado ? "noPuntosRuta" : "infoPresionaPlaneta")));
    return;
  }
  const int restantes = indiceCoordenadasMax - indiceCoordenada;
  // The second test keeps getPosition within the line. With index 3 and a line of 2 points, slot 2
  // does not exist, so the spacing check is skipped.
  if (indiceCoordenada > 0 && indiceCoordenada - 1 < linea->positionCount()) {
    const float d = glm::distance(impacto->point, linea->getPosition(indiceCoordenada - 1));
    if (auto rechazo = ruta::rechazoEspaciado(d, puntoMin, puntoMax, textoDe("puntocerca"), textoDe("puntolejos"),
                                              textoDe("toquesRestantes"), restantes)) {
      setMensaje(*rechazo);
      return;
    }
  }
  // Sizes the line from the index, so after reiniciarIndiceCoordenadas an accepted tap cuts it to
  // a single point.
  linea->setPositionCount(indiceCoordenada + 1);
  linea->setPosition(indiceCoordenada, impacto->point);
  ++indiceCoordenada;
  // Counted after the increment: the first of 15 points reports 14 left.
  setMensaje(ruta::conRestantes(textoDe("infoPunto"), textoDe("toquesRestantes"), indiceCoordenadasMax - indiceCoordenada));
}

ENGINE_TYPE(clickEnPlanetaLadoNorte) {
  using C = clickEnPlanetaLadoNorte;
  t.field("texto", &C::texto, engine::NotStored);
  t.field("indiceCoordenada", &C::indiceCoordenada);
  t.field("indiceCoordenadasMax", &C::indiceCoordenadasMax);
  t.field("puntoMin", &C::puntoMin);
  t.field("puntoMax", &C::puntoMax);
  t.op("reiniciarIndiceCoordenadas", &C::reiniciarIndiceCoordenadas);
}
