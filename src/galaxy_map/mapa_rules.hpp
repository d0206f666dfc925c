#pragma once
// Pure rules of the galaxy map's entry controller: the planet seed table, the
// close-up camera by planet size, the entry text, the entry roll and the turn
// of the main camera toward the selected place.
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

namespace mapa {

// Names of the scenes the entry controller knows.
inline constexpr const char* escenaTutorial = "tutorial_mapa_planetario";
inline constexpr const char* escenaCargando = "escenaCargando";
inline constexpr const char* escenaFinal = "escenaJuegoTerminado";
inline constexpr const char* escenaIntro = "intro";

// Tags of the places that are not planets.
inline constexpr const char* tagBaseComandos = "baseDeComandos";
inline constexpr const char* tagBaseArmas = "baseArmas";
inline constexpr const char* tagAgujero = "agujeroGusano";
inline constexpr const char* tagTutorial = "planetaTutorial";

// One row of the planet seed table.
struct FilaSemilla {
  int semilla;        // terrain seed
  int clima1, clima2;  // the two climate codes (tipoMundo)
  int mundo;          // world number (-1 for a name outside the table)
};
// The row of a place object name; v is the table's base value (valorNumerico).
// Products saturate at the int range.
FilaSemilla filaSemilla(std::string_view nombre, int v);

// The planet camera of the close-up, by the place's local x scale.
struct CamaraCercana {
  float tamanoOrtografico;
  float lejaniaZ;  // field-of-view reduction of the main camera
};
CamaraCercana camaraCercana(float escalaX);

// The close-up description: the place text, its area and its mass from the
// world x scale w (a negative or NaN scale reads as 0), captioned in the
// player's language.
struct CaptionsEntrada {
  std::string area = "Area";
  std::string masa = "Mass";
  std::string millones = "Millions";
};
std::string textoEntrada(const std::string& informacion, float w, const CaptionsEntrada& c);

// The entry roll: degrees per step and the sum that ends it (137 steps).
inline constexpr float pasoGiro = 15.0f;
inline constexpr float finGiro = 2040.0f;
// One roll step on the running sum: true while the roll goes on.
bool pasoDeGiro(float& cuentaGiros);

// A direction turned from `desde` toward `hacia` by at most maxRadianes (both
// taken as directions; a zero target keeps `desde`).
glm::vec3 girarHacia(const glm::vec3& desde, const glm::vec3& hacia, float maxRadianes);

// One shrink step of the entry ship model: every component minus `paso`, only
// while the x component stays at 0 or above.
glm::vec3 encoger(const glm::vec3& escala, float paso);

}  // namespace mapa
