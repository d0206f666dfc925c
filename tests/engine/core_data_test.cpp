/*
 * Tests the engine's data handling: components written to and read from JSON, resource paths,
 * saved settings, text and number formatting, JSON nesting depth, random ranges, colour decoding
 * and the log file. The component tests use a type whose registered fields cover the main kinds of
 * value, and compare its whole JSON text before and after each read. The settings and log tests
 * work on real files in the temporary folder and reopen them, so what they check is what reached
 * the disk.
 */
#include <filesystem>
#include <fstream>

#include "core_support.hpp"

using namespace engine;
namespace fs = std::filesystem;

struct Box {
  float xMin = -20, xMax = 5;
  short flag = 1;
};
// Names the members to be stored, in the order in which they appear in the JSON. A member left out
// of this list would not be written.
ENGINE_STRUCT(Box, xMin, xMax, flag)

namespace {
// Its default values make up the JSON expected by the first test, so changing one here means
// changing that text as well.
class Profile : public Behaviour {
 public:
  int lives = 3;
  float money = 0.1f;
  std::string name = "ship";
  std::array<int, 3> counts{1, 2, 3};
  std::vector<std::string> skills{"a"};
  Box limit;
  int secret = 7;  // not stored
};
}  // namespace

// Registration decides the keys and their order in the output. NotStored keeps secret out of both
// writing and reading.
ENGINE_TYPE(Profile) {
  t.field("lives", &Profile::lives);
  t.field("money", &Profile::money);
  t.field("name", &Profile::name);
  t.field("counts", &Profile::counts);
  t.field("skills", &Profile::skills);
  t.field("limit", &Profile::limit);
  t.field("secret", &Profile::secret, NotStored);
}

TEST_F(EngineTest, ToJsonWritesStoredFieldsInDeclarationOrderShortestFloats) {
  auto* p = world.createObject("p")->addComponent<Profile>();
  // The float 0.1f must come out as 0.1 and not with the extra digits it shows as a double, while
  // whole floats keep a ".0" that sets them apart from integers.
  EXPECT_EQ(toJson(*p),
            R"({"lives":3,"money":0.1,"name":"ship","counts":[1,2,3],"skills":["a"],)"
            R"("limit":{"xMin":-20.0,"xMax":5.0,"flag":1}})");
}

TEST_F(EngineTest, OverwriteKeepsAbsentIgnoresUnknownAndRoundTrips) {
  auto* p = world.createObject("p")->addComponent<Profile>();
  // An empty return means success. Values given here replace only what they name, also inside
  // limit, where xMin keeps its -20.
  EXPECT_EQ(overwriteFromJson(*p, R"({"lives":9,"unknown":true,"counts":[7],"limit":{"xMax":8}})"), "");
  EXPECT_EQ(p->lives, 9);
  EXPECT_EQ(p->name, "ship");
  EXPECT_EQ(p->counts, (std::array<int, 3>{7, 2, 3})) << "fixed arrays copy as far as both reach";
  EXPECT_EQ(p->limit.xMax, 8);
  EXPECT_EQ(p->limit.xMin, -20);

  // This value has no exact binary form, so the trip through text shows that enough digits are
  // written to get the same float back.
  p->money = 1234.5678f;
  std::string text = toJson(*p);
  auto* q = world.createObject("q")->addComponent<Profile>();
  EXPECT_EQ(overwriteFromJson(*q, text), "");
  EXPECT_EQ(toJson(*q), text);
  EXPECT_EQ(q->money, p->money) << "bit for bit";
}

TEST_F(EngineTest, OverwriteWithBadTextChangesNothing) {
  auto* p = world.createObject("p")->addComponent<Profile>();
  std::string before = toJson(*p);
  // A read is all or nothing. The first text has a valid lives before a wrong name, so applying
  // fields as they are met would leave lives at 4. Others give a fraction, a string or a number
  // too large for an int, or an object where an array belongs.
  for (const char* bad : {R"({"lives":4,"name":5})", R"({"lives":4.5})", R"({"lives":"4"})", R"({"lives":4)",
                          "", "[]", R"({"counts":{"a":1}})", R"({"lives":99999999999})", R"({"limit":[1,2]})"}) {
    EXPECT_NE(overwriteFromJson(*p, bad), "") << bad;
    EXPECT_EQ(toJson(*p), before) << bad;
  }
  // The key of an unstored field is treated like an unknown one: no error and no change.
  EXPECT_EQ(overwriteFromJson(*p, R"({"secret":1})"), "");
  EXPECT_EQ(p->secret, 7) << "fields not stored are not read from snapshots";
}

TEST_F(EngineTest, TextResourcesAndFoldersRefuseUnsafePaths) {
  EXPECT_FALSE(Resources::readText("../scenes/list").has_value());
  EXPECT_FALSE(Resources::isSafePath("/etc/passwd"));
  // Starts inside the folder but climbs out again with the second "..", so looking only at the
  // beginning of the path would not be enough.
  EXPECT_FALSE(Resources::isSafePath("a/../../b"));
  EXPECT_TRUE(Resources::isSafePath("archivosDatas/elementos_y_combinatorias-4"));
  auto list = Resources::templatesIn("things");
  // Names come back with their folder in front and in sorted order, which the comparison relies
  // on.
  EXPECT_EQ(list, (std::vector<std::string>{"things/loop", "things/ship"}));
  EXPECT_EQ(World::sceneList(), (std::vector<std::string>{"first", "second"}));
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name give each test its own folder, even when several test
    // programs run at once.
    dir = fs::temp_directory_path() / ("astro-settings-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that died earlier may have left files under the same name.
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "settings.json").string();
    setLogQuiet(true);
  }
  void TearDown() override {
    fs::remove_all(dir);
    setLogQuiet(false);
  }
  fs::path dir;
  std::string file;
};

TEST_F(SettingsTest, ValuesSurviveSaveAndReload) {
  {
    // The inner scope destroys this object before the second one opens the file, so the values
    // read below can only come from disk.
    Settings s(file);
    s.setInt("vidas", 3);
    s.setFloat("dinero", 0.1f);
    s.setString("dataAntesEntrarPlanetaItemsNave", "{\"a\":\"ñ\"}");
    EXPECT_TRUE(s.save());
  }
  Settings s(file);
  EXPECT_EQ(s.getInt("vidas"), 3);
  EXPECT_EQ(s.getFloat("dinero"), 0.1f);
  EXPECT_EQ(s.getString("dataAntesEntrarPlanetaItemsNave"), "{\"a\":\"ñ\"}");
  EXPECT_EQ(s.getInt("dinero", -1), -1) << "a key read as another type gives the default";
  EXPECT_FALSE(s.hasKey("nope"));
  s.deleteKey("vidas");
  EXPECT_FALSE(s.hasKey("vidas"));
  s.deleteAll();
  EXPECT_EQ(s.size(), 0u);
}

// Saving writes the new content elsewhere and then renames it over the old file. Stopping between
// the two steps must leave the earlier score of 100 readable, not 200 and not half a file.
TEST_F(SettingsTest, CrashBetweenWriteAndRenameKeepsThePreviousState) {
  Settings s(file);
  s.setInt("score", 100);
  ASSERT_TRUE(s.save());
  s.setInt("score", 200);
  ASSERT_TRUE(s.saveCrashingBeforeRename());
  Settings after(file);
  EXPECT_EQ(after.getInt("score"), 100);
}

TEST_F(SettingsTest, CorruptFileIsKeptAsideAndDefaultsStart) {
  { std::ofstream(file) << "{\"score\": {\"i\": 5}, "; }
  Settings s(file);
  EXPECT_FALSE(s.hasKey("score"));
  // Searching backwards from position 0 can only match at the start, so this tests the prefix. The
  // damaged file is moved to a new name, and the settings start empty and can be saved as usual.
  EXPECT_EQ(s.keptAside().rfind(file + ".corrupt-", 0), 0u) << s.keptAside();
  EXPECT_TRUE(fs::exists(s.keptAside()));
  s.setInt("score", 1);
  EXPECT_TRUE(s.save());
  Settings again(file);
  EXPECT_EQ(again.getInt("score"), 1);
}

TEST(TextTest, FormattingParsingAndCasing) {
  EXPECT_EQ(formatShortest(0.1f), "0.1");
  EXPECT_EQ(formatShortest(3.0f), "3");
  EXPECT_EQ(formatNumber(2.345, "F1"), "2.3");
  // A tie goes to the even digit here, so 2.5 gives 2. In the next line the small negative number
  // rounds to zero and must lose its sign.
  EXPECT_EQ(formatNumber(2.5, "F0"), "2");
  EXPECT_EQ(formatNumber(-0.001, "F2"), "0.00");
  EXPECT_EQ(formatFixed(1234.5, 2), "1234.50");
  EXPECT_EQ(parseInt32(" 42 "), 42);
  EXPECT_EQ(parseInt32("4x"), std::nullopt);
  // Too large for 32 bits, which is reported as no value instead of being wrapped or clamped.
  EXPECT_EQ(parseInt32("99999999999"), std::nullopt);
  EXPECT_EQ(parseInt32(""), std::nullopt);
  EXPECT_EQ(parseIntOr("abc", -1), -1);
  EXPECT_EQ(toUpper("¿comprar? ¡sí! niño, acción, über"), "¿COMPRAR? ¡SÍ! NIÑO, ACCIÓN, ÜBER");
  EXPECT_EQ(toLower("ÁÉÍÓÚ Ñ"), "áéíóú ñ");
  EXPECT_EQ(utf8DropFirst("Oro", 8), "");
  // Counts characters, not bytes: the eight letters of "Elemento" go and the two-byte Ñ stays
  // whole. Dropping more than the text holds gives an empty string.
  EXPECT_EQ(utf8DropFirst("ElementoÑandú", 8), "Ñandú");
}

// The depth is read in blocks of bytes: each case is tried with its text
// starting at every offset of a run of plain bytes, so each mark (and an escape
// split from the byte it escapes) falls on every place in a block and at the end.
TEST(TextTest, NestingDepthCountsBracketsOutsideStringsWhereverTheyFall) {
  struct Case {
    const char* text;
    size_t depth;
  };
  const Case cases[] = {
      {"", 0},
      {"{}", 1},
      {R"({"a": [1, [2, {"b": 3}]]})", 4},
      {"[[[]]] [[]]", 3},
      {"]]]]{", 1},                          // closing more than was opened counts nothing
      {R"("[{[{")", 0},                      // brackets in a string
      {R"("a\"[" [)", 1},                    // an escaped quote does not end the string
      {R"("a\\" [)", 1},                     // an escaped backslash does
      {R"("\\\"{" {{)", 2},
      {R"([ "unclosed [[[)", 1},             // a string running to the end
      {"[\\[", 2},                           // a backslash outside a string is a plain byte
      {R"("ends with a backslash\)", 0},
  };
  for (const Case& c : cases)
    for (size_t before = 0; before <= 40; ++before)
      for (size_t after : {size_t{0}, size_t{1}, size_t{17}}) {
        // Digits in front shift the text by 0 to 40 bytes and spaces follow it; neither changes
        // the depth, so the expected number holds for each placement.
        const std::string text = std::string(before, '1') + c.text + std::string(after, ' ');
        EXPECT_EQ(jsonNestingDepth(text), c.depth) << c.text << " after " << before << " bytes, " << after << " after";
      }
  // Deep nesting among long runs of numbers, as a mesh file has.
  std::string deep;
  for (int i = 0; i < 300; ++i) deep += "[0.125, -3.5, 12345678, ";
  // None of the 300 brackets is closed, so the greatest depth equals their number.
  EXPECT_EQ(jsonNestingDepth(deep), 300u);
}

TEST(RandomTest, RangesAndEmptyRanges) {
  Random::seed(7);
  for (int i = 0; i < 1000; ++i) {
    // The integer form leaves out its upper bound, giving 0, 1 or 2, whereas the float check
    // accepts both ends.
    int v = Random::range(0, 3);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 3);
    float f = Random::range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
    EXPECT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-6f);
  }
  EXPECT_EQ(Random::range(100, 100), 100);
  // With equal or reversed bounds there is nothing to pick from, and the first argument is
  // returned.
  EXPECT_EQ(Random::range(5, -1), 5);
  // The same seed must repeat the same sequence, which is compared through its first number.
  Random::seed(9);
  int a = Random::range(0, 1000000);
  Random::seed(9);
  EXPECT_EQ(Random::range(0, 1000000), a);
}

TEST(ColorCodecTest, HexStringsAndArraysDecodeBadTextKeepsTheValue) {
  struct Row {
    const char* json;
    bool ok;
    glm::vec4 want;
  };
  const glm::vec4 keep(0.5f, 0.5f, 0.5f, 0.5f);
  // Two hex digits make one channel, so 80 is 128 / 255. Six digits leave alpha at 1, while eight
  // set it. An object changes only the components it names, and a refused text must leave the
  // earlier value as it was.
  const Row rows[] = {
      {R"("#FF8000")", true, {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
      {R"("#ff800040")", true, {1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f}},
      {"[0.1, 0.2, 0.3, 0.4]", true, {0.1f, 0.2f, 0.3f, 0.4f}},
      {R"({"w": 0.25})", true, {0.5f, 0.5f, 0.5f, 0.25f}},
      {R"("FF8000")", false, keep},    // the '#' is part of the form
      {R"("#FF80")", false, keep},     // neither six nor eight digits
      {R"("#GG8000")", false, keep},   // not hexadecimal
      {R"("")", false, keep},
      {"[1, 2, 3]", false, keep},      // wrong size
      {"true", false, keep},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.json);
    // Begins at a value different from any result in the table, so a decode that fails but still
    // writes something would show up.
    glm::vec4 v = keep;
    CodecContext c;
    EXPECT_EQ(Codec<glm::vec4>::decode(Json::parse(r.json), v, c), r.ok) << c.error;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], r.want[i], 1e-6f);
  }
}

TEST(LogTest, DebugLinesGoToTheFileWarningsAndErrorsAlsoToTheTerminal) {
  fs::path file = fs::temp_directory_path() / ("astro-log-" + std::to_string(::getpid()) + ".log");
  fs::remove(file);
  setLogFile(file.string());
  struct Row {
    LogLevel level;
    const char* text;
    const char* terminal;  // what stderr shows; empty for nothing
  };
  const Row rows[] = {
      {LogLevel::Info, "tomado: elementoOro", ""},
      {LogLevel::Warning, "field X: bad", "warning: field X: bad\n"},
      {LogLevel::Error, "no scene", "error: no scene\n"},
  };
  // Output to the terminal is captured separately for each line, so a message that is missing or
  // misplaced is tied to its level.
  for (const auto& r : rows) {
    ::testing::internal::CaptureStderr();
    logLine(r.level, r.text);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), r.terminal) << r.text;
  }
  setLogFile("");
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  // The file holds all three lines in the order they were logged, with the level in front of
  // warnings and errors but not of the info line.
  EXPECT_EQ(all.str(), "tomado: elementoOro\nwarning: field X: bad\nerror: no scene\n");
  fs::remove(file);
}
