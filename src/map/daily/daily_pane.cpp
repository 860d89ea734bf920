/*
 * Runs the daily screen: it creates a card for each race of the chain on first show, and places
 * the button, countdown and glow on the right card. Refresh restamps the cards and then calls
 * RefreshStatus, which may override a card's slot and stamp, so that order matters. List movement
 * and card presses lead to RefreshStatus alone, while a running cooldown schedules a full Refresh
 * for its end.
 */
#include "map/daily/daily_pane.h"

#include <algorithm>
#include <string>

#include "content/race_data.h"
#include "core/behaviour_extensions.h"
#include "live/daily_manager.h"
#include "map/pages/daily_race_cooldown_display.h"
#include "map/pages/race_button.h"
#include "menu/control/menu_control.h"
#include "menu/widgets/horizontal_scroll_list.h"

void DailyPane::WillShow() {
  Pane::WillShow();
  if (!listCreated) CreateList();
  // The count check also protects the clamp, whose upper bound would be -1 for an empty list,
  // below its lower bound.
  if (HorizontalScrollList* list = scrollList.Get(); list && list->Count() > 0)
    list->ForceCurrentElement(std::clamp(DailyManager::Instance().ClearedDay(), 0, list->Count() - 1), true);
  Refresh();
}

void DailyPane::CreateList() {
  HorizontalScrollList* list = scrollList.Get();
  // Leaves listCreated false, so the next show tries again.
  if (!list) return;
  list->Init();
  list->Clear();
  dailyItems.clear();
  DailyManager& daily = DailyManager::Instance();
  for (const std::shared_ptr<DailyRaceData>& race : daily.Races()) {
    if (!race) continue;
    DailyListItem* item = DailyListItem::CreateDaily();
    if (!item) break;
    // The state is asked by day - 1, while Refresh asks by position in dailyItems. The two agree
    // as long as the races come in day order from 1 without gaps.
    item->SetDaily(*race, daily.GetStateForDay(race->day - 1));
    item->SetAction([this](ButtonListItemType, const std::string& id) { ButtonPressed(id); });
    item->SetRoller(list);
    dailyItems.emplace_back(item);
    list->AddElement(item->transform());
  }
  list->RefreshEnd();
  list->MoveBoundsBack();
  list->FocusElement(std::max(list->Count() - 1, 0));
  // Set after the focus call, so the list cannot call RefreshStatus through it while the cards are
  // still being added.
  list->onElementChange = [this](ButtonListItemType, const std::string&) { ElementChanged(); };
  listCreated = true;
}

void DailyPane::Refresh() {
  DailyManager& daily = DailyManager::Instance();
  for (size_t i = 0; i < dailyItems.size(); ++i)
    if (DailyListItem* item = dailyItems[i].Get()) item->RefreshCompletion(daily.GetStateForDay(static_cast<int32_t>(i)));
  RefreshStatus();
}

void DailyPane::RaceAction() {
  // The race comes from the manager, not from the card in focus, so scrolling does not change what
  // the button starts.
  std::shared_ptr<DailyRaceData> race = DailyManager::Instance().GetCurrentRace();
  if (race && MenuControl::instance) MenuControl::instance->GoRace(race);
}

void DailyPane::ButtonPressed(const std::string& itemId) {
  if (HorizontalScrollList* list = scrollList.Get())
    list->ForceCurrentElement(
        [&itemId](const engine::Transform& element) {
          const DailyListItem* item = element.gameObject().GetComponent<DailyListItem>();
          return item && item->itemId == itemId;
        },
        false);
  RefreshStatus();
}

void DailyPane::ElementChanged() { RefreshStatus(); }

void DailyPane::RefreshStatus() {
  DailyManager& daily = DailyManager::Instance();
  const int32_t count = static_cast<int32_t>(dailyItems.size());
  DailyRaceCooldownDisplay* countdown = raceCooldownDisplay.Get();
  RaceButton* button = raceButton.Get();
  engine::Transform* group = raceButtonGroup.Get();
  if (count == 0) {
    // No chain, no card to race on.
    if (countdown) countdown->SetActive(false);
    if (group) group->gameObject().SetActive(false);
    BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(DailyPane, Refresh));
    return;
  }
  if (group) group->gameObject().SetActive(true);
  const int32_t seconds = daily.CooldownSeconds();
  // The index of the card after the last cleared day. With five cards, ClearedDay 1 gives 2, the
  // third card; ClearedDay 4 gives 5, which is pulled back to 4 with atEnd set.
  int32_t b = std::max(daily.ClearedDay() + 1, 0);
  bool atEnd = false;
  if (b >= count) {
    b = count - 1;
    atEnd = true;
  }
  if (seconds < 1) {
    if (countdown) countdown->SetActive(false);
    if (button) {
      button->gameObject().SetActive(true);
      button->SetEnabled(true);
    }
    BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(DailyPane, Refresh));
  } else {
    if (countdown) {
      countdown->SetActive(true);
      countdown->Set(seconds);
    }
    if (button) button->gameObject().SetActive(false);
    // When the wait is over, Refresh comes back here with no seconds left and swaps the countdown
    // for the button.
    BehaviourExtensions::Reinvoke(*this, METHOD_NAME(DailyPane, Refresh), static_cast<float>(seconds));
    if (countdown) {
      if (daily.IsCurrentRaceRepeated())
        countdown->SetForRepeat();
      else
        countdown->SetForNext();
    }
  }
  // Keeps b - 1 a valid index. A completed card passes the button on to the next one; a failed but
  // still active day before it takes the button back.
  if (b >= 1) {
    if (daily.GetStateForDay(b) == DailyState::Completed) {
      if (PlayWinAnimation()) {
        if (DailyListItem* item = dailyItems[static_cast<size_t>(atEnd ? b : b - 1)].Get()) item->SetAnimatedBusted(*this);
        // Cleared once used, so the stamp plays once and later refreshes show the settled card.
        PlayWinAnimation() = false;
      }
      ++b;
    } else if (daily.GetStateForDay(b - 1) == DailyState::ActiveFailed) {
      --b;
    }
  }
  // The step forward above can leave the list: 4 becomes 5 with five cards, and returns to 4.
  b = std::min(b, count - 1);
  DailyListItem* card = dailyItems[static_cast<size_t>(b)].Get();
  if (group && card) {
    group->SetParent(&card->transform(), false);
    engine::Vector3 local = engine::Vector3::Zero();
    if (engine::GameObject* slot = card->completionSlot.Get()) {
      local = slot->transform().localPosition();
      // The button covers the slot, so the slot goes. At the end of the chain it stays, and the
      // button moves from -205 to -275, below it.
      if (!atEnd) slot->SetActive(false);
    }
    if (atEnd) local.y -= kAtEndDrop;
    group->SetLocalPosition(local);
  }
  if (engine::Transform* highlight = glow.Get())
    if (HorizontalScrollList* list = scrollList.Get()) {
      engine::Vector3 local = highlight->localPosition();
      local.x = -list->GetElementCoord(b);
      highlight->SetLocalPosition(local);
    }
}
