#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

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
  int benchFrames = 0;  // > 0: time this many frames in the window and print the figure
  int width = 1280;     // window size at start
  int height = 720;

  // Options that draw or time frames and so need a window.
  bool needsWindow() const { return !screenshot.empty() || !screenshotDir.empty() || benchFrames > 0; }
};

bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
std::string usage();
// Runs the game; returns the process exit code.
int run(const Options& opt);

}  // namespace app
