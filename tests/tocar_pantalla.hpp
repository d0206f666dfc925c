#pragma once
// A tap (the mouse as finger 0) at the middle of where the screen shows a UI
// object, after making sure nothing else is drawn over it there.
#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"
#include "engine/world.hpp"

namespace prueba {

// Fails the test (and taps nothing) when the object is hidden or covered.
inline void tocarEnPantalla(engine::World& world, engine::GameObject* o) {
  ASSERT_NE(o, nullptr);
  ASSERT_TRUE(o->activeInHierarchy()) << o->name();
  auto& uis = world.system<engine::ui::UiSystem>();
  uis.layoutAll();
  auto* rt = o->getComponent<engine::ui::RectTransform>();
  ASSERT_NE(rt, nullptr) << o->name();
  const glm::vec2 p = rt->worldRect().center();
  engine::ui::Graphic* g = uis.raycast(p);
  ASSERT_NE(g, nullptr) << o->name() << ": nothing to tap at " << p.x << "," << p.y;
  bool suyo = false;
  for (engine::Transform* t = &g->gameObject().transform(); t && !suyo; t = t->parent()) suyo = t == &o->transform();
  ASSERT_TRUE(suyo) << o->name() << " is covered by " << g->gameObject().name();
  engine::Input::setMousePosition(p);
  engine::Input::setMouseButton(0, true);
  world.step(0.02);
  engine::Input::setMouseButton(0, false);
  world.step(0.02);
}

}  // namespace prueba
