#pragma once
// A bare stage built from tests/fixtures/etapa_nave.json: camera, tuning
// object, HUD, and the ship (built last, as in the stage scenes).
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"

struct EtapaPrueba {
  engine::World world;
  class_nave* nave = nullptr;

  explicit EtapaPrueba(const char* fixture = "etapa_nave.json", const char* cambios = nullptr,
                       const std::function<void(engine::World&)>& antes = {}) {
    engine::setLogQuiet(true);
    world.createScene("etapa");
    if (antes) antes(world);
    std::ifstream in(std::string(ASTRO_FIXTURE_DIR) + "/" + fixture);
    std::stringstream ss;
    ss << in.rdbuf();
    engine::Json escena = engine::Json::parse(ss.str());
    if (cambios) {
      // Overrides for the ship's class_nave component (JSON object of fields).
      engine::Json c = engine::Json::parse(cambios);
      for (auto& o : escena["objects"])
        if (o.value("name", "") == "nave") {
          engine::Json comp = c;
          comp["type"] = "class_nave";
          o["components"] = engine::Json::array({comp});
        }
    }
    for (auto& o : escena["objects"]) world.build(o);
    if (engine::GameObject* n = world.find("nave")) nave = n->getComponent<class_nave>();
  }
  void pasos(int n) { world.stepFixedFrames(n); }
  // A press of a virtual button seen by one physics step.
  void pulsar(const char* boton) {
    engine::Input::setButton(boton, true);
    pasos(1);
    engine::Input::setButton(boton, false);
  }
  int contarTag(const char* tag) { return static_cast<int>(world.findAllWithTag(tag).size()); }
};
