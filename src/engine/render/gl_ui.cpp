// Drawing of the UI canvases and the immediate-mode labels.
#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/gl_internal.hpp"
#include "engine/world.hpp"

#include "engine/ui/ui_system.hpp"

namespace engine {

using gl::Blend;

namespace {

// Treats the anchor's value as a cell in a 3x3 grid read row by row from the top left: the
// remainder gives the column, the quotient the row. Value 0 gives (0, 1), 4 gives (0.5, 0.5) and 8
// gives (1, 0), so the enumerators must keep that order.
void anchorFactors(ui::TextAnchor a, float& x, float& y) {
  int i = static_cast<int>(a);
  x = (i % 3) * 0.5f;
  y = 1.0f - (i / 3) * 0.5f;
}

glm::vec3 v3(glm::vec2 p) { return glm::vec3(p, 0.0f); }

}  // namespace

// Draws with depth testing off, so the order of the draw list decides what lies on top. Quads
// collect in the flat batch, which has to be flushed before any GL state it depends on changes.
void GlRenderer::Impl::drawUi(World& world) {
  auto* uis = world.findSystem<ui::UiSystem>();
  // One unit is one pixel, with the origin at the bottom left and y up; everything here is drawn
  // at z = 0, inside the -1..1 range.
  const glm::mat4 proj = glm::orthoLH_NO(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  bool scissor = false;
  ui::Rect currentClip;

  // Does nothing when the clip stays the same, so neighbouring items can share a batch; the
  // rectangle is ignored while clipping is off. The flush comes first because quads already
  // collected belong to the old scissor state.
  auto setClip = [&](bool on, const ui::Rect& r) {
    if (on == scissor && (!on || r == currentClip)) return;
    flatFlush();
    scissor = on;
    currentClip = r;
    if (on) {
      glEnable(GL_SCISSOR_TEST);
      // Negative sizes become 0, since glScissor rejects them with an error and would keep the
      // previous rectangle.
      glScissor(static_cast<GLint>(std::floor(r.x)), static_cast<GLint>(std::floor(r.y)),
                static_cast<GLsizei>(std::max(0.0f, std::ceil(r.width))), static_cast<GLsizei>(std::max(0.0f, std::ceil(r.height))));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
  };

  auto drawText = [&](const std::string& text, glm::vec4 rect, float size, ui::TextAnchor anchor, float spacing, bool wrap,
                      glm::vec4 color) {
    TextLayout l;
    l.fontSize = size;
    l.rect = rect;
    anchorFactors(anchor, l.alignX, l.alignY);
    l.lineSpacing = spacing;
    l.wrap = wrap;
    l.color = color;
    auto quads = layoutText(font, text, l);
    if (quads.empty()) return;
    float pixels = 0;
    for (const auto& q : quads) pixels += (q.max.x - q.min.x) * (q.max.y - q.min.y);
    flatBegin(proj, fontTexture, Blend::Alpha, true, true, std::fabs(pixels));
    for (auto& q : quads) {
      const glm::vec3 p[4] = {{q.min.x, q.min.y, 0}, {q.min.x, q.max.y, 0}, {q.max.x, q.max.y, 0}, {q.max.x, q.min.y, 0}};
      // The v coordinates run against y: the bottom corners take uv.w and the top ones uv.y.
      const glm::vec2 uv[4] = {{q.uv.x, q.uv.w}, {q.uv.x, q.uv.y}, {q.uv.z, q.uv.y}, {q.uv.z, q.uv.w}};
      flatQuad(p, uv, q.color);
    }
  };

  if (uis) {
    for (const ui::UiDrawItem& it : uis->drawList()) {
      ++stats.uiItems;
      setClip(it.clipped, it.clip);
      const auto& c = it.corners;  // bottom-left, top-left, top-right, bottom-right
      if (it.kind == ui::UiDrawItem::Kind::Text) {
        // Text is laid out in the upright box around the four corners, so a rotated item's text is
        // not rotated with it.
        glm::vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
        glm::vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
        drawText(it.text, glm::vec4(lo, hi - lo), it.fontSize, it.alignment, it.lineSpacing, it.wrap, it.color);
        continue;
      }
      // An image without a usable sprite keeps the white texture and comes out as a plain
      // rectangle of its colour.
      GLuint tex = whiteTexture;
      glm::vec2 u0(0.0f), u1(1.0f);
      if (it.kind == ui::UiDrawItem::Kind::RawImage) {
        tex = texture(it.texture);
        // uvRect is an origin and a size: (0.25, 0, 0.5, 1) samples u from 0.25 to 0.75.
        u0 = glm::vec2(it.uvRect.x, it.uvRect.y);
        u1 = u0 + glm::vec2(it.uvRect.z, it.uvRect.w);
      } else if (it.sprite && it.sprite->texture && it.sprite->texture->width() > 0) {
        const Sprite& sp = *it.sprite;
        tex = texture(sp.texture);
        float tw = static_cast<float>(sp.texture->width()), th = static_cast<float>(sp.texture->height());
        // Turns the sprite's texel rectangle into 0..1 coordinates: x 32 and width 32 in a texture
        // 128 wide give u from 0.25 to 0.5. The width check above keeps an empty texture out of
        // the division.
        u0 = glm::vec2(sp.rect.x / tw, sp.rect.y / th);
        u1 = glm::vec2((sp.rect.x + sp.rect.z) / tw, (sp.rect.y + sp.rect.w) / th);
      }
      glm::vec2 bl = c[0], tl = c[1], tr = c[2], br = c[3];
      if (it.kind == ui::UiDrawItem::Kind::Image && it.preserveAspect && it.sprite && it.sprite->rect.w > 0) {
        glm::vec2 lo = glm::min(bl, tr), hi = glm::max(bl, tr), size = hi - lo;
        float aspect = it.sprite->rect.z / it.sprite->rect.w;
        // Shrinks the side that is too long for the sprite: a square sprite in a 200x100 box
        // becomes 100x100, centred in it.
        glm::vec2 fit = size.x / std::max(size.y, 1e-6f) > aspect ? glm::vec2(size.y * aspect, size.y)
                                                                  : glm::vec2(size.x, size.x / std::max(aspect, 1e-6f));
        glm::vec2 mid = (lo + hi) * 0.5f;
        bl = mid - fit * 0.5f;
        tr = mid + fit * 0.5f;
        tl = {bl.x, tr.y};
        br = {tr.x, bl.y};
      }
      // The quad's pixels (its corners' shoelace area).
      const float pixels = 0.5f * std::fabs((tr.x - bl.x) * (tl.y - br.y) - (tl.x - br.x) * (tr.y - bl.y));
      flatBegin(proj, tex, Blend::Alpha, false, true, pixels);
      auto lerp2 = [](glm::vec2 a, glm::vec2 b, float k) { return a + (b - a) * k; };
      float f = std::clamp(it.fillAmount, 0.0f, 1.0f);
      // A full fill takes the plain quad at the end of the loop; an empty one adds no vertices.
      if (it.kind == ui::UiDrawItem::Kind::Image && it.imageType == ui::ImageType::Filled && f < 1.0f) {
        if (f <= 0.0f) continue;
        if (it.fillMethod == ui::FillMethod::Horizontal || it.fillMethod == ui::FillMethod::Vertical) {
          bool horizontal = it.fillMethod == ui::FillMethod::Horizontal;
          bool fromEnd = it.fillOrigin == 1;
          // With a fill of 0.3, the kept span is 0 to 0.3, or 0.7 to 1 when filling from the right
          // or top end.
          float a = fromEnd ? 1.0f - f : 0.0f, b = fromEnd ? 1.0f : f;
          glm::vec2 pbl, ptl, ptr, pbr, ub0, ub1;
          if (horizontal) {
            // Corners and texture coordinates are cut at the same fractions, so the picture is
            // cropped rather than squeezed.
            pbl = lerp2(bl, br, a), pbr = lerp2(bl, br, b), ptl = lerp2(tl, tr, a), ptr = lerp2(tl, tr, b);
            ub0 = {u0.x + (u1.x - u0.x) * a, u0.y}, ub1 = {u0.x + (u1.x - u0.x) * b, u1.y};
          } else {
            pbl = lerp2(bl, tl, a), ptl = lerp2(bl, tl, b), pbr = lerp2(br, tr, a), ptr = lerp2(br, tr, b);
            ub0 = {u0.x, u0.y + (u1.y - u0.y) * a}, ub1 = {u1.x, u0.y + (u1.y - u0.y) * b};
          }
          const glm::vec3 p[4] = {v3(pbl), v3(ptl), v3(ptr), v3(pbr)};
          const glm::vec2 uv[4] = {{ub0.x, ub0.y}, {ub0.x, ub1.y}, {ub1.x, ub1.y}, {ub1.x, ub0.y}};
          flatQuad(p, uv, it.color);
        } else {
          // Radial fills: a fan from the centre, clockwise from the top.
          float total = it.fillMethod == ui::FillMethod::Radial90 ? glm::half_pi<float>()
                        : it.fillMethod == ui::FillMethod::Radial180 ? glm::pi<float>()
                                                                      : glm::two_pi<float>();
          glm::vec2 mid = (bl + tr) * 0.5f, half = (tr - bl) * 0.5f;
          glm::vec2 umid = (u0 + u1) * 0.5f, uhalf = (u1 - u0) * 0.5f;
          // A full turn would take 48 slices: half of a full circle gets 24, half of a quarter
          // turn 6. Tiny fills still get two.
          int steps = std::max(2, static_cast<int>(48 * f * total / glm::two_pi<float>()));
          // Angle 0 points up and grows clockwise. Dividing by the larger component pushes the
          // point from the unit circle out to the square's edge: 45 degrees lands on the corner
          // (1, 1). Position and texture coordinate use the same offset, so the image stays in
          // place as the fill grows.
          auto point = [&](float ang, glm::vec2& uv) {
            glm::vec2 d(std::sin(ang), std::cos(ang));
            float k = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));
            uv = umid + d * k * uhalf;
            return mid + d * k * half;
          };
          gl::Vertex centre{v3(mid), umid, it.color};
          for (int s = 0; s < steps; ++s) {
            float a0 = total * f * static_cast<float>(s) / steps, a1 = total * f * static_cast<float>(s + 1) / steps;
            glm::vec2 uva, uvb;
            glm::vec2 pa = point(a0, uva), pb = point(a1, uvb);
            flatTriangle(centre, gl::Vertex{v3(pa), uva, it.color}, gl::Vertex{v3(pb), uvb, it.color});
          }
        }
        continue;
      }
      const glm::vec3 p[4] = {v3(bl), v3(tl), v3(tr), v3(br)};
      const glm::vec2 uv[4] = {{u0.x, u0.y}, {u0.x, u1.y}, {u1.x, u1.y}, {u1.x, u0.y}};
      flatQuad(p, uv, it.color);
    }
    // Ends the last item's clip, flushing what was drawn under it, so the labels are not cut by
    // it.
    setClip(false, {});
    // Immediate-mode labels: rects from the top-left corner, y down.
    for (const ui::GuiLabel& g : ui::Gui::labels()) {
      // Flips to the bottom-left origin: in a view 720 high, a label at y 10 with height 30 gets
      // its lower edge at 680.
      glm::vec4 rect(g.rect.x, static_cast<float>(height) - g.rect.y - g.rect.height, g.rect.width, g.rect.height);
      drawText(g.text, rect, static_cast<float>(g.style.fontSize), g.style.alignment, 1.0f, true, g.style.color);
    }
  }
  // The last batch must be drawn before depth testing comes back on.
  flatFlush();
  if (scissor) glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
}


}  // namespace engine
