// Draws a generated planet stage in a window (under Xvfb when there is no
// display) and checks that the terrain is on the screen in its band colours.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets.hpp"
#include "terrain_support.hpp"
#include "../captura_ventana.hpp"

namespace fs = std::filesystem;

namespace {

// A resources folder that mirrors the game's, plus one scene: the planet stage
// with the map carrier (and its stage inputs) in front of it.
fs::path mirrorResources(const fs::path& dir) {
  const fs::path real = ASTRO_RESOURCE_DIR;
  captura::espejar(dir, {"scenes"});
  engine::Json scene;
  std::ifstream(real / "scenes" / "planeta.json") >> scene;
  engine::Json carrier = {{"template", "pasarObjetosParametros"},
                          {"name", "pasarObjetosParametros"},
                          {"components",
                           {{{"type", "datosEnEscenas"},
                             {"semillaPicos", 200},
                             {"semillaSumatoriaTerreno", 347.25},
                             {"longitudRuta", 9},
                             {"tipoMundo", {5, 0}},
                             {"mundoActual", 11},
                             {"color1", {{"r", 40}, {"g", 150}, {"b", 30}, {"a", 255}}},
                             {"color2", {{"r", 190}, {"g", 140}, {"b", 60}, {"a", 255}}}}}}};
  scene["objects"].insert(scene["objects"].begin(), carrier);
  std::ofstream(dir / "scenes" / "capturaPlaneta.json") << scene.dump(1);
  return dir;
}

}  // namespace

TEST(PlanetScreenshot, TerrainIsDrawnInItsBandColours) {
  const fs::path dir = captura::carpetaNueva("captura_planeta");
  mirrorResources(dir);
  const fs::path shot = dir / "captura.png";
  // Past the 3 s the stage waits before it scales the world up (60 frames a second).
  const captura::Resultado r = captura::tomar(dir, "capturaPlaneta", 220, "--seed 5", shot);
  if (r.estado != captura::Estado::Hecha) fs::remove_all(dir);
  CAPTURA_HECHA(r);

  const std::string savedRoot = engine::Resources::root();
  engine::Resources::setRoot(dir.string());
  auto image = engine::Texture::load("captura");
  engine::Resources::setRoot(savedRoot);
  fs::remove_all(dir);
  ASSERT_TRUE(image);
  ASSERT_GT(image->width() * image->height(), 0);

  // Ground in the planet's colours: green to brown, red and green above blue.
  // The sky is dark blue and the water blue, so neither counts.
  int ground = 0, total = 0;
  for (int y = 0; y < image->height(); y += 4)
    for (int x = 0; x < image->width(); x += 4) {
      const engine::Color c = image->getPixel(x, y);
      ++total;
      if (c.g > c.b + 0.05f && c.r > c.b && c.g > 0.1f) ++ground;
    }
  EXPECT_GT(ground, total / 4) << ground << " of " << total << " samples look like ground";
}
