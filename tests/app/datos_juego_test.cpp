// A clean start of every scene of the scene list, and every object template
// under resources/, writes no warning and no error: our own data must read
// as it stands (a bad colour, a missing field name or template is a fault).
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "engine/engine.hpp"
#include "engine/render.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Collects the warning and error lines written while it lives.
struct Quejas {
  std::vector<std::string> lineas;
  Quejas() {
    setLogQuiet(true);
    setLogListener([this](LogLevel level, std::string_view text) {
      if (level != LogLevel::Info) lineas.emplace_back(text);
    });
  }
  ~Quejas() {
    setLogListener({});
    setLogQuiet(false);
  }
  std::string todas() const {
    std::string s;
    for (const auto& l : lineas) s += "  " + l + "\n";
    return s;
  }
};

// Folders of resources/ that hold data read by name, not object templates.
bool noEsPlantilla(const std::string& relativa) {
  for (const char* carpeta : {"scenes/", "config/", "idiomas/", "animaciones/", "archivosDatas/", "meshes/"})
    if (relativa.rfind(carpeta, 0) == 0) return true;
  return false;
}

// The galaxy map's carrier as the map leaves it before a world is entered.
void portadorDelMapa(World& world) {
  GameObject* carrier = world.instantiate(Template{"pasarObjetosParametros"});
  ASSERT_NE(carrier, nullptr);
  carrier->setName("pasarObjetosParametros");
  world.dontDestroyOnLoad(carrier);
}

}  // namespace

TEST(DatosDelJuego, EveryListedSceneStartsWithoutWarnings) {
  prueba::AjustesPropios ajustes("datos_juego_escenas");
  auto escenas = World::sceneList();
  ASSERT_FALSE(escenas.empty());
  for (const auto& nombre : escenas) {
    // A scene that is listed before its issue lands is reported, not loaded.
    if (!World::sceneExists(nombre)) {
      std::printf("scene \"%s\" is listed but not written yet\n", nombre.c_str());
      continue;
    }
    Random::seed(1);
    Quejas quejas;
    {
      World world;
      // The stages (scene numbers 2 and 3) are entered from the galaxy map.
      if (&nombre - escenas.data() >= 2) portadorDelMapa(world);
      EXPECT_TRUE(world.loadScene(nombre)) << nombre;
      world.stepFixedFrames(300);  // 6 s: the first spawns and timed sequences run
    }
    EXPECT_TRUE(quejas.lineas.empty()) << "scene " << nombre << ":\n" << quejas.todas();
  }
}

TEST(DatosDelJuego, EveryTemplateBuildsWithoutWarnings) {
  prueba::AjustesPropios ajustes("datos_juego_plantillas");
  const fs::path raiz = Resources::root();
  std::vector<std::string> plantillas;
  for (const auto& e : fs::recursive_directory_iterator(raiz)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::string relativa = fs::relative(e.path(), raiz).replace_extension().generic_string();
    if (!noEsPlantilla(relativa)) plantillas.push_back(relativa);
  }
  ASSERT_GT(plantillas.size(), 20u);
  for (const auto& p : plantillas) {
    Quejas quejas;
    {
      World world;
      world.createScene("plantillas");
      portadorDelMapa(world);
      EXPECT_NE(world.instantiate(Template{p}), nullptr) << p;
    }
    EXPECT_TRUE(quejas.lineas.empty()) << "template " << p << ":\n" << quejas.todas();
  }
}

// The modelled meshes (ship, enemies, asteroids, props) are built from closed parts whose faces
// must point outward: the renderer culls back faces, so a part turned inside out would vanish
// or show its inside. Their volume, summed with the sign of each face, is then positive (and a
// fair share of their bounding box); colours are plain, one per vertex.
TEST(DatosDelJuego, EveryModelLoadsWithItsColoursAndOutwardFaces) {
  prueba::AjustesPropios ajustes("datos_juego_modelos");
  const fs::path carpeta = fs::path(Resources::root()) / "meshes";
  int modelos = 0;
  for (const auto& e : fs::directory_iterator(carpeta)) {
    if (e.path().extension() != ".json") continue;
    std::string ruta = "meshes/" + e.path().stem().string();
    SCOPED_TRACE(ruta);
    Quejas quejas;
    auto m = Mesh::load(ruta);
    ASSERT_TRUE(m);
    EXPECT_TRUE(quejas.lineas.empty()) << quejas.todas();
    ASSERT_EQ(m->colors().size(), m->vertices().size());
    for (const Color& c : m->colors())
      ASSERT_TRUE(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1 && c.a == 1.0f);
    const auto& v = m->vertices();
    const auto& t = m->triangles();
    ASSERT_FALSE(t.empty());
    double volumen = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
      volumen += glm::dot(v[t[i]], glm::cross(v[t[i + 1]], v[t[i + 2]])) / 6.0;
    glm::vec3 caja = m->bounds().size();
    // Faces whose cross(b - a, c - a) points outward give a positive sum.
    EXPECT_GT(volumen, 0.005 * caja.x * caja.y * caja.z) << "faces turned inward";
    ++modelos;
  }
  EXPECT_GT(modelos, 0);
}
