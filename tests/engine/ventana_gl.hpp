#pragma once
// Render tests drawn in a real GL context: a hidden window of its own, and the way such a
// test runs itself again under xvfb-run when there is no display.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/render.hpp"
#include "engine/render/gl_renderer.hpp"

namespace ventana_gl {

struct Ventana {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool abrir(int lado, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return error = SDL_GetError(), false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("render test", 0, 0, lado, lado, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return error = SDL_GetError(), false;
    context = SDL_GL_CreateContext(window);
    if (!context) return error = SDL_GetError(), false;
    return true;
  }
  // The window and the GL driver stay until the process ends: unloading the driver
  // would leave the leak checker its allocations with no library to name.
};

// Without a display, runs this test (named by its gtest filter) again under xvfb-run, expects
// it to pass there (or skips it without xvfb-run) and gives true: the caller returns then.
inline bool correrEnXvfbSinPantalla(const std::string& filtro) {
  if (std::getenv("DISPLAY")) return false;
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
    [] { GTEST_SKIP() << "no display and no xvfb-run"; }();
    return true;
  }
  const std::string self = std::string("/proc/") + std::to_string(::getpid()) + "/exe";
  char path[4096] = {};
  const ssize_t n = ::readlink(self.c_str(), path, sizeof path - 1);
  EXPECT_GT(n, 0);
  if (n <= 0) return true;
  // The system GL, X and D-Bus libraries keep some memory until exit: name them to the leak checker.
  const std::string salida = ::testing::TempDir() + "ventana_gl_" + std::to_string(::getpid()) + ".txt";
  const std::string command = std::string("LSAN_OPTIONS=suppressions='") + ASTRO_FIXTURE_DIR +
                              "/../lsan.supp' xvfb-run -a -s '-screen 0 640x480x24' '" + path + "' --gtest_filter=" + filtro +
                              " > '" + salida + "' 2>&1";
  const int estado = std::system(command.c_str());
  if (estado != 0) {
    // What the run under xvfb-run printed, to show why it failed.
    std::ifstream in(salida);
    std::stringstream texto;
    texto << in.rdbuf();
    ADD_FAILURE() << "run again under xvfb-run: " << command << " (status " << estado << "):\n" << texto.str();
  }
  std::remove(salida.c_str());
  return true;
}

// A window of its own for this test, `lado` pixels square, and the renderer ready to draw into
// it. False when the caller returns at once: the test ran again under xvfb-run (no display), or
// is skipped (no GL window), or the renderer could not be made (a failure).
inline bool listo(const std::string& filtro, int lado, engine::GlRenderer& renderer) {
  if (correrEnXvfbSinPantalla(filtro)) return false;
  static std::vector<Ventana> abiertas;  // kept to the end, as each window's driver is
  abiertas.emplace_back();
  std::string error;
  if (!abiertas.back().abrir(lado, error)) {
    [&] { GTEST_SKIP() << "no GL window: " << error; }();
    return false;
  }
  const bool hecho = renderer.init(error);
  EXPECT_TRUE(hecho) << error;
  return hecho;
}

// A world seen whole by an orthographic camera at (0, 0, -10) looking along +z: the square from
// -1 to 1 in x and y fills the `lado` pixels square view, on black.
inline engine::GameObject* camara(engine::World& world, int lado) {
  engine::Screen::setSize(lado, lado);
  engine::GameObject* cam = world.createObject("Main Camera");
  cam->transform().setPosition({0, 0, -10});
  engine::Camera* c = cam->addComponent<engine::Camera>();
  c->orthographic = true;
  c->orthographicSize = 1;
  c->backgroundColor = engine::Color(0, 0, 0, 1);
  return cam;
}

// The pixel at (x, y) of a square picture `lado` wide, RGBA bytes, top row first.
inline glm::ivec3 pixel(const std::vector<uint8_t>& px, int lado, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(lado) + static_cast<size_t>(x)) * 4;
  return {px[i], px[i + 1], px[i + 2]};
}

// A pixel expected at (x, y) of the view, top row first.
struct Punto {
  int x, y;
  glm::ivec3 color;
};

// Steps the world one frame, draws it in a view `lado` pixels square and expects each pixel
// (to one level a channel) and the frame's draw calls.
inline void dibujarYComprobar(engine::World& world, engine::GlRenderer& renderer, int lado,
                              const std::vector<Punto>& puntos, int llamadas) {
  world.step(1.0 / 60.0);
  renderer.render(world, lado, lado);
  const std::vector<uint8_t> px = renderer.readPixels(lado, lado);
  for (const Punto& p : puntos) {
    const glm::ivec3 got = pixel(px, lado, p.x, p.y);
    const glm::ivec3 d = glm::abs(got - p.color);
    EXPECT_LE(std::max({d.r, d.g, d.b}), 1) << "at " << p.x << "," << p.y << ": " << got.r << "," << got.g << "," << got.b
                                            << " for " << p.color.r << "," << p.color.g << "," << p.color.b;
  }
  EXPECT_EQ(renderer.lastFrameStats().drawCalls, llamadas);
}

}  // namespace ventana_gl
