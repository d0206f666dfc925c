#include "profile_ayuda.hpp"

#include <atomic>
#include <unistd.h>

void textosPrueba::ajustarIdioma(std::string codigo) {
  ++vecesAjustado;
  IDIOMA = codigo;
  bool es = codigo == "es";
  vidas = es ? "vidas" : "lives";
  energia = es ? "energía" : "energy";
  armadura = es ? "armadura" : "armor";
  maxDisparos = es ? "disparos" : "shots";
  capacidad = es ? "capacidad" : "load";
  cash = es ? "dinero" : "cash";
  misiles = es ? "misiles" : "missiles";
  bombas = es ? "bombas" : "bombs";
  turbo = "turbo";
  nextNivel = es ? "siguiente nivel" : "next level";
  critical = es ? "crítico" : "critical";
  suerte = es ? "suerte" : "luck";
  nivel = es ? "nivel" : "level";
  kills = es ? "bajas" : "kills";
  velocidad = es ? "velocidad" : "speed";
  Ataque = es ? "ataque" : "attack";
  ExperienciaGanada = es ? "experiencia" : "experience";
  SpecialsPowers = es ? "poderes" : "special powers";
  Torrente = es ? "Torrente" : "Torrent";
  Cosmico = es ? "Cósmico" : "Cosmic";
  Difusion = es ? "Difusión" : "Diffusion";
  Enigma = "Enigma";
  Rex = "Rex";
  Constriccion = es ? "Constricción" : "Constriction";
  Estellar = es ? "Estelar" : "Stellar";
  Dispersion = es ? "Dispersión" : "Dispersal";
  Devastacion = es ? "Devastación" : "Devastation";
  Extincion = es ? "Extinción" : "Extinction";
}

ENGINE_TYPE(textosPrueba) {
  using T = textosPrueba;
  t.field("IDIOMA", &T::IDIOMA);
  const std::pair<const char*, std::string T::*> claves[] = {
      {"vidas", &T::vidas}, {"energia", &T::energia}, {"armadura", &T::armadura}, {"maxDisparos", &T::maxDisparos},
      {"capacidad", &T::capacidad}, {"cash", &T::cash}, {"misiles", &T::misiles}, {"bombas", &T::bombas},
      {"turbo", &T::turbo}, {"nextNivel", &T::nextNivel}, {"critical", &T::critical}, {"suerte", &T::suerte},
      {"nivel", &T::nivel}, {"kills", &T::kills}, {"velocidad", &T::velocidad}, {"Ataque", &T::Ataque},
      {"ExperienciaGanada", &T::ExperienciaGanada}, {"SpecialsPowers", &T::SpecialsPowers},
      {"Torrente", &T::Torrente}, {"Cosmico", &T::Cosmico}, {"Difusion", &T::Difusion}, {"Enigma", &T::Enigma},
      {"Rex", &T::Rex}, {"Constriccion", &T::Constriccion}, {"Estellar", &T::Estellar},
      {"Dispersion", &T::Dispersion}, {"Devastacion", &T::Devastacion}, {"Extincion", &T::Extincion}};
  for (auto& [nombre, campo] : claves) t.field(nombre, campo);
  t.op("ajustarIdioma", &T::ajustarIdioma);
}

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

engine::GameObject* PruebaPerfil::crearTablaTextos(const std::string& idioma) {
  engine::GameObject* o = mundo_->createObject("objetoIdioma");
  auto* t = o->addComponent<textosPrueba>();
  t->ajustarIdioma(idioma);
  t->vecesAjustado = 0;
  return o;
}
