#pragma once
// The menu scene's controller ("Menu"), as every screen reaches it through
// MenuControl::instance: the panes by type, the stack of shown panes the
// back key walks down, the two input gates every menu button and popup
// button asks, the event of a finished pane switch, the info bar's switches
// and the quit question at the root.
//
// The screens live in the folders above this one (the garage's, the map's,
// the live features'), and the controller starts races, books them and calls
// the online services; so this class holds what the screens use and the
// pane-stack logic, and the menu scene's own controller (menu_scene/
// menu_scene_control.h) adds what needs the folders above through the
// virtual operations below.
//
// Input gates: InputSuppressed is set by a pane starting to hide (and by a
// race start) and cleared by a pane that has finished showing;
// InputSuppressedByLoader is set from the controller's creation until the
// start-up loader (or, without one, the controller 0.25 s after its first
// frame) releases it. InputEnabled is both off.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/upgrade_type.h"
#include "core/escape_backable.h"
#include "core/mechanic_pane_mode.h"
#include "core/ordered_dictionary.h"
#include "core/pane_type.h"
#include "core/pseudo_stack.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class Opponent;
class Pane;
class Race;
class RaceData;
class MainPane;
class DealerPane;
class GaragePane;
class MapPane;
class MechanicPane;
class UpgradePane;
class CustomizeCarPane;
class ResultsPane;
class DailyPane;
class SocialRewardsPane;
class DeliveryWindow;
class InitialNameWindow;
class QuickUpgradesWindow;
class RankingWindow;
class NotificationsPromptWindow;
class CreditsWindow;
class RaterWindow;
class PopupLevel;
class CarShowcase;

class MenuControl : public engine::Behaviour, public IEscapeBackable {
  // Overloaded shortcuts (ShowMechanic, ShowUpgrades) cannot be named here.
  CALLABLE_METHODS(MenuControl, engine::Behaviour, QuitConfirmedAction, QuitCancelledAction,
                   DisableInputSuppressionByLoader, ShowOptions, ShowGarage, ShowCustomize, ShowDealerFromMain,
                   ShowLeaderboards, ShowAchievements, GoBack)

 public:
  // The controller of the loaded menu scene.
  static inline engine::Ref<MenuControl> instance;

  static bool InputSuppressed();
  static void SetInputSuppressed(bool suppressed);
  static bool InputSuppressedByLoader();
  static void SetInputSuppressedByLoader(bool suppressed);
  static bool InputEnabled() { return !InputSuppressed() && !InputSuppressedByLoader(); }
  // A pane has finished showing, with its type.
  static inline engine::Event<PaneType> PaneLoadedEvent;

  // The race the menu booked last (compared by identity): a menu scene
  // loaded again with the same race (a language switch, a save takeover)
  // books it no second time.
  static bool WasBooked(const std::shared_ptr<Race>& race);
  static void MarkBooked(const std::shared_ptr<Race>& race);

  // Pane switching.
  // Forward to the pane of that type; keepCurrent keeps the current pane in
  // the history under it, otherwise it is replaced.
  void ShowPane(PaneType type, bool keepCurrent);
  void GoBack() { GoBackTo(std::nullopt); }
  // Leaves the current pane for the one below it, or for the target in its
  // place; at the root the quit question is toggled instead.
  void GoBackTo(std::optional<PaneType> target);
  // Every stack entry of that type goes, unless the stack holds one entry or
  // that pane is the current one.
  void RemovePane(PaneType type);
  void RefreshCurrentPane();
  // Shows the current pane and sets the info bar from it.
  void ShowTopPane();
  // Main with an empty stack.
  PaneType GetCurrentPaneType() const;
  void PaneShown(Pane& pane);
  void PaneWillHide(Pane& pane);
  void PaneHidden(Pane& pane);
  void ToggleTopBar(bool shown);
  void ToggleBackButton(bool shown);

  void ShowOptions() { ShowPane(PaneType::Options, true); }
  void ShowGarage() { ShowPane(PaneType::Garage, true); }
  void ShowCustomize() { ShowPane(PaneType::Customize, true); }
  virtual void ShowDealerFromMain() = 0;
  virtual void ShowMechanic(MechanicPaneMode mode) = 0;
  void ShowMechanic() { ShowMechanic(MechanicPaneMode::Race); }
  virtual void ShowUpgrades() { ShowPane(PaneType::Upgrades, true); }
  // That car current and that upgrade chosen on the upgrade screen.
  virtual void ShowUpgrades(const std::string& carId, UpgradeType type, int32_t level) = 0;
  virtual void ShowQuickUpgrades(int32_t requiredRating, int32_t targetTime, int32_t tier) = 0;
  // The online service's screens, or the no-network popup offline.
  virtual void ShowLeaderboards() = 0;
  virtual void ShowAchievements() = 0;
  // At most one pending level per call.
  virtual void AwardPendingLevels() = 0;
  // The entry after a race: books Race::current.
  virtual void StartFromRaceResults() = 0;

  // Every race of the menus starts here: fuel, the car's entry rules, the
  // cannot-win warning and the last-fuel daily offer each may stop it and
  // open their screen or question instead; past them the fuel is spent,
  // Race::current set and the loading screen follows. The race stays
  // pending, so a question's buttons start it again with GoRace().
  virtual void GoRace(std::shared_ptr<RaceData> race) = 0;
  void GoRace() {
    if (pendingRace) GoRace(pendingRace);
  }
  // Today's daily race instead.
  virtual void ForceRaceToDaily() = 0;

  // The quit question's two buttons.
  virtual void QuitConfirmedAction() = 0;
  void QuitCancelledAction();
  void DisableInputSuppressionByLoader() { SetInputSuppressedByLoader(false); }

  // The back key: GoBack while input is enabled and the tutorial allows it.
  void EscapeButtonAction() override;

  engine::Camera* GetUICamera() const { return mainCam.Get(); }
  virtual engine::Camera* GetShowcaseCamera() const = 0;
  static std::string GetTag() { return "[Menu] "; }

  // Scene references.
  engine::Ref<MainPane> mainPane;
  engine::Ref<DealerPane> dealerPane;
  engine::Ref<Pane> optionsPane;
  engine::Ref<Pane> profilePane;
  engine::Ref<GaragePane> garagePane;
  engine::Ref<MapPane> mapPane;
  engine::Ref<MechanicPane> mechanicPane;
  engine::Ref<UpgradePane> upgradePane;
  engine::Ref<CustomizeCarPane> carPane;
  engine::Ref<ResultsPane> resultsPane;
  engine::Ref<DailyPane> dailyPane;
  engine::Ref<SocialRewardsPane> socialRewardsPane;
  engine::Ref<DeliveryWindow> deliveryWindow;
  engine::Ref<InitialNameWindow> initialNameWindow;
  engine::Ref<QuickUpgradesWindow> quickUpgradesWindow;
  engine::Ref<RankingWindow> rankingWindow;
  engine::Ref<RankingWindow> rankingWindowMultiplayer;
  engine::Ref<NotificationsPromptWindow> notifPromptWindow;
  engine::Ref<CreditsWindow> creditsWindow;
  engine::Ref<RaterWindow> raterWindow;
  engine::Ref<PopupLevel> levelPopup;
  engine::Ref<CarShowcase> mainShowcase;
  engine::Ref<CarShowcase> specialShowcase;
  engine::Ref<engine::GameObject> quitConfirmPopup;
  engine::Ref<engine::Camera> mainCam;

  // Filled on creation, in the order of the pane table.
  OrderedDictionary<PaneType, engine::Ref<Pane>> panes;
  // The last entry is the current pane.
  PseudoStack<engine::Ref<Pane>> paneStack;
  // The next switch, forward or back, goes here instead, once.
  std::optional<PaneType> forceNextPane;

  // The race start's memory, for this menu scene: the race last asked for,
  // the race the cannot-win warning was shown for, and whether the last-fuel
  // offer has been made.
  std::shared_ptr<RaceData> pendingRace;
  std::shared_ptr<RaceData> lastCheckedRace;
  // The leaderboard player drawn for a ranking race, kept with that race
  // while its start waits on a question; any other race drops it.
  std::shared_ptr<RaceData> rankingRace;
  std::shared_ptr<Opponent> rankingOpponent;
  bool impossibleWarned = false;
  bool lowFuelDailyAsked = false;

 protected:
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  // The pane of that type, or null when the table has none (logged).
  Pane* PaneOf(PaneType type);
};
