#pragma once
// The UI font: a TrueType face baked into one glyph atlas (Latin-1, Latin
// Extended-A and common punctuation), and text layout into glyph quads.
// Nothing here calls the graphics library.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  struct Glyph {
    glm::vec4 uv;       // u0, v0 (top), u1, v1 (bottom) in the atlas
    glm::vec2 offset;   // from the pen on the baseline to the top-left corner, pixels, y down
    glm::vec2 size;     // pixels
    float advance = 0;  // pixels
  };

  // Bakes the face; false with a message naming the file when it cannot.
  bool load(const std::string& path, std::string& error);
  bool loaded() const { return !atlas_.empty(); }

  // Coverage bytes, atlasSize() x atlasSize(), first row at the top.
  const std::vector<uint8_t>& atlas() const { return atlas_; }
  int atlasSize() const { return atlasSize_; }
  float bakedSize() const { return bakedSize_; }  // pixel height the atlas was baked at
  float ascent() const { return ascent_; }          // at the baked size
  float lineHeight() const { return lineHeight_; }  // at the baked size
  // The glyph of a code point; unknown ones fall back to '?'.
  const Glyph& glyph(char32_t c) const;
  bool hasGlyph(char32_t c) const { return glyphs_.count(c) > 0; }

 private:
  std::vector<uint8_t> atlas_;
  int atlasSize_ = 0;
  float bakedSize_ = 0;
  float ascent_ = 0;
  float lineHeight_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  Glyph missing_;
};

// One glyph placed on the screen: pixel corners (bottom-left origin, y up).
struct GlyphQuad {
  glm::vec2 min, max;  // bottom-left, top-right
  glm::vec4 uv;        // u0, v0 (top), u1, v1 (bottom)
  glm::vec4 color;
};

struct TextLayout {
  float fontSize = 14;      // pixels
  glm::vec4 rect{0, 0, 100, 100};  // x, y (bottom-left), width, height in pixels
  float alignX = 0;         // 0 left, 0.5 centre, 1 right
  float alignY = 1;         // 0 bottom, 0.5 middle, 1 top
  float lineSpacing = 1;
  bool wrap = true;
  bool richText = true;     // <b>, <i>, <size=..>, <color=#..> tags are read (colour kept, the rest dropped)
  glm::vec4 color{1, 1, 1, 1};
};

// Lays the text out in its rect: lines break at '\n' and, with wrap, at
// spaces (a word longer than the line breaks where it must).
std::vector<GlyphQuad> layoutText(const Font& font, std::string_view utf8, const TextLayout& layout);
// Width in pixels of one line at a font size (no wrapping).
float textWidth(const Font& font, std::u32string_view line, float fontSize);

}  // namespace engine
