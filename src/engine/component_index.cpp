#include "engine/component_index.hpp"

#include <algorithm>
#include <atomic>

namespace engine {

size_t ComponentIndex::nextQueryId() {
  static std::atomic<size_t> next{0};
  return next++;
}

void ComponentIndex::add(Component& c) {
  // The type's record is found by its address first; a type known under a
  // second record (one per shared library) is found by name once and noted.
  Bucket*& known = byAddress_[&typeid(c)];
  if (!known) {
    auto& slot = buckets_[std::type_index(typeid(c))];
    if (!slot) {
      slot = std::make_unique<Bucket>();
      bucketList_.push_back(slot.get());
    }
    known = slot.get();
  }
  Bucket& b = *known;
  Entry e{c.gameObject().serial(), ++seq_, &c, &c.gameObject()};
  c.indexBucket_ = &b;
  c.indexSeq_ = e.seq;
  // Nearly always the newest: it goes last.
  if (b.entries.empty() || b.entries.back() < e)
    b.entries.push_back(e);
  else
    b.entries.insert(std::upper_bound(b.entries.begin(), b.entries.end(), e), e);
  ++count_;
  if (b.tested < queryOrder_.size()) resolve(b, c);
}

void ComponentIndex::remove(Component& c) {
  auto* b = static_cast<Bucket*>(c.indexBucket_);
  if (!b) return;
  c.indexBucket_ = nullptr;
  std::vector<Entry>& entries = b->entries;
  Entry key{c.gameObject().serial(), c.indexSeq_, &c, &c.gameObject()};
  auto it = std::lower_bound(entries.begin(), entries.end(), key);
  // Not where its key says (never expected): look for it.
  if (it == entries.end() || it->component != &c)
    it = std::find_if(entries.begin(), entries.end(), [&](const Entry& x) { return x.component == &c; });
  if (it == entries.end()) return;
  --count_;
  if (it + 1 == entries.end()) {
    // The last: it goes, and the empty entries before it.
    entries.pop_back();
    while (!entries.empty() && !entries.back().component) {
      entries.pop_back();
      --b->empty;
    }
    return;
  }
  it->component = nullptr;
  it->object = nullptr;
  if (++b->empty * 4 > entries.size()) {
    std::erase_if(entries, [](const Entry& e) { return !e.component; });
    b->empty = 0;
  }
}

void ComponentIndex::clear() {
  for (Bucket* b : bucketList_)
    for (Entry& e : b->entries)
      if (e.component) e.component->indexBucket_ = nullptr;
  buckets_.clear();
  byAddress_.clear();
  bucketList_.clear();
  for (Query& q : queries_) q.buckets.clear();
  queries_.clear();
  queryOrder_.clear();
  count_ = 0;
}

void ComponentIndex::makeQuery(size_t id, bool (*matches)(Component*)) {
  if (id >= queries_.size()) queries_.resize(id + 1);
  Query& q = queries_[id];
  q.made = true;
  q.matches = matches;
  q.buckets.clear();
  queryOrder_.push_back(id);
  // A type with no component now is asked when its next one comes. (The
  // last entry of a list is never an empty one.)
  for (Bucket* b : bucketList_)
    if (!b->entries.empty()) resolve(*b, *b->entries.back().component);
}

void ComponentIndex::resolve(Bucket& b, Component& sample) {
  for (; b.tested < queryOrder_.size(); ++b.tested) {
    Query& q = queries_[queryOrder_[b.tested]];
    if (q.matches(&sample)) q.buckets.push_back(&b);
  }
}

}  // namespace engine
