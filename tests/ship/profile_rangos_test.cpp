// A saved game whose values the profile's rules do not allow: each value is
// brought within its range with one log line, and the next save writes the
// value as restored; a stored save that is not a text is kept aside as damaged.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "lab/habilidades_rules.hpp"
#include "profile_ayuda.hpp"
#include "ship/itemsNave.hpp"
#include "ship/portadores.hpp"
#include "ship/snapshot.hpp"

namespace {

struct Avisos {
  std::vector<std::string> lineas;
  Avisos() {
    engine::setLogListener([this](engine::LogLevel l, std::string_view t) {
      if (l != engine::LogLevel::Info) lineas.emplace_back(t);
    });
  }
  ~Avisos() { engine::setLogListener({}); }
  bool hay(const std::string& parte) const {
    for (const auto& l : lineas)
      if (l.find(parte) != std::string::npos) return true;
    return false;
  }
};

// A sound save of a level-3 ship: capacity 200, energy up to 110, armour up to 80.
engine::Json guardadoSano() {
  engine::Json j = engine::Json::parse(R"({
    "nivels": 3, "experiencia": 5000, "score": 12000, "kills1": 40, "energia": 90, "MAXENERGIA": 110,
    "shield": 50, "MAXSHIELD": 80, "misiles": 10, "bombas": 5, "capacidad": 200, "vidas": 1, "continues": 1,
    "dinero": 250.5, "suerte": 19, "totalDisparos": 7, "dificultad": 1, "MAXTURBO": 14, "MAXVELOCIDAD": 16,
    "velocidad": 16, "velocidad_balas": 6, "TAM": 5})");
  j["cantElementos"] = std::vector<int>(25, 3);
  j["cantidadEspeciales"] = std::vector<int>(10, 1);
  std::vector<std::string> nombres(40, "-1");
  nombres[0] = habilidades::nombresConocidos().at(0);
  j["nombreHabilidades"] = nombres;
  std::vector<int> cuentas(40, 0);
  cuentas[0] = 1;
  j["cantidadHabilidades"] = cuentas;
  return j;
}

// The member as the profile holds it, written the way a save writes it.
engine::Json miembro(const itemsNave& p, const std::string& ruta) {
  engine::Json j = engine::Json::parse(snapshot::texto(p));
  const size_t corchete = ruta.find('[');
  if (corchete == std::string::npos) return j[ruta];
  return j[ruta.substr(0, corchete)][std::stoul(ruta.substr(corchete + 1))];
}

void poner(engine::Json& j, const std::string& ruta, const engine::Json& v) {
  const size_t corchete = ruta.find('[');
  if (corchete == std::string::npos)
    j[ruta] = v;
  else
    j[ruta.substr(0, corchete)][std::stoul(ruta.substr(corchete + 1))] = v;
}

TEST_F(PruebaPerfil, EachSavedValueIsKeptWithinItsRangeAndWrittenBackSo) {
  struct Caso {
    const char* ruta;
    engine::Json guardado;
    engine::Json restaurado;
    bool avisa;
    size_t lineas = 1;  // values that follow this one (the load within the capacity) may change too
  };
  const std::string largo(500000, 'X');
  const Caso casos[] = {
      {"vidas", -5, 0, true},
      {"vidas", 1000000000, 2, true},
      {"vidas", 2, 2, false},
      {"continues", -1, 0, true},
      {"continues", 4, 3, true},
      {"dinero", -500, 0.0, true},
      {"dinero", -1e12, 0.0, true},
      {"dinero", 3.4e38, 1e9, true},
      {"dinero", 1e9, 1e9, false},
      {"nivels", -3, 1, true},
      {"nivels", 0, 1, true},
      {"nivels", 21, 20, true},
      {"nivels", 20, 20, false},
      {"dificultad", 7, 2, true},
      {"dificultad", -1, 0, true},
      {"MAXENERGIA", 0, 1, true, 2},
      {"energia", 111, 110, true},
      {"energia", -1, 0, true},
      {"shield", 81, 80, true},
      {"shield", -1, 0, true},
      {"misiles", -3, 0, true},
      {"misiles", 201, 200, true},
      {"bombas", 100000, 200, true},
      {"capacidad", -1, 0, true, 13},
      {"totalDisparos", 100000, 24, true},
      {"totalDisparos", 24, 24, false},
      {"totalDisparos", 0, 1, true},
      {"suerte", -1, 0, true},
      {"score", -1, 0, true},
      {"experiencia", -1, 0, true},
      {"kills1", -1, 0, true},
      {"MAXSHIELD", -80, 0, true, 2},
      {"MAXTURBO", -1, 0, true},
      {"velocidad_balas", -3, 0, true},
      {"cantElementos[4]", -4, 0, true},
      {"cantidadHabilidades[0]", -1, 0, true},
      {"cantidadHabilidades[0]", 5, 1, true},
      {"cantidadEspeciales[9]", 100, 6, true},  // Extinction weighs 30: 6 fill a capacity of 200
      {"cantidadEspeciales[0]", -2, 0, true},
      {"nombreHabilidades[0]", "NO SUCH SKILL", "-1", true},
      {"nombreHabilidades[0]", largo, "-1", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ruta) + " = " + c.guardado.dump().substr(0, 40));
    engine::Json j = guardadoSano();
    poner(j, c.ruta, c.guardado);
    engine::settings().setString(snapshot::clave, j.dump());
    ASSERT_TRUE(engine::settings().save());
    releerAjustes();  // a new run reads the save
    engine::GameObject* mapa = mundo().instantiate(engine::Template{portadores::mapa});
    auto* p = mapa->getComponent<itemsNave>();
    Avisos avisos;
    ASSERT_EQ(snapshot::restaurar(*p, &habilidades::nombresConocidos()), snapshot::Resultado::Restaurado);
    const std::string nombre = std::string(c.ruta).substr(0, std::string(c.ruta).find('['));
    EXPECT_EQ(miembro(*p, c.ruta), c.restaurado);
    EXPECT_EQ(avisos.hay("ship snapshot: ") && (avisos.hay("\"" + nombre + "\"") || avisos.hay("skill slot 0")),
              c.avisa);
    EXPECT_EQ(avisos.lineas.size(), c.avisa ? c.lineas : 0u) << "one line for each value changed";
    if (nombre == "cantidadHabilidades" || nombre == "nombreHabilidades") {
      EXPECT_EQ(p->encontrarHabilidad(habilidades::nombresConocidos().at(0)), !c.avisa || c.restaurado == 1);
    }
    // The next save (an entry flight) writes the value as restored.
    ASSERT_TRUE(snapshot::guardar(*p));
    engine::Json escrito = engine::Json::parse(engine::settings().getString(snapshot::clave));
    const size_t corchete = std::string(c.ruta).find('[');
    const engine::Json& v = corchete == std::string::npos
                                ? escrito[c.ruta]
                                : escrito[nombre][std::stoul(std::string(c.ruta).substr(corchete + 1))];
    EXPECT_EQ(v, c.restaurado);
    mundo().destroy(mapa);
    mundo().flushDestroyed();
  }
}

// Arrays longer than the profile's own and a grid side other than 5 are read
// as far as the profile reaches, and the log says so.
TEST_F(PruebaPerfil, WhatARestoreLeavesOutIsSaidInTheLog) {
  struct Caso {
    const char* que;
    const char* miembro;
    engine::Json valor;
    const char* dice;
  };
  const Caso casos[] = {
      {"100,000 element counts", "cantElementos", std::vector<int>(100000, 1), "only the first 25 are read"},
      {"41 skill counts", "cantidadHabilidades", std::vector<int>(41, 0), "only the first 40 are read"},
      {"41 skill names", "nombreHabilidades", std::vector<std::string>(41, "-1"), "only the first 40 are read"},
      {"11 special counts", "cantidadEspeciales", std::vector<int>(11, 0), "only the first 10 are read"},
      {"a grid side of 3", "TAM", 3, "only the first 9 element counts are read"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    engine::Json j = guardadoSano();
    j[c.miembro] = c.valor;
    auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
    Avisos avisos;
    ASSERT_EQ(snapshot::restaurarDesdeTexto(*p, j.dump()), snapshot::Resultado::Restaurado);
    EXPECT_TRUE(avisos.hay(c.dice)) << (avisos.lineas.empty() ? "" : avisos.lineas[0]);
    EXPECT_EQ(p->cantElementos.size(), 25u);
    EXPECT_EQ(p->cantidadEspeciales.size(), 10u);
  }
}

// A number stored where the saved game's text belongs is a damaged save: it is
// kept aside as a file before anything replaces it, and LOAD GAME is not offered.
TEST_F(PruebaPerfil, ASaveEntryOfTheWrongTypeIsKeptAsDamaged) {
  namespace fs = std::filesystem;
  struct Caso {
    const char* que;
    bool entero;
    const char* copia;
  };
  for (const Caso& c : {Caso{"a whole number", true, "5"}, Caso{"a float", false, "2.5"}}) {
    SCOPED_TRACE(c.que);
    const fs::path ruta(ajustes_.ruta());
    const std::string prefijo = ruta.filename().string() + ".snapshot-";
    auto copias = [&] {
      std::vector<fs::path> out;
      for (auto& e : fs::directory_iterator(ruta.parent_path()))
        if (e.path().filename().string().rfind(prefijo, 0) == 0) out.push_back(e.path());
      return out;
    };
    for (const fs::path& f : copias()) fs::remove(f);
    if (c.entero)
      engine::settings().setInt(snapshot::clave, 5);
    else
      engine::settings().setFloat(snapshot::clave, 2.5f);
    ASSERT_TRUE(engine::settings().save());
    releerAjustes();
    auto* p = crear("pasarObjetosParametros")->addComponent<itemsNave>();
    p->vidas = 1;
    const std::string antes = snapshot::texto(*p);
    Avisos avisos;
    EXPECT_EQ(snapshot::restaurar(*p), snapshot::Resultado::Ilegible);
    EXPECT_EQ(snapshot::texto(*p), antes);
    EXPECT_TRUE(avisos.hay("not a saved game's text")) << (avisos.lineas.empty() ? "" : avisos.lineas[0]);
    EXPECT_FALSE(avisos.hay("no snapshot was saved yet"));
    const std::vector<fs::path> una = copias();
    ASSERT_EQ(una.size(), 1u);
    std::ifstream in(una[0]);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), c.copia);
    fs::remove(una[0]);
  }
}

}  // namespace
