/*
 * Builds a stage's terrain as a grid of tiles and dresses it with water, particles, landmarks and
 * lights. awake reads the stage inputs from the carrier object and prepares the lake and weather;
 * start then runs iniciarTodo, which generates the tiles and lowers the whole grid out of view.
 * Three seconds later the escalarMundo sequence brings it back, scales it, measures it, hides the
 * far rows and sets mundoCreado. The steps share todasLasTejas, stored column by column, and find
 * a tile's row from its position in that list.
 */
#include "stages/LevelGeneration.hpp"
#include "engine/field_limits.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/escena.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderers.hpp"
#include "interface/menuPausa.hpp"
#include "ship/class_nave.hpp"
#include "core/datosEnEscenas.hpp"

namespace {
// The most tile columns and rows a planet can hold (a route has at most 25 points).
constexpr int kMaxColumnas = 16;
// Used twice: awake cuts the route length to it, and the type registration limits the stored field
// to the same range.
constexpr int kMaxFilas = 64;
}  // namespace

// ---- Pure rules -----------------------------------------------------------------

namespace terreno {

// Tiles are numbered down each column before the next one starts: with 10 rows, column 2, row 3 is
// 2 * 10 + 3 = 23. GenerateMap's loop order and the row arithmetic in optimizarTilesFalses depend
// on this.
int tileIndex(int column, int row, int rows) { return column * rows + row; }

std::string tileName(int index) { return std::to_string(index); }

std::optional<int> tileIndexOf(std::string_view name) {
  // A name with a space at either end gives no index, whatever parseInt32 would make of it.
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return std::nullopt;
  return engine::parseInt32(name);
}

// The number beside each kind is the resistance GenerateMap passes on when it places the landmark.
// A world not listed here has none.
std::optional<Landmark> landmarkFor(int mundoActual) {
  switch (mundoActual) {
    case 11: return Landmark{"piramide", 60};
    case 21: return Landmark{"castillo", 50};
    case 31: return Landmark{"monolito", 120};
    case 41: return Landmark{"ectoplasma", 90};
    case 51: return Landmark{"ruedaGigante", 70};
    case 61: return Landmark{"volcan", 120};
    default: return std::nullopt;
  }
}

// Zero is excluded and 2.1 is included. A NaN spread fails both comparisons and so does not fit.
bool spreadFitsLandmark(float spread) { return spread > 0.0f && spread <= 2.1f; }

// Codes are applied in order: particles and flags add up, while the lake position is overwritten
// by the last code that sets one. Codes {4, 1} leave the lake at y -17.3 but keep the lava
// surface; {1, 4} leave it at -18.3 with both pools set. A repeated code lists its particle twice,
// which only activates it again.
WaterPlan waterPlanFor(const std::vector<int>& codes) {
  WaterPlan plan;
  auto particle = [&](const char* name) { plan.particles.emplace_back(name); };
  for (int code : codes) switch (code) {
      case 1:
        plan.lakePosition = glm::vec3(-8.5f, -17.3f, -9.0f);
        plan.pool = true;
        break;
      case 2:
        plan.pool = true;
        plan.lakePosition = glm::vec3(-8.5f, -17.2f, -9.0f);
        break;
      case 3: particle("particulasFrio"), plan.pool = true; break;
      case 5: particle("particulasArenisca"), plan.pool = true; break;
      case 6: particle("particulasTormentoso"), plan.pool = true; break;
      case 7: particle("particulasElectrico"), plan.pool = true; break;
      case 8: particle("particulasNeblina"), plan.pool = true; break;
      case 9: particle("particulasRadiacion"), plan.pool = true; break;
      case 4:
        particle("particulasCalor");
        plan.lakePosition = glm::vec3(-8.5f, -18.3f, -9.0f);
        plan.lavaSurface = true;
        plan.lavaPool = true;
        break;
      default:
        break;
    }
  return plan;
}

namespace {
// Rounds to the nearest byte after clamping, so 0.5 becomes 127.5 and then 128.
uint8_t toByte(float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

// Blends in whole bytes, and the blended value is cut, not rounded: from 0 to 255 at t = 0.5 gives
// 127.5, stored as 127 / 255. At t = 0 and t = 1 the result is the matching end colour in byte
// precision.
engine::Color blendColor32(const engine::Color& a, const engine::Color& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  engine::Color out;
  for (int i = 0; i < 4; ++i) {
    const float from = toByte(a[i]), to = toByte(b[i]);
    out[i] = static_cast<float>(static_cast<uint8_t>(from + (to - from) * t)) / 255.0f;
  }
  return out;
}

// Makes 25 bands of rising height running from color1 towards color2. The blend divides by 26, so
// even the last band reaches only 24 / 26, about 0.92, of the way to color2.
std::vector<TerrainType> planetBands(const engine::Color& color1, const engine::Color& color2, float picoMaximo) {
  std::vector<TerrainType> bands(25);
  for (int i = 0; i < 25; ++i) {
    TerrainType& b = bands[static_cast<size_t>(i)];
    // Band 0 gets 0.00004 and band 24 gets 0.96004; the small offset keeps the first height above
    // zero.
    b.height = (static_cast<float>(i) + 0.001f) / 25.0f;
    // Both tests must hold for white. Only bands 22 to 24 lie above 0.85, and with picoMaximo at
    // 0.9 band 22 (0.88) keeps its blend while 23 (0.92) and 24 turn white.
    b.color = b.height > 0.85f && b.height >= picoMaximo ? engine::colors::white
                                                         : blendColor32(color1, color2, static_cast<float>(i) / 26.0f);
  }
  return bands;
}

// All five waves come out equal. The amplitude is the reciprocal of the frequency, so an angle of
// 90 gives 0.25 and 4.
WaveShape waveShapeFor(float semillaAngulo) {
  WaveShape s;
  for (size_t i = 0; i < 5; ++i) {
    s.frequencies[i] = semillaAngulo / 360.0f;
    s.amplitudes[i] = 1.0f / s.frequencies[i];
  }
  return s;
}

// Rows 0 to 5 stay visible; optimizarTilesFalses switches off the rest.
bool rowStartsHidden(int row) { return row >= 6; }

// Picks the first two and last two rows: 0, 1, 8 and 9 out of 10. With four rows or fewer the
// pairs meet and every row qualifies. The range check stops rows - 2 from matching a negative row
// on a one-row map.
bool rowLoweredAtStart(int row, int rows) {
  return row >= 0 && row < rows && (row == 0 || row == 1 || row == rows - 2 || row == rows - 1);
}

// Bit n of the mask stands for layer n. The full mask holds layers 0 to 22; worlds 70 to 79
// without night vision get 0 to 20, which leaves out 21 and 22.
int terrainCullingMask(bool visionNocturna, int mundoActual) {
  if (!visionNocturna && mundoActual >= 70 && mundoActual <= 79) return (1 << 21) - 1;
  return (1 << 23) - 1;
}

}  // namespace terreno

// ---- Reading the carrier ------------------------------------------------------------

std::optional<EntradasEtapa> LevelGeneration::leerEntradas(const engine::GameObject* carrier) {
  // A missing carrier and a carrier without the component both give an empty result, which callers
  // treat as "no stage inputs".
  const datosEnEscenas* datos = carrier ? carrier->getComponent<datosEnEscenas>() : nullptr;
  if (!datos) return std::nullopt;
  EntradasEtapa e;
  e.semillaPicos = datos->getSemilla();
  e.semillaSumatoriaTerreno = datos->getSemillaSumatoria();
  e.color1 = datos->color1.toColor();
  e.color2 = datos->color2.toColor();
  // A negative route length becomes 0 here, so the tile loops and the row flags get a usable
  // count.
  e.longitudRuta = std::max(datos->longitudRuta, 0);
  e.tipoMundo = datos->tipoMundo;
  e.mundoActual = datos->MundoActual();
  return e;
}

// ---- Set-up -----------------------------------------------------------------------

engine::GameObject* LevelGeneration::buscar(std::string_view name, bool includeInactive) const {
  return escena::buscar(name, includeInactive ? escena::conInactivos : escena::soloActivos);
}

namespace {
// The material of the lake's n-th surface renderer (sprite or mesh), made the
// renderer's own so that scrolling it touches nothing else (and the surface's
// own ripple writes the same one); null when absent.
std::shared_ptr<engine::Material> materialDeSuperficie(engine::GameObject* lago, size_t n) {
  if (!lago) return nullptr;
  auto superficies = lago->getComponentsInChildren<engine::Renderer>(true);
  if (superficies.size() <= n) return nullptr;
  // Called for its side effect: the renderer gets its own material first, and sharedMaterial on
  // the next line then refers to that one.
  superficies[n]->material();
  return superficies[n]->sharedMaterial;
}
}  // namespace

// The order matters: the particles are found and switched off, the inputs read and the lake and
// pools looked up before aplicarAguas acts on them. Without inputs the seeds and map size keep
// their stored values and the water plan is skipped.
void LevelGeneration::awake() {
  // The two arrays are paired by index, so a new particle must take the same place in both, raise
  // the loop count of 7 and join the list in aplicarAguas.
  engine::Ref<engine::GameObject>* particulas[] = {&particulasFrio,       &particulasCalor,    &particulasArenisca,
                                                   &particulasTormentoso, &particulasElectrico, &particulasNeblina,
                                                   &particulasRadiacion};
  const char* nombres[] = {"particulasFrio",      "particulasCalor",   "particulasArenisca", "particulasTormentoso",
                           "particulasElectrico", "particulasNeblina", "particulasRadiacion"};
  // Everything is switched off first, so that only the particles named in the plan end up active.
  for (size_t i = 0; i < 7; ++i) {
    *particulas[i] = buscar(nombres[i], true);
    if (*particulas[i]) (*particulas[i])->setActive(false);
  }

  pasarObjetosParametros = buscar("pasarObjetosParametros", true);
  entradas = leerEntradas(pasarObjetosParametros.get());
  if (entradas) {
    // The two seeds have separate jobs: this one seeds the waves of every tile, while
    // semillaAngulo sets their frequency and amplitude.
    semillaSumaAngulosVertices = entradas->semillaSumatoriaTerreno;
    semillaAngulo = entradas->semillaPicos;
  } else {
    engine::logError("LevelGeneration: no stage inputs (\"pasarObjetosParametros\" with datosEnEscenas)");
  }

  lago = buscar("lago", true);
  // The first surface is the default; aplicarAguas may replace it with the lava one.
  materialLaguna = materialDeSuperficie(lago.get(), 0);
  // Hidden until the ground comes in over it (see mostrarAguasBajoSuelo).
  if (lago) lago->setActive(false);
  charcoLava = buscar("charcoLava", true);
  charco = buscar("charco", true);
  if (entradas) aplicarAguas(terreno::waterPlanFor(entradas->tipoMundo));

  if (entradas) {
    mapDepthInTiles = entradas->longitudRuta;
    if (mapDepthInTiles < 0 || mapDepthInTiles > kMaxFilas) {
      engine::logWarning("LevelGeneration: the route length ", mapDepthInTiles, " is outside 0 to ", kMaxFilas,
                         " tile rows; ", std::clamp(mapDepthInTiles, 0, kMaxFilas), " rows are built");
      // A route length of 80, for example, is logged and built as 64 rows.
      mapDepthInTiles = std::clamp(mapDepthInTiles, 0, kMaxFilas);
    }
    // Holds one flag per row, not per tile, and is sized after the clamp so that it matches the
    // rows built.
    tejasDescartadas.assign(static_cast<size_t>(std::max(mapDepthInTiles, 0)), false);
  }
  movimiento = glm::vec3(0.0f);
  movimientoZ = 0.0f;
  if (class_nave* nave = class_nave::deEscena()) objNave = nave;
  velocidadTurboTiempoTejas = velocidadTiempo;
}

// Particles are matched by object name, so the names in waterPlanFor must equal those in the
// scene. Parts of the plan whose object is absent are passed over.
void LevelGeneration::aplicarAguas(const terreno::WaterPlan& plan) {
  for (const std::string& name : plan.particles) {
    for (auto* p : {&particulasFrio, &particulasCalor, &particulasArenisca, &particulasTormentoso, &particulasElectrico,
                    &particulasNeblina, &particulasRadiacion})
      if (*p && (*p)->name() == name) (*p)->setActive(true);
  }
  if (plan.lakePosition && lago) lago->transform().setLocalPosition(*plan.lakePosition);
  if (plan.lavaSurface && lago) {
    // The lake's second surface is the lava one.
    if (lago->transform().childCount() > 1)
      lago->transform().child(1)->setLocalPosition(glm::vec3(0.0f, 0.5f, 0.0f));
    // Without a second surface, materialLaguna keeps the first one taken in awake.
    if (auto m = materialDeSuperficie(lago.get(), 1)) materialLaguna = m;
  }
  if (plan.pool || plan.lavaPool) charcosVisiles(plan.lavaPool, plan.pool);
}

// Flags can only be raised here: a later call with false does not take back a pool that an earlier
// one asked for.
void LevelGeneration::charcosVisiles(bool charcoLavaB, bool charcoB) {
  // Shown once the ground covers them (mostrarAguasBajoSuelo).
  conCharcoLava_ = conCharcoLava_ || charcoLavaB;
  conCharco_ = conCharco_ || charcoB;
}

void LevelGeneration::start() {
  limiteFronterizoenZ = buscar("limiteFronterizoenZ");
  // The marker object's z replaces the stored value; without the marker the stored value stays.
  if (limiteFronterizoenZ) posicionEnZetaParaBorrar = limiteFronterizoenZ->transform().position().z;
  iniciarTodo();
}

// The ship's number wins over the carrier's. With neither, -1 matches no landmark and gives the
// full culling mask.
int LevelGeneration::mundoActualEtapa() const {
  if (objNave) return objNave->mundoActual;
  return entradas ? entradas->mundoActual : -1;
}

// The tiles must be generated before the object is lowered, because GenerateMap reads its position
// to place them. The lowered position is then held until escalarMundo restores it.
void LevelGeneration::iniciarTodo() {
  divisorTejasllegada = buscar("divisorTejasllegada");
  if (engine::GameObject* canvas = buscar("Canvas")) topellegadaMapa = canvas->transform().position();
  llegadaMapa = buscar("entradaMundo");
  // The search takes active objects only, so the reference has to be stored before the object is
  // switched off.
  if (llegadaMapa) llegadaMapa->setActive(false);
  todasLasTejas.clear();
  tejasDeFondo_.clear();
  // The sky takes the scene's colour: the planet's colours arrive with the tiles.
  if (engine::GameObject* cam = buscar("Main Camera"))
    if (auto* c = cam->getComponent<engine::Camera>()) c->backgroundColor = color1;
  GenerateMap();
  // The sequence waits before it reads any state, which lets it be started here although
  // posicionAntesTurbo is set further down.
  startSequence(escalarMundo());
  // This is the planned number of tiles; contadorTejasAColocarPlaneta counts those actually
  // created.
  cantidadTejasAColocarPlaneta = mapWidthInTiles * mapDepthInTiles;
  // The power-up countdowns live under the numbers canvas, empty until used.
  engine::GameObject* numericos = buscar("CanvasNumericos");
  // Each scene name is paired with the address of the member that receives its text, so one loop
  // body fills both.
  for (auto [nombre, texto] : {std::pair{"conteoDetienePlanetas", &conteoDetienePlanetas},
                               std::pair{"conteoQuitaClimas", &conteoQuitaClimas}}) {
    engine::GameObject* o = buscar(nombre);
    *texto = o ? o->getComponent<engine::ui::Text>() : nullptr;
    if (o && numericos) o->transform().setParent(&numericos->transform(), false);
    if (*texto) (*texto)->setText("");
  }
  if (objNave) escaladaNave = objNave->transform().localScale();
  posicionAntesTurbo = transform().position();
  // Only y changes, so restoring the saved position later brings the grid straight back up.
  posicionDespuesTurbo = glm::vec3(posicionAntesTurbo.x, -100.0f, posicionAntesTurbo.z);
  transform().setPosition(posicionDespuesTurbo);
  if (engine::GameObject* slider = buscar("Slider")) SliderLlegadaPlaneta = slider->getComponent<engine::ui::Slider>();
  if (menuPausa* menu = menuPausa::deCamara()) mundoMusica = menu->fuenteMusica();
  if (llegadaMapa)
    for (engine::Transform* ch : llegadaMapa->transform().children())
      if (ch->gameObject().getComponent("aterrizarNave")) {
        // The first child carrying the landing component decides the position; later ones are
        // ignored.
        moverLlegadaMapa = ch->localPosition();
        break;
      }
  CamaraTerreno = buscar("Main Camera");
  // Without a ship, night vision counts as off, so worlds 70 to 79 get the reduced mask.
  const bool vision = objNave && objNave->VisionNocturna();
  mascaraCamaraTerreno = terreno::terrainCullingMask(vision, mundoActualEtapa());
  if (CamaraTerreno)
    if (auto* c = CamaraTerreno->getComponent<engine::Camera>()) c->cullingMask = mascaraCamaraTerreno;
}

// ---- The grid -----------------------------------------------------------------------

void LevelGeneration::recalcularAmplitudesFrecuencias() {
  // Must run before cambiarSemillas, which copies these arrays into every tile; GenerateMap calls
  // it first for that reason.
  const terreno::WaveShape s = terreno::waveShapeFor(semillaAngulo);
  AleatoriosFrecuencias = s.frequencies;
  AleatoriosAmplitudes = s.amplitudes;
}

// All five waves of all tiles share one seed, and they differ only as far as the two arrays do.
void LevelGeneration::cambiarSemillas(TileGeneration& tile) {
  tile.waves.resize(5);
  for (size_t i = 0; i < 5; ++i) {
    tile.waves[i].seed = semillaSumaAngulosVertices;
    tile.waves[i].frequency = AleatoriosFrecuencias[i];
    tile.waves[i].amplitude = AleatoriosAmplitudes[i];
  }
}

// The carrier's colours replace the stored color1 and color2; without inputs the stored ones are
// used. The height where white begins comes from the tile itself, so it can differ between tiles.
void LevelGeneration::recalcularSemillasTodos(TileGeneration& tile) {
  if (entradas) {
    color1 = entradas->color1;
    color2 = entradas->color2;
  }
  tile.terrainTypes = terreno::planetBands(color1, color2, tile.PicoMaximoMontana());
}

// Measures the template, then creates, configures and generates the tiles one at a time. A missing
// template leaves the list without new tiles but still clears borrandoTodo.
void LevelGeneration::GenerateMap() {
  recalcularAmplitudesFrecuencias();
  TileGeneration* plantilla = tileTemplate ? tileTemplate->getComponent<TileGeneration>() : nullptr;
  if (!plantilla) {
    engine::logError("LevelGeneration: the tile template is missing; no terrain");
    borrandoTodo = false;
    return;
  }
  // Tile size from the template's mesh renderer bounds (its mesh extent without one).
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  const auto& verts = plantilla->vertices();
  for (size_t k = 0; k < verts.size(); ++k) {
    // The first vertex sets all four limits; starting from 0 would stretch the box to the origin
    // for a mesh lying off to one side.
    if (k == 0 || verts[k].x < minX) minX = verts[k].x;
    if (k == 0 || verts[k].x > maxX) maxX = verts[k].x;
    if (k == 0 || verts[k].z < minZ) minZ = verts[k].z;
    if (k == 0 || verts[k].z > maxZ) maxZ = verts[k].z;
  }
  const glm::vec3 escala = tileTemplate->transform().lossyScale();
  // The spacing is kept in whole units, and fabs keeps it positive under a mirrored scale.
  int W = terreno::truncToInt((maxX - minX) * std::fabs(escala.x));
  int H = terreno::truncToInt((maxZ - minZ) * std::fabs(escala.z));
  // When the renderer has a mesh its bounds win over the vertex extent, and no scale is applied to
  // them here.
  if (auto* mr = tileTemplate->getComponent<engine::MeshRenderer>(); mr && mr->drawMesh()) {
    const glm::vec3 size = mr->bounds().size();
    W = terreno::truncToInt(size.x);
    H = terreno::truncToInt(size.z);
  }
  anchoTilde = W;
  continuacionMapDepthZ = mapDepthInTiles;
  const glm::vec3 P = transform().position();
  auto& world = escena::mundo();
  const int mundo = mundoActualEtapa();

  // Rows must stay the inner loop, since that gives todasLasTejas its column-by-column order. With
  // 10 by 10 tiles and the object at the origin, column 1, row 2 lands at x 10, z 20.
  for (int c = 0; c < mapWidthInTiles; ++c) {
    for (int r = 0; r < mapDepthInTiles; ++r) {
      const glm::vec3 pos(static_cast<float>(c * W) + P.x, P.y, static_cast<float>(r * H) + P.z);
      engine::GameObject* teja = world.instantiate(*tileTemplate, pos, glm::quat(1, 0, 0, 0));
      if (!teja) continue;
      TileGeneration* tile = teja->getComponent<TileGeneration>();
      if (habilitarEscrituraInternaMapeo && tile) {
        // Height factor, waves and bands have to be in place before GenerateTile is called below.
        tile->heightMultiplier = multiplicadorAltura;
        cambiarSemillas(*tile);
        recalcularSemillasTodos(*tile);
      }
      teja->transform().setParent(&transform(), false);
      // The grid position is written as a local one, so the tile follows this object when it is
      // lowered, restored and scaled.
      teja->transform().setLocalPosition(pos);
      // The counter is not reset here, so a second run continues the numbering. Names equal
      // terreno::tileIndex only for a run that starts counting at 0.
      teja->setName(terreno::tileName(colocadorEtiquetasNumericas++));
      todasLasTejas.emplace_back(teja);
      ++contadorTejasAColocarPlaneta;
      if (habilitarEscrituraInternaObjetos && tile) {
        tile->GenerateTile();
        // The spread is read after GenerateTile. The first tile that fits takes this branch and
        // closes it for the others, even in a world with no landmark; that tile gets its
        // resistance set to 20 and none of the objects placed by world code.
        if (!ubicarUnSoloObjetoEnTodoElMapa && terreno::spreadFitsLandmark(tile->totalesDiferenciasPicos)) {
          engine::logInfo("nombre: ", teja->name(), " colocada suma: ", tile->totalesDiferenciasPicos);
          tile->Resist_terreno(20);
          if (auto lm = terreno::landmarkFor(mundo)) tile->ubicarUnSoloObjetoEnTodoElMapa(lm->kind, lm->resistance, {});
          ubicarUnSoloObjetoEnTodoElMapa = true;
        } else if (entradas) {
          for (int code : entradas->tipoMundo) tile->recorrerMeshVerticesUbicarObjetos(code);
        }
      }
    }
    // Advances once per column, not once per tile.
    ++indiceTodasLasTejas;
  }
  borrandoTodo = false;
}

void LevelGeneration::optimizarTilesFalses() {
  const int rows = mapDepthInTiles;
  // Also guards the remainder below against division by zero.
  if (rows <= 0) return;
  for (size_t i = 0; i < todasLasTejas.size(); ++i) {
    engine::GameObject* teja = todasLasTejas[i].get();
    if (!teja) continue;
    // With 10 rows, index 23 is row 3. An empty entry is skipped but keeps its place, so the rows
    // of later tiles do not shift.
    const int row = static_cast<int>(i % static_cast<size_t>(rows));
    if (terreno::rowStartsHidden(row)) teja->setActive(false);
    // Hiding and lowering are independent: of 10 rows, 8 and 9 are both switched off and given the
    // destroyed terrain, while 0 and 1 are lowered but stay visible.
    if (terreno::rowLoweredAtStart(row, rows))
      if (auto* tile = teja->getComponent<TileGeneration>()) tile->reemplazarTerrenoConDestruidoInicial();
  }
}

// Position and scale come first because the measurements after them use world coordinates. The
// slider range, the hidden rows and the light list follow from the finished grid.
engine::Sequence LevelGeneration::escalarMundo() {
  co_await engine::waitSeconds(3.0);
  transform().setPosition(posicionAntesTurbo);
  const int rows = mapDepthInTiles;
  // Integer division: 50 rows in 4 parts gives 12. A divisor of 0 gives 0.
  escaladaConteoTejasPasadas = divisionEstrictaMaximaSuperior != 0 ? rows / divisionEstrictaMaximaSuperior : 0;
  engine::logInfo("escaladaConteoTejasPasadas: ", escaladaConteoTejasPasadas);
  transform().setLocalScale(glm::vec3(2.1f));
  tamanUnaTeja = 0.0f;
  // Entries 0 and 1 are neighbours along z when there are at least two rows. A local gap of 10
  // measures 21 here, since the 2.1 scale already applies.
  if (todasLasTejas.size() >= 2 && todasLasTejas[0] && todasLasTejas[1])
    tamanUnaTeja = std::fabs(todasLasTejas[0]->transform().position().z - todasLasTejas[1]->transform().position().z);
  engine::logInfo("tamanUnaTeja: ", tamanUnaTeja);
  maximoSliderLlegadaPlaneta = topellegadaMapa.z;
  // Index rows - 1 is the last row of the first column. Its z is added to the canvas z; if that
  // tile is missing, the canvas z alone is the maximum.
  if (rows >= 1 && static_cast<size_t>(rows - 1) < todasLasTejas.size() && todasLasTejas[static_cast<size_t>(rows - 1)])
    maximoSliderLlegadaPlaneta += todasLasTejas[static_cast<size_t>(rows - 1)]->transform().position().z;
  engine::logInfo("ultima coordenada de teja: ", maximoSliderLlegadaPlaneta);
  if (SliderLlegadaPlaneta) SliderLlegadaPlaneta->setMaxValue(maximoSliderLlegadaPlaneta);
  optimizarTilesFalses();
  // A float division, unlike the row count above: a maximum of 210 in 4 parts gives 52.5.
  limitesDivisionEstrictaMaximaSuperior =
      divisionEstrictaMaximaSuperior != 0 ? maximoSliderLlegadaPlaneta / static_cast<float>(divisionEstrictaMaximaSuperior)
                                          : 0.0f;
  engine::logInfo("cortes de :", limitesDivisionEstrictaMaximaSuperior);
  pasadasDivisionEstrictaMaximaSuperior = 1.0f;
  // Must follow optimizarTilesFalses: inactive tiles are skipped, so only lights in the rows left
  // visible are listed.
  capturarLuces();
  // Set last, so whoever checks it finds the grid placed, measured and trimmed.
  mundoCreado = true;
}

void LevelGeneration::capturarLuces() {
  lucesTotales.clear();
  engine::GameObject* toggle = escena::buscar("quitarLuzObjetos", escena::soloActivos);
  for (auto& t : todasLasTejas) {
    if (!t || !t->activeInHierarchy()) continue;
    for (auto* luz : t->getComponentsInChildren<engine::Light>()) {
      if (lucesTotales.size() >= 280) return;  // the list holds 280 lights; further ones keep their state
      // Without the toggle each light keeps its state but is still listed, so IlumniacionObjetos
      // can switch it later. The whole object is switched, not just the light component.
      if (toggle) luz->gameObject().setActive(escena::encendido(toggle));
      lucesTotales.emplace_back(&luz->gameObject());
      ++totalLucesInciales;
    }
  }
}

// The argument is ignored; the toggle in the scene decides, so passing true does not force the
// lights on. Only lights listed by capturarLuces are affected.
void LevelGeneration::IlumniacionObjetos(bool) {
  engine::GameObject* toggle = escena::buscar("quitarLuzObjetos", escena::soloActivos);
  const bool on = escena::encendido(toggle);
  for (auto& l : lucesTotales)
    if (l) l->setActive(on);
}

// ---- Operations kept for tools ------------------------------------------------------

void LevelGeneration::destruirTilesPresentes() {
  // Stays true until GenerateMap runs again and clears it.
  borrandoTodo = true;
  todasLasTejas.clear();
  tejasDeFondo_.clear();
  auto& world = escena::mundo();
  // Objects are found by tag, not through the list just emptied. One whose world x is exactly -46
  // is kept.
  for (engine::GameObject* o : escena::buscarTodosTag("levelTile", escena::soloActivos))
    if (o->transform().position().x != -46.0f) world.destroy(o);
}

void LevelGeneration::cambiarColoresAltura(TileGeneration& tile) {
  const engine::Color colores[] = {color1, color2, color3, color4, color5};
  // Stops at the shorter of the two lists: with the 25 bands from planetBands, bands 5 to 24 keep
  // their colours.
  for (size_t i = 0; i < 5 && i < tile.terrainTypes.size(); ++i) tile.terrainTypes[i].color = colores[i];
}

void LevelGeneration::cambiarAlturas(TileGeneration& tile) {
  const float alturas[] = {altura1, altura2, altura3, altura4, altura5};
  for (size_t i = 0; i < 5 && i < tile.terrainTypes.size(); ++i) tile.terrainTypes[i].height = alturas[i];
  // Only the value is stored here; the tile is not generated again by this method.
  tile.heightMultiplier = multiplicadorAltura;
}

ENGINE_TYPE(LevelGeneration) {
  t.field("mapWidthInTiles", &LevelGeneration::mapWidthInTiles);
  engine::limitField("LevelGeneration", "mapWidthInTiles", 1, kMaxColumnas);
  t.field("mapDepthInTiles", &LevelGeneration::mapDepthInTiles);
  // The stored depth counts only without stage inputs, as awake otherwise replaces it with the
  // route length.
  engine::limitField("LevelGeneration", "mapDepthInTiles", 0, kMaxFilas);
  t.field("tileTemplate", &LevelGeneration::tileTemplate);
  t.field("color1", &LevelGeneration::color1);
  t.field("color2", &LevelGeneration::color2);
  t.field("color3", &LevelGeneration::color3);
  t.field("color4", &LevelGeneration::color4);
  t.field("color5", &LevelGeneration::color5);
  t.field("altura1", &LevelGeneration::altura1);
  t.field("altura2", &LevelGeneration::altura2);
  t.field("altura3", &LevelGeneration::altura3);
  t.field("altura4", &LevelGeneration::altura4);
  t.field("altura5", &LevelGeneration::altura5);
  t.field("multiplicadorAltura", &LevelGeneration::multiplicadorAltura);
  t.field("movimientoEjeZ", &LevelGeneration::movimientoEjeZ);
  t.field("velocidadTiempo", &LevelGeneration::velocidadTiempo);
  t.field("posicionEnZetaParaBorrar", &LevelGeneration::posicionEnZetaParaBorrar);
  t.field("habilitarEscrituraInternaMapeo", &LevelGeneration::habilitarEscrituraInternaMapeo);
  t.field("habilitarEscrituraInternaObjetos", &LevelGeneration::habilitarEscrituraInternaObjetos);
  // Both seeds are likewise replaced in awake when the carrier supplies them.
  t.field("semillaAngulo", &LevelGeneration::semillaAngulo);
  t.field("semillaSumaAngulosVertices", &LevelGeneration::semillaSumaAngulosVertices);
  t.field("totalQuitarClima", &LevelGeneration::totalQuitarClima);
  t.field("divisionEstrictaMaximaSuperior", &LevelGeneration::divisionEstrictaMaximaSuperior);
  t.field("mundoCreado", &LevelGeneration::mundoCreado, engine::NotStored);
  t.field("borrandoTodo", &LevelGeneration::borrandoTodo, engine::NotStored);
  t.field("velocidadTurboTiempoTejas", &LevelGeneration::velocidadTurboTiempoTejas, engine::NotStored);
  t.field("tope", &LevelGeneration::tope, engine::NotStored);
  t.field("topefinal", &LevelGeneration::topefinal, engine::NotStored);
  t.field("conteoTejasPasadas", &LevelGeneration::conteoTejasPasadas, engine::NotStored);
  t.op("GenerateMap", &LevelGeneration::GenerateMap);
  t.op("habilitarMovimientoMapaLlegada", &LevelGeneration::habilitarMovimientoMapaLlegada);
  t.op("IlumniacionObjetos", [](LevelGeneration& g, const engine::Json&) { g.IlumniacionObjetos(true); });
  t.op("optimizarTilesFalses", &LevelGeneration::optimizarTilesFalses);
  t.op("destruirTilesPresentes", &LevelGeneration::destruirTilesPresentes);
}
