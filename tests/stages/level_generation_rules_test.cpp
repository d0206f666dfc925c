/*
 * Calls the rules in terreno one by one with literal inputs and compares the answers with values
 * worked out by hand. No scene or world is loaded, so a failure here points at the rule itself,
 * while the stage tests check what a built grid makes of it. Most tests loop over a table and
 * stream the input, so that a failure names its case. The tests share nothing but the process
 * locale.
 */
#include <clocale>

#include "stages/LevelGeneration.hpp"
#include "terrain_support.hpp"

TEST(TerrainRules, TileNamesAreWrittenAndReadWithoutLocale) {
  const char* saved = std::setlocale(LC_ALL, nullptr);
  // setlocale returns a pointer that a later setlocale call may overwrite, so the name is copied
  // before the locale changes.
  const std::string before = saved ? saved : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // may not exist: then the C locale stays
  std::locale::global(std::locale::classic());
  struct Case {
    int column, row, rows;
    const char* name;
  } cases[] = {{0, 0, 9, "0"}, {0, 8, 9, "8"}, {1, 0, 9, "9"}, {2, 3, 25, "53"}, {40, 24, 25, "1024"}, {1234, 5, 10, "12345"}};
  for (const Case& c : cases) {
    // Tiles are numbered column by column, index = column * rows + row: column 2, row 3 of 25 rows
    // is 2 * 25 + 3 = 53.
    const int index = terreno::tileIndex(c.column, c.row, c.rows);
    EXPECT_EQ(terreno::tileName(index), c.name);
    EXPECT_EQ(terreno::tileIndexOf(c.name), index);
  }
  // The whole string must be a plain number that fits an int: a prop name, a leading space,
  // trailing letters and an eleven-digit value are all refused.
  for (const char* notATile : {"", "teja", "3*0.5", "1.5", " 4", "12a", "99999999999"})
    EXPECT_FALSE(terreno::tileIndexOf(notATile)) << notATile;
  std::setlocale(LC_ALL, before.c_str());
}

// The height is written with a dot and without trailing zeros, so 1.0f ends as "1". The stage
// tests split such names at the star and parse the number back.
TEST(TerrainRules, PropNamesCarryTheHeightValueWithoutLocale) {
  EXPECT_EQ(terreno::propName("rocas3", 0.5f), "rocas3*0.5");
  EXPECT_EQ(terreno::propName("cactus", 0.123456f), "cactus*0.123456");
  EXPECT_EQ(terreno::propName("diamante", 1.0f), "diamante*1");
}

TEST(TerrainRules, LandmarksByWorldNumber) {
  struct Case {
    int world;
    const char* kind;
    int resistance;
  } cases[] = {{11, "piramide", 60}, {21, "castillo", 50}, {31, "monolito", 120}, {41, "ectoplasma", 90},
               {51, "ruedaGigante", 70}, {61, "volcan", 120}};
  for (const Case& c : cases) {
    auto lm = terreno::landmarkFor(c.world);
    // An ASSERT, because lm is dereferenced right below.
    ASSERT_TRUE(lm) << c.world;
    EXPECT_STREQ(lm->kind, c.kind);
    EXPECT_EQ(lm->resistance, c.resistance);
  }
  // World 71 continues the 11, 21, ... 61 series and still has no landmark.
  for (int world : {-1, 0, 10, 12, 13, 71, 100}) EXPECT_FALSE(terreno::landmarkFor(world)) << world;
}

// The window excludes 0 and includes 2.1. NaN must be refused too, although it compares false with
// both ends.
TEST(TerrainRules, LandmarkSpreadWindow) {
  for (float s : {0.0001f, 1.0f, 2.1f}) EXPECT_TRUE(terreno::spreadFitsLandmark(s)) << s;
  for (float s : {0.0f, -1.0f, 2.1001f, 30.0f, -19998.0f, NAN}) EXPECT_FALSE(terreno::spreadFitsLandmark(s)) << s;
}

TEST(TerrainRules, LakesPoolsAndWeatherByClimateCode) {
  using V = std::optional<glm::vec3>;
  struct Case {
    std::vector<int> codes;
    // nullopt means the plan moves no lake, which then stays where the scene has it.
    V lake;
    bool pool, lava;
    std::vector<std::string> particles;
  } cases[] = {
      {{1, 4}, glm::vec3(-8.5f, -18.3f, -9), true, true, {"particulasCalor"}},
      {{4, 1}, glm::vec3(-8.5f, -17.3f, -9), true, true, {"particulasCalor"}},
      {{2, 0}, glm::vec3(-8.5f, -17.2f, -9), true, false, {}},
      {{0, 0}, std::nullopt, false, false, {}},
      {{3, 5}, std::nullopt, true, false, {"particulasFrio", "particulasArenisca"}},
      {{6, 7}, std::nullopt, true, false, {"particulasTormentoso", "particulasElectrico"}},
      {{8, 9}, std::nullopt, true, false, {"particulasNeblina", "particulasRadiacion"}},
      {{12, -3}, std::nullopt, false, false, {}},
      {{}, std::nullopt, false, false, {}},
  };
  // Order counts: {1, 4} and {4, 1} put the lake at different heights. Code 0 and unknown codes
  // such as 12 or -3 add nothing.
  for (const Case& c : cases) {
    const terreno::WaterPlan p = terreno::waterPlanFor(c.codes);
    EXPECT_EQ(p.lakePosition, c.lake) << c.codes.size();
    EXPECT_EQ(p.pool, c.pool);
    EXPECT_EQ(p.lavaPool, c.lava);
    EXPECT_EQ(p.lavaSurface, c.lava);
    EXPECT_EQ(p.particles, c.particles);
  }
}

TEST(TerrainRules, PlanetBandsRunFromTheFirstColourToTheSecondWithSnowAboveThePeak) {
  const engine::Color c1{0, 0, 0, 1}, c2{1, 128 / 255.0f, 26 / 255.0f, 1};
  const auto bands = terreno::planetBands(c1, c2, 0.9f);
  ASSERT_EQ(bands.size(), 25u);
  EXPECT_FLOAT_EQ(bands[0].height, 0.001f / 25.0f);
  EXPECT_FLOAT_EQ(bands[24].height, 24.001f / 25.0f);
  for (size_t i = 1; i < 25; ++i) EXPECT_GT(bands[i].height, bands[i - 1].height);
  // Byte-wise blend at i / 26, truncated: 255 * 13 / 26 = 127.5 -> 127, 64, 13.
  EXPECT_EQ(bands[13].color, (engine::Color{127 / 255.0f, 64 / 255.0f, 13 / 255.0f, 1}));
  EXPECT_EQ(bands[0].color, c1);
  // Bounds above 0.85 and not below the peak 0.9 are white: bands 23 (0.92) and 24 (0.96).
  for (size_t i = 0; i < 25; ++i) {
    // Band 22, at about 0.88, is above 0.85 but under the peak, so it keeps its blended colour.
    const bool snow = i >= 23;
    EXPECT_EQ(bands[i].color == engine::colors::white, snow) << i;
  }
  // A peak above every bound leaves no snow.
  for (const auto& b : terreno::planetBands(c1, c2, 1.5f)) EXPECT_NE(b.color, engine::colors::white);
}

TEST(TerrainRules, WaveShapeFromTheSeedAngle) {
  // Frequency is angle / 360 and amplitude 360 / angle, here 90 / 360 = 0.25 and 360 / 90 = 4,
  // alike for the five waves.
  const auto s = terreno::waveShapeFor(90.0f);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(s.frequencies[i], 0.25f);
    EXPECT_FLOAT_EQ(s.amplitudes[i], 4.0f);
  }
}

TEST(TerrainRules, RowsHiddenAndLoweredAtTheStart) {
  std::vector<int> hidden, lowered;
  for (int r = 0; r < 9; ++r) {
    if (terreno::rowStartsHidden(r)) hidden.push_back(r);
    if (terreno::rowLoweredAtStart(r, 9)) lowered.push_back(r);
  }
  EXPECT_EQ(hidden, (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(lowered, (std::vector<int>{0, 1, 7, 8}));
  // In a one-row route row 0 is both first and last; rows outside the route are not lowered.
  EXPECT_TRUE(terreno::rowLoweredAtStart(0, 1));
  EXPECT_FALSE(terreno::rowLoweredAtStart(-1, 1));
  EXPECT_FALSE(terreno::rowLoweredAtStart(0, 0));
}

// 8388607 is 2^23 - 1, bits 0 to 22 set; 2097151 is 2^21 - 1, which drops bits 21 and 22. The
// cases 69, 70, 79 and 80 pin both ends of the dark range.
TEST(TerrainRules, CullingHidesLayers21And22OnlyInDarkWorldsWithoutNightVision) {
  struct Case {
    bool vision;
    int world;
    int mask;
  } cases[] = {{false, 70, 2097151}, {false, 79, 2097151}, {false, 71, 2097151}, {true, 71, 8388607},
               {false, 69, 8388607}, {false, 80, 8388607}, {false, 11, 8388607}, {false, -1, 8388607}};
  for (const Case& c : cases) EXPECT_EQ(terreno::terrainCullingMask(c.vision, c.world), c.mask) << c.world;
}

TEST(TerrainRules, PropKindsByClimateCodeAndHeight) {
  using K = std::vector<std::string>;
  // i is the vertex's row and y its height. The kinds are compared as vectors, so their order is
  // part of the rule.
  struct Case {
    int code, i, j;
    float y;
    K kinds;
  } cases[] = {
      {1, 5, 5, 8.0f, {"arbolSeco", "rocas", "safiroFucsia"}},
      {1, 5, 5, 11.0f, {"arbolSeco", "rocas", "safiroFucsia", "arbustos"}},
      {1, 2, 5, 8.0f, {"rocas", "safiroFucsia"}},  // trees need row 4 or more
      {1, 5, 5, 1.0f, {"plantaPlatano2"}},
      {1, 5, 5, 1.5f, {"plantaPlatano", "safiroFucsia"}},
      {5, 5, 5, 7.05f, {"mineralBismuto", "cactus"}},
      {5, 8, 5, 7.05f, {"cactus"}},  // bismuth needs i < D - 3
      {5, 8, 5, 7.2f, {"cactus"}},
      {3, 5, 5, 2.5f, {"plantaExtraterrestre", "cuboHielo"}},
      {4, 5, 5, 3.0f, {"rocasLaterales"}},
      {4, 5, 5, 12.0f, {"rocas", "hongoGigante", "arbustos"}},
      {0, 5, 5, 8.0f, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(terreno::propKindsAt(c.code, c.i, c.j, 11, 11, c.y), c.kinds) << c.code << " y " << c.y << " i " << c.i;
}
