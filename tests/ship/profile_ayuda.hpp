#pragma once
// Shared set-up of the profile tests: a world with a scene, a settings file of
// its own, and a small text table on "objetoIdioma".
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/settings.hpp"
#include "engine/world.hpp"

// A text table with the keys the profile reads, in English and Spanish.
class textosPrueba : public engine::Behaviour {
 public:
  std::string IDIOMA = "en";
  std::string vidas, energia, armadura, maxDisparos, capacidad, cash, misiles, bombas, turbo, nextNivel, critical,
      suerte, nivel, kills, velocidad, Ataque, ExperienciaGanada, SpecialsPowers;
  std::string Torrente, Cosmico, Difusion, Enigma, Rex, Constriccion, Estellar, Dispersion, Devastacion, Extincion;
  int vecesAjustado = 0;
  void ajustarIdioma(std::string codigo);
};

class PruebaPerfil : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Reads the settings file again, as a new run of the game would.
  void releerAjustes() { engine::resetSettings(rutaAjustes_); }
  engine::GameObject* crearTablaTextos(const std::string& idioma = "en");
  engine::GameObject* crear(const std::string& nombre) { return mundo_->createObject(nombre); }
  engine::World& mundo() { return *mundo_; }
  std::string rutaAjustes_;
  std::unique_ptr<engine::World> mundo_;
};
