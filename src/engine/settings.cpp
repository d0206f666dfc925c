#include "engine/settings.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "engine/text.hpp"

namespace fs = std::filesystem;

namespace engine {

namespace {
std::string g_dataDir;
std::unique_ptr<Settings> g_settings;

// A line on the terminal, once per flag.
void tellOnce(bool& told, const std::string& text) {
  if (told) return;
  told = true;
  std::cerr << "astrovoyage: " << text << '\n';
}

// The text with every invalid UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(std::string_view text) {
  std::string dumped = nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return nlohmann::json::parse(dumped).get<std::string>();
}

// A key for log lines: long or strange keys are cut to something readable.
std::string shownKey(const std::string& key) {
  std::string shown = key;
  if (shown.size() > 80) {
    shown.resize(80);
    shown += "...";
  }
  return shown;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// The whole file into `text`: 0, or the error (ENOENT when there is no file).
int readWhole(const std::string& path, std::string& text) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      return err;
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return 0;
}

// One stored entry {"i": n}, {"f": x} or {"s": "..."}; why it is wrong otherwise.
std::optional<Settings::Value> readEntry(const nlohmann::json& v, std::string& why) {
  if (!v.is_object() || v.size() != 1) return why = "is not one typed value", std::nullopt;
  if (auto i = v.find("i"); i != v.end()) {
    if (!i->is_number_integer()) return why = "\"i\" is not a whole number", std::nullopt;
    int64_t x = i->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(i->get<uint64_t>(), INT64_MAX))
                                        : i->get<int64_t>();
    return static_cast<int>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
  }
  if (auto f = v.find("f"); f != v.end()) {
    if (!f->is_number()) return why = "\"f\" is not a number", std::nullopt;
    double d = f->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
      return why = "\"f\" is not a finite float", std::nullopt;
    return static_cast<float>(d);
  }
  if (auto s = v.find("s"); s != v.end()) {
    if (!s->is_string()) return why = "\"s\" is not a string", std::nullopt;
    return s->get<std::string>();
  }
  return why = "has no \"i\", \"f\" or \"s\"", std::nullopt;
}
}  // namespace

std::string Settings::defaultDataDir() {
  if (const char* d = std::getenv("ASTROVOYAGE_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/astrovoyage";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/astrovoyage";
  return "astrovoyage-data";
}

void Settings::setDataDir(std::string dir) { g_dataDir = std::move(dir); }

const std::string& Settings::dataDir() {
  static bool told = false;
  if (g_dataDir.empty()) g_dataDir = defaultDataDir();
  std::error_code ec;
  fs::create_directories(g_dataDir, ec);
  if (ec || ::access(g_dataDir.c_str(), W_OK) != 0)
    tellOnce(told, "the data folder " + g_dataDir + " cannot be written (" +
                       (ec ? ec.message() : std::string(std::strerror(errno))) +
                       "); settings and the log will not be saved");
  return g_dataDir;
}

Settings::Settings(std::string filePath) : path_(std::move(filePath)) {
  if (path_.empty()) path_ = dataDir() + "/settings.json";
  reload();
}

Settings::~Settings() {
  if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the lock
}

void Settings::reload() {
  values_.clear();
  dirty_ = false;
  std::string text;
  if (int err = readWhole(path_, text); err == ENOENT) {
    return;  // first start
  } else if (err != 0) {
    // A file that is there but cannot be read (another user's, a folder in its
    // place, a read error) may hold the player's save: it is never written over.
    readOnly_ = true;
    readOnlyReason_ = "the settings file " + path_ + " cannot be read (" + std::strerror(err) + ")";
    logError(readOnlyReason_, "; running on defaults without saving, so the file is left as it is");
    tellOnce(told_, readOnlyReason_ + "; running on defaults without saving, so the file is left as it is");
    return;
  }
  // Invalid bytes would make the whole document unreadable: they are replaced
  // (JSON's own characters are ASCII, so the structure is kept).
  const std::string clean = validUtf8(text);
  bool damaged = clean != text;
  nlohmann::json j;
  if (jsonNestingDepth(clean) <= kMaxJsonDepth) j = nlohmann::json::parse(clean, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    keepAside(text, "is not a settings document");
    logError("settings file ", path_, " is not a settings document; starting with defaults");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    std::string why;
    if (auto v = readEntry(it.value(), why)) {
      values_[it.key()] = std::move(*v);
    } else {
      logWarning("settings file ", path_, ": entry \"", shownKey(it.key()), "\" ", why, "; dropped");
      damaged = true;
    }
  }
  if (damaged) keepAside(text, "had damaged entries");
}

// Writes the bytes read to a new file next to the original, named with the time
// and a number ("settings.json.corrupt-20261218-174000", "...-2", ...); when no
// copy can be made, this run never writes over the original.
void Settings::keepAside(const std::string& text, const char* what) {
  const std::string base = path_ + ".corrupt-" + utcStamp();
  for (int n = 1; n <= 100; ++n) {
    std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
    int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) {
      keptAside_ = aside;
      logWarning("settings file ", path_, " ", what, "; a copy is kept as ", aside);
      return;
    }
    ::unlink(aside.c_str());
    break;
  }
  readOnly_ = true;
  readOnlyReason_ = "the settings file " + path_ + " " + what + " and no copy of it could be kept";
  logError(readOnlyReason_, "; running without saving");
  tellOnce(told_, readOnlyReason_ + "; running without saving so the original is not lost");
}

std::string Settings::keepDamagedValue(std::string_view text, const std::string& what, bool* written) {
  if (written) *written = false;
  uint64_t h = 14695981039346656037ull;  // FNV-1a: the same text always gets the same name
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  const std::string copy = path_ + "." + what + "-" + hex + ".bad";
  std::error_code ec;
  if (fs::exists(copy, ec)) return copy;
  int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? copy : std::string();
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(copy.c_str());
    return {};
  }
  if (written) *written = true;
  return copy;
}

bool Settings::hasKey(const std::string& key) const { return values_.count(key) > 0; }

int Settings::getInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
  return std::get<int>(it->second);
}
float Settings::getFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<float>(it->second)) return fallback;
  return std::get<float>(it->second);
}
std::string Settings::getString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
  return std::get<std::string>(it->second);
}

void Settings::store(const std::string& rawKey, Value v) {
  std::string key = validUtf8(rawKey);
  if (key != rawKey) logWarning("settings key \"", shownKey(key), "\" had invalid UTF-8; bytes replaced");
  auto it = values_.find(key);
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  dirty_ = true;
  writeFailed_ = false;
}

void Settings::setInt(const std::string& key, int v) { store(key, v); }
void Settings::setFloat(const std::string& key, float v) {
  if (!std::isfinite(v)) {
    logError("settings: refused to store ", v, " under \"", shownKey(key), "\" (not a finite number)");
    return;
  }
  store(key, v);
}
void Settings::setString(const std::string& key, const std::string& v) {
  std::string clean = validUtf8(v);
  if (clean != v) logWarning("settings value of \"", shownKey(key), "\" had invalid UTF-8; bytes replaced");
  store(key, std::move(clean));
}
void Settings::deleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_ = true, writeFailed_ = false;
}
void Settings::deleteAll() {
  if (!values_.empty()) dirty_ = true, writeFailed_ = false;
  values_.clear();
}

bool Settings::save() { return write(false); }
// After a failed write the next try waits for the next change (no retry every frame).
bool Settings::saveIfDirty() { return dirty_ && !writeFailed_ ? write(false) : !writeFailed_; }
bool Settings::saveCrashingBeforeRename() { return write(true); }

// The lock file beside the settings: one running copy saves, another is told so
// and runs without saving (the lock goes with the process that holds it).
bool Settings::holdLock() {
  if (lockFd_ >= 0) return true;
  if (readOnly_) return false;
  std::string lock = path_ + ".lock";
  int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no lock possible here: the write itself will say what is wrong
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    readOnly_ = true;
    readOnlyReason_ = "another running copy of the game holds the save (" + lock + ")";
    logError(readOnlyReason_, "; this one runs without saving");
    tellOnce(told_, readOnlyReason_ + "; this one runs without saving");
    return false;
  }
  lockFd_ = fd;
  // Temporary files left by a writer that died mid-save.
  std::error_code ec;
  fs::path target(path_);
  const std::string stem = target.filename().string() + ".tmp-";
  for (auto& e : fs::directory_iterator(target.has_parent_path() ? target.parent_path() : fs::path("."), ec))
    if (e.path().filename().string().rfind(stem, 0) == 0) fs::remove(e.path(), ec);
  return true;
}

bool Settings::write(bool crashBeforeRename) {
  if (readOnly_ || !holdLock()) return false;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) {
    if (std::holds_alternative<int>(v))
      j[k] = {{"i", std::get<int>(v)}};
    else if (std::holds_alternative<float>(v))
      j[k] = {{"f", static_cast<double>(std::get<float>(v))}};
    else
      j[k] = {{"s", std::get<std::string>(v)}};
  }
  std::string text = j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  auto fail = [&](const std::string& what) {
    writeFailed_ = true;
    logError(what);
    tellOnce(told_, what + "; progress is not being saved");
    return false;
  };
  std::error_code ec;
  fs::path target(path_);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // A temporary name of this write only, so two writers never share one.
  std::string tmp = path_ + ".tmp-XXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return fail("cannot write settings next to " + path_ + ": " + std::strerror(errno));
  ::fchmod(fd, 0644);
  if (!writeAll(fd, text) || ::fsync(fd) != 0) {
    std::string why = std::strerror(errno);
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail("cannot write settings to " + tmp + ": " + why);
  }
  if (::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return fail("cannot write settings to " + tmp + ": " + std::strerror(errno));
  }
  if (crashBeforeRename) return true;
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return fail("cannot replace settings file " + path_ + ": " + why);
  }
  // Make the rename itself durable.
  std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  dirty_ = false;
  writeFailed_ = false;
  return true;
}

Settings& settings() {
  if (!g_settings) g_settings = std::make_unique<Settings>();
  return *g_settings;
}

void resetSettings(const std::string& filePath) {
  if (g_settings) g_settings->saveIfDirty();
  g_settings.reset();  // lets go of its lock before the next one reads
  g_settings = std::make_unique<Settings>(filePath);
}

void saveSettingsIfLoaded() {
  if (g_settings) g_settings->saveIfDirty();
}

}  // namespace engine
