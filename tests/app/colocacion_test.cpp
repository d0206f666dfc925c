// Every registered behaviour is met in play: a scene or a template under
// resources/ names it, the game's code adds it, or a type derived from it is
// met. The few that no scene carries on purpose are listed below and in the
// README's list of what the game does not do, each with its reason, and the
// list must stay true (a listed behaviour that a scene starts to carry is taken
// off it).
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "../leer_archivo.hpp"
#include "engine/json.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"

namespace {

namespace fs = std::filesystem;

struct Apartado {
  const char* tipo;
  const char* razon;  // why no scene carries it
};

// Behaviours that no scene carries on purpose (none today: every one is met).
const std::vector<Apartado> kApartados = {};

void tiposDeJson(const engine::Json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    if (auto it = j.find("components"); it != j.end() && it->is_array())
      for (const auto& c : *it)
        if (c.is_object() && c.contains("type") && c["type"].is_string()) out.insert(c["type"].get<std::string>());
    for (const auto& [k, v] : j.items()) tiposDeJson(v, out);
  } else if (j.is_array()) {
    for (const auto& v : j) tiposDeJson(v, out);
  }
}

// Types named by the scenes and templates, each with the first file naming it.
std::map<std::string, std::string> tiposEnRecursos() {
  std::map<std::string, std::string> out;
  const fs::path raiz = engine::Resources::root();
  for (const auto& e : fs::recursive_directory_iterator(raiz)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    engine::Json j = engine::Json::parse(leerArchivo(e.path()), nullptr, false);
    if (j.is_discarded()) continue;
    std::set<std::string> tipos;
    tiposDeJson(j, tipos);
    for (const auto& t : tipos) out.emplace(t, fs::relative(e.path(), raiz).string());
  }
  return out;
}

// Types the game's code adds to objects (addComponent<T> or addComponent("T")).
std::set<std::string> tiposEnCodigo() {
  std::set<std::string> out;
  const fs::path fuentes = fs::path(engine::Resources::root()) / ".." / "src";
  auto palabra = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (const auto& e : fs::recursive_directory_iterator(fuentes)) {
    if (!e.is_regular_file()) continue;
    const auto ext = e.path().extension();
    if (ext != ".cpp" && ext != ".hpp") continue;
    const std::string texto = leerArchivo(e.path());
    const std::string marca = "addComponent";
    for (size_t i = texto.find(marca); i != std::string::npos; i = texto.find(marca, i + 1)) {
      size_t j = i + marca.size();
      while (j < texto.size() && std::isspace(static_cast<unsigned char>(texto[j]))) ++j;
      if (j >= texto.size()) break;
      const char abre = texto[j];
      if (abre != '<' && abre != '(') continue;
      const size_t fin = texto.find(abre == '<' ? '>' : ')', j);
      if (fin == std::string::npos) continue;
      std::string dentro = texto.substr(j + 1, fin - j - 1);
      if (abre == '(') {
        const size_t q = dentro.find('"');
        if (q == std::string::npos) continue;
        dentro = dentro.substr(q + 1, dentro.find('"', q + 1) - q - 1);
      } else if (const size_t ns = dentro.rfind("::"); ns != std::string::npos) {
        dentro = dentro.substr(ns + 2);
      }
      std::string nombre;
      for (char c : dentro)
        if (palabra(c)) nombre += c;
        else if (!std::isspace(static_cast<unsigned char>(c))) break;
      if (!nombre.empty()) out.insert(nombre);
    }
  }
  return out;
}

std::string seccionNoHace() {
  const std::string readme = leerArchivo(fs::path(engine::Resources::root()) / ".." / "README.md");
  const auto inicio = readme.find("## What it does not do");
  if (inicio == std::string::npos) return {};
  const auto fin = readme.find("\n## ", inicio + 1);
  return readme.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
}

TEST(Colocacion, EveryRegisteredBehaviourIsMetInPlay) {
  const auto enRecursos = tiposEnRecursos();
  const auto enCodigo = tiposEnCodigo();
  ASSERT_FALSE(enRecursos.empty()) << "no scene found under " << engine::Resources::root();
  ASSERT_FALSE(enCodigo.empty()) << "no source found beside " << engine::Resources::root();

  const auto todos = engine::Registry::all();
  std::set<std::string> directos;
  for (const engine::TypeInfo* t : todos)
    if (enRecursos.count(t->name) || enCodigo.count(t->name)) directos.insert(t->name);
  // A base type is met through every type derived from it.
  std::set<std::string> encontrados = directos;
  for (const engine::TypeInfo* t : todos) {
    if (!directos.count(t->name)) continue;
    for (auto base = t->base; base;) {
      const engine::TypeInfo* b = engine::Registry::find(*base);
      if (!b) break;
      encontrados.insert(b->name);
      base = b->base;
    }
  }

  std::set<std::string> apartados;
  for (const Apartado& a : kApartados) apartados.insert(a.tipo);
  std::string faltan;
  for (const engine::TypeInfo* t : todos)
    if (!encontrados.count(t->name) && !apartados.count(t->name)) faltan += " " + t->name;
  EXPECT_TRUE(faltan.empty()) << "registered, but no scene or template carries them and no code adds them:" << faltan;

  const std::string noHace = seccionNoHace();
  ASSERT_FALSE(noHace.empty()) << "the README has no list of what the game does not do";
  for (const Apartado& a : kApartados) {
    SCOPED_TRACE(a.tipo);
    EXPECT_NE(engine::Registry::find(a.tipo), nullptr) << "listed, but not a registered type";
    EXPECT_FALSE(encontrados.count(a.tipo)) << "listed as left out, but "
                                            << (enRecursos.count(a.tipo) ? enRecursos.at(a.tipo) : "the code")
                                            << " carries it";
    EXPECT_NE(noHace.find(std::string("`") + a.tipo + "`"), std::string::npos)
        << "left out, but the README does not say so (" << a.razon << ")";
  }
}

}  // namespace
