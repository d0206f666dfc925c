/*
 * Adds stick input up into a rotation on top of the planet's starting angles, then places the
 * camera relative to the planet. fixedUpdate grows the sum, applies it and refreshes the angle
 * text, and lateUpdate moves the camera. The planet, its starting angles and the camera have to be
 * supplied by other code, since nothing here sets them.
 */
#include "galaxy_map/MoverPlanetasMenu.hpp"

#include <glm/geometric.hpp>

#include "core/escena.hpp"
#include "engine/input.hpp"

std::string MoverPlanetasMenu::etiqueta() const {
  const class_idiomas* t = objIdioma.get();
  return t ? t->anguloEntradaPlaneta : std::string();
}

void MoverPlanetasMenu::start() {
  if (engine::GameObject* o = escena::buscar("objetoIdioma", escena::soloActivos)) objIdioma = o->getComponent<class_idiomas>();
  if (engine::ui::Text* t = anguloEntradaPlaneta.get()) t->setText(etiqueta() + ": 0.0");
}

void MoverPlanetasMenu::fixedUpdate() {
  m_Input = {engine::Input::getAxis("Horizontal4"), engine::Input::getAxis("Vertical4")};
  // A diagonal push such as (1, 1) is cut to length 1, so it turns no faster than a straight one.
  if (glm::length(m_Input) > 1.0f) m_Input = glm::normalize(m_Input);
  if (m_Input.x == 0.0f && m_Input.y == 0.0f) return;
  const float paso = engine::Time::deltaTimef() * velocidadGiroPlaneta;
  // Stick y turns about x. At speed 30 a full push during a 0.02 s step adds 0.6 degrees.
  vectorCalculadoRotacion.x += m_Input.y * paso;
  vectorCalculadoRotacion.y += m_Input.x * paso;
  engine::GameObject* p = planetaActual.get();
  if (!p) return;
  const glm::vec3 i = planetaActualCoordenadasIniciales;
  // Angles are rebuilt from the starting values plus the sum, never read back from the transform;
  // z keeps its starting value.
  p->transform().setLocalEulerAngles({i.x + vectorCalculadoRotacion.x, i.y + vectorCalculadoRotacion.y, i.z});
  mostrarAngulo();
}

void MoverPlanetasMenu::mostrarAngulo() {
  engine::GameObject* p = planetaActual.get();
  engine::ui::Text* t = anguloEntradaPlaneta.get();
  if (p && t) t->setText(etiqueta() + ": " + engine::formatNumber(p->transform().eulerAngles().y, "F1"));
}

void MoverPlanetasMenu::lateUpdate() {
  engine::GameObject* p = planetaActual.get();
  engine::GameObject* c = camaraPlaneta.get();
  if (!p || !c) return;
  posicionCamaraPlaneta = p->transform().position() - glm::vec3(0.0f, 0.0f, 50.0f);
  c->transform().setPosition(posicionCamaraPlaneta);
}

ENGINE_TYPE(MoverPlanetasMenu) {
  t.field("planetaActual", &MoverPlanetasMenu::planetaActual, engine::NotStored);
  t.field("vectorCalculadoRotacion", &MoverPlanetasMenu::vectorCalculadoRotacion);
  t.field("planetaActualCoordenadasIniciales", &MoverPlanetasMenu::planetaActualCoordenadasIniciales);
  t.field("velocidadGiroPlaneta", &MoverPlanetasMenu::velocidadGiroPlaneta);
  t.field("camaraPlaneta", &MoverPlanetasMenu::camaraPlaneta, engine::NotStored);
  t.field("anguloEntradaPlaneta", &MoverPlanetasMenu::anguloEntradaPlaneta, engine::NotStored);
}
