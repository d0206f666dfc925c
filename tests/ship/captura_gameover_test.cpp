// Draws the asteroid stage in a window (under Xvfb when there is no display),
// lets the ship reach game over with two continues left, and checks what the
// player sees: the red "GAME OVER", the green YES and the red NO buttons.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets.hpp"
#include "../captura_ventana.hpp"

namespace fs = std::filesystem;

namespace {

// A resources folder that mirrors the game's, plus the stage entered from the
// map with a profile of two continues, and a script that ends the ship's last
// life one second in (an animation event calling the ship's game-over test).
void espejo(const fs::path& dir) {
  const fs::path real = ASTRO_RESOURCE_DIR;
  captura::espejar(dir, {"scenes", "animations"});
  engine::Json guion = {
      {"defaultState", "a"},
      {"states", {{"a", {{"clip", "a"}}}}},
      {"clips",
       {{"a",
         {{"length", 2.0},
          {"loop", false},
          {"tracks", engine::Json::array()},
          {"events", {{{"time", 1.0}, {"function", "verficiarGameOver"}, {"argument", -1}}}}}}}}};
  std::ofstream(dir / "animations" / "guionGameOver.json") << guion.dump(1);
  engine::Json escena;
  std::ifstream(real / "scenes" / "asteroides.json") >> escena;
  engine::Json portador = {{"name", "pasarObjetosParametros"},
                           {"tag", "pasarObjetosParametros"},
                           {"components",
                            {{{"type", "itemsNave"}, {"nivels", 1}, {"energia", 110}, {"MAXENERGIA", 110},
                              {"MAXSHIELD", 80}, {"misiles", 10}, {"bombas", 5}, {"vidas", 2}, {"continues", 2},
                              {"suerte", 1}, {"totalDisparos", 5}, {"capacidad", 200}, {"velocidad", 10},
                              {"MAXVELOCIDAD", 12}, {"MAXTURBO", 10}},
                             {{"type", "datosEnEscenas"}, {"numeroScenaAir", 2}, {"mundoActual", 10}}}}};
  for (auto& o : escena["objects"])
    if (o.value("template", "") == "naves/nave")
      o["components"].push_back({{"type", "Animator"}, {"controller", "guionGameOver"}, {"enabled", true}});
  escena["objects"].insert(escena["objects"].begin(), portador);
  std::ofstream(dir / "scenes" / "capturaGameOver.json") << escena.dump(1);
}

}  // namespace

TEST(CapturaGameOver, ElAvisoDeContinuarSeVeConSusBotones) {
  const fs::path dir = captura::carpetaNueva("captura_gameover");
  espejo(dir);
  captura::Imagen img;
  const captura::Resultado r = captura::tomarImagen(dir, "capturaGameOver", 120, "", img);
  CAPTURA_HECHA(r);
  // The title, red, above the middle of the screen.
  int rojo = img.contar(480, 240, 800, 300, [](int r, int g, int b) { return r > 180 && g < 110 && b < 110; });
  EXPECT_GT(rojo, 800) << "no red GAME OVER";
  // YES on its green button left of the middle, NO on its red one right of it.
  int verde = img.contar(480, 390, 620, 430, [](int r, int g, int b) { return g > 50 && g > 2 * r && g > 2 * b; });
  int granate = img.contar(660, 390, 800, 430, [](int r, int g, int b) { return r > 50 && r > 2 * g && r > 2 * b; });
  EXPECT_GT(verde, 2000) << "no YES button";
  EXPECT_GT(granate, 2000) << "no NO button";
}
