#include "engine/settings.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/log.hpp"

namespace fs = std::filesystem;

namespace engine {

namespace {
std::string g_dataDir;
std::unique_ptr<Settings> g_settings;
}  // namespace

std::string Settings::defaultDataDir() {
  if (const char* d = std::getenv("ASTROVOYAGE_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/astrovoyage";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/astrovoyage";
  return "astrovoyage-data";
}

void Settings::setDataDir(std::string dir) { g_dataDir = std::move(dir); }

const std::string& Settings::dataDir() {
  if (g_dataDir.empty()) g_dataDir = defaultDataDir();
  std::error_code ec;
  fs::create_directories(g_dataDir, ec);
  return g_dataDir;
}

Settings::Settings(std::string filePath) : path_(std::move(filePath)) {
  if (path_.empty()) path_ = dataDir() + "/settings.json";
  reload();
}

void Settings::reload() {
  values_.clear();
  dirty_ = false;
  std::ifstream f(path_, std::ios::binary);
  if (!f) return;  // first start
  std::ostringstream ss;
  ss << f.rdbuf();
  std::string text = ss.str();
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  bool ok = !j.is_discarded() && j.is_object();
  if (ok) {
    for (auto it = j.begin(); it != j.end() && ok; ++it) {
      const auto& v = it.value();
      if (v.is_object() && v.size() == 1) {
        if (v.contains("i") && v["i"].is_number_integer()) {
          auto x = v["i"].get<int64_t>();
          values_[it.key()] = static_cast<int>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
        } else if (v.contains("f") && v["f"].is_number()) {
          values_[it.key()] = static_cast<float>(v["f"].get<double>());
        } else if (v.contains("s") && v["s"].is_string()) {
          values_[it.key()] = v["s"].get<std::string>();
        } else {
          ok = false;
        }
      } else {
        ok = false;
      }
    }
  }
  if (!ok) {
    values_.clear();
    std::string aside = path_ + ".corrupt";
    std::error_code ec;
    fs::rename(path_, aside, ec);
    logError("settings file ", path_, " is corrupt; kept aside as ", aside, " and starting with defaults");
  }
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
void Settings::setInt(const std::string& key, int v) {
  auto it = values_.find(key);
  if (it != values_.end() && std::holds_alternative<int>(it->second) && std::get<int>(it->second) == v) return;
  values_[key] = v;
  dirty_ = true;
}
void Settings::setFloat(const std::string& key, float v) {
  auto it = values_.find(key);
  if (it != values_.end() && std::holds_alternative<float>(it->second) && std::get<float>(it->second) == v) return;
  values_[key] = v;
  dirty_ = true;
}
void Settings::setString(const std::string& key, const std::string& v) {
  auto it = values_.find(key);
  if (it != values_.end() && std::holds_alternative<std::string>(it->second) && std::get<std::string>(it->second) == v)
    return;
  values_[key] = v;
  dirty_ = true;
}
void Settings::deleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}
void Settings::deleteAll() {
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool Settings::save() { return write(false); }
bool Settings::saveIfDirty() { return dirty_ ? write(false) : true; }
bool Settings::saveCrashingBeforeRename() { return write(true); }

bool Settings::write(bool crashBeforeRename) {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) {
    if (std::holds_alternative<int>(v))
      j[k] = {{"i", std::get<int>(v)}};
    else if (std::holds_alternative<float>(v))
      j[k] = {{"f", static_cast<double>(std::get<float>(v))}};
    else
      j[k] = {{"s", std::get<std::string>(v)}};
  }
  std::string text = j.dump(1);
  std::error_code ec;
  fs::path target(path_);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::string tmp = path_ + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    logError("cannot write settings to ", tmp, ": ", std::strerror(errno));
    return false;
  }
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      logError("cannot write settings to ", tmp, ": ", std::strerror(errno));
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    logError("cannot sync settings file ", tmp, ": ", std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  if (crashBeforeRename) return true;
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    logError("cannot replace settings file ", path_, ": ", std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  dirty_ = false;
  return true;
}

Settings& settings() {
  if (!g_settings) g_settings = std::make_unique<Settings>();
  return *g_settings;
}

void resetSettings(const std::string& filePath) {
  if (g_settings) g_settings->saveIfDirty();
  g_settings = std::make_unique<Settings>(filePath);
}

void saveSettingsIfLoaded() {
  if (g_settings) g_settings->saveIfDirty();
}

}  // namespace engine
