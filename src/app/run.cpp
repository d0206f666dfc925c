#include <cstdio>

#include "app/options.hpp"
#include "engine/engine.hpp"

namespace app {

int runHeadless(const Options& opt) {
  using namespace engine;
  World world;
  std::string scene = opt.scene;
  if (scene.empty()) {
    auto list = World::sceneList();
    if (list.empty()) {
      std::fprintf(stderr, "astrovoyage: the scene list (resources/scenes/list.json) is empty or missing\n");
      return 2;
    }
    scene = list.front();
  }
  if (!World::sceneExists(scene)) {
    std::fprintf(stderr, "astrovoyage: no scene named \"%s\" (looked in %s/scenes)\n", scene.c_str(),
                 Resources::root().c_str());
    return 2;
  }
  world.loadScene(scene);
  int frames = opt.frames < 0 ? 50 * 60 : opt.frames;
  for (int i = 0; i < frames; ++i) world.step(world.fixedStepMicros() * 1e-6);
  settings().saveIfDirty();
  return 0;
}

int run(const Options& opt) {
  using namespace engine;
  if (!opt.dataDir.empty()) Settings::setDataDir(opt.dataDir);
  if (opt.seed) Random::seed(*opt.seed);
  setLogFile(Settings::dataDir() + "/astrovoyage.log");
  return runHeadless(opt);
}

}  // namespace app
