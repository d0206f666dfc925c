/*
 * Checks noise height maps and the terrain tiles built from them. Some tests call GenerateNoiseMap
 * or chooseBand directly with hand-made input; the others get a tile from makeTile with JSON
 * fields and read back its map, vertices, texture, peak statistics and resistance. An 11 by 11 map
 * is stored row after row, so value k lies in row k / 11 and column k % 11, and vertex k takes its
 * height from it. Tests that lower the ground copy heightMap first, because lowering changes the
 * tile's own map.
 */
#include <cmath>

#include "stages/NoiseMapGeneration.hpp"
#include "stages/TileGeneration.hpp"
#include "terrain_support.hpp"

namespace {

// Starts far below the noise range, so an empty map gives -1e9. A NaN is passed over, because
// std::max keeps its first argument when the comparison is false.
float maxOf(const HeightMap& m) {
  float best = -1e9f;
  for (float v : m.values) best = std::max(best, v);
  return best;
}

}  // namespace

// The result is an average weighted by amplitude, so equal waves cancel out: five times 2.7 * n
// divided by five times 2.7 is n again.
TEST_F(TerrainTest, FiveEqualWavesGiveTheMapOfOneWave) {
  NoiseMapGeneration gen;
  const Wave w{12.5f, 0.37f, 2.7f};
  const HeightMap one = gen.GenerateNoiseMap(11, 11, 7.0f, -46.0f, -120.0f, {w});
  const HeightMap five = gen.GenerateNoiseMap(11, 11, 7.0f, -46.0f, -120.0f, {w, w, w, w, w});
  ASSERT_EQ(one.values.size(), 121u);
  ASSERT_EQ(five.values.size(), 121u);
  bool varies = false;
  for (size_t i = 0; i < one.values.size(); ++i) {
    EXPECT_NEAR(one.values[i], five.values[i], 1e-6f) << i;
    // The column goes with the first offset and the row with the second; each sum is divided by
    // the scale, multiplied by the frequency and shifted by the seed. For i = 13 (column 2, row 1)
    // the noise is read at about 10.174 and 6.21. The amplitude does not appear, since one wave's
    // weight divides out.
    EXPECT_NEAR(one.values[i], NoiseMapGeneration::noise(
                                   (static_cast<double>(i % 11) - 46.0) / 7.0 * 0.37f + 12.5f,
                                   (static_cast<double>(i / 11) - 120.0) / 7.0 * 0.37f + 12.5f), 1e-6f);
    varies = varies || one.values[i] != one.values[0];
  }
  EXPECT_TRUE(varies);
}

// Each case breaks the weighted average in its own way: an infinite weight, weights 1 and -1 that
// sum to 0, no weight, a division by scale 0, or a NaN seed. The map must still have its full
// size, filled with zeros.
TEST_F(TerrainTest, WavesThatCannotBeWeighedGiveFlatGroundWithALogLine) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::vector<Wave> waves;
    float scale;
  };
  // A planet seed angle of 0 gives frequency 0 and amplitude 1 / 0.
  const Case cases[] = {
      {"seed angle 0", std::vector<Wave>(5, Wave{310.0f, 0.0f, inf}), 5.0f},
      {"amplitudes summing to 0", {Wave{1, 0.5f, 1.0f}, Wave{2, 0.5f, -1.0f}}, 5.0f},
      {"no waves", {}, 5.0f},
      {"scale 0", {Wave{1, 0.5f, 1.0f}}, 0.0f},
      {"not a number", {Wave{NAN, 0.5f, 1.0f}}, 5.0f},
  };
  NoiseMapGeneration gen;
  for (const Case& c : cases) {
    // The warning counter keeps running across cases, so each case compares it with the count
    // taken just before its own call.
    const int warnings = engine::logCount(engine::LogLevel::Warning);
    const HeightMap m = gen.GenerateNoiseMap(6, 6, c.scale, -10.0f, -20.0f, c.waves);
    ASSERT_EQ(m.values.size(), 36u) << c.what;
    for (float v : m.values) EXPECT_EQ(v, 0.0f) << c.what;
    EXPECT_GT(engine::logCount(engine::LogLevel::Warning), warnings) << c.what;
  }
}

TEST_F(TerrainTest, FlatGroundTileHasFiniteHeightsAndZeroResistance) {
  TileGeneration* tile = makeTile({{"waves", engine::Json::array()},
                                   {"heightMultiplier", 20},
                                   {"levelScale", 4},
                                   {"heightCurve", {{0, 0}, {1, 1}}}});
  ASSERT_NE(tile, nullptr);
  // The curve maps 0 to 0, so the multiplier of 20 cannot lift the ground. Comparing with 0 also
  // rejects NaN, which equals nothing.
  for (const glm::vec3& v : tile->vertices()) EXPECT_EQ(v.y, 0.0f);
  EXPECT_EQ(tile->totalesDiferenciasPicos, 0.0f);
  EXPECT_EQ(tile->resist_terreno, 0);
}

// The seeds lie 2560 apart, ten times the period of 256 of classic Perlin noise, so both maps
// should match. Near 2560 neighbouring floats are about 0.00024 apart, so coordinates rounded to
// float could miss the 1e-6 tolerance.
TEST_F(TerrainTest, LargeSeedOffsetsStaySmooth) {
  NoiseMapGeneration gen;
  const HeightMap near = gen.GenerateNoiseMap(4, 4, 10.0f, 0, 0, {Wave{0.25f, 1.0f, 1.0f}});
  const HeightMap far = gen.GenerateNoiseMap(4, 4, 10.0f, 0, 0, {Wave{2560.25f, 1.0f, 1.0f}});
  for (size_t i = 0; i < near.values.size(); ++i) EXPECT_NEAR(near.values[i], far.values[i], 1e-6f);
}

// The first band whose height is above the value wins, so 0.3 itself already belongs to band 1.
// NaN is below no bound and therefore ends in band 0, like 0.9 and 5.
TEST(TerrainBands, BoundsAreExclusiveAndAValuePastTheLastTakesBandZero) {
  const std::vector<TerrainType> bands = {{"agua", 0.3f, {0, 0, 1, 1}}, {"tierra", 0.6f, {0, 1, 0, 1}},
                                          {"nieve", 0.9f, {1, 1, 1, 1}}};
  const struct {
    float height;
    int band;
  } cases[] = {{-1.0f, 0}, {0.0f, 0}, {0.29f, 0}, {0.3f, 1}, {0.59f, 1}, {0.6f, 2},
               {0.89f, 2}, {0.9f, 0}, {5.0f, 0},  {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(terreno::chooseBand(bands, c.height), c.band) << c.height;
  // Without bands there is no band 0 to fall back on, hence -1.
  EXPECT_EQ(terreno::chooseBand({}, 0.5f), -1);
}

TEST_F(TerrainTest, TextureIsColouredByBandsRowByRow) {
  TileGeneration* tile = makeTile({{"waves", oneWave()},
                                   {"levelScale", 3},
                                   {"heightCurve", {{0, 0}, {1, 1}}},
                                   {"terrainTypes",
                                    {{{"name", "bajo"}, {"height", 0.5}, {"color", {1, 0, 0, 1}}},
                                     {{"name", "alto"}, {"height", 0.9}, {"color", {0, 0, 1, 1}}}}}});
  ASSERT_NE(tile, nullptr);
  const auto& tex = tile->texture();
  ASSERT_TRUE(tex);
  ASSERT_EQ(tex->width(), 11);
  ASSERT_EQ(tex->height(), 11);
  EXPECT_FALSE(tex->repeat);
  int low = 0, high = 0;
  for (int z = 0; z < 11; ++z)
    for (int x = 0; x < 11; ++x) {
      const float v = tile->heightMap.at(z, x);
      // The map is addressed by row and column but the texture by x and then y, so the two indices
      // swap places.
      const engine::Color c = tex->getPixel(x, z);
      // Values from 0.9 up pass the last band and take band 0 again, so they are red like the low
      // ground.
      const bool red = v < 0.5f || v >= 0.9f;
      EXPECT_EQ(c.r, red ? 1.0f : 0.0f) << x << "," << z;
      EXPECT_EQ(c.b, red ? 0.0f : 1.0f) << x << "," << z;
      (red ? low : high)++;
    }
  // Both colours must occur, or a texture of one colour could pass.
  EXPECT_GT(low, 0);
  EXPECT_GT(high, 0);
}

TEST_F(TerrainTest, VertexHeightsFollowTheCurveAndMultiplierWithPeakStatistics) {
  // The curve bends at 0.5 so that skipping it would show: a map value of 0.5 must give 0.1 * 30 =
  // 3, not 15.
  TileGeneration* tile = makeTile({{"waves", oneWave()},
                                   {"levelScale", 3},
                                   {"heightMultiplier", 30},
                                   {"heightCurve", {{0, 0}, {0.5, 0.1}, {1, 1}}}});
  ASSERT_NE(tile, nullptr);
  ASSERT_EQ(tile->vertices().size(), 121u);
  float lo = 1e9f, hi = -1e9f;
  for (int k = 0; k < 121; ++k) {
    const float y = tile->heightCurve.evaluate(tile->heightMap.values[static_cast<size_t>(k)]) * 30.0f;
    EXPECT_FLOAT_EQ(tile->vertices()[static_cast<size_t>(k)].y, y);
    lo = std::min(lo, y);
    hi = std::max(hi, y);
  }
  // These extremes are measured on the final heights, after curve and multiplier, unlike
  // picoMaximoMontana, which holds a raw map value.
  EXPECT_FLOAT_EQ(tile->minimoPico, lo);
  EXPECT_FLOAT_EQ(tile->maximoPico, hi);
  EXPECT_FLOAT_EQ(tile->totalesDiferenciasPicos, hi - lo);
  EXPECT_GT(hi - lo, 0.0f);
}

TEST_F(TerrainTest, NeighbouringTilesShareTheirEdgeHeights) {
  const engine::Json fields = {{"waves", oneWave()}, {"levelScale", 6}, {"heightCurve", {{0, 0}, {1, 1}}}};
  TileGeneration* a = makeTile(fields, {-46, 0, 20}, "a");
  TileGeneration* nextColumn = makeTile(fields, {-36, 0, 20}, "b");  // +x by one tile width
  TileGeneration* nextRow = makeTile(fields, {-46, 0, 30}, "c");     // +z by one tile depth
  ASSERT_TRUE(a && nextColumn && nextRow);
  // Tiles of one size have the same local x and z, so their edges can only be matched in world
  // space.
  auto world = [](TileGeneration* t, int k) { return t->transform().transformPoint(t->vertices()[static_cast<size_t>(k)]); };
  for (int r = 0; r < 11; ++r) {
    // Column 0 of a (its highest x) meets the last column of the tile at +x.
    const glm::vec3 pa = world(a, r * 11), pb = world(nextColumn, r * 11 + 10);
    EXPECT_FLOAT_EQ(pa.x, pb.x);
    EXPECT_FLOAT_EQ(pa.z, pb.z);
    EXPECT_FLOAT_EQ(pa.y, pb.y) << r;
  }
  for (int c = 0; c < 11; ++c) {
    // Row 0 of a (its highest z) meets the last row of the tile at +z.
    const glm::vec3 pa = world(a, c), pc = world(nextRow, 10 * 11 + c);
    EXPECT_FLOAT_EQ(pa.x, pc.x);
    EXPECT_FLOAT_EQ(pa.z, pc.z);
    EXPECT_FLOAT_EQ(pa.y, pc.y) << c;
  }
}

TEST_F(TerrainTest, ResistanceFollowsTheHighestValueEverSeen) {
  const std::vector<Wave> waves = {Wave{0.5f, 0.9f, 1}};
  // Predicts the peak of a tile at p without building one. The offsets are the negated position,
  // and scale and wave must equal those given to the tile below.
  auto peakAt = [&](glm::vec3 p) { return maxOf(NoiseMapGeneration().GenerateNoiseMap(11, 11, 2, -p.x, -p.z, waves)); };
  // Two places of the ground: a higher peak first, then a lower one.
  const glm::vec3 high{0, 0, 0};
  glm::vec3 low = high;
  // Walks away in steps of (10, 0, 7) until a place has a lower peak. low starts equal to high, so
  // the loop runs at least once; the assertion after it catches a search that found nothing.
  for (int step = 1; step < 60 && peakAt(low) >= peakAt(high); ++step) low = {step * 10.0f, 0, step * 7.0f};
  ASSERT_LT(peakAt(low), peakAt(high));

  TileGeneration* tile = makeTile({{"waves", oneWave(0.5f, 0.9f, 1)}, {"levelScale", 2}}, high);
  ASSERT_NE(tile, nullptr);
  const float first = maxOf(tile->heightMap);
  EXPECT_FLOAT_EQ(first, peakAt(high));
  EXPECT_FLOAT_EQ(tile->picoMaximoMontana, first);
  // The cast cuts off the fraction, so a peak of 0.87 gives a resistance of 8.
  EXPECT_EQ(tile->resist_terreno, static_cast<int>(first * 10.0f));
  tile->transform().setPosition(low);
  // The rebuild replaces the map with the lower ground, while the recorded peak and the resistance
  // derived from it must not drop.
  tile->GenerateTile();
  EXPECT_FLOAT_EQ(maxOf(tile->heightMap), peakAt(low));
  EXPECT_FLOAT_EQ(tile->picoMaximoMontana, first);
  EXPECT_EQ(tile->resist_terreno, static_cast<int>(first * 10.0f));
  // The explicit form reads the recorded peak: 0.8 gives 8.
  tile->picoMaximoMontana = 0.8f;
  tile->asignarResistenciasPicos();
  EXPECT_EQ(tile->resist_terreno, 8);
}

TEST_F(TerrainTest, LoweringKeepsTheStatisticsOfTheLastBuild) {
  TileGeneration* tile = makeTile({{"waves", oneWave()},
                                   {"levelScale", 3},
                                   {"heightMultiplier", 25},
                                   {"heightCurve", {{0, 0}, {1, 1}}}});
  ASSERT_NE(tile, nullptr);
  const float mx = tile->maximoPico, mn = tile->minimoPico, diff = tile->totalesDiferenciasPicos;
  const float peak = tile->picoMaximoMontana;
  const int resist = tile->resist_terreno;
  const HeightMap before = tile->heightMap;
  tile->reemplazarTerrenoConDestruido();
  tile->reducirBordeTerrenoDestruido();
  // Shows that the lowering took place; otherwise the unchanged statistics below would prove
  // nothing.
  EXPECT_NE(tile->heightMap.values, before.values);
  EXPECT_EQ(tile->maximoPico, mx);
  EXPECT_EQ(tile->minimoPico, mn);
  EXPECT_EQ(tile->totalesDiferenciasPicos, diff);
  EXPECT_EQ(tile->picoMaximoMontana, peak);
  EXPECT_EQ(tile->resist_terreno, resist);
  // The mesh follows the lowered map.
  for (size_t k = 0; k < 121; ++k) EXPECT_FLOAT_EQ(tile->vertices()[k].y, tile->heightMap.values[k] * 25.0f);
}

TEST_F(TerrainTest, InnerLoweringLeavesTheBorderOfMarcoProporcionMalla) {
  for (int marco : {0, 2}) {
    TileGeneration* tile = makeTile({{"waves", oneWave()}, {"levelScale", 3}, {"marcoProporcionMalla", marco}});
    ASSERT_NE(tile, nullptr);
    const HeightMap before = tile->heightMap;
    tile->reemplazarTerrenoConDestruido();
    for (int z = 0; z < 11; ++z)
      for (int x = 0; x < 11; ++x) {
        // With a border of 2, rows and columns 2 to 8 are lowered, 49 of the 121 points; with 0
        // the whole map is.
        const bool inner = z >= marco && z < 11 - marco && x >= marco && x < 11 - marco;
        EXPECT_FLOAT_EQ(tile->heightMap.at(z, x), before.at(z, x) * (inner ? 0.95f : 1.0f))
            << "marco " << marco << " at " << z << "," << x;
      }
  }
}

TEST_F(TerrainTest, EdgeLoweringTouchesOneRowOrColumn) {
  struct Case {
    void (TileGeneration::*op)();
    bool row;
    int index;
  };
  // The right edge is column 0 and the left edge column 10, because columns run from high x to low
  // x.
  const Case cases[] = {{&TileGeneration::reducirBordeSuperior, true, 0},
                        {&TileGeneration::reducirBordeInferior, true, 10},
                        {&TileGeneration::reducirBordeDerecho, false, 0},
                        {&TileGeneration::reducirBordeIzquierda, false, 10}};
  for (const Case& c : cases) {
    // A new tile for each operation keeps an earlier lowering out of the corner points that a row
    // and a column share.
    TileGeneration* tile = makeTile({{"waves", oneWave()}, {"levelScale", 3}});
    ASSERT_NE(tile, nullptr);
    const HeightMap before = tile->heightMap;
    (tile->*c.op)();
    for (int z = 0; z < 11; ++z)
      for (int x = 0; x < 11; ++x) {
        const bool hit = (c.row ? z : x) == c.index;
        EXPECT_FLOAT_EQ(tile->heightMap.at(z, x), before.at(z, x) * (hit ? 0.9f : 1.0f));
      }
  }
}

TEST_F(TerrainTest, LoweringATileWithoutAMapIsHarmless) {
  TileGeneration* tile = makeTile({{"waves", oneWave()}, {"verticesPorLado", 0}});
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(tile->heightMap.empty());
  tile->reemplazarTerrenoConDestruido();
  tile->reemplazarTerrenoConDestruidoInicial();
  tile->reducirBordeTerrenoDestruido();
  tile->bajarPosicionYObjetos();
  // With no vertices to measure, the difference stays a large negative number, so its readers
  // cannot assume it is at least 0.
  EXPECT_EQ(tile->totalesDiferenciasPicos, -19998.0f);
}

// The number after the asterisk in the name is the last depth. A treatment multiplies it by 1.5,
// sinks the prop by the result and writes it back: 0.4 becomes 0.6 and y goes from 10 to 9.4; a
// second treatment gives 0.9 and 8.5.
TEST_F(TerrainTest, SinkingPropsGoesOneAndAHalfTimesDeeperEachTime) {
  TileGeneration* tile = makeTile({{"waves", oneWave()}});
  ASSERT_NE(tile, nullptr);
  // A prop is treated once for its transform and once per other component it
  // carries: a placed template (no component at its root) sinks once per call.
  struct Case {
    const char* name;
    const char* tag;
    int components;
    float y;
    const char* nameAfter;  // after one call
    float yAfter;
    bool destroyed;
  } cases[] = {
      {"rocas2*0.4", "rocas", 0, 10.0f, "rocas2*0.6", 10.0f - 0.6f, false},
      {"arbol*0.4", "arbol", 1, 10.0f, "arbol*0.9", 10.0f - 0.6f - 0.9f, false},
      {"rocas3", "rocas", 0, 10.0f, "rocas3", 10.0f, false},           // no height part
      {"charco*0.4", "charco1", 0, 10.0f, "charco*0.4", 10.0f, false},  // lakes stay
      {"x*0.4", "Untagged", 0, 10.0f, "x*0.4", 10.0f, false},
      {"cactus*1", "cactus", 0, 1.0f, "cactus*1.5", 1.0f - 1.5f, true},  // below the tile
  };
  std::vector<engine::GameObject*> props;
  for (const Case& c : cases) {
    engine::Json node = {{"name", c.name}, {"tag", c.tag}, {"position", {1, c.y, 2}}};
    node["components"] = engine::Json::array();
    // The component's type does not matter here, only that it adds one more treatment.
    for (int i = 0; i < c.components; ++i) node["components"].push_back({{"type", "NoiseMapGeneration"}});
    // Its own child without a height part never moves.
    node["children"] = engine::Json::array({{{"name", "forma"}, {"tag", c.tag}}});
    props.push_back(world.build(node, &tile->transform()));
  }
  tile->bajarPosicionYObjetos();
  for (size_t i = 0; i < props.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(props[i]->name(), c.nameAfter);
    EXPECT_NEAR(props[i]->transform().localPosition().y, c.yAfter, 1e-5f) << c.name;
    // Destruction is only pending at this point; no step has run since the call, so the prop can
    // still be read.
    EXPECT_EQ(props[i]->destroyPending(), c.destroyed) << c.name;
    EXPECT_FLOAT_EQ(props[i]->transform().child(0)->localPosition().y, 0.0f) << c.name;
  }
  tile->bajarPosicionYObjetos();  // each sinking goes 1.5 times deeper
  EXPECT_EQ(props[0]->name(), "rocas2*0.9");
  EXPECT_NEAR(props[0]->transform().localPosition().y, 10.0f - 0.6f - 0.9f, 1e-5f);
}

TEST_F(TerrainTest, TilesDrawTheirOwnMeshWithTheirTexture) {
  const engine::Json fields = {{"waves", oneWave()}, {"levelScale", 3}, {"heightMultiplier", 10},
                               {"heightCurve", {{0, 0}, {1, 1}}}};
  // The mesh filter and renderer are added after makeTile, so the tile is generated again to hand
  // them its mesh and texture.
  auto drawn = [&](glm::vec3 at, const char* name) {
    TileGeneration* t = makeTile(fields, at, name);
    t->gameObject().addComponent<engine::MeshFilter>();
    t->gameObject().addComponent<engine::MeshRenderer>();
    t->GenerateTile();
    return t;
  };
  TileGeneration* a = drawn({0, 0, 0}, "a");
  TileGeneration* b = drawn({10, 0, 0}, "b");
  auto* fa = a->gameObject().getComponent<engine::MeshFilter>();
  auto* fb = b->gameObject().getComponent<engine::MeshFilter>();
  ASSERT_TRUE(fa->sharedMesh && fb->sharedMesh);
  EXPECT_NE(fa->sharedMesh, fb->sharedMesh);
  // This reference is read again after the lowering, so the tile must change the mesh in place
  // rather than swap in a new one.
  const engine::Mesh& m = *fa->sharedMesh;
  ASSERT_EQ(m.vertexCount(), 121);
  // Eleven vertices a side make 10 by 10 cells, each of two triangles with three indices.
  EXPECT_EQ(m.triangles().size(), 10u * 10u * 6u);
  for (size_t k = 0; k < 121; ++k) {
    EXPECT_EQ(m.vertices()[k], a->vertices()[k]);
    EXPECT_GT(m.normals()[k].y, 0.0f);  // the surface faces up
  }
  EXPECT_FLOAT_EQ(m.bounds().size().x, 10.0f);
  EXPECT_FLOAT_EQ(m.bounds().size().z, 10.0f);
  EXPECT_EQ(a->gameObject().getComponent<engine::MeshRenderer>()->material().mainTexture, a->texture());
  // Lowering reaches the drawn mesh.
  a->reemplazarTerrenoConDestruido();
  EXPECT_FLOAT_EQ(m.vertices()[60].y, a->vertices()[60].y);
}
