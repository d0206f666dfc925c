/*
 * Turns the ship's values into label texts by walking one constant table of lines, and writes to a
 * label only where its text differs. Each paint first sets the energy colour and sparks, then
 * compares a key per line with the last one to decide whether the text must be remade. Label
 * lookups are kept by name, including those that found nothing. The same table and formatters also
 * give the plain list of texts, which touches no scene object.
 */
#include "interface/hudNave.hpp"

#include <bit>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "core/escena.hpp"
#include "engine/text.hpp"
#include "engine/ui/widgets.hpp"
#include "engine/world.hpp"
#include "interface/class_idiomas.hpp"

namespace {

std::string sinDecimales(float v) {
  if (!std::isfinite(v)) return "0";
  char b[64];
  // The largest finite float has 39 digits, so with a sign and the terminator it fits in 64
  // characters.
  std::snprintf(b, sizeof b, "%.0f", static_cast<double>(v));
  return b;
}

}  // namespace

std::string hudNave::general(float v) { return engine::formatShortest(v); }

std::string hudNave::regresarMundo(int mundo) {
  std::string s = std::to_string(mundo);
  // `to_string` gives at least one character, so the position is valid; a single digit such as 7
  // becomes "-7".
  s.insert(s.size() - 1, 1, '-');  // one char: GCC 12 -Wrestrict misreads the string form here
  return s;
}

bool hudNave::energiaBaja(int energia, int MAXENERGIA, int vidas) {
  // With a maximum of 100, energy 30 is low and 31 is not. Zero lives still warn; only a negative
  // count turns the warning off.
  return !(static_cast<double>(energia) > static_cast<double>(MAXENERGIA) * 0.3 || vidas < 0);
}

namespace {

// How a HUD line shows its value.
enum class Forma {
  Entero,      // 12
  Real,        // the shortest decimal form: 9.5
  Redondo,     // no decimals: 7
  PorCiento,   // 12 %
  Doble,       // twice the value, as a percentage: 24 %
  Mundo,       // 1-1
};

// A HUD line: its label, its head (a fixed one, or a text-table entry in
// capitals and " : "), and the ship value after it.
struct Fila {
  // Exactly one of `entero` and `real` is set in each line, and `forma` must suit it: `Real` and
  // `Redondo` read the float, the other forms read the integer.
  const char* nombre;
  const char* cabeza;  // the fixed head, or the text-table key when `deTabla`
  bool deTabla;
  bool estatus;  // a status-list line, shown only with a text table
  Forma forma;
  int EstadoHud::*entero;
  float EstadoHud::*real;
  bool soloConCantidad;  // the buttons' amounts: empty when they are off
};

// The status lines must stay together at the end: both walks over this table stop at the first one
// when there is no text table, so a plain line placed after it would be lost.
constexpr Fila kFilas[] = {
    {"Energia", "E: ", false, false, Forma::Entero, &EstadoHud::energia, nullptr, false},
    {"Vida", "L: ", false, false, Forma::Entero, &EstadoHud::vidas, nullptr, false},
    {"Score", "S: ", false, false, Forma::Entero, &EstadoHud::score, nullptr, false},
    {"Bombas", "B:", false, false, Forma::Entero, &EstadoHud::bombas, nullptr, false},
    {"Misiles", "M:", false, false, Forma::Entero, &EstadoHud::misiles, nullptr, false},
    {"Turbo", "T:", false, false, Forma::Real, nullptr, &EstadoHud::conteoTurbo, false},
    {"Escudo", "A:", false, false, Forma::Entero, &EstadoHud::conteoShield, nullptr, false},
    {"MisilesMarcador", "", false, false, Forma::Entero, &EstadoHud::misiles, nullptr, true},
    {"TurboMarcador", "", false, false, Forma::Redondo, nullptr, &EstadoHud::conteoTurbo, true},
    {"BombaMarcador", "", false, false, Forma::Entero, &EstadoHud::bombas, nullptr, true},
    {"Experiencia", "EXP : ", false, true, Forma::Entero, &EstadoHud::experiencia, nullptr, false},
    {"Nivel", "nivel", true, true, Forma::Entero, &EstadoHud::nivels, nullptr, false},
    {"ProxNivel", "nextNivel", true, true, Forma::Entero, &EstadoHud::proximoNivel, nullptr, false},
    {"continuando", "continuar", true, true, Forma::Entero, &EstadoHud::continues, nullptr, false},
    {"HitCritical", "critical", true, true, Forma::Doble, &EstadoHud::Hit_critical, nullptr, false},
    {"suerte", "suerte", true, true, Forma::PorCiento, &EstadoHud::suerte, nullptr, false},
    {"maxDisparos", "maxDisparos", true, true, Forma::Entero, &EstadoHud::totalDisparos, nullptr, false},
    {"maxshield", "maxEscudo", true, true, Forma::Entero, &EstadoHud::MAXSHIELD, nullptr, false},
    {"maxturbo", "maxTurbo", true, true, Forma::Entero, &EstadoHud::MAXTURBO, nullptr, false},
    {"Maxvelocidad", "maxSpeed", true, true, Forma::Entero, &EstadoHud::MAXVELOCIDAD, nullptr, false},
    {"velocidad", "velocidad", true, true, Forma::Real, nullptr, &EstadoHud::Velocidad, false},
    {"kills", "kills", true, true, Forma::Entero, &EstadoHud::muertos, nullptr, false},
    {"mundo", "mundo", true, true, Forma::Mundo, &EstadoHud::mundoActual, nullptr, false},
    {"dinero", "cash", true, true, Forma::Real, nullptr, &EstadoHud::dinero, false},
    // The speed-control caption ends the frame with its number, as the pause menu's speed update writes it.
    {"velocidad", "velocidadActual", true, true, Forma::Real, nullptr, &EstadoHud::Velocidad, false},
};
constexpr size_t kNumeroFilas = std::size(kFilas);

// True when a later line paints the same label (its own text is never seen).
bool tapada(size_t i) {
  // The two "velocidad" lines are the case at hand: the earlier is covered by the last line of the
  // table. Painting both would rewrite that label twice on every paint.
  for (size_t j = i + 1; j < kNumeroFilas; ++j)
    if (std::string_view(kFilas[j].nombre) == kFilas[i].nombre) return true;
  return false;
}

// Everything a line's value part is made from.
uint64_t llave(const Fila& f, const EstadoHud& e) {
  // The low 32 bits hold the value and bit 32 tells whether the amounts are shown: 5 missiles give
  // 5 when off and 2^32 + 5 when on. Floats go in by their bits, so even a NaN matches itself and
  // does not force a new text each paint.
  const uint32_t v = f.entero ? static_cast<uint32_t>(e.*f.entero) : std::bit_cast<uint32_t>(e.*f.real);
  const uint64_t cantidad = f.soloConCantidad && e.cantidadEnBotones ? 1ull << 32 : 0;
  return cantidad | v;
}

std::string valor(const Fila& f, const EstadoHud& e) {
  if (f.soloConCantidad && !e.cantidadEnBotones) return "";
  switch (f.forma) {
    case Forma::Entero: return std::to_string(e.*f.entero);
    case Forma::Real: return hudNave::general(e.*f.real);
    case Forma::Redondo: return sinDecimales(e.*f.real);
    case Forma::PorCiento: return std::to_string(e.*f.entero) + " %";
    // The 64-bit factor keeps the doubling from overflowing an int: 12 gives "24 %".
    case Forma::Doble: return std::to_string(2LL * e.*f.entero) + " %";
    case Forma::Mundo: return hudNave::regresarMundo(e.*f.entero);
  }
  return "";
}

// The head a text-table entry makes.
std::string cabezaDeTabla(const std::string& entrada) { return engine::toUpper(entrada) + " : "; }

}  // namespace

hudNave::Lineas hudNave::lineas(const EstadoHud& e, bool conIdioma, std::string (*texto)(const std::string&)) {
  Lineas l;
  for (const Fila& f : kFilas) {
    // Stopping here also keeps a null `texto` from being called, since every line with a table
    // head is a status line.
    if (f.estatus && (!conIdioma || !texto)) break;
    l.emplace_back(f.nombre, (f.deTabla ? cabezaDeTabla(texto(f.cabeza)) : std::string(f.cabeza)) + valor(f, e));
  }
  return l;
}

engine::GameObject* hudNave::etiqueta(std::string_view nombre) {
  // A name that was not found is kept as an empty entry, so a missing label costs one scene
  // search; an object created later under that name is not picked up.
  for (auto& [n, r] : etiquetas_)
    if (n == nombre) return r.get();
  engine::GameObject* o = escena::buscar(nombre);
  etiquetas_.emplace_back(std::string(nombre), o);
  return o;
}

void hudNave::start() { chispas_ = escena::buscar("chispass"); }

void hudNave::pintarEnergia(const EstadoHud& e) {
  engine::GameObject* o = etiqueta("Energia");
  auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
  if (!energiaBaja(e.energia, e.MAXENERGIA, e.vidas)) {
    if (chispas_) chispas_->setActive(false);
    if (t) t->color = engine::colors::white;
  } else {
    if (chispas_) chispas_->setActive(true);
    float ahora = engine::Time::timef();
    // The colour moves on only after the 0.05 s have passed, so further paints at the same game
    // time do not speed up the blink. The step runs 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1.
    if (ahora > tiempoBlink) {
      tiempoBlink = ahora + 0.05f;
      if (t) t->color = colorTextEnergiaActual == 1   ? engine::colors::red
                        : colorTextEnergiaActual == 2 ? engine::colors::yellow
                                                      : engine::colors::blue;
      colorTextEnergiaActual = colorTextEnergiaActual % 3 + 1;
    }
  }
}

void hudNave::pintarEstatus(const EstadoHud& e) {
  pintarEnergia(e);
  engine::GameObject* tabla = escena::buscar("objetoIdioma");
  const class_idiomas* idiomas = tabla ? tabla->getComponent<class_idiomas>() : nullptr;
  // The first paint makes the empty slots; later calls leave their contents alone.
  pintadas_.resize(kNumeroFilas);
  // A text table at another place: every entry is looked up again.
  if (idiomas != tabla_) {
    tabla_ = idiomas;
    for (Pintada& p : pintadas_) p.entrada = nullptr;
  }
  static const std::string kSinEntrada;
  // The line table is constant, so which lines are covered is worked out once for the whole run.
  static const std::vector<bool> kTapadas = [] {
    std::vector<bool> t(kNumeroFilas);
    for (size_t j = 0; j < kNumeroFilas; ++j) t[j] = tapada(j);
    return t;
  }();
  for (size_t i = 0; i < kNumeroFilas; ++i) {
    const Fila& f = kFilas[i];
    // This tests the object, not its component: without a `class_idiomas` the status lines still
    // show, with an empty entry before " : ".
    if (f.estatus && !tabla) break;
    if (kTapadas[i]) continue;
    Pintada& p = pintadas_[i];
    const std::string* entrada = &kSinEntrada;
    if (f.deTabla && idiomas) {
      // A key the table lacks stays null and is asked for again on the next paint.
      if (!p.entrada) p.entrada = idiomas->campo(f.cabeza);
      if (p.entrada) entrada = p.entrada;
    }
    const uint64_t k = llave(f, e);
    // The entry is compared by content, because a language change can alter the text behind the
    // same pointer while the ship's value, and so the key, stays equal.
    if (!p.hecha || p.llave != k || (f.deTabla && p.fuente != *entrada)) {
      p.hecha = true;
      p.llave = k;
      if (f.deTabla) p.fuente = *entrada;
      p.texto = (f.deTabla ? cabezaDeTabla(p.fuente) : std::string(f.cabeza)) + valor(f, e);
    }
    if (!p.buscada) {
      p.buscada = true;
      p.objeto = etiqueta(f.nombre);
    }
    // The text component is fetched on every paint, and a label object that has gone is skipped.
    auto* t = p.objeto ? p.objeto->getComponent<engine::ui::Text>() : nullptr;
    if (t && t->text != p.texto) t->text = p.texto;
  }
  // The invincibility caption shows with the invincibility percentage.
  // (Both looked up on the first paint and kept, as every label is.)
  if (!invencibilidadBuscada_) {
    invencibilidadBuscada_ = true;
    recuperacion_ = etiqueta("recuperacionInvencibilidad");
    // The caption is looked up only if the object it follows was found; alone it would have no
    // state to copy.
    if (recuperacion_) etiquetaInvencible_ = etiqueta("etiqueta_invencible");
  }
  if (engine::GameObject* rec = recuperacion_.get())
    if (engine::GameObject* et = etiquetaInvencible_.get()) et->setActive(rec->activeSelf());
}

// Gives null without a world, without the canvas or without this component on it, so callers must
// check the result.
hudNave* hudNave::deEscena() {
  if (!escena::hayMundo()) return nullptr;
  engine::GameObject* o = escena::buscar("CanvasHUD");
  return o ? o->getComponent<hudNave>() : nullptr;
}

ENGINE_TYPE(hudNave) {
  t.field("colorTextEnergiaActual", &hudNave::colorTextEnergiaActual);
  t.field("tiempoBlink", &hudNave::tiempoBlink);
}
