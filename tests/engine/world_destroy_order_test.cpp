// Destroying objects takes exactly the doomed ones out of the world's object
// list and keeps the others in creation order, whatever the way they go.
#include <map>
#include <string>

#include "core_support.hpp"

using namespace engine;

namespace {

// Destroys another object from its own onDestroy.
class TakesAlong : public Behaviour {
 public:
  Ref<GameObject> other;
  void onDestroy() override {
    if (other) engine::destroy(other.get());
  }
};

std::string names(const World& w) {
  std::string out;
  for (GameObject* o : w.allObjects(true)) out += (out.empty() ? "" : " ") + o->name();
  return out;
}

}  // namespace

TEST_F(EngineTest, DestroyedObjectsLeaveTheRestInCreationOrder) {
  struct Row {
    const char* how;
    std::vector<const char*> doomed;  // destroyed in this order in one step
    const char* parentOfD;            // "" leaves d a root
    bool cTakesAlongF;                // c's onDestroy destroys f
    const char* left;
  };
  const Row rows[] = {
      {"the first", {"a"}, "", false, "b c d e f"},
      {"a middle one", {"c"}, "", false, "a b d e f"},
      {"the last", {"f"}, "", false, "a b c d e"},
      {"several out of order", {"e", "b"}, "", false, "a c d f"},
      {"all of them", {"f", "a", "c", "b", "e", "d"}, "", false, ""},
      {"the same one twice", {"c", "c"}, "", false, "a b d e f"},
      {"a parent takes a child made before it", {"e"}, "e", false, "a b c f"},
      {"a child and then its parent", {"d", "b"}, "b", false, "a c e f"},
      {"a parent and then its child", {"b", "d"}, "b", false, "a c e f"},
      {"one that goes in another's onDestroy", {"c"}, "", true, "a b d e"},
      {"the first, with one going in its onDestroy", {"c", "a"}, "", true, "b d e"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.how);
    World w;
    std::map<std::string, GameObject*> by;
    for (const char* n : {"a", "b", "c", "d", "e", "f"}) by[n] = w.createObject(n);
    if (*r.parentOfD) by["d"]->transform().setParent(&by[r.parentOfD]->transform());
    if (r.cTakesAlongF) by["c"]->addComponent<TakesAlong>()->other = by["f"];
    Ref<GameObject> kept[6];
    int i = 0;
    for (auto& [n, o] : by) kept[i++] = o;
    for (const char* n : r.doomed) w.destroy(by[n]);
    w.step(0.02);
    EXPECT_EQ(names(w), r.left);
    // Exactly the ones listed are gone, and the list agrees with what a Ref says.
    for (auto& ref : kept) {
      if (!ref) continue;
      EXPECT_NE(std::string(r.left).find(ref->name()), std::string::npos) << ref->name();
    }
    EXPECT_EQ(w.objectCount(), w.allObjects(true).size());
    // New objects go on after the survivors.
    w.createObject("g");
    EXPECT_EQ(names(w), std::string(r.left) + (*r.left ? " g" : "g"));
  }
}
