// Every scene and object template, damaged a few dozen ways (byte flips,
// truncation, members of the wrong JSON type, deep nesting), loads without an
// abort or a sanitizer report, and a damaged file that cannot be read as it
// stands is named in a warning. Seeded from the file's path, so every run
// damages the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kFlips = 10, kCuts = 6, kWrongTypes = 14, kDeep = 2;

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
  bool name(const std::string& file) const {
    for (const auto& l : all)
      if (l.find(file) != std::string::npos) return true;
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

std::string readAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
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
  bool mustBeNamed;  // the loader cannot read it as it stands
};

std::vector<Mutation> mutations(const std::string& path, const std::string& original) {
  std::mt19937_64 rng(std::hash<std::string>{}(path));
  std::vector<Mutation> out;
  for (int i = 0; i < kFlips; ++i) {
    std::string t = original;
    t[rng() % t.size()] ^= static_cast<char>(1 + rng() % 255);
    out.push_back({"byte flip", t, Json::parse(t, nullptr, false, true).is_discarded()});
  }
  for (int i = 0; i < kCuts; ++i) {
    std::string t = original.substr(0, rng() % original.size());
    out.push_back({"truncation", t, Json::parse(t, nullptr, false, true).is_discarded()});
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
    out.push_back({"member \"" + member + "\" of the wrong type", j.dump(1), false});
  }
  for (int i = 0; i < kDeep; ++i) {
    size_t depth = i == 0 ? 300 : 100000;
    size_t at = original.find(':', rng() % original.size());
    if (at == std::string::npos) at = original.find(':');
    if (at == std::string::npos) break;
    std::string t = original.substr(0, at + 1) + std::string(depth, '[') + std::string(depth, ']') + "," +
                    original.substr(at + 1);
    out.push_back({"nested " + std::to_string(depth) + " deep", t, true});
  }
  return out;
}

class DamagedResource : public ::testing::TestWithParam<std::string> {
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
  const std::string original = readAll(file);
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
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
  std::printf("%s: %zu mutations, %d of them unreadable and named\n", rel.c_str(), list.size(), named);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedResource, ::testing::ValuesIn(damagedFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string n;
                           for (char c : info.param) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });
