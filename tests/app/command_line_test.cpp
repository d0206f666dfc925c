// Bad command lines exit with 2, say what is wrong and show the usage.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

namespace {

// Runs the built game through a shell with a given argument string and checks what a user would
// see: the exit code and the printed text. `runGame` starts the process, collects its output and
// returns both in a `GameRun`. The tests feed it tables of command lines or one scripted run and
// look for fragments of the output. The runs go one after another and share one data folder, so
// what a run leaves there is still present for the next.
struct GameRun {
  // Stays -1 when the shell cannot be started; no test expects that value, so such a run fails its
  // check instead of passing as a 0 or a 2.
  int rc = -1;
  std::string output;
};

GameRun runGame(const std::string& args) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(ASTRO_BINARY_DIR) / "testdata" / "command_line";
  fs::create_directories(dir);
  // The quotes keep paths with spaces whole, while `args` is left bare so the shell splits it:
  // `--scene ''` reaches the game as an option followed by an empty argument. `popen` reads
  // standard output only, so `2>&1` is what brings the error messages into `output`.
  std::string cmd = std::string("ASTROVOYAGE_DATA_DIR=\"") + dir.string() + "\" \"" + ASTRO_BINARY_DIR +
                    "/astrovoyage\" " + args + " 2>&1";
  GameRun r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  // The pipe is drained to its end before `pclose`, which waits for the process: a run with much
  // output would otherwise block on a full pipe.
  size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  int status = ::pclose(p);
  // `pclose` gives a wait status, not the exit code itself, so the code has to be extracted; an
  // abnormal end becomes -1.
  r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace

TEST(CommandLine, BadOptionsExitWithTwoAndSayWhy) {
  struct Case {
    const char* args;
    int rc;
    // A fragment looked for anywhere in the output; an empty one always matches, so that row
    // checks the exit code alone.
    const char* says;
  };
  // Rows expecting 0 are accepted command lines, such as a repeated `--press`, where a repeated
  // `--frames` is refused.
  const Case cases[] = {
      {"--frames 99999999999", 2, "--frames 99999999999 is too large (at most 2147483647)"},
      {"--frames -1", 2, "--frames needs a whole number >= 0"},
      {"--frames -99999999999999999999", 2, "--frames needs a whole number >= 0"},
      {"--frames 1.5", 2, "--frames needs a whole number >= 0"},
      {"--frames", 2, "--frames needs a value"},
      {"--seed 99999999999999999999", 2, "--seed 99999999999999999999 is too large"},
      {"--bench-frames 0", 2, "--bench-frames needs a whole number >= 1"},
      {"--scene ''", 2, "--scene needs a scene name"},
      {"--scene list", 2, "\"list\" is the scene list, not a scene"},
      {"--data-dir ''", 2, "--data-dir needs a folder"},
      {"--window-size 100x100", 2, "--window-size needs WIDTHxHEIGHT, from 320x240 to 7680x4320 (got \"100x100\")"},
      {"--window-size 1920", 2, "--window-size needs WIDTHxHEIGHT"},
      {"--window-size 1920x1080x2", 2, "--window-size needs WIDTHxHEIGHT"},
      {"--press P", 2, "--press needs KEY@FRAME[-FRAME] or click:X,Y@FRAME (got \"P\")"},
      {"--press Nope@3", 2, "--press: no key named \"Nope\""},
      {"--press S@9-3", 2, "--press needs KEY@FRAME"},
      {"--press click:10@3", 2, "--press needs KEY@FRAME"},
      {"--screenshot-dir ''", 2, "--screenshot-dir needs a folder"},
      {"--screenshot-dir", 2, "--screenshot-dir needs a value"},
      {"--headless --frames 1 --scene showcase --screenshot-dir shots", 0, "need a window; ignored with --headless"},
      {"--bogus", 2, "unknown option --bogus"},
      {"--headless --frames 1 --scene ../secrets", 2, "no scene named \"../secrets\""},
      {"--headless --autopilot --stop-at", 2, "--stop-at needs a value"},
      {"--headless --autopilot --stop-at :2", 2, "--stop-at needs a scene name"},
      {"--headless --autopilot --stop-at planeta:0", 2, "--stop-at entry needs a whole number >= 1"},
      {"--headless --autopilot --stop-at planeta:1:-5", 2, "--stop-at seconds needs a whole number >= 0"},
      {"--headless --autopilot --stop-at planeta:x", 2, "--stop-at entry needs a whole number >= 1"},
      {"--headless --autopilot --scene planeta --stop-at planeta", 2, "--stop-at works with the headless voyage only"},
      {"--autopilot --stop-at planeta", 2, "--stop-at works with the headless voyage only"},
      {"--headless --autopilot --stop-at nowhere", 2, "--stop-at: no scene named \"nowhere\""},
      {"--headless --press P@3-2147483647", 2, "--press 2147483647 is too large (at most 2147483646)"},
      {"--headless --press P@2147483647", 2, "--press 2147483647 is too large"},
      {"--headless --frames 1 --frames 2", 2, "--frames is given twice"},
      {"--headless --headless --frames 1", 2, "--headless is given twice"},
      {"--headless --frames 1 --scene practica --scene planeta", 2, "--scene is given twice"},
      {"--headless --autopilot --soak 5", 2, "--soak works with --headless --autopilot --scene NAME only"},
      {"--headless --scene practica --soak 5", 2, "--soak works with --headless --autopilot --scene NAME only"},
      {"--autopilot --scene practica --soak 5", 2, "--soak works with --headless --autopilot --scene NAME only"},
      {"--headless --frames 2 --press P@0 --press S@1", 0, ""},
      {"--headless --autopilot --scene planeta --voyages 2", 2, "--voyages works with the headless voyage only"},
      {"--autopilot --voyages 2", 2, "--voyages works with the headless voyage only"},
      {"--headless --autopilot --voyages 0", 2, "--voyages needs a whole number >= 1"},
      {"--help", 0, "usage: astrovoyage"},
  };
  for (const Case& c : cases) {
    GameRun r = runGame(c.args);
    EXPECT_EQ(r.rc, c.rc) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    // A refused command line must also print the usage, except when the complaint is an unknown
    // scene name.
    if (c.rc == 2 && r.output.find("no scene named") == std::string::npos) {
      EXPECT_NE(r.output.find("usage:"), std::string::npos) << c.args;
    }
  }
}

// EXIT GAME on the pause page ends the game at once, with code 0: P pauses at
// frame 30 and the click at frame 40 lands on EXIT GAME (at 1280x720, pixels
// from the top-left corner, where the pause page draws it).
TEST(CommandLine, ExitGameOnThePausePageEndsWithZero) {
  // The 3000 frames lie far beyond the click at 40, so a click that did nothing shows up as a much
  // larger count.
  GameRun r = runGame("--headless --scene asteroides --frames 3000 --press P@30 --press click:362,436@40");
  EXPECT_EQ(r.rc, 0) << r.output;
  const size_t at = r.output.find("frames=");
  ASSERT_NE(at, std::string::npos) << r.output;
  // Skips the seven characters of `frames=`; `stoi` stops at the first non-digit. The limit of 45
  // leaves five frames after the click.
  EXPECT_LE(std::stoi(r.output.substr(at + 7)), 45) << "the run went on after EXIT GAME:\n" << r.output;
}

// A headless run says who flew it: the pilot's summary line only with
// --autopilot; without it the run plays every frame asked for and its line is
// the run's own.
TEST(CommandLine, AHeadlessRunWithoutThePilotPlaysItsFramesAndSaysSo) {
  struct Case {
    const char* args;
    const char* says;
    const char* never;
  };
  const Case cases[] = {
      {"--headless --scene practica --frames 40", "run: scene=practica frames=40 ", "autopilot:"},
      {"--headless --autopilot --seed 2 --scene practica --frames 40", "autopilot: scene=practica frames=40 ",
       "\nrun:"},
  };
  for (const Case& c : cases) {
    GameRun r = runGame(c.args);
    EXPECT_EQ(r.rc, 0) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    // The newline put in front lets `\nrun:` match a line that opens the output too, while "run:"
    // in the middle of a line does not count.
    EXPECT_EQ(("\n" + r.output).find(c.never), std::string::npos) << c.args << "\n" << r.output;
  }
}
