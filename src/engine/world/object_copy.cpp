/*
 * Copies a live object tree in passes: list the originals, make an object and transform for each,
 * clone the components, then redirect references. The list index ties the passes together, since
 * made[i] is the copy of originals[i]. The CopyMap fills up along the way and is first read in the
 * reference pass. Placing the root comes last.
 */
#include "engine/world/object_copy.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "engine/world/game_object.h"
#include "engine/world/guard.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

std::string TypeName(const Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : mangled;
  // The demangler's buffer comes from malloc; on failure it is null, which free accepts.
  std::free(readable);
  return name;
}

struct Original {
  const GameObject* object;
  int parent;  // index in the list, -1 for the root
};

// The subtree as it stands before anything is made, parent before children:
// a copy placed inside its own original must not be copied again.
std::vector<Original> Subtree(const GameObject& root) {
  std::vector<Original> list;
  std::vector<Original> stack{{&root, -1}};
  while (!stack.empty()) {
    const Original next = stack.back();
    stack.pop_back();
    const int index = static_cast<int>(list.size());
    list.push_back(next);
    const auto& children = next.object->transform().Children();
    // Pushed in reverse so that the first child is popped first. For A with children B and C, and
    // D under B, the list is A, B, D, C with parents -1, 0, 1, 0.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if ((*it)->gameObject().IsAlive()) stack.push_back({&(*it)->gameObject(), index});
  }
  return list;
}

}  // namespace

GameObject* World::CopyObject(const GameObject& original, Transform* parent, CopyMap& copies) {
  if (!original.IsAlive()) {
    Log::Error("cannot copy destroyed object '" + original.name + "'");
    return nullptr;
  }
  if (parent && !parent->IsAlive()) {
    Log::Error("cannot copy '" + original.name + "' under destroyed object '" + parent->name() + "'");
    return nullptr;
  }
  const std::vector<Original> originals = Subtree(original);

  // Hooks wait for the copy to be whole, as they do for a template.
  BuildScope scope;
  std::vector<GameObject*> made;
  made.reserve(originals.size());
  for (const Original& entry : originals) {
    const GameObject& from = *entry.object;
    GameObject* to = CreateObject(from.name);
    if (!to) return nullptr;  // the game is quitting; CreateObject logged it
    to->layer = from.layer;
    to->tag = from.tag;
    to->activeFlag = from.activeFlag;
    const Transform& fromT = from.transform();
    Transform& toT = to->transform();
    toT.localPos = fromT.localPos;
    toT.localRot = fromT.localRot;
    toT.localScl = fromT.localScl;
    toT.eulerHint = fromT.eulerHint;
    // A parent precedes its children in the list, so its copy is already in made.
    if (entry.parent >= 0) Reparent(toT, &made[static_cast<size_t>(entry.parent)]->transform());
    copies.Add(from, *to);
    copies.Add(fromT, toT);
    made.push_back(to);
  }

  std::vector<Component*> copied;
  for (size_t i = 0; i < originals.size(); ++i) {
    const GameObject& from = *originals[i].object;
    for (size_t k = 0; k < from.components.size(); ++k) {
      const Component& component = *from.components[k];
      // The transform's values were copied field by field above.
      if (&component == from.transformComponent || !component.IsAlive()) continue;
      std::unique_ptr<Component> copy;
      Guarded("copy of a component of '" + from.name + "'", [&] { copy = component.Clone(); });
      if (!copy) {
        Log::Warning("the copy of '" + original.name + "' leaves out " + TypeName(component) + " of '" + from.name +
                     "': it cannot be copied");
        continue;
      }
      // Taken before the move, which empties copy; a component that Attach refuses never enters
      // the map.
      Component& raw = *copy;
      if (!Attach(*made[i], std::move(copy))) continue;
      copies.Add(component, raw);
      copied.push_back(&raw);
    }
  }
  // Runs once the map is full, so a reference to a component copied later is found too.
  for (Component* c : copied)
    Guarded("references of a copy on '" + c->name() + "'", [&] { c->RemapReferences(copies); });

  GameObject* root = made.front();
  Transform& rootT = root->transform();
  // Without a parent the copy stays at the root, where the original's local values would act as
  // world ones. A child at local x 1 under an unrotated, unscaled parent at x 10 is therefore put
  // at x 11.
  if (parent) {
    Reparent(rootT, parent);
  } else if (original.transform().parent()) {
    rootT.SetPosition(original.transform().position());
    rootT.SetRotation(original.transform().rotation());
  }
  return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  CopyMap copies;
  return World::CopyObject(original, parent, copies);
}

}  // namespace engine
