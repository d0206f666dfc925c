#pragma once
// Stored key-value settings (int, float, string) in one JSON file in the user's
// data directory ($XDG_DATA_HOME/astrovoyage/settings.json). save() writes a
// temporary file of its own, syncs it and renames it over the old one, so a
// crash mid-save keeps the previous state.
// - Reading drops only the entries that are wrong; a file that is not a settings
//   document starts the game on defaults. Either way a copy of the file as read
//   is kept first under a unique time-stamped name ("settings.json.corrupt-
//   20261218-174000"); when no copy can be kept, this run never saves, so the
//   original is not lost.
// - The first save takes a lock file ("settings.json.lock"): a second running
//   copy is told that another one holds the save and runs without saving.
// - Non-finite floats are refused; invalid UTF-8 in keys and strings is replaced.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Settings {
 public:
  using Value = std::variant<int, float, std::string>;

  explicit Settings(std::string filePath = {});
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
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
  // False when this run does not save (another copy holds the lock, or a damaged
  // file could not be kept aside); the reason says which.
  bool canSave() const { return !readOnly_; }
  const std::string& readOnlyReason() const { return readOnlyReason_; }
  // Where the damaged file read at start was copied (empty when it was sound).
  const std::string& keptAside() const { return keptAside_; }
  size_t size() const { return values_.size(); }

  // Keeps a copy of a stored value the game could not use (a damaged save) beside
  // the file, as "<file>.<what>-<hash>.bad", once per distinct text: the name of
  // the copy (also when an earlier run kept it), empty when none could be written.
  // `written` tells whether this call wrote it.
  std::string keepDamagedValue(std::string_view text, const std::string& what, bool* written = nullptr);

  // Test hook: write the temporary file but stop before the rename, as a crash would.
  bool saveCrashingBeforeRename();

 private:
  bool write(bool crashBeforeRename);
  void store(const std::string& key, Value v);
  void keepAside(const std::string& text, const char* what);
  bool holdLock();
  std::string path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool writeFailed_ = false;  // no retry every frame until something changes
  bool readOnly_ = false;
  bool told_ = false;  // the terminal was told why this run does not save
  int lockFd_ = -1;
  std::string readOnlyReason_;
  std::string keptAside_;
};

// The game's settings store (created on first use in the data directory).
Settings& settings();
// Points the game's settings store at another file (tests, --data-dir).
void resetSettings(const std::string& filePath = {});
// Saves the game's settings store when it exists and has unsaved changes (end of every frame).
void saveSettingsIfLoaded();

}  // namespace engine
