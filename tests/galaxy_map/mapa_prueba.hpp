#pragma once
// The galaxy map scene loaded headless, with a settings file of its own and a
// resources folder that mirrors the game's.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "engine/input.hpp"
#include "engine/world.hpp"
#include "galaxy_map/FollowTargetPlaneta.hpp"
#include "galaxy_map/trazadorRuta.hpp"

// A route tracer whose answers the test sets.
struct TrazadorFalso : trazadorRuta {
  bool completa = false;
  float distancia = 0.0f;
  int puntos = 0;
  int calculos = 0, reinicios = 0, preguntas = 0;
  bool puedeEntrarAlPlaneta() override { return ++preguntas, completa; }
  void calculoDistanciasAngulos() override { ++calculos; }
  float getDistancia() override { return distancia; }
  int getlongitudRuta() override { return puntos; }
  void reiniciarIndiceCoordenadas() override { ++reinicios; }
};

class MapaPrueba : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Loads the map (or its tutorial twin) into a fresh world.
  void cargar(const std::string& escena = "mapa_planetario");
  void pasos(int n) { mundo->stepFixedFrames(n); }
  void pulsar(const char* boton) {
    engine::Input::setButton(boton, true);
    pasos(1);
    engine::Input::setButton(boton, false);
  }
  engine::GameObject* buscar(const std::string& nombre) { return mundo->find(nombre, true); }
  // Flies the map cabin into the named place (it stays there): the place's
  // trigger selects it and shows its hologram and entry arrow.
  void tocar(const std::string& lugar);
  // Puts the map cabin back where the map starts, away from every place.
  void alejar();
  // One press of a key (down for a frame, then up).
  void pulsarTecla(engine::Key k) {
    engine::Input::setKey(k, true);
    pasos(1);
    engine::Input::setKey(k, false);
    pasos(1);
  }
  // Steps until the entry flight has ended (at most n frames), moving the
  // entry ship model next to its target first so the flight is short.
  void volarHastaLlegar(int n = 120);
  TrazadorFalso* ponerTrazador();
  // Presses the named UI button (a test failure when there is none), then
  // steps two frames.
  void pulsarBoton(const char* nombre);
  // From anywhere on the map: flies into the weapons lab and shows each of
  // its five recipe pages and then its sell page, calling `mirar` on each
  // ("lab page 1" to "lab page 5", "lab sell page"). Stays on the sell page.
  void recorrerLab(const std::function<void(const std::string&)>& mirar);

  std::unique_ptr<engine::World> mundo;
  engine::Ref<FollowTargetPlaneta> control;
  prueba::AjustesPropios ajustes{"mapa"};
  std::string raizAnterior;
};
