#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input.hpp"

namespace app {

// A key held, or a left click, over a range of frames (for scripted screenshots).
struct Pulsacion {
  engine::Key key = engine::Key::None;  // None: a left click at `punto`
  glm::vec2 punto{0.0f};                // window pixels from the top-left corner
  int desde = 0, hasta = 0;             // first and last frame held (0 = the first frame)
};

struct Options {
  bool headless = false;
  bool help = false;
  int frames = -1;  // -1: run until closed
  std::string scene;
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string screenshot;
  std::string screenshotDir;  // window runs: a PNG of every scene entered and of the summary board
  bool autopilot = false;
  int soakSeconds = 0;  // > 0: replay the --scene stage under the autopilot for this much game time
  // --stop-at SCENE[:N[:SECONDS]]: the voyage pilot quits SECONDS after its N-th entry into SCENE.
  std::string stopScene;
  int stopEntry = 1;
  int stopSeconds = 1;
  int voyages = 1;  // --voyages N: the headless voyage N times in one run, each from the saved game at the start
  int benchFrames = 0;  // > 0: time this many frames in the window and print the figure
  int width = 1280;     // window size at start (--window-size)
  int height = 720;
  std::vector<Pulsacion> pulsaciones;  // --press

  // Options that draw or time frames and so need a window.
  bool needsWindow() const { return !screenshot.empty() || !screenshotDir.empty() || benchFrames > 0; }
};

bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
std::string usage();
// Feeds the --press keys and clicks due at `frame` to the input layer (`alto`:
// the drawable height, to turn window rows into bottom-up screen pixels).
void aplicarPulsaciones(const Options& opt, int frame, int alto);
// Runs the game; returns the process exit code.
int run(const Options& opt);

}  // namespace app
