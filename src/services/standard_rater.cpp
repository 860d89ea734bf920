/*
 * Creates the game's rater on demand and connects it to the game through hooks. The hooks live in
 * a slot of their own, apart from the object, so they can be set before a rater exists and are
 * still there for a replacement. Init must follow SetGameHooks, since it copies the hooks at that
 * moment.
 */
#include "services/standard_rater.h"

#include <string>

#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"

namespace {

engine::Ref<StandardRater>& Slot() { return engine::ResettableStatic<StandardRater, engine::Ref<StandardRater>>(); }
StandardRater::GameHooks& Hooks() { return engine::ResettableStatic<StandardRater, StandardRater::GameHooks>(); }

}  // namespace

StandardRater* StandardRater::Instance() {
  // The slot also tests false once the object is destroyed; the replacement starts with
  // initialised false and needs its own Init.
  if (!Slot()) {
    engine::GameObject* object = engine::GameObject::Create(std::string(objectName));
    if (!object) return nullptr;
    engine::DontDestroyOnLoad(object);
    Slot() = object->AddComponent<StandardRater>();
  }
  return Slot().Get();
}

void StandardRater::SetGameHooks(GameHooks hooks) { Hooks() = std::move(hooks); }

void StandardRater::Init() {
  if (initialised) return;
  initialised = true;
  const GameHooks& hooks = Hooks();
  // Passed by value, so the stored hooks stay intact.
  StandardRaterBase::Init(hooks.sessionNumber, hooks.totalGameCount, hooks.gameBalance, hooks.winsInARow,
                          hooks.windowReady, hooks.launch);
  SetAnalyticsAction(&StandardRater::ReportToAnalytics);
}
