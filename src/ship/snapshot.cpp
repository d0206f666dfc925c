/*
 * Turns a profile or a stage-end record into JSON text under one settings key, and brings such
 * text back into a profile. A restore checks size and nesting, parses, clamps the values in the
 * parsed text, reads them into a fresh profile and copies that into the destination last, so a
 * refused text leaves the destination's values as they were. Text refused as unreadable is handed
 * on to be kept as a damaged copy. A separate settings flag asks for the restore and is cleared
 * after one attempt.
 */
#include "ship/snapshot.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/settings.hpp"
#include "ship/itemNave2.hpp"
#include "ship/itemsNave.hpp"
#include "ship/nave_rules.hpp"

namespace snapshot {

namespace {

// Deepest nesting of arrays and objects in a JSON text (strings skipped);
// stops counting once past the limit.
int anidamiento(std::string_view t, int limite) {
  // A plain scan over characters that builds nothing, so it can run before the parser. Unbalanced
  // brackets are not reported here; the parser refuses them.
  int nivel = 0, maximo = 0;
  bool enCadena = false, escape = false;
  for (char c : t) {
    if (enCadena) {
      // A backslash covers just the next character, so an escaped quote does not end the string.
      // The text {"a":"[["} therefore has depth 1.
      if (escape)
        escape = false;
      else if (c == '\\')
        escape = true;
      else if (c == '"')
        enCadena = false;
      continue;
    }
    if (c == '"') {
      enCadena = true;
    } else if (c == '[' || c == '{') {
      maximo = std::max(maximo, ++nivel);
      // The depth grows by one at a time, so this returns limite + 1, which is enough for the
      // caller's comparison.
      if (maximo > limite) return maximo;
    } else if (c == ']' || c == '}') {
      --nivel;
    }
  }
  return maximo;
}

// Bounds what restaurar writes to the log: a longer text keeps its first 4000 bytes, followed by
// its full size.
std::string recortado(std::string_view t) {
  constexpr size_t n = 4000;
  if (t.size() <= n) return std::string(t);
  return std::string(t.substr(0, n)) + "... (" + std::to_string(t.size()) + " bytes)";
}

// Every present member of a stored field is checked first, then all are
// written: a member of the wrong type changes nothing.
std::string sobrescribir(itemsNave& p, const engine::Json& j) {
  const engine::TypeInfo* ti = engine::Registry::find(std::type_index(typeid(itemsNave)));
  if (!ti) return "the profile type is not registered";
  engine::CodecContext ctx;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const engine::FieldInfo* f = ti->field(it.key());
    // Keys that are unknown or not stored are skipped, not refused.
    if (!f || !f->stored) continue;
    // Cleared for each member, so the message returned belongs to the member that failed.
    ctx.error.clear();
    if (!f->set(p, it.value(), ctx, false)) return "member \"" + it.key() + "\": " + ctx.error;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const engine::FieldInfo* f = ti->field(it.key());
    if (f && f->stored) f->set(p, it.value(), ctx, true);
  }
  // An empty string means success; other results are the reason for refusing.
  return {};
}

// --- The valid range of each stored value -----------------------------------

// The most a value can reach by the level rule: a ship taken from the start
// values to the top level with every growth skill, and room for the ship's own
// start values and the cheat field (four times that).
struct TopesNivel {
  int MAXSHIELD, MAXTURBO, MAXENERGIA, velocidadDisparos, MAXVELOCIDAD, suerte, totalDisparos, capacidad;
};
const TopesNivel& topesNivel() {
  // A local static, so the climb through the levels runs once, on first use, and later calls reuse
  // the result.
  static const TopesNivel t = [] {
    nave_rules::StatsNivel s;
    s.nivels = 1;
    s.MAXVELOCIDAD = 12;
    const nave_rules::HabilidadesNivel todas{true, true, true};
    while (s.nivels < nave_rules::NIVEL_MAXIMO) {
      // The highest possible experience meets each threshold, so every call should gain a level.
      // If one does not, the break ends the loop instead of letting it spin forever.
      s.experiencia = INT_MAX;
      if (!nave_rules::ajustarNivel(s, todas)) break;
    }
    // Multiplies in 64 bits and caps at the int maximum. With the default constants the energy
    // ends at 100 + 20 * 20 = 500, so its top becomes 2000. Luck and shot slots are used without
    // this room.
    auto holgura = [](int64_t v) { return static_cast<int>(std::min<int64_t>(v * 4, INT_MAX)); };
    return TopesNivel{holgura(s.MAXSHIELD), holgura(s.MAXTURBO), holgura(s.MAXENERGIA), holgura(s.velocidadDisparos),
                      holgura(s.MAXVELOCIDAD), s.suerte, s.totalDisparos, holgura(s.capacidad) + 1000000};
  }();
  return t;
}

// The longest skill name a slot may hold (the recipe tables' names are short).
constexpr size_t largoMaximoHabilidad = 64;
constexpr double dineroMaximo = 1e9;
constexpr int elementosMaximos = 1000000;

std::string numeroTexto(double v) {
  // Whole values print without a fraction, 5 rather than 5.0. The limit of 1e15 keeps the cast
  // within long long; NaN and larger values go to the %g form.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// Clamps, in the parsed text, every stored value to what the profile's rules
// allow, one log line for each value changed, so an absurd save never plays on
// and is never written back. Members of the wrong type are left for the reader
// to refuse.
class Rangos {
 public:
  // Keeps a reference and a pointer, so the JSON and the name list must outlive the object. A null
  // list means names are checked for length alone.
  Rangos(engine::Json& j, const std::vector<std::string>* nombresHabilidad) : j_(j), nombres_(nombresHabilidad) {}

  // Order matters: each maximum is clamped before the value it limits, because valor reads the
  // member as it then stands. With a top of 2000, a saved MAXENERGIA of 9999 becomes 2000, and an
  // energia of 5000 is then held to 2000 as well. The result is the number of corrections made.
  int ajustar() {
    const TopesNivel& t = topesNivel();
    numero("dificultad", 0, 2, "the difficulty list (normal, hard, extreme)");
    numero("nivels", 1, nave_rules::NIVEL_MAXIMO, "the level rule");
    // The upper end is the int maximum, so in practice just negative values are raised, to 0.
    for (const char* m : {"experiencia", "score", "kills1"}) numero(m, 0, INT_MAX, "a count that cannot be negative");
    numero("MAXENERGIA", 1, t.MAXENERGIA, "the level rule's energy");
    numero("energia", 0, valor("MAXENERGIA", t.MAXENERGIA), "the maximum energy");
    numero("MAXSHIELD", 0, t.MAXSHIELD, "the level rule's armour");
    numero("shield", 0, valor("MAXSHIELD", t.MAXSHIELD), "the maximum armour");
    numero("MAXTURBO", 0, t.MAXTURBO, "the level rule's turbo");
    numero("MAXVELOCIDAD", 0, t.MAXVELOCIDAD, "the level rule's speed");
    numero("velocidad", 0, t.MAXVELOCIDAD, "the level rule's speed");
    numero("velocidad_balas", 0, t.velocidadDisparos, "the level rule's shot speed");
    numero("suerte", 0, t.suerte, "the level rule's luck");
    numero("totalDisparos", 1, t.totalDisparos, "the level rule's shot slots");
    numero("vidas", 0, 2, "the lives a ship holds");
    numero("continues", 0, 3, "the continues a ship holds");
    numero("dinero", 0, dineroMaximo, "the money a profile holds");
    numero("capacidad", 0, t.capacidad, "the level rule's load capacity");
    // Read after its own clamp, because missiles, bombs and specials are all limited by it.
    const double capacidad = valor("capacidad", t.capacidad);
    numero("misiles", 0, capacidad, "the load capacity");
    numero("bombas", 0, capacidad, "the load capacity");
    // The side itself is left as saved; this reports the mismatch and counts it. A side of 3 means
    // that copiar reads at most 9 element counts.
    if (auto it = j_.find("TAM"); it != j_.end() && it->is_number_integer() && it->get<int64_t>() != 5) {
      ++cambios_;
      // Limited to 64 for the message, so the square below stays at 4096 or less whatever number
      // was saved.
      const int64_t lado = std::clamp<int64_t>(it->get<int64_t>(), 0, 64);
      engine::logWarning("ship snapshot: the element grid's side \"TAM\" is ", it->get<int64_t>(), ", not 5; only the first ",
                         std::min<int64_t>(lado * lado, numeroElementos), " element counts are read");
    }
    lista("cantidadEspeciales", numeroEspeciales, [&](size_t k) {
      // As many whole specials as the capacity can carry: a capacity of 1000 and a weight of 300
      // allow 3. Each kind is limited on its own, not against the total load.
      return std::pair<double, double>{0, std::floor(capacidad / pesosEspecialesBase[k])};
    }, "the load capacity and the special's weight");
    lista("cantElementos", numeroElementos, [](size_t) { return std::pair<double, double>{0, elementosMaximos}; },
          "an element count");
    lista("cantidadHabilidades", numeroHabilidades, [](size_t) { return std::pair<double, double>{0, 1}; },
          "the skill table (owned or not)");
    // Comes after the count list has been trimmed and clamped, since it sets the count of a
    // rejected skill to 0.
    habilidades();
    return cambios_;
  }

 private:
  // The member's number after its own clamp; a save without the member (one
  // written by hand) is held to the rule's own top instead.
  double valor(const char* m, double tope) const {
    auto it = j_.find(m);
    return it != j_.end() && it->is_number() ? it->get<double>() : tope;
  }
  void avisar(const std::string& que, double antes, double despues, double lo, double hi, const char* regla) {
    // Counting and logging sit together, so a clamped value cannot be changed without a line in
    // the log.
    ++cambios_;
    engine::logWarning("ship snapshot: ", que, " is ", numeroTexto(antes), ", outside ", numeroTexto(lo), " to ",
                       numeroTexto(hi), " (", regla, "); restored as ", numeroTexto(despues));
  }
  // A number member kept within lo..hi (a whole number stays whole).
  void numero(const char* m, double lo, double hi, const char* regla) {
    auto it = j_.find(m);
    // An absent member is not created, and one of another type stays as it is for sobrescribir to
    // refuse.
    if (it == j_.end() || !it->is_number()) return;
    ajustarValor(*it, std::string("\"") + m + "\"", lo, hi, regla);
  }
  // Only a value the field's type can hold is brought within its range: a
  // fraction for a whole number, or a number beyond the type, is left for the
  // reader to refuse as a damaged save.
  void ajustarValor(engine::Json& v, const std::string& que, double lo, double hi, const char* regla) {
    const double d = v.get<double>();
    // Values already in range return untouched, including a fraction such as 1.5 for vidas; the
    // type check is left to the reader.
    if (!std::isfinite(d) || (d >= lo && d <= hi)) return;
    // The field is recognised by its quoted name as passed in by numero. List entries carry an
    // index after the name, so they count as whole numbers.
    const bool flotante = que == "\"dinero\"" || que == "\"velocidad\"";
    // The largest value each type can take. For floats it is the maximum plus half its last step,
    // since a double beyond that rounds to infinity. The names here must follow the field types in
    // registroNave.
    const double tipo = que == "\"dificultad\""  ? 32767.0
                        : flotante                ? static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103)
                                                  : 2147483647.0;
    // A dificultad of 9 passes this line and becomes 2, while 40000 does not fit 16 bits and stays
    // for the reader. Likewise vidas 7 becomes 2, but 7.5 is left alone.
    if (d < -tipo - 1 || d > tipo || (!flotante && d != std::floor(d))) return;
    const double c = std::clamp(d, lo, hi);
    avisar(que, d, c, lo, hi, regla);
    // Keeps the JSON kind of number that was there, so an integer is not written back as a
    // fraction.
    if (v.is_number_float())
      v = c;
    else
      v = static_cast<int64_t>(c);
  }
  // The allowed range may differ by position, so rango is asked with the index of each entry.
  void lista(const char* m, size_t largo, const std::function<std::pair<double, double>(size_t)>& rango,
             const char* regla) {
    auto it = j_.find(m);
    if (it == j_.end() || !it->is_array()) return;
    if (it->size() > largo) {
      ++cambios_;
      engine::logWarning("ship snapshot: \"", m, "\" has ", it->size(), " entries; only the first ", largo,
                         " are read");
      // The tail is cut before the loop, so rango receives indices below largo, which the weight
      // table lookup relies on. Cut entries also no longer reach the reader, whatever their type.
      it->erase(it->begin() + static_cast<long>(largo), it->end());
    }
    for (size_t k = 0; k < it->size(); ++k) {
      if (!(*it)[k].is_number()) continue;
      auto [lo, hi] = rango(k);
      ajustarValor((*it)[k], std::string("\"") + m + "\"[" + std::to_string(k) + "]", lo, hi, regla);
    }
  }
  // A skill slot holds "-1" (not named yet), nothing, or a name of the skill table.
  void habilidades() {
    auto it = j_.find("nombreHabilidades");
    if (it == j_.end() || !it->is_array()) return;
    if (it->size() > numeroHabilidades) {
      ++cambios_;
      engine::logWarning("ship snapshot: \"nombreHabilidades\" has ", it->size(), " entries; only the first ",
                         numeroHabilidades, " are read");
      it->erase(it->begin() + numeroHabilidades, it->end());
    }
    // Counts and names are parallel lists joined by index.
    auto cuentas = j_.find("cantidadHabilidades");
    for (size_t k = 0; k < it->size(); ++k) {
      engine::Json& v = (*it)[k];
      if (!v.is_string()) continue;
      const std::string n = v.get<std::string>();
      if (n == "-1" || n.empty()) continue;
      const bool largo = n.size() > largoMaximoHabilidad;
      // Without a skill table each name within the length limit is accepted.
      const bool conocido = !nombres_ || std::find(nombres_->begin(), nombres_->end(), n) != nombres_->end();
      if (!largo && conocido) continue;
      ++cambios_;
      engine::logWarning("ship snapshot: skill slot ", k, " holds ",
                         largo ? "a name of " + std::to_string(n.size()) + " bytes" : "\"" + n + "\"",
                         ", which is no skill of the skill table; the slot is restored empty and not owned");
      // One unknown name empties its own slot rather than refusing the whole save. Name and count
      // change together, otherwise the nameless slot would still count as owned.
      v = "-1";
      if (cuentas != j_.end() && cuentas->is_array() && k < cuentas->size() && (*cuentas)[k].is_number())
        (*cuentas)[k] = 0;
    }
  }
  engine::Json& j_;
  const std::vector<std::string>* nombres_;
  int cambios_ = 0;
};

template <class T>
void copiarHastaDondeAlcance(std::vector<T>& destino, const std::vector<T>& origen, size_t n) {
  // The count is cut to the shorter of both lists, so nothing is read or written past an end. The
  // destination is not resized, and its entries beyond the count keep their values.
  n = std::min({n, destino.size(), origen.size()});
  std::copy_n(origen.begin(), n, destino.begin());
}

// Copies a chosen set of members, not the whole record: mundo, recorrido, mundoSeleccionadoAEntrar
// and NEXTLEVEL, among others, are not assigned here. A new field that should survive a restore
// needs its own line.
void copiar(const itemsNave& l, itemsNave& p) {
  p.totalDisparos = l.totalDisparos;
  p.nivels = l.nivels;
  p.dificultad = l.dificultad;
  p.score = l.score;
  p.experiencia = l.experiencia;
  p.energia = l.energia;
  p.suerte = l.suerte;
  p.shield = l.shield;
  p.misiles = l.misiles;
  p.bombas = l.bombas;
  p.vidas = l.vidas;
  p.continues = l.continues;
  p.dinero = l.dinero;
  p.capacidad = l.capacidad;
  p.kills1 = l.kills1;
  p.velocidad_balas = l.velocidad_balas;
  p.MAXSHIELD = l.MAXSHIELD;
  p.MAXVELOCIDAD = l.MAXVELOCIDAD;
  p.velocidad = l.velocidad;
  p.MAXTURBO = l.MAXTURBO;
  p.MAXENERGIA = l.MAXENERGIA;
  p.conteoGolpesParedesMineral = l.conteoGolpesParedesMineral;
  p.destruyeFloras = l.destruyeFloras;
  p.detienePlanetasGO = l.detienePlanetasGO;
  p.quitaClimasGO = l.quitaClimasGO;
  p.nextFoes = l.nextFoes;
  p.usarExtincion = l.usarExtincion;
  // The skill lists are rebuilt at full length from empty slots, so a short source cannot leave
  // the destination's earlier skills behind. The specials and elements below work differently:
  // entries that the source lacks keep their old value.
  std::vector<int> cuentas(numeroHabilidades, 0);
  copiarHastaDondeAlcance(cuentas, l.cantidadHabilidades, numeroHabilidades);
  std::vector<std::string> nombres(numeroHabilidades, "-1");
  copiarHastaDondeAlcance(nombres, l.nombreHabilidades, numeroHabilidades);
  p.cantidadHabilidades = std::move(cuentas);
  p.nombreHabilidades = std::move(nombres);
  // Grown when too short, because copiarHastaDondeAlcance would otherwise drop the entries that do
  // not fit.
  if (p.cantidadEspeciales.size() < numeroEspeciales) p.cantidadEspeciales.resize(numeroEspeciales, 0);
  copiarHastaDondeAlcance(p.cantidadEspeciales, l.cantidadEspeciales, numeroEspeciales);
  // A negative side counts as 0 and copies nothing. The product is formed in 64 bits and then
  // capped, so a huge side cannot overflow; a side of 5 gives 25.
  int64_t lado = std::max(0, l.TAM);
  copiarHastaDondeAlcance(p.cantElementos, l.cantElementos, static_cast<size_t>(std::min<int64_t>(lado * lado, 1 << 20)));
  // Runs last, once the element counts are in place.
  p.construirRejilla();
}

}  // namespace

std::string texto(const itemsNave& perfil) { return engine::toJson(perfil); }
std::string texto(const itemNave2& registro) { return engine::toJson(registro); }

namespace {
// The result tells whether the settings were written. The text in registro is logged on success
// alone, so it can state the save as done.
bool guardarTexto(const std::string& t, const char* registro) {
  engine::settings().setString(clave, t);
  bool ok = engine::settings().save();
  if (ok)
    engine::logInfo(registro);
  else
    engine::logError("the ship snapshot could not be saved; the previous save stays on disk");
  return ok;
}
}  // namespace

bool guardar(const itemsNave& perfil, const char* registro) { return guardarTexto(texto(perfil), registro); }
// Uses the same key as the profile's overload, so whichever is saved later replaces the other.
// Both types hold a registroNave, whose members are written flat, which lets this text be read
// back into a profile.
bool guardar(const itemNave2& r, const char* registro) { return guardarTexto(texto(r), registro); }

const char* nombre(Resultado r) {
  switch (r) {
    case Resultado::Restaurado: return "restored";
    case Resultado::SinSnapshot: return "no snapshot";
    case Resultado::Ilegible: return "unreadable snapshot";
  }
  // Reached when the value is none of the enumerators.
  return "?";
}

// The checks run from cheap to costly and stop at the first failure, each with its own reason in
// the log. Callers must treat the two refusals differently: SinSnapshot means there was nothing to
// read, Ilegible that something was there and could not be used.
Resultado restaurarDesdeTexto(itemsNave& destino, std::string_view t, const std::vector<std::string>* nombresHabilidad) {
  auto rechazar = [](Resultado r, const std::string& porque) {
    engine::logWarning("ship snapshot not restored: ", porque, "; the profile stays as it is");
    return r;
  };
  // A text of nothing but blanks counts as no save, so restaurar does not keep a damaged copy of
  // it.
  if (t.find_first_not_of(" \t\r\n") == std::string_view::npos)
    return rechazar(Resultado::SinSnapshot, "no snapshot was saved yet");
  if (t.size() > tamanoMaximo)
    return rechazar(Resultado::Ilegible, "the text is " + std::to_string(t.size()) + " bytes long");
  if (anidamiento(t, anidamientoMaximo) > anidamientoMaximo)
    return rechazar(Resultado::Ilegible, "the text is nested too deeply");
  // The last argument turns exceptions off; a broken text comes back as a discarded value, tested
  // on the next line.
  engine::Json j = engine::Json::parse(t.begin(), t.end(), nullptr, false);
  if (j.is_discarded()) return rechazar(Resultado::Ilegible, "the text is not valid JSON (truncated or damaged)");
  // A bare number or an array is valid JSON but has no members to read.
  if (!j.is_object()) return rechazar(Resultado::Ilegible, "the JSON text is not an object");

  // Reading into a separate profile keeps a half-read save out of destino. It also means that a
  // copied number missing from the text takes the fresh profile's value, not the one destino had.
  itemsNave leido;  // a fresh profile, created but in no scene
  leido.asegurarCreacion();
  // Clamping must precede the reading, since sobrescribir takes the numbers from j as they stand.
  // Its count is not needed here; each correction has already been logged.
  Rangos(j, nombresHabilidad).ajustar();
  std::string error = sobrescribir(leido, j);
  if (!error.empty()) return rechazar(Resultado::Ilegible, error);

  // From here on nothing is refused, so this is the first point where destino is changed.
  destino.asegurarCreacion();
  copiar(leido, destino);
  return Resultado::Restaurado;
}

// Copies the same members as a restore, but without the range checks, so origen has to hold valid
// values already.
void pasarValores(const itemsNave& origen, itemsNave& destino) {
  destino.asegurarCreacion();
  copiar(origen, destino);
}

// Returns the name of the copy, or an empty string when none could be kept.
std::string guardarCopiaDanada(std::string_view t) {
  engine::Settings& s = engine::settings();
  bool nueva = false;
  // The flag nueva separates a copy made now from one already there; in the second case nothing is
  // logged, so repeated attempts do not repeat the warning.
  std::string copia = s.keepDamagedValue(t, "snapshot", &nueva);
  if (copia.empty())
    engine::logError("the saved game in ", s.path(), " is damaged and no copy of it could be kept; LOAD GAME is not offered");
  else if (nueva)
    engine::logWarning("the saved game in ", s.path(), " is damaged; a copy of it is kept as ", copia,
                       "; LOAD GAME is not offered until the game is saved again");
  return copia;
}

Resultado restaurar(itemsNave& destino, const std::vector<std::string>* nombresHabilidad) {
  engine::Settings& ajustes = engine::settings();
  // The fallback "\x01" acts as a marker: getting it back although the key exists means that the
  // stored value is not text.
  if (ajustes.hasKey(clave) && ajustes.getString(clave, "\x01") == "\x01") {
    // A number where the text belongs: a damaged save, not a missing one.
    const bool entero = ajustes.getInt(clave, 0) == ajustes.getInt(clave, 1);
    const std::string visto =
        entero ? std::to_string(ajustes.getInt(clave)) : numeroTexto(ajustes.getFloat(clave));
    engine::logWarning("ship snapshot not restored: the stored \"", clave, "\" is the number ", visto,
                       ", not a saved game's text; the profile stays as it is");
    guardarCopiaDanada(visto);
    return Resultado::Ilegible;
  }
  std::string t = engine::settings().getString(clave, "");
  engine::logInfo(recortado(t));
  engine::logInfo("des serializar");
  const Resultado r = restaurarDesdeTexto(destino, t, nombresHabilidad);
  // An absent save is no damage, so just the unreadable case leads to a copy.
  if (r == Resultado::Ilegible) guardarCopiaDanada(t);
  return r;
}

// True means that a restore was requested, not that it succeeded; the outcome is seen in the log
// and in the profile.
bool restaurarSiSePide(itemsNave& destino, const std::vector<std::string>* nombresHabilidad) {
  if (engine::settings().getInt(claveCargar, 0) != 1) return false;
  restaurar(destino, nombresHabilidad);
  // Cleared whatever the outcome and written at once, so one request leads to one attempt and a
  // damaged save is not tried again at the next start.
  engine::settings().setInt(claveCargar, 0);
  engine::settings().save();
  return true;
}

}  // namespace snapshot
