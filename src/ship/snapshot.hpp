#pragma once
// The ship snapshot, the player's save: the JSON text of a ship profile
// (itemsNave) or of a stage-end record (itemNave2), its stored fields in
// declaration order under their own names, kept in the stored settings under
// "dataAntesEntrarPlanetaItemsNave". The reader overwrites a fresh profile
// from the text and copies into the map profile the members both kinds have.
//
// A bad save never costs the player the profile held: an empty, missing,
// oversized, too deeply nested or malformed text, a member of the wrong type,
// or a stored value that is not a text, restores nothing and leaves the profile
// as it is, with a log line; a damaged stored value is kept aside as a file
// before anything replaces it. Values outside their range are brought within
// it, each with a log line, so none plays on or is written back.
#include <string>
#include <string_view>
#include <vector>

class itemsNave;
class itemNave2;

namespace snapshot {

inline constexpr const char* clave = "dataAntesEntrarPlanetaItemsNave";
inline constexpr const char* claveCargar = "cargarAntesEntrarPlaneta";
// Limits of a text the reader accepts (a real save is a few kilobytes).
inline constexpr size_t tamanoMaximo = 1 << 20;
inline constexpr int anidamientoMaximo = 16;

std::string texto(const itemsNave& perfil);
std::string texto(const itemNave2& registro);

// Stores the JSON text under the key and saves the settings at once; false
// when the settings file could not be written. `registro` is the log line.
bool guardar(const itemsNave& perfil, const char* registro = "salvar data serializada");
bool guardar(const itemNave2& registro, const char* lineaRegistro = "salvado en dataAntesEntrarPlanetaItemsNave");

enum class Resultado {
  Restaurado,
  SinSnapshot,  // nothing stored, or an empty text
  Ilegible,     // malformed, too large, too deep, not an object or a member of the wrong type
};
const char* nombre(Resultado r);

// Restores the profile from a snapshot text: the profile's creation step runs
// first (so the restored skill names stay whatever the creation order), then
// the members both kinds of snapshot have are copied, arrays as far as both
// reach. On anything but Restaurado the profile is left untouched.
// Every stored value is first kept within its range (the level rule, the load
// capacity, the skill table, the difficulty list...), with a log line for each
// one changed; `nombresHabilidad` are the skill table's names (both languages)
// a slot may hold, any short name when null.
Resultado restaurarDesdeTexto(itemsNave& destino, std::string_view texto,
                              const std::vector<std::string>* nombresHabilidad = nullptr);
// Copies into `destino` the members both kinds of snapshot have (the copy a
// restore makes), arrays as far as both reach.
void pasarValores(const itemsNave& origen, itemsNave& destino);
// The same from the stored key. An unreadable snapshot, or a stored value that
// is not a text, is also kept aside (guardarCopiaDanada) before a later save
// replaces it.
Resultado restaurar(itemsNave& destino, const std::vector<std::string>* nombresHabilidad = nullptr);
// Keeps a copy of a damaged snapshot text beside the settings file, once per
// text ("settings.json.snapshot-<hash>.bad"), and says so in the log; the copy's
// name, empty when none could be written.
std::string guardarCopiaDanada(std::string_view texto);
// The galaxy map's rule: when the stored "cargarAntesEntrarPlaneta" is 1,
// restores from the stored key, then sets that key to 0 and saves (also when
// the snapshot was unreadable, so the game goes on). False when no restore was asked.
bool restaurarSiSePide(itemsNave& destino, const std::vector<std::string>* nombresHabilidad = nullptr);

}  // namespace snapshot
