/*
 * Turns the command line into an Options value and later plays its scripted key presses and
 * clicks. parseOptions walks the arguments once, sends numbers through wholeNumber and the
 * compound values through windowSize and pulsacion, and checks last which options may go together.
 * The first problem ends the parse with false and a message in `error`. During the run,
 * aplicarPulsaciones reads the stored presses by frame number and passes them to the input layer.
 */
#include "app/options.hpp"

#include <cstdint>
#include <optional>
#include <set>

#include "engine/text.hpp"

namespace app {

std::string usage() {
  // The window limits, defaults and combinations told here are enforced further down in separate
  // code, so a change to one needs the other. The text ends in a newline; main prints it without
  // adding one.
  return "usage: astrovoyage [--headless] [--frames N] [--scene NAME] [--seed N] [--data-dir DIR]\n"
         "                   [--screenshot FILE] [--screenshot-dir DIR] [--bench-frames N] [--autopilot]\n"
         "                   [--soak SECONDS] [--stop-at SCENE[:N[:SECONDS]]] [--voyages N] [--window-size WxH]\n"
         "                   [--press KEY@FRAME[-FRAME]] [--help]\n"
         "  no options: the first scene of resources/scenes/list.json in a window\n"
         "  each option once (only --press may be given again)\n"
         "  --headless         no window and no sound\n"
         "  --frames N         stop after N frames (1/60 s of game time each in a window)\n"
         "  --screenshot FILE  write the last frame as a PNG (needs a window; 60 frames unless --frames)\n"
         "  --screenshot-dir DIR  write a numbered PNG into DIR a few frames after each scene is entered\n"
         "                     and when each summary board shows (needs a window)\n"
         "  --window-size WxH  the window's size at start (1280x720; 320x240 to 7680x4320)\n"
         "  --press KEY@F[-G]  hold KEY (Space, Return, Escape, Up, P, S, 0, ...) from frame F to G\n"
         "                     (one frame without -G); click:X,Y@F clicks window pixel X,Y (from the\n"
         "                     top-left); may be given again; for scripted screenshots\n"
         "  --bench-frames N   time N whole frames in the window (with the swap) and print the median and worst\n"
         "  --autopilot        a seeded pilot (--seed) flies the ship; headless, the run stops at the\n"
         "                     stage's end (landing pad or game over) and prints one summary line;\n"
         "                     without --scene it plays the voyage from the title to the second world;\n"
         "                     in a window it plays on through every scene (the board, the loading scene)\n"
         "  --soak SECONDS     with --headless --autopilot --scene: replay the stage for SECONDS of game time,\n"
         "                     printing the memory in use every game minute\n"
         "  --stop-at SCENE[:N[:SECONDS]]  with --headless --autopilot and no --scene: the voyage quits SECONDS\n"
         "                     (default 1) of game time after it enters SCENE for the N-th time (default 1)\n"
         "  --voyages N        with the headless voyage: N voyages in one run, each from the saved game the\n"
         "                     data folder held at the start, with the memory at every return to the map\n";
}

namespace {
// A whole number between lo and hi for an option; the message says what is wrong.
std::optional<int64_t> wholeNumber(const std::string& option, const std::string& text, int64_t lo, int64_t hi,
                                   std::string& error) {
  // The sign is cut off only for the digit check; parseInt still sees the whole trimmed text. With
  // lo = 0, "-5" passes the digit check and then fails as below lo, and "12x" fails as not whole.
  std::string_view t = engine::trim(text), digits = t;
  bool negative = !digits.empty() && digits[0] == '-';
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
  auto n = engine::parseInt(t);
  bool whole = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
  // Digits that parseInt gives no number for are reported as too large, not as malformed. A
  // negative number is kept out of this branch so that it gets the lower-bound message.
  if (whole && !negative && (!n || *n > hi)) {
    error = option + " " + std::string(t) + " is too large (at most " + std::to_string(hi) + ")";
    return std::nullopt;
  }
  if (!whole || !n || *n < lo) {
    error = option + " needs a whole number >= " + std::to_string(lo);
    return std::nullopt;
  }
  return n;
}
// "WxH" within the window limits.
bool windowSize(const std::string& text, Options& o, std::string& error) {
  // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
  // no number. Without an x both numbers stay empty and the test below refuses the text.
  const size_t x = text.find_first_of("xX");
  std::string e;
  std::optional<int64_t> w, h;
  if (x != std::string::npos) {
    w = wholeNumber("--window-size", text.substr(0, x), 320, 7680, e);
    h = wholeNumber("--window-size", text.substr(x + 1), 240, 4320, e);
  }
  // The message in `e` is dropped for one that names both limits. The comma operator sets `error`
  // and then returns false; the same form is used throughout the parsing below.
  if (!w || !h) return error = "--window-size needs WIDTHxHEIGHT, from 320x240 to 7680x4320 (got \"" + text + "\")", false;
  o.width = static_cast<int>(*w);
  o.height = static_cast<int>(*h);
  return true;
}

// "KEY@F", "KEY@F-G" or "click:X,Y@F".
bool pulsacion(const std::string& text, Options& o, std::string& error) {
  const std::string malo = "--press needs KEY@FRAME[-FRAME] or click:X,Y@FRAME (got \"" + text + "\")";
  // The last @ splits the text, and one at position 0 means there is no key before it.
  const size_t at = text.rfind('@');
  if (at == std::string::npos || at == 0) return error = malo, false;
  Pulsacion p;
  const std::string que = text.substr(0, at), cuando = text.substr(at + 1);
  std::string e;
  if (que.rfind("click:", 0) == 0) {
    const std::string xy = que.substr(6);
    const size_t coma = xy.find(',');
    if (coma == std::string::npos) return error = malo, false;
    // The bounds are those of the largest window allowed, not of the size chosen for this run,
    // which may be given later on the command line.
    auto x = wholeNumber("--press", xy.substr(0, coma), 0, 7680, e), y = wholeNumber("--press", xy.substr(coma + 1), 0, 4320, e);
    if (!x || !y) return error = malo, false;
    p.punto = {static_cast<float>(*x), static_cast<float>(*y)};
  } else {
    p.key = engine::keyFromName(que);
    if (p.key == engine::Key::None) return error = "--press: no key named \"" + que + "\"", false;
  }
  // The search starts at 1 so that a leading minus stays a sign: "-5" is refused as a negative
  // frame, while "10-20" splits into 10 and 20.
  const size_t guion = cuando.find('-', 1);
  // The key is let go on the frame after the last one, so that frame must still be a frame number.
  auto desde = wholeNumber("--press", cuando.substr(0, guion), 0, INT32_MAX - 1, e);
  // A single frame is a range of one: "10" gives desde = hasta = 10.
  auto hasta = guion == std::string::npos ? desde : wholeNumber("--press", cuando.substr(guion + 1), 0, INT32_MAX - 1, e);
  // Only the too-large message is passed on, since it tells the limit. It is recognised by its
  // words, so rewording it in wholeNumber would break this test.
  if (!e.empty() && e.find("too large") != std::string::npos) return error = e, false;
  if (!desde || !hasta || *hasta < *desde) return error = malo, false;
  p.desde = static_cast<int>(*desde);
  p.hasta = static_cast<int>(*hasta);
  o.pulsaciones.push_back(p);
  return true;
}
}  // namespace

// Acts only on the two edges of a press and relies on the input layer to hold the state between
// them: for frames 10 to 12 it presses at 10 and lets go at 13. The caller must therefore pass
// each frame number in turn, as a skipped edge is not made up later.
void aplicarPulsaciones(const Options& opt, int frame, int alto) {
  using engine::Input;
  for (const Pulsacion& p : opt.pulsaciones) {
    // Pressed on its first frame, let go on the frame after its last.
    const bool empieza = frame == p.desde, termina = frame == p.hasta + 1;
    if (!empieza && !termina) continue;
    if (p.key != engine::Key::None) {
      Input::setKey(p.key, empieza);
    } else {
      // Rows are turned over: with alto = 720, row 100 from the top becomes 620 from the bottom.
      Input::setMousePosition({p.punto.x, static_cast<float>(alto) - p.punto.y});
      Input::setMouseButton(0, empieza);
    }
  }
}

// Fields are written as the options are read, so after a false return `o` may be partly filled and
// should not be run.
bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
  std::set<std::string> seen;
  for (size_t i = 0; i < args.size(); ++i) {
    // `a` keeps naming the option even after value() has moved `i` on, so later messages still
    // show the right name.
    const std::string& a = args[i];
    // Only --press may be given again; a second value of any other option would
    // silently win over the first.
    const std::string name = a == "-h" ? "--help" : a;
    // -h counts as --help here, so giving both is a repeat. Text without a leading -- skips this
    // check and ends as an unknown option.
    if (name != "--press" && name.rfind("--", 0) == 0 && !seen.insert(name).second)
      return error = a + " is given twice (give it once)", false;
    // Takes the next argument whatever it looks like and steps over it, so the loop does not read
    // it again as an option.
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
      // The lower bound of 0 keeps -1, which stands for running until closed, out of reach of the
      // command line.
      auto n = wholeNumber(a, v, 0, INT32_MAX, error);
      if (!n) return false;
      o.frames = static_cast<int>(*n);
    } else if (a == "--scene") {
      if (!value(o.scene)) return false;
      // An empty name means "no --scene" in the checks at the end, so it cannot be accepted as a
      // value.
      if (o.scene.empty()) return error = "--scene needs a scene name", false;
      if (o.scene == "list") return error = "\"list\" is the scene list, not a scene", false;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      auto n = wholeNumber(a, v, 0, INT64_MAX, error);
      if (!n) return false;
      o.seed = static_cast<uint64_t>(*n);
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
      if (o.dataDir.empty()) return error = "--data-dir needs a folder", false;
    } else if (a == "--bench-frames") {
      if (!value(v)) return false;
      // At least 1, because 0 is the default that means no timing run.
      auto n = wholeNumber(a, v, 1, INT32_MAX, error);
      if (!n) return false;
      o.benchFrames = static_cast<int>(*n);
    } else if (a == "--soak") {
      if (!value(v)) return false;
      auto n = wholeNumber(a, v, 1, INT32_MAX, error);
      if (!n) return false;
      o.soakSeconds = static_cast<int>(*n);
    } else if (a == "--stop-at") {
      if (!value(v)) return false;
      // "planeta:2:5" gives the scene planeta, entry 2 and 5 seconds. Without a colon, substr
      // takes the whole text and the defaults of 1 and 1 stay.
      const size_t c1 = v.find(':');
      o.stopScene = v.substr(0, c1);
      if (o.stopScene.empty()) return error = "--stop-at needs a scene name (SCENE[:N[:SECONDS]])", false;
      if (c1 != std::string::npos) {
        const size_t c2 = v.find(':', c1 + 1);
        // With no second colon, c2 is npos and the length comes out huge; substr cuts it at the
        // end of the text, so "planeta:2" still yields "2".
        auto n = wholeNumber("--stop-at entry", v.substr(c1 + 1, c2 - c1 - 1), 1, INT32_MAX, error);
        if (!n) return false;
        o.stopEntry = static_cast<int>(*n);
        if (c2 != std::string::npos) {
          auto sec = wholeNumber("--stop-at seconds", v.substr(c2 + 1), 0, INT32_MAX, error);
          if (!sec) return false;
          o.stopSeconds = static_cast<int>(*sec);
        }
      }
    } else if (a == "--voyages") {
      if (!value(v)) return false;
      auto n = wholeNumber(a, v, 1, 1000, error);
      if (!n) return false;
      o.voyages = static_cast<int>(*n);
    } else if (a == "--window-size") {
      if (!value(v) || !windowSize(v, o, error)) return false;
    } else if (a == "--press") {
      if (!value(v) || !pulsacion(v, o, error)) return false;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
    } else if (a == "--screenshot-dir") {
      if (!value(o.screenshotDir)) return false;
      if (o.screenshotDir.empty()) return error = "--screenshot-dir needs a folder", false;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  // These checks wait until all arguments are read, so the order of the options does not matter.
  // An option counts as given when its field differs from the default; --voyages 1 therefore
  // passes in any run.
  if (o.soakSeconds > 0 && (!o.headless || !o.autopilot || o.scene.empty()))
    return error = "--soak works with --headless --autopilot --scene NAME only", false;
  if (o.voyages > 1 && (!o.headless || !o.autopilot || !o.scene.empty()))
    return error = "--voyages works with the headless voyage only (--headless --autopilot without --scene)", false;
  if (!o.stopScene.empty() && (!o.headless || !o.autopilot || !o.scene.empty()))
    return error = "--stop-at works with the headless voyage only (--headless --autopilot without --scene)", false;
  return true;
}

}  // namespace app
