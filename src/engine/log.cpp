#include "engine/log.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>

namespace engine {
namespace {
constexpr size_t kBufferBytes = 64 << 10;  // well above a frame's lines
constexpr size_t kEarlyFlushBytes = 48 << 10;
constexpr auto kFlushEvery = std::chrono::microseconds(1'000'000 / 60);

struct LogState {
  std::mutex mutex;
  int fd = -1;
  std::string path;
  uintmax_t fileBytes = 0;  // on disk and in the buffer
  uintmax_t rotateBytes = kLogRotateBytes;
  bool quiet = false;
  bool toldUnwritable = false;
  int counts[3] = {0, 0, 0};
  std::string last;
  std::function<void(LogLevel, std::string_view)> listener;
  std::chrono::steady_clock::time_point lastWrite{};
  // The lines not yet in the file: buffer[written, used). A signal handler
  // reads these, so used moves on only once a line is whole in the buffer.
  char buffer[kBufferBytes];
  std::atomic<size_t> used{0};
  std::atomic<size_t> written{0};
  ~LogState();
};
LogState& state() {
  static LogState s;
  return s;
}

// Writes all of [data, data + n) to fd; false when a write fails.
bool writeAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

void tellUnwritable(LogState& s, const std::string& why);

void closeFile(LogState& s) {
  if (s.fd >= 0) ::close(s.fd);
  s.fd = -1;
}

// Writes the buffer out (the mutex held).
void writeBuffer(LogState& s) {
  const size_t n = s.used.load();
  if (n == 0) return;
  s.lastWrite = std::chrono::steady_clock::now();
  bool failed = false;
  while (s.fd >= 0 && s.written < n) {
    const ssize_t w = ::write(s.fd, s.buffer + s.written, n - s.written);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) {
      failed = true;
      break;
    }
    s.written += static_cast<size_t>(w);
  }
  s.used = 0;
  s.written = 0;
  if (failed) {
    closeFile(s);
    tellUnwritable(s, "a write failed");
  }
}

std::atomic<LogState*> g_signalState{nullptr};

LogState::~LogState() {
  g_signalState = nullptr;
  writeBuffer(*this);
  closeFile(*this);
}

// ---- Signals: what is in the buffer goes to the file before the game stops.
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT, SIGHUP, SIGQUIT};
struct sigaction g_previous[65];

bool isFault(int sig) { return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL; }

void onSignal(int sig, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  if (LogState* s = g_signalState.exchange(nullptr)) {
    const size_t n = s->used.load(), from = s->written.load();
    if (s->fd >= 0 && n > from && writeAll(s->fd, s->buffer + from, n - from)) s->written = n;
    g_signalState = s;
  }
  errno = savedErrno;
  const struct sigaction& old = g_previous[sig];
  if (old.sa_flags & SA_SIGINFO) {
    old.sa_sigaction(sig, info, context);
  } else if (old.sa_handler == SIG_IGN) {
    return;
  } else if (old.sa_handler != SIG_DFL) {
    old.sa_handler(sig);
  } else {
    // Back to the default action: a fault comes again when the handler
    // returns; a sent signal is sent again.
    ::sigaction(sig, &old, nullptr);
    if (!isFault(sig) || !info || info->si_code <= 0) ::raise(sig);
  }
}

void installSignalHandlers(LogState& s) {
  static bool installed = false;
  g_signalState = &s;
  if (installed) return;
  installed = true;
  for (int sig : kSignals) {
    struct sigaction now{};
    now.sa_sigaction = onSignal;
    now.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&now.sa_mask);
    ::sigaction(sig, &now, &g_previous[sig]);
  }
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
  s.fd = ::open(s.path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (s.fd < 0) {
    tellUnwritable(s, std::strerror(errno));
    return;
  }
  installSignalHandlers(s);
  std::error_code ec;
  s.fileBytes = std::filesystem::file_size(s.path, ec);
  if (ec) s.fileBytes = 0;
}

// The file grew past its size: it becomes "<path>.1" (replacing the older one)
// and a fresh file starts.
void rotate(LogState& s) {
  writeBuffer(s);
  closeFile(s);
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
  if (s.fd >= 0) {
    if (s.fileBytes > 0 && s.fileBytes + line.size() + 1 > s.rotateBytes) rotate(s);
    if (s.fd >= 0) {
      line += '\n';
      if (s.used + line.size() > kBufferBytes) writeBuffer(s);
      const size_t at = s.used.load();
      std::memcpy(s.buffer + at, line.data(), line.size());
      s.used = at + line.size();
      s.fileBytes += line.size();
      if (level == LogLevel::Error || s.used > kEarlyFlushBytes) writeBuffer(s);
    }
  }
  if (s.listener) s.listener(level, body);
}

void setLogFile(const std::string& path) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  writeBuffer(s);
  closeFile(s);
  s.path = path;
  s.toldUnwritable = false;
  if (!path.empty()) openFile(s);
}

void flushLog(bool always) {
  auto& s = state();
  if (s.used.load() == 0) return;
  std::lock_guard lock(s.mutex);
  if (always || std::chrono::steady_clock::now() - s.lastWrite >= kFlushEvery) writeBuffer(s);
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
