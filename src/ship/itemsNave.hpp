#pragma once
// The ship profile: the player's ship data between flights (stats, money,
// element counts, missile, bomb and special stock, the skill table, the relic
// flags and the map pose) with the carried load, the special weights, the
// skill table and the status panel. The profile that counts is the one on the
// map carrier "pasarObjetosParametros".
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/valoresGuardados.hpp"
#include "engine/object.hpp"
#include "engine/ui/widgets.hpp"
#include "ship/registroNave.hpp"
#include "ship/propiedades.hpp"

class itemNave2;
class class_idiomas;

// Implemented by an element box: shows (n > 0) or hides (n <= 0) the cell of
// grid row i and column j with the count n.
class vistaCajaElementos {
 public:
  virtual ~vistaCajaElementos() = default;
  virtual void mostrarCeldaElemento(int i, int j, int cantidad) = 0;
};

// Names and weights of the ten specials, by special index.
inline constexpr int numeroEspeciales = 10;
inline constexpr int numeroHabilidades = 40;
inline constexpr int numeroElementos = 25;
extern const std::array<const char*, numeroEspeciales> nombresEspecialesBase;
extern const std::array<int, numeroEspeciales> pesosEspecialesBase;
// Text keys of the localized special names, by special index.
extern const std::array<const char*, numeroEspeciales> clavesEspeciales;

class itemsNave : public engine::Behaviour, public registroNave {
 public:
  using Etiqueta = engine::Ref<engine::ui::Text>;
  // Status panel labels, found by object name before the first frame (when the scene has them).
  Etiqueta Lives, Energy, Shield, ContinuesRest, cantidadDisparos, loadcapacity, Cash, Missiles, Bombs, Turbo, NextLevel,
      luck, CriticalHit, Level, Kills, Velocity, Attack, Exp, SpecialsPowers;
  Etiqueta torrent2, cosmic2, diffusion2, enigma2, rex2, constriction2, stellar2, dispersal2, devastation2, extinction2;

  static constexpr int columnas = 5;
  static constexpr int filas = 5;

  // Localized special names (upper case), set by iniciarPrimeraVez in a scene with the status panel.
  std::string torrent, cosmic, diffusion, enigma, rex, constriction, stellar, dispersal, devastation, extinction;

  std::vector<int> cantElementos = std::vector<int>(numeroElementos, 0);
  std::vector<std::string> nombreElementos = std::vector<std::string>(40);
  std::vector<std::vector<int>> elementosQuimicosNave;
  std::vector<std::string> nombreHabilidades = std::vector<std::string>(numeroHabilidades, "-1");
  engine::Ref<engine::GameObject> pasarObjetosParametrosFinalNivel;
  std::vector<int> cantidadHabilidades = std::vector<int>(numeroHabilidades, 0);
  RefGuardada objSkillsPowerups;
  std::vector<std::string> nombreEspeciales{nombresEspecialesBase.begin(), nombresEspecialesBase.end()};
  std::vector<int> cantidadEspeciales = std::vector<int>(numeroEspeciales, 0);
  std::vector<float> precioElementos = std::vector<float>(numeroElementos, 0.0f);
  RefGuardada cajaElementosQuimico;
  engine::Ref<engine::GameObject> cajaElementosQuimicoVender;
  int idObjetoAVender = 0;
  int TAM = 5;
  engine::Ref<class_idiomas> CI;
  int experienciaGanada = 0;
  Vector3Guardado posicionPlanetaria;
  Vector3Guardado rotacionPlanetaria;
  std::vector<int> pesosDeEspeciales{pesosEspecialesBase.begin(), pesosEspecialesBase.end()};
  int CapacidadActual = 0;
  int varibleGlobalIndiceHabilidad = 0;

  // --- Properties ---------------------------------------------------------------
  PROPIEDAD(int, IdObjetoAVender, idObjetoAVender)
  PROPIEDAD_REF(std::vector<int>, CantidadEspeciales, cantidadEspeciales)
  PROPIEDAD_REF(std::vector<float>, PrecioElementos, precioElementos)
  PROPIEDAD_REF(std::vector<int>, CantidadHabilidades, cantidadHabilidades)
  PROPIEDAD_REF(std::vector<std::string>, NombreHabilidades, nombreHabilidades)
  PROPIEDAD_REF(engine::Ref<engine::GameObject>, CajaElementosQuimicoVender, cajaElementosQuimicoVender)
  engine::GameObject* CajaElementosQuimico() const { return cajaElementosQuimico.get(); }
  void CajaElementosQuimico(engine::GameObject* o) { cajaElementosQuimico = o; }

  // --- Operations -----------------------------------------------------------------
  // True when the first slot named exactly `skills` has a count above 0; the
  // slot goes into varibleGlobalIndiceHabilidad (0 when no slot has the name).
  bool encontrarHabilidad(const std::string& skills);
  // Sets the count of the named slot to 1 when it is not owned (true); false
  // when it is owned already or no slot has the name.
  bool agregarPowerUps(const std::string& c);
  // The carried load: missiles + bombs + the special stock times its weights.
  int calcularCapacidad();
  // The load weight of a special by its localized name (any letter case); 0
  // while the localized names are unknown or when no special has that name.
  int pesosCapacidadEspecial(const std::string& special);
  void inicializarPesosCapacidadEspeciales();
  void rellenarMatrixGrafica();
  void rellenarMatrixGraficaVender();
  void colocarValoresCajaHerramientas();
  // The stage-end copy from the record on the stage-end carrier found at creation.
  void recargarVariablesAMenuPlanetario();
  void salvarestado2() { recargarVariablesAMenuPlanetario(); }
  void salvarestadoAntesEntrarAlPlaneta() {}
  void venderElementos() {}
  void activarSkills(const std::string&) {}
  void iniciarPrimeraVez();

  // The creation step (weights, element grid, skill names "-1", the stage-end
  // carrier); runs once, at awake or before the first restore into this profile.
  void asegurarCreacion();
  bool creado() const { return creado_; }

  // The count of element k (0 outside the array).
  int cantidadElemento(size_t k) const { return k < cantElementos.size() ? cantElementos[k] : 0; }
  // The side of the element grid actually used (TAM, kept within 0..64).
  int ladoRejilla() const;
  // Rebuilds elementosQuimicosNave from cantElementos.
  void construirRejilla();
  // True once the localized special names are known (a scene with the status panel).
  bool nombresEspecialesListos() const { return nombresListos_; }
  // The status panel: (label object name, text) in panel order.
  std::vector<std::pair<std::string, std::string>> textosPanelEstado();

  void awake() override;
  void start() override;

 private:
  std::string* nombreLocalizado(int k);
  // The label bound to a panel object name (null for an unknown name).
  Etiqueta* etiqueta(const std::string& nombreObjeto);
  bool creado_ = false;
  bool nombresListos_ = false;
};
