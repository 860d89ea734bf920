#pragma once
// The gift centre: the fuel and power-boost gifts friends sent, used one at a
// time; sending and asking for gifts; the donors to thank and the
// requesters to answer, each in its own window of friend rows; the day's
// gifting task with its cash and the time left until local midnight. Without
// a Facebook session it shows the login prompt instead of the panels. Every
// count and list lives in SocialMedia; the pane reads them on timers while
// it is shown online and calls the manager's operations.

#include <string>
#include <vector>

#include "engine/world/event.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/control/pane.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine
class ReturnFavorPlayerBox;
class Roller;

class SocialRewardsPane : public Pane {
  CALLABLE_METHODS(SocialRewardsPane, Pane, RefreshFuelStatus, RefreshPowerBoostStatus, RefreshDonorsCount,
                   RefreshRequestersCount, SetDailyTimer, InitDailyPane, LoginToFb, UseFuel, UsePowerBoost,
                   SendFuelSimple, SendPowerBoostSimple, AskFuel, AskPowerBoost, ReturnFavorAction,
                   CloseReturnFavorAction, ReturnAskRequestsAction, CloseReturnAskRequestsAction, SendFuel,
                   SendPowerBoost, CheckAllFuelToSend, CheckAllPowerBoostToSend, BackAction)

 public:
  static constexpr float kCountsSeconds = 5;
  static constexpr float kDailySeconds = 1;
  static constexpr const char* kDailyHeaderId = "mb_rc_tagline_blw";

  SocialRewardsPane() { type = PaneType::SocialRewards; }
  // The pane of the menu scene, once made; null before and once destroyed.
  static SocialRewardsPane* Instance();

  engine::Ref<engine::TextLabel> fuelIndicatorDisplay, powerBoostIndicatorDisplay;
  engine::Ref<engine::GameObject> returnFavorWindow, returnAskRequestsWindow;
  engine::Ref<engine::GameObject> playerBoxesParent, playerBoxesAskParent;
  engine::Ref<Roller> playerBoxRoller, playerBoxAskRoller;
  engine::Ref<engine::GameObject> sendWindowFb, askWindowFb, windowMechanicGifts, windowNoFb;
  engine::Ref<engine::GameObject> returnFavourDonors, returnFavourNoDonors;
  engine::Ref<engine::GameObject> returnAskRequesters, returnAskNoRequesters;
  // The select-all ticks: active = ticked.
  engine::Ref<engine::GameObject> checkAllFuel, checkAllPowerBoost;
  engine::Ref<engine::GameObject> checkAllAskFuel, checkAllAskPowerBoost;
  engine::Ref<engine::TextLabel> timeUntilDailyEnd;
  engine::Ref<engine::GameObject> dailyToDo, dailyCompleted;
  engine::Ref<engine::TextLabel> dailyRewardLabel;
  engine::Ref<engine::TextLabel> returnFavorWindowHeader, returnAskWindowHeader;

  // The rows of the window open now (refreshed by CheckPlayerBoxes).
  std::vector<ReturnFavorPlayerBox*> playerBoxes;
  bool askWindowOpen = false;

  void WillShow() override;
  void WillHide() override;
  // Not while one of the two windows is open: the back key closes it first.
  bool CanHide() override;
  void PrepareToHide() override;

  void InitDaily();
  void CheckFbStatus();
  void FbLoginSuccess();
  void FbNotLogged();
  void ConnectionState(bool connected);
  void RefreshFuelStatus();
  void RefreshPowerBoostStatus();
  void RefreshDonorsCount();
  void RefreshRequestersCount();
  void SetDailyTimer();
  void InitDailyPane();
  void DailyReactivate();
  void DailyCompleted();

  void LoginToFb();
  // A gift is used only while the tank takes fuel; with a full one it stays.
  void UseFuel();
  void UsePowerBoost();
  void SendFuelSimple();
  void SendPowerBoostSimple();
  void AskFuel();
  void AskPowerBoost();

  void ReturnFavorAction();
  // The donor rows built again on the next frame, once however many rows ask.
  void RebuildDonorsLater();
  void CloseReturnFavorAction();
  void ReturnAskRequestsAction();
  void CloseReturnAskRequestsAction();
  void CheckPlayerBoxes();
  void CheckAllFuelToSend();
  void CheckAllPowerBoostToSend();
  void CheckIfAllCheckboxes(bool fuel);
  // The ticked rows not yet marked sent, in one request.
  void SendFuel();
  void SendPowerBoost();
  void BackAction();

  // The pane's own no-connection popup: its button and the back key close
  // both windows and leave the pane.
  static void CreateNoNetPopup();
  void CloseNoInternetWindow();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void WillDestroy() override;

 private:
  void CheckAll(bool fuel);
  void Send(bool fuel);
  void StopRefreshes();
  engine::Subscription sessionOpened;
  engine::Subscription networkState;
  std::vector<engine::Subscription> dailyEvents;
};
