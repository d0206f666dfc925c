#pragma once
// Labels as the player sees them, laid out with the game's font as the renderer
// lays them out (no pixels): what is wrong on screen now, as "screen: where
// "text" what". A label's letters must sit inside its own rectangle (a mask
// shows only its part) and inside the window (a label wholly outside it is
// parked there, and one under an opaque plate drawn after it is hidden: both
// are left alone), no two labels' letters may cross,
// and no label's letters may run onto a button that is not its own.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/font.hpp"
#include "engine/screen.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/widgets.hpp"
#include "engine/world.hpp"

namespace prueba {

struct Caja {
  float x0, y0, x1, y1;
  bool cruza(const Caja& o, float holgura = 1.0f) const {
    return x0 < o.x1 - holgura && o.x0 < x1 - holgura && y0 < o.y1 - holgura && o.y0 < y1 - holgura;
  }
};

inline Caja cajaDe(const engine::ui::UiDrawItem& it) {
  Caja c{it.corners[0].x, it.corners[0].y, it.corners[0].x, it.corners[0].y};
  for (const auto& p : it.corners) {
    c.x0 = std::min(c.x0, p.x), c.y0 = std::min(c.y0, p.y);
    c.x1 = std::max(c.x1, p.x), c.y1 = std::max(c.y1, p.y);
  }
  return c;
}

inline std::string rutaDe(const engine::GameObject& o) {
  std::string p = o.name();
  for (const engine::Transform* t = o.transform().parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
  return p;
}

inline bool desciende(const engine::GameObject& hijo, const engine::GameObject& padre) {
  for (const engine::Transform* t = &hijo.transform(); t; t = t->parent())
    if (&t->gameObject() == &padre) return true;
  return false;
}

inline const engine::Font& fuente() {
  static engine::Font f = [] {
    engine::Font g;
    std::string error;
    EXPECT_TRUE(g.load(engine::Font::kDefaultPath, error)) << error;
    return g;
  }();
  return f;
}

inline void factores(engine::ui::TextAnchor a, float& ax, float& ay) {
  const int i = static_cast<int>(a);
  ax = (i % 3) * 0.5f;
  ay = 1.0f - (i / 3) * 0.5f;
}

struct Letras {
  const engine::ui::UiDrawItem* item;
  Caja caja;   // the letters
  Caja marco;  // the label's rectangle
};

// What is wrong on screen now: "where: what".
inline std::vector<std::string> letrasFueraDeSitio(engine::World& w, const std::string& pantalla) {
  auto* uis = w.findSystem<engine::ui::UiSystem>();
  uis->layoutAll();
  const std::vector<engine::ui::UiDrawItem> lista = uis->drawList();
  std::vector<Letras> letras;
  std::vector<const engine::ui::UiDrawItem*> botones;
  // A label or a button under an opaque plate drawn after it is hidden by it.
  // (Where two things cross, the crossing is hidden when such a plate drawn after the lower one covers it.)
  auto tapado = [&](const engine::ui::UiDrawItem& it, const Caja& c) {
    for (const engine::ui::UiDrawItem* p = &it + 1; p < lista.data() + lista.size(); ++p) {
      if (p->kind == engine::ui::UiDrawItem::Kind::Text || p->color.a < 0.95f || (p->clipped && !it.clipped)) continue;
      const Caja t = cajaDe(*p);
      if (t.x0 <= c.x0 && t.y0 <= c.y0 && t.x1 >= c.x1 && t.y1 >= c.y1) return true;
    }
    return false;
  };
  for (const engine::ui::UiDrawItem& it : lista) {
    if (!it.source || it.color.a < 0.3f) continue;
    if (it.kind == engine::ui::UiDrawItem::Kind::Image && it.source->gameObject().getComponent<engine::ui::Button>() &&
        !tapado(it, cajaDe(it)))
      botones.push_back(&it);
    if (it.kind != engine::ui::UiDrawItem::Kind::Text || it.text.find_first_not_of(" \t\r\n") == std::string::npos) continue;
    const Caja marco = cajaDe(it);
    engine::TextLayout l;
    l.fontSize = it.fontSize;
    l.rect = {marco.x0, marco.y0, marco.x1 - marco.x0, marco.y1 - marco.y0};
    factores(it.alignment, l.alignX, l.alignY);
    l.lineSpacing = it.lineSpacing;
    l.wrap = it.wrap;
    const auto quads = layoutText(fuente(), it.text, l);
    if (quads.empty()) continue;
    Caja c{quads[0].min.x, quads[0].min.y, quads[0].max.x, quads[0].max.y};
    for (const engine::GlyphQuad& q : quads) {
      c.x0 = std::min(c.x0, q.min.x), c.y0 = std::min(c.y0, q.min.y);
      c.x1 = std::max(c.x1, q.max.x), c.y1 = std::max(c.y1, q.max.y);
    }
    if (it.clipped) {  // a mask shows only its part: the rest scrolls
      c.x0 = std::max(c.x0, it.clip.x), c.y0 = std::max(c.y0, it.clip.y);
      c.x1 = std::min(c.x1, it.clip.x + it.clip.width), c.y1 = std::min(c.y1, it.clip.y + it.clip.height);
      if (c.x0 >= c.x1 || c.y0 >= c.y1) continue;
    }
    if (tapado(it, c)) continue;
    letras.push_back({&it, c, marco});
  }
  std::vector<std::string> out;
  const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
  auto nombre = [&](const engine::ui::UiDrawItem& it) { return pantalla + ": " + rutaDe(it.source->gameObject()) + " \"" + it.text + "\""; };
  // A label wholly outside the window is parked there (a panel that slides in) and shows nothing.
  letras.erase(std::remove_if(letras.begin(), letras.end(),
                              [&](const Letras& a) { return a.caja.x1 <= 0 || a.caja.y1 <= 0 || a.caja.x0 >= W || a.caja.y0 >= H; }),
               letras.end());
  for (const Letras& a : letras) {
    const float tol = 0.12f * a.item->fontSize;  // glyphs may lean a little past the box (accents, descenders)
    if (a.caja.x0 < a.marco.x0 - tol || a.caja.x1 > a.marco.x1 + tol || a.caja.y0 < a.marco.y0 - 2 * tol ||
        a.caja.y1 > a.marco.y1 + 2 * tol)
      out.push_back(nombre(*a.item) + " runs out of its rectangle");
    if (a.caja.x0 < 0 || a.caja.y0 < 0 || a.caja.x1 > W || a.caja.y1 > H) out.push_back(nombre(*a.item) + " is cut by the window");
  }
  auto seCruzan = [&](const engine::ui::UiDrawItem& a, const Caja& ca, const engine::ui::UiDrawItem& b, const Caja& cb) {
    if (!ca.cruza(cb, 2.0f)) return false;
    const Caja comun{std::max(ca.x0, cb.x0), std::max(ca.y0, cb.y0), std::min(ca.x1, cb.x1), std::min(ca.y1, cb.y1)};
    return !tapado(&a < &b ? a : b, comun);
  };
  for (size_t i = 0; i < letras.size(); ++i)
    for (size_t j = i + 1; j < letras.size(); ++j)
      if (seCruzan(*letras[i].item, letras[i].caja, *letras[j].item, letras[j].caja))
        out.push_back(nombre(*letras[i].item) + " crosses " + rutaDe(letras[j].item->source->gameObject()));
  for (const Letras& a : letras)
    for (const engine::ui::UiDrawItem* b : botones)
      if (!desciende(a.item->source->gameObject(), b->source->gameObject()) && seCruzan(*a.item, a.caja, *b, cajaDe(*b)))
        out.push_back(nombre(*a.item) + " runs onto the button " + rutaDe(b->source->gameObject()));
  return out;
}

}  // namespace prueba
