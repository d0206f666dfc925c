#pragma once
// Skill slots: where they come from (the named rows of recipe tables 4, 5
// and 6, in that order), where the lab display and the status list put them,
// and the lookups the world gate and the turbo control make.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

class itemsNave;

namespace habilidades {

inline constexpr int kRanuras = 40;

// The recipe-row names of one recipe table in a language (field 0 for "es",
// field 1 for "en", empty names in any other language). Comment lines ('#')
// take no row; an empty line ends the table; a CR before the line feed is dropped.
std::vector<std::string> nombresFilas(std::string_view texto, std::string_view idioma);
// The same for recipe table N ("archivosDatas/elementos_y_combinatorias-N"); empty when missing.
std::vector<std::string> nombresTabla(int tabla, std::string_view idioma);

// One item of the lab skill display.
struct Ranura {
  int slot;
  std::string nombre;  // upper-cased
  glm::vec2 posicion;  // local position under the display
};
// The lab display's slots for the named rows of lab pages 1, 2 and 3 (empty
// names are skipped): page 1 in one column from (100, 340) down by 30; pages 2
// and 3 go on from there and start a new column 260 to the right after every
// slot number that is a multiple of 13. At most 40 slots.
std::vector<Ranura> ranurasLab(const std::vector<std::string>& pagina1, const std::vector<std::string>& pagina2,
                               const std::vector<std::string>& pagina3);

// The status list's layout. One step after a slot: one row down, and a new
// column once the rows would pass y -251 (columns += 2 |columns| - 20).
void avanzarLista(float& columnas, int& bajar, float filas, float altura);
// The place of slot `contador` with the default layout (16 rows of 30 from
// y 200, columns at x -120, 100, 280, ...).
glm::vec2 posicionLista(int contador);

// Every slot name (upper-cased) in both languages from the recipe tables, by slot.
struct NombresRanura {
  std::string es, en;
};
std::vector<NombresRanura> ranurasDeTablas();
// Every name a profile slot may hold: the slot names above in both languages.
const std::vector<std::string>& nombresConocidos();

// A skill by name: the first profile slot with that exact name answers (owned
// with a count of 1 or more); a name that no profile slot holds yet (the lab
// has not named them) is found by its slot in the recipe tables. Sets *ranura
// to the slot found.
// The slot's name in the profile may be in the other language (the slots are
// named in the language the map was loaded with): a slot named with either of
// its two names answers to both. -1 when no slot answers.
int ranuraHabilidad(const itemsNave& perfil, const std::string& nombre);
bool tieneHabilidad(const itemsNave& perfil, const std::string& nombre, int* ranura = nullptr);

// The world gate's answer for a world number.
struct Puerta {
  bool abierta = true;
  std::string habilidadEn;  // the skill asked for ("" when none)
  std::string habilidadEs;
};
Puerta puertaMundo(int mundo);

}  // namespace habilidades
