#include "services/standard_rater.h"

#include <string>

#include "engine/assets/preferences.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"

namespace {

engine::Ref<StandardRater>& Slot() { return engine::ResettableStatic<StandardRater, engine::Ref<StandardRater>>(); }

}  // namespace

StandardRater* StandardRater::Instance() {
  if (!Slot()) {
    engine::GameObject* object = engine::GameObject::Create(std::string(objectName));
    if (!object) return nullptr;
    engine::DontDestroyOnLoad(object);
    Slot() = object->AddComponent<StandardRater>();
  }
  return Slot().Get();
}

void StandardRater::Init() {
  if (initialised) return;
  initialised = true;
  hasRated = engine::Preferences::GetInt(kRatedKey, 0) == 1;
  skipCount = engine::Preferences::GetInt(kSkipsKey, 0);
}

bool StandardRater::CanShow(std::string_view) const { return false; }
