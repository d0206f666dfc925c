#pragma once
// Every component of a world filed under its dynamic type, so that a find by
// type walks only the components of the types that match it, not the world.
//
// Each type's list is kept in creation order: by the object's serial (objects
// are listed in the order they were made), then by the order the components
// were attached. A find over several types merges their lists in that order,
// so it answers exactly what a walk over every object would.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object.hpp"

namespace engine {

class ComponentIndex {
 public:
  struct Entry {
    uint64_t serial;  // the object's
    uint64_t seq;     // the attach count when the component was filed
    Component* component;
    GameObject* object;
    bool operator<(const Entry& o) const { return serial != o.serial ? serial < o.serial : seq < o.seq; }
  };
  // The components of one dynamic type, in creation order. An entry taken out
  // from amid the list is left empty (no component, no object; its key stays,
  // so the order holds) until a quarter of the list is empty, when the list
  // is closed up: objects that go oldest first do not move the list up each.
  struct Bucket {
    std::vector<Entry> entries;
    size_t tested = 0;  // how many of the queries made so far know whether this type matches
    size_t empty = 0;   // entries left empty
  };

  ComponentIndex() = default;
  ComponentIndex(const ComponentIndex&) = delete;
  ComponentIndex& operator=(const ComponentIndex&) = delete;

  // Files a component attached to an object of the world (its object is set).
  void add(Component& c);
  // Takes a component out (before it is deleted); harmless when not filed.
  void remove(Component& c);
  void clear();
  // Components filed now (tests).
  size_t size() const { return count_; }

  // The lists of every dynamic type that converts to T.
  template <class T>
  const std::vector<Bucket*>& bucketsFor() {
    const size_t id = queryId<T>();
    if (id >= queries_.size() || !queries_[id].made)
      makeQuery(id, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    return queries_[id].buckets;
  }

 private:
  struct Query {
    bool made = false;
    bool (*matches)(Component*) = nullptr;
    std::vector<Bucket*> buckets;
  };
  // A small number for each type asked about, the same in every world.
  static size_t nextQueryId();
  template <class T>
  static size_t queryId() {
    static const size_t id = nextQueryId();
    return id;
  }
  void makeQuery(size_t id, bool (*matches)(Component*));
  // Tells the queries made since the bucket was last asked whether its type matches them.
  void resolve(Bucket& b, Component& sample);

  std::unordered_map<std::type_index, std::unique_ptr<Bucket>> buckets_;
  // The same buckets by the address of the type's record (no name to hash).
  std::unordered_map<const std::type_info*, Bucket*> byAddress_;
  std::vector<Bucket*> bucketList_;    // in the order the types were first seen
  std::vector<Query> queries_;         // by query id
  std::vector<size_t> queryOrder_;     // query ids in the order they were made
  uint64_t seq_ = 0;
  size_t count_ = 0;
};

}  // namespace engine
