#include "ship/snapshot.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/settings.hpp"
#include "ship/itemNave2.hpp"
#include "ship/itemsNave.hpp"

namespace snapshot {

namespace {

// Deepest nesting of arrays and objects in a JSON text (strings skipped);
// stops counting once past the limit.
int anidamiento(std::string_view t, int limite) {
  int nivel = 0, maximo = 0;
  bool enCadena = false, escape = false;
  for (char c : t) {
    if (enCadena) {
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
      if (maximo > limite) return maximo;
    } else if (c == ']' || c == '}') {
      --nivel;
    }
  }
  return maximo;
}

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
    if (!f || !f->stored) continue;
    ctx.error.clear();
    if (!f->set(p, it.value(), ctx, false)) return "member \"" + it.key() + "\": " + ctx.error;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const engine::FieldInfo* f = ti->field(it.key());
    if (f && f->stored) f->set(p, it.value(), ctx, true);
  }
  return {};
}

template <class T>
void copiarHastaDondeAlcance(std::vector<T>& destino, const std::vector<T>& origen, size_t n) {
  n = std::min({n, destino.size(), origen.size()});
  std::copy_n(origen.begin(), n, destino.begin());
}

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
  std::vector<int> cuentas(numeroHabilidades, 0);
  copiarHastaDondeAlcance(cuentas, l.cantidadHabilidades, numeroHabilidades);
  std::vector<std::string> nombres(numeroHabilidades, "-1");
  copiarHastaDondeAlcance(nombres, l.nombreHabilidades, numeroHabilidades);
  p.cantidadHabilidades = std::move(cuentas);
  p.nombreHabilidades = std::move(nombres);
  if (p.cantidadEspeciales.size() < numeroEspeciales) p.cantidadEspeciales.resize(numeroEspeciales, 0);
  copiarHastaDondeAlcance(p.cantidadEspeciales, l.cantidadEspeciales, numeroEspeciales);
  int64_t lado = std::max(0, l.TAM);
  copiarHastaDondeAlcance(p.cantElementos, l.cantElementos, static_cast<size_t>(std::min<int64_t>(lado * lado, 1 << 20)));
  p.construirRejilla();
}

}  // namespace

std::string texto(const itemsNave& perfil) { return engine::toJson(perfil); }
std::string texto(const itemNave2& registro) { return engine::toJson(registro); }

namespace {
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
bool guardar(const itemNave2& r, const char* registro) { return guardarTexto(texto(r), registro); }

const char* nombre(Resultado r) {
  switch (r) {
    case Resultado::Restaurado: return "restored";
    case Resultado::SinSnapshot: return "no snapshot";
    case Resultado::Ilegible: return "unreadable snapshot";
  }
  return "?";
}

Resultado restaurarDesdeTexto(itemsNave& destino, std::string_view t) {
  auto rechazar = [](Resultado r, const std::string& porque) {
    engine::logWarning("ship snapshot not restored: ", porque, "; the profile stays as it is");
    return r;
  };
  if (t.find_first_not_of(" \t\r\n") == std::string_view::npos)
    return rechazar(Resultado::SinSnapshot, "no snapshot was saved yet");
  if (t.size() > tamanoMaximo)
    return rechazar(Resultado::Ilegible, "the text is " + std::to_string(t.size()) + " bytes long");
  if (anidamiento(t, anidamientoMaximo) > anidamientoMaximo)
    return rechazar(Resultado::Ilegible, "the text is nested too deeply");
  engine::Json j = engine::Json::parse(t.begin(), t.end(), nullptr, false);
  if (j.is_discarded()) return rechazar(Resultado::Ilegible, "the text is not valid JSON (truncated or damaged)");
  if (!j.is_object()) return rechazar(Resultado::Ilegible, "the JSON text is not an object");

  itemsNave leido;  // a fresh profile, created but in no scene
  leido.asegurarCreacion();
  std::string error = sobrescribir(leido, j);
  if (!error.empty()) return rechazar(Resultado::Ilegible, error);

  destino.asegurarCreacion();
  copiar(leido, destino);
  return Resultado::Restaurado;
}

void pasarValores(const itemsNave& origen, itemsNave& destino) {
  destino.asegurarCreacion();
  copiar(origen, destino);
}

std::string guardarCopiaDanada(std::string_view t) {
  engine::Settings& s = engine::settings();
  bool nueva = false;
  std::string copia = s.keepDamagedValue(t, "snapshot", &nueva);
  if (copia.empty())
    engine::logError("the saved game in ", s.path(), " is damaged and no copy of it could be kept; LOAD GAME is not offered");
  else if (nueva)
    engine::logWarning("the saved game in ", s.path(), " is damaged; a copy of it is kept as ", copia,
                       "; LOAD GAME is not offered until the game is saved again");
  return copia;
}

Resultado restaurar(itemsNave& destino) {
  std::string t = engine::settings().getString(clave, "");
  engine::logInfo(recortado(t));
  engine::logInfo("des serializar");
  const Resultado r = restaurarDesdeTexto(destino, t);
  if (r == Resultado::Ilegible) guardarCopiaDanada(t);
  return r;
}

bool restaurarSiSePide(itemsNave& destino) {
  if (engine::settings().getInt(claveCargar, 0) != 1) return false;
  restaurar(destino);
  engine::settings().setInt(claveCargar, 0);
  engine::settings().save();
  return true;
}

}  // namespace snapshot
