// Runs the game in a window on the showcase scene, takes a screenshot and
// checks that objects of known colours sit where the camera puts them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "../captura_ventana.hpp"
#include "engine/engine.hpp"
#include "engine/render.hpp"
#include "engine/ui/ui_system.hpp"

using namespace engine;

namespace {

bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wl && *wl);
}

}  // namespace

TEST(Screenshot, ShowcaseObjectsSitWhereTheCameraPutsThem) {
  if (!hasDisplay()) GTEST_SKIP() << "no display (scripts/test runs the suite under xvfb-run)";
  namespace fs = std::filesystem;
  fs::path dir = fs::path(ASTRO_BINARY_DIR) / "testdata" / "screenshot";
  fs::create_directories(dir);
  fs::path png = dir / "out.png";
  fs::remove(png);
  // The system GL, X and D-Bus libraries keep some memory until exit: name them
  // to the leak checker (the suppressions list only those libraries).
  std::string env = std::string("LSAN_OPTIONS=suppressions=\"") + ASTRO_FIXTURE_DIR + "/../lsan.supp\" ";
  std::string cmd = env + "\"" + ASTRO_BINARY_DIR + "/astrovoyage\" --scene showcase --frames 60 --screenshot \"" +
                    png.string() + "\" --data-dir \"" + dir.string() + "\" > \"" + (dir / "run.log").string() + "\" 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_NE(status, -1);
  int rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (rc == 3) GTEST_SKIP() << "the display could not be opened";
  ASSERT_EQ(rc, 0) << "see " << (dir / "run.log").string();

  captura::Imagen img;
  ASSERT_TRUE(captura::leer(png, img)) << "no PNG written";
  EXPECT_EQ(img.w, 1280);
  EXPECT_EQ(img.h, 720);

  // Not blank: many different colours.
  std::set<uint32_t> distinct;
  for (size_t i = 0; i < img.px.size(); i += 4 * 97)
    distinct.insert(img.px[i] << 16 | img.px[i + 1] << 8 | img.px[i + 2]);
  EXPECT_GT(distinct.size(), 200u);

  // Where the scene's main camera puts each object, at the screenshot's size.
  std::string savedRoot = Resources::root();
  Resources::setRoot(ASTRO_RESOURCE_DIR);
  Screen::setSize(img.w, img.h);
  World world;
  ASSERT_TRUE(world.loadScene("showcase"));
  world.step(0.02);
  Camera* cam = Camera::main();
  ASSERT_TRUE(cam);
  struct Case {
    const char* object;
    int channel;  // the one that stands out: 0 red, 1 green, 2 blue
  };
  for (const Case& c : {Case{"RedCube", 0}, Case{"GreenSphere", 1}, Case{"BlueCylinder", 2}}) {
    SCOPED_TRACE(c.object);
    GameObject* o = world.find(c.object);
    ASSERT_TRUE(o);
    glm::vec3 s = cam->worldToScreenPoint(o->transform().position());
    int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
    ASSERT_TRUE(x >= 2 && y >= 2 && x < img.w - 2 && y < img.h - 2);
    glm::ivec3 p = img.at(x, y);
    for (int k = 0; k < 3; ++k)
      if (k != c.channel) {
        EXPECT_GT(p[c.channel], p[k] + 60) << p.r << "," << p.g << "," << p.b;
      }
  }
  // The UI on top: the button's colour at its centre, white letters in the title.
  auto rectOf = [&](const char* path) {
    GameObject* o = world.find(path);
    EXPECT_TRUE(o) << path;
    auto* rt = o ? o->getComponent<ui::RectTransform>() : nullptr;
    return rt ? rt->worldRect() : ui::Rect{};
  };
  ui::Rect button = rectOf("Canvas/StartButton");
  glm::ivec3 b = img.at(static_cast<int>(button.x + 8), static_cast<int>(button.y + 8));
  EXPECT_GT(b.b, 180);
  EXPECT_LT(b.r, 60);
  ui::Rect title = rectOf("Canvas/Title");
  int bright = 0;
  for (int y = static_cast<int>(title.y); y < static_cast<int>(title.y + title.height); ++y)
    for (int x = static_cast<int>(title.x); x < static_cast<int>(title.x + title.width); ++x) {
      glm::ivec3 p = img.at(x, y);
      if (p.r > 200 && p.g > 200 && p.b > 200) ++bright;
    }
  EXPECT_GT(bright, 800) << "the title's letters";
  EXPECT_LT(bright, static_cast<int>(title.width * title.height) / 2);

  // The background above the scene is the camera's colour.
  glm::ivec3 sky = img.at(8, img.h - 5);
  glm::vec4 bg = cam->backgroundColor;
  EXPECT_NEAR(sky.r, bg.r * 255, 2);
  EXPECT_NEAR(sky.b, bg.b * 255, 2);
  Screen::setSize(1280, 720);
  Resources::setRoot(savedRoot);
}
