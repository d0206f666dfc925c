#include "interface/enviarAIntro.hpp"

void enviarAIntro::start() {
  engine::World& w = engine::World::current();
  if (!w.find("Intro", true)) w.loadScene("intro");
}

ENGINE_TYPE(enviarAIntro) {}
