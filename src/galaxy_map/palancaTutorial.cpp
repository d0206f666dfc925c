/*
 * Turns pointer events into a clamped offset, then into axis values in the range -1 to 1. The
 * listeners set in `start` write the drag state, and `update` reads it to feed the axes and place
 * the handle. With no drag the flow reverses: the axes are read and move the handle.
 */
#include "galaxy_map/palancaTutorial.hpp"

#include <glm/geometric.hpp>

#include "engine/input.hpp"
#include "engine/ui/widgets.hpp"

namespace {
constexpr const char* kEjeX = "Horizontal3";
constexpr const char* kEjeY = "Vertical3";
}  // namespace

void palancaTutorial::start() {
  base_ = gameObject().transform().localPosition();
  auto* t = gameObject().getComponent<engine::ui::EventTrigger>();
  if (!t) t = gameObject().addComponent<engine::ui::EventTrigger>();
  engine::Ref<palancaTutorial> self = this;
  auto centro = [self](engine::ui::PointerEvent& e) {
    if (!self) return;
    engine::Transform* padre = self->gameObject().transform().parent();
    auto* rt = padre ? padre->gameObject().getComponent<engine::ui::RectTransform>() : nullptr;
    glm::vec2 local = rt ? rt->screenToLocal(e.position) : glm::vec2(0.0f);
    glm::vec2 d = local - glm::vec2(self->base_);
    // With radius 60, an offset of (120, 0) becomes (60, 0); a zero offset is not normalized,
    // which would divide by zero.
    if (glm::length(d) > self->radio) d = glm::normalize(d) * self->radio;
    self->arrastrando = true;
    self->arrastre = d;
  };
  t->addListener(engine::ui::PointerEventType::PointerDown, centro);
  t->addListener(engine::ui::PointerEventType::Drag, centro);
  auto soltar = [self](engine::ui::PointerEvent&) {
    if (!self) return;
    self->arrastrando = false;
    self->arrastre = {0.0f, 0.0f};
    // Without this reset the axes would hold the last dragged value after release.
    engine::Input::setAxis(kEjeX, 0.0f);
    engine::Input::setAxis(kEjeY, 0.0f);
  };
  t->addListener(engine::ui::PointerEventType::PointerUp, soltar);
  t->addListener(engine::ui::PointerEventType::EndDrag, soltar);
}

void palancaTutorial::update() {
  glm::vec2 d = arrastre;
  // An offset of 30 at radius 60 gives 0.5; the radius test prevents a division by zero.
  if (arrastrando && radio > 0.0f) {
    engine::Input::setAxis(kEjeX, d.x / radio);
    engine::Input::setAxis(kEjeY, d.y / radio);
  } else {
    d = glm::vec2(engine::Input::getAxis(kEjeX), engine::Input::getAxis(kEjeY)) * radio;
  }
  gameObject().transform().setLocalPosition(base_ + glm::vec3(d, 0.0f));
}

void palancaTutorial::onDisable() {
  // Axes not driven by a drag are left alone.
  if (!arrastrando) return;
  arrastrando = false;
  engine::Input::setAxis(kEjeX, 0.0f);
  engine::Input::setAxis(kEjeY, 0.0f);
}

ENGINE_TYPE(palancaTutorial) { t.field("radio", &palancaTutorial::radio); }
