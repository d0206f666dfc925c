#include "engine/log.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {
struct LogState {
  std::mutex mutex;
  std::ofstream file;
  bool quiet = false;
  int counts[3] = {0, 0, 0};
  std::string last;
  std::function<void(LogLevel, std::string_view)> listener;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void logLine(LogLevel level, std::string_view text) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
  s.counts[static_cast<int>(level)]++;
  s.last.assign(text);
  if (level == LogLevel::Error || (level == LogLevel::Warning && !s.quiet)) {
    std::cerr << prefix << text << '\n';
  }
  if (s.file.is_open()) {
    s.file << prefix << text << '\n';
    s.file.flush();
  }
  if (s.listener) s.listener(level, text);
}

void setLogFile(const std::string& path) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
}

void setLogQuiet(bool quiet) { state().quiet = quiet; }

void setLogListener(std::function<void(LogLevel, std::string_view)> listener) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.listener = std::move(listener);
}

int logCount(LogLevel level) { return state().counts[static_cast<int>(level)]; }

const std::string& lastLogLine() { return state().last; }

}  // namespace engine
