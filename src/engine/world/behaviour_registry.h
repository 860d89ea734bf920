#pragma once
// A list of behaviours in creation order (their objects' creation order, then
// the order they were added to the object), kept by World as behaviours start
// and stop running or die, so a frame pass visits only what it needs.
//
// A pass (ForEach) may change the list under it, with the result of walking the
// world in creation order: a behaviour added behind the pass's position is
// visited in that pass, one added before it is not, and a removed one is not
// visited. Removal leaves a hole that keeps its place, so a behaviour switched
// off and on again goes back into its old slot without moving the others.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

class BehaviourRegistry {
 public:
  BehaviourRegistry() = default;
  BehaviourRegistry(const BehaviourRegistry&) = delete;
  BehaviourRegistry& operator=(const BehaviourRegistry&) = delete;

  // The caller (World) makes sure a behaviour is added at most once and
  // removed only when present; the behaviour must be attached to its object.
  void Add(Behaviour& behaviour);
  void Remove(const Behaviour& behaviour);
  size_t Count() const { return live; }

  template <class Fn>
  void ForEach(Fn&& fn) {
    Pass pass(*this);
    for (; pass.index < entries.size(); ++pass.index)
      if (Behaviour* b = entries[pass.index].behaviour) fn(*b);
  }

  // The first listed behaviour for which pred is true, or null.
  template <class Pred>
  Behaviour* FindFirst(Pred&& pred) const {
    for (const Entry& e : entries)
      if (e.behaviour && pred(*e.behaviour)) return e.behaviour;
    return nullptr;
  }

 private:
  struct Key {
    uint64_t object;
    uint64_t component;
    friend bool operator<(const Key& a, const Key& b) {
      return a.object != b.object ? a.object < b.object : a.component < b.component;
    }
    friend bool operator==(const Key& a, const Key& b) = default;
  };
  struct Entry {
    Key key;
    Behaviour* behaviour;  // null: a hole
  };
  // A running ForEach; its position moves with the entries when one is inserted before it.
  struct Pass {
    explicit Pass(BehaviourRegistry& r);
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    BehaviourRegistry& registry;
    size_t index = 0;
  };

  static Key KeyOf(const Behaviour& behaviour);
  bool AtPass(size_t index) const;
  void CompactIfSparse();

  std::vector<Entry> entries;
  std::vector<Pass*> passes;
  size_t live = 0;
};

}  // namespace engine
