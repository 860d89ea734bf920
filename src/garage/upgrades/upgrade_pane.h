#pragma once
// The upgrade screen: the current car's seven upgrade kinds, one kind and
// stage at a time, with its picture, name and description, the figures with
// the change the stage brings, the rating now and with it, and the price,
// the delivery countdown of a stage on its way, or a fit button for an owned
// stage not fitted. Cash stages may wait for a delivery that premium
// currency skips; premium stages fit at once. The kinds are browsed by
// button, arrow or swipe. It also runs the upgrade tutorial, whose engine
// stage is free, and warns before a power part outgrows the tyres.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "content/upgrade_type.h"
#include "engine/animation/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "menu/control/pane.h"

class CarData;
class DeliveryButtonGroup;
class OptionCycler;
class PlayerCar;
class PriceButtonGroup;
class StatDisplayGroup;
class StringLabel;
class ToggleMenuButton;
class Upgrade;
class UpgradeButtonGroup;

class UpgradePane : public Pane {
  CALLABLE_METHODS(UpgradePane, Pane, Refresh, BuyWithCashAction, BuyWithPremiumAction, FitAction,
                   SkipDeliveryAction, NextUpgradeAction, PrevUpgradeAction)

 public:
  static constexpr int32_t kMaxStage = 5;
  // How far the arrows swing out during a purchase, in menu units.
  static constexpr float kArrowSwing = 0.5f;

  UpgradePane() { type = PaneType::Upgrades; }

  engine::Ref<StatDisplayGroup> statDisplay;
  engine::Ref<engine::TextLabel> upgradeNameDisplay;
  engine::Ref<StringLabel> upgradeDescDisplay;
  engine::Ref<engine::Transform> pic;
  engine::Ref<OptionCycler> stageDisplay;
  engine::Ref<PriceButtonGroup> priceButtonGroup;
  // The car shown; looked up by id, so a reloaded collection never leaves a
  // dangling car.
  std::string playerCarId;
  UpgradeType upgradeType = UpgradeType::Engine;
  int32_t stage = 0;
  engine::Ref<ToggleMenuButton> fitButton;
  engine::Ref<DeliveryButtonGroup> deliveryButtonGroup;
  bool presetByCaller = false;
  std::array<UpgradeType, upgradeTypeCount> upgradeOrder{UpgradeType::Tires,   UpgradeType::Nitro, UpgradeType::Intake,
                                                         UpgradeType::Engine,  UpgradeType::Gearbox,
                                                         UpgradeType::Turbo,   UpgradeType::Body};
  engine::Ref<UpgradeButtonGroup> buttonGroup;
  engine::Ref<engine::GameObject> deliveryPic;
  engine::Ref<engine::GameObject> noImportStamp;
  bool wheelspinWarned = false;
  engine::Vector3 pictureBaseScale{1, 1, 1};
  engine::Ref<engine::Transform> arrowLeft;
  engine::Ref<engine::Transform> arrowRight;
  engine::Vector3 arrowLeftBase;
  engine::Vector3 arrowRightBase;
  engine::AnimationCurve arrowCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
  engine::Ref<engine::SpriteDisplay> stageButtonUnderlay;

  // Before the pane shows: that car becomes current, showing that kind and
  // stage once.
  void SetFor(const std::string& carId, UpgradeType type, int32_t shownStage);

  void Init() override;
  void WillShow() override;
  void ShowFinished() override;
  void WillHide() override;
  void Refresh() override { SetUpgrade(upgradeType, stage); }

  // Button actions.
  void BuyWithCashAction();
  void BuyWithPremiumAction();
  void FitAction();
  void SkipDeliveryAction();
  void NextUpgradeAction();
  void PrevUpgradeAction();
  // The stage cycler's arrows.
  void StageChanged(int step);

  // Shows that kind at that stage (clamped to 0..5).
  void SetUpgrade(UpgradeType type, int32_t shownStage);
  // That kind at the next stage the player can buy (or the one on its way).
  void SetUpgrade(UpgradeType type);
  // "1" to "6" choose that kind; anything else the engine.
  void SetUpgrade(const std::string& typeText);

  // Takes the current car when it is not the one shown, starting again at
  // the engine.
  void LoadCurrentPlayerCar();
  void LoadPlayerCar(const std::string& carId);

  static std::string GetUpgradeName(UpgradeType type);
  // The engine during the upgrade tutorial's explaining steps.
  bool IsUpgradeFree() const;
  bool HasCarsForUnlockedTier() const;

  PlayerCar* Car() const;
  const CarData* Data() const;
  const Upgrade* ShownUpgrade() const;

  // The kinds before and after in the browse order, wrapping round.
  UpgradeType NextType(UpgradeType type) const;
  UpgradeType PreviousType(UpgradeType type) const;

  // The purchase confirmations.
  void BuyWithCashConfirmed(int32_t amount);
  void BuyWithPremiumConfirmed(int32_t amount);
  // The delivery ends now (its price already paid).
  void SkipDelivery();
  void ResetWheelspinAsking() { wheelspinWarned = false; }
  // Whether a power part would outgrow the tyres: asks once, and `retry`
  // runs the purchase again once the player agrees.
  bool CheckForBuyBlocks(const std::function<void()>& retry);
  void RefreshTutorial();
  // The purchase animation over the next stage's picture.
  void RefreshAnimated();

 private:
  void LoadCar(PlayerCar* car);
  void ShowPicture(int32_t pictureStage);
  void ShowRatingAnimation();
  void ArrowsAnimation(float v);
};
