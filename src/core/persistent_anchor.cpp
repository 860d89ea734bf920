#include "core/persistent_anchor.h"

#include <string>

#include "engine/world/lifecycle.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/world.h"

namespace {

void EnsureResetHandler() {
  static const bool registered = [] {
    engine::Lifecycle::AddResetHandler([] {
      PersistentAnchor::anchorCreated = false;
      PersistentAnchor::anchorTransform.Reset();
    });
    return true;
  }();
  (void)registered;
}

}  // namespace

engine::Transform& PersistentAnchor::Get() {
  Create();
  return *anchorTransform;
}

void PersistentAnchor::Create() {
  EnsureResetHandler();
  if (anchorCreated && anchorTransform) return;
  engine::GameObject* anchor = nullptr;
  if (engine::World::CreationRefused()) {
    // A manager reached from an OnDestroy during the quit teardown still gets a
    // live parent (its own creation is refused); the teardown's next pass
    // destroys this anchor with everything else.
    engine::World::SetCreationRefused(false);
    anchor = engine::GameObject::Create(std::string(objectName));
    engine::World::SetCreationRefused(true);
    engine::Log::Warning("PersistentAnchor: created while the game shuts down");
  } else {
    anchor = engine::GameObject::Create(std::string(objectName));
  }
  engine::DontDestroyOnLoad(anchor);
  anchorTransform = &anchor->transform();
  anchorCreated = true;
}
