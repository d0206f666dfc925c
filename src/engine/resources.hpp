#pragma once
// Resources under resources/: text files read whole, JSON templates and scenes.
// Paths are relative ("archivosDatas/elementos", "enemigos/Enemigo3"); absolute
// paths and ".." are refused, so data can never reach outside the folder.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world.hpp"

namespace engine {

class Resources {
 public:
  // The resources folder: $ASTROVOYAGE_RESOURCES, else next to the executable,
  // else the source tree's.
  static const std::string& root();
  static void setRoot(std::string dir);
  // False for absolute paths, empty paths and paths with "..".
  static bool isSafePath(std::string_view relative);
  // Full file path for a relative one (no extension added); empty when unsafe.
  static std::string fullPath(std::string_view relative);
  static bool fileExists(std::string_view relativeWithExtension);

  // Text resource read whole, bytes unchanged: tries "<path>.txt", then the path itself.
  static std::optional<std::string> readText(std::string_view path);
  // Template JSON "<path>.json" (cached); null with a log line when missing or malformed.
  static const Json* templateJson(std::string_view path);
  static bool templateExists(std::string_view path);
  // Every template directly in a folder, sorted by name ("enemigos" -> "enemigos/Enemigo1", ...).
  static std::vector<std::string> templatesIn(std::string_view folder);
  // Scene JSON "scenes/<name>.json" (cached).
  static const Json* sceneJson(std::string_view name);
  // Any JSON file "<path>.json" (cached); null when missing or malformed.
  static const Json* json(std::string_view path);
  // The text of "<path>.json" as it stands (not parsed, not cached); none when the path
  // is unsafe or the file cannot be read.
  static std::optional<std::string> jsonText(std::string_view path);
  static void clearCache();
  // Counts the calls to clearCache (and setRoot): what was built from a file read before
  // a change of count may be out of date.
  static uint64_t generation();
};

}  // namespace engine
