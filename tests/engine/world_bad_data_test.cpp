// Scenes and templates with members of the wrong JSON type: the object loads
// without the member (or is skipped), a warning names the file and the object,
// and the rest of the scene loads.
#include <filesystem>
#include <fstream>

#include "core_support.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test a resource folder of its own with templates that are bad in different ways.
// Tests write a scene there, load it into a new world and search the captured log lines for the
// expected warning.
class BadDataTest : public OwnResourcesTest {
 protected:
  void SetUp() override {
    makeFolder("astro-baddata-");
    write("scenes/list.json", R"(["bad"])");
    // The bad layer sits in the template, so its warning has to name this file and not the scene
    // that uses it.
    write("bits/part.json", R"({"name": "Part", "layer": "x", "components": [{"type": "Recorder", "label": "p"}]})");
    // Balanced brackets 300 levels deep: the syntax is valid, so only a limit on nesting can
    // reject it.
    write("bits/deep.json", std::string(300, '[') + std::string(300, ']'));
    useFolder();
  }
  // The warnings that name this file (and the object, when given).
  bool warned(const std::string& file, const std::string& object, const std::string& what) const {
    // All three texts must be in the same line. An empty text is found in any line, so passing ""
    // for the object leaves that part unchecked.
    for (auto& l : lines)
      if (l.find(file) != std::string::npos && l.find(object) != std::string::npos && l.find(what) != std::string::npos)
        return true;
    return false;
  }
  std::string dump() const {
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
  }
};

}  // namespace

TEST_F(BadDataTest, WrongMemberTypesAreWarnedAndIgnored) {
  struct Case {
    const char* object;  // one entry of the scene's object list
    const char* found;   // the object that loads ("" when it is skipped)
    const char* file;    // the file the warning names
    const char* named;   // the object the warning names
    const char* what;    // part of the warning
  };
  // Most entries lose only the bad member and load under their own name; the one without a usable
  // name becomes "GameObject". An empty found name means the whole entry is dropped, as for a
  // missing template or a plain string. A bad child does not cost its parent: K loads although its
  // child 3 is refused.
  const Case cases[] = {
      {R"({"name": 5})", "GameObject", "scenes/bad.json", "(unnamed)", "member \"name\" is not a string"},
      {R"({"name": "T", "tag": ["a"]})", "T", "scenes/bad.json", "\"T\"", "member \"tag\""},
      {R"({"name": "L", "layer": "3"})", "L", "scenes/bad.json", "\"L\"", "member \"layer\" is not a whole number"},
      {R"({"name": "L", "layer": 99})", "L", "scenes/bad.json", "\"L\"", "layer 99 is outside"},
      {R"({"name": "A", "active": "no"})", "A", "scenes/bad.json", "\"A\"", "member \"active\""},
      {R"({"name": "P", "position": "here"})", "P", "scenes/bad.json", "\"P\"", "member \"position\""},
      {R"({"name": "Q", "rotationQuat": [0, "a", 0, 1]})", "Q", "scenes/bad.json", "\"Q\"", "rotationQuat"},
      {R"({"name": "Q", "rotationQuat": [0, 0, 0, 0]})", "Q", "scenes/bad.json", "\"Q\"", "rotationQuat"},
      {R"({"name": "R", "rotation": true})", "R", "scenes/bad.json", "\"R\"", "member \"rotation\""},
      {R"({"name": "S", "scale": [1, 2]})", "S", "scenes/bad.json", "\"S\"", "member \"scale\""},
      {R"({"name": "C", "components": {"type": "Recorder"}})", "C", "scenes/bad.json", "\"C\"", "\"components\""},
      {R"({"name": "C", "components": [{"type": 7}]})", "C", "scenes/bad.json", "\"C\"", "has no type"},
      {R"({"name": "C", "components": [{"type": "Nope"}]})", "C", "scenes/bad.json", "\"C\"", "unknown component"},
      {R"({"name": "F", "components": [{"type": "Recorder", "fields": [1]}]})", "F", "scenes/bad.json", "\"F\"",
       "\"fields\""},
      {R"({"name": "F", "components": [{"type": "Recorder", "count": "x"}]})", "F", "scenes/bad.json", "\"F\"",
       "Recorder.count"},
      {R"({"name": "K", "children": {"name": "x"}})", "K", "scenes/bad.json", "\"K\"", "member \"children\""},
      {R"({"name": "K", "children": [3]})", "K", "scenes/bad.json", "", "not a JSON object"},
      {R"({"name": "N", "template": 12})", "N", "scenes/bad.json", "\"N\"", "member \"template\""},
      {R"({"name": "M", "template": "bits/missing"})", "", "scenes/bad.json", "\"M\"", "not found"},
      {R"({"template": "bits/part"})", "Part", "bits/part.json", "\"Part\"", "member \"layer\""},
      {R"({"template": "bits/deep"})", "", "bits/deep.json", "", "nests deeper"},
      {R"("just text")", "", "scenes/bad.json", "", "not a JSON object"},
  };
  for (const Case& c : cases) {
    // Without this, a warning from an earlier case could satisfy the check for this one.
    lines.clear();
    // Witness comes after the bad entry, so it exists only if loading went on past it.
    write("scenes/bad.json", std::string(R"({"objects": [)") + c.object + R"(, {"name": "Witness"}]})");
    // Each case rewrites the same path, so a cached copy would bring back the previous scene.
    Resources::clearCache();
    World world;
    ASSERT_TRUE(world.loadScene("bad")) << c.object;
    EXPECT_TRUE(world.find("Witness")) << c.object << ": the rest of the scene loads";
    if (*c.found) {
      EXPECT_TRUE(world.find(c.found)) << c.object;
    }
    // The exact count also catches extra objects: for K with an object as "children", 2 means that
    // K and Witness loaded and no child "x" was made.
    EXPECT_EQ(world.objectCount(), *c.found ? 2u : 1u) << c.object << "\n" << dump();
    EXPECT_TRUE(warned(c.file, c.named, c.what)) << c.object << "\n" << dump();
  }
}

TEST_F(BadDataTest, BadSceneDocumentsLoadNothingAndSaySo) {
  struct Case {
    const char* text;
    const char* what;
  };
  // The cases cover a wrong shape, a step of the wrong type or out of range, and text that breaks
  // off before its end.
  const Case cases[] = {
      {R"({"objects": {"name": "A"}})", "no object list"},
      {R"(12)", "no object list"},
      {R"({"objects": [], "fixedDeltaTime": "fast"})", "fixedDeltaTime"},
      {R"({"objects": [], "fixedDeltaTime": -1})", "fixedDeltaTime"},
      {R"({"objects": [], "fixedDeltaTime": 1e300})", "fixedDeltaTime"},
      {R"({"objects": [)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    lines.clear();
    write("scenes/bad.json", c.text);
    Resources::clearCache();
    World world;
    world.loadScene("bad");
    EXPECT_EQ(world.objectCount(), 0u) << c.text;
    // 20000 microseconds is a step of 0.02 seconds; a refused fixedDeltaTime must leave it in
    // place, not store a negative or overflowing number.
    EXPECT_EQ(world.fixedStepMicros(), 20000) << c.text;
    // No object is involved here, so the object text is empty and only the file and the reason are
    // matched.
    EXPECT_TRUE(warned("bad", "", c.what)) << c.text << "\n" << dump();
  }
}
