/*
 * Checks how a font is loaded and which quads layoutText makes of a string, comparing positions
 * and colours with numbers worked out from the rectangle given. The tests that draw real glyphs
 * share one font through uiFont and skip themselves when the machine has none, while the
 * missing-file test loads a Font of its own. Window y grows upwards here, so a lower line has a
 * smaller y.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/font.hpp"

using namespace engine;

namespace {
// The static font is loaded at the first call and reused later. A failed load isn't tried again:
// tried stays set, and later calls find loaded() false and return null as well.
const Font* uiFont() {
  static Font f;
  static bool tried = false;
  if (!tried) {
    tried = true;
    std::string err;
    if (!f.load(Font::kDefaultPath, err)) return nullptr;
  }
  return f.loaded() ? &f : nullptr;
}

// With no quads this returns the starting 1e9.
float lowest(const std::vector<GlyphQuad>& q) {
  float y = 1e9f;
  for (auto& g : q) y = std::min(y, g.min.y);
  return y;
}
}  // namespace

TEST(UiFont, MissingFileIsAClearError) {
  Font f;
  std::string err;
  EXPECT_FALSE(f.load("/nonexistent/font.ttf", err));
  EXPECT_NE(err.find("/nonexistent/font.ttf"), std::string::npos);
  EXPECT_NE(err.find("fonts-dejavu-core"), std::string::npos);
  EXPECT_TRUE(layoutText(f, "text", TextLayout{}).empty());
}

TEST(UiFont, AtlasCoversAccentedLetters) {
  const Font* f = uiFont();
  if (!f) GTEST_SKIP() << "no DejaVu Sans on this machine";
  for (char32_t c : std::u32string(U"AZaz09¿¡áéíóúñÑüÜçàèâêœŒ€…“”")) EXPECT_TRUE(f->hasGlyph(c)) << static_cast<uint32_t>(c);
  // Unknown code points draw as '?'.
  EXPECT_EQ(f->glyph(U'\u4E2D').advance, f->glyph(U'?').advance);
}

TEST(UiFont, LayoutWrapsAlignsAndColours) {
  const Font* f = uiFont();
  if (!f) GTEST_SKIP() << "no DejaVu Sans on this machine";
  TextLayout l;
  l.fontSize = 20;
  l.rect = {100, 100, 1000, 200};
  l.alignX = 0;
  l.alignY = 1;
  auto one = layoutText(*f, "Hola mundo", l);
  ASSERT_EQ(one.size(), 9u) << "spaces draw nothing";
  EXPECT_NEAR(one.front().min.x, 100, 3);
  // The rect starts at y 100 and is 200 high, so its top edge is at 300; half a pixel is allowed
  // for rounding.
  EXPECT_LE(one.front().max.y, 300.5f) << "top aligned inside the rect";
  EXPECT_GT(one.front().max.y, 280);

  // A narrow rect wraps at the space: the second word sits one line lower.
  l.rect.z = textWidth(*f, U"Hola", 20) + 5;
  auto two = layoutText(*f, "Hola mundo", l);
  ASSERT_EQ(two.size(), 9u);
  // The space makes no quad, so index 4 is the "m" after the four letters of "Hola".
  EXPECT_NEAR(two[4].min.x, 100, 3) << "\"mundo\" starts the second line";
  EXPECT_LT(lowest(two), lowest(one) - 15);
  // Wrapping stays off for the rest of the test, so later line breaks can come from the text
  // itself.
  l.wrap = false;
  EXPECT_NEAR(lowest(layoutText(*f, "Hola mundo", l)), lowest(one), 0.01f);

  // "\n\r" line ends: the carriage return draws nothing and starts no line.
  auto lineas = layoutText(*f, "- a x1\n\r- b x2\n\r", l);
  // Four visible characters on each of two lines: "-", "a", "x", "1" and "-", "b", "x", "2".
  ASSERT_EQ(lineas.size(), 8u);
  EXPECT_NEAR(lineas[4].min.x, lineas[0].min.x, 0.5f) << "the second line starts at the margin";

  // Centred both ways: the text's middle is the rect's middle.
  l.rect = {0, 0, 400, 100};
  l.alignX = 0.5f;
  l.alignY = 0.5f;
  auto mid = layoutText(*f, "GAME OVER", l);
  float minX = 1e9f, maxX = -1e9f;
  for (auto& g : mid) minX = std::min(minX, g.min.x), maxX = std::max(maxX, g.max.x);
  EXPECT_NEAR((minX + maxX) / 2, 200, 3);

  // Colour tags colour their letters and are not drawn.
  l.color = {1, 1, 1, 1};
  auto tagged = layoutText(*f, "a<color=#ff0000>b</color>c<b>d</b>", l);
  ASSERT_EQ(tagged.size(), 4u);
  EXPECT_EQ(tagged[0].color, glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(tagged[1].color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(tagged[2].color, glm::vec4(1, 1, 1, 1));
  l.richText = false;
  // With rich text off the eight characters of the string, tags included, become a quad each.
  EXPECT_EQ(layoutText(*f, "<b>x</b>", l).size(), 8u) << "plain text keeps its brackets";
}
