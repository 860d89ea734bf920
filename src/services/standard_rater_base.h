#pragma once
// The rater library's ready-made rater over the rule engine: four standard
// conditions (each satisfied when a game value is at least its configured
// target: launches, races this launch, wins minus losses this launch, the
// current winning streak), the player's answers kept in "Rater" and
// "RaterSkips", the three answers of the rater window, and a hook that
// reports each answer. The game's rater derives from it and keeps the
// singleton (standard_rater.h).
//
// A high rating opens the store's review page only when its address is
// https; the rating is kept either way.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "services/rater_show_result.h"

namespace engine {
class Transform;
}

class StandardRaterBase : public engine::Behaviour {
 public:
  static constexpr std::string_view objectName = "StandardRater";
  // 1 once the player has rated; anything else is not rated.
  static constexpr const char* kRatedKey = "Rater";
  // Put-off answers so far, or kSwitchedOff.
  static constexpr const char* kSkipsKey = "RaterSkips";
  static constexpr int32_t kSwitchedOff = -1;

  using Counter = std::function<int32_t()>;
  using AnalyticsAction = std::function<void(const std::string& category, const std::string& action)>;

  // The subclass's set-up.
  virtual void Init() = 0;

  void SetAnalyticsAction(AnalyticsAction action) { analyticsAction = std::move(action); }
  bool CanShow(std::string_view trigger) const;
  bool Show(std::string_view trigger);
  // Put off: with a skip limit one skip more, and at the limit off for good.
  void NoAction();
  void LowAction();
  // Rated, and the store's review page opens.
  void HighAction();

  RaterShowResult GetDebugResultForTrigger(std::string_view trigger) const;
  // The controller's text, then the skips against their limit.
  std::string GetDebugString() const;
  void SetParent(engine::Transform* parent);
  void SetConfigUrlOverride(std::string url);

  int32_t MaxSkips() const;
  const std::string& ReviewUrl() const;

  bool hasRated = false;
  int32_t skipCount = 0;
  // A high rating sent the player to the store, and the game has not resumed since.
  bool awaitingStoreReturn = false;

 protected:
  void Awake() override;
  // Reads the answers, sets the controller up (the packaged configuration,
  // and the remote one unless the player has rated), then registers the
  // four conditions and the window's two hooks.
  void Init(Counter sessionGetter, Counter gameCounterGetter, Counter gameBalanceGetter, Counter winsInARowGetter,
            std::function<bool()> windowReadinessGetter, std::function<void()> launchAction);

 private:
  void Report(RaterResult result) const;
  void Save() const;
  void CameBack();

  AnalyticsAction analyticsAction;
  engine::Subscription resumeSubscription;
};
