#include "app/options.hpp"

#include "engine/text.hpp"

namespace app {

std::string usage() {
  return "usage: astrovoyage [--headless] [--frames N] [--scene NAME] [--seed N] [--data-dir DIR]\n"
         "                   [--screenshot FILE] [--bench-frames N] [--autopilot] [--help]\n"
         "  no options: the first scene of resources/scenes/list.json in a window\n"
         "  --headless         no window and no sound\n"
         "  --frames N         stop after N frames (1/60 s of game time each in a window)\n"
         "  --screenshot FILE  write the last frame as a PNG (needs a window; 60 frames unless --frames)\n"
         "  --bench-frames N   time N whole frames in the window (with the swap) and print the median and worst\n"
         "  --autopilot        a seeded pilot (--seed) flies the ship; headless, the run stops at the\n"
         "                     stage's end (landing pad or game over) and prints one summary line\n";
}

bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--autopilot") {
      o.autopilot = true;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      auto n = engine::parseInt32(v);
      if (!n || *n < 0) return error = "--frames needs a whole number >= 0", false;
      o.frames = *n;
    } else if (a == "--scene") {
      if (!value(o.scene)) return false;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      auto n = engine::parseInt(v);
      if (!n || *n < 0) return error = "--seed needs a whole number >= 0", false;
      o.seed = static_cast<uint64_t>(*n);
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--bench-frames") {
      if (!value(v)) return false;
      auto n = engine::parseInt32(v);
      if (!n || *n < 1) return error = "--bench-frames needs a whole number >= 1", false;
      o.benchFrames = *n;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

}  // namespace app
