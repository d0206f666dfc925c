// The fields a scene or template gives a component: each member sets its field
// whatever the order of the members, unknown ones and values outside a
// declared range are warned about and keep the default, and a member given
// twice in the text is read once (the first).
#include "core_support.hpp"

#include "engine/field_limits.hpp"

using namespace engine;

namespace {

// A component of this test alone, so that its declared range touches no other test.
class Gauge : public Behaviour {
 public:
  std::string label = "?";
  int count = 0;
  float speed = 1.5f;
  std::vector<int> slots;
};

class FieldOrderTest : public OwnResourcesTest {
 protected:
  void SetUp() override {
    makeFolder("astro-fieldorder-");
    write("scenes/list.json", R"(["f"])");
    useFolder();
  }
  bool warned(const std::string& what) const {
    for (auto& l : lines)
      if (l.find(what) != std::string::npos) return true;
    return false;
  }
};

}  // namespace

ENGINE_TYPE(Gauge) {
  t.field("label", &Gauge::label);
  t.field("count", &Gauge::count);
  t.field("speed", &Gauge::speed);
  t.field("slots", &Gauge::slots);
}
[[maybe_unused]] static const bool gaugeLimited = limitField("Gauge", "count", 0, 10);

TEST_F(FieldOrderTest, EveryMemberSetsItsFieldInAnyOrder) {
  struct Case {
    const char* members;  // the members of the Gauge entry, after its type
    const char* label;
    int count;
    float speed;
    size_t slots;
    const char* warning;  // part of a warning that must be logged ("" for none)
  };
  const Case cases[] = {
      {R"("label": "a", "count": 2, "speed": 3, "slots": [1])", "a", 2, 3.0f, 1, ""},
      {R"("slots": [1, 2], "speed": 4, "count": 5, "label": "b")", "b", 5, 4.0f, 2, ""},
      {R"("count": 6, "label": "c", "slots": [], "speed": 0.5)", "c", 6, 0.5f, 0, ""},
      {R"("speed": 2, "nothing": 1, "label": "d")", "d", 0, 2.0f, 0, "has no field \"nothing\""},
      {R"("enabled": false, "count": 7)", "?", 7, 1.5f, 0, ""},
      {R"("fields": {"speed": 8, "label": "e"})", "e", 0, 8.0f, 0, ""},
      {R"("count": 99, "label": "f")", "f", 0, 1.5f, 0, "Gauge.count"},
      {R"("label": "g", "count": 3, "label": "h")", "g", 3, 1.5f, 0, ""},  // the first of the two is read
  };
  for (const Case& c : cases) {
    lines.clear();
    write("scenes/f.json", std::string(R"({"objects": [{"name": "R", "components": [{"type": "Gauge", )") +
                               c.members + "}]}]}");
    Resources::clearCache();
    World world;
    ASSERT_TRUE(world.loadScene("f")) << c.members;
    GameObject* o = world.find("R");
    ASSERT_TRUE(o) << c.members;
    auto* r = o->getComponent<Gauge>();
    ASSERT_TRUE(r) << c.members;
    EXPECT_EQ(r->label, c.label) << c.members;
    EXPECT_EQ(r->count, c.count) << c.members;
    EXPECT_EQ(r->speed, c.speed) << c.members;
    EXPECT_EQ(r->slots.size(), c.slots) << c.members;
    if (*c.warning)
      EXPECT_TRUE(warned(c.warning)) << c.members;
    else
      EXPECT_FALSE(warned("object \"R\"")) << c.members << ": nothing to warn about";
  }
}
