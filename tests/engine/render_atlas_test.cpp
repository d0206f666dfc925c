// The small textures of the ground's tiles share one atlas of cells. Cells let go
// are handed out again lowest first, whatever order the renderer keeps its slots
// in (the order of the textures' addresses, which differs from run to run), so a
// texture lands in the same cell, and samples the same, in every run.
#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "core_support.hpp"
#include "engine/render.hpp"
#include "engine/render/gl_internal.hpp"

using namespace engine;

TEST(TextureAtlas, CellsLetGoAreHandedOutLowestFirstWhateverTheOrderOfTheirSlots) {
  GlRenderer::Impl impl;
  impl.frame = 1000;
  // Forty textures whose cells are let go (their texture gone, or unused for more
  // than 600 frames) and ten still in use, their cells shuffled among the slots.
  std::vector<int> cells;
  for (int c = 1; c <= 50; ++c) cells.push_back(c * 3);
  std::shuffle(cells.begin(), cells.end(), std::mt19937(11));
  std::vector<std::shared_ptr<Texture>> held;
  std::vector<int> letGo;
  for (size_t i = 0; i < cells.size(); ++i) {
    auto t = std::make_shared<Texture>();
    gl::AtlasSlot& slot = impl.atlasSlots[t.get()];
    slot.source = t;
    slot.cell = cells[i];
    slot.lastUsed = i % 5 == 1 ? 300 : 990;
    if (i % 5 <= 1) held.push_back(t);  // the others' textures go here
    if (i % 5 != 0) letGo.push_back(cells[i]);
  }
  impl.atlasFree = {400, 401};  // cells free before
  impl.collectAtlas();
  EXPECT_EQ(impl.atlasSlots.size(), 10u) << "the slots in use stay";
  std::sort(letGo.begin(), letGo.end(), std::greater<>());
  std::vector<int> expected = {400, 401};
  expected.insert(expected.end(), letGo.begin(), letGo.end());
  EXPECT_EQ(impl.atlasFree, expected) << "taken from the back: the lowest cell let go first";
}
