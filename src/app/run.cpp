#include <cstdio>
#include <cstdlib>

#include "app/options.hpp"
#include "app/window.hpp"
#include "engine/engine.hpp"
#include "engine/screen.hpp"

namespace app {

namespace {

// The scene to start: the one asked for, or the first of the scene list; empty
// (with a message) when there is none.
std::string chooseScene(const Options& opt) {
  using namespace engine;
  std::string scene = opt.scene;
  if (scene.empty()) {
    auto list = World::sceneList();
    if (list.empty()) {
      std::fprintf(stderr, "astrovoyage: the scene list (resources/scenes/list.json) is empty or missing\n");
      return {};
    }
    scene = list.front();
  }
  if (!World::sceneExists(scene)) {
    std::fprintf(stderr, "astrovoyage: no scene named \"%s\" (looked in %s/scenes)\n", scene.c_str(),
                 Resources::root().c_str());
    return {};
  }
  return scene;
}

}  // namespace

int runHeadless(const Options& opt, const std::string& scene) {
  using namespace engine;
  World world;
  world.loadScene(scene);
  int frames = opt.frames < 0 ? 50 * 60 : opt.frames;
  for (int i = 0; i < frames && !Screen::quitRequested(); ++i) world.step(world.fixedStepMicros() * 1e-6);
  settings().saveIfDirty();
  return 0;
}

int run(const Options& opt) {
  using namespace engine;
  if (!opt.dataDir.empty()) Settings::setDataDir(opt.dataDir);
  if (opt.seed) Random::seed(*opt.seed);
  setLogFile(Settings::dataDir() + "/astrovoyage.log");
  std::string scene = chooseScene(opt);
  if (scene.empty()) return 2;
  if (!opt.headless) {
    std::string why;
    int rc = runWindow(opt, scene, why);
    if (rc != kNoDisplay) return rc;
    std::fprintf(stderr,
                 "astrovoyage: no display to open a window on (%s).\n"
                 "  For a window, start it from a desktop session (DISPLAY or WAYLAND_DISPLAY set),\n"
                 "  or on a virtual display: xvfb-run -a -s \"-screen 0 1280x720x24\" astrovoyage ...\n",
                 why.c_str());
    if (!opt.screenshot.empty() || opt.benchFrames > 0) {
      std::fprintf(stderr, "astrovoyage: --screenshot and --bench-frames need a window\n");
      return kExitNoDisplay;
    }
    std::fprintf(stderr, "astrovoyage: running headless instead (--headless skips this message)\n");
  } else if (!opt.screenshot.empty() || opt.benchFrames > 0) {
    std::fprintf(stderr, "astrovoyage: --screenshot and --bench-frames need a window; ignored with --headless\n");
  }
  return runHeadless(opt, scene);
}

}  // namespace app
