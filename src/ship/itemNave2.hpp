#pragma once
// The stage-end record: the copy of the ship's data that the ship fills at the
// end of a flight on the stage-end carrier "pasarObjetosParametrosFinalNivel",
// with the language code in which the flight ended. The galaxy map copies it
// back into the ship profile.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "ship/itemsNave.hpp"
#include "ship/propiedades.hpp"
#include "core/valoresGuardados.hpp"

class itemNave2 : public engine::Behaviour {
 public:
  static constexpr int columnas = 5;
  static constexpr int filas = 5;

  std::vector<int> cantElementos = std::vector<int>(numeroElementos, 0);
  std::vector<std::string> nombreElementos = std::vector<std::string>(30);
  std::vector<std::vector<int>> elementosQuimicosNave;
  int experiencia = 0;
  int i_espec = 0;
  int energia = 0;
  int shield = 0;
  int misiles = 0;
  int bombas = 0;
  int vidas = 0;
  int nivels = 0;
  int continues = 0;
  int salvados = 0;
  int capacidad = 0;
  int llevar_salud = 0;
  int attack1 = 0;
  int suerte = 0;
  float dinero = 0.0f;
  float velocidad = 0.0f;
  int totalDisparos = 0;
  int velocidad_balas = 0;
  int score = 0;
  int pasos_balas = 0;
  int x_balas = 0;
  int y_balas = 0;
  int cant_balas = 0;
  int Max_balas = 0;
  int mundo = 0;
  int recorrido = 0;
  int kills1 = 0;
  int turbo1 = 0;
  int critical1 = 0;
  int maxturbo1 = 0;
  int mundoSeleccionadoAEntrar = -1;
  int16_t dificultad = 0;
  std::string IDIOMA;
  int MAXSHIELD = 80;
  int MAXTURBO = 10;
  int MAXENERGIA = 1;
  int MAXVELOCIDAD = 1;
  int NEXTLEVEL = 0;
  std::vector<std::string> nombreHabilidades = std::vector<std::string>(numeroHabilidades);
  engine::Ref<engine::GameObject> pasarObjetosParametrosFinalNivel;
  std::vector<int> cantidadHabilidades = std::vector<int>(numeroHabilidades, 0);
  RefGuardada objSkillsPowerups;
  std::vector<std::string> nombreEspeciales{nombresEspecialesBase.begin(), nombresEspecialesBase.end()};
  std::vector<int> cantidadEspeciales = std::vector<int>(numeroEspeciales, 0);
  std::vector<std::string> nombrePowerups = std::vector<std::string>(numeroHabilidades);
  std::vector<float> precioElementos = std::vector<float>(numeroElementos, 0.0f);
  RefGuardada cajaElementosQuimico;
  engine::Ref<engine::GameObject> cajaElementosQuimicoVender;
  int idObjetoAVender = 0;
  int TAM = 5;
  engine::Ref<class_idiomas> CI;
  int experienciaGanada = 0;
  bool conteoGolpesParedesMineral = false;
  bool destruyeFloras = false;
  bool detienePlanetasGO = false;
  bool quitaClimasGO = false;
  bool nextFoes = false;
  bool usarExtincion = false;

  PROPIEDAD(int, Suerte, suerte)
  PROPIEDAD(int, Energia, energia)
  PROPIEDAD(int, Misiles, misiles)
  PROPIEDAD(int, Bombas, bombas)
  PROPIEDAD(int, Vidas, vidas)
  PROPIEDAD(int, Nivels, nivels)
  PROPIEDAD(int, Continues, continues)
  PROPIEDAD(int, Salvados, salvados)
  PROPIEDAD(float, Dinero, dinero)
  PROPIEDAD(int, Capacidad, capacidad)
  PROPIEDAD(int, Llevar_salud, llevar_salud)
  PROPIEDAD(int, Velocidad_balas, velocidad_balas)
  PROPIEDAD(int, Pasos_balas, pasos_balas)
  PROPIEDAD(int, X_balas, x_balas)
  PROPIEDAD(int, Y_balas, y_balas)
  PROPIEDAD(int, Cant_balas, cant_balas)
  PROPIEDAD(int, Max_balas1, Max_balas)
  PROPIEDAD(int, Mundo, mundo)
  PROPIEDAD(int, Recorrido, recorrido)
  PROPIEDAD(int, Scores, score)
  PROPIEDAD(int, Experiencia, experiencia)
  PROPIEDAD(int, Escudo, shield)
  PROPIEDAD(int, Muertos, kills1)
  PROPIEDAD(float, Velocidad, velocidad)
  PROPIEDAD(int, IdObjetoAVender, idObjetoAVender)
  PROPIEDAD(int, TotalDisparos, totalDisparos)
  PROPIEDAD_REF(std::vector<int>, CantidadEspeciales, cantidadEspeciales)
  PROPIEDAD_REF(std::vector<float>, PrecioElementos, precioElementos)
  PROPIEDAD_REF(std::vector<int>, CantidadHabilidades, cantidadHabilidades)
  PROPIEDAD_REF(std::vector<std::string>, NombreHabilidades, nombreHabilidades)
  PROPIEDAD_REF(std::vector<std::string>, NombrePowerups, nombrePowerups)
  PROPIEDAD_REF(engine::Ref<engine::GameObject>, CajaElementosQuimicoVender, cajaElementosQuimicoVender)
  PROPIEDAD(bool, ConteoGolpesParedesMineral, conteoGolpesParedesMineral)
  PROPIEDAD(bool, DestruyeFloras, destruyeFloras)
  PROPIEDAD(bool, DetienePlanetasGO, detienePlanetasGO)
  PROPIEDAD(bool, QuitaClimasGO, quitaClimasGO)
  PROPIEDAD(bool, NextFoes, nextFoes)
  PROPIEDAD(bool, UsarExtincion, usarExtincion)

  // The element count k (0 outside the array).
  int cantidadElemento(size_t k) const { return k < cantElementos.size() ? cantElementos[k] : 0; }

  // Replaces the arrays by fresh ones (element counts, skills, specials, the 5 x 5 grid).
  void awake() override;
};
