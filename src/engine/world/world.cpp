#include "engine/world/world.h"

#include <algorithm>
#include <exception>

#include "engine/world/behaviour_registry.h"
#include "engine/world/game_object.h"
#include "engine/world/guard.h"
#include "engine/world/log.h"
#include "engine/world/routine.h"
#include "engine/world/running_behaviour.h"
#include "engine/world/timed_calls.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<GameObject>> objects;  // in creation order
uint64_t nextCreationOrder = 1;
uint64_t nextAttachOrder = 1;
int buildDepth = 0;
std::vector<Ref<Behaviour>> held;        // created inside a builder, hooks not yet run
std::vector<GameObject*> destroyedRoots;  // dead, still owned by `objects` until flushed
std::vector<Component*> destroyedComponents;
std::vector<GameObject*> markedDead;     // every object that died since the last flush
std::vector<Behaviour*> startSnapshot;
bool creationRefused = false;

// What each frame pass walks, so that its cost follows what runs rather than
// the size of the world. A behaviour is listed from its OnEnable to its
// OnDisable (or its death): for Start until it has started, for each per-frame
// hook unless that hook turned out to be the empty default. The passes still
// check what a walk over the whole world would have checked.
BehaviourRegistry waitingForStart;
BehaviourRegistry updating;
BehaviourRegistry lateUpdating;
BehaviourRegistry drawingGUI;

// Behaviour::listings bits: which registries hold the behaviour.
constexpr uint8_t kListedForStart = 1;
constexpr uint8_t kListedForUpdate = 2;
constexpr uint8_t kListedForLateUpdate = 4;
constexpr uint8_t kListedForGUI = 8;
constexpr uint8_t kListedRunning = 16;   // in its module's registry while running
constexpr uint8_t kListedAttached = 32;  // in its module's registry while attached

std::vector<GameObject*> ChildObjects(const GameObject& object) {
  std::vector<GameObject*> out;
  for (Transform* child : object.transform().Children()) out.push_back(&child->gameObject());
  return out;
}

}  // namespace

void World::CallHook(Behaviour& behaviour, void (Behaviour::*hook)(), std::string_view hookName) {
  const RunningBehaviour::Scope running(behaviour);
  try {
    (behaviour.*hook)();
  } catch (const std::exception& e) {
    Log::Write(LogLevel::Exception,
               std::string(hookName) + " of '" + behaviour.name() + "': " + e.what());
  } catch (...) {
    Log::Write(LogLevel::Exception, std::string(hookName) + " of '" + behaviour.name() + "': unknown exception");
  }
}

class Hooks;

namespace {

void Wake(Behaviour& b);
void Sleep(Behaviour& b);

void ActivateSubtree(GameObject& object) {
  if (!object.IsAlive() || !object.activeInHierarchy()) return;
  for (size_t k = 0; k < object.Components().size(); ++k)
    if (Behaviour* b = object.Components()[k]->AsBehaviour()) Wake(*b);
  for (GameObject* child : ChildObjects(object)) ActivateSubtree(*child);
}

void DeactivateSubtree(GameObject& object) {
  // A destroyed object's OnDisable runs with its OnDestroy at the end of the frame.
  if (!object.IsAlive()) return;
  for (size_t k = 0; k < object.Components().size(); ++k)
    if (Behaviour* b = object.Components()[k]->AsBehaviour()) Sleep(*b);
  for (GameObject* child : ChildObjects(object)) DeactivateSubtree(*child);
}

}  // namespace

// Hook bookkeeping lives in World (a friend of Behaviour); these wrappers keep the
// anonymous helpers above short.
class Hooks {
 public:
  static void Wake(Behaviour& b) {
    if (!b.IsAlive() || b.heldBack || !b.gameObject().activeInHierarchy()) return;
    if (!b.awoken) {
      b.awoken = true;
      World::CallHook(b, &Behaviour::Awake, "Awake");
    }
    if (b.IsAlive() && b.enabledSelf && !b.enableCalled && b.gameObject().activeInHierarchy()) {
      BeginRunning(b);
      World::CallHook(b, &Behaviour::OnEnable, "OnEnable");
    }
  }
  static void Sleep(Behaviour& b) {
    // An earlier OnDisable may have switched the object back on: then the rest
    // stay enabled, and OnEnable/OnDisable stay paired.
    if (b.gameObject().activeInHierarchy()) return;
    Routines::StopAll(b);
    if (b.enableCalled) {
      EndRunning(b);
      World::CallHook(b, &Behaviour::OnDisable, "OnDisable");
    }
  }
  static void Disable(Behaviour& b) {
    if (!b.enableCalled) return;
    EndRunning(b);
    World::CallHook(b, &Behaviour::OnDisable, "OnDisable");
  }
  static void RunDestroyHooks(Behaviour& b) {
    if (b.destroyHandled) return;
    b.destroyHandled = true;
    if (b.enableCalled) {
      EndRunning(b);
      World::CallHook(b, &Behaviour::OnDisable, "OnDisable");
    }
    if (b.awoken) World::CallHook(b, &Behaviour::OnDestroy, "OnDestroy");
  }

  // Listed just before OnEnable runs and unlisted just before OnDisable, so a
  // hook that switches the behaviour back leaves the lists as it leaves the flags.
  static void BeginRunning(Behaviour& b) {
    b.enableCalled = true;
    if (!b.started) List(b, kListedForStart, waitingForStart);
    if (!(b.emptyHooks & Behaviour::kUpdateHook)) List(b, kListedForUpdate, updating);
    if (!(b.emptyHooks & Behaviour::kLateUpdateHook)) List(b, kListedForLateUpdate, lateUpdating);
    if (!(b.emptyHooks & Behaviour::kGUIHook)) List(b, kListedForGUI, drawingGUI);
    if (BehaviourRegistry* r = b.RunningRegistry()) List(b, kListedRunning, *r);
  }
  static void EndRunning(Behaviour& b) {
    b.enableCalled = false;
    UnlistRunning(b);
  }
  static void UnlistRunning(Behaviour& b) {
    if (!b.listings) return;
    Unlist(b, kListedForStart, &waitingForStart);
    Unlist(b, kListedForUpdate, &updating);
    Unlist(b, kListedForLateUpdate, &lateUpdating);
    Unlist(b, kListedForGUI, &drawingGUI);
    if (b.listings & kListedRunning) Unlist(b, kListedRunning, b.RunningRegistry());
  }
  // A dead behaviour runs no pass; its memory may go at the end of the frame.
  static void UnlistAll(Behaviour& b) {
    if (!b.listings) return;
    UnlistRunning(b);
    if (b.listings & kListedAttached) Unlist(b, kListedAttached, b.AttachedRegistry());
  }
  static void List(Behaviour& b, uint8_t bit, BehaviourRegistry& registry) {
    if (b.listings & bit) return;
    b.listings |= bit;
    registry.Add(b);
  }
  static void Unlist(Behaviour& b, uint8_t bit, BehaviourRegistry* registry) {
    if (!(b.listings & bit)) return;
    b.listings &= static_cast<uint8_t>(~bit);
    if (registry) registry->Remove(b);
  }
  // A per-frame pass. Registry members are alive: death unlists them.
  template <class Fn>
  static void ForEachStarted(BehaviourRegistry& registry, Fn&& fn) {
    registry.ForEach([&fn](Behaviour& b) {
      if (b.started && b.isActiveAndEnabled()) fn(b);
    });
  }
  // After a per-frame hook ran: one that was the empty default leaves its pass for good.
  static void DropIfEmpty(Behaviour& b, uint8_t hook, uint8_t bit, BehaviourRegistry& registry) {
    if (b.emptyHooks & hook) Unlist(b, bit, &registry);
  }
};

namespace {
void Wake(Behaviour& b) { Hooks::Wake(b); }
void Sleep(Behaviour& b) { Hooks::Sleep(b); }

void MarkBehaviourDead(Behaviour& b) {
  Hooks::UnlistAll(b);
  TimedCalls::CancelAll(b);
  Routines::StopAll(b);
}
}  // namespace

GameObject* World::CreateObject(std::string name) {
  if (creationRefused) {
    Log::Error("cannot create object '" + name + "': the game is shutting down");
    return nullptr;
  }
  auto object = std::unique_ptr<GameObject>(new GameObject());
  object->name = std::move(name);
  object->creationOrder = nextCreationOrder++;
  auto transform = std::make_unique<Transform>();
  transform->owner = object.get();
  object->transformComponent = transform.get();
  object->components.push_back(std::move(transform));
  GameObject* raw = object.get();
  objects.push_back(std::move(object));
  return raw;
}

bool World::Attach(GameObject& object, std::unique_ptr<Component> component) {
  if (creationRefused) {
    Log::Error("cannot add a component to '" + object.name + "': the game is shutting down");
    return false;
  }
  if (!object.IsAlive()) {
    Log::Error("cannot add a component to destroyed object '" + object.name + "'");
    return false;
  }
  if (dynamic_cast<Transform*>(component.get())) {
    Log::Error("object '" + object.name + "' already has a transform");
    return false;
  }
  Component* raw = component.get();
  raw->owner = &object;
  raw->attachOrder = nextAttachOrder++;
  object.components.push_back(std::move(component));
  Behaviour* b = raw->AsBehaviour();
  if (!b) return true;
  if (BehaviourRegistry* r = b->AttachedRegistry()) Hooks::List(*b, kListedAttached, *r);
  if (buildDepth > 0) {
    b->heldBack = true;
    held.emplace_back(b);
  } else {
    Wake(*b);
  }
  return true;
}

void World::SetActive(GameObject& object, bool value) {
  if (object.activeFlag == value) return;
  const bool was = object.activeInHierarchy();
  object.activeFlag = value;
  const bool now = object.activeInHierarchy();
  if (was == now || !object.IsAlive()) return;
  if (now)
    ActivateSubtree(object);
  else
    DeactivateSubtree(object);
}

void World::SetEnabled(Behaviour& b, bool value) {
  if (b.enabledSelf == value) return;
  b.enabledSelf = value;
  if (!b.IsAlive() || b.heldBack || !b.gameObject().activeInHierarchy()) return;
  if (value)
    Wake(b);
  else
    Hooks::Disable(b);
}

namespace {
void MarkSubtreeDead(GameObject& object) {
  if (!object.IsAlive()) return;
  for (size_t k = 0; k < object.Components().size(); ++k) {
    Component* c = object.Components()[k].get();
    if (Behaviour* b = c->AsBehaviour()) MarkBehaviourDead(*b);
  }
  for (GameObject* child : ChildObjects(object)) MarkSubtreeDead(*child);
}
}  // namespace

void World::Reparent(Transform& child, Transform* newParent) {
  GameObject& object = child.gameObject();
  const bool was = object.activeInHierarchy();
  if (Transform* old = child.parentTransform) std::erase(old->children, &child);
  child.parentTransform = newParent;
  if (newParent) newParent->children.push_back(&child);
  // Joining a destroyed object means going with it, as its children do: the
  // end of the frame frees the whole subtree, so nothing alive may hang under it.
  if (object.IsAlive() && newParent && !newParent->gameObject().IsAlive()) {
    MarkSubtreeDead(object);
    MarkDead(object);
    return;
  }
  const bool now = object.activeInHierarchy();
  if (was == now || !object.IsAlive()) return;
  if (now)
    ActivateSubtree(object);
  else
    DeactivateSubtree(object);
}

// After the timed calls and routines are gone.
void World::MarkDead(GameObject& root) {
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->IsAlive()) markedDead.push_back(o);
    o->MarkDead();
    for (auto& c : o->components) {
      // Normally unlisted already; this also catches one added while its
      // object's routines were being stopped.
      if (Behaviour* b = c->AsBehaviour()) Hooks::UnlistAll(*b);
      c->MarkDead();
    }
    for (Transform* child : o->transform().Children()) stack.push_back(&child->gameObject());
  }
}

void World::Destroy(Object* target) {
  if (!target || !target->IsAlive()) return;
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    MarkSubtreeDead(*object);
    MarkDead(*object);
    destroyedRoots.push_back(object);
    return;
  }
  auto* component = dynamic_cast<Component*>(target);
  if (!component) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("a transform cannot be destroyed on its own; destroy its object '" + component->name() + "'");
    return;
  }
  if (Behaviour* b = component->AsBehaviour()) MarkBehaviourDead(*b);
  component->removed = true;
  component->MarkDead();
  destroyedComponents.push_back(component);
}

void World::RunDestroyHooks(GameObject& o) {
  o.pendingFree = true;
  for (size_t k = 0; k < o.components.size(); ++k)
    if (Behaviour* b = o.components[k]->AsBehaviour()) Hooks::RunDestroyHooks(*b);
}

void World::FlushDestroyed() {
  for (;;) {
    while (!destroyedComponents.empty() || !destroyedRoots.empty()) {
      auto components = std::move(destroyedComponents);
      destroyedComponents.clear();
      for (Component* c : components) {
        if (Behaviour* b = c->AsBehaviour()) Hooks::RunDestroyHooks(*b);
        auto& list = c->owner->components;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      }

      auto roots = std::move(destroyedRoots);
      destroyedRoots.clear();
      for (GameObject* root : roots) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
          GameObject* o = stack.back();
          stack.pop_back();
          if (o->pendingFree) continue;
          RunDestroyHooks(*o);
          auto children = ChildObjects(*o);
          for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
        }
      }
    }
    // Dead objects the walk missed: moved out of their destroyed subtree by a
    // hook, or parented under an object whose walk had already passed. They go
    // in creation order, as a sweep over the world would meet them: one that
    // dies during the sweep joins it when it comes later, else the next sweep.
    const auto later = [](const GameObject* a, const GameObject* b) { return a->CreationOrder() > b->CreationOrder(); };
    std::vector<GameObject*> sweep;
    for (GameObject* o : markedDead)
      if (!o->pendingFree) sweep.push_back(o);
    std::make_heap(sweep.begin(), sweep.end(), later);
    size_t seen = markedDead.size();
    bool missed = false;
    while (!sweep.empty()) {
      std::pop_heap(sweep.begin(), sweep.end(), later);
      GameObject* o = sweep.back();
      sweep.pop_back();
      if (o->pendingFree) continue;
      missed = true;
      RunDestroyHooks(*o);
      for (; seen < markedDead.size(); ++seen) {
        GameObject* n = markedDead[seen];
        if (n->pendingFree || n->CreationOrder() < o->CreationOrder()) continue;
        sweep.push_back(n);
        std::push_heap(sweep.begin(), sweep.end(), later);
      }
    }
    if (!missed && destroyedComponents.empty() && destroyedRoots.empty()) break;
  }
  if (markedDead.empty()) return;
  // Memory goes only after every hook has run, each object unhooked from a
  // parent that stays. Every dead object has had its hooks by now.
  std::vector<GameObject*> freed = std::move(markedDead);
  markedDead.clear();
  for (GameObject* o : freed) {
    Transform& t = o->transform();
    if (Transform* parent = t.parentTransform; parent && !parent->gameObject().pendingFree) {
      std::erase(parent->children, &t);
      t.parentTransform = nullptr;
    }
  }
  // One sweep over `objects` (in creation order) from the first freed object.
  std::sort(freed.begin(), freed.end(), [](const GameObject* a, const GameObject* b) {
    return a->CreationOrder() < b->CreationOrder();
  });
  auto write = std::lower_bound(objects.begin(), objects.end(), freed.front()->CreationOrder(),
                                [](const std::unique_ptr<GameObject>& o, uint64_t order) {
                                  return o->CreationOrder() < order;
                                });
  size_t next = 0;
  for (auto read = write; read != objects.end(); ++read) {
    if (next < freed.size() && read->get() == freed[next]) {
      ++next;
      read->reset();
      continue;
    }
    if (write != read) *write = std::move(*read);
    ++write;
  }
  objects.erase(write, objects.end());
}

const std::vector<std::unique_ptr<GameObject>>& World::Objects() { return objects; }

void World::BeginBuild() { ++buildDepth; }

void World::EndBuild() {
  if (buildDepth == 0) return;
  if (--buildDepth > 0) return;
  // Creation order, except that an object never goes before its parent (a
  // builder may make a child first and parent it later): an object's place is
  // that of the latest-made object on its path to the root, ancestors first.
  // Components of one object keep the order they were added.
  struct Entry {
    Behaviour* behaviour;
    uint64_t latest;
    int depth;
    uint64_t order;
  };
  std::vector<Entry> batch;
  for (auto& ref : held) {
    Behaviour* b = ref.Get();
    if (!b) continue;
    Entry e{b, 0, 0, b->gameObject().CreationOrder()};
    for (const Transform* t = &b->transform(); t; t = t->parent(), ++e.depth)
      e.latest = std::max(e.latest, t->gameObject().CreationOrder());
    batch.push_back(e);
  }
  held.clear();
  std::stable_sort(batch.begin(), batch.end(), [](const Entry& a, const Entry& b) {
    if (a.latest != b.latest) return a.latest < b.latest;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.order < b.order;
  });
  std::vector<Ref<Behaviour>> refs;
  refs.reserve(batch.size());
  for (const Entry& e : batch) {
    e.behaviour->heldBack = false;
    refs.emplace_back(e.behaviour);
  }
  for (auto& b : refs)
    if (b) Wake(*b);
}

bool World::IsBuilding() { return buildDepth > 0; }

void World::RunStarts() {
  startSnapshot.clear();
  waitingForStart.ForEach([](Behaviour& b) {
    if (b.awoken && !b.started && b.enabledSelf && !b.heldBack && b.gameObject().activeInHierarchy())
      startSnapshot.push_back(&b);
  });
  // One that becomes ready while these run waits for the next frame.
  const size_t count = startSnapshot.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = startSnapshot[i];
    if (b->IsAlive() && !b->started && b->enabledSelf && b->gameObject().activeInHierarchy()) {
      b->started = true;
      Hooks::Unlist(*b, kListedForStart, &waitingForStart);
      CallHook(*b, &Behaviour::Start, "Start");
    }
  }
}

namespace {

template <class Fn>
void ForEachAwake(Fn&& fn) {
  for (size_t i = 0; i < objects.size(); ++i) {
    GameObject* o = objects[i].get();
    if (!o->IsAlive() || !o->activeInHierarchy()) continue;
    for (size_t k = 0; k < o->Components().size(); ++k) {
      Behaviour* b = o->Components()[k]->AsBehaviour();
      if (b && b->IsAlive()) fn(*b);
    }
  }
}
}  // namespace

void World::RunUpdates() {
  Hooks::ForEachStarted(updating, [](Behaviour& b) {
    CallHook(b, &Behaviour::Update, "Update");
    Hooks::DropIfEmpty(b, Behaviour::kUpdateHook, kListedForUpdate, updating);
  });
}

void World::RunLateUpdates() {
  Hooks::ForEachStarted(lateUpdating, [](Behaviour& b) {
    CallHook(b, &Behaviour::LateUpdate, "LateUpdate");
    Hooks::DropIfEmpty(b, Behaviour::kLateUpdateHook, kListedForLateUpdate, lateUpdating);
  });
}

void World::RunPreRenderOn(GameObject& object) {
  for (size_t k = 0; k < object.Components().size(); ++k) {
    Behaviour* b = object.Components()[k]->AsBehaviour();
    if (b && b->IsAlive() && b->isActiveAndEnabled() && b->started)
      CallHook(*b, &Behaviour::OnPreRender, "OnPreRender");
  }
}

void World::RunGUI() {
  Hooks::ForEachStarted(drawingGUI, [](Behaviour& b) {
    CallHook(b, &Behaviour::OnGUI, "OnGUI");
    Hooks::DropIfEmpty(b, Behaviour::kGUIHook, kListedForGUI, drawingGUI);
  });
}

void World::BroadcastFocus(bool focused) {
  ForEachAwake([focused](Behaviour& b) {
    if (!b.awoken) return;
    const RunningBehaviour::Scope running(b);
    Guarded("OnApplicationFocus of '" + b.name() + "'", [&] { b.OnApplicationFocus(focused); });
  });
}

void World::BroadcastPause(bool paused) {
  ForEachAwake([paused](Behaviour& b) {
    if (!b.awoken) return;
    const RunningBehaviour::Scope running(b);
    Guarded("OnApplicationPause of '" + b.name() + "'", [&] { b.OnApplicationPause(paused); });
  });
}

void World::BroadcastQuit() {
  ForEachAwake([](Behaviour& b) {
    if (b.awoken) CallHook(b, &Behaviour::OnApplicationQuit, "OnApplicationQuit");
  });
}

namespace {
template <class Fn>
void ForEachAwakeOn(GameObject& object, std::string_view hookName, Fn&& fn) {
  if (!object.IsAlive() || !object.activeInHierarchy()) return;
  for (size_t k = 0; k < object.Components().size(); ++k) {
    Behaviour* b = object.Components()[k]->AsBehaviour();
    if (!b || !b->IsAlive()) continue;
    const RunningBehaviour::Scope running(b);
    Guarded(std::string(hookName) + " of '" + b->name() + "'", [&] { fn(*b); });
  }
}
}  // namespace

void World::SendTriggerEnter(GameObject& object, Collider& other) {
  ForEachAwakeOn(object, "OnTriggerEnter", [&other](Behaviour& b) {
    if (b.awoken) b.OnTriggerEnter(other);
  });
}

void World::SendTriggerExit(GameObject& object, Collider& other) {
  ForEachAwakeOn(object, "OnTriggerExit", [&other](Behaviour& b) {
    if (b.awoken) b.OnTriggerExit(other);
  });
}

void World::SendPointerDown(GameObject& object) {
  ForEachAwakeOn(object, "OnPointerDown", [](Behaviour& b) {
    if (b.awoken && b.isActiveAndEnabled()) b.OnPointerDown();
  });
}

void World::SendPointerDrag(GameObject& object) {
  ForEachAwakeOn(object, "OnPointerDrag", [](Behaviour& b) {
    if (b.awoken && b.isActiveAndEnabled()) b.OnPointerDrag();
  });
}

void World::SendPointerUp(GameObject& object) {
  ForEachAwakeOn(object, "OnPointerUp", [](Behaviour& b) {
    if (b.awoken && b.isActiveAndEnabled()) b.OnPointerUp();
  });
}

void World::DestroySceneObjects() {
  // The set that dies is fixed first: destroying frees routines, whose locals'
  // destructors may create objects, and those (like objects made by the unload
  // hooks) join the new scene.
  std::vector<Ref<GameObject>> dying;
  for (const auto& o : objects)
    if (o->IsAlive() && !o->transform().parent() && !o->survivesLoad) dying.emplace_back(*o);
  for (auto& o : dying)
    if (o) Destroy(o.Get());
  FlushDestroyed();
}

void World::DestroyAll() {
  // Hooks may create objects while creation is still allowed (a reset); repeat.
  for (int pass = 0; pass < 16 && !objects.empty(); ++pass) {
    for (size_t i = 0; i < objects.size(); ++i) {
      GameObject* o = objects[i].get();
      if (o->IsAlive() && !o->transform().parent()) Destroy(o);
    }
    FlushDestroyed();
  }
  // Whatever hooks kept making goes without hooks; no list may point at it.
  for (auto& o : objects)
    for (auto& c : o->components)
      if (Behaviour* b = c->AsBehaviour()) Hooks::UnlistAll(*b);
  objects.clear();
  markedDead.clear();
  destroyedRoots.clear();
  destroyedComponents.clear();
  held.clear();
  buildDepth = 0;
}

void World::SetCreationRefused(bool refused) { creationRefused = refused; }
bool World::CreationRefused() { return creationRefused; }

}  // namespace engine
