#include "profile_ayuda.hpp"

#include <atomic>
#include <unistd.h>

void PruebaPerfil::SetUp() {
  static std::atomic<int> serie{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "astro_profile_tests";
  std::filesystem::create_directories(dir);
  std::string nombre = std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(getpid()) +
                       "_" + std::to_string(serie++) + ".json";
  for (char& c : nombre)
    if (c == '/') c = '_';
  rutaAjustes_ = (dir / nombre).string();
  std::filesystem::remove(rutaAjustes_);
  engine::resetSettings(rutaAjustes_);
  engine::setLogQuiet(true);
  mundo_ = std::make_unique<engine::World>();
  mundo_->createScene("prueba");
}

void PruebaPerfil::TearDown() {
  mundo_.reset();
  engine::resetSettings(rutaAjustes_);
  std::filesystem::remove(rutaAjustes_);
}

class_idiomas* PruebaPerfil::crearTablaTextos(const std::string& idioma) {
  auto* t = mundo_->createObject("objetoIdioma")->addComponent<class_idiomas>();
  t->ajustarIdioma(idioma);
  return t;
}
