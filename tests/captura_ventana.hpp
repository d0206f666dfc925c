#pragma once
// Screenshot tests: a resources folder that mirrors the game's (so a test can
// add its own scenes and animations), and one run of the game executable in a
// window (on the display, or under xvfb-run) that writes a PNG of a scene.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace captura {

namespace fs = std::filesystem;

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
};

// Runs the game on `escena` of the mirrored folder `dir` for `frames` frames
// (plus `opciones`) and writes `png`. Omitida when there is no executable, no
// display and no xvfb-run, or the display cannot be opened.
inline Resultado tomar(const fs::path& dir, const std::string& escena, int frames, const std::string& opciones,
                       const fs::path& png) {
  const fs::path exe = fs::path(ASTRO_BINARY_DIR) / "astrovoyage";
  if (!fs::exists(exe)) return {Estado::Omitida, "no game executable at " + exe.string()};
  // The system GL, X and D-Bus libraries keep some memory until exit: name them to the leak checker.
  std::string command = std::string("LSAN_OPTIONS=suppressions='") + ASTRO_FIXTURE_DIR + "/../lsan.supp' " +
                        "ASTROVOYAGE_RESOURCES='" + dir.string() + "' '" + exe.string() + "' --scene " + escena +
                        " --frames " + std::to_string(frames) + " " + opciones + " --data-dir '" +
                        (dir / "datos").string() + "' --screenshot '" + png.string() + "' > '" +
                        (dir / "salida.txt").string() + "' 2>&1";
  if (!std::getenv("DISPLAY")) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) return {Estado::Omitida, "no display and no xvfb-run"};
    command = "xvfb-run -a -s '-screen 0 1280x720x24' sh -c \"" + command + "\"";
  }
  const int status = std::system(command.c_str());
  if (fs::exists(png)) return {Estado::Hecha, {}};
  std::ifstream log(dir / "salida.txt");
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return {Estado::Omitida, "no display could be opened: " + text};
  return {Estado::Fallida, "no screenshot (status " + std::to_string(status) + "): " + text};
}

}  // namespace captura
