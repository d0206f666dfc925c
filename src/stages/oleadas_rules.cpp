/*
 * Works out the enemy waves of a stage, either by formula from the map's numbers or by reading a
 * level text. Random numbers come in through a callback, so a plan can be repeated with a fixed
 * one. Waves are parallel lists of kinds and times, and both paths keep them equal in length.
 */
#include "stages/oleadas_rules.hpp"

#include <algorithm>
#include <cmath>

#include "core/cuentas.hpp"
#include "engine/text.hpp"

namespace oleadas {

std::optional<PorDificultad> porDificultad(int d) {
  switch (d) {
    case 0: return PorDificultad{1, 1.0f};
    case 1: return PorDificultad{5, 2.0f / 5.0f};
    case 2: return PorDificultad{8, 3.0f / 8.0f};
    case 3: return PorDificultad{10, 5.0f / 10.0f};
    default: return std::nullopt;
  }
}

// Here the second value is one over the first, unlike porDificultad, where the numerators are 1,
// 2, 3 and 5.
std::optional<PorDificultad> porDificultadArchivo(int d) {
  switch (d) {
    case 0: return PorDificultad{1, 1.0f};
    case 1: return PorDificultad{5, 0.2f};
    case 2: return PorDificultad{8, 0.125f};
    case 3: return PorDificultad{10, 0.1f};
    default: return std::nullopt;
  }
}

// Only the worlds listed here use the formula plan; for the others the empty result sends
// planificar to its alternate plan.
std::optional<int> tipoMinimo(int m) {
  switch (m) {
    case 11: return 1;
    case 21: return 4;
    case 31: return 5;
    case 41: return 6;
    case 51: return 7;
    case 61: return 8;
    default: return std::nullopt;
  }
}

Plan planificar(int mundo, int totalPts, int tamRuta, int filas, float maximo, int tamano,
                const std::function<int(int, int)>& azar) {
  Plan plan;
  if (mundo == 99 || tamano <= 0) return plan;
  if (auto lo = tipoMinimo(mundo)) {
    // Multiplied in 64 bits so large maps do not overflow. Zero or less means no waves.
    const long long p = static_cast<long long>(totalPts - tamRuta) * static_cast<long long>(filas - 1);
    if (p <= 0) return plan;
    int n = 0;
    if (maximo > 0.0f && std::isfinite(maximo)) {
      // The slider length cancels out, leaving about p / 11 waves. With p = 64 and maximo = 64 the
      // spacing is 11 and n is 5, starting at 0, 11, 22, 33 and 44.
      plan.espaciado = maximo / static_cast<float>(p) * 11.0f;
      n = static_cast<int>(maximo / plan.espaciado);
    } else {
      n = static_cast<int>(p / 11);  // a slider of no length: every wave starts at once
    }
    n = std::clamp(n, 0, kMaxOleadas);
    for (int i = 0; i < n; ++i) {
      plan.tipos.push_back(azar(*lo, *lo + 3));
      plan.inicios.push_back(plan.espaciado * static_cast<float>(i));
    }
    return plan;
  }
  // Alternate plan: 15 waves over a slider of 90, kinds up to the wave size but never above 10.
  plan.alternativo = true;
  plan.maximoSlider = 90.0f;
  plan.espaciado = 90.0f / 15.0f;
  // The + 1 suits a callback whose upper bound is excluded; the clamp below keeps kinds within 1
  // to 10 whatever it returns.
  const int alto = std::min(tamano, 10) + 1;
  for (int i = 0; i < 15; ++i) {
    plan.tipos.push_back(std::clamp(azar(1, alto), 1, 10));
    plan.inicios.push_back(plan.espaciado * static_cast<float>(i));
  }
  return plan;
}

// World 25, difficulty 2, own 3, 12 rows and a route of 5 give 2 + 4 + 3 + 7 = 16. The sum stays
// in 64 bits until the end.
int resistencia(int mundo, int dificultad, int propia, int filas, int tamRuta) {
  int64_t r = cuentas::sumar(mundo / 10, 2 * static_cast<int64_t>(dificultad));
  r = cuentas::sumar(r, propia);
  r = cuentas::sumar(r, static_cast<int64_t>(filas) - tamRuta);
  return cuentas::aInt(r);
}

std::optional<std::string> archivoNivel(int m) {
  if (m >= 11 && m <= 13) return "archivosDatas/nivel1-" + std::to_string(m - 10);
  return std::nullopt;
}

namespace {
// Empty fields are kept: "a**b" gives three, a trailing star adds an empty last one, and an empty
// line gives one empty field.
std::vector<std::string> campos(std::string_view linea) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t star = linea.find('*', start);
    out.emplace_back(linea.substr(start, star == std::string_view::npos ? std::string_view::npos : star - start));
    if (star == std::string_view::npos) break;
    start = star + 1;
  }
  return out;
}
}  // namespace

// Never grows the target; entries beyond the shorter list keep their old values.
void copiarEnOtroVector(const std::vector<std::string>& palabras, std::vector<std::string>& enemigos) {
  const size_t n = std::min(palabras.size(), enemigos.size());
  for (size_t i = 0; i < n; ++i) enemigos[i] = palabras[i];
}

Nivel leerNivel(std::string_view texto) {
  Nivel n;
  bool primera = true;
  std::vector<std::string> tiempos;
  size_t start = 0;
  int numero = 0;
  while (start <= texto.size()) {
    size_t fin = texto.find('\n', start);
    std::string_view linea = texto.substr(start, fin == std::string_view::npos ? std::string_view::npos : fin - start);
    // Starting past the end is what stops the loop, so a text ending in a line break still yields
    // one last empty line.
    start = fin == std::string_view::npos ? texto.size() + 1 : fin + 1;
    ++numero;
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);  // a Windows line end is read as a bare one
    std::vector<std::string> f = campos(linea);
    if (f.empty() || f[0] == "&") break;
    if (!f[0].empty() && f[0][0] == '/') continue;
    if (linea.empty()) {
      n.errores.push_back("line " + std::to_string(numero) + " is empty");
      continue;
    }
    if (f.size() > static_cast<size_t>(kMaxOleadas)) f.resize(static_cast<size_t>(kMaxOleadas));
    // The first data line holds the times; each later one replaces the kinds, so the last wins.
    if (primera) {
      tiempos = f;
      primera = false;
    } else {
      n.tipos = f;
    }
  }
  // The last field is dropped, as a line is expected to end in a star: "1*2*99*" has four fields
  // and three waves.
  n.oleadas = n.tipos.empty() ? 0 : static_cast<int>(n.tipos.size()) - 1;
  n.tipos.resize(static_cast<size_t>(n.oleadas));
  for (int i = 0; i < n.oleadas; ++i) {
    const std::string& t = i < static_cast<int>(tiempos.size()) ? tiempos[static_cast<size_t>(i)] : std::string();
    auto v = engine::parseInt32(t);
    if (!v) n.errores.push_back("wave " + std::to_string(i) + " has no whole-number time \"" + t + "\"");
    // A wave with a bad or missing time is kept with -1, so times and kinds stay aligned.
    n.tiempos.push_back(v.value_or(-1));
    // Kind 99 marks the end position: kinds "1*99*" with times "10*60*" set it to 60.
    if (n.tipos[static_cast<size_t>(i)] == "99" && v) n.coordenadaFinal = static_cast<float>(*v);
  }
  return n;
}

}  // namespace oleadas
