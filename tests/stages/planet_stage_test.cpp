/*
 * Loads the real planet scene with chosen inputs and checks the terrain grid, waters, landmark,
 * props, music and camera it ends up with. The inputs travel on a carrier object that is created
 * first and kept through the scene load. One step later the tiles exist, parked out of sight;
 * about three seconds on, the world is scaled into place and mundoCreado turns true. Tests of the
 * built grid use the fixture's world, while tests that loop over cases or compare runs make a
 * fresh world each time, so that no carrier is left over from the case before.
 */
#include <map>

#include "engine/render/camera.hpp"

#include "ship/class_nave.hpp"
#include "core/datosEnEscenas.hpp"
#include "interface/menuPausa.hpp"
#include "stages/LevelGeneration.hpp"
#include "terrain_support.hpp"

namespace {

// Each default is a working input, so a test names just the field it is about. The grid is five
// columns wide: 9 rows make 45 tiles.
struct Inputs {
  float planetSeed = 200.0f;
  float routeSeed = 347.25f;
  int rows = 9;
  std::vector<int> climates{1, 4};
  int world = 11;
};

// Works on the world that TerrainTest provides. loadStage returns nullptr when the carrier or the
// scene cannot be made, so callers assert on it before going on.
class PlanetStageTest : public TerrainTest {
 protected:
  // The map carrier with the stage inputs, then the planet stage.
  LevelGeneration* loadStage(const Inputs& in) {
    engine::GameObject* carrier = world.instantiate(engine::Template{"pasarObjetosParametros"});
    if (!carrier) return nullptr;
    carrier->setName("pasarObjetosParametros");
    auto* datos = carrier->getComponent<datosEnEscenas>();
    datos->setSemilla(in.planetSeed);
    datos->setSemillaSumatoria(in.routeSeed);
    datos->longitudRuta = in.rows;
    datos->tipoMundo = in.climates;
    datos->mundoActual = in.world;
    datos->color1 = Color32{40, 90, 30, 255};
    datos->color2 = Color32{150, 120, 80, 255};
    // Has to come before loadScene: the load would otherwise destroy the carrier, and the stage
    // would find no inputs.
    world.dontDestroyOnLoad(carrier);
    if (!world.loadScene("planeta")) return nullptr;
    // The ship carries the world number over from the carrier.
    if (engine::GameObject* nave = world.find("nave"))
      if (auto* n = nave->getComponent<class_nave>()) n->mundoActual = in.world;
    // After this step the grid is there but the three-second wait has barely begun, so tests see
    // the tiles before they are scaled.
    world.step(0.02);
    engine::GameObject* gen = world.find("cargadorTerrenosProcedural");
    return gen ? gen->getComponent<LevelGeneration>() : nullptr;
  }

  // i counts column by column, as the tile names do. It is not checked against the grid size, so
  // the caller must stay within it.
  static TileGeneration* tile(LevelGeneration* lg, size_t i) {
    return lg->getTodasLasTejas()[i]->getComponent<TileGeneration>();
  }
};

}  // namespace

TEST_F(PlanetStageTest, GridOfTilesNamedByIndexWithThePlanetSeedsAndBands) {
  engine::Random::seed(7);
  LevelGeneration* lg = loadStage({});
  ASSERT_NE(lg, nullptr);
  EXPECT_EQ(lg->getMapDepthInTiles(), 9);
  EXPECT_EQ(lg->getmapWidthInTiles(), 5);
  const auto& tejas = lg->getTodasLasTejas();
  ASSERT_EQ(tejas.size(), 45u);
  EXPECT_EQ(lg->cantidadTejasAColocarPlaneta, 45);
  EXPECT_EQ(lg->IndiceTodasLasTejas(), 5);
  EXPECT_FALSE(lg->borrandoTodo);
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 9; ++r) {
      // For c = 2, r = 3 this is tile 21, named "21", at local x 2 * 10 - 16 = 4 and z 3 * 10 - 6
      // = 24.
      engine::GameObject* t = tejas[static_cast<size_t>(c * 9 + r)].get();
      ASSERT_TRUE(t);
      EXPECT_EQ(t->name(), std::to_string(c * 9 + r));
      EXPECT_EQ(t->transform().parent(), &lg->transform());
      EXPECT_EQ(t->transform().localPosition(), glm::vec3(c * 10 - 16, -5.8f, r * 10 - 6));
      TileGeneration* g = t->getComponent<TileGeneration>();
      ASSERT_EQ(g->waves.size(), 5u);
      for (const Wave& w : g->waves) {
        // The route seed goes into the waves unchanged, while the planet seed acts as an angle
        // that sets their shape: 200 / 360 is about 0.56 and 360 / 200 is 1.8.
        EXPECT_FLOAT_EQ(w.seed, 347.25f);
        EXPECT_FLOAT_EQ(w.frequency, 200.0f / 360.0f);
        EXPECT_FLOAT_EQ(w.amplitude, 360.0f / 200.0f);
      }
      EXPECT_EQ(g->terrainTypes.size(), 25u);
      EXPECT_EQ(g->heightMultiplier, 12.0f);
    }
  // The planet's colours, and the grid parked out of sight until the world is scaled.
  EXPECT_EQ(lg->color1, (engine::Color{40 / 255.0f, 90 / 255.0f, 30 / 255.0f, 1}));
  EXPECT_EQ(lg->transform().position().y, -100.0f);
  EXPECT_FALSE(lg->mundoCreado);
}

TEST_F(PlanetStageTest, LakesPoolsAndWeatherFollowTheClimateCodes) {
  LevelGeneration* lg = loadStage({.climates = {1, 4}});
  ASSERT_NE(lg, nullptr);
  // The second argument makes find return inactive objects as well. It is needed here because the
  // lake is still hidden; without it, a null result below means "not showing".
  engine::GameObject* lago = world.find("lago", true);
  ASSERT_TRUE(lago);
  EXPECT_EQ(lago->transform().localPosition(), glm::vec3(-8.5f, -18.3f, -9.0f));
  EXPECT_EQ(lago->transform().child(1)->localPosition(), glm::vec3(0, 0.5f, 0));
  EXPECT_TRUE(world.find("particulasCalor"));
  for (const char* off : {"particulasFrio", "particulasArenisca", "particulasTormentoso", "particulasElectrico",
                          "particulasNeblina", "particulasRadiacion"})
    EXPECT_FALSE(world.find(off)) << off;
  EXPECT_FALSE(world.find("entradaMundo"));
  // The waters lie under the ground: before it has come in none of them shows
  // (it would float alone in space); once the ground covers them the lake and
  // both pools of these codes show.
  EXPECT_FALSE(world.find("lago"));
  EXPECT_FALSE(world.find("charco"));
  EXPECT_FALSE(world.find("charcoLava"));
  // Stops once all three waters show. The limit of 3000 steps, 60 s of stage time, turns a water
  // that never appears into a failed check below instead of an endless loop.
  for (int i = 0; i < 3000 && !(world.find("lago") && world.find("charco") && world.find("charcoLava")); ++i)
    world.step(0.02);
  EXPECT_TRUE(lg->mundoCreado);
  EXPECT_TRUE(world.find("lago"));
  EXPECT_TRUE(world.find("charco"));
  EXPECT_TRUE(world.find("charcoLava"));
}

TEST_F(PlanetStageTest, TheLakeKeepsTheMaterialItScrollsLavaWithClimateFour) {
  struct Case {
    std::vector<int> climates;
    size_t surface;  // 0 water, 1 lava
  } cases[] = {{{1, 2}, 0}, {{0, 0}, 0}, {{1, 4}, 1}, {{4, 3}, 1}};
  // Code 4 selects the lava surface from either position, first or second; the other codes here
  // leave the water in use.
  for (const Case& c : cases) {
    engine::World w;
    Inputs in;
    in.climates = c.climates;
    engine::GameObject* carrier = w.instantiate(engine::Template{"pasarObjetosParametros"});
    ASSERT_TRUE(carrier);
    carrier->setName("pasarObjetosParametros");
    auto* d = carrier->getComponent<datosEnEscenas>();
    d->longitudRuta = in.rows;
    d->tipoMundo = in.climates;
    w.dontDestroyOnLoad(carrier);
    ASSERT_TRUE(w.loadScene("planeta"));
    auto* lg = w.find("cargadorTerrenosProcedural")->getComponent<LevelGeneration>();
    ASSERT_TRUE(lg->materialLaguna) << c.climates[1];
    auto superficies = w.find("lago", true)->getComponentsInChildren<engine::Renderer>(true);
    ASSERT_GT(superficies.size(), c.surface);
    // Compares addresses, not contents: the stage must hold the very material the surface draws
    // with, because scrolling a copy would change nothing on screen.
    EXPECT_EQ(&superficies[c.surface]->drawMaterial(), lg->materialLaguna.get()) << c.climates[1];
  }
}

TEST_F(PlanetStageTest, TheWorldMusicIsThePauseMenusAndFollowsTheWorldNumber) {
  struct Case {
    int world;
    const char* music;  // nullptr: none
  } cases[] = {{11, "musicaCrac"}, {21, "musicaFrostz"}, {61, "musicaIncand"}, {30, "musicaAsteroides"},
               {12, nullptr}};
  for (const Case& c : cases) {
    engine::World w;
    engine::GameObject* carrier = w.instantiate(engine::Template{"pasarObjetosParametros"});
    ASSERT_TRUE(carrier);
    carrier->setName("pasarObjetosParametros");
    auto* d = carrier->getComponent<datosEnEscenas>();
    // Music does not depend on the route length, so a short route of 15 tiles keeps each case
    // quick.
    d->longitudRuta = 3;
    d->mundoActual = c.world;
    w.dontDestroyOnLoad(carrier);
    ASSERT_TRUE(w.loadScene("planeta"));
    w.step(0.02);
    menuPausa* menu = menuPausa::deCamara();
    ASSERT_NE(menu, nullptr);
    auto* lg = w.find("cargadorTerrenosProcedural")->getComponent<LevelGeneration>();
    EXPECT_EQ(menu->musica, c.music ? c.music : "ninguna") << c.world;
    // Both pointers must be the same source, or both null for a world without music such as 12.
    EXPECT_EQ(lg->mundoMusica.get(), menu->fuenteMusica()) << c.world;
    EXPECT_EQ(lg->mundoMusica.get() != nullptr, c.music != nullptr) << c.world;
  }
}

TEST_F(PlanetStageTest, NoClimateCodeLeavesLakeAndPoolsAlone) {
  LevelGeneration* lg = loadStage({.climates = {0, 0}});
  ASSERT_NE(lg, nullptr);
  // -17.6 is the height the lake has when the water plan gives it no position.
  EXPECT_EQ(world.find("lago", true)->transform().localPosition(), glm::vec3(-8.5f, -17.6f, -9.0f));
  EXPECT_FALSE(world.find("charco"));
  EXPECT_FALSE(world.find("charcoLava"));
  EXPECT_FALSE(world.find("particulasCalor"));
}

TEST_F(PlanetStageTest, TheLandmarkStandsOnTheFirstFlatTileWhichGetsNoProps) {
  LevelGeneration* lg = loadStage({.world = 11});
  ASSERT_NE(lg, nullptr);
  const auto& tejas = lg->getTodasLasTejas();
  size_t first = tejas.size();
  // Looks for the flat tile in index order, up the first column and then the next, and stops at
  // the first hit.
  for (size_t i = 0; i < tejas.size() && first == tejas.size(); ++i)
    if (terreno::spreadFitsLandmark(tile(lg, i)->totalesDiferenciasPicos)) first = i;
  ASSERT_LT(first, tejas.size()) << "these inputs have no flat tile";
  EXPECT_TRUE(lg->ubicarUnSoloObjetoEnTodoElMapa);
  for (size_t i = 0; i < tejas.size(); ++i) {
    engine::Transform& t = tejas[i]->transform();
    if (i == first) {
      // A single child shows that the landmark is there and that no prop joined it; as an ASSERT
      // it also guards the child(0) reads below.
      ASSERT_EQ(t.childCount(), 1u);
      EXPECT_EQ(t.child(0)->gameObject().tag(), "piramide");
      EXPECT_EQ(t.child(0)->localPosition(), glm::vec3(-3, 1, -3));
      // This is the tile's own resistance, separate from the 60 that landmarkFor gives the
      // pyramid.
      EXPECT_EQ(tile(lg, i)->Resist_terreno(), 20);
    } else {
      for (engine::Transform* ch : t.children()) EXPECT_NE(ch->gameObject().tag(), "piramide");
    }
  }
}

TEST_F(PlanetStageTest, AWorldWithoutLandmarkKindStillSetsTheFlatTileApart) {
  LevelGeneration* lg = loadStage({.world = 12});
  ASSERT_NE(lg, nullptr);
  const auto& tejas = lg->getTodasLasTejas();
  for (size_t i = 0; i < tejas.size(); ++i)
    if (terreno::spreadFitsLandmark(tile(lg, i)->totalesDiferenciasPicos)) {
      // World 12 has no landmark, yet the tile is kept empty and gets the same resistance as one
      // that carries a landmark.
      EXPECT_EQ(tejas[i]->transform().childCount(), 0u);
      EXPECT_EQ(tile(lg, i)->Resist_terreno(), 20);
      // Only the first flat tile is set apart; later flat tiles may carry props.
      break;
    }
}

TEST_F(PlanetStageTest, PropsStandOnTheirVertexNamedByHeightWithinTheQuotas) {
  LevelGeneration* lg = loadStage({.climates = {1, 4}});
  ASSERT_NE(lg, nullptr);
  int props = 0;
  for (size_t i = 0; i < lg->getTodasLasTejas().size(); ++i) {
    TileGeneration* g = tile(lg, i);
    EXPECT_LE(g->cantidadArbolesTeja, g->totalArbolesTeja);
    EXPECT_LE(g->cantidadRocasTeja, g->totalRocasTeja);
    for (engine::Transform* ch : g->transform().children()) {
      const std::string& name = ch->gameObject().name();
      const size_t star = name.find('*');
      // Children without a star in their name are not props placed by height, so they are skipped.
      if (star == std::string::npos) continue;
      ++props;
      const float h = static_cast<float>(*engine::parseDouble(name.substr(star + 1)));
      const glm::vec3 p = ch->localPosition();
      // The name holds the raw height from the map, while the prop stands at that height after the
      // curve and the multiplier. The tolerance covers the trip through text.
      EXPECT_NEAR(p.y, g->heightCurve.evaluate(h) * g->heightMultiplier, 1e-4f) << name;
      // Vertices lie on whole local coordinates, so a fraction would mean the prop stands between
      // them.
      EXPECT_EQ(p.x, std::round(p.x));
      EXPECT_EQ(p.z, std::round(p.z));
      EXPECT_TRUE(engine::Resources::templateExists("objetosFondoPlanetas/" + name.substr(0, star))) << name;
    }
  }
  // Without this, a grid that placed no props would pass every check in the loop.
  EXPECT_GT(props, 0);
}

TEST_F(PlanetStageTest, WorldScalesAfterThreeSecondsAndFarRowsStartHidden) {
  LevelGeneration* lg = loadStage({.rows = 9});
  ASSERT_NE(lg, nullptr);
  std::vector<HeightMap> before;
  // Copies the maps now, since scaling the world lowers some rows in place and the original
  // heights are needed for the comparison.
  for (size_t i = 0; i < 45; ++i) before.push_back(tile(lg, i)->heightMap);
  // Together with the step in loadStage this makes 2.92 s, just short of the three-second wait.
  world.runFor(2.9);
  EXPECT_FALSE(lg->mundoCreado);
  // Checked at the step the world is scaled, before the run moves the tiles.
  for (int i = 0; i < 10 && !lg->mundoCreado; ++i) world.step(0.02);
  ASSERT_TRUE(lg->mundoCreado);
  EXPECT_EQ(lg->transform().localScale(), glm::vec3(2.1f));
  EXPECT_EQ(lg->transform().position(), glm::vec3(-16, -5.8f, -6));
  EXPECT_EQ(lg->escaladaConteoTejasPasadas, 3);
  // Tiles are 10 apart before scaling, and 10 * 2.1 = 21.
  EXPECT_FLOAT_EQ(lg->tamanUnaTeja, 21.0f);
  // Tile 8 is the last row of the first column, so its z marks the far end of the route.
  const float lastZ = lg->getTodasLasTejas()[8]->transform().position().z;
  EXPECT_FLOAT_EQ(lg->maximoSliderLlegadaPlaneta, lastZ);
  EXPECT_FLOAT_EQ(lg->limitesDivisionEstrictaMaximaSuperior, lastZ / 3.0f);
  for (size_t i = 0; i < 45; ++i) {
    const int row = static_cast<int>(i % 9);
    engine::GameObject* t = lg->getTodasLasTejas()[i].get();
    EXPECT_EQ(t->activeSelf(), row < 6) << i;
    // The first two and last two of the nine rows, written out here instead of calling
    // rowLoweredAtStart, so that the stage is checked independently of the rule.
    const bool lowered = row == 0 || row == 1 || row == 7 || row == 8;
    const HeightMap& now = tile(lg, i)->heightMap;
    const int m = tile(lg, i)->marcoProporcionMalla;
    for (int z = 0; z < now.rows; ++z)
      for (int x = 0; x < now.columns; ++x) {
        // The outer m rows and columns keep their height, so a lowered tile meets its neighbours
        // exactly as before. Inside that frame a height of 0.4 becomes 0.4 * 0.95 = 0.38.
        const bool inner = z >= m && z < now.rows - m && x >= m && x < now.columns - m;
        ASSERT_FLOAT_EQ(now.at(z, x), before[i].at(z, x) * (lowered && inner ? 0.95f : 1.0f)) << "tile " << i;
      }
  }
}

TEST_F(PlanetStageTest, RoutesOfZeroAndOneRowBuildWithoutReadingPastTheGrid) {
  for (int rows : {0, 1}) {
    engine::World w;
    LevelGeneration* lg = nullptr;
    {
      Inputs in;
      in.rows = rows;
      engine::GameObject* carrier = w.instantiate(engine::Template{"pasarObjetosParametros"});
      ASSERT_TRUE(carrier);
      carrier->setName("pasarObjetosParametros");
      auto* d = carrier->getComponent<datosEnEscenas>();
      d->longitudRuta = rows;
      d->setSemilla(in.planetSeed);
      d->setSemillaSumatoria(in.routeSeed);
      d->tipoMundo = in.climates;
      w.dontDestroyOnLoad(carrier);
      ASSERT_TRUE(w.loadScene("planeta"));
      lg = w.find("cargadorTerrenosProcedural")->getComponent<LevelGeneration>();
    }
    // Runs past the three-second wait, so the scaling step, which measures the route from its
    // tiles, has also met the tiny grid.
    w.runFor(3.5);
    ASSERT_TRUE(lg->mundoCreado) << rows;
    EXPECT_EQ(lg->getTodasLasTejas().size(), static_cast<size_t>(5 * rows));
    EXPECT_EQ(lg->tejasDescartadas.size(), static_cast<size_t>(rows));
    if (rows == 1) {
      for (auto& t : lg->getTodasLasTejas()) EXPECT_TRUE(t->activeSelf());
      EXPECT_FLOAT_EQ(lg->maximoSliderLlegadaPlaneta, lg->getTodasLasTejas()[0]->transform().position().z);
    } else {
      // With no tiles there is nothing to measure, so the distance and the tile size stay 0.
      EXPECT_EQ(lg->maximoSliderLlegadaPlaneta, 0.0f);
      EXPECT_EQ(lg->tamanUnaTeja, 0.0f);
    }
  }
}

// At angle 0 the amplitude 360 / 0 is infinite while the frequency is 0, and infinity times 0 is
// NaN. The heights have to come out as exact zeros all the same.
TEST_F(PlanetStageTest, SeedAngleZeroGivesFlatGroundNotNaN) {
  LevelGeneration* lg = loadStage({.planetSeed = 0.0f});
  ASSERT_NE(lg, nullptr);
  for (size_t i = 0; i < lg->getTodasLasTejas().size(); ++i) {
    TileGeneration* g = tile(lg, i);
    for (float v : g->heightMap.values) EXPECT_EQ(v, 0.0f);
    for (const glm::vec3& v : g->vertices()) EXPECT_TRUE(std::isfinite(v.y));
    EXPECT_GE(g->Resist_terreno(), 0);
  }
}

TEST_F(PlanetStageTest, WithoutTheCarrierTheStageLogsAndBuildsNothingFromInputs) {
  // The count is a running total that other tests may have raised, so only its growth says
  // anything.
  const int errors = engine::logCount(engine::LogLevel::Error);
  ASSERT_TRUE(world.loadScene("planeta"));
  world.runFor(3.5);
  auto* lg = world.find("cargadorTerrenosProcedural")->getComponent<LevelGeneration>();
  EXPECT_GT(engine::logCount(engine::LogLevel::Error), errors);
  EXPECT_FALSE(lg->entradas);
  EXPECT_TRUE(lg->getTodasLasTejas().empty());
  // The world still counts as created, so whatever waits for mundoCreado is not held up by an
  // empty grid.
  EXPECT_TRUE(lg->mundoCreado);
}

TEST_F(PlanetStageTest, SameInputsGiveTheSameTerrainInTwoRuns) {
  auto snapshot = [](const Inputs& in) {
    // Reseeded on each call, so that both runs draw the same sequence from the shared generator.
    engine::Random::seed(99);
    engine::World w;
    engine::GameObject* carrier = w.instantiate(engine::Template{"pasarObjetosParametros"});
    carrier->setName("pasarObjetosParametros");
    auto* d = carrier->getComponent<datosEnEscenas>();
    d->setSemilla(in.planetSeed);
    d->setSemillaSumatoria(in.routeSeed);
    d->longitudRuta = in.rows;
    d->tipoMundo = in.climates;
    d->mundoActual = in.world;
    w.dontDestroyOnLoad(carrier);
    w.loadScene("planeta");
    w.find("nave")->getComponent<class_nave>()->mundoActual = in.world;
    w.step(0.02);  // the grid is built before the first frame
    std::map<std::string, std::vector<float>> heights;
    std::vector<std::string> props;
    for (auto& t : w.find("cargadorTerrenosProcedural")->getComponent<LevelGeneration>()->getTodasLasTejas()) {
      auto* g = t->getComponent<TileGeneration>();
      // Heights are grouped by tile name in vertex order, which makes the comparison exact, vertex
      // by vertex.
      for (const glm::vec3& v : g->vertices()) heights[t->name()].push_back(v.y);
      for (engine::Transform* ch : t->transform().children()) {
        const glm::vec3 p = ch->localPosition();
        props.push_back(ch->gameObject().name() + engine::concat(" ", p.x, " ", p.y, " ", p.z, " ", ch->localScale().x));
      }
    }
    return std::make_pair(heights, props);
  };
  const Inputs in{.planetSeed = 133.0f, .routeSeed = 9021.5f, .rows = 8, .climates = {5, 7}, .world = 31};
  const auto a = snapshot(in);
  const auto b = snapshot(in);
  // Eight rows by five columns.
  EXPECT_EQ(a.first.size(), 40u);
  EXPECT_EQ(a.first, b.first);
  EXPECT_EQ(a.second, b.second);
  // Two empty lists would also be equal, so there must be props to compare.
  EXPECT_FALSE(a.second.empty());
  Inputs other = in;
  // Moving the route seed alone by 1 must change the ground, which shows that the seed really
  // reaches the heights.
  other.routeSeed += 1.0f;
  EXPECT_NE(snapshot(other).first, a.first);
}

TEST_F(PlanetStageTest, DarkWorldsHideLayers21And22FromTheCameraWithoutNightVision) {
  struct Case {
    int world;
    bool vision;
    int mask;
  } cases[] = {{71, false, 2097151}, {71, true, 8388607}, {11, false, 8388607}};
  for (const Case& c : cases) {
    engine::World w;
    engine::setLogQuiet(true);
    engine::GameObject* carrier = w.instantiate(engine::Template{"pasarObjetosParametros"});
    carrier->setName("pasarObjetosParametros");
    auto* d = carrier->getComponent<datosEnEscenas>();
    d->setSemilla(120.0f);
    d->longitudRuta = 2;
    d->mundoActual = c.world;
    w.dontDestroyOnLoad(carrier);
    ASSERT_TRUE(w.loadScene("planeta"));
    // What the ship brings over from the profile: the world number and the skill.
    auto* nave = w.find("nave")->getComponent<class_nave>();
    // Set after the load, which brings the ship, and before the step that precedes the mask check.
    nave->mundoActual = c.world;
    if (c.vision) {
      // Names and counts are parallel lists: a skill is owned when its name and a count sit at the
      // same index, here 3.
      nave->nombreHabilidades.assign(40, "-1");
      nave->cantidadHabilidades.assign(40, 0);
      nave->nombreHabilidades[3] = "NIGHT VISION";
      nave->cantidadHabilidades[3] = 1;
    }
    w.step(0.02);
    // Confirms the ship's own answer first, so that a wrong mask below cannot come from a badly
    // prepared skill list.
    ASSERT_EQ(w.find("nave")->getComponent<class_nave>()->VisionNocturna(), c.vision);
    auto* cam = w.find("Main Camera")->getComponent<engine::Camera>();
    EXPECT_EQ(cam->cullingMask, c.mask) << c.world << " " << c.vision;
    // The sky keeps the scene's colour, not the planet's.
    EXPECT_EQ(cam->backgroundColor, (engine::Color{0.05f, 0.05f, 0.1f, 1}));
  }
}
