// Broken settings files and unlucky saves never lose the player's save: a row
// for every way a settings file goes wrong, and a writer killed mid-save.
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/engine.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own and the path of a settings file in it that doesn't
// exist yet. A test writes whatever broken content it needs there before it constructs a Settings,
// which reads the file on construction.
class BrokenSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs going on side by side out of each other's
    // folder. remove_all comes first because an earlier process with the same id may have left one
    // behind.
    dir = fs::temp_directory_path() / ("astro-broken-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "settings.json").string();
    setLogQuiet(true);
  }
  void TearDown() override {
    setLogQuiet(false);
    fs::remove_all(dir);
  }
  // Reads bytes as they are, so copies can be compared exactly, NUL bytes and CR/LF included. A
  // file that can't be opened gives an empty string.
  static std::string read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  // The stream is a temporary, closed at the end of the statement, so the text is on file before
  // the next line opens it.
  void write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
  // The copies kept aside, and temporary files left behind.
  std::vector<fs::path> filesStarting(const std::string& prefix) const {
    // rfind with position 0 matches at the start of the name alone. Folders are skipped, so one
    // that merely occupies a copy's name isn't counted as a copy.
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind(prefix, 0) == 0 && e.is_regular_file()) out.push_back(e.path());
    return out;
  }
  fs::path dir;
  std::string file;
};

// The time in UTC as the names of the kept copies spell it: 0 gives 19700101-000000. Tests use it
// to occupy those names beforehand, so its format has to match the one Settings uses.
std::string stamp(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// An entry is an object whose single key tells the type of its value: "i" an integer, "s" a
// string, "f" a float.
const char* kGood = R"({"score": {"i": 100}, "nombre": {"s": "Zembrio"}, "volumen": {"f": 0.5}})";

}  // namespace

// Runs each row through the same life: load the file, check which keys survived and whether a copy
// was kept, save a new key, and load again. A broken entry costs that entry alone, while a
// document that doesn't parse loses all its keys; in both cases the bytes as read go to a copy
// first.
TEST_F(BrokenSettings, EveryBrokenFileKeepsTheSaveOrACopyOfIt) {
  struct Case {
    const char* what;
    std::string text;          // the file at start (empty: none)
    bool keptAside;            // a copy of the file as read is kept
    std::vector<std::string> kept;  // keys that read back
    std::vector<std::string> dropped;
  };
  // Well-formed JSON, but nested so deep that code calling itself once per level could run out of
  // stack.
  const std::string deep = "{\"a\": {\"s\": " + std::string(100000, '[') + std::string(100000, ']') + "}}";
  // The truncated row keeps 30 characters, which end right after the key "nombre"; score stands
  // whole before the cut and is dropped all the same. The row called empty holds a space because
  // an empty text here means that no file is written.
  const Case cases[] = {
      {"sound file", kGood, false, {"score", "nombre", "volumen"}, {}},
      {"no file", "", false, {}, {"score"}},
      {"truncated", std::string(kGood).substr(0, 30), true, {}, {"score"}},
      {"not an object", "[1, 2]", true, {}, {"score"}},
      {"empty", " ", true, {}, {"score"}},
      {"nested 100000 deep", deep, true, {}, {"a"}},
      {"null float (a stored NaN)", R"({"score": {"i": 100}, "volumen": {"f": null}})", true, {"score"}, {"volumen"}},
      {"float beyond a float", R"({"score": {"i": 100}, "volumen": {"f": 1e300}})", true, {"score"}, {"volumen"}},
      {"integer as text", R"({"score": {"i": "100"}, "nombre": {"s": "Z"}})", true, {"nombre"}, {"score"}},
      {"untyped entry", R"({"score": 100, "nombre": {"s": "Z"}})", true, {"nombre"}, {"score"}},
      {"two types in one entry", R"({"score": {"i": 1, "s": "x"}, "nombre": {"s": "Z"}})", true, {"nombre"},
       {"score"}},
      {"invalid UTF-8 in a string", "{\"nombre\": {\"s\": \"Zem\xff\xfe\"}, \"score\": {\"i\": 100}}", true,
       {"nombre", "score"}, {}},
      {"byte-order mark", std::string("\xef\xbb\xbf") + R"({"score": {"i": 100}})", false, {"score"}, {}},
      {"NUL byte after the document", std::string(R"({"score": {"i": 100}})") + std::string(1, '\0'), false,
       {"score"}, {}},
      {"NUL byte inside", std::string(R"({"score": {"i": 1)") + std::string(1, '\0') + "00}}", true, {}, {"score"}},
      {"CR/LF line ends", "{\r\n\"score\": {\"i\": 100}\r\n}\r\n", false, {"score"}, {}},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (!c.text.empty()) write(c.text);
    Settings s(file);
    for (auto& k : c.kept) EXPECT_TRUE(s.hasKey(k)) << c.what << ": " << k;
    for (auto& k : c.dropped) EXPECT_FALSE(s.hasKey(k)) << c.what << ": " << k;
    auto copies = filesStarting("settings.json.corrupt-");
    // An ASSERT, since the lines below index copies[0].
    ASSERT_EQ(copies.size(), c.keptAside ? 1u : 0u) << c.what;
    if (c.keptAside) {
      EXPECT_EQ(read(copies[0]), c.text) << c.what << ": the copy holds the bytes as they were";
      EXPECT_EQ(s.keptAside(), copies[0].string()) << c.what;
    }
    EXPECT_TRUE(s.canSave()) << c.what;
    s.setInt("nuevo", 1);
    ASSERT_TRUE(s.save()) << c.what;
    // Opened while s is still alive: a second Settings on the same file can read it, which is
    // enough here.
    Settings again(file);
    EXPECT_EQ(again.getInt("nuevo"), 1) << c.what;
    EXPECT_TRUE(again.keptAside().empty()) << c.what << ": the file saved is sound";
  }
}

// When the file can't be read there are no bytes to copy aside, so Settings must give up saving
// for the whole run. Each row checks that the constructor says so, that both ways of saving
// refuse, and that what stood at the path is still there.
TEST_F(BrokenSettings, AFileThatCannotBeReadIsNeverWrittenOver) {
  enum class Como { Carpeta, Bucle, SinPermiso };
  struct Case {
    const char* what;
    Como como;
  };
  const Case cases[] = {
      {"a folder in its place", Como::Carpeta},
      {"a link that leads back to itself", Como::Bucle},
      {"another user's file (mode 000)", Como::SinPermiso},
  };
  for (const Case& c : cases) {
    if (c.como == Como::SinPermiso && ::geteuid() == 0) continue;  // root reads it all the same
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (c.como == Como::Carpeta) {
      fs::create_directories(file);
      // The file inside shows whether the folder was emptied or replaced, not just whether some
      // folder is there.
      std::ofstream(fs::path(file) / "inside") << "kept";
    } else if (c.como == Como::Bucle) {
      // The target is relative to the link's own folder, so the link names itself and opening it
      // fails.
      fs::create_symlink("settings.json", file);
    } else {
      write(kGood);
      fs::permissions(file, fs::perms::none);
    }
    testing::internal::CaptureStderr();
    Settings s(file);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(s.canSave()) << c.what;
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << c.what << ": " << said;
    EXPECT_NE(said.find("without saving"), std::string::npos) << c.what << ": " << said;
    EXPECT_FALSE(s.hasKey("score")) << c.what << ": the run starts on defaults";
    // Leaves a change waiting to be written, so that saveIfDirty has something to refuse.
    s.setString("dataAntesEntrarPlanetaItemsNave", "{}");
    EXPECT_FALSE(s.save()) << c.what;
    EXPECT_FALSE(s.saveIfDirty()) << c.what;
    if (c.como == Como::Carpeta) {
      EXPECT_TRUE(fs::is_directory(file)) << c.what;
      EXPECT_EQ(read(fs::path(file) / "inside"), "kept") << c.what;
    } else if (c.como == Como::Bucle) {
      EXPECT_TRUE(fs::is_symlink(file)) << c.what;
    } else {
      // The test's own user can't read a file of mode 000 either, so the permissions come back
      // before the comparison.
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(read(file), kGood) << c.what << ": the save is untouched";
    }
    EXPECT_TRUE(filesStarting("settings.json.corrupt-").empty()) << c.what;
  }
}

TEST_F(BrokenSettings, EachCorruptCopyGetsItsOwnName) {
  // The first names are taken, one of them by a folder.
  std::time_t now = std::time(nullptr);
  // The clock may pass to the next second before Settings builds its name, so the names of both
  // seconds are taken. In each, the plain name is a folder and "-2" a file, which leaves "-3" as
  // the first free one.
  for (std::time_t t : {now, now + 1}) {
    fs::create_directories(dir / ("settings.json.corrupt-" + stamp(t)));
    std::ofstream(dir / ("settings.json.corrupt-" + stamp(t) + "-2")) << "older copy";
  }
  write("{broken");
  Settings s(file);
  EXPECT_TRUE(s.canSave());
  ASSERT_FALSE(s.keptAside().empty());
  EXPECT_EQ(read(s.keptAside()), "{broken");
  EXPECT_EQ(s.keptAside().substr(s.keptAside().size() - 2), "-3");
  EXPECT_EQ(read(dir / ("settings.json.corrupt-" + stamp(now) + "-2")).substr(0, 5), "older");
}

// Without a copy kept aside, a save would destroy the last trace of the broken file, so Settings
// must refuse to save instead.
TEST_F(BrokenSettings, NoCopyPossibleMeansNoSaveOverTheOriginal) {
  std::time_t now = std::time(nullptr);
  // Takes the plain name and "-2" to "-100" for three seconds in a row, 300 folders in all, since
  // making them takes time and the clock may move on meanwhile.
  for (std::time_t t : {now, now + 1, now + 2})
    for (int n = 1; n <= 100; ++n)
      fs::create_directories(dir / ("settings.json.corrupt-" + stamp(t) + (n == 1 ? "" : "-" + std::to_string(n))));
  write("{\"score\": {\"i\": 1}, broken");
  testing::internal::CaptureStderr();
  Settings s(file);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(s.canSave());
  EXPECT_NE(said.find("running without saving"), std::string::npos) << said;
  s.setInt("score", 2);
  EXPECT_FALSE(s.save());
  EXPECT_FALSE(s.saveIfDirty());
  EXPECT_EQ(read(file), "{\"score\": {\"i\": 1}, broken") << "the original is untouched";
}

// Values JSON can't hold are dealt with when they're set or saved, so that the file written loads
// again as sound. The inner block ends the first Settings before the second one opens the file.
TEST_F(BrokenSettings, ValuesThatCannotBeStoredAsTheyAre) {
  {
    Settings s(file);
    s.setFloat("volumen", 0.5f);
    s.setFloat("volumen", std::numeric_limits<float>::quiet_NaN());
    s.setFloat("otro", std::numeric_limits<float>::infinity());
    s.setString("nombre", "Zem\xff\xc3");
    s.setInt("clave\xfe", 3);
    EXPECT_EQ(s.getFloat("volumen"), 0.5f) << "a NaN is refused, the old value stays";
    EXPECT_FALSE(s.hasKey("otro"));
    ASSERT_TRUE(s.save());
  }
  Settings s(file);
  EXPECT_TRUE(s.keptAside().empty());
  EXPECT_EQ(s.getFloat("volumen"), 0.5f);
  // Each of the two invalid bytes, 0xff and the 0xc3 that lacks its second byte, comes back as
  // U+FFFD, which is EF BF BD in UTF-8. Keys go through the same change, so the key below must be
  // asked for in its changed form.
  EXPECT_EQ(s.getString("nombre"), "Zem\xef\xbf\xbd\xef\xbf\xbd");
  EXPECT_EQ(s.getInt("clave\xef\xbf\xbd"), 3);
}

// Looks on both sides of the limit: of 81 characters the first 80 are shown with "..." after them,
// and exactly 80 are shown without a cut. The refused NaN is just a way to get the key into the
// log.
TEST_F(BrokenSettings, ALongKeyIsCutInItsLogLine) {
  Settings s(file);
  const std::string longKey(81, 'k');
  s.setFloat(longKey, std::numeric_limits<float>::quiet_NaN());
  EXPECT_NE(lastLogLine().find("\"" + std::string(80, 'k') + "...\""), std::string::npos) << lastLogLine();
  const std::string key80(80, 'q');
  s.setFloat(key80, std::numeric_limits<float>::quiet_NaN());
  EXPECT_NE(lastLogLine().find("\"" + key80 + "\""), std::string::npos) << "80 characters are shown whole";
}

// The first Settings holds the file for as long as it lives, so the second can't save, and its
// value 2 must not reach the file. The first goes on saving undisturbed.
TEST_F(BrokenSettings, ASecondRunningCopyRunsWithoutSaving) {
  Settings first(file);
  first.setInt("score", 1);
  ASSERT_TRUE(first.save());
  testing::internal::CaptureStderr();
  Settings second(file);
  second.setInt("score", 2);
  EXPECT_FALSE(second.save());
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("another running copy"), std::string::npos) << said;
  EXPECT_FALSE(second.canSave());
  first.setInt("score", 3);
  EXPECT_TRUE(first.save());
  // The temporary Settings opens the file while first still holds it; that stops it from saving,
  // not from reading.
  EXPECT_EQ(Settings(file).getInt("score"), 3);
}

TEST_F(BrokenSettings, EveryWriteHasItsOwnTemporaryFile) {
  {
    Settings s(file);
    s.setInt("score", 1);
    // True here means the temporary file was written; the rename that would put it in place is
    // left out, as if the process had died in between. A shared temporary name would leave one
    // file after two such saves, not two.
    ASSERT_TRUE(s.saveCrashingBeforeRename());
    s.setInt("score", 2);
    ASSERT_TRUE(s.saveCrashingBeforeRename());
  }
  EXPECT_EQ(filesStarting("settings.json.tmp").size(), 2u);
  EXPECT_FALSE(fs::exists(file)) << "a crash before the rename leaves the old state";
  Settings next(file);  // the next run cleans up what the crashes left
  next.setInt("score", 3);
  ASSERT_TRUE(next.save());
  EXPECT_EQ(filesStarting("settings.json.tmp").size(), 0u);
}

// A writer saves in a loop and is killed at seeded random moments: the file
// always parses and holds a whole save, never an older one than last seen.
TEST_F(BrokenSettings, WriterKilledMidSaveLeavesAWholeFile) {
  constexpr int kKills = 300;
  // The fixed seed gives the same series of delays in each run, though where a kill lands still
  // depends on the machine.
  std::mt19937 rng(27);
  {
    Settings s(file);
    s.setInt("gen", 0);
    // The blob's letter follows from the generation, "a" for 0, "b" for 1 and again for 27, so a
    // file mixing two saves shows up as a mismatch. This Settings goes away before the first fork,
    // leaving the file free for the writers.
    s.setString("blob", std::string(20000, 'a'));
    ASSERT_TRUE(s.save());
  }
  int lastGen = 0, failures = 0, advanced = 0;
  for (int k = 0; k < kKills; ++k) {
    // Every other writer tells us when its first save is done, so some kills always land after a
    // save however slow the machine is; the rest die at a random moment, often before their first.
    int saved[2];
    ASSERT_EQ(::pipe(saved), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(saved[0]);
      // The child opens the file itself and carries on from the generation on disk. Its loop has
      // no way out, so it ends by the kill and never runs the rest of the test or the teardown.
      Settings s(file);
      for (int g = s.getInt("gen") + 1;; ++g) {
        s.setInt("gen", g);
        s.setString("blob", std::string(20000, static_cast<char>('a' + g % 26)));
        // One byte reports the first successful save; the descriptor is then closed and set to -1,
        // so later saves skip this.
        if (s.save() && saved[1] >= 0) {
          char one = 1;
          (void)!::write(saved[1], &one, 1);
          ::close(saved[1]);
          saved[1] = -1;
        }
      }
    }
    ::close(saved[1]);
    if (k % 2 == 0) {
      // Waits ten seconds at most. The parent has closed its own writing end, so a child that dies
      // early also ends the wait, by hanging up.
      pollfd ready{saved[0], POLLIN, 0};
      if (::poll(&ready, 1, 10000) == 1) {
        char one = 0;
        (void)!::read(saved[0], &one, 1);
      }
    }
    ::close(saved[0]);
    ::usleep(static_cast<useconds_t>(rng() % 8000));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // With exceptions turned off, text that doesn't parse gives a discarded value, which
    // is_object() turns down.
    nlohmann::json j = nlohmann::json::parse(read(file), nullptr, false);
    bool whole = j.is_object() && j.contains("gen") && j.contains("blob");
    // The -1 of a broken file is below any real generation, so it counts as a failure and leaves
    // lastGen as it was.
    int gen = whole ? j["gen"]["i"].get<int>() : -1;
    // The && stops before the blob is looked up when the document isn't whole, where that lookup
    // would fail.
    whole = whole && gen >= lastGen &&
            j["blob"]["s"].get<std::string>() == std::string(20000, static_cast<char>('a' + gen % 26));
    if (!whole) ++failures;
    if (gen > lastGen) ++advanced;
    lastGen = std::max(lastGen, gen);
  }
  std::printf("writer killed %d times: %d saves seen, %d failures\n", kKills, lastGen, failures);
  EXPECT_EQ(failures, 0);
  EXPECT_GT(advanced, 0) << "the lock of a killed writer goes with it";
  // The last writer may have died with its temporary file in place; those of earlier writers must
  // have been cleaned up by the ones after them.
  EXPECT_LE(filesStarting("settings.json.tmp").size(), 1u);
}

// A disk that fills up mid-save (the file size limit stands in for it): the save
// says it failed and the file on disk is the previous save, whole.
TEST_F(BrokenSettings, ADiskFullMidSaveKeepsThePreviousSave) {
  {
    Settings s(file);
    s.setInt("gen", 1);
    // Small enough to fit under the 8192-byte limit the child sets below, whereas the child's blob
    // of 20000 isn't.
    s.setString("blob", std::string(4000, 'a'));
    ASSERT_TRUE(s.save());
  }
  const std::string before = read(file);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The limit can't be raised again without privileges, so it's set in a child and the parent
  // keeps its own. The child leaves through _exit, which skips the teardown that would delete the
  // folder the parent still has to look at.
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
    rlimit small{8192, 8192};
    ::setrlimit(RLIMIT_FSIZE, &small);
    setLogQuiet(true);
    Settings s(file);
    s.setInt("gen", 2);
    s.setString("blob", std::string(20000, 'b'));  // more than the disk takes
    const bool saved = s.save();
    const bool retried = s.saveIfDirty();  // no retry until something changes
    ::_exit(!saved && !retried ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Tells a child that ended by itself from one killed by a signal, for which the exit status
  // below would mean nothing.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save was reported as one";
  EXPECT_EQ(read(file), before) << "the previous save is whole";
  EXPECT_EQ(filesStarting("settings.json.tmp").size(), 0u) << "the half-written temporary file is gone";
  Settings again(file);
  EXPECT_TRUE(again.keptAside().empty());
  EXPECT_EQ(again.getInt("gen"), 1);
}
