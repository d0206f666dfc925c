#pragma once
// Stored key-value settings (int, float, string) in one JSON file in the user's
// data directory ($XDG_DATA_HOME/astrovoyage/settings.json). save() writes a
// temporary file, syncs it and renames it over the old one, so a crash mid-save
// keeps the previous state. A corrupt file at start is kept aside as
// "settings.json.corrupt" and the game starts with defaults.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class Settings {
 public:
  using Value = std::variant<int, float, std::string>;

  explicit Settings(std::string filePath = {});
  // The data directory: $ASTROVOYAGE_DATA_DIR, else $XDG_DATA_HOME/astrovoyage,
  // else ~/.local/share/astrovoyage (created when missing).
  static std::string defaultDataDir();
  static void setDataDir(std::string dir);
  static const std::string& dataDir();

  bool hasKey(const std::string& key) const;
  int getInt(const std::string& key, int fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0.0f) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  void setInt(const std::string& key, int v);
  void setFloat(const std::string& key, float v);
  void setString(const std::string& key, const std::string& v);
  void deleteKey(const std::string& key);
  void deleteAll();

  // Writes atomically; false (with a log line) when the file cannot be written.
  bool save();
  bool saveIfDirty();
  bool dirty() const { return dirty_; }
  // Reads the file again (drops unsaved changes).
  void reload();
  const std::string& path() const { return path_; }
  size_t size() const { return values_.size(); }

  // Test hook: write the temporary file but stop before the rename, as a crash would.
  bool saveCrashingBeforeRename();

 private:
  bool write(bool crashBeforeRename);
  std::string path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

// The game's settings store (created on first use in the data directory).
Settings& settings();
// Points the game's settings store at another file (tests, --data-dir).
void resetSettings(const std::string& filePath = {});
// Saves the game's settings store when it exists and has unsaved changes (end of every frame).
void saveSettingsIfLoaded();

}  // namespace engine
