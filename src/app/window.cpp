// The window front end: an SDL2 window with an OpenGL 3.3 core context, the
// real clock driving the world, SDL input fed to the input layer, and the GL
// renderer drawing every frame.
#include "app/window.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/render/gl_renderer.hpp"
#include "engine/screen.hpp"

#include "engine/audio.hpp"

#include "app/moment_shots.hpp"
#include "pilots/pilotoViaje.hpp"

namespace app {

namespace {

using engine::Key;

// Letters, digits and function keys are mapped by offset, so Key must keep A to Z, Num0 to Num9
// and F1 to F12 consecutive and in SDL's order: SDLK_c is two past SDLK_a and becomes Key::A + 2.
// A key without a match gives Key::None, which handleEvent drops.
Key keyFromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    default: return Key::None;
  }
}

// Leaves out unwritten when it returns false, so the caller must test the result before reading
// the button.
bool controllerButtonFromSdl(Uint8 b, engine::ControllerButton& out) {
  using B = engine::ControllerButton;
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: out = B::A; return true;
    case SDL_CONTROLLER_BUTTON_B: out = B::B; return true;
    case SDL_CONTROLLER_BUTTON_X: out = B::X; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = B::Y; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = B::Back; return true;
    case SDL_CONTROLLER_BUTTON_GUIDE: out = B::Guide; return true;
    case SDL_CONTROLLER_BUTTON_START: out = B::Start; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = B::LeftStick; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = B::RightStick; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = B::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = B::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = B::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = B::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = B::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = B::DpadRight; return true;
    default: return false;
  }
}

// On false, out stays unwritten, while sign is set to 1 in either case. The caller multiplies the
// scaled value by sign, so a stick pushed fully up, which SDL reports as negative, reaches the
// input layer as +1.
bool controllerAxisFromSdl(Uint8 a, engine::ControllerAxis& out, float& sign) {
  using A = engine::ControllerAxis;
  sign = 1.0f;
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: out = A::LeftX; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: out = A::LeftY; sign = -1.0f; return true;  // SDL's y points down
    case SDL_CONTROLLER_AXIS_RIGHTX: out = A::RightX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = A::RightY; sign = -1.0f; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = A::LeftTrigger; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = A::RightTrigger; return true;
    default: return false;
  }
}

// Owns the SDL handles for the length of runWindow, so each return after its declaration releases
// them. It is declared before the renderer and the world, which are therefore destroyed first,
// while the GL context still exists. The context in turn goes before its window.
struct Sdl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // Keyed by joystick instance id, because that is what the removal event carries; a device index
  // can change as controllers come and go.
  std::unordered_map<SDL_JoystickID, SDL_GameController*> controllers;
  std::vector<Key> keysDown;  // released when the window loses the focus
  // Indexed like the input layer's buttons as handleEvent numbers them: 0 left, 1 right, 2 middle.
  bool mouseDown[3] = {false, false, false};
  ~Sdl() {
    for (auto& [id, c] : controllers) SDL_GameControllerClose(c);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // No SDL_Quit: the process ends right after, and unloading the GL driver
    // first would leave its leftover allocations without a name for the leak
    // checker's suppressions.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
};

// Window pixels -> drawable pixels, bottom-left origin.
glm::vec2 toScreen(SDL_Window* w, int x, int y) {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(w, &ww, &wh);
  SDL_GL_GetDrawableSize(w, &dw, &dh);
  // On a high-density display the drawable can be larger than the window. With a 1280x720 window
  // and a 2560x1440 drawable both factors are 2, so the point (100, 50) becomes (200, 1340). The
  // lower bound of 1 keeps a zero window size from dividing by zero.
  float sx = static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
  float sy = static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
  return glm::vec2(static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy);
}

// The index is a device index, good only for opening; the handle is stored under the instance id
// read from the opened device. Joysticks that SDL has no controller mapping for are skipped.
void openController(Sdl& sdl, int index) {
  if (!SDL_IsGameController(index)) return;
  if (SDL_GameController* c = SDL_GameControllerOpen(index)) {
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    sdl.controllers[id] = c;
    engine::logInfo("game controller: ", SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "unnamed");
  }
}

// Feeds one SDL event to the input layer; false when the window should close.
bool handleEvent(Sdl& sdl, const SDL_Event& e) {
  using engine::Input;
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      // The new state is also told to Screen, because runWindow compares Screen::fullScreen() with
      // the window flags in each frame and would otherwise switch the window straight back. The
      // key press then goes on to the input layer like other keys.
      if (down && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
        bool full = (SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(sdl.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        engine::Screen::setFullScreen(!full);
      }
      // Auto-repeat events stop here, so holding a key reaches the input layer as one press and
      // one release.
      if (e.key.repeat) break;
      Key k = keyFromSdl(e.key.keysym.sym);
      if (k == Key::None) break;
      Input::setKey(k, down);
      // Erasing before adding keeps at most one entry per key, and on a release it is the whole
      // update.
      std::erase(sdl.keysDown, k);
      if (down) sdl.keysDown.push_back(k);
      break;
    }
    case SDL_WINDOWEVENT: {
      // Keys and buttons held when the focus goes would otherwise stay down.
      if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
      for (Key k : sdl.keysDown) Input::setKey(k, false);
      sdl.keysDown.clear();
      for (int b = 0; b < 3; ++b)
        if (sdl.mouseDown[b]) Input::setMouseButton(b, false), sdl.mouseDown[b] = false;
      break;
    }
    case SDL_TEXTINPUT: Input::addText(e.text.text); break;
    case SDL_MOUSEMOTION:
      // Events that SDL derives from a touch are dropped, since the finger cases below already
      // report that touch and it would count twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::setMousePosition(toScreen(sdl.window, e.motion.x, e.motion.y));
      // The relative motion stays in window units, unlike the position; only y is negated, so that
      // moving up is positive.
      Input::addMouseMotion(glm::vec2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // Other buttons, such as the side ones, give -1 and are dropped below, which keeps b a valid
      // index into mouseDown.
      int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      if (b < 0) break;
      // The position goes in before the button, so that a click is read at the place where it
      // happened even if no motion event came first.
      Input::setMousePosition(toScreen(sdl.window, e.button.x, e.button.y));
      Input::setMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
      sdl.mouseDown[b] = e.type == SDL_MOUSEBUTTONDOWN;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int dw = 1, dh = 1;
      SDL_GL_GetDrawableSize(sdl.window, &dw, &dh);
      // SDL gives finger positions as fractions of the window from the top left. At y = 0.25 on a
      // drawable 1000 pixels high, the point lies at 750 from the bottom.
      glm::vec2 p(e.tfinger.x * static_cast<float>(dw), (1.0f - e.tfinger.y) * static_cast<float>(dh));
      auto id = static_cast<int64_t>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) Input::touchBegin(id, p);
      else if (e.type == SDL_FINGERMOTION) Input::touchMove(id, p);
      else Input::touchEnd(id, p);
      break;
    }
    // Here which is a device index, whereas in the removal event below it is an instance id.
    case SDL_CONTROLLERDEVICEADDED: openController(sdl, e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = sdl.controllers.find(e.cdevice.which);
      if (it != sdl.controllers.end()) {
        // The entry is erased together with the close, so that the destructor of Sdl does not
        // close the same handle again.
        SDL_GameControllerClose(it->second);
        sdl.controllers.erase(it);
      }
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      engine::ControllerButton b;
      if (controllerButtonFromSdl(e.cbutton.button, b)) Input::setControllerButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      engine::ControllerAxis a;
      float sign = 1.0f;
      if (controllerAxisFromSdl(e.caxis.axis, a, sign)) {
        // SDL's range reaches -32768, slightly past -1 after the division, hence the clamp. The
        // dead zone cuts without rescaling: 4000 is about 0.12 and becomes 0, while 5000 is about
        // 0.153 and passes as it is. Triggers go through the same steps.
        float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f) * sign;
        if (std::fabs(v) < 0.15f) v = 0.0f;  // dead zone
        Input::setControllerAxis(a, v);
      }
      break;
    }
    default: break;
  }
  return true;
}

}  // namespace

// Sets up SDL, the window, the GL context and the renderer, loads the scene, then loops over
// events, step, drawing and swap. kNoDisplay is returned just for failures up to the creation of
// the window, which lets run() go on headless. Later failures are final exit codes: 1 for the
// context, the renderer or writing an image, 2 for the scene or the screenshot folder.
int runWindow(const Options& opt, const std::string& scene, std::string& noDisplay) {
  using namespace engine;
  // Both hints stop SDL from turning touches into mouse events and the reverse, so that each input
  // arrives through one path.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    noDisplay = SDL_GetError();
    SDL_Quit();
    return kNoDisplay;
  }
  // SDL falls back to drivers that show nothing; those count as no display
  // unless asked for by name (SDL_VIDEODRIVER=offscreen).
  const char* driver = SDL_GetCurrentVideoDriver();
  // A non-empty value lifts the driver test below whichever driver it names.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy" ||
                 std::string(driver) == "evdev") && !(asked && *asked)) {
    // The message is built before SDL_Quit, while the driver name from SDL can still be read.
    noDisplay = std::string("only the \"") + driver + "\" video driver is available";
    SDL_Quit();
    return kNoDisplay;
  }
  Sdl sdl;
  // The attributes must be set before SDL_CreateWindow, because the window's pixel format is
  // chosen from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  sdl.window = SDL_CreateWindow("Astrovoyage", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width, opt.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!sdl.window) {
    noDisplay = SDL_GetError();
    return kNoDisplay;
  }
  sdl.context = SDL_GL_CreateContext(sdl.window);
  if (!sdl.context) {
    std::fprintf(stderr, "astrovoyage: no OpenGL 3.3 core context: %s\n", SDL_GetError());
    return 1;
  }
  // Vsync, except while timing frames.
  if (opt.benchFrames <= 0 && SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
  // Waiting for the display would round the measured frame times up to its refresh interval.
  if (opt.benchFrames > 0) SDL_GL_SetSwapInterval(0);
  logInfo("OpenGL ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
          reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

  GlRenderer renderer;
  std::string error;
  if (!renderer.init(error)) {
    std::fprintf(stderr, "astrovoyage: %s\n", error.c_str());
    return 1;
  }
  Audio::openDevice();  // stays silent (and says so) without a sound device
  for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(sdl, i);
  SDL_StartTextInput();

  World world;
  int dw = 1, dh = 1;
  SDL_GL_GetDrawableSize(sdl.window, &dw, &dh);
  // The size is known to Screen before the scene loads, so code that reads it during loading gets
  // the real drawable size.
  Screen::setSize(dw, dh);
  // The default stage inputs have to be in the world before loadScene starts the stage that needs
  // them.
  prepareStage(world, opt, scene);
  if (!world.loadScene(scene)) return 2;
  // In a window the autopilot plays on through every scene: it flies the
  // stages and taps the summary board's DONE and the loading scene's CONTINUE.
  piloto::pilotoViaje pilot(opt.seed.value_or(1));
  auto logScenes = [&] {
    for (const std::string& s : pilot.escenasNuevas())
      std::printf("autopilot: scene %s at game_s=%.2f\n", s.c_str(), world.time());
  };
  // Observing once before the loop lets the starting scene be logged too, at the game time before
  // the first step.
  if (opt.autopilot) {
    pilot.observar(world);
    logScenes();
  }
  std::unique_ptr<MomentShots> shots;
  if (!opt.screenshotDir.empty()) {
    shots = std::make_unique<MomentShots>(opt.screenshotDir);
    if (!shots->prepare(error)) {
      std::fprintf(stderr, "astrovoyage: %s\n", error.c_str());
      return 2;
    }
  }
  // Reads the frame just rendered, at the dw and dh it was drawn with, so it must be called
  // between render and the swap; after a swap the back buffer's contents are undefined.
  auto writeShot = [&](const std::string& file) {
    auto px = renderer.readPixels(dw, dh);
    if (!writePng(file, px, dw, dh)) return false;
    std::printf("astrovoyage: wrote %s (%dx%d)\n", file.c_str(), dw, dh);
    std::fflush(stdout);
    return true;
  };

  // A screenshot without a frame count is taken after one second.
  const int frames = opt.benchFrames > 0 ? opt.benchFrames + 10 : (opt.screenshot.empty() ? opt.frames : opt.frames < 0 ? 60 : std::max(opt.frames, 1));
  // A negative count means running until the window closes or the game quits. A benchmark of 100
  // plays 110 frames, the first ten as warm-up, and a screenshot without a count plays 60, which
  // at this step is one second.
  const bool fixedClock = frames >= 0;  // counted runs step 1/60 s per frame, so they repeat exactly
  using Clock = std::chrono::steady_clock;
  const auto runStart = Clock::now();
  auto last = Clock::now();
  double benchSeconds = 0, benchStepSeconds = 0, benchMeshUploads = 0, benchTextureUploads = 0;
  std::vector<double> benchFrameSeconds;  // whole frames: events, step, drawing and the swap
  bool running = true;
  for (int frame = 0; running && (frames < 0 || frame < frames); ++frame) {
    auto frameStart = Clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (!handleEvent(sdl, e)) running = false;
    // Clearing running does not leave the loop at once: the current frame is still stepped, drawn
    // and swapped.
    if (Screen::quitRequested()) running = false;
    // Game code changes full screen through Screen alone, and the window follows here. This comes
    // before the drawable size is read, so that a change already in effect is seen in the same
    // frame.
    bool wantFull = Screen::fullScreen();
    bool isFull = (SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (wantFull != isFull) SDL_SetWindowFullscreen(sdl.window, wantFull ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_GL_GetDrawableSize(sdl.window, &dw, &dh);
    Screen::setSize(dw, dh);

    auto now = Clock::now();
    double real = std::chrono::duration<double>(now - last).count();
    last = now;
    // The span from t0 to t1 covers the scripted presses, the pilot and the world step; the report
    // counts the remainder of the frame as the rest.
    auto t0 = Clock::now();
    aplicarPulsaciones(opt, frame, dh);
    if (opt.autopilot) pilot.pilotar(world);
    // With the real clock, a stall of 3 s moves the game on by 0.25 s, which avoids a long burst
    // of catching up.
    world.step(fixedClock ? 1.0 / 60.0 : std::min(real, 0.25));
    if (opt.autopilot) {
      pilot.observar(world);
      logScenes();
    }
    auto t1 = Clock::now();
    renderer.render(world, dw, dh);
    if (shots)
      for (const std::string& file : shots->afterStep(world))
        if (!writeShot(file)) return 1;
    // Applies to counted runs that reach their end; if the window is closed earlier, this
    // screenshot is not written.
    bool lastFrame = frames >= 0 && frame == frames - 1;
    if (lastFrame && !opt.screenshot.empty() && !writeShot(opt.screenshot)) return 1;
    SDL_GL_SwapWindow(sdl.window);
    if (opt.benchFrames > 0) glFinish();  // the swap done before the clock stops
    // The first ten frames are left out of the figures, as they carry one-time work such as first
    // uploads. For a count of 100, frames 10 to 109 are measured.
    if (opt.benchFrames > 0 && frame >= 10) {
      auto end = Clock::now();
      benchFrameSeconds.push_back(std::chrono::duration<double>(end - frameStart).count());
      benchSeconds += benchFrameSeconds.back();
      benchStepSeconds += std::chrono::duration<double>(t1 - t0).count();
      benchMeshUploads += renderer.lastFrameStats().meshUploads;
      benchTextureUploads += renderer.lastFrameStats().textureUploads;
    }
  }
  // Closing the window during the warm-up leaves no samples, and the median and the divisions by n
  // need at least one.
  if (opt.benchFrames > 0 && !benchFrameSeconds.empty()) {
    // Draw calls, meshes, triangles, particles and UI items describe the last frame only, while
    // the uploads are averages over the measured frames.
    const auto& st = renderer.lastFrameStats();
    const double n = static_cast<double>(benchFrameSeconds.size());
    std::vector<double> sorted = benchFrameSeconds;
    std::sort(sorted.begin(), sorted.end());
    // Five samples give the one at index 2; four give the mean of those at 1 and 2. A few slow
    // frames hardly move it, unlike the mean.
    const double median = sorted.size() % 2 ? sorted[sorted.size() / 2]
                                            : 0.5 * (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]);
    std::printf("astrovoyage: %d frames of \"%s\" at %dx%d, whole frames with the swap: median %.3f ms, worst %.3f ms, "
                "mean %.3f ms (%.3f ms game step, %.3f ms the rest), "
                "%d draw calls, %d meshes (%lld triangles), %d particles, %d UI items, %.2f mesh and %.2f texture uploads a frame\n",
                static_cast<int>(benchFrameSeconds.size()), scene.c_str(), dw, dh, median * 1000.0,
                sorted.back() * 1000.0, benchSeconds * 1000.0 / n, benchStepSeconds * 1000.0 / n,
                (benchSeconds - benchStepSeconds) * 1000.0 / n, st.drawCalls, st.meshes, st.triangles, st.particles, st.uiItems,
                benchMeshUploads / n, benchTextureUploads / n);
  }
  if (opt.autopilot) {
    pilot.soltar();
    piloto::ResumenViaje summary;
    pilot.rellenar(world, summary);
    summary.frames = static_cast<long long>(world.frameCount());
    summary.segundosJuego = world.time();
    // Wall time counts from runStart, taken after the scene was loaded, so the set-up is not part
    // of it.
    summary.segundosReales = std::chrono::duration<double>(Clock::now() - runStart).count();
    std::printf("%s\n", piloto::lineaResumenViaje(summary).c_str());
  }
  settings().saveIfDirty();
  return 0;
}

}  // namespace app
