#pragma once
// The planet stage's generator: reads the stage inputs, sets up the weather
// particle objects and the lakes, lays out the grid of terrain tiles with the
// planet's seeds and colours, places the surface props and the landmark, and
// runs the start sequence that scales the world.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/ui/widgets.hpp"
#include "stages/TileGeneration.hpp"

class class_nave;

// The stage inputs the galaxy map leaves on the carrier "pasarObjetosParametros".
struct EntradasEtapa {
  float semillaPicos = 0.0f;             // the planet seed (angle)
  float semillaSumatoriaTerreno = 0.0f;  // the route seed
  engine::Color color1{0, 0, 0, 0};      // low ground
  engine::Color color2{0, 0, 0, 0};      // high ground
  int longitudRuta = 0;                  // tile rows
  std::vector<int> tipoMundo;            // the two climate codes
  int mundoActual = -1;
};

namespace terreno {

// Tile index of column c, row r: c x rows + r; its name is that number in decimal.
int tileIndex(int column, int row, int rows);
std::string tileName(int index);
// The index a tile name stands for; none when the name is not a whole number.
std::optional<int> tileIndexOf(std::string_view name);

// The landmark of a world number: its template kind and resistance.
struct Landmark {
  const char* kind;
  int resistance;
};
std::optional<Landmark> landmarkFor(int mundoActual);
// A tile whose vertex-height spread is in (0, 2.1] can carry the landmark.
bool spreadFitsLandmark(float spread);

// What the climate codes do to the lakes, pools and weather particles.
struct WaterPlan {
  std::optional<glm::vec3> lakePosition;  // local position of "lago"
  bool pool = false;                      // "charco" shown
  bool lavaPool = false;                  // "charcoLava" shown
  bool lavaSurface = false;               // the lake's second surface is used (lava)
  std::vector<std::string> particles;     // weather particle objects switched on
};
WaterPlan waterPlanFor(const std::vector<int>& climateCodes);

// The 25 colour bands of a planet: bounds (i + 0.001) / 25; white above 0.85
// where not below the tile's recorded peak, else the byte-wise blend of the two
// planet colours at i / 26.
std::vector<TerrainType> planetBands(const engine::Color& color1, const engine::Color& color2, float picoMaximo);
// Blend of two colours with 8 bits per channel (truncated), as a colour.
engine::Color blendColor32(const engine::Color& a, const engine::Color& b, float t);

// Frequencies and amplitudes of the five waves from the planet seed angle.
struct WaveShape {
  std::array<float, 5> frequencies{};
  std::array<float, 5> amplitudes{};
};
WaveShape waveShapeFor(float semillaAngulo);

// Rows that start hidden, and rows lowered once at the start.
bool rowStartsHidden(int row);
bool rowLoweredAtStart(int row, int rows);

// Camera culling mask: layers 0 to 22, or 0 to 20 in the dark worlds 70-79
// without night vision.
int terrainCullingMask(bool visionNocturna, int mundoActual);

}  // namespace terreno

class LevelGeneration : public engine::Behaviour {
 public:
  int mapWidthInTiles = 5;
  int mapDepthInTiles = 0;
  engine::Ref<engine::GameObject> tileTemplate;
  engine::Ref<class_nave> objNave;
  std::vector<engine::Ref<engine::GameObject>> todasLasTejas;
  engine::Color color1{0, 0, 0, 1};
  engine::Color color2{0, 0, 0, 1};
  engine::Color color3{0, 0, 0, 1};
  engine::Color color4{0, 0, 0, 1};
  engine::Color color5{0, 0, 0, 1};
  float altura1 = 0, altura2 = 0, altura3 = 0, altura4 = 0, altura5 = 0;
  float multiplicadorAltura = 0.0f;
  int indiceTodasLasTejas = 0;
  engine::Ref<engine::GameObject> limiteFronterizoenZ;
  float movimientoEjeZ = 0.0f;
  float velocidadTiempo = 1.0f;
  float posicionEnZetaParaBorrar = -20.0f;
  glm::vec3 movimiento{0.0f};
  float movimientoZ = 0.0f;
  float velocidadTiempoValidado = 0.0f;
  float velocidadTurboTiempoTejas = 0.0f;
  int cantidadTejasAColocarPlaneta = -99999;
  int continuacionMapDepthZ = 0;
  int contadorTejasAColocarPlaneta = 0;
  int colocadorEtiquetasNumericas = 0;
  int anchoTilde = 0;
  int cantidadTildesAntesLlegada = 3;
  bool tope = false;
  bool ubicarUnSoloObjetoEnTodoElMapa = false;
  engine::Ref<engine::GameObject> llegadaMapa;
  bool borrandoTodo = true;
  bool habilitarEscrituraInternaMapeo = false;
  bool habilitarEscrituraInternaObjetos = true;
  std::array<float, 5> AleatoriosAmplitudes{};
  std::array<float, 5> AleatoriosFrecuencias{};
  std::array<float, 5> AleatoriosSeed{};
  float semillaAngulo = 360.0f;
  float semillaSumaAngulosVertices = 1.0f;
  int contadorDetienePlanetas = 0;
  int conteoTejasPasadas = 0;
  bool quitarContadorClima = false;
  float totalQuitarClima = 8.0f;
  float conteoClima = 0.0f;
  int escaladaConteoTejasPasadas = 0;
  int totalLucesInciales = 0;
  int divisionEstrictaMaximaSuperior = 3;
  engine::Ref<engine::ui::Slider> SliderLlegadaPlaneta;
  engine::Ref<engine::AudioSource> mundoMusica;  // the world music's audio source
  float maximoSliderLlegadaPlaneta = 0.0f;  // the progress slider's maximum
  engine::Ref<engine::ui::Text> conteoDetienePlanetas;
  engine::Ref<engine::ui::Text> conteoQuitaClimas;
  glm::vec3 escaladaNave{1.0f};
  glm::vec3 posicionAntesTurbo{0.0f};
  glm::vec3 posicionDespuesTurbo{0.0f};
  glm::vec3 moverLlegadaMapa{0.0f};
  engine::Ref<engine::GameObject> CamaraTerreno;
  int mascaraCamaraTerreno = 8388607;
  glm::vec3 topellegadaMapa{0.0f};
  engine::Ref<engine::GameObject> pasarObjetosParametros;
  engine::Ref<engine::GameObject> lago;
  // The lake surface material that scrolls: the first surface's, or the lava one's with climate 4.
  std::shared_ptr<engine::Material> materialLaguna;
  engine::Ref<engine::GameObject> divisorTejasllegada;
  engine::Ref<engine::GameObject> particulasFrio, particulasCalor, particulasArenisca, particulasTormentoso,
      particulasElectrico, particulasNeblina, particulasRadiacion;
  bool climaActivado = true;
  bool mundoCreado = false;
  bool topefinal = false;
  bool especialQuitarClima = false;
  float tiempoClima = 0.0f;
  float limitesDivisionEstrictaMaximaSuperior = 0.0f;
  float pasadasDivisionEstrictaMaximaSuperior = 1.0f;
  float velocidadCharco = -1.0f;
  std::vector<bool> tejasDescartadas;
  engine::Ref<engine::GameObject> charcoLava;
  engine::Ref<engine::GameObject> charco;
  float tamanUnaTeja = 0.0f;

  // The stage inputs as read at set-up (none without the carrier).
  std::optional<EntradasEtapa> entradas;

  int getmapWidthInTiles() const { return mapWidthInTiles; }
  int getMapDepthInTiles() const { return mapDepthInTiles; }
  const std::vector<engine::Ref<engine::GameObject>>& getTodasLasTejas() const { return todasLasTejas; }
  int IndiceTodasLasTejas() const { return indiceTodasLasTejas; }
  void IndiceTodasLasTejas(int v) { indiceTodasLasTejas = v; }
  void Ajustarclima(float) {}

  void awake() override;
  void start() override;
  // The run step (LevelGeneration_recorrido.cpp): tiles, weather, stops, slider.
  void fixedUpdate() override;

  // The continue button of the stage summary board.
  void habilitarMovimientoMapaLlegada();
  void IlumniacionObjetos(bool iluminar);
  void quitarClima();
  void conteoQuitarClima();
  void ajustarClimaMundo(bool b);
  void quitarTejaPrimera(engine::GameObject* g);
  void moverLaguna();
  void mostrarAguasBajoSuelo();
  void capturarLuces();
  void cargarMusicaBoss();
  // Waits 10 s of real time, then the boss entry and the ship's "idle".
  engine::Sequence entradaBossDiferida();
  bool entradaBossIniciada() const { return bossIniciado_; }
  // Tiles that have passed the ship and left the list: they go on as ground
  // after the last row, so the terrain never ends in front of the ship, at the
  // last landing pad or under the boss.
  const std::vector<engine::Ref<engine::GameObject>>& tejasDeFondo() const { return tejasDeFondo_; }
  // The boss created by the entry (null before, or when its template is missing).
  engine::GameObject* boss() const { return boss_.get(); }

  glm::vec2 offsetLaguna{0.0f};
  std::vector<engine::Ref<engine::GameObject>> lucesTotales;

  void iniciarTodo();
  void GenerateMap();
  void recalcularAmplitudesFrecuencias();
  void cambiarSemillas(TileGeneration& tile);
  void recalcularSemillasTodos(TileGeneration& tile);
  void optimizarTilesFalses();
  void charcosVisiles(bool charcoLavaB, bool charcoB);
  engine::Sequence escalarMundo();
  void destruirTilesPresentes();
  void cambiarColoresAltura(TileGeneration& tile);
  void cambiarAlturas(TileGeneration& tile);

  // The world number the landmark and the culling follow: the ship's, else the inputs'.
  int mundoActualEtapa() const;

  // Reads the stage inputs from the carrier's datosEnEscenas; none when absent.
  static std::optional<EntradasEtapa> leerEntradas(const engine::GameObject* carrier);

 private:
  engine::Sequence entradaBoss();
  void mostrarLlegada();
  void soltarNave();
  bool bossIniciado_ = false;
  bool cuidadoMostrado_ = false;
  engine::Ref<engine::GameObject> boss_;
  std::vector<engine::Ref<engine::GameObject>> tejasDeFondo_;
  long long pasosAguas_ = 0;  // steps, for the water surfaces' ground check every fifth
  bool conCharco_ = false, conCharcoLava_ = false;  // the pools the world's water plan shows
  // A passed tile goes to the far end of its column; false when the grid has no size yet.
  bool reciclarTeja(engine::GameObject& teja);
  void aplicarAguas(const terreno::WaterPlan& plan);
  engine::GameObject* buscar(std::string_view name, bool includeInactive = false) const;
};
