/*
 * Bakes a TrueType font into one glyph atlas and lays out text as coloured quads that point into
 * it. Font::load must succeed first; until then textWidth gives 0 and layoutText gives no quads.
 * Layout decodes the UTF-8, strips the markup into plain characters with a colour each, breaks
 * those into lines and then places the glyphs. Metrics are kept in pixels at the bake size and
 * scaled to the wanted font size on use.
 */
#include "engine/render/font.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "engine/assets.hpp"
#include "engine/text.hpp"

namespace engine {

namespace {
struct Range {
  int first, count;
};
// Printable ASCII, Latin-1, Latin Extended-A, and punctuation the texts use.
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {256, 128}, {0x2010, 24}, {0x20AC, 1}, {0x2122, 1}, {0xFFFD, 1}};
// Layout scales by fontSize / 40, so text of size 20 uses every metric at half.
constexpr float kBakeSize = 40.0f;
constexpr int kAtlas = 1024;
}  // namespace

bool Font::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "the UI font " + path + " is missing (Debian: apt-get install fonts-dejavu-core)";
    return false;
  }
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  // The empty check must come first, as the offset lookup reads the data. info keeps pointing into
  // ttf, so the buffer has to live until the last stbtt call below.
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    error = "the UI font " + path + " could not be read";
    return false;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(kAtlas) * kAtlas, 0);
  stbtt_pack_context pc;
  if (!stbtt_PackBegin(&pc, pixels.data(), kAtlas, kAtlas, 0, 1, nullptr)) {
    error = "could not start the glyph atlas";
    return false;
  }
  stbtt_PackSetOversampling(&pc, 1, 1);
  // Cleared only after the steps that can fail, so a failed load leaves the earlier glyphs in
  // place.
  glyphs_.clear();
  for (const Range& r : kRanges) {
    std::vector<stbtt_packedchar> chars(static_cast<size_t>(r.count));
    // A range that does not fit completely is skipped as a whole; its characters then draw as the
    // missing glyph.
    if (!stbtt_PackFontRange(&pc, ttf.data(), 0, kBakeSize, r.first, r.count, chars.data())) continue;
    for (int i = 0; i < r.count; ++i) {
      const stbtt_packedchar& c = chars[static_cast<size_t>(i)];
      char32_t cp = static_cast<char32_t>(r.first + i);
      if (cp != U' ' && c.x1 == c.x0 && c.xadvance == 0) continue;
      // Characters the font lacks are left out, so glyph() falls back to missing_ instead of the
      // font's own placeholder shape.
      if (cp > 0x7F && !stbtt_FindGlyphIndex(&info, static_cast<int>(cp))) continue;
      Glyph g;
      g.uv = glm::vec4(c.x0 / float(kAtlas), c.y0 / float(kAtlas), c.x1 / float(kAtlas), c.y1 / float(kAtlas));
      // Offsets run from the pen on the baseline with y downwards, so yoff is usually negative;
      // layoutText subtracts it for its y-up pixels.
      g.offset = glm::vec2(c.xoff, c.yoff);
      g.size = glm::vec2(c.xoff2 - c.xoff, c.yoff2 - c.yoff);
      g.advance = c.xadvance;
      glyphs_[cp] = g;
    }
  }
  stbtt_PackEnd(&pc);
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
  ascent_ = asc * scale;
  // desc is normally negative (below the baseline), so subtracting it adds to the height.
  lineHeight_ = (asc - desc + gap) * scale;
  bakedSize_ = kBakeSize;
  atlasSize_ = kAtlas;
  atlas_ = std::move(pixels);
  // '?' stands in for unknown characters. If it was not baked, missing_ keeps its previous value.
  auto q = glyphs_.find(U'?');
  if (q != glyphs_.end()) missing_ = q->second;
  return true;
}

const Font::Glyph& Font::glyph(char32_t c) const {
  auto it = glyphs_.find(c);
  return it == glyphs_.end() ? missing_ : it->second;
}

// Sums advances without kerning, trailing spaces included. Pass a single line: a newline has no
// glyph and would count as the missing one.
float textWidth(const Font& font, std::u32string_view line, float fontSize) {
  if (!font.loaded() || font.bakedSize() <= 0) return 0;
  float k = fontSize / font.bakedSize();
  float w = 0;
  for (char32_t c : line) w += font.glyph(c).advance * k;
  return w;
}

namespace {

// Characters with the colour each one is drawn in.
struct Styled {
  std::u32string text;
  // Parallel to text: one entry per character, at the same index.
  std::vector<glm::vec4> colors;
};

bool parseTagColor(std::u32string_view v, glm::vec4& out) {
  std::string ascii;
  for (char32_t c : v) ascii.push_back(c < 128 ? static_cast<char>(c) : '?');
  // Drops the first and last character of a quoted value: "red" with its quotes has 5 characters,
  // and 3 are kept from index 1.
  if (!ascii.empty() && ascii.front() == '"') ascii = ascii.substr(1, ascii.size() >= 2 ? ascii.size() - 2 : 0);
  static const std::pair<const char*, glm::vec4> named[] = {
      {"red", {1, 0, 0, 1}},   {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},      {"white", {1, 1, 1, 1}},
      {"black", {0, 0, 0, 1}}, {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"lime", {0, 1, 0, 1}},
  };
  for (auto& [n, c] : named)
    if (ascii == n) return out = c, true;
  Color c;
  if (parseHexColor(ascii, c)) return out = c, true;
  return false;
}

// Colours nest on a stack whose bottom is the layout's own colour. Bold, italic and size tags are
// removed without effect; unknown tags, bad colours and a '<' that is never closed stay in the
// text as written.
Styled applyTags(const std::u32string& in, const TextLayout& l) {
  Styled s;
  std::vector<glm::vec4> stack{l.color};
  for (size_t i = 0; i < in.size(); ++i) {
    if (l.richText && in[i] == U'<') {
      size_t close = in.find(U'>', i);
      if (close != std::u32string::npos) {
        std::u32string_view tag(in.data() + i + 1, close - i - 1);
        bool known = false;
        if (tag == U"b" || tag == U"/b" || tag == U"i" || tag == U"/i" || tag == U"/size") known = true;
        else if (tag.substr(0, 5) == U"size=") known = true;
        else if (tag == U"/color") {
          // The base colour stays, so a surplus closing tag is harmless and stack.back() remains
          // valid.
          if (stack.size() > 1) stack.pop_back();
          known = true;
        } else if (tag.substr(0, 6) == U"color=") {
          glm::vec4 c;
          if (parseTagColor(tag.substr(6), c)) {
            // Tagged text fades with the rest: at a layout alpha of 0.5, opaque red is drawn at
            // 0.5.
            c.a *= l.color.a;
            stack.push_back(c);
            known = true;
          }
        }
        if (known) {
          i = close;
          continue;
        }
      }
    }
    s.text.push_back(in[i]);
    s.colors.push_back(stack.back());
  }
  return s;
}

}  // namespace

std::vector<GlyphQuad> layoutText(const Font& font, std::string_view utf8, const TextLayout& l) {
  std::vector<GlyphQuad> out;
  if (!font.loaded() || !(l.fontSize > 0) || !std::isfinite(l.fontSize)) return out;
  std::vector<char32_t> cps = decodeUtf8(utf8);
  // A carriage return ("\n\r" line ends) draws nothing.
  std::erase(cps, U'\r');
  // Tags go before line breaking, so they take up no width.
  Styled st = applyTags(std::u32string(cps.begin(), cps.end()), l);
  const float k = l.fontSize / font.bakedSize();
  const float maxWidth = l.rect.z;
  // Break into lines: [start, end) index ranges into st.text.
  std::vector<std::pair<size_t, size_t>> lines;
  size_t lineStart = 0;
  float width = 0;
  size_t lastSpace = std::u32string::npos;
  // Runs one step past the end so that the last line is closed too; empty text gives one empty
  // line.
  for (size_t i = 0; i <= st.text.size(); ++i) {
    if (i == st.text.size() || st.text[i] == U'\n') {
      lines.push_back({lineStart, i});
      lineStart = i + 1;
      width = 0;
      lastSpace = std::u32string::npos;
      continue;
    }
    float adv = font.glyph(st.text[i]).advance * k;
    if (st.text[i] == U' ') lastSpace = i;
    // Spaces never start a wrap, and i > lineStart leaves at least one character on each line
    // however narrow the rectangle. With 10 pixels per character and a width of 40, "ab cd"
    // overflows at 'd', breaks at the space and continues with "cd". A word without an earlier
    // space is split before character i.
    if (l.wrap && width + adv > maxWidth && i > lineStart && st.text[i] != U' ') {
      if (lastSpace != std::u32string::npos && lastSpace > lineStart) {
        lines.push_back({lineStart, lastSpace});
        lineStart = lastSpace + 1;
      } else {
        lines.push_back({lineStart, i});
        lineStart = i;
      }
      lastSpace = std::u32string::npos;
      width = 0;
      // Measures again what moved to the new line, up to and including character i.
      for (size_t j = lineStart; j <= i; ++j) width += font.glyph(st.text[j]).advance * k;
      continue;
    }
    width += adv;
  }
  const float lineH = font.lineHeight() * k * (std::isfinite(l.lineSpacing) ? l.lineSpacing : 1.0f);
  // The free height is shared out by alignY: in a rectangle at y 0 with height 100, a block of 40
  // has its top at 100 for 1, at 70 for 0.5 and at 40 for 0.
  const float blockH = lineH * static_cast<float>(lines.size() > 0 ? lines.size() : 1);
  // Top of the block, in y-up pixels.
  float top = l.rect.y + l.rect.w - (l.rect.w - blockH) * (1.0f - l.alignY);
  for (size_t li = 0; li < lines.size(); ++li) {
    auto [a, b] = lines[li];
    std::u32string_view line(st.text.data() + a, b - a);
    while (!line.empty() && line.back() == U' ') line.remove_suffix(1);
    float w = textWidth(font, line, l.fontSize);
    // 0 aligns left, 1 right. A line wider than the rectangle makes the difference negative, so
    // centred text sticks out on both sides.
    float penX = l.rect.x + (maxWidth - w) * l.alignX;
    float baseline = top - lineH * static_cast<float>(li) - font.ascent() * k;
    for (size_t ci = 0; ci < line.size(); ++ci) {
      const Font::Glyph& g = font.glyph(line[ci]);
      // Spaces have no picture and make no quad, but still move the pen.
      if (g.size.x > 0 && g.size.y > 0) {
        GlyphQuad q;
        // Only the quad is snapped to a whole pixel; penX stays exact, so rounding errors do not
        // add up along the line.
        float x0 = std::round(penX + g.offset.x * k);
        float yTop = baseline - g.offset.y * k;
        q.min = glm::vec2(x0, yTop - g.size.y * k);
        q.max = glm::vec2(x0 + g.size.x * k, yTop);
        // Atlas rows run downwards, so the first v belongs to the quad's top edge, q.max.y.
        q.uv = g.uv;
        // ci counts from the line's start, so a is added to index the whole text; trimming only
        // the end of the line keeps this valid.
        q.color = st.colors[a + ci];
        out.push_back(q);
      }
      penX += g.advance * k;
    }
  }
  return out;
}

}  // namespace engine
