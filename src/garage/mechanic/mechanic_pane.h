#pragma once
// The mechanic: for premium currency a power boost for the next few races
// (race mode) or a full fuel tank (fuel mode), which also leads to the free
// ways of getting fuel (a post, following the game's account, a video). The
// caller picks the mode before each showing. In the first-session tutorial
// the first boost offer is free.

#include <cstdint>
#include <vector>

#include "content/mechanic_data.h"
#include "core/mechanic_pane_mode.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/control/pane.h"

namespace engine {
class GameObject;
class SpriteDisplay;
class TextLabel;
}  // namespace engine
class DisableableMenuButton;
class FuelCountdownDisplay;
class MechanicButton;

class MechanicPane : public Pane {
  CALLABLE_METHODS(MechanicPane, Pane, Refresh, MechanicHelp1Action, MechanicHelp2Action, MechanicHelp3Action,
                   FullRefillAction, FreeFuelAction, WatchAction, Tweet, FollowOnTwitter, BackAction)

 public:
  static constexpr float kUsedOfferAlpha = 0.15f;
  static constexpr const char* kNotEnoughTextId = "popup_mech_not_enough";

  MechanicPane() { type = PaneType::Mechanic; }

  // Race mode.
  engine::Ref<engine::GameObject> mainGroup;
  // Shown while boosted races are left; the offers otherwise.
  engine::Ref<engine::GameObject> mechActiveGroup, mechInactiveGroup;
  engine::Ref<engine::TextLabel> racesLeftDisplay;
  std::vector<engine::Ref<MechanicButton>> buttons;
  MechanicData mechanicData;

  // Fuel mode, and its free-fuel panel.
  engine::Ref<engine::GameObject> fuelGroup, freeFuelGroup;
  engine::Ref<FuelCountdownDisplay> fuelCountdownDisplay;
  engine::Ref<engine::TextLabel> refillCostDisplay;
  engine::Ref<DisableableMenuButton> fullRefillButton;
  engine::Ref<engine::SpriteDisplay> twitterFuelIcon, followFuelIcon;

  MechanicPaneMode mode = MechanicPaneMode::Race;
  // The offer being bought, and what it costs (0 for the tutorial's free one).
  int selectedHelpIndex = 0;
  int32_t selectedHelpCost = 0;
  bool showingFreeFuel = false;

  void SetMode(MechanicPaneMode next) { mode = next; }
  MechanicPaneMode GetMode() const { return mode; }

  void Init() override;
  void WillShow() override;
  void WillHide() override;
  // The back key closes the free-fuel panel before it leaves the screen.
  bool CanHide() override;
  void PrepareToHide() override;
  void Refresh() override;

  void MechanicHelp1Action() { TryBuyingMechanic(0); }
  void MechanicHelp2Action() { TryBuyingMechanic(1); }
  void MechanicHelp3Action() { TryBuyingMechanic(2); }
  void FullRefillAction();
  void FreeFuelAction();
  void WatchAction();
  void Tweet();
  void FollowOnTwitter();
  void BackAction();

  // Opens the confirmation (or the not-enough dialog) and reports the offer.
  void TryBuyingMechanic(int index);
  // The confirmation's buy action.
  void BuyMechanic();

 private:
  void RefreshRaceMode();
  void RefreshFuelMode();
  // The mechanic tutorial waits on the free first offer.
  static bool FreeOfferStep();
  const MechanicHelpData* HelpData(int index) const;
};
