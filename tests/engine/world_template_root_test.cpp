// A template is built from its document in place: the pose its root gives is
// the caller's to use (instantiate at a pose ignores it, without a warning even
// when it is malformed), while its scale, its children's poses and everything
// else are read, and the document itself is left as it was.
#include <filesystem>
#include <fstream>

#include "core_support.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class TemplateRootTest : public OwnResourcesTest {
 protected:
  void SetUp() override {
    makeFolder("astro-template-root-");
    write("scenes/list.json", R"(["empty"])");
    write("scenes/empty.json", R"({"objects": []})");
    // Good pose members, malformed ones, and a root that is itself an instance.
    write("bits/posed.json", R"({"name": "Posed", "position": [5, 6, 7], "rotation": [0, 90, 0], "scale": [2, 2, 2],
      "children": [{"name": "Arm", "position": [1, 0, 0], "rotation": [0, 0, 90]}]})");
    write("bits/quat.json", R"({"name": "Quat", "rotationQuat": [0, 0.7071068, 0, 0.7071068], "position": [1, 1, 1]})");
    write("bits/broken.json", R"({"name": "Broken", "position": "here", "rotation": true, "rotationQuat": [0, 0, 0, 0],
      "children": [{"name": "Bad", "position": "there"}]})");
    write("bits/outer.json", R"({"template": "bits/posed", "name": "Outer", "position": [9, 9, 9]})");
    useFolder();
  }
  bool warned(const std::string& what) const {
    for (auto& l : lines)
      if (l.find(what) != std::string::npos) return true;
    return false;
  }
};

bool same(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-4f; }

}  // namespace

TEST_F(TemplateRootTest, TheRootPoseIsTheCallersAndTheRestIsRead) {
  World world;
  ASSERT_TRUE(world.loadScene("empty"));
  const glm::quat turn = eulerToQuat({0, 0, 0});
  for (int round = 0; round < 2; ++round) {  // the second build reads the same document again
    GameObject* o = world.instantiate(Template{"bits/posed"}, {1, 2, 3}, turn);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "Posed(Clone)");
    EXPECT_TRUE(same(o->transform().position(), {1, 2, 3})) << round;
    EXPECT_TRUE(same(o->transform().localScale(), {2, 2, 2})) << round << ": the root's scale is read";
    Transform* arm = o->transform().find("Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_TRUE(same(arm->localPosition(), {1, 0, 0})) << round << ": a child's pose is read";
    EXPECT_TRUE(same(arm->position(), {3, 2, 3})) << round;
  }
  // The pose-less calls take the document's own root pose.
  GameObject* own = world.instantiate(Template{"bits/posed"});
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(same(own->transform().position(), {5, 6, 7}));
  EXPECT_TRUE(same(own->transform().eulerAngles(), {0, 90, 0}));
  GameObject* quat = world.instantiate(Template{"bits/quat"}, {0, 0, 0}, turn);
  ASSERT_NE(quat, nullptr);
  EXPECT_TRUE(same(quat->transform().position(), {0, 0, 0}));
  EXPECT_TRUE(same(quat->transform().eulerAngles(), {0, 0, 0})) << "rotationQuat is the caller's too";
  // An instance at the root: its own pose members are the caller's as well.
  GameObject* outer = world.instantiate(Template{"bits/outer"}, {-1, 0, 0}, turn);
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->name(), "Outer(Clone)");
  EXPECT_TRUE(same(outer->transform().position(), {-1, 0, 0}));
  EXPECT_TRUE(same(outer->transform().localScale(), {2, 2, 2}));
  // The cached document still has everything it was read with.
  const Json* doc = Resources::templateJson("bits/posed");
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->contains("position"));
  EXPECT_TRUE(doc->contains("rotation"));
  EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(TemplateRootTest, AMalformedRootPoseIsNotWarnedButAChildsIs) {
  World world;
  ASSERT_TRUE(world.loadScene("empty"));
  GameObject* o = world.instantiate(Template{"bits/broken"}, {4, 0, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(same(o->transform().position(), {4, 0, 0}));
  EXPECT_FALSE(warned("member \"position\" is not")) ;
  EXPECT_FALSE(warned("\"rotation\""));
  EXPECT_FALSE(warned("rotationQuat"));
  EXPECT_TRUE(warned("object \"Bad\": member \"position\"")) << "a child's bad pose is still told";
  // Built as a scene object, the same document's root pose is read (and warned).
  lines.clear();
  write("scenes/empty.json", R"({"objects": [{"template": "bits/broken"}]})");
  Resources::clearCache();
  World again;
  ASSERT_TRUE(again.loadScene("empty"));
  EXPECT_TRUE(again.find("Broken"));
  EXPECT_TRUE(warned("object \"Broken\": member \"position\""));
  EXPECT_TRUE(warned("rotationQuat"));
}
