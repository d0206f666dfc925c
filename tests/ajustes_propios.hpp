#pragma once
// A settings file of the test's own, in the temporary folder: scenes and
// templates read and save settings (the language, the sound switch, the saved
// game), and the tests run side by side. The file starts empty; at the end what
// is pending is saved, the game goes back to its default settings file and the
// test's file is removed with the lock file beside it.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/settings.hpp"

namespace prueba {

class AjustesPropios {
 public:
  // `nombre` starts the file's name (the process and a serial number end it).
  explicit AjustesPropios(const std::string& nombre = "ajustes") {
    static int serie = 0;
    ruta_ = (std::filesystem::temp_directory_path() /
             ("astro_" + nombre + "_" + std::to_string(::getpid()) + "_" + std::to_string(serie++) + ".json"))
                .string();
    std::filesystem::remove(ruta_);
    engine::resetSettings(ruta_);
  }
  ~AjustesPropios() {
    engine::resetSettings();
    std::filesystem::remove(ruta_);
    std::filesystem::remove(ruta_ + ".lock");
  }
  AjustesPropios(const AjustesPropios&) = delete;
  AjustesPropios& operator=(const AjustesPropios&) = delete;

  const std::string& ruta() const { return ruta_; }
  // Reads the file again, as the next run of the game would.
  void releer() const { engine::resetSettings(ruta_); }

 private:
  std::string ruta_;
};

}  // namespace prueba
