/*
 * Builds a terrain tile from noise: a height map becomes a texture of colour bands, a mesh and a
 * collider, and props are planted on it. GenerateTile runs that chain on awake; later edits change
 * heightMap first and then rebuild the vertices through UpdateMeshVertices2, so the map is the
 * source that the mesh and collider follow. The terreno helpers hold the arithmetic and the prop
 * table. Prop placement reads the height map and the vertices, so it must come after generation,
 * and the props' names carry the height that bajarPosicionYObjetos later reads back.
 */
#include "stages/TileGeneration.hpp"
#include "engine/field_limits.hpp"

#include "core/escena.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace terreno {

// Picks the first band whose bound lies strictly above the height, so the bands must be in rising
// order. With bounds 0.3, 0.6 and 1.0, a height of 0.3 gives band 1, and 1.2, above them all,
// falls back to band 0. Only an empty list gives -1.
int chooseBand(const std::vector<TerrainType>& bands, float height) {
  if (bands.empty()) return -1;
  for (size_t i = 0; i < bands.size(); ++i)
    if (bands[i].height > height) return static_cast<int>(i);
  return 0;
}

int truncToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Gives one y per map cell, curve first and multiplier second: a curve value of 0.5 with
// multiplier 4 gives 2. The results keep the map's row-by-row order, which is also the order of
// gridVertices, so index k means the same point in both.
std::vector<float> vertexHeights(const HeightMap& map, const engine::Curve& curve, float multiplier,
                                 PeakStats* stats) {
  std::vector<float> ys;
  ys.reserve(map.values.size());
  PeakStats s;
  for (float v : map.values) {
    const float y = curve.evaluate(v) * multiplier;
    if (y > s.maximo) s.maximo = y;
    if (y <= s.minimo) s.minimo = y;
    ys.push_back(y);
  }
  if (stats) *stats = s;
  return ys;
}

// Scales the cells at least margin away from the border: on an 11 x 11 map with margin 2, rows and
// columns 2 to 8. A margin of half the map or more leaves nothing to scale.
void lowerInner(HeightMap& map, int margin, float factor) {
  for (int z = margin; z < map.rows - margin; ++z)
    for (int x = margin; x < map.columns - margin; ++x)
      if (z >= 0 && x >= 0) map.at(z, x) *= factor;
}

// Scales in place, so repeated calls add up: a factor of 0.5 applied twice leaves a quarter. A row
// outside the map is ignored.
void lowerRow(HeightMap& map, int row, float factor) {
  if (row < 0 || row >= map.rows) return;
  for (int x = 0; x < map.columns; ++x) map.at(row, x) *= factor;
}

void lowerColumn(HeightMap& map, int column, float factor) {
  if (column < 0 || column >= map.columns) return;
  for (int z = 0; z < map.rows; ++z) map.at(z, column) *= factor;
}

// Flat grid centred on the origin, one unit between neighbours, with x and z falling as column and
// row rise. Side 11 runs from (5, 0, 5) at index 0 to (-5, 0, -5) at index 120.
std::vector<glm::vec3> gridVertices(int side) {
  std::vector<glm::vec3> v;
  if (side <= 0) return v;
  const float half = static_cast<float>(side - 1) * 0.5f;
  v.reserve(static_cast<size_t>(side) * static_cast<size_t>(side));
  for (int row = 0; row < side; ++row)
    for (int col = 0; col < side; ++col)
      v.emplace_back(half - static_cast<float>(col), 0.0f, half - static_cast<float>(row));
  return v;
}

std::shared_ptr<engine::Mesh> gridMesh(int side) {
  auto mesh = std::make_shared<engine::Mesh>();
  std::vector<glm::vec3> v = gridVertices(side);
  std::vector<glm::vec2> uv;
  uv.reserve(v.size());
  for (int row = 0; row < side; ++row)
    for (int col = 0; col < side; ++col)
      uv.emplace_back((static_cast<float>(col) + 0.5f) / static_cast<float>(side),
                      (static_cast<float>(row) + 0.5f) / static_cast<float>(side));
  std::vector<uint32_t> tri;
  for (int row = 0; row + 1 < side; ++row)
    for (int col = 0; col + 1 < side; ++col) {
      // Corners of one cell: with side 11 the first cell has a = 0, b = 1, c = 11 and d = 12.
      // There are side - 1 cells each way, so side 11 makes 200 triangles.
      const auto a = static_cast<uint32_t>(row * side + col), b = a + 1, c = a + static_cast<uint32_t>(side), d = c + 1;
      // Columns run toward -x and rows toward -z: (a, c, d) and (a, d, b) face +y,
      // split along the a-d diagonal as the tile's height-field collider is.
      tri.insert(tri.end(), {a, c, d, a, d, b});
    }
  mesh->setVertices(std::move(v));
  mesh->setUV(std::move(uv));
  mesh->setTriangles(std::move(tri));
  mesh->recalculateNormals();
  mesh->recalculateBounds();
  return mesh;
}

// The number after the star is data, not decoration: bajarPosicionYObjetos splits the name there
// and parses it.
std::string propName(const std::string& kind, float value) { return kind + "*" + engine::formatShortest(value); }

// Placement table, built once and shared by the tiles. A row holds kind, climate codes, window,
// low and high bound of y, each followed by whether it is included, scale range, spacing, and the
// tile's quota and counter as member pointers. Row order matters: at a vertex where several kinds
// fit, they are tried in this order and draw random numbers in it.
const std::vector<PropRule>& propRules() {
  constexpr float open = std::numeric_limits<float>::infinity();
  using T = TileGeneration;
  static const std::vector<PropRule> rules = {
      {"arbolSeco", {1, 6, 8}, PropWindow::FromRow4, 5, false, open, false, 0.1f, 0.5f, 10, &T::totalArbolesTeja,
       &T::cantidadArbolesTeja},
      {"rocas", {1, 4, 7, 8, 9}, PropWindow::Any, 5, false, 15, false, 0.05f, 0.1f, 8, &T::totalRocasTeja,
       &T::cantidadRocasTeja},
      {"plantaPlatano", {1, 3, 6, 7}, PropWindow::Any, 1, false, 2, false, 0.05f, 0.09f, 5, &T::totalPlatanosTeja,
       &T::cantidadPlatanosTeja},
      {"plantaPlatano2", {1, 7, 8}, PropWindow::Any, 0, false, 1, true, 0.2f, 0.8f, 3, &T::totalPlatanosAguaTeja,
       &T::cantidadPlatanosAguaTeja},
      {"hongoGigante", {4, 6, 7}, PropWindow::Any, 6, false, 16, true, 0.1f, 0.3f, 1, &T::totalHongosTeja,
       &T::cantidadHongosTeja},
      {"safiroFucsia", {1, 6, 8, 9}, PropWindow::Any, 1, false, 12, true, 0.1f, 0.9f, 4, &T::totalSafiroTeja,
       &T::cantidadSafiroTeja},
      {"diamante", {3, 7, 8, 9}, PropWindow::Any, 9, false, 15, true, 0.1f, 0.9f, 8, &T::totalDiamanteTeja,
       &T::cantidadDiamanteTeja},
      {"rocasLaterales", {4, 5, 9}, PropWindow::Inner4, 1, false, 5, true, 0.5f, 1.2f, 10, &T::totalRocasVoladoraTeja,
       &T::cantidadRocasVoladoraTeja},
      {"plantaExtraterrestre", {3, 5, 7, 8}, PropWindow::Inner4, 2, false, 3, true, 0.05f, 0.8f, 25,
       &T::totalPlantaHierroTeja, &T::cantidadPlantaHierroTeja},
      {"mineralBismuto", {5, 7, 9}, PropWindow::Inner4, 7, true, 7.1f, true, 1.5f, 2, 10, &T::totalBismutoTeja,
       &T::cantidadBismutoTeja},
      {"arbustos", {1, 4, 5}, PropWindow::Inner3, 10, false, 25, true, 0.3f, 0.7f, 10, &T::totalArbustoTeja,
       &T::cantidadArbustoTeja},
      {"cactus", {5}, PropWindow::Inner3, 2, false, 25, true, 1, 3, 5, &T::totalCactusTeja, &T::cantidadCactusTeja},
      {"cuboHielo", {3}, PropWindow::Inner3, 2, false, 25, true, 1, 2.5f, 8, &T::totalCuboHielo,
       &T::cantidadCuboHielo},
  };
  return rules;
}

// A prop needs its climate code, its place in the grid and its height all to fit; i is the row and
// j the column. y is the finished vertex height after curve and multiplier, not the raw noise
// value.
bool propFits(const PropRule& r, int code, int i, int j, int depth, int width, float y) {
  if (std::find(r.climateCodes.begin(), r.climateCodes.end(), code) == r.climateCodes.end()) return false;
  switch (r.window) {
    case PropWindow::Any:
      break;
    case PropWindow::FromRow4:
      if (i < 4) return false;
      break;
    case PropWindow::Inner4:
      // With 11 rows this leaves 4 to 7, so four rows stay free at the low end and three at the
      // high end.
      if (i < 4 || i >= depth - 3 || j < 4 || j >= width - 3) return false;
      break;
    case PropWindow::Inner3:
      // With 11 rows this leaves 3 to 8.
      if (i < 3 || i >= depth - 2 || j < 3 || j >= width - 2) return false;
      break;
  }
  // The inclusive flags decide the edges: "rocas" at exactly y 5 is refused, while
  // "mineralBismuto" accepts both 7 and 7.1.
  const bool aboveLow = r.lowInclusive ? y >= r.yLow : y > r.yLow;
  const bool belowHigh = r.highInclusive ? y <= r.yHigh : y < r.yHigh;
  return aboveLow && belowHigh;
}

std::vector<std::string> propKindsAt(int code, int i, int j, int depth, int width, float y) {
  std::vector<std::string> out;
  for (const PropRule& r : propRules())
    if (propFits(r, code, i, j, depth, width, y)) out.emplace_back(r.kind);
  return out;
}

// How many numbered templates a kind has; 0 means a single template whose name has no number.
// colocarObjetoEnTerreno draws from 1 to this count, so the templates must be numbered without
// gaps.
int propVariants(const std::string& kind) {
  if (kind == "arbolSeco" || kind == "rocas") return 4;
  if (kind == "plantaExtraterrestre" || kind == "arbustos") return 2;
  return 0;
}

bool propTurns(const std::string& kind) {
  return kind == "cactus" || kind == "plantaPlatano" || kind == "plantaPlatano2" || kind == "plantaExtraterrestre";
}

}  // namespace terreno

// ---- TileGeneration -----------------------------------------------------------

void TileGeneration::awake() { GenerateTile(); }

// Looks the component up once and keeps it. The fallback can be shared between tiles because the
// maker holds no state; it is not stored in the field, so the next call searches and warns again.
const NoiseMapGeneration& TileGeneration::noiseMaker() {
  if (!noiseMapGeneration) noiseMapGeneration = gameObject().getComponent<NoiseMapGeneration>();
  if (noiseMapGeneration) return *noiseMapGeneration;
  static const NoiseMapGeneration stateless;
  engine::logWarning("tile ", gameObject().name(), ": no NoiseMapGeneration, using a stateless one");
  return stateless;
}

// Makes vertices_ match verticesPorLado. A change of side starts again from a flat grid and drops
// mesh_, whose triangles and texture coordinates were made for the old size.
void TileGeneration::ensureVertices() {
  const int side = std::max(verticesPorLado, 0);
  if (vertices_.size() != static_cast<size_t>(side) * static_cast<size_t>(side)) {
    vertices_ = terreno::gridVertices(side);
    mesh_.reset();
  }
}

void TileGeneration::pushCollider() {
  if (!meshCollider) meshCollider = gameObject().getComponent("HeightFieldCollider");
  if (meshCollider) terreno::writeHeightField(*meshCollider, vertices_);
}

void TileGeneration::pushMesh() {
  // The collider comes before the mesh filter test, so a tile without a filter still gets its
  // ground shape.
  pushCollider();
  if (!meshFilter) meshFilter = gameObject().getComponent<engine::MeshFilter>();
  if (!meshFilter) return;
  // Every tile writes its own mesh (a copy of a tile shares the template's until then).
  if (!mesh_) {
    mesh_ = terreno::gridMesh(static_cast<int>(std::lround(std::sqrt(static_cast<double>(vertices_.size())))));
    meshFilter->setMesh(mesh_);
  }
  // Positions go in first, since normals and bounds are worked out from them.
  mesh_->setVertices(vertices_);
  mesh_->recalculateNormals();
  mesh_->recalculateBounds();
}

void TileGeneration::GenerateTile() {
  ensureVertices();
  const int side = static_cast<int>(std::sqrt(static_cast<double>(vertices_.size())));
  const glm::vec3 p = transform().position();
  // The negated position makes neighbouring tiles meet, as columns run toward -x. With side 11,
  // column 0 of a tile at x 0 samples 0 - 0 = 0, and column 10 of its neighbour at x 10 samples 10
  // - 10 = 0: the same world edge gets the same height. The tile must therefore stand in its place
  // before this runs.
  heightMap = noiseMaker().GenerateNoiseMap(side, side, levelScale, -p.x, -p.z, waves);
  texture_ = BuildTexture(heightMap);
  if (!tileRenderer) tileRenderer = gameObject().getComponent<engine::MeshRenderer>();
  if (tileRenderer) tileRenderer->material().mainTexture = texture_;
  UpdateMeshVertices(heightMap);
}

// Null only when terrainTypes is empty. The pointer leads into that vector and is invalid once the
// vector is changed.
const TerrainType* TileGeneration::ChooseTerrainType(float height) const {
  const int i = terreno::chooseBand(terrainTypes, height);
  return i < 0 ? nullptr : &terrainTypes[static_cast<size_t>(i)];
}

// Paints one pixel per cell from the raw noise value and records the peak on the way. The peak
// only rises: building again over lower ground keeps the earlier picoMaximoMontana and its
// resistance.
std::shared_ptr<engine::Texture> TileGeneration::BuildTexture(const HeightMap& map) {
  auto tex = std::make_shared<engine::Texture>(map.columns, map.rows);
  // Without repeat, a tile's edge pixels are not blended with those of the opposite side.
  tex->repeat = false;
  for (int z = 0; z < map.rows; ++z)
    for (int x = 0; x < map.columns; ++x) {
      const float v = map.at(z, x);
      const TerrainType* band = ChooseTerrainType(v);
      tex->setPixel(x, z, band ? band->color : engine::colors::white);
      if (v > picoMaximoMontana) {
        picoMaximoMontana = v;
        // A peak of 0.75 with multiplier 10 is 7.5, stored as 7.
        resist_terreno = terreno::truncToInt(static_cast<double>(v) * multiplicadorResistenciaPicos);
      }
    }
  tex->apply();
  return tex;
}

void TileGeneration::writeVertices(const std::vector<float>& heights) {
  ensureVertices();
  // Takes the shorter of the two lengths, so a map that does not match the grid cannot write past
  // the end; vertices left over keep their old y.
  const size_t n = std::min(heights.size(), vertices_.size());
  for (size_t k = 0; k < n; ++k) vertices_[k].y = heights[k];
  pushMesh();
}

// The full build: besides moving the vertices it records the lowest and highest y and their
// spread, for example 3.5 - 1.5 = 2.0. These are heights after curve and multiplier, unlike
// picoMaximoMontana.
void TileGeneration::UpdateMeshVertices(const HeightMap& map) {
  terreno::PeakStats stats;
  writeVertices(terreno::vertexHeights(map, heightCurve, heightMultiplier, &stats));
  minimoPico = stats.minimo;
  maximoPico = stats.maximo;
  totalesDiferenciasPicos = maximoPico - minimoPico;
}

// Used by the later edits: it moves the vertices but leaves the peak figures as the last full
// build set them. The texture is not repainted either.
void TileGeneration::UpdateMeshVertices2(const HeightMap& map) {
  writeVertices(terreno::vertexHeights(map, heightCurve, heightMultiplier));
}

// Needed after multiplicadorResistenciaPicos changes, because BuildTexture works out the
// resistance only when it meets a new peak.
void TileGeneration::asignarResistenciasPicos() {
  resist_terreno = terreno::truncToInt(static_cast<double>(picoMaximoMontana) * multiplicadorResistenciaPicos);
}

void TileGeneration::reemplazarTerrenoConDestruido() {
  if (heightMap.empty()) return;
  reemplazarTerrenoConDestruidoInicial();
}

void TileGeneration::reemplazarTerrenoConDestruidoInicial() {
  // Acts on the stored map, so calls compound: two leave 0.9025 of the height. Cells within
  // marcoProporcionMalla of the border keep theirs, so the joins with the neighbours stay closed
  // when that margin is at least 1.
  terreno::lowerInner(heightMap, marcoProporcionMalla, 0.95f);
  UpdateMeshVertices2(heightMap);
}

// Row 0 is the edge at the tile's largest z.
void TileGeneration::reducirBordeSuperior() {
  terreno::lowerRow(heightMap, 0, reducionPicoAltura);
  UpdateMeshVertices2(heightMap);
}

void TileGeneration::reducirBordeInferior() {
  // The column count serves as the last row because GenerateTile makes square maps.
  terreno::lowerRow(heightMap, heightMap.columns - 1, reducionPicoAltura);
  UpdateMeshVertices2(heightMap);
}

void TileGeneration::reducirBordeDerecho() {
  // Column 0 lies at the tile's largest x, since columns run toward -x.
  terreno::lowerColumn(heightMap, 0, reducionPicoAltura);
  UpdateMeshVertices2(heightMap);
}

void TileGeneration::reducirBordeIzquierda() {
  terreno::lowerColumn(heightMap, heightMap.columns - 1, reducionPicoAltura);
  UpdateMeshVertices2(heightMap);
}

void TileGeneration::reducirBordeTerrenoDestruido() {
  reducirBordeSuperior();
  reducirBordeInferior();
  reducirBordeDerecho();
  reducirBordeIzquierda();
  UpdateMeshVertices2(heightMap);
}

namespace {
// Every active object of the hierarchy in depth-first order, each listed once for
// its transform and once for each other component it carries.
void listarPorComponente(engine::GameObject& o, std::vector<engine::GameObject*>& out) {
  if (!o.activeInHierarchy()) return;
  out.insert(out.end(), 1 + o.components().size(), &o);
  for (engine::Transform* ch : o.transform().children()) listarPorComponente(ch->gameObject(), out);
}
}  // namespace

// Sinks the placed props after the ground has been lowered. An object comes up as often as
// listarPorComponente lists it, and each time starts from the name the last one left: "rocas*0.4"
// listed twice goes down 0.6, becomes "rocas*0.6", then goes down 0.9, 1.5 in all.
void TileGeneration::bajarPosicionYObjetos() {
  auto& world = escena::mundo();
  std::vector<engine::GameObject*> objetos;
  // The list is complete before anything is renamed or destroyed, so the changes below do not
  // disturb the walk through the hierarchy.
  listarPorComponente(gameObject(), objetos);
  for (engine::GameObject* po : objetos) {
    engine::GameObject& o = *po;
    // An object destroyed on an earlier entry can still have entries left in the list.
    if (o.destroyPending()) continue;
    if (o.compareTag("Untagged") || o.compareTag("charco1")) continue;
    // Whole-number names belong to tiles, and the first object listed is this tile itself.
    if (engine::parseInt(o.name())) continue;
    const std::string name = o.name();
    const size_t star = name.find('*');
    if (star == std::string::npos) continue;
    const auto value = engine::parseDouble(std::string_view(name).substr(star + 1));
    if (!value || !std::isfinite(*value)) continue;
    const float h = static_cast<float>(*value * 1.5);
    o.setName(terreno::propName(name.substr(0, star), h));
    glm::vec3 lp = o.transform().localPosition();
    lp.y -= h;
    o.transform().setLocalPosition(lp);
    // A prop sunk below the tile's own origin is removed.
    if (lp.y < 0.0f) world.destroy(&o);
  }
}

// NaN equals nothing, so the search never matches and just the rows are logged.
void TileGeneration::imprimirMesh() const { buscarMeshValor(std::numeric_limits<float>::quiet_NaN()); }

void TileGeneration::buscarMeshValor(float t) const {
  for (int z = 0; z < heightMap.rows; ++z) {
    std::string line;
    for (int x = 0; x < heightMap.columns; ++x) {
      const float v = heightMap.at(z, x);
      // Exact comparison: t must be the very float stored in the map, not a rounded reading of it.
      if (v == t) engine::logInfo(" z ", z, " x ", x);
      line += engine::formatShortest(v);
      line += ' ';
    }
    engine::logInfo(line);
  }
}

// Tries the prop rules at each inner vertex, row by row, for one climate code. The counters live
// in the tile and carry over to a further call, while the spacing marks begin anew.
void TileGeneration::recorrerMeshVerticesUbicarObjetos(int tipoClima) {
  const int depth = heightMap.rows;
  const int width = heightMap.columns;
  const auto& rules = terreno::propRules();
  // One mark per rule under the same index, low enough that a kind's first place is never refused
  // for spacing.
  std::vector<float> marks(rules.size(), -9999.0f);
  for (int i = 1; i < depth - 1; ++i)
    for (int j = 1; j < width - 1; ++j) {
      const size_t k = static_cast<size_t>(i) * static_cast<size_t>(width) + static_cast<size_t>(j);
      if (k >= vertices_.size()) continue;
      const float h = heightMap.at(i, j);
      // Same formula as vertexHeights, so the prop stands on the ground as built.
      const float y = heightCurve.evaluate(h) * heightMultiplier;
      const glm::vec3 point(vertices_[k].x, y, vertices_[k].z);
      for (size_t r = 0; r < rules.size(); ++r) {
        const terreno::PropRule& rule = rules[r];
        if (!terreno::propFits(rule, tipoClima, i, j, depth, width, y)) continue;
        // Drawn before the quota and the spacing are checked, so refused places use up random
        // numbers too; moving this line changes the layout a given random sequence produces.
        const float s = engine::Random::range(rule.scaleMin, rule.scaleMax);
        colocarObjetoEnTerreno(this->*rule.cantidad, this->*rule.total, marks[r], j, i, rule.spacing, rule.kind, point,
                               s, h);
      }
    }
}

bool TileGeneration::colocarObjetoEnTerreno(int& cantidad, int total, float& marcaEspaciado, int j, int i,
                                            float espaciado, const std::string& tipo, const glm::vec3& punto,
                                            float escala, float h) {
  // Column plus row is compared with a mark made of column plus spacing, so the gap shrinks in
  // later rows. With spacing 10, a prop at row 1, column 2 sets the mark to 12 and the next in
  // that row needs column 12; at row 6 the same column sets 12 too, but column 7 is enough.
  if (cantidad >= total || static_cast<float>(j + i) <= marcaEspaciado) return false;
  marcaEspaciado = static_cast<float>(j) + espaciado;
  std::string nombre = tipo;
  // The upper bound is excluded, so "rocas" with 4 variants becomes "rocas1" to "rocas4".
  if (const int n = terreno::propVariants(tipo); n > 0) nombre += std::to_string(engine::Random::range(1, n + 1));
  glm::vec3 angles(0.0f);
  if (terreno::propTurns(tipo)) angles.y = static_cast<float>(engine::Random::range(0, 360));
  auto& world = escena::mundo();
  engine::GameObject* prop = world.instantiate(engine::Template{"objetosFondoPlanetas/" + nombre}, punto,
                                               engine::eulerToQuat(angles), &transform());
  if (prop) {
    prop->setName(terreno::propName(nombre, h));
    // punto is in the tile's own coordinates, so it is set again as local position once the prop
    // hangs under the tile; the same goes for the angles.
    prop->transform().setLocalPosition(punto);
    prop->transform().setLocalEulerAngles(angles);
    prop->transform().setLocalScale(glm::vec3(escala));
  }
  ++cantidad;
  return false;
}

// Puts the landmark at a fixed place in this tile, with v as its local angles. A missing template
// is logged and leaves the tile unchanged.
void TileGeneration::ubicarUnSoloObjetoEnTodoElMapa(const std::string& objetoUnico, int resistenciaObjeto,
                                                    const glm::vec3& v) {
  const engine::Template t{"objetosFondoPlanetas/" + objetoUnico};
  if (!engine::Resources::templateExists(t.path)) {
    engine::logWarning("landmark template ", t.path, " is missing");
    return;
  }
  const glm::vec3 pos(-3.0f, 1.0f, -3.0f);
  engine::GameObject* o = escena::mundo().instantiate(t, pos, engine::eulerToQuat(v), &transform());
  if (!o) return;
  o->transform().setLocalPosition(pos);
  o->transform().setLocalEulerAngles(v);
  // The component is found by its name and its field written through JSON, so this code does not
  // need the class's definition; both strings must match the names the class is registered under.
  if (engine::Component* c = o->getComponent("class_Objetos_Planetas"))
    engine::overwriteFromJsonValue(*c, engine::Json{{"totalResistencia", resistenciaObjeto}}, nullptr, false);
}

// Registers the tile's fields and operations under names that stored data and callers by name
// depend on, so renaming a string here breaks them even when the member stays the same.
ENGINE_TYPE(TileGeneration) {
  t.field("waves", &TileGeneration::waves);
  t.field("heightMultiplier", &TileGeneration::heightMultiplier);
  t.field("levelScale", &TileGeneration::levelScale);
  t.field("terrainTypes", &TileGeneration::terrainTypes);
  // The component references are not stored because the tile finds them again when first needed,
  // in noiseMaker, GenerateTile, pushMesh and pushCollider.
  t.field("noiseMapGeneration", &TileGeneration::noiseMapGeneration, engine::NotStored);
  t.field("tileRenderer", &TileGeneration::tileRenderer, engine::NotStored);
  t.field("meshFilter", &TileGeneration::meshFilter, engine::NotStored);
  t.field("meshCollider", &TileGeneration::meshCollider, engine::NotStored);
  t.field("reducionPicoAltura", &TileGeneration::reducionPicoAltura);
  t.field("heightCurve", &TileGeneration::heightCurve);
  t.field("totalArbolesTeja", &TileGeneration::totalArbolesTeja);
  // Quotas are held to 0 to 200 since each unit can become an object in the scene.
  engine::limitField("TileGeneration", "totalArbolesTeja", 0, 200);
  t.field("totalRocasTeja", &TileGeneration::totalRocasTeja);
  engine::limitField("TileGeneration", "totalRocasTeja", 0, 200);
  t.field("totalCharcosTeja", &TileGeneration::totalCharcosTeja);
  engine::limitField("TileGeneration", "totalCharcosTeja", 0, 200);
  t.field("totalPlatanosTeja", &TileGeneration::totalPlatanosTeja);
  engine::limitField("TileGeneration", "totalPlatanosTeja", 0, 200);
  t.field("totalPlatanosAguaTeja", &TileGeneration::totalPlatanosAguaTeja);
  engine::limitField("TileGeneration", "totalPlatanosAguaTeja", 0, 200);
  t.field("totalHongosTeja", &TileGeneration::totalHongosTeja);
  engine::limitField("TileGeneration", "totalHongosTeja", 0, 200);
  t.field("totalSafiroTeja", &TileGeneration::totalSafiroTeja);
  engine::limitField("TileGeneration", "totalSafiroTeja", 0, 200);
  t.field("totalDiamanteTeja", &TileGeneration::totalDiamanteTeja);
  engine::limitField("TileGeneration", "totalDiamanteTeja", 0, 200);
  t.field("totalRocasVoladoraTeja", &TileGeneration::totalRocasVoladoraTeja);
  engine::limitField("TileGeneration", "totalRocasVoladoraTeja", 0, 200);
  t.field("totalPlantaHierroTeja", &TileGeneration::totalPlantaHierroTeja);
  engine::limitField("TileGeneration", "totalPlantaHierroTeja", 0, 200);
  t.field("totalBismutoTeja", &TileGeneration::totalBismutoTeja);
  engine::limitField("TileGeneration", "totalBismutoTeja", 0, 200);
  t.field("totalArbustoTeja", &TileGeneration::totalArbustoTeja);
  engine::limitField("TileGeneration", "totalArbustoTeja", 0, 200);
  t.field("totalCactusTeja", &TileGeneration::totalCactusTeja);
  engine::limitField("TileGeneration", "totalCactusTeja", 0, 200);
  t.field("totalCuboHielo", &TileGeneration::totalCuboHielo);
  engine::limitField("TileGeneration", "totalCuboHielo", 0, 200);
  t.field("cantidadArbolesTeja", &TileGeneration::cantidadArbolesTeja);
  t.field("cantidadRocasTeja", &TileGeneration::cantidadRocasTeja);
  t.field("cantidadCharcosTeja", &TileGeneration::cantidadCharcosTeja);
  t.field("cantidadPlatanosTeja", &TileGeneration::cantidadPlatanosTeja);
  t.field("cantidadPlatanosAguaTeja", &TileGeneration::cantidadPlatanosAguaTeja);
  t.field("cantidadHongosTeja", &TileGeneration::cantidadHongosTeja);
  t.field("cantidadSafiroTeja", &TileGeneration::cantidadSafiroTeja);
  t.field("cantidadDiamanteTeja", &TileGeneration::cantidadDiamanteTeja);
  t.field("cantidadRocasVoladoraTeja", &TileGeneration::cantidadRocasVoladoraTeja);
  t.field("cantidadPlantaHierroTeja", &TileGeneration::cantidadPlantaHierroTeja);
  t.field("cantidadBismutoTeja", &TileGeneration::cantidadBismutoTeja);
  t.field("cantidadArbustoTeja", &TileGeneration::cantidadArbustoTeja);
  t.field("cantidadCactusTeja", &TileGeneration::cantidadCactusTeja);
  t.field("cantidadCuboHielo", &TileGeneration::cantidadCuboHielo);
  t.field("totalesDiferenciasPicos", &TileGeneration::totalesDiferenciasPicos);
  t.field("minimoPico", &TileGeneration::minimoPico);
  t.field("maximoPico", &TileGeneration::maximoPico);
  t.field("picoMaximoMontana", &TileGeneration::picoMaximoMontana);
  t.field("multiplicadorResistenciaPicos", &TileGeneration::multiplicadorResistenciaPicos);
  t.field("resist_terreno", &TileGeneration::resist_terreno);
  t.field("marcoProporcionMalla", &TileGeneration::marcoProporcionMalla);
  t.field("color1", &TileGeneration::color1);
  t.field("color2", &TileGeneration::color2);
  t.field("ubicadoSoloObjetoEnTodoElMapa", &TileGeneration::ubicadoSoloObjetoEnTodoElMapa);
  // A tile's side and its prop quotas: the planet holds up to 16 x 64 tiles.
  t.field("verticesPorLado", &TileGeneration::verticesPorLado);
  // A side of 33 means 1089 vertices, so a full planet of 1024 tiles stays near 1.1 million.
  engine::limitField("TileGeneration", "verticesPorLado", 0, 33);
  t.op("GenerateTile", &TileGeneration::GenerateTile);
  t.op("asignarResistenciasPicos", &TileGeneration::asignarResistenciasPicos);
  t.op("reemplazarTerrenoConDestruido", &TileGeneration::reemplazarTerrenoConDestruido);
  t.op("reemplazarTerrenoConDestruidoInicial", &TileGeneration::reemplazarTerrenoConDestruidoInicial);
  t.op("reducirBordeSuperior", &TileGeneration::reducirBordeSuperior);
  t.op("reducirBordeInferior", &TileGeneration::reducirBordeInferior);
  t.op("reducirBordeDerecho", &TileGeneration::reducirBordeDerecho);
  t.op("reducirBordeIzquierda", &TileGeneration::reducirBordeIzquierda);
  t.op("reducirBordeTerrenoDestruido", &TileGeneration::reducirBordeTerrenoDestruido);
  t.op("bajarPosicionYObjetos", &TileGeneration::bajarPosicionYObjetos);
}
