#pragma once
// What an English word on a Spanish screen looks like to the tests: a label,
// cut at its line breaks and colons, whose piece is a text only the English
// table holds, or holds a word that only the English table uses as a whole
// text ("Area", "Mass", "Millions", "Continues"). Words both tables share
// ("TURBO", "NO", names) never count.
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text.hpp"
#include "interface/class_idiomas.hpp"

namespace prueba {

inline std::string recortar(std::string_view s) {
  const size_t a = s.find_first_not_of(" \n\r\t");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \n\r\t");
  return std::string(s.substr(a, b - a + 1));
}

// Every text of a language, upper-cased and trimmed, and every word of those texts.
struct TextosIdioma {
  std::set<std::string> textos, palabras;
  explicit TextosIdioma(const char* code) {
    class_idiomas t;
    t.ajustarIdioma(code);
    for (auto clave : class_idiomas::claves()) {
      std::string v = engine::toUpper(recortar(t.texto(clave)));
      if (std::string_view(clave).starts_with("elemento") && !std::string_view(clave).starts_with("elementoDescripcion"))
        v = engine::toUpper(recortar(engine::utf8DropFirst(t.texto(clave), 8)));
      textos.insert(v);
      std::istringstream in(v);
      for (std::string w; in >> w;) palabras.insert(w);
    }
  }
};

// The English pieces of a label shown on a Spanish screen (none when it is all Spanish).
inline std::vector<std::string> inglesEn(const std::string& etiqueta) {
  static const TextosIdioma en("en"), es("es");
  std::vector<std::string> out;
  std::string pieza;
  auto mirar = [&](const std::string& p) {
    const std::string t = engine::toUpper(recortar(p));
    if (t.empty()) return;
    if (en.textos.count(t) && !es.textos.count(t)) out.push_back(t);
    std::istringstream in(t);
    for (std::string w; in >> w;)
      if (en.textos.count(w) && !es.textos.count(w) && !es.palabras.count(w)) out.push_back(w);
  };
  for (char c : etiqueta) {
    if (c == '\n' || c == ':') {
      mirar(pieza);
      pieza.clear();
    } else {
      pieza += c;
    }
  }
  mirar(pieza);
  return out;
}

}  // namespace prueba
