// The log stays bounded: long lines are cut, the file is rotated at its size
// with one previous file kept, and a log that cannot be written is said once.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "../leer_archivo.hpp"
#include "engine/log.hpp"

using namespace engine;
namespace fs = std::filesystem;

TEST(LogBounds, LongLinesAreCutAndTheFileRotates) {
  fs::path dir = fs::temp_directory_path() / ("astro-log-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path log = dir / "astrovoyage.log";
  setLogQuiet(true);
  setLogRotateBytes(10000);
  setLogFile(log.string());
  logInfo("language ", std::string(1 << 20, 'x'));
  EXPECT_LE(lastLogLine().size(), kMaxLogLineBytes + 40);
  EXPECT_NE(lastLogLine().find("more bytes"), std::string::npos);
  logInfo("ñ", std::string(kMaxLogLineBytes, 'n'));  // cut on a character boundary
  EXPECT_EQ(lastLogLine().substr(0, 2), "ñ");
  for (int i = 0; i < 200; ++i) logInfo("line ", i, " ", std::string(100, '-'));
  setLogFile({});
  setLogRotateBytes(kLogRotateBytes);
  setLogQuiet(false);
  EXPECT_LE(fs::file_size(log), 10000u);
  EXPECT_LE(fs::file_size(log.string() + ".1"), 10000u);
  EXPECT_FALSE(fs::exists(log.string() + ".2")) << "one previous file only";
  EXPECT_NE(leerArchivo(log).find("line 199 "), std::string::npos);
  fs::remove_all(dir);
}

TEST(LogBounds, AnUnwritableLogIsSaidOnceOnTheTerminal) {
  testing::internal::CaptureStderr();
  setLogQuiet(true);
  setLogFile("/proc/astrovoyage-no-such-folder/astrovoyage.log");
  logWarning("one");
  logWarning("two");
  setLogFile({});
  setLogQuiet(false);
  std::string said = testing::internal::GetCapturedStderr();
  size_t first = said.find("cannot write the log file");
  ASSERT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find("cannot write the log file", first + 1), std::string::npos) << said;
}
