// UI: a HUD-sized canvas (300 widgets in panels): the frame's layout passes,
// the renderer's draw list and a pointer hit test.
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/ui/ui.hpp"

namespace {
// Ten panels with 29 children each make 10 + 290 = 300 widgets under the canvas. The benchmark
// names state that total, so the loop bounds and the names must change together.
void buildHud(engine::World& w) {
  using namespace engine::ui;
  auto* canvas = w.createObject("hud");
  canvas->addComponent<Canvas>();
  for (int p = 0; p < 10; ++p) {
    auto* panel = w.createObject(engine::concat("panel", p));
    panel->transform().setParent(&canvas->transform(), false);
    auto* prt = panel->addComponent<RectTransform>();
    // Each panel gets a tenth of the width: p = 3 is anchored from 0.3 to 0.4.
    prt->setAnchors({0.1f * p, 0.0f}, {0.1f * p + 0.1f, 1.0f});
    prt->setSizeDelta({-4, -4});
    panel->addComponent<Image>();
    for (int i = 0; i < 29; ++i) {
      auto* o = w.createObject(engine::concat("w", i));
      o->transform().setParent(&panel->transform(), false);
      auto* rt = o->addComponent<RectTransform>();
      rt->setAnchors({0, 1}, {1, 1});
      rt->setSizeDelta({-8, 20});
      // Rows are 24 apart and 20 high, so neighbours keep a gap of 4; i = 28 lands at -684.
      rt->setAnchoredPosition({0, -12.0f - 24.0f * i});
      // Per panel, the 14 odd rows become text and the 15 even ones buttons.
      if (i % 2) {
        o->addComponent<Text>()->text = engine::concat("Puntos: ", i * 100);
      } else {
        o->addComponent<Image>();
        o->addComponent<Button>();
      }
    }
  }
  // One step here keeps the first frame of the new objects out of the timed loops.
  w.step(0.02);
}
}  // namespace

static void BM_UiFrame300Widgets(benchmark::State& state) {
  engine::World w;
  buildHud(w);
  for (auto _ : state) w.step(0.02);
}
BENCHMARK(BM_UiFrame300Widgets);

static void BM_UiDrawList300Widgets(benchmark::State& state) {
  engine::World w;
  buildHud(w);
  auto& ui = w.system<engine::ui::UiSystem>();
  // The world is not stepped in this loop, so the list is asked for over the same canvas each
  // time.
  for (auto _ : state) benchmark::DoNotOptimize(ui.drawList());
}
BENCHMARK(BM_UiDrawList300Widgets);

static void BM_UiRaycast300Widgets(benchmark::State& state) {
  engine::World w;
  buildHud(w);
  auto& ui = w.system<engine::ui::UiSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(ui.raycast({700, 300}));
}
BENCHMARK(BM_UiRaycast300Widgets);

static void BM_UiClickFrame(benchmark::State& state) {
  engine::World w;
  buildHud(w);
  for (auto _ : state) {
    // Press and release both come before the single step, so an iteration holds a whole click.
    engine::Input::setMousePosition({700, 300});
    engine::Input::setMouseButton(0, true);
    engine::Input::setMouseButton(0, false);
    w.step(0.02);
  }
}
BENCHMARK(BM_UiClickFrame);
