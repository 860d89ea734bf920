#include "services/standard_rater.h"

#include <string>

#include "engine/assets/preferences.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "platform/link_opener.h"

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

void StandardRater::Show(std::string_view trigger) {
  if (CanShow(trigger)) ++timesShown;
}

namespace {

void SaveAnswers(const StandardRater& rater) {
  engine::Preferences::SetInt(StandardRater::kRatedKey, rater.hasRated ? 1 : 0);
  engine::Preferences::SetInt(StandardRater::kSkipsKey, rater.skipCount);
  engine::Preferences::Save();
}

}  // namespace

void StandardRater::HighAction() {
  hasRated = true;
  if (!reviewUrl.empty()) platform::LinkOpener::Current().OpenURL(reviewUrl);
  SaveAnswers(*this);
}

void StandardRater::LowAction() {
  hasRated = true;
  SaveAnswers(*this);
}

void StandardRater::NoAction() {
  if (maxSkips < 1) return;
  ++skipCount;
  if (skipCount >= maxSkips) skipCount = -1;
  SaveAnswers(*this);
}
