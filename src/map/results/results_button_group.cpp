/*
 * Sets up the results screen's bar from the race's outcome, the fuel left and the number of games
 * played. SetFor first clears every icon, then picks share or restart, then goes through the
 * offers in order of priority: low fuel, the rotation after a win, the boost after a loss. The
 * first that applies settles the matter, even if it ends with no offer.
 */
#include "map/results/results_button_group.h"

#include <string>

#include "ads/ad_manager.h"
#include "content/game_data.h"
#include "garage/car_manager.h"
#include "live/promotion_manager.h"
#include "map/results/results_pane.h"
#include "player/game_session_info.h"
#include "player/player_data.h"

namespace {

constexpr int32_t kLowFuel = 2;

void Activate(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void ResultsButtonGroup::SetAllActive(bool active) {
  for (const engine::Ref<engine::GameObject>* object :
       {&shareButton, &restartButton, &freeFuelIcon, &refillIcon, &upgradeIcon, &boostIcon, &dealerIcon})
    Activate(*object, active);
}

void ResultsButtonGroup::SetForUnlockedTier() {
  SetAllActive(false);
  Activate(middleGroup, false);
}

// The icon, the text and the button are each optional; a missing one does not stop the others.
void ResultsButtonGroup::Offer(engine::GameObject* icon, const char* textId, engine::MethodDelegate action) {
  if (icon) icon->SetActive(true);
  if (RichStringLabel* text = description.Get()) text->RefreshWithId(textId);
  if (MenuButton* button = middleButton.Get()) button->methodToCall = action;
}

// Offer does not switch the group back on, so it must be active before SetFor is called.
void ResultsButtonGroup::NoOffer() { Activate(middleGroup, false); }

// The lost-race rule never weighs the two times: a loss always has the
// player's time at or above the opponent's, so the boost is offered.
void ResultsButtonGroup::SetFor(bool won, RaceVariant variant, int32_t /*playerTimeMillis*/,
                                int32_t /*opponentTimeMillis*/) {
  SetAllActive(false);
  const bool videoReady = AdManager::IsVideoAdReady();
  const int32_t games = GameSessionInfo::totalGameCount;
  const PlayerCar* car = CarManager::Exists() ? CarManager::Instance().CurrentPlayerCar() : nullptr;
  // Without a current car this is false, so upgrades can still be offered.
  const bool maxed = car && car->IsUpgradedToMax();

  // A won Zone race and a lost Daily race get neither button.
  if (won && variant != RaceVariant::Zone)
    Activate(shareButton, true);
  else if (!won && variant != RaceVariant::Daily)
    Activate(restartButton, true);
  // Counts each call, including those that end without an offer.
  ++GameSessionInfo::resultsOfferShownTimes;

  // Low fuel shuts out the other offers. With 2 units left and no video ready, game 7 offers the
  // refill and game 8 nothing.
  if (PlayerData::Fuel() <= kLowFuel && !PlayerData::UnlimitedFuel()) {
    if (videoReady) {
      Offer(freeFuelIcon.Get(), "results_banner_freefuel", METHOD_NAME(ResultsPane, FreeFuelAction));
    } else if (games % 2 == 1) {
      Offer(refillIcon.Get(), "results_banner_refill", METHOD_NAME(ResultsPane, RefillAction));
      // Offer has set the text by its id alone; this second pass puts the refill's price in place
      // of [gold].
      if (RichStringLabel* text = description.Get())
        text->Refresh("results_banner_refill",
                      {"[gold]", std::to_string(GameData::InstanceOrDefault().mechanic.fullRefillCost)});
    } else {
      NoOffer();
    }
    return;
  }
  if (won) {
    // The remainder spaces the offers out: game 7 gives 3, for upgrades, game 8 gives 0, for the
    // dealer, and games 5 and 6 offer nothing.
    switch (games % 4) {
      case 3:
        if (!maxed)
          Offer(upgradeIcon.Get(), "results_banner_upgrades", METHOD_NAME(ResultsPane, UpgradeAction));
        else
          NoOffer();
        return;
      case 0:
        if (PromotionManager::Instance().GetCurrentSpecialPromoCar())
          Offer(dealerIcon.Get(), "results_banner_dealer", METHOD_NAME(ResultsPane, SpecialPromoAction));
        else
          NoOffer();
        return;
      default:
        NoOffer();
        return;
    }
  }
  // Reached only after a loss, as every case of a win has returned.
  if (variant == RaceVariant::Daily)
    NoOffer();
  else
    Offer(boostIcon.Get(), "results_banner_boost", METHOD_NAME(ResultsPane, MechanicAction));
}
