#include "engine/log.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {
struct LogState {
  std::mutex mutex;
  std::ofstream file;
  std::string path;
  uintmax_t fileBytes = 0;
  uintmax_t rotateBytes = kLogRotateBytes;
  bool quiet = false;
  bool toldUnwritable = false;
  int counts[3] = {0, 0, 0};
  std::string last;
  std::function<void(LogLevel, std::string_view)> listener;
};
LogState& state() {
  static LogState s;
  return s;
}

// Cuts a line to the longest UTF-8 prefix of at most kMaxLogLineBytes bytes.
std::string_view cutLine(std::string_view text, size_t& cutBytes) {
  cutBytes = 0;
  if (text.size() <= kMaxLogLineBytes) return text;
  size_t end = kMaxLogLineBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  cutBytes = text.size() - end;
  return text.substr(0, end);
}

// Once per run: the log file cannot be written, so lines go to the terminal only.
void tellUnwritable(LogState& s, const std::string& why) {
  if (s.toldUnwritable) return;
  s.toldUnwritable = true;
  std::cerr << "astrovoyage: cannot write the log file " << s.path << " (" << why
            << "); diagnostic lines go to the terminal only\n";
}

void openFile(LogState& s) {
  s.file.open(s.path, std::ios::app | std::ios::binary);
  if (!s.file.is_open()) {
    tellUnwritable(s, std::strerror(errno));
    return;
  }
  std::error_code ec;
  s.fileBytes = std::filesystem::file_size(s.path, ec);
  if (ec) s.fileBytes = 0;
}

// The file grew past its size: it becomes "<path>.1" (replacing the older one)
// and a fresh file starts.
void rotate(LogState& s) {
  s.file.close();
  std::error_code ec;
  std::filesystem::rename(s.path, s.path + ".1", ec);
  if (ec) {
    tellUnwritable(s, "cannot rotate it: " + ec.message());
    return;
  }
  openFile(s);
}
}  // namespace

void logLine(LogLevel level, std::string_view text) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
  s.counts[static_cast<int>(level)]++;
  size_t cut = 0;
  std::string line(prefix);
  line += cutLine(text, cut);
  if (cut) line += " ... (" + std::to_string(cut) + " more bytes)";
  const std::string_view body = std::string_view(line).substr(std::strlen(prefix));
  s.last.assign(body);
  if (level == LogLevel::Error || (level == LogLevel::Warning && !s.quiet)) std::cerr << line << '\n';
  if (s.file.is_open()) {
    if (s.fileBytes > 0 && s.fileBytes + line.size() + 1 > s.rotateBytes) rotate(s);
    if (s.file.is_open()) {
      s.file << line << '\n';
      s.file.flush();
      s.fileBytes += line.size() + 1;
      if (!s.file) {
        s.file.close();
        tellUnwritable(s, "a write failed");
      }
    }
  }
  if (s.listener) s.listener(level, body);
}

void setLogFile(const std::string& path) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  s.path = path;
  s.toldUnwritable = false;
  if (!path.empty()) openFile(s);
}

void setLogRotateBytes(uintmax_t bytes) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.rotateBytes = bytes;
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
