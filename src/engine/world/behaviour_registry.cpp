#include "engine/world/behaviour_registry.h"

#include <algorithm>

#include "engine/world/component.h"
#include "engine/world/game_object.h"

namespace engine {
namespace {
// Holes are squeezed out only when they outnumber the listed behaviours.
constexpr size_t kHolesKept = 16;
}  // namespace

BehaviourRegistry::Pass::Pass(BehaviourRegistry& r) : registry(r) { registry.passes.push_back(this); }

BehaviourRegistry::Pass::~Pass() {
  std::erase(registry.passes, this);
  registry.CompactIfSparse();
}

BehaviourRegistry::Key BehaviourRegistry::KeyOf(const Behaviour& behaviour) {
  return {behaviour.gameObject().CreationOrder(), behaviour.attachOrder};
}

bool BehaviourRegistry::AtPass(size_t index) const {
  return std::any_of(passes.begin(), passes.end(), [index](const Pass* p) { return p->index == index; });
}

void BehaviourRegistry::Add(Behaviour& behaviour) {
  const Key key = KeyOf(behaviour);
  ++live;
  if (entries.empty() || entries.back().key < key) {
    entries.push_back({key, &behaviour});
    return;
  }
  const auto at = std::lower_bound(entries.begin(), entries.end(), key,
                                   [](const Entry& e, const Key& k) { return e.key < k; });
  const size_t p = static_cast<size_t>(at - entries.begin());
  // A hole on either side of the place can take the behaviour without moving
  // anything. The one after it always can: a pass meets the slot exactly when
  // it would have met the behaviour. The one before it cannot while a pass
  // stands on it: the pass is done with that slot, and the behaviour comes later.
  if (p < entries.size() && !entries[p].behaviour) {
    entries[p] = {key, &behaviour};
    return;
  }
  if (p > 0 && !entries[p - 1].behaviour && !AtPass(p - 1)) {
    entries[p - 1] = {key, &behaviour};
    return;
  }
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(p), Entry{key, &behaviour});
  for (Pass* pass : passes)
    if (p <= pass->index) ++pass->index;
}

void BehaviourRegistry::Remove(const Behaviour& behaviour) {
  const Key key = KeyOf(behaviour);
  const auto at = std::lower_bound(entries.begin(), entries.end(), key,
                                   [](const Entry& e, const Key& k) { return e.key < k; });
  // Keys are unique (World numbers every attached component); the scan over
  // equal keys only guards against a component that joined some other way.
  for (auto it = at; it != entries.end() && it->key == key; ++it) {
    if (it->behaviour != &behaviour) continue;
    it->behaviour = nullptr;
    --live;
    CompactIfSparse();
    return;
  }
}

void BehaviourRegistry::CompactIfSparse() {
  if (!passes.empty()) return;
  const size_t holes = entries.size() - live;
  if (live == 0) {
    entries.clear();
  } else if (holes > kHolesKept && holes > live) {
    std::erase_if(entries, [](const Entry& e) { return !e.behaviour; });
  }
}

}  // namespace engine
