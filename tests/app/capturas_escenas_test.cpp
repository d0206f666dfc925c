// Every scene of the scene list, drawn in a window (under Xvfb when there is
// no display) in English and in Spanish: each label the layout shows must have
// letters in its own rectangle of the picture. The same scene is stepped here
// alongside, so the labels' rectangles and colours are the ones the game drew.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../captura_ventana.hpp"
#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "engine/ui/ui_system.hpp"
#include "stages/entradasPorDefecto.hpp"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int kFrames = 90;  // 1.5 s at 60 frames a second: the title's letters have slid in
constexpr uint64_t kSeed = 7;

// A resources folder that mirrors the game's; the title scene's copy carries the
// object the intro leaves behind, so the title shows itself instead of the intro.
void mirrorResources(const fs::path& dir) {
  captura::espejar(dir, {"scenes"});
  Json scene;
  std::ifstream(fs::path(ASTRO_RESOURCE_DIR) / "scenes" / "menuPrincipal.json") >> scene;
  scene["objects"].insert(scene["objects"].begin(), Json{{"name", "Intro"}});
  fs::remove(dir / "scenes" / "menuPrincipal.json");  // the link to the game's: this copy is the test's own
  std::ofstream(dir / "scenes" / "menuPrincipal.json") << scene.dump(1);
}

void writeLanguage(const fs::path& dataDir, const std::string& code) {
  fs::create_directories(dataDir);
  std::ofstream(dataDir / "settings.json") << Json{{"IdiomaElegido", {{"s", code}}}}.dump();
}

struct Label {
  std::string path, text;
  ui::Rect rect;
  Color color;
};

std::string pathOf(GameObject& o) {
  std::string p = o.name();
  for (Transform* t = o.transform().parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
  return p;
}

// The labels the scene shows after the same frames the window ran.
std::vector<Label> labelsOf(const std::string& scene, const fs::path& dataDir) {
  std::vector<Label> out;
  resetSettings((dataDir / "settings.json").string());
  Random::seed(kSeed);
  Screen::setSize(1280, 720);
  World world;
  if (entradasPorDefecto::necesitaEntradas(scene))
    entradasPorDefecto::crearPortador(world, entradasPorDefecto::para(World::sceneIndex(scene), kSeed));
  EXPECT_TRUE(world.loadScene(scene));
  for (int i = 0; i < kFrames; ++i) world.step(1.0 / 60.0);
  auto* uis = world.findSystem<ui::UiSystem>();
  if (!uis) return out;
  uis->layoutAll();
  for (ui::Graphic* g : uis->graphicsInDrawOrder()) {
    auto* t = dynamic_cast<ui::Text*>(g);
    if (!t || t->color.a < 0.5f) continue;
    if (t->text.find_first_not_of(" \t\n") == std::string::npos) continue;
    ui::RectTransform* rt = t->rectTransform();
    if (!rt) continue;
    out.push_back({pathOf(t->gameObject()), t->text, rt->worldRect(), t->color});
  }
  resetSettings();
  return out;
}

// Pixels of the label's own colour inside its rectangle (the part on screen).
int letterPixels(const captura::Imagen& img, const Label& l) {
  int n = 0;
  const int x0 = std::max(0, static_cast<int>(std::floor(l.rect.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(l.rect.y)));
  const int x1 = std::min(img.w, static_cast<int>(std::ceil(l.rect.x + l.rect.width)));
  const int y1 = std::min(img.h, static_cast<int>(std::ceil(l.rect.y + l.rect.height)));
  const glm::ivec3 want(static_cast<int>(l.color.r * 255), static_cast<int>(l.color.g * 255),
                        static_cast<int>(l.color.b * 255));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      glm::ivec3 d = img.at(x, y) - want;
      if (std::abs(d.r) + std::abs(d.g) + std::abs(d.b) < 90) ++n;
    }
  return n;
}

class SceneShots : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneShots, EveryLabelIsDrawnInItsRectangleInBothLanguages) {
  const std::string scene = GetParam();
  const fs::path dir = fs::temp_directory_path() / ("astro_capturas_" + scene + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  mirrorResources(dir);
  const std::string savedRoot = Resources::root();

  std::set<std::string> textsByLanguage[2];
  int lang = 0;
  for (const char* code : {"en", "es"}) {
    SCOPED_TRACE(scene + " in " + code);
    const fs::path run = dir / code, mine = dir / (std::string(code) + "_here");
    writeLanguage(run, code);
    writeLanguage(mine, code);
    const fs::path shot = dir / (scene + "_" + code + ".png");
    const captura::Resultado r = captura::tomar(dir, scene, kFrames, "--seed " + std::to_string(kSeed), shot, run);
    if (r.estado == captura::Estado::Omitida || r.codigo == 3) GTEST_SKIP() << r.mensaje;
    ASSERT_EQ(r.codigo, 0) << "see " << (dir / "salida.txt");

    captura::Imagen img;
    ASSERT_TRUE(captura::leer(shot, img)) << "no PNG written";
    ASSERT_EQ(img.w, 1280);
    ASSERT_EQ(img.h, 720);

    Resources::setRoot(dir.string());
    const std::vector<Label> labels = labelsOf(scene, mine);
    Resources::setRoot(savedRoot);
    EXPECT_FALSE(labels.empty()) << "the scene shows words";
    for (const Label& l : labels) {
      textsByLanguage[lang].insert(l.text);
      const bool onScreen = l.rect.x + l.rect.width > 0 && l.rect.y + l.rect.height > 0 && l.rect.x < img.w &&
                            l.rect.y < img.h;
      if (!onScreen) continue;  // parked off screen by the layout (panels that slide in)
      EXPECT_GE(letterPixels(img, l), 6) << l.path << " \"" << l.text << "\" at " << l.rect.x << "," << l.rect.y << " "
                                         << l.rect.width << "x" << l.rect.height;
    }
    ++lang;
  }
  // Words the table translates differ between the two languages.
  // (The title's language menu speaks both languages at once.)
  if (scene != "menuPrincipal") {
    EXPECT_NE(textsByLanguage[0], textsByLanguage[1]) << scene;
  }
  if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(SceneList, SceneShots,
                         ::testing::Values("intro", "menuPrincipal", "escenaCargando", "mapa_planetario", "asteroides",
                                           "planeta", "escenaJuegoTerminado", "tutorial_mapa_planetario",
                                           "practicaRuta"),
                         [](const auto& info) { return std::string(info.param); });

// The list above is the scene list of the game.
TEST(SceneShotsList, CoversTheSceneList) {
  std::set<std::string> covered{"intro",      "menuPrincipal", "escenaCargando",       "mapa_planetario",
                                "asteroides", "planeta",       "escenaJuegoTerminado", "tutorial_mapa_planetario"};
  const std::string savedRoot = Resources::root();
  Resources::setRoot(ASTRO_RESOURCE_DIR);
  for (const std::string& s : World::sceneList()) {
    EXPECT_TRUE(covered.count(s)) << s << " has no screenshot check";
  }
  Resources::setRoot(savedRoot);
}

}  // namespace
