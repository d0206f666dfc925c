#pragma once
// One terrain tile: its height map, the texture coloured by height bands, the
// vertex heights of its mesh, its peak statistics and resistance, and the
// lowering operations used when the tile is damaged.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets.hpp"
#include "engine/curve.hpp"
#include "engine/engine.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderers.hpp"
#include "stages/NoiseMapGeneration.hpp"

// One colour band: heights below `height` (exclusive) take `color`.
struct TerrainType {
  std::string name;
  float height = 0.0f;
  engine::Color color{0, 0, 0, 1};
};
ENGINE_STRUCT(TerrainType, name, height, color)

namespace terreno {

// Index of the first band whose bound is strictly above the height; 0 when none
// qualifies (or when the height is not a number); -1 for an empty band list.
int chooseBand(const std::vector<TerrainType>& bands, float height);

// Truncates toward zero; NaN gives 0 and the result is clamped to the int range.
int truncToInt(double value);

// Statistics of one vertex rewrite.
struct PeakStats {
  float minimo = 9999.0f;
  float maximo = -9999.0f;
  float diferencia() const { return maximo - minimo; }
};

// Heights of every cell, row by row: curve(value) x multiplier.
std::vector<float> vertexHeights(const HeightMap& map, const engine::Curve& curve, float multiplier,
                                 PeakStats* stats = nullptr);

// Multiplies by the factor every value whose row and column both lie in
// [margin, size - margin).
void lowerInner(HeightMap& map, int margin, float factor);
// Multiplies one row / one column by the factor (nothing when out of range).
void lowerRow(HeightMap& map, int row, float factor);
void lowerColumn(HeightMap& map, int column, float factor);

// The square vertex grid of a tile mesh: vertex k on row k / side and column
// k mod side; columns run toward -x and rows toward -z, one unit apart,
// centred on the origin, so the tile spans side - 1 units each way and
// neighbouring tiles share their edge vertices.
std::vector<glm::vec3> gridVertices(int side);
// A tile mesh on that grid, facing +y, with one texture pixel per vertex.
std::shared_ptr<engine::Mesh> gridMesh(int side);

// Writes the tile surface into a height-field collider (the field's columns and
// rows grow toward +x and +z); false when the component is not one.
bool writeHeightField(engine::Component& collider, const std::vector<glm::vec3>& vertices);

// The name a prop gets when placed: kind + "*" + height-map value.
std::string propName(const std::string& kind, float value);

}  // namespace terreno

class TileGeneration : public engine::Behaviour {
 public:
  // --- Fields (set on the tile template; the stage writes some) --------------
  std::vector<Wave> waves;
  float heightMultiplier = 1.0f;
  float levelScale = 1.0f;
  std::vector<TerrainType> terrainTypes;
  engine::Ref<NoiseMapGeneration> noiseMapGeneration;
  engine::Ref<engine::MeshRenderer> tileRenderer;
  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::Component> meshCollider;  // the tile's height-field collider
  float reducionPicoAltura = 0.9f;
  engine::Curve heightCurve;

  int totalArbolesTeja = 15;
  int totalRocasTeja = 25;
  int totalCharcosTeja = 0;
  int totalPlatanosTeja = 0;
  int totalPlatanosAguaTeja = 0;
  int totalHongosTeja = 0;
  int totalSafiroTeja = 0;
  int totalDiamanteTeja = 0;
  int totalRocasVoladoraTeja = 0;
  int totalPlantaHierroTeja = 0;
  int totalBismutoTeja = 0;
  int totalArbustoTeja = 0;
  int totalCactusTeja = 15;
  int totalCuboHielo = 10;

  int cantidadArbolesTeja = 0;
  int cantidadRocasTeja = 0;
  int cantidadCharcosTeja = 0;
  int cantidadPlatanosTeja = 0;
  int cantidadPlatanosAguaTeja = 0;
  int cantidadHongosTeja = 0;
  int cantidadSafiroTeja = 0;
  int cantidadDiamanteTeja = 0;
  int cantidadRocasVoladoraTeja = 0;
  int cantidadPlantaHierroTeja = 0;
  int cantidadBismutoTeja = 0;
  int cantidadArbustoTeja = 0;
  int cantidadCactusTeja = 0;
  int cantidadCuboHielo = 0;

  HeightMap heightMap;
  float totalesDiferenciasPicos = 0.0f;
  float minimoPico = 9999.0f;
  float maximoPico = -9999.0f;
  float picoMaximoMontana = -99999.9f;
  float multiplicadorResistenciaPicos = 10.0f;
  int resist_terreno = 0;
  int marcoProporcionMalla = 0;
  // Vertices per side of the tile's square mesh grid.
  int verticesPorLado = 11;

  // --- Accessors ----------------------------------------------------------------
  float PicoMaximoMontana() const { return picoMaximoMontana; }
  void PicoMaximoMontana(float v) { picoMaximoMontana = v; }
  int Resist_terreno() const { return resist_terreno; }
  void Resist_terreno(int v) { resist_terreno = v; }
  float minimoPicoTeja() const { return minimoPico; }
  void minimoPicoTeja(float v) { minimoPico = v; }
  float maximoPicoTeja() const { return maximoPico; }
  void maximoPicoTeja(float v) { maximoPico = v; }
  float getheightMultiplier() const { return heightMultiplier; }
  void setheightMultiplier(float v) { heightMultiplier = v; }
  float getDiferenciaPicosTotalesTeja() const { return totalesDiferenciasPicos; }

  // --- Operations -----------------------------------------------------------------
  void awake() override;
  // Height map, texture, mesh and statistics.
  void GenerateTile();
  void asignarResistenciasPicos();

  // Lowering: each changes the height map and rebuilds the vertices (the
  // statistics keep the values of the last full build).
  void reemplazarTerrenoConDestruido();
  void reemplazarTerrenoConDestruidoInicial();
  void reducirBordeSuperior();
  void reducirBordeInferior();
  void reducirBordeDerecho();
  void reducirBordeIzquierda();
  void reducirBordeTerrenoDestruido();
  // Sinks the tile's props 1.5 times deeper than last time.
  void bajarPosicionYObjetos();

  // Diagnostics to the debug log.
  void imprimirMesh() const;
  void buscarMeshValor(float t) const;

  // Prop placement for one climate code (see LevelGeneration).
  void recorrerMeshVerticesUbicarObjetos(int tipoClima);
  bool colocarObjetoEnTerreno(int& cantidad, int total, float& marcaEspaciado, int j, int i, float espaciado,
                              const std::string& tipo, const glm::vec3& punto, float escala, float h);
  void ubicarUnSoloObjetoEnTodoElMapa(const std::string& objetoUnico, int resistenciaObjeto, const glm::vec3& v);

  // The mesh vertices as last written (local to the tile).
  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  // The texture of the last full build.
  const std::shared_ptr<engine::Texture>& texture() const { return texture_; }

 private:
  std::shared_ptr<engine::Texture> BuildTexture(const HeightMap& map);
  const TerrainType* ChooseTerrainType(float height) const;
  void UpdateMeshVertices(const HeightMap& map);
  void UpdateMeshVertices2(const HeightMap& map);
  void writeVertices(const std::vector<float>& heights);
  void ensureVertices();
  const NoiseMapGeneration& noiseMaker();

  void pushMesh();
  void pushCollider();

  std::vector<glm::vec3> vertices_;
  std::shared_ptr<engine::Texture> texture_;
  std::shared_ptr<engine::Mesh> mesh_;  // this tile's own mesh
};

namespace terreno {

// Where on a tile (row i of D, column j of W) a prop kind may stand.
enum class PropWindow {
  Any,
  FromRow4,  // i >= 4
  Inner4,    // 4 <= i < D - 3 and 4 <= j < W - 3
  Inner3,    // 3 <= i < D - 2 and 3 <= j < W - 2
};

// One surface prop kind: the climate codes that grow it, where and at which
// vertex heights it stands, its scale range, spacing and the tile's quota.
struct PropRule {
  const char* kind;
  std::vector<int> climateCodes;
  PropWindow window;
  float yLow;
  bool lowInclusive;
  float yHigh;  // infinity when open
  bool highInclusive;
  float scaleMin;
  float scaleMax;
  float spacing;
  int TileGeneration::*total;
  int TileGeneration::*cantidad;
};

// The kinds in the order they are tried at each vertex.
const std::vector<PropRule>& propRules();
bool propFits(const PropRule& rule, int climateCode, int i, int j, int depth, int width, float y);
// Kinds that a vertex of vertex height y can receive for a climate code.
std::vector<std::string> propKindsAt(int climateCode, int i, int j, int depth, int width, float y);
// Template name variants ("rocas" -> "rocas1".."rocas4") and whether the kind turns about y.
int propVariants(const std::string& kind);
bool propTurns(const std::string& kind);

}  // namespace terreno
