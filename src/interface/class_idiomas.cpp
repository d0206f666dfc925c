/*
 * Fills the text table from a language file and finds texts by key. One macro list yields both the
 * members and kEntradas, which pairs each key with its member pointer; the lookup index, claves
 * and the loader all work from that table. awake settles the language and calls ajustarIdioma,
 * which fetches the JSON and hands it to aplicarTextos, where each text is upper-cased if its key
 * asks for it and written to its member. Apart from the table, idiomaTraido and
 * escribirEtiquetaFija serve labels whose two wordings the caller passes in.
 */
#include "interface/class_idiomas.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "core/escena.hpp"
#include "core/idiomaJuego.hpp"
#include "engine/ui/widgets.hpp"

namespace {

using Campo = std::string class_idiomas::*;

// A key with the pointer to its member, so that this->*campo reaches the text on whichever
// instance is at hand.
struct Entrada {
  std::string_view clave;
  Campo campo;
};

#define CLASS_IDIOMAS_ENTRADA(clave) Entrada{#clave, &class_idiomas::clave},
// The macro turns comprar into {"comprar", &class_idiomas::comprar}, so a key added to the
// header's list gets its member and its entry together.
const Entrada kEntradas[] = {CLASS_IDIOMAS_TEXTOS(CLASS_IDIOMAS_ENTRADA)};
#undef CLASS_IDIOMAS_ENTRADA

constexpr size_t kNumeroClaves = std::size(kEntradas);
// Dropping below 237 keys stops the build, while added keys pass.
static_assert(kNumeroClaves >= 237, "the text table holds the 237 keys of the game's texts, then its own");

// Built once, on the first call. The views used as map keys point at string literals, so they stay
// valid for the whole run.
const std::unordered_map<std::string_view, Campo>& indice() {
  static const std::unordered_map<std::string_view, Campo> mapa = [] {
    std::unordered_map<std::string_view, Campo> m;
    for (const auto& e : kEntradas) m.emplace(e.clave, e.campo);
    return m;
  }();
  return mapa;
}

// Keys stored upper-cased whatever the language.
constexpr std::string_view kMayusculasSiempre[] = {
    "mensajeAlerta", "infoVideo", "cheats", "sinCapacidad", "continueUPs", "none", "usarExtincion", "rage",
    "noPuedesLLevarEsaCapacidad", "peso", "onehand", "avisoNoEntrar", "creditos", "sonidoFx", "sonidoMusica",
    "irMenuMain", "juegoNuevo", "CargarJuego", "Opciones", "libreria", "cantidadmala", "sincantidad", "howsell",
    "carrera", "sell", "lotienes", "manufacture", "givepowerUpsEnemigo", "energiaEnemigo", "comprar", "limpiar",
    "menuLabWeapons", "DetieneClimas", "DetienePlanetas", "DestruyeFlora", "nextFoes", "next", "CONTGOLPES",
    "especiales", "salida", "aGalaxia", "alMenu", "salirJuego", "Graficos", "CantEnBotones", "removeLuminousObjects",
    "critical", "nivelAumentado", "cash", "destroyedAsteroids", "destroyedEnemys", "Lostlives", "summary",
    "Mundollegada", "BonusNombre", "nextLevellegada", "cashLlegada", "Done", "ExperienciaGanada", "continuar",
    "continues", "status", "elementos", "controles", "graficos", "salir"};
// These two lists add to the one above for a single language: "fog" is upper-cased under "en" but
// stored as written under "es".
constexpr std::string_view kMayusculasIngles[] = {"infoCashPowerups", "cockpit", "stars",  "lights", "polvo_cosmic",
                                                  "fog",              "pointer", "moverx", "movery", "SpecialsPowers"};
constexpr std::string_view kMayusculasEspanol[] = {"kills", "mundo"};

template <size_t N>
bool contiene(const std::string_view (&lista)[N], std::string_view clave) {
  return std::find(std::begin(lista), std::end(lista), clave) != std::end(lista);
}

// Keys a language leaves as they are.
bool omitida(std::string_view clave, std::string_view code) { return code == "es" && clave == "cantidad"; }

}  // namespace

// A text field (such as "IdiomaElegido") of any registered component on the object.
std::optional<std::string> campoTextoDe(const engine::GameObject& objeto, std::string_view nombre) {
  // The first component holding the field as a string wins, even if that string is empty. A field
  // of the same name with another type does not end the search.
  for (const auto& c : objeto.components()) {
    const engine::TypeInfo* info = c->typeInfo();
    if (!info) continue;
    const engine::FieldInfo* f = info->field(nombre);
    if (!f) continue;
    engine::CodecContext ctx;
    engine::Json v = f->get(*c, ctx);
    if (v.is_string()) return v.get<std::string>();
  }
  return std::nullopt;
}

std::optional<std::string> idiomaTraido() {
  engine::GameObject* o = escena::buscar("pasarParametrosObjetosIdiomas", escena::soloActivos);
  if (!o) return std::nullopt;
  // "languaje" is tried only when no component has "IdiomaElegido" as a string; an empty
  // "IdiomaElegido" still counts as an answer.
  if (auto code = campoTextoDe(*o, "IdiomaElegido")) return code;
  return campoTextoDe(*o, "languaje");
}

void escribirEtiquetaFija(engine::Behaviour& b, std::string& idioma, std::string_view espanol,
                          std::string_view ingles) {
  // The caller's idioma is updated even when the object has no label to write.
  if (auto code = idiomaTraido()) idioma = *code;
  auto* label = b.gameObject().getComponent<engine::ui::Text>();
  if (!label) return;
  if (idioma == "es")
    label->setText(engine::toUpper(espanol));
  else if (idioma == "en")
    label->setText(engine::toUpper(ingles));
}

// Runs after the member initialisers, which set each text to its own key name, so comprar starts
// as "comprar". The fields below start as "nada" or empty instead, until a language file replaces
// them.
class_idiomas::class_idiomas() {
  retorno = "nada";
  nivel.clear();
  nextNivel.clear();
  critical.clear();
  suerte.clear();
  nivelAumentado.clear();
  continueUPs.clear();
}

// The plain carrier is looked for only when the title's is absent, so one call sets at most one of
// those two references.
void class_idiomas::awake() {
  // The carriers are kept for whoever needs them; the stored key has the last word.
  if (engine::GameObject* menu = escena::buscarTag("pasarObjetosParametrosMenuPrincipal", escena::soloActivos)) {
    pasarObjetosParametrosMenuPrincipal = menu;
    if (auto code = campoTextoDe(*menu, "IdiomaElegido")) IDIOMA = *code;
  } else if (engine::GameObject* params = escena::buscar("pasarObjetosParametros", escena::soloActivos)) {
    pasarObjetosParametros = params;
    if (auto code = campoTextoDe(*params, "IdiomaElegido")) IDIOMA = *code;
  } else {
    IDIOMA = "en";
  }

  // Looked up whichever branch ran above. Its language code is only logged and does not change
  // IDIOMA.
  if (engine::GameObject* fin = escena::buscarTag("pasarObjetosParametrosFinalNivel", escena::soloActivos)) {
    pasarObjetosParametrosFinalNivel = fin;
    std::string code = campoTextoDe(*fin, "IDIOMA").value_or("");
    engine::logInfo("pasarObjetosParametrosFinalNivel ", code);
  }

  const std::string guardado = engine::settings().getString("IdiomaElegido", "en");
  const std::string elegido = idiomaJuego::elegido();
  // The raw stored value serves only this comparison and its warning; the language applied below
  // is elegido.
  if (guardado != elegido)
    engine::logWarning("stored language code \"", guardado, "\" is not a language of the game; English is used");
  ajustarIdioma(elegido);
  engine::logInfo("Cargando IDIOMA: ", elegido);
}

void class_idiomas::ajustarIdioma(std::string code) {
  // Set before the checks, so IDIOMA holds the new code even when the method returns below without
  // changing a text.
  IDIOMA = code;
  // Only the two known codes name a file: a stored code never reaches a path.
  if (!idiomaJuego::tieneTextos(code)) return;
  const engine::Json* textos = engine::Resources::json("idiomas/" + code);
  if (!textos) {
    engine::logError("texts for language \"", code, "\" (idiomas/", code,
                     ".json) are missing or unreadable; the texts keep their values");
    return;
  }
  if (!aplicarTextos(*textos, code))
    engine::logError("texts for language \"", code, "\" (idiomas/", code,
                     ".json) are not an object of key and text; the texts keep their values");
}

bool class_idiomas::aplicarTextos(const engine::Json& textos, std::string_view code) {
  // Refuses before a member is touched, so a false result means the texts are unchanged.
  if (!textos.is_object()) return false;
  std::string faltan;
  int numeroFaltan = 0;
  for (const auto& e : kEntradas) {
    // Under "es" the member cantidad keeps its earlier text and is not counted as missing.
    if (omitida(e.clave, code)) continue;
    auto it = textos.find(std::string(e.clave));
    // A value that is not a string, such as a number, is treated like an absent key. After a
    // change from "en" to "es" such a key would still show its English text.
    if (it == textos.end() || !it->is_string()) {
      // All missing keys are counted but only the first five are named: with 7 missing, the
      // warning says 7, lists five and ends in ", ...".
      if (++numeroFaltan <= 5) faltan += (faltan.empty() ? "" : ", ") + std::string(e.clave);
      continue;
    }
    std::string valor = it->get<std::string>();
    this->*e.campo = guardaMayusculas(e.clave, code) ? engine::toUpper(valor) : std::move(valor);
  }
  // A second pass goes from the file to the table, to catch misspelt keys. A file with "comrpar"
  // for "comprar" gives both warnings, one for the unknown key and one for the missing text.
  for (const auto& [clave, valor] : textos.items())
    if (!indice().count(clave)) engine::logWarning("language \"", code, "\" has an unknown text key \"", clave, "\"");
  if (numeroFaltan > 0)
    engine::logWarning("language \"", code, "\" has no text for ", numeroFaltan, " key(s) (", faltan,
                       numeroFaltan > 5 ? ", ..." : "", "); they keep their values");
  return true;
}

const std::string& class_idiomas::texto(std::string_view key) const {
  if (const std::string* c = campo(key)) return *c;
  // The method returns a reference, so the empty text must outlive the call; unknown keys share
  // this one string.
  static const std::string vacio;
  engine::logWarning("unknown text key \"", key, "\"");
  return vacio;
}

// The pointer leads into this instance, so writing through it changes what texto returns, and it
// must not be kept beyond the object's life.
std::string* class_idiomas::campo(std::string_view key) {
  auto it = indice().find(key);
  return it == indice().end() ? nullptr : &(this->*(it->second));
}

const std::string* class_idiomas::campo(std::string_view key) const {
  auto it = indice().find(key);
  return it == indice().end() ? nullptr : &(this->*(it->second));
}

std::span<const std::string_view> class_idiomas::claves() {
  // The returned span only views this array, so the array is static and is filled once, in the
  // order of kEntradas.
  static const std::array<std::string_view, kNumeroClaves> lista = [] {
    std::array<std::string_view, kNumeroClaves> a{};
    for (size_t i = 0; i < kNumeroClaves; ++i) a[i] = kEntradas[i].clave;
    return a;
  }();
  return lista;
}

bool class_idiomas::guardaMayusculas(std::string_view key, std::string_view code) {
  // Checked before the language, so these keys give true for any code, even an unknown one.
  if (contiene(kMayusculasSiempre, key)) return true;
  if (code == "en") return contiene(kMayusculasIngles, key);
  if (code == "es") return contiene(kMayusculasEspanol, key);
  return false;
}

ENGINE_TYPE(class_idiomas) {
  t.field("IDIOMA", &class_idiomas::IDIOMA);
// Registers each text under its key as field name, from the same list that declares the members.
#define CLASS_IDIOMAS_REGISTRO(clave) t.field(#clave, &class_idiomas::clave);
  CLASS_IDIOMAS_TEXTOS(CLASS_IDIOMAS_REGISTRO)
#undef CLASS_IDIOMAS_REGISTRO
  t.field("pasarObjetosParametrosMenuPrincipal", &class_idiomas::pasarObjetosParametrosMenuPrincipal, engine::NotStored);
  t.field("pasarObjetosParametros", &class_idiomas::pasarObjetosParametros, engine::NotStored);
  t.field("pasarObjetosParametrosFinalNivel", &class_idiomas::pasarObjetosParametrosFinalNivel, engine::NotStored);
  t.op("ajustarIdioma", &class_idiomas::ajustarIdioma);
}
