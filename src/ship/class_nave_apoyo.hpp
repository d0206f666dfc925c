#pragma once
// Small helpers shared by the class_nave source files (the scene look-ups,
// toggles and the element tables).
#include <array>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "core/clavesElementos.hpp"
#include "core/escena.hpp"
#include "engine/object.hpp"
#include "engine/text.hpp"
#include "engine/ui/widgets.hpp"
#include "engine/world.hpp"

namespace nave_apoyo {

inline const glm::quat kGiroDisparo = engine::eulerToQuat({90.0f, 0.0f, 0.0f});
// Magenta blended 40 % toward cyan.
inline const engine::Color kColorPopup{0.6f, 0.4f, 1.0f, 1.0f};

using escena::buscar;
using escena::buscarTag;
using escena::ponerTexto;

// State of a toggle (false when the object or its toggle is missing).
inline bool estadoToggle(engine::GameObject* o) {
  auto* t = o ? o->getComponent<engine::ui::Toggle>() : nullptr;
  return t && t->isOn();
}
inline void fijarToggle(engine::GameObject* o, bool on) {
  if (auto* t = o ? o->getComponent<engine::ui::Toggle>() : nullptr) t->setIsOn(on);
}

inline void activar(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->setActive(on);
}

// The 25 element keys in element-index order.
inline const auto& kElementos = clavesElementos::claves;
// Element indices the summary board may give.
inline const std::array<int, 11> kBonus = {0, 1, 2, 3, 4, 5, 6, 7, 12, 15, 24};

}  // namespace nave_apoyo
