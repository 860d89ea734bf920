// What the results screen leads to once its presentation ends: at most one
// follow-up per call, in this order: the daily screen, the ranking ladder
// after a won ranking race, a decal prompt, advice after losses in a row, a
// special car promotion, the mechanic's boost, else the award of a pending
// level. Closing the ranking window asks again.

#include <string>

#include "engine/world/game_object.h"
#include "garage/car_manager.h"
#include "garage/dealer/dealer_pane.h"
#include "map/daily/daily_pane.h"
#include "live/promotion_manager.h"
#include "map/ranking/ranking_window.h"
#include "map/results/results_pane.h"
#include "menu/control/menu_control.h"
#include "menu/popups/character_popup.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "online/multiplayer_controller.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "race/career/race_manager.h"

namespace {

// The counter is read before it is decremented, so after a prompt sets it to 4 the next four
// qualifying calls read 4, 3, 2 and 1 and pass; the fifth reads 0 and prompts.
constexpr int32_t kDecalPromptEvery = 4;

// A character with advice; every button closes it after its action.
void Advise(const char* picture, const char* body, std::function<void()> onClose,
            std::vector<PopupButtonParams> buttons) {
  // Without a popup the advice is dropped, yet the caller still returns as if it had been given,
  // so no other follow-up takes its place.
  CharacterPopup* popup = PopupManager::GetCleanCharPopup();
  if (!popup) return;
  popup->Init(std::move(onClose));
  popup->SetPic(picture);
  popup->SetLabel("popup_boss_hello_label");
  popup->SetBody(body);
  popup->SetButtons(std::move(buttons));
}

}  // namespace

void ResultsPane::RollOutPopups() {
  // Set before any early return, so SkipAction does not run the follow-ups a second time once the
  // timed call has been made.
  popupsRolledOut = true;
  MenuControl* control = MenuControl::instance.Get();
  if (!race || !control) return;
  const RaceVariant variant = race->Variant();
  const bool won = race->HasPlayerWon();

  if (variant == RaceVariant::Daily) {
    // A daily race ends here, won or lost: none of the prompts or level awards below are reached.
    control->forceNextPane = PaneType::Daily;
    if (won) DailyPane::SetForAnimation();
    return;
  }
  if (!rankingShown && variant == RaceVariant::Influence && won) {
    const bool online = Race::current && MultiplayerController::CanUseMultiplayer(Race::current->Variant());
    if (RankingWindow* window = (online ? control->rankingWindowMultiplayer : control->rankingWindow).Get()) {
      window->SetForTier(race->raceData->Tier(), true);
      window->AnimateForNext();
      // The window's button may be pressed after this pane is gone, so the action holds a
      // reference it can test, not a bare this.
      engine::Ref<ResultsPane> self(this);
      window->SetButtonAction([self] {
        if (self) self->RankingWindowClosed();
      });
      window->Show();
      // Closing the window calls this method again. The flag makes that second pass skip the
      // ladder and go on to the prompts; without it the window would reopen at each close.
      rankingShown = true;
      return;
    }
  }
  if (!TutorialManager::Instance().IsDone()) return;

  PlayerCar* car = CarManager::Exists() ? CarManager::Instance().CurrentPlayerCar() : nullptr;
  engine::Ref<MenuControl> menu(control);
  if (car && car->NeedsCustomization()) {
    const int32_t countdown = car->decalPromptCounter--;
    if (countdown <= 0) {
      car->decalPromptCounter = kDecalPromptEvery;
      Advise("agent", "popup_get_decal", {},
             {{PopupButtonVariant::Grey, {}, true, "popup_no_thanks"},
              {PopupButtonVariant::Orange, [menu] { if (menu) menu->ShowCustomize(); }, true, "popup_sure"}});
      return;
    }
  }
  // A pending level holds back the three kinds of advice below, so the call falls through to
  // CheckForLevels. The decal prompt above is not held back by it.
  const bool levelPending = PlayerData::IsLevelPending();
  const int32_t losses = GameSessionInfo::timesLostLastRace;
  // Tested before the mechanic's offer, so it wins where both fit: after 3 losses upgrades are
  // advised, after 2 or 4 the mechanic is offered, and after 6 upgrades again. With a fully
  // upgraded car, 6 losses lead to the mechanic instead.
  if (!levelPending && !won && losses % 3 == 0 && car && !car->IsUpgradedToMax() && variant != RaceVariant::Modified) {
    Advise("agent", "popup_consecutive_losses", {},
           {{PopupButtonVariant::Grey, {}, true, "popup_no_thanks"},
            {PopupButtonVariant::Orange, [menu] { if (menu) menu->ShowUpgrades(); }, true, "popup_sure"}});
    return;
  }
  engine::Ref<ResultsPane> self(this);
  if (!levelPending && PromotionManager::Instance().IsEligibleForSpecialPromo()) {
    const auto promotion = [self] {
      if (self) self->GoToSpecialPromotion();
    };
    Advise("seller", "popup_special_promotion", promotion, {{PopupButtonVariant::Orange, promotion, true, "popup_ok"}});
    return;
  }
  // The simulated time of the car as raced is set against the race's target time; when that comes
  // out as Impossible, no boost is offered.
  if (!levelPending && !won && losses % 2 == 0 &&
      RaceManager::Instance().CalcRelativeDifficultyByTime(race->raceData->Tier(), race->raceData->targetTime,
                                                           race->playerCarParams.GetSimTime(false, false)) !=
          RaceDifficulty::Impossible) {
    Advise("mechanic", "popup_losses_mechanic", {},
           {{PopupButtonVariant::Grey, {}, true, "popup_no_thanks"},
            {PopupButtonVariant::Orange, [self] { if (self) self->MechanicAction(); }, true, "popup_ok"}});
    return;
  }
  CheckForLevels();
}

void ResultsPane::RankingWindowClosed() { RollOutPopups(); }

// The dealer opens in the results screen's place, on the promotion's car.
void ResultsPane::GoToSpecialPromotion() {
  MenuControl* control = MenuControl::instance.Get();
  if (!control) return;
  if (DealerPane* dealer = control->dealerPane.Get()) {
    // The dealer is made active and set to the promotion before the menu moves to it. Without a
    // dealer pane the menu still goes to the car shop.
    dealer->gameObject().SetActive(true);
    dealer->SetForSpecialPromo();
  }
  control->GoBackTo(PaneType::CarShop);
}

void ResultsPane::CheckForLevels() {
  if (MenuControl* control = MenuControl::instance.Get()) control->AwardPendingLevels();
}
