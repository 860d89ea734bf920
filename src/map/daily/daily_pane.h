#pragma once
// The daily race screen: the chain's day cards in a horizontal roll, each
// stamped by its state, with the race button and the countdown on the card
// of the day that can be raced next.

#include <vector>

#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "engine/world/transform.h"
#include "map/daily/daily_list_item.h"
#include "menu/control/pane.h"

class DailyRaceCooldownDisplay;
class HorizontalScrollList;
class RaceButton;

class DailyPane : public Pane {
  CALLABLE_METHODS(DailyPane, Pane, Refresh, RaceAction)

 public:
  // The race button sits this far below the last card's slot.
  static constexpr float kAtEndDrop = 70;

  DailyPane() { type = PaneType::Daily; }

  // The next refresh that finds a won card at the button plays its stamp.
  static void SetForAnimation() { PlayWinAnimation() = true; }
  static bool& PlayWinAnimation() { return engine::ResettableStatic<DailyPane, bool>(); }

  void WillShow() override;
  void Refresh() override;
  void RaceAction();
  void ButtonPressed(const std::string& itemId);
  void ElementChanged();

  engine::Ref<HorizontalScrollList> scrollList;
  engine::Ref<DailyRaceCooldownDisplay> raceCooldownDisplay;
  engine::Ref<RaceButton> raceButton;
  engine::Ref<engine::Transform> glow;
  engine::Ref<engine::Transform> raceButtonGroup;
  bool listCreated = false;
  std::vector<engine::Ref<DailyListItem>> dailyItems;

 private:
  void CreateList();
  void RefreshStatus();
};
