#pragma once
// The stage-end record: the copy of the ship's data that the ship fills at the
// end of a flight on the stage-end carrier "pasarObjetosParametrosFinalNivel",
// with the language code in which the flight ended. The galaxy map copies it
// back into the ship profile.
#include <cstdint>
#include <string>
#include <vector>

#include "core/valoresGuardados.hpp"
#include "engine/object.hpp"
#include "ship/itemsNave.hpp"
#include "ship/propiedades.hpp"
#include "ship/registroNave.hpp"

class itemNave2 : public engine::Behaviour, public registroNave {
 public:
  // The record's next-level mark starts at 0 (the profile's at 1).
  itemNave2() { NEXTLEVEL = 0; }

  static constexpr int columnas = 5;
  static constexpr int filas = 5;

  // Each field: who writes it (W) and who reads it (R). The stats it inherits are written by the ship at the end of
  // a flight (pasarValoresNaveAlsiguienteMenuPrincipal) and read back by the profile on the map
  // (itemsNave::recargarVariablesAMenuPlanetario); the stored ones also go into the ship snapshot.
  // W: awake (cleared), the ship at the end of a flight. R: the profile on the map, the snapshot.
  std::vector<int> cantElementos = std::vector<int>(numeroElementos, 0);
  // W: nothing but the scene. R: the snapshot only.
  std::vector<std::string> nombreElementos = std::vector<std::string>(30);
  // W: awake (cleared), the ship at the end of a flight (the 5 x 5 grid of the counts). R: nothing reads it back.
  std::vector<std::vector<int>> elementosQuimicosNave;
  // W: the ship at the end of a flight (the text table's language). R: the profile on the map, the snapshot.
  std::string IDIOMA;
  // W: awake (cleared), the ship at the end of a flight. R: the profile on the map, the snapshot.
  std::vector<std::string> nombreHabilidades = std::vector<std::string>(numeroHabilidades);
  // W: only the scene. R: nothing reads it.
  engine::Ref<engine::GameObject> pasarObjetosParametrosFinalNivel;
  // W: awake (cleared), the ship at the end of a flight. R: the profile on the map, the snapshot.
  std::vector<int> cantidadHabilidades = std::vector<int>(numeroHabilidades, 0);
  // W: only the scene. R: the snapshot only.
  RefGuardada objSkillsPowerups;
  // W: its initializer (the special names). R: the snapshot only.
  std::vector<std::string> nombreEspeciales{nombresEspecialesBase.begin(), nombresEspecialesBase.end()};
  // W: awake (cleared), the ship at the end of a flight. R: the profile on the map, the snapshot.
  std::vector<int> cantidadEspeciales = std::vector<int>(numeroEspeciales, 0);
  // W: only the scene. R: the snapshot only.
  std::vector<std::string> nombrePowerups = std::vector<std::string>(numeroHabilidades);
  // W: only the scene. R: the snapshot only.
  std::vector<float> precioElementos = std::vector<float>(numeroElementos, 0.0f);
  // W: only the scene. R: the snapshot only.
  RefGuardada cajaElementosQuimico;
  // W: only the scene. R: nothing reads it.
  engine::Ref<engine::GameObject> cajaElementosQuimicoVender;
  // W and R: nothing but its accessors (IdObjetoAVender), which nothing calls on the record.
  int idObjetoAVender = 0;
  // W: only the scene. R: nothing reads it on the record.
  int TAM = 5;
  // W: only the scene. R: nothing reads it on the record.
  engine::Ref<class_idiomas> CI;
  // W: nothing. R: nothing.
  int experienciaGanada = 0;

  PROPIEDAD(int, IdObjetoAVender, idObjetoAVender)
  PROPIEDAD_REF(std::vector<int>, CantidadEspeciales, cantidadEspeciales)
  PROPIEDAD_REF(std::vector<float>, PrecioElementos, precioElementos)
  PROPIEDAD_REF(std::vector<int>, CantidadHabilidades, cantidadHabilidades)
  PROPIEDAD_REF(std::vector<std::string>, NombreHabilidades, nombreHabilidades)
  PROPIEDAD_REF(std::vector<std::string>, NombrePowerups, nombrePowerups)
  PROPIEDAD_REF(engine::Ref<engine::GameObject>, CajaElementosQuimicoVender, cajaElementosQuimicoVender)

  // The element count k (0 outside the array).
  int cantidadElemento(size_t k) const { return k < cantElementos.size() ? cantElementos[k] : 0; }

  // Replaces the arrays by fresh ones (element counts, skills, specials, the 5 x 5 grid).
  void awake() override;
};
