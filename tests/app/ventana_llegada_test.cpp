// One window run of the asteroid stage under the autopilot (under Xvfb when
// there is no display): the ship lands on the pad, the summary board shows,
// the autopilot taps DONE, the loading scene comes, its CONTINUE leads into
// the planet stage. The run's log says which scenes came; its screenshots
// (--screenshot-dir) show the board drawn and no scene blank. The stage is the
// game's own with a shorter asteroid field (4 to 13 asteroids instead of 100
// to 109), so the run stays short.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "engine/json.hpp"
#include <stb_image.h>

#include "../captura_ventana.hpp"

namespace fs = std::filesystem;

namespace {

// The seed's pilot lands on the pad after about 40 s of game time; the planet
// stage comes half a second later. 60 frames a second: the stage, the board,
// the loading scene and the planet stage's first 4 s.
constexpr int kSeed = 3;
constexpr int kFrames = 2700;

// The game's resources, with the asteroid stage's field cut short.
void espejarConCampoCorto(const fs::path& dir) {
  captura::espejar(dir, {"scenes"});
  const fs::path escena = dir / "scenes" / "asteroides.json";
  engine::Json j;
  std::ifstream(escena) >> j;
  int cambios = 0;
  for (auto& o : j["objects"])
    for (auto& c : o["components"])
      if (c.value("type", "") == "controlMundoAsteroide") c["cantidadMinAsteroides"] = 4, ++cambios;
  ASSERT_EQ(cambios, 1) << "the asteroid stage has one asteroid spawner";
  fs::remove(escena);
  std::ofstream(escena) << j.dump(1);
}

struct Image {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  // RGB at (x, y), top row first.
  const unsigned char* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

Image leer(const fs::path& png) {
  Image img;
  int n = 0;
  stbi_set_flip_vertically_on_load(0);
  if (unsigned char* d = stbi_load(png.string().c_str(), &img.w, &img.h, &n, 4)) {
    img.px.assign(d, d + static_cast<size_t>(img.w) * img.h * 4);
    stbi_image_free(d);
  }
  return img;
}

// Pixels within `tol` (sum of channel differences) of a colour, inside a box.
int cerca(const Image& img, int x0, int y0, int x1, int y1, int r, int g, int b, int tol = 60) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(img.h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(img.w, x1); ++x) {
      const unsigned char* p = img.at(x, y);
      if (std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) < tol) ++n;
    }
  return n;
}

// Not a blank frame: many colours (on a coarse grid) and some light pixels.
void noEnBlanco(const Image& img, const std::string& que) {
  std::set<int> colores;
  int claros = 0, muestras = 0;
  for (int y = 0; y < img.h; y += 3)
    for (int x = 0; x < img.w; x += 3) {
      const unsigned char* p = img.at(x, y);
      colores.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
      if (p[0] + p[1] + p[2] > 240) ++claros;
      ++muestras;
    }
  EXPECT_GT(colores.size(), 200u) << que << " looks blank";
  EXPECT_GT(claros, muestras / 200) << que << " is nearly black";
}

}  // namespace

TEST(VentanaLlegada, TheBoardThenTheLoadingSceneThenThePlanetStageInOneWindowRun) {
  const fs::path exe = fs::path(ASTRO_BINARY_DIR) / "astrovoyage";
  if (!fs::exists(exe)) GTEST_SKIP() << "no game executable at " << exe;
  const bool display = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
  if (!display && std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no display and no xvfb-run";
  const fs::path dir = fs::temp_directory_path() / ("astro_ventana_llegada_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  espejarConCampoCorto(dir);
  const fs::path fotos = dir / "fotos", salida = dir / "salida.txt";
  std::string command = "LSAN_OPTIONS=suppressions='" + std::string(ASTRO_FIXTURE_DIR) + "/../lsan.supp' " +
                        "ASTROVOYAGE_RESOURCES='" + dir.string() + "' '" + exe.string() +
                        "' --scene asteroides --autopilot --seed " + std::to_string(kSeed) + " --frames " +
                        std::to_string(kFrames) + " --data-dir '" + (dir / "datos").string() + "' --screenshot-dir '" +
                        fotos.string() + "' --screenshot '" + (dir / "ultimo.png").string() + "' > '" +
                        salida.string() + "' 2>&1";
  if (!display) command = "xvfb-run -a -s '-screen 0 1280x720x24' sh -c \"" + command + "\"";
  const int status = std::system(command.c_str());
  std::ifstream in(salida);
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (rc == 3) GTEST_SKIP() << "the display could not be opened";
  ASSERT_EQ(rc, 0) << log;

  // The scenes in order, each once.
  const size_t asteroides = log.find("autopilot: scene asteroides at"),
               carga = log.find("autopilot: scene escenaCargando at"), planeta = log.find("autopilot: scene planeta at");
  ASSERT_NE(asteroides, std::string::npos) << log;
  ASSERT_NE(carga, std::string::npos) << "the loading scene never came\n" << log;
  ASSERT_NE(planeta, std::string::npos) << "the planet stage never came\n" << log;
  EXPECT_LT(asteroides, carga);
  EXPECT_LT(carga, planeta);

  // The screenshots the run says it wrote: the stage, its board, the loading
  // scene and the planet stage, in that order.
  std::vector<std::string> fotosEscritas;
  const std::string escrita = "astrovoyage: wrote ", medida = " (1280x720)";
  for (size_t at = log.find(escrita); at != std::string::npos; at = log.find(escrita, at + 1)) {
    const size_t fin = log.find(medida, at);
    if (fin == std::string::npos || log.find('\n', at) < fin) continue;
    const size_t desde = at + escrita.size();
    fotosEscritas.push_back(fs::path(log.substr(desde, fin - desde)).filename().string());
  }
  ASSERT_GE(fotosEscritas.size(), 4u) << log;
  EXPECT_EQ(fotosEscritas[0], "01-asteroides.png");
  EXPECT_EQ(fotosEscritas[1], "02-asteroides-board.png");
  EXPECT_EQ(fotosEscritas[2], "03-escenaCargando.png");
  EXPECT_EQ(fotosEscritas[3], "04-planeta.png");
  EXPECT_EQ(log.find("was left before its screenshot"), std::string::npos) << log;

  const Image etapa = leer(fotos / "01-asteroides.png"), tablero = leer(fotos / "02-asteroides-board.png"),
              cargando = leer(fotos / "03-escenaCargando.png"), planetaImg = leer(fotos / "04-planeta.png");
  for (const Image* i : {&etapa, &tablero, &cargando, &planetaImg}) {
    ASSERT_EQ(i->w, 1280);
    ASSERT_EQ(i->h, 720);
  }
  noEnBlanco(etapa, "the asteroid stage");
  noEnBlanco(tablero, "the board");
  noEnBlanco(cargando, "the loading scene");
  noEnBlanco(planetaImg, "the planet stage");
  noEnBlanco(leer(dir / "ultimo.png"), "the planet stage at the run's end");
  EXPECT_NE(log.find("end=frame limit: in planeta"), std::string::npos) << "still flying the planet stage\n" << log;

  // The board, centred: its light-blue top bar across it, its gold ranking
  // line and its dark panel; none of it on the stage's first picture.
  const int barra = cerca(tablero, 310, 140, 970, 151, 76, 204, 255);
  EXPECT_GT(barra, 2000) << "the board's top bar";
  EXPECT_LT(cerca(etapa, 310, 140, 970, 151, 76, 204, 255), barra / 4);
  EXPECT_GT(cerca(tablero, 340, 282, 940, 318, 255, 224, 112, 90), 150) << "the ranking line";
  EXPECT_GT(cerca(tablero, 320, 160, 960, 580, 8, 18, 38, 40), 60000) << "the board's panel";

  if (!HasFailure()) fs::remove_all(dir);
}
