#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/options.hpp"
#include "app/window.hpp"
#include "engine/engine.hpp"
#include "engine/render/render_system.hpp"
#include "engine/screen.hpp"
#include "ship/class_nave.hpp"
#include "stages/entradasPorDefecto.hpp"
#include "pilots/pilotoViaje.hpp"
#include "pilots/pilotoAutomatico.hpp"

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

void prepareStage(engine::World& world, const Options& opt, const std::string& scene) {
  if (!entradasPorDefecto::necesitaEntradas(scene)) return;
  const int number = engine::World::sceneIndex(scene);
  entradasPorDefecto::crearPortador(world, entradasPorDefecto::para(number, opt.seed.value_or(1)));
}

// The whole voyage from the title under the voyage pilot: one line per scene
// entered, a progress line every 30 s of game time, and the summary line. With
// --voyages N it plays N voyages in one world, each from the saved game the data
// folder held at the start, and prints the memory at every return to the map.
long residentKiB();
// The heap the game holds now (allocated and not freed), in KiB.
size_t heapInUseKiB() { return mallinfo2().uordblks / 1024; }

int runVoyage(const Options& opt, const std::string& scene) {
  using namespace engine;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  // The settings file as it was, so that every voyage starts from the same saved game.
  const std::string settingsPath = settings().path();
  std::optional<std::string> savedAtStart;
  if (opt.voyages > 1) {
    settings().saveIfDirty();
    if (std::FILE* f = std::fopen(settingsPath.c_str(), "rb")) {
      savedAtStart.emplace();
      char buf[65536];
      for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) savedAtStart->append(buf, n);
      std::fclose(f);
    }
  }
  World world;
  int rc = 0;
  for (int voyage = 1; voyage <= std::max(1, opt.voyages) && rc == 0 && !Screen::quitRequested(); ++voyage) {
    if (voyage > 1) {
      resetSettings(settingsPath);  // lets go of the file before it is put back
      if (savedAtStart) {
        if (std::FILE* f = std::fopen(settingsPath.c_str(), "wb")) {
          std::fwrite(savedAtStart->data(), 1, savedAtStart->size(), f);
          std::fclose(f);
        }
      } else {
        std::remove(settingsPath.c_str());
      }
      resetSettings(settingsPath);
    }
    world.loadScene(scene);
    // Without a frame count: at most an hour of game time.
    const long long frames = opt.frames >= 0 ? opt.frames : 50LL * 60 * 60;
    piloto::pilotoViaje pilot(opt.seed.value_or(1) + static_cast<uint64_t>(voyage - 1));
    if (!opt.stopScene.empty()) pilot.pararEn(opt.stopScene, opt.stopEntry, opt.stopSeconds);
    piloto::ResumenViaje summary;
    const double voyageStart = world.time();
    double nextProgress = voyageStart + 30.0;
    int mapEntries = 0;
    auto log = [&] {
      for (const std::string& s : pilot.escenasNuevas()) {
        std::printf("autopilot: scene %s at game_s=%.2f\n", s.c_str(), world.time());
        // What each return to the map holds, so a long run shows whether it grows.
        if (s == "mapa_planetario")
          std::printf("memory: voyage %d map entry %d game_s=%.0f rss_kib=%ld heap_kib=%zu objects=%zu\n", voyage,
                      ++mapEntries, world.time(), residentKiB(), heapInUseKiB(), world.allObjects().size());
      }
      for (const std::string& s : pilot.notasNuevas()) std::printf("autopilot: %s\n", s.c_str());
    };
    pilot.observar(world);
    log();
    for (long long i = 0; i < frames && !Screen::quitRequested(); ++i) {
      pilot.pilotar(world);
      world.step(world.fixedStepMicros() * 1e-6);
      summary.frames = i + 1;
      pilot.observar(world);
      log();
      if (pilot.fin() != piloto::FinViaje::EnCurso) break;
      if (world.time() >= nextProgress) {
        nextProgress += 30.0;
        piloto::ResumenViaje now;
        pilot.rellenar(world, now);
        std::printf("autopilot progress: scene=%s game_s=%.0f score=%d level=%d relics=%d money=%lld elements=%d\n",
                    now.donde.c_str(), world.time(), now.score, now.nivel, now.reliquias, now.dinero, now.elementos);
        std::fflush(stdout);
      }
    }
    pilot.soltar();
    pilot.rellenar(world, summary);
    summary.segundosJuego = world.time() - voyageStart;
    summary.segundosReales = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%s\n", piloto::lineaResumenViaje(summary).c_str());
    std::fflush(stdout);
    settings().saveIfDirty();
  }
  return rc;
}

// Memory the process holds now (resident set), in KiB; 0 where /proc is not there.
long residentKiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A soak: the stage under the autopilot, started again each time it ends, for
// the asked game time; every game minute one line with the memory in use and
// the number of objects, and a summary at the end.
int runSoak(const Options& opt, const std::string& scene) {
  using namespace engine;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  World world;
  prepareStage(world, opt, scene);
  world.loadScene(scene);
  uint64_t seed = opt.seed.value_or(1);
  auto pilot = std::make_unique<piloto::pilotoAutomatico>(seed);
  int runs = 1, landings = 0, gameOvers = 0;
  double nextMinute = 60.0;
  long long steps = 0;
  const long long maxSteps = 50LL * opt.soakSeconds * 40;  // a guard for a game stuck at time scale 0
  while (world.time() < opt.soakSeconds && steps < maxSteps && !Screen::quitRequested()) {
    pilot->pilotar(world);
    world.step(world.fixedStepMicros() * 1e-6);
    ++steps;
    if (piloto::Fin end = pilot->fin(world); end != piloto::Fin::EnCurso) {
      (end == piloto::Fin::GameOver ? gameOvers : landings)++;
      pilot->soltar();
      ++runs;
      pilot = std::make_unique<piloto::pilotoAutomatico>(seed * 1000 + static_cast<uint64_t>(runs));
      world.loadScene(scene);
    }
    if (world.time() >= nextMinute) {
      nextMinute += 60.0;
      std::printf("soak: scene=%s game_s=%.0f rss_kib=%ld objects=%zu runs=%d\n", scene.c_str(), world.time(),
                  residentKiB(), world.allObjects().size(), runs);
      std::fflush(stdout);
    }
  }
  pilot->soltar();
  std::printf("soak: scene=%s seed=%llu game_s=%.2f wall_s=%.2f runs=%d landings=%d game_overs=%d rss_kib=%ld end=%s\n",
              scene.c_str(), static_cast<unsigned long long>(seed), world.time(),
              std::chrono::duration<double>(Clock::now() - start).count(), runs, landings, gameOvers, residentKiB(),
              world.time() >= opt.soakSeconds ? "done" : "stopped");
  std::fflush(stdout);
  settings().saveIfDirty();
  return world.time() >= opt.soakSeconds ? 0 : 1;
}

int runHeadless(const Options& opt, const std::string& scene) {
  using namespace engine;
  // Nothing is drawn: the particles nobody sees are not worked out.
  RenderSystem::simulateParticles = false;
  if (opt.autopilot && opt.scene.empty()) return runVoyage(opt, scene);
  if (opt.autopilot && opt.soakSeconds > 0) return runSoak(opt, scene);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  World world;
  prepareStage(world, opt, scene);
  world.loadScene(scene);
  // Without a frame count: a minute of game time, or with the autopilot until the stage ends
  // (at most twenty minutes of game time).
  const int frames = opt.frames >= 0 ? opt.frames : opt.autopilot ? 50 * 60 * 20 : 50 * 60;
  piloto::pilotoAutomatico pilot(opt.seed.value_or(1));
  piloto::Resumen summary;
  summary.escena = scene;
  summary.fin = piloto::Fin::LimiteFrames;
  double nextProgress = 10.0;
  for (int i = 0; i < frames && !Screen::quitRequested(); ++i) {
    aplicarPulsaciones(opt, i, Screen::height());
    if (opt.autopilot) pilot.pilotar(world);
    world.step(world.fixedStepMicros() * 1e-6);
    summary.frames = i + 1;
    // Only the pilot ends a run early: without it nobody lands or answers the
    // game-over prompt, so the run plays the frames it was asked for.
    if (!opt.autopilot) continue;
    if (piloto::Fin end = pilot.fin(world); end != piloto::Fin::EnCurso) {
      summary.fin = end;
      break;
    }
    if (opt.autopilot && world.time() >= nextProgress) {
      nextProgress += 10.0;
      piloto::Resumen now = summary;
      pilot.rellenar(world, now);
      std::printf("autopilot progress: scene=%s game_s=%.0f score=%d level=%d lives=%d\n", scene.c_str(),
                  world.time(), now.score, now.nivel,
                  class_nave::deEscena() ? class_nave::deEscena()->getVidas() : 0);
    }
  }
  if (opt.autopilot) pilot.soltar();
  summary.segundosJuego = world.time();
  summary.segundosReales = std::chrono::duration<double>(Clock::now() - start).count();
  pilot.rellenar(world, summary);
  if (!opt.autopilot && summary.fin == piloto::Fin::LimiteFrames) {
    // Where the stage stood when the frames ran out, read as the pilot reads it.
    if (piloto::Fin end = pilot.fin(world); end != piloto::Fin::EnCurso) summary.fin = end;
  }
  std::string line = piloto::lineaResumen(summary);
  // A run nobody flew says so: its summary is the run's, not the pilot's.
  if (!opt.autopilot && line.rfind("autopilot:", 0) == 0) line = "run:" + line.substr(10);
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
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
  if (!opt.stopScene.empty() && !World::sceneExists(opt.stopScene)) {
    std::fprintf(stderr, "astrovoyage: --stop-at: no scene named \"%s\"\n", opt.stopScene.c_str());
    return 2;
  }
  if (!opt.headless) {
    std::string why;
    int rc = runWindow(opt, scene, why);
    if (rc != kNoDisplay) return rc;
    std::fprintf(stderr,
                 "astrovoyage: no display to open a window on (%s).\n"
                 "  For a window, start it from a desktop session (DISPLAY or WAYLAND_DISPLAY set),\n"
                 "  or on a virtual display: xvfb-run -a -s \"-screen 0 1280x720x24\" astrovoyage ...\n",
                 why.c_str());
    if (opt.needsWindow()) {
      std::fprintf(stderr, "astrovoyage: --screenshot, --screenshot-dir and --bench-frames need a window\n");
      return kExitNoDisplay;
    }
    std::fprintf(stderr, "astrovoyage: running headless instead (--headless skips this message)\n");
  } else if (opt.needsWindow()) {
    std::fprintf(stderr,
                 "astrovoyage: --screenshot, --screenshot-dir and --bench-frames need a window; ignored with --headless\n");
  }
  return runHeadless(opt, scene);
}

}  // namespace app
