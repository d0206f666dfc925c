// The world's indexes: components by type and objects by tag answer in
// creation order and follow adds, removals, destroys and tag changes.
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core_support.hpp"

using namespace engine;

namespace {

class Part : public Behaviour {
 public:
  int id = 0;
};
class Wing : public Part {};
class Tail : public Part {};
// Not a component: found through a second base.
struct Marked {
  virtual ~Marked() = default;
  int mark = 7;
};
class MarkedWing : public Wing, public Marked {};
class Plain : public Component {};
class Fin : public Part {};
// Asked about for the first time in one test only.
class Keel : public Behaviour {
 public:
  int id = 0;
};

template <class T>
std::vector<int> ids(const std::vector<T*>& v) {
  std::vector<int> out;
  for (T* p : v) out.push_back(p->id);
  return out;
}

// What a walk over every object answers: the reference the index must match.
template <class T>
std::vector<T*> walk(const World& w, bool includeInactive) {
  std::vector<T*> out;
  for (GameObject* o : w.allObjects(true))
    if (includeInactive || o->activeInHierarchy())
      for (T* c : o->getComponents<T>()) out.push_back(c);
  return out;
}

}  // namespace

TEST_F(EngineTest, FindsByTypeInCreationOrderAcrossDerivedTypes) {
  GameObject* a = world.createObject("a");
  GameObject* b = world.createObject("b");
  GameObject* c = world.createObject("c");
  c->addComponent<Tail>()->id = 1;
  a->addComponent<Wing>()->id = 2;
  b->addComponent<Part>()->id = 3;
  a->addComponent<Tail>()->id = 4;  // later, on the oldest object: still first with a's other part
  c->addComponent<Wing>()->id = 5;
  EXPECT_EQ(ids(world.findObjectsOfType<Part>()), (std::vector<int>{2, 4, 3, 1, 5}));
  EXPECT_EQ(ids(world.findObjectsOfType<Wing>()), (std::vector<int>{2, 5}));
  EXPECT_EQ(ids(world.findObjectsOfType<Tail>()), (std::vector<int>{4, 1}));
  EXPECT_EQ(world.findObjectOfType<Part>()->id, 2);
  EXPECT_EQ(world.findObjectOfType<Tail>()->id, 4) << "the first in creation order, not the first filed";
  EXPECT_EQ(world.findObjectOfType<Plain>(), nullptr);
  EXPECT_TRUE(world.findObjectsOfType<Plain>().empty());
}

TEST_F(EngineTest, FindsByTypeThroughASecondBase) {
  GameObject* a = world.createObject("a");
  a->addComponent<Wing>()->id = 1;
  auto* mw = a->addComponent<MarkedWing>();
  mw->id = 2;
  mw->mark = 42;
  auto marked = world.findObjectsOfType<Marked>();
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(marked[0], static_cast<Marked*>(mw)) << "the pointer to the second base, adjusted";
  EXPECT_EQ(marked[0]->mark, 42);
  EXPECT_EQ(world.findObjectOfType<Marked>(), static_cast<Marked*>(mw));
  EXPECT_EQ(ids(world.findObjectsOfType<Wing>()), (std::vector<int>{1, 2}));
}

TEST_F(EngineTest, FindsByTypeSkipInactiveAndDoomedObjects) {
  GameObject* parent = world.createObject("parent");
  GameObject* child = world.createObject("child");
  child->transform().setParent(&parent->transform());
  GameObject* other = world.createObject("other");
  child->addComponent<Part>()->id = 1;
  other->addComponent<Part>()->id = 2;
  parent->setActive(false);
  EXPECT_EQ(ids(world.findObjectsOfType<Part>()), (std::vector<int>{2}));
  EXPECT_EQ(ids(world.findObjectsOfType<Part>(true)), (std::vector<int>{1, 2}));
  EXPECT_EQ(world.findObjectOfType<Part>()->id, 2);
  EXPECT_EQ(world.findObjectOfType<Part>(true)->id, 1);
  parent->setActive(true);
  world.destroy(parent);
  EXPECT_EQ(ids(world.findObjectsOfType<Part>(true)), (std::vector<int>{2})) << "doomed at once, children too";
  const size_t before = world.typeIndex().size();
  world.flushDestroyed();
  EXPECT_EQ(world.typeIndex().size(), before - 1) << "the deleted component left the index";
  EXPECT_EQ(ids(world.findObjectsOfType<Part>(true)), (std::vector<int>{2}));
}

TEST_F(EngineTest, FindsByTypeFollowRemovedComponents) {
  GameObject* a = world.createObject("a");
  auto* p = a->addComponent<Part>();
  p->id = 1;
  a->addComponent<Part>()->id = 2;
  a->removeComponent(p);
  EXPECT_EQ(ids(world.findObjectsOfType<Part>()), (std::vector<int>{1, 2})) << "removal takes effect at the end of the step";
  world.step(0.02);
  EXPECT_EQ(ids(world.findObjectsOfType<Part>()), (std::vector<int>{2}));
  EXPECT_EQ(world.typeIndex().size(), 1u);
}

TEST_F(EngineTest, FindsByTypeAskedBeforeTheTypeExists) {
  // Asked first, while no component of the type (or none at all) exists.
  EXPECT_TRUE(world.findObjectsOfType<Tail>().empty());
  GameObject* a = world.createObject("a");
  auto* w = a->addComponent<Wing>();
  w->id = 1;
  a->removeComponent(w);
  world.flushDestroyed();
  // The Wing list is empty now; a new question is asked while it is.
  EXPECT_TRUE(world.findObjectsOfType<Wing>().empty());
  EXPECT_TRUE(world.findObjectsOfType<Marked>().empty());
  a->addComponent<Wing>()->id = 2;
  a->addComponent<Tail>()->id = 3;
  a->addComponent<MarkedWing>()->id = 4;
  EXPECT_EQ(ids(world.findObjectsOfType<Wing>()), (std::vector<int>{2, 4}));
  EXPECT_EQ(ids(world.findObjectsOfType<Tail>()), (std::vector<int>{3}));
  EXPECT_EQ(world.findObjectsOfType<Marked>().size(), 1u);
}

TEST_F(EngineTest, FindsByTypeMatchAWalkOverEveryObject) {
  // Seeded random adds, removals, destroys, re-parenting and switching off,
  // checked after every move against a walk over the whole world.
  std::mt19937 rng(12345);
  std::vector<Ref<GameObject>> objs;
  int nextId = 0;
  auto pick = [&]() -> GameObject* {
    std::erase_if(objs, [](auto& r) { return !r; });
    if (objs.empty()) return nullptr;
    return objs[std::uniform_int_distribution<size_t>(0, objs.size() - 1)(rng)].get();
  };
  for (int move = 0; move < 600; ++move) {
    int what = std::uniform_int_distribution<int>(0, 9)(rng);
    GameObject* o = pick();
    if (what <= 1 || !o) {
      objs.push_back(world.createObject("o" + std::to_string(move)));
    } else if (what <= 4) {
      int kind = std::uniform_int_distribution<int>(0, 3)(rng);
      Part* p = kind == 0 ? o->addComponent<Part>() : kind == 1 ? o->addComponent<Wing>()
                        : kind == 2 ? static_cast<Part*>(o->addComponent<Tail>()) : o->addComponent<MarkedWing>();
      p->id = ++nextId;
    } else if (what == 5) {
      auto parts = o->getComponents<Part>();
      if (!parts.empty()) o->removeComponent(parts.front());
    } else if (what == 6) {
      world.destroy(o);
    } else if (what == 7) {
      GameObject* p = pick();
      if (p && p != o && !p->transform().isChildOf(o->transform())) o->transform().setParent(&p->transform());
    } else if (what == 8) {
      o->setActive(!o->activeSelf());
    } else {
      world.step(0.02);
    }
    for (bool inactive : {false, true}) {
      ASSERT_EQ(world.findObjectsOfType<Part>(inactive), walk<Part>(world, inactive)) << "move " << move;
      ASSERT_EQ(world.findObjectsOfType<Wing>(inactive), walk<Wing>(world, inactive)) << "move " << move;
      ASSERT_EQ(world.findObjectsOfType<Marked>(inactive), walk<Marked>(world, inactive)) << "move " << move;
      auto all = walk<Tail>(world, inactive);
      ASSERT_EQ(world.findObjectOfType<Tail>(inactive), all.empty() ? nullptr : all.front()) << "move " << move;
    }
  }
}

// Objects that go oldest first, newest first and from amid the list, among
// many of one type: every find answers the ones left, in creation order,
// while the list holds the places of those gone and after it closes up; a
// question first asked while the oldest places are empty finds the rest.
TEST_F(EngineTest, FindsByTypeFollowObjectsGoingOldestFirstAmongMany) {
  std::vector<GameObject*> objects;
  std::vector<int> left;
  for (int i = 0; i < 40; ++i) {
    GameObject* o = world.createObject("f" + std::to_string(i));
    o->addComponent<Fin>()->id = i;
    objects.push_back(o);
    left.push_back(i);
  }
  auto destroy = [&](int id) {
    world.destroy(objects[static_cast<size_t>(id)]);
    world.flushDestroyed();
    std::erase(left, id);
  };
  auto check = [&](const std::string& when) {
    EXPECT_EQ(ids(world.findObjectsOfType<Fin>()), left) << when;
    EXPECT_EQ(ids(world.findObjectsOfType<Part>()), left) << when;
    Fin* first = world.findObjectOfType<Fin>();
    EXPECT_EQ(first ? first->id : -1, left.empty() ? -1 : left.front()) << when;
    EXPECT_EQ(world.typeIndex().size(), left.size()) << when;
  };
  for (int id = 0; id < 6; ++id) {
    destroy(id);
    check("oldest first, " + std::to_string(id));
  }
  EXPECT_EQ(ids(world.findObjectsOfType<Keel>()), std::vector<int>{}) << "asked first with the oldest places empty";
  Keel* keel = objects[10]->addComponent<Keel>();
  keel->id = 100;
  EXPECT_EQ(ids(world.findObjectsOfType<Keel>()), std::vector<int>{100});
  objects[10]->removeComponent(keel);
  world.flushDestroyed();
  EXPECT_EQ(ids(world.findObjectsOfType<Keel>()), std::vector<int>{});
  destroy(39);
  destroy(20);
  destroy(38);
  check("newest, from amid, newest again");
  for (int id = 6; id < 30; ++id) {
    if (id == 10 || id == 20) continue;
    destroy(id);
    check("oldest first again, " + std::to_string(id));
  }
  GameObject* late = world.createObject("late");
  late->addComponent<Fin>()->id = 50;
  left.push_back(50);
  check("one made after");
  for (int id : std::vector<int>(left)) {
    if (id == 50) continue;
    destroy(id);
  }
  world.destroy(late);
  world.flushDestroyed();
  left.clear();
  check("all gone");
}

TEST_F(EngineTest, TagIndexFollowsTagChangesAndDestroysInCreationOrder) {
  GameObject* a = world.createObject("a");
  GameObject* b = world.createObject("b");
  GameObject* c = world.createObject("c");
  c->setTag("Enemy");
  b->setTag("Enemy");
  EXPECT_EQ(world.findAllWithTag("Enemy"), (std::vector<GameObject*>{b, c}));
  a->setTag("Enemy");  // the oldest, tagged last: still first
  EXPECT_EQ(world.findAllWithTag("Enemy"), (std::vector<GameObject*>{a, b, c}));
  EXPECT_EQ(world.findWithTag("Enemy"), a);
  b->setTag("Friend");
  EXPECT_EQ(world.findAllWithTag("Enemy"), (std::vector<GameObject*>{a, c}));
  EXPECT_EQ(world.findAllWithTag("Friend"), (std::vector<GameObject*>{b}));
  a->setActive(false);
  EXPECT_EQ(world.findWithTag("Enemy"), c);
  EXPECT_EQ(world.findWithTag("Enemy", true), a);
  world.destroy(c);
  EXPECT_EQ(world.findAllWithTag("Enemy"), std::vector<GameObject*>{}) << "a doomed object is not found";
  world.flushDestroyed();
  EXPECT_EQ(world.findAllWithTag("Enemy", true), (std::vector<GameObject*>{a}));
  GameObject* d = world.createObject("d");
  d->setTag("Enemy");
  a->setActive(true);
  EXPECT_EQ(world.findAllWithTag("Enemy"), (std::vector<GameObject*>{a, d}));
  EXPECT_EQ(world.findAllWithTag("Untagged"), (std::vector<GameObject*>{}));
  EXPECT_EQ(world.findAllWithTag("nobody"), (std::vector<GameObject*>{}));
}

// Tags of every length the look-up reads differently (shorter than a word, a
// word, a word and a bit, two words, longer), with look-alikes that share all
// but one byte or differ only in length: each finds its own object alone.
TEST_F(EngineTest, TagsThatDifferInOneByteOrInLengthFindTheirOwnObjects) {
  const std::vector<std::string> tags = {"a",         "b",          "ab",        "enemigo",
                                         "enemigo1",  "enemigo2",  "enemigo10",  "enemigo20", "xnemigo10",
                                         "disparar_e", "disparar_enemigo", "disparar_enemigx", "disparar_enemigo!",
                                         "golpeCabezaBoss", "golpeCuerpoBoss", "golpeColaBoss"};
  std::vector<GameObject*> objects;
  for (const std::string& t : tags) {
    GameObject* o = world.createObject("o" + t);
    o->setTag(t);
    objects.push_back(o);
  }
  for (size_t i = 0; i < tags.size(); ++i) {
    SCOPED_TRACE(tags[i]);
    EXPECT_EQ(world.findWithTag(tags[i]), objects[i]);
    EXPECT_EQ(world.findAllWithTag(tags[i]), (std::vector<GameObject*>{objects[i]}));
    std::string longer = tags[i] + "z";
    EXPECT_EQ(world.findWithTag(longer), nullptr);
  }
  EXPECT_EQ(world.findWithTag(std::string_view("enemigo1\0", 9)), nullptr) << "a zero byte counts";
}

// A tag asked for before anyone wears it, and a name buffer asked again after
// its letters changed, answer what the objects wear now.
TEST_F(EngineTest, ATagAskedAgainAnswersWhatTheObjectsWearNow) {
  std::string name = "enemigo1";
  EXPECT_EQ(world.findWithTag(name), nullptr);
  EXPECT_EQ(world.findAllWithTag(name), std::vector<GameObject*>{});
  GameObject* one = world.createObject("one");
  one->setTag("enemigo1");
  GameObject* two = world.createObject("two");
  two->setTag("enemigo2");
  EXPECT_EQ(world.findWithTag(name), one) << "tagged after it was first asked";
  name[7] = '2';  // the same letters in memory, another tag
  EXPECT_EQ(world.findWithTag(name), two);
  std::vector<GameObject*> into{one};
  world.findAllWithTag(name, into);
  EXPECT_EQ(into, std::vector<GameObject*>{two});
  name[7] = '3';
  EXPECT_EQ(world.findWithTag(name), nullptr);
  two->setTag("enemigo3");
  EXPECT_EQ(world.findWithTag(name), two);
  EXPECT_EQ(world.findWithTag("enemigo2"), nullptr);
  name.resize(7);  // "enemigo": the same start, shorter
  EXPECT_EQ(world.findWithTag(name), nullptr);
  world.destroy(two);
  world.flushDestroyed();
  EXPECT_EQ(world.findWithTag("enemigo3"), nullptr);
}
