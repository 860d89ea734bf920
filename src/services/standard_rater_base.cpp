/*
 * Connects the player's answers to the rule engine in AppRaterController. Init loads the saved
 * answers, gives the controller functions that read them live, and registers the conditions and
 * window hooks. Show and CanShow then defer to the controller, while the answer methods change the
 * state, report it and save it. A resume of the app completes the path of a high rating.
 */
#include "services/standard_rater_base.h"

#include <limits>
#include <optional>
#include <utility>

#include "core/app_state_event_dispatcher.h"
#include "core/debug.h"
#include "engine/assets/preferences.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "platform/network/https_address.h"
#include "platform/network/link_opener.h"
#include "services/app_rater_controller.h"
#include "services/rater_config.h"

void StandardRaterBase::Awake() {
  // The callback captures this, and the subscription is held in a member for as long as the
  // component needs it.
  resumeSubscription = AppStateEventDispatcher::WillResume.Subscribe([this] { CameBack(); });
}

void StandardRaterBase::Init(Counter sessionGetter, Counter gameCounterGetter, Counter gameBalanceGetter,
                             Counter winsInARowGetter, std::function<bool()> windowReadinessGetter,
                             std::function<void()> launchAction) {
  // The answers are loaded before the controller starts, because its functions below read these
  // two fields.
  hasRated = engine::Preferences::GetInt(kRatedKey, 0) == 1;
  skipCount = engine::Preferences::GetInt(kSkipsKey, 0);
  // The controller outlives this object when a later one takes its place.
  const engine::Ref<StandardRaterBase> self(this);
  AppRaterController::SetRaterHasRatedFunc([self] { return self && self->hasRated; });
  AppRaterController::SetRaterHasSkippedTooMuchTimes([self] { return self && self->skipCount == kSwitchedOff; });
  // Comes after the two functions above, since whether the remote configuration is fetched depends
  // on the player having rated.
  AppRaterController::Init();
  constexpr ConditionOperator kAtLeast = ConditionOperator::GEqualThan;
  // At least means the target itself is enough: with a target of 5, the fifth launch satisfies the
  // condition and the fourth does not.
  AppRaterController::SetCondition(RaterConfig::kSessionConditionKey, std::move(sessionGetter), kAtLeast);
  AppRaterController::SetCondition(RaterConfig::kGameCounterConditionKey, std::move(gameCounterGetter), kAtLeast);
  AppRaterController::SetCondition(RaterConfig::kGameBalanceConditionKey, std::move(gameBalanceGetter), kAtLeast);
  AppRaterController::SetCondition(RaterConfig::kWinsInARowConditionKey, std::move(winsInARowGetter), kAtLeast);
  AppRaterController::SetRaterWindowReadinessGetter(std::move(windowReadinessGetter));
  AppRaterController::SetRaterLaunchAction(std::move(launchAction));
}

bool StandardRaterBase::CanShow(std::string_view trigger) const {
  return AppRaterController::CanShowRaterForTrigger(trigger) == RaterShowResult::Ok;
}

bool StandardRaterBase::Show(std::string_view trigger) { return AppRaterController::ShowAppRater(trigger); }

void StandardRaterBase::NoAction() {
  // Reported before the limit is looked at, so a put-off answer is reported even when skips are
  // not counted.
  Report(RaterResult::Later);
  const int32_t maxSkips = MaxSkips();
  // Without a limit of 1 or more, the skip is neither counted nor saved.
  if (maxSkips < 1) return;
  // Stops at the largest value, because signed overflow is undefined.
  if (skipCount < std::numeric_limits<int32_t>::max()) ++skipCount;
  // With a limit of 3, counts 0 and 1 become 1 and 2, and the third skip stores -1. Comparing with
  // >= also catches a count already past a limit that was lowered.
  if (skipCount >= maxSkips) skipCount = kSwitchedOff;
  Save();
}

void StandardRaterBase::LowAction() {
  // The controller's function reads this field directly, so the rating counts at once, before it
  // is saved.
  hasRated = true;
  Report(RaterResult::Low);
  Save();
}

void StandardRaterBase::HighAction() {
  hasRated = true;
  Report(RaterResult::High);
  // Set before the link is opened, so that the resume after the visit finds it. It is kept in
  // memory only and does not survive a restart.
  awaitingStoreReturn = true;
  const std::string& address = ReviewUrl();
  if (platform::IsHttpsAddress(address))
    platform::LinkOpener::Current().OpenURL(address);
  else
    Debug::LogWarning("StandardRater: the review page is not opened: its address is not https");
  Save();
}

void StandardRaterBase::CameBack() {
  if (awaitingStoreReturn) Report(RaterResult::CameBackAfterHigh);
  // Cleared on the first resume, so one high rating gives at most one such report; other resumes
  // report nothing.
  awaitingStoreReturn = false;
}

RaterShowResult StandardRaterBase::GetDebugResultForTrigger(std::string_view trigger) const {
  return AppRaterController::CanShowRaterForTrigger(trigger);
}

std::string StandardRaterBase::GetDebugString() const {
  std::string text = AppRaterController::GetDebugString() + "\nSkips to disable: ";
  const int32_t maxSkips = MaxSkips();
  // Tested first, so the switched-off state shows even without a limit. Otherwise one skip of
  // three reads "1/3".
  if (skipCount == kSwitchedOff) return text + "Disabled (" + std::to_string(maxSkips) + ")";
  if (maxSkips < 1) return text + "Not used";
  return text + std::to_string(skipCount) + "/" + std::to_string(maxSkips);
}

void StandardRaterBase::SetParent(engine::Transform* parent) { transform().SetParent(parent); }
void StandardRaterBase::SetConfigUrlOverride(std::string url) { AppRaterController::SetConfigUrlOverride(std::move(url)); }

// Asked of the controller at each call and not stored here, so this object holds no copy that
// could go stale.
int32_t StandardRaterBase::MaxSkips() const { return AppRaterController::MaxSkipsToDisable(); }
const std::string& StandardRaterBase::ReviewUrl() const { return AppRaterController::ReviewUrl(); }

void StandardRaterBase::Report(RaterResult result) const {
  if (!analyticsAction) return;
  // An answer for which the controller has no event is passed over silently.
  if (const std::optional<AppRaterController::RaterAnalyticsEvent> event = AppRaterController::GetAnalyticsEventFor(result))
    analyticsAction(event->category, event->action);
}

void StandardRaterBase::Save() const {
  // Written as 1 or 0 to match Init, which takes only 1 as rated. Both answers are written
  // together, whichever of them changed.
  engine::Preferences::SetInt(kRatedKey, hasRated ? 1 : 0);
  engine::Preferences::SetInt(kSkipsKey, skipCount);
  engine::Preferences::Save();
}
