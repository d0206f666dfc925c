// The log file keeps its lines in a buffer between writes: a game that is
// stopped in any way it can be (a crash, an abort, a kill, an interrupt, a
// hang-up, an exit, or a hard kill after a frame has ended) still leaves its
// last lines in the file.
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "../leer_archivo.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

enum class End { SentSignal, Abort, Fault, Exit, KilledAfterFrame };

struct Row {
  const char* name;
  End end;
  int signal;  // for SentSignal
};

// Runs a child that logs some lines and ends as the row says; returns the log it left.
std::string childLog(const Row& r, const fs::path& log, int& status) {
  int ready[2];
  EXPECT_EQ(::pipe(ready), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    setLogQuiet(true);
    setLogFile(log.string());
    World world;
    for (int i = 1; i <= 3; ++i) logInfo("last line ", i);
    if (r.end == End::KilledAfterFrame) {
      // A write is due at a frame's end once a sixtieth of a second has gone by.
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
      world.step(0.02);
    }
    switch (r.end) {
      case End::Abort:
        std::abort();
      case End::Fault: {
        void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        *static_cast<volatile char*>(page) = 1;
        ::_exit(90);  // not reached
      }
      case End::Exit:
        std::exit(0);
      case End::SentSignal:
      case End::KilledAfterFrame:
        break;
    }
    if (r.end == End::KilledAfterFrame) logInfo("after the frame");
    char one = 1;
    if (::write(ready[1], &one, 1) != 1) ::_exit(91);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char got = 0;
  if (r.end == End::SentSignal || r.end == End::KilledAfterFrame) {
    EXPECT_EQ(::read(ready[0], &got, 1), 1) << r.name;
    ::kill(pid, r.end == End::KilledAfterFrame ? SIGKILL : r.signal);
  }
  ::close(ready[0]);
  ::waitpid(pid, &status, 0);
  return leerArchivo(log);
}
}  // namespace

TEST(LogKept, AStoppedGameLeavesItsLastLinesInTheFile) {
  const Row rows[] = {
      {"terminated", End::SentSignal, SIGTERM},
      {"interrupted", End::SentSignal, SIGINT},
      {"hung up", End::SentSignal, SIGHUP},
      {"quit", End::SentSignal, SIGQUIT},
      {"aborted", End::Abort, 0},
      {"crashed", End::Fault, 0},
      {"exited", End::Exit, 0},
      {"killed hard after a frame", End::KilledAfterFrame, 0},
  };
  const fs::path dir = fs::temp_directory_path() / ("astro-log-kept-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const Row& r : rows) {
    const fs::path log = dir / (std::string(r.name) + ".log");
    int status = 0;
    const std::string text = childLog(r, log, status);
    if (r.end == End::Exit) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << r.name;
    } else {
      EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << r.name << ": the child should not end well";
    }
    if (r.end == End::KilledAfterFrame) {
      // Lines of a frame that ended are in the file; a hard kill cannot be caught,
      // so what came after is not asked for.
      EXPECT_EQ(text.substr(0, text.find("after the frame")), "last line 1\nlast line 2\nlast line 3\n") << r.name;
    } else {
      EXPECT_EQ(text, "last line 1\nlast line 2\nlast line 3\n") << r.name;
    }
  }
  fs::remove_all(dir);
}

TEST(LogKept, ClosingOrSwitchingTheFileWritesWhatWasBuffered) {
  const fs::path dir = fs::temp_directory_path() / ("astro-log-switch-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  setLogQuiet(true);
  setLogFile((dir / "a.log").string());
  logInfo("to a");
  setLogFile((dir / "b.log").string());
  logInfo("to b");
  flushLog(true);
  EXPECT_EQ(leerArchivo(dir / "b.log"), "to b\n");
  logInfo("to b again");
  setLogFile({});
  setLogQuiet(false);
  EXPECT_EQ(leerArchivo(dir / "a.log"), "to a\n");
  EXPECT_EQ(leerArchivo(dir / "b.log"), "to b\nto b again\n");
  fs::remove_all(dir);
}
