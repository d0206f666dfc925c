#pragma once
// Shared set-up of the profile tests: a world with a scene, a settings file of
// its own, and the text table on "objetoIdioma" when asked.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "../ajustes_propios.hpp"
#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/settings.hpp"
#include "engine/world.hpp"
#include "interface/class_idiomas.hpp"

class PruebaPerfil : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Reads the settings file again, as a new run of the game would.
  void releerAjustes() { ajustes_.releer(); }
  class_idiomas* crearTablaTextos(const std::string& idioma = "en");
  engine::GameObject* crear(const std::string& nombre) { return mundo_->createObject(nombre); }
  engine::World& mundo() { return *mundo_; }
  prueba::AjustesPropios ajustes_{"perfil"};
  std::unique_ptr<engine::World> mundo_;
};
