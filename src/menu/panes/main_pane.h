#pragma once
// The main screen, the root of the pane stack: the ways to the race map, the
// car screens, the profile, the options, the daily races, the gift centre,
// the leaderboards and the achievements; "new" marks on the buttons that
// lead to something new; a one-time free refill for a player who runs dry
// after the tutorial; the notification prompt where fuel or the daily race
// waits; the stored-save question; a sliding button bar; and the offerwall
// for free premium currency.

#include <optional>
#include <string>
#include <vector>

#include "ads/offerwall_opener.h"
#include "engine/math/vector3.h"
#include "engine/world/event.h"
#include "menu/control/pane.h"
#include "menu/control/window.h"

namespace engine {
class GameObject;
class SpriteDisplay;
class Transform;
}  // namespace engine

class MainPane : public Pane {
  CALLABLE_METHODS(MainPane, Pane, PlayAction, DealerAction, GarageAction, UpgradesAction, CustomizeAction,
                   ProfileAction, OptionsAction, DailyAction, SocialRewardsAction, LeaderboardsAction,
                   AchievementsAction, ToggleButtonBarAction, ToggleSocialPromoWindowAction, UpdateSocialNotifStatus,
                   AnimateGlow, FreeCurrencyAction)

 public:
  // How far the bar slides open, in the layout's units.
  float buttonBarTravel = 121;

  MainPane() {
    type = PaneType::Main;
    // The root: nothing to go back to.
    hasBackOnTopBar = false;
  }

  std::vector<engine::Ref<engine::SpriteDisplay>> mapGlows;
  engine::Ref<engine::SpriteDisplay> currentGlow;
  engine::Ref<engine::Transform> buttonBar;
  engine::Ref<engine::GameObject> buttonBarItems;
  engine::Vector3 buttonBarRestPosition;
  bool buttonBarPositionKnown = false;
  bool buttonBarOpen = false;
  engine::Ref<engine::GameObject> customizeMark, upgradesMark, dealerMark, dailyMark;
  // The key-collection promotion's slide-in window; its open button toggles it.
  engine::Ref<Window> socialPromotionWindow;
  engine::Ref<engine::GameObject> notifIcon;
  bool saveConflictShown = false;
  OfferwallOpener offerwall;

  void PlayAction();
  void DealerAction();
  void GarageAction();
  void UpgradesAction();
  void CustomizeAction();
  void ProfileAction();
  void OptionsAction();
  void DailyAction();
  void SocialRewardsAction();
  void LeaderboardsAction();
  void AchievementsAction();
  void ToggleButtonBarAction();
  void ToggleSocialPromoWindowAction();
  // Free premium currency: the offerwall.
  void FreeCurrencyAction();
  // Fades the map glow of that index in (the main screen's animation calls
  // it by name, the index as its text); an index that does not read, or
  // names no glow, does nothing.
  void AnimateGlow(const std::string& index);
  void AnimateGlowAt(int index);
  void ChangeCurrentGlowAlpha(float alpha);
  void ShowSaveConflictWindow();
  // Takes over the stored save when it is a sound one; the replaced save is
  // kept aside. A save that does not read is refused and the question stays.
  bool OverwriteCurrentSave();
  void CheckSocialPromoStatus();
  void UpdateSocialNotifStatus();

  // The question's body for a stored save's "Main" object (its JSON text);
  // none when the stored save holds no such object.
  static std::optional<std::string> SaveConflictBody(const std::string& pendingSave);

  void WillShow() override;
  void ShowFinished() override;
  void HideFinished() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateMarks();
  void OfferFreeRefill();
  engine::Subscription conflictSubscription;
};
