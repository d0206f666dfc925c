// Every scene and object template, damaged a few dozen ways (byte flips,
// truncation, members of the wrong JSON type, deep nesting; numbers outside
// what the game can use, negative counts, a member given twice, an array of
// 20,000 entries), loads without an abort or a sanitizer report; a damaged file
// that cannot be read as it stands, a value outside its range and a member
// given twice are named in a warning with the file and the member. Seeded from
// the file's path, so every run damages the same bytes. A table of values that
// would change play shows each one kept at its default in the real scene.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../leer_archivo.hpp"
#include "engine/engine.hpp"
#include "engine/field_limits.hpp"
#include "stages/LevelGeneration.hpp"
#include "stages/TileGeneration.hpp"
#include "stages/controlMundoAsteroide.hpp"
#include "stages/generadorPractica.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kFlips = 10, kCuts = 6, kWrongTypes = 14, kDeep = 2, kValues = 6, kTwice = 2, kLong = 1;

struct Lines {
  std::vector<std::string> all;
  Lines() {
    setLogQuiet(true);
    setLogListener([this](LogLevel level, std::string_view text) {
      if (level != LogLevel::Info) all.emplace_back(text);
    });
  }
  ~Lines() {
    setLogListener({});
    setLogQuiet(false);
  }
  bool name(const std::string& file, const std::string& member = {}) const {
    for (const auto& l : all)
      if (l.find(file) != std::string::npos && l.find(member) != std::string::npos) return true;
    return false;
  }
};

// Scenes and object templates (the folders that hold other data are left out).
std::vector<std::string> damagedFiles() {
  std::vector<std::string> out;
  const fs::path root = ASTRO_RESOURCE_DIR;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::string rel = fs::relative(e.path(), root).generic_string();
    bool data = rel == "scenes/list.json";
    for (const char* folder : {"config/", "idiomas/", "animaciones/", "archivosDatas/"})
      data = data || rel.rfind(folder, 0) == 0;
    if (!data) out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A value of another JSON type than the one given.
Json otherType(const Json& v, std::mt19937_64& rng) {
  const Json choices[] = {Json(7), Json("x"), Json::array({1, 2}), Json::object({{"a", 1}}), Json(true), Json(nullptr)};
  for (;;) {
    const Json& c = choices[rng() % std::size(choices)];
    if (c.type() != v.type() && !(c.is_number() && v.is_number())) return c;
  }
}

// Every object in the document that has members, in document order.
void objectsIn(Json& j, std::vector<Json*>& out) {
  if (j.is_object() && !j.empty()) out.push_back(&j);
  if (j.is_structured())
    for (auto& child : j) objectsIn(child, out);
}

struct Mutation {
  std::string kind;
  std::string text;
  bool mustBeNamed;    // the loader cannot read it as it stands
  std::string member = {};  // when set, a warning names the file and this member
};

// The components of the document with at least one member of the wanted kind.
std::vector<Json*> componentsWith(Json& j, bool (*kind)(const Json&)) {
  std::vector<Json*> objects, out;
  objectsIn(j, objects);
  for (Json* o : objects) {
    if (!o->contains("type") || !(*o)["type"].is_string() || !Registry::find((*o)["type"].get<std::string>())) continue;
    for (auto it = o->begin(); it != o->end(); ++it)
      if (it.key() != "type" && kind(it.value())) {
        out.push_back(o);
        break;
      }
  }
  return out;
}
bool isNumber(const Json& v) { return v.is_number(); }
bool isArray(const Json& v) { return v.is_array() && !v.empty(); }
Json::iterator pick(Json& o, bool (*kind)(const Json&), std::mt19937_64& rng) {
  std::vector<Json::iterator> its;
  for (auto it = o.begin(); it != o.end(); ++it)
    if (it.key() != "type" && kind(it.value())) its.push_back(it);
  return its[rng() % its.size()];
}

std::vector<Mutation> mutations(const std::string& path, const std::string& original) {
  std::mt19937_64 rng(std::hash<std::string>{}(path));
  std::vector<Mutation> out;
  for (int i = 0; i < kFlips; ++i) {
    std::string t = original;
    t[rng() % t.size()] ^= static_cast<char>(1 + rng() % 255);
    out.push_back({"byte flip", t, Json::parse(t, nullptr, false, true).is_discarded(), {}});
  }
  for (int i = 0; i < kCuts; ++i) {
    std::string t = original.substr(0, rng() % original.size());
    out.push_back({"truncation", t, Json::parse(t, nullptr, false, true).is_discarded(), {}});
  }
  const Json doc = Json::parse(original, nullptr, false, true);
  for (int i = 0; i < kWrongTypes && doc.is_structured(); ++i) {
    Json j = doc;
    std::vector<Json*> objects;
    objectsIn(j, objects);
    if (objects.empty()) break;
    Json& o = *objects[rng() % objects.size()];
    auto it = std::next(o.begin(), static_cast<long>(rng() % o.size()));
    std::string member = it.key();
    it.value() = otherType(it.value(), rng);
    out.push_back({"member \"" + member + "\" of the wrong type", j.dump(1), false, {}});
  }
  // Numbers the game may not be able to use: negative counts, zero, huge values.
  const double values[] = {-1, -100000, 0, 2147483647, 1e9, 0.5};
  for (int i = 0; i < kValues && doc.is_structured(); ++i) {
    Json j = doc;
    auto comps = componentsWith(j, isNumber);
    if (comps.empty()) break;
    Json& o = *comps[rng() % comps.size()];
    auto it = pick(o, isNumber, rng);
    const double v = values[rng() % std::size(values)];
    it.value() = it.value().is_number_integer() && v == std::floor(v) ? Json(static_cast<int64_t>(v)) : Json(v);
    const std::string type = o["type"].get<std::string>();
    const bool outside = !fieldValueProblem(type, it.key(), it.value()).empty();
    out.push_back({"member \"" + it.key() + "\" set to " + it.value().dump(), j.dump(1), false,
                   outside ? it.key() : std::string()});
  }
  // A member given twice in one object: the first is used and the file is named.
  for (int i = 0; i < kTwice && doc.is_structured(); ++i) {
    Json j = doc;
    std::vector<Json*> objects;
    objectsIn(j, objects);
    if (objects.empty()) break;
    Json& o = *objects[rng() % objects.size()];
    const std::string member = std::next(o.begin(), static_cast<long>(rng() % o.size())).key();
    o["@@twice@@"] = otherType(o[member], rng);
    std::string t = j.dump(1);
    t.replace(t.find("\"@@twice@@\""), 11, "\"" + member + "\"");
    out.push_back({"member \"" + member + "\" given twice", t, false, member});
  }
  // An array of 20,000 entries where the game keeps a few.
  for (int i = 0; i < kLong && doc.is_structured(); ++i) {
    Json j = doc;
    auto comps = componentsWith(j, isArray);
    if (comps.empty()) break;
    Json& o = *comps[rng() % comps.size()];
    auto it = pick(o, isArray, rng);
    it.value() = Json(std::vector<Json>(20000, it.value().front()));
    out.push_back({"member \"" + it.key() + "\" with 20000 entries", j.dump(1), false, it.key()});
  }
  for (int i = 0; i < kDeep; ++i) {
    size_t depth = i == 0 ? 300 : 100000;
    size_t at = original.find(':', rng() % original.size());
    if (at == std::string::npos) at = original.find(':');
    if (at == std::string::npos) break;
    std::string t = original.substr(0, at + 1) + std::string(depth, '[') + std::string(depth, ']') + "," +
                    original.substr(at + 1);
    out.push_back({"nested " + std::to_string(depth) + " deep", t, true, {}});
  }
  return out;
}

// A copy of resources/ for the test to damage.
class CopiedResources : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = Resources::root();
    root_ = fs::temp_directory_path() / ("astro-damaged-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::copy(ASTRO_RESOURCE_DIR, root_, fs::copy_options::recursive);
    Resources::setRoot(root_.string());
  }
  void TearDown() override {
    Resources::setRoot(savedRoot_);
    fs::remove_all(root_);
  }
  fs::path root_;

 private:
  std::string savedRoot_;
};

class DamagedResource : public CopiedResources, public ::testing::WithParamInterface<std::string> {};

// Loads the scene, or builds the template in a small scene, and runs a few steps.
void loadAndRun(const std::string& rel) {
  World world;
  const bool scene = rel.rfind("scenes/", 0) == 0;
  const std::string name = fs::path(rel).replace_extension().generic_string();
  if (scene) {
    world.loadScene(name.substr(std::string("scenes/").size()));
  } else {
    world.createScene("damaged");
    world.instantiate(Template{name});
  }
  world.stepFixedFrames(5);
}

}  // namespace

TEST_P(DamagedResource, LoadsWithoutAbortAndNamesTheFile) {
  const std::string rel = GetParam();
  const fs::path file = root_ / rel;
  const std::string original = leerArchivo(file);
  ASSERT_FALSE(original.empty()) << rel;
  auto list = mutations(rel, original);
  EXPECT_GE(list.size(), static_cast<size_t>(kFlips + kCuts + kDeep)) << rel;
  int named = 0;
  for (const Mutation& m : list) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << m.text;
    Resources::clearCache();
    Random::seed(1);
    Lines lines;
    loadAndRun(rel);
    if (m.mustBeNamed) {
      EXPECT_TRUE(lines.name(rel)) << rel << ", " << m.kind << ": no warning names the file";
      ++named;
    }
    if (!m.member.empty()) {
      EXPECT_TRUE(lines.name(rel, m.member))
          << rel << ", " << m.kind << ": no warning names the file and the member";
      ++named;
    }
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
  std::printf("%s: %zu mutations, %d of them named\n", rel.c_str(), list.size(), named);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedResource, ::testing::ValuesIn(damagedFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string n;
                           for (char c : info.param) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

namespace {

// The first component of that type in the document.
Json* componentOf(Json& j, const std::string& type) {
  std::vector<Json*> objects;
  objectsIn(j, objects);
  for (Json* o : objects)
    if (o->contains("type") && (*o)["type"] == type) return o;
  return nullptr;
}

template <class T>
T* firstOf(World& w) {
  for (GameObject* o : w.allObjects())
    if (T* c = o->getComponent<T>()) return c;
  return nullptr;
}

}  // namespace

// Values a data file can set that would change play: each gets a warning that
// names the file and the member, and the real scene plays with the default.
TEST_F(CopiedResources, AValueTheGameCannotUseKeepsItsDefaultWithAWarning) {
  struct Case {
    const char* what;
    const char* file;       // under resources/
    const char* scene;      // loaded to play it
    const char* component;  // the type whose member is set
    const char* member;
    Json value;
    bool twice;  // given a second time instead of replaced
    std::function<void(World&)> check;
  };
  const Case cases[] = {
      {"a negative asteroid minimum", "scenes/asteroides.json", "asteroides", "controlMundoAsteroide",
       "cantidadMinAsteroides", -5, false,
       [](World& w) {
         auto* c = firstOf<controlMundoAsteroide>(w);
         ASSERT_NE(c, nullptr);
         EXPECT_GE(c->totalCantidadAsteroides, 100);
         EXPECT_LT(c->totalCantidadAsteroides, 110);
       }},
      {"an asteroid every step", "scenes/practica.json", "practica", "generadorPractica", "cadaAsteroide", 0, false,
       [](World& w) { EXPECT_FLOAT_EQ(firstOf<generadorPractica>(w)->cadaAsteroide, 1.2f); }},
      {"a spawn interval below none", "scenes/practica.json", "practica", "generadorPractica", "cadaEnemigo", -1,
       false, [](World& w) { EXPECT_FLOAT_EQ(firstOf<generadorPractica>(w)->cadaEnemigo, 3.0f); }},
      {"a tile side of 100,000 vertices", "scenes/planeta.json", "planeta", "TileGeneration", "verticesPorLado", 100000,
       false, [](World& w) { EXPECT_EQ(firstOf<TileGeneration>(w)->verticesPorLado, 11); }},
      {"a map 100,000 tiles wide", "scenes/planeta.json", "planeta", "LevelGeneration", "mapWidthInTiles", 100000,
       false, [](World& w) { EXPECT_EQ(firstOf<LevelGeneration>(w)->getmapWidthInTiles(), 5); }},
      {"a negative count of trees a tile", "scenes/planeta.json", "planeta", "TileGeneration", "totalArbolesTeja", -3,
       false, [](World& w) { EXPECT_EQ(firstOf<TileGeneration>(w)->totalArbolesTeja, 15); }},
      {"the landing pad given twice", "scenes/asteroides.json", "asteroides", "controlMundoAsteroide", "entradaMundo",
       Json{{"$ref", "/MobileSingleStickControl"}}, true,
       [](World& w) {
         GameObject* pad = w.find("entradaMundo", true);
         ASSERT_NE(pad, nullptr);
         EXPECT_FALSE(pad->activeSelf()) << "the first reference, the pad, is hidden at the start";
       }},
      {"a landing pad that is not there", "scenes/asteroides.json", "asteroides", "controlMundoAsteroide",
       "entradaMundo", Json{{"$ref", "/noSuchPad"}}, false, [](World&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = root_ / c.file;
    const std::string original = leerArchivo(file);
    Json j = Json::parse(original, nullptr, false, true);
    Json* comp = componentOf(j, c.component);
    ASSERT_NE(comp, nullptr);
    std::string text;
    if (c.twice) {
      (*comp)["@@twice@@"] = c.value;
      text = j.dump(1);
      text.replace(text.find("\"@@twice@@\""), 11, std::string("\"") + c.member + "\"");
    } else {
      (*comp)[c.member] = c.value;
      text = j.dump(1);
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    Resources::clearCache();
    Random::seed(1);
    Lines lines;
    {
      World world;
      ASSERT_TRUE(world.loadScene(c.scene));
      world.stepFixedFrames(60);
      c.check(world);
    }
    EXPECT_TRUE(lines.name(c.file, c.member))
        << "no warning names " << c.file << " and " << c.member;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
  }
}

// A list of 20,000 objects builds only as many as the game can hold, and says so.
TEST_F(CopiedResources, TwentyThousandCopiesOfAChildAreCutShortWithAWarning) {
  const fs::path file = root_ / "scenes/practica.json";
  const std::string original = leerArchivo(file);
  Json j = Json::parse(original, nullptr, false, true);
  Json copies = Json::array();
  for (int i = 0; i < 20000; ++i) copies.push_back(Json{{"name", "copia"}});
  j["objects"].push_back(Json{{"name", "muchos"}, {"children", copies}});
  std::ofstream(file, std::ios::binary | std::ios::trunc) << j.dump();
  Resources::clearCache();
  Lines lines;
  World world;
  ASSERT_TRUE(world.loadScene("practica"));
  world.stepFixedFrames(5);
  GameObject* muchos = world.find("muchos", true);
  ASSERT_NE(muchos, nullptr);
  EXPECT_EQ(muchos->transform().childCount(), 4096u);
  EXPECT_TRUE(lines.name("scenes/practica.json", "only the first 4096"));
  std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
}
