#pragma once
// Screenshot tests: a resources folder that mirrors the game's (so a test can
// add its own scenes and animations), one run of the game executable in a
// window (on the display, or under xvfb-run) that writes a PNG of a scene, and
// the PNG read back pixel by pixel.
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <stb_image.h>

// In a test: skips it when no screenshot can be taken on this machine (no game
// executable, no display), fails it when the run went wrong.
#define CAPTURA_HECHA(r)                                                   \
  if ((r).estado == captura::Estado::Omitida) GTEST_SKIP() << (r).mensaje; \
  ASSERT_EQ((r).estado, captura::Estado::Hecha) << (r).mensaje

namespace captura {

namespace fs = std::filesystem;

// A fresh, empty folder for one test's files: the temporary folder's astro_NOMBRE_PID.
inline fs::path carpetaNueva(const std::string& nombre) {
  const fs::path dir = fs::temp_directory_path() / ("astro_" + nombre + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  return dir;
}

// Mirrors the game's resources into `dir` as links; the folders named in
// `propias` become real folders of linked entries, where a test may add files.
inline void espejar(const fs::path& dir, std::initializer_list<const char*> propias) {
  const fs::path real = ASTRO_RESOURCE_DIR;
  fs::create_directories(dir);
  auto propia = [&](const fs::path& nombre) {
    for (const char* p : propias)
      if (nombre == p) return true;
    return false;
  };
  for (const auto& e : fs::directory_iterator(real)) {
    if (!propia(e.path().filename())) {
      fs::create_directory_symlink(e.path(), dir / e.path().filename());
      continue;
    }
    fs::create_directories(dir / e.path().filename());
    for (const auto& f : fs::directory_iterator(e.path())) {
      if (f.is_directory())
        fs::create_directory_symlink(f.path(), dir / e.path().filename() / f.path().filename());
      else
        fs::create_symlink(f.path(), dir / e.path().filename() / f.path().filename());
    }
  }
}

enum class Estado { Hecha, Omitida, Fallida };
struct Resultado {
  Estado estado = Estado::Fallida;
  std::string mensaje;
  int codigo = -1;  // the game's exit code (-1 when it did not exit by itself)
  std::string salida;  // what the game printed
};

// Runs the game on `escena` of the mirrored folder `dir` for `frames` frames
// (plus `opciones`) with its settings and saves in `datos` (by default
// `dir`/datos) and writes `png`; what the game prints goes to `dir`/salida.txt.
// Omitida when there is no executable, no display and no xvfb-run, or the
// display cannot be opened.
inline Resultado tomar(const fs::path& dir, const std::string& escena, int frames, const std::string& opciones,
                       const fs::path& png, const fs::path& datos = {}) {
  const fs::path exe = fs::path(ASTRO_BINARY_DIR) / "astrovoyage";
  if (!fs::exists(exe)) return {Estado::Omitida, "no game executable at " + exe.string(), -1, ""};
  // The system GL, X and D-Bus libraries keep some memory until exit: name them to the leak checker.
  std::string command = std::string("LSAN_OPTIONS=suppressions='") + ASTRO_FIXTURE_DIR + "/../lsan.supp' " +
                        "ASTROVOYAGE_RESOURCES='" + dir.string() + "' '" + exe.string() + "' --scene " + escena +
                        " --frames " + std::to_string(frames) + " " + opciones + " --data-dir '" +
                        (datos.empty() ? dir / "datos" : datos).string() + "' --screenshot '" + png.string() +
                        "' > '" + (dir / "salida.txt").string() + "' 2>&1";
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
      return {Estado::Omitida, "no display and no xvfb-run", -1, ""};
    command = "xvfb-run -a -s '-screen 0 1280x720x24' sh -c \"" + command + "\"";
  }
  // The leak checker itself now and then faults while the GL driver's threads wind down at exit
  // ("LeakSanitizer has encountered a fatal error": no leak was found or ruled out); such a run is
  // run once more.
  int status = -1, codigo = -1;
  std::string text;
  for (int attempt = 0; attempt < 2; ++attempt) {
    status = std::system(command.c_str());
    codigo = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream log(dir / "salida.txt");
    text.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    if (codigo == 0 || text.find("LeakSanitizer has encountered a fatal error") == std::string::npos) break;
  }
  if (fs::exists(png)) return {Estado::Hecha, codigo == 0 ? "" : "exit code " + std::to_string(codigo), codigo, text};
  if (codigo == 3) return {Estado::Omitida, "no display could be opened: " + text, codigo, text};
  return {Estado::Fallida, "no screenshot (status " + std::to_string(status) + "): " + text, codigo, text};
}

// A screenshot read back: RGBA pixels, top row first.
struct Imagen {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  // The colour at x, y counted from the bottom-left corner (as the camera and the UI count).
  glm::ivec3 at(int x, int yFromBottom) const {
    const int y = h - 1 - yFromBottom;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {px[i], px[i + 1], px[i + 2]};
  }
  // Pixels of a box (x, y from the top-left corner) whose colour passes the test.
  template <class F>
  int contar(int x0, int y0, int x1, int y1, F f) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        if (f(px[i], px[i + 1], px[i + 2])) ++n;
      }
    return n;
  }
};

// Reads the PNG `png` into `img`; false when there is none or it cannot be read.
inline bool leer(const fs::path& png, Imagen& img) {
  int n = 0;
  stbi_set_flip_vertically_on_load(0);  // the game's texture loader flips; a screenshot reads top row first
  unsigned char* data = stbi_load(png.string().c_str(), &img.w, &img.h, &n, 4);
  if (!data) return false;
  img.px.assign(data, data + static_cast<size_t>(img.w) * static_cast<size_t>(img.h) * 4);
  stbi_image_free(data);
  return true;
}

// One screenshot of `escena` of the mirrored folder `dir` (see `tomar`), read
// back into `img`; Fallida unless it is the window's 1280x720. `dir` is removed
// afterwards, whatever came of it.
inline Resultado tomarImagen(const fs::path& dir, const std::string& escena, int frames, const std::string& opciones,
                             Imagen& img) {
  const fs::path png = dir / "captura.png";
  Resultado r = tomar(dir, escena, frames, opciones, png);
  if (r.estado == Estado::Hecha) {
    if (!leer(png, img))
      r.estado = Estado::Fallida, r.mensaje = "the screenshot could not be read";
    else if (img.w != 1280 || img.h != 720)
      r.estado = Estado::Fallida,
      r.mensaje = "the screenshot is " + std::to_string(img.w) + "x" + std::to_string(img.h) + ", not 1280x720";
  }
  fs::remove_all(dir);
  return r;
}

}  // namespace captura
