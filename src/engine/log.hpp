#pragma once
// Debug log: every line goes to the log file once one is set; warnings and
// errors also go to stderr (debug lines such as pickups stay out of the terminal).
// Lines longer than kMaxLogLineBytes are cut; the file is rotated at a size
// (the previous one kept as "<file>.1"); a log file that cannot be written is
// said once on the terminal.
// File lines are kept in a buffer and written out by flushLog (the world calls
// it at the end of every frame; it writes when a sixtieth of a second of real
// time has gone by since the last write, or the buffer is filling), when the
// file is closed or rotated, at exit, and from the handlers of the fatal and
// stopping signals (crash, abort, kill, interrupt, hang-up, quit), so a crash
// or a kill loses no line. Errors are written at once.
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void logLine(LogLevel level, std::string_view text);
inline constexpr size_t kMaxLogLineBytes = 2000;
inline constexpr uintmax_t kLogRotateBytes = 4u << 20;

void setLogFile(const std::string& path);  // empty closes it
// Writes the buffered lines when one is due (always: at once).
void flushLog(bool always = false);
void setLogRotateBytes(uintmax_t bytes);   // tests: a smaller rotation size
void setLogQuiet(bool quiet);              // tests: keep stderr clean (file still written)
// Number of warning and error lines written since start (tests use it).
int logCount(LogLevel level);
const std::string& lastLogLine();
// Tests: sees every line as it is written (empty function removes it).
void setLogListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... A>
std::string concat(const A&... parts) {
  std::ostringstream os;
  os.imbue(std::locale::classic());
  (os << ... << parts);
  return os.str();
}

template <class... A> void logInfo(const A&... parts) { logLine(LogLevel::Info, concat(parts...)); }
template <class... A> void logWarning(const A&... parts) { logLine(LogLevel::Warning, concat(parts...)); }
template <class... A> void logError(const A&... parts) { logLine(LogLevel::Error, concat(parts...)); }

}  // namespace engine
