/*
 * Spawns asteroids and enemies on two separate clocks and keeps weak track of both in one list,
 * whose size limits further spawning. Each fixed step first checks the ship, then drops dead
 * references, then tests the limit, and only after that looks at the clocks.
 */
#include "stages/generadorPractica.hpp"
#include "engine/field_limits.hpp"

#include "enemies/controlEnemigo.hpp"
#include "ship/class_nave.hpp"

using engine::GameObject;

void generadorPractica::fixedUpdate() {
  auto* nave = class_nave::deEscena();
  if (!nave || nave->gameOver || nave->pausaDelMenu()) return;
  std::erase_if(creados_, [](auto& r) { return !r; });
  vivos = static_cast<int>(creados_.size());
  // The cap is tested once, before both spawns, so a step that starts at 39 of 40 can end at 41.
  // While it holds, neither clock moves, and an overdue one fires once when room appears.
  if (vivos >= maximoVivos) return;
  float ahora = engine::Time::timef();
  if (ahora >= proximoAsteroide) {
    proximoAsteroide = ahora + cadaAsteroide;
    int x = engine::Random::range(static_cast<int>(nave->Limite.xMin), static_cast<int>(nave->Limite.xMax));
    std::string plantilla = "astre_" + std::to_string(engine::Random::range(0, 9));
    if (GameObject* a = engine::instantiate(engine::Template{plantilla}, {static_cast<float>(x), 0.0f, 27.0f},
                                            engine::eulerToQuat({0, 180, 0})))
      creados_.push_back(a);
  }
  if (ahora >= proximoEnemigo) {
    proximoEnemigo = ahora + cadaEnemigo;
    std::string plantilla = "enemigos/Enemigo" + std::to_string(siguienteTipo);
    // Cycles 1 to 10: 9 gives 10, and 10 gives 10 % 10 + 1 = 1. It advances even if the template
    // yields no object.
    siguienteTipo = siguienteTipo % 10 + 1;
    if (GameObject* e = engine::instantiate(engine::Template{plantilla}, {-10, 0, 20}, engine::eulerToQuat({90, 0, 0}))) {
      if (auto* c = e->getComponent<controlEnemigoComun>()) c->MoverEnemigo(true);
      creados_.push_back(e);
    }
  }
}

ENGINE_TYPE(generadorPractica) {
  // A spawn every step or fewer than none alive makes no stage to fly.
  t.field("cadaAsteroide", &generadorPractica::cadaAsteroide);
  engine::limitField("generadorPractica", "cadaAsteroide", 0.1, 3600);
  t.field("cadaEnemigo", &generadorPractica::cadaEnemigo);
  engine::limitField("generadorPractica", "cadaEnemigo", 0.1, 3600);
  t.field("maximoVivos", &generadorPractica::maximoVivos);
  engine::limitField("generadorPractica", "maximoVivos", 0, 500);
}
