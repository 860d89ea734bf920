#pragma once
// The window opened by a purchase that is delivered later: the wait, the
// premium price of skipping it, and the choice to skip or to wait. It closes
// by itself once the wait is over, and on the back key. Its delivered view
// offers to show the purchase on its own screen.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "content/car_data.h"
#include "content/upgrade_type.h"
#include "core/escape_backable.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/control/window.h"
#include "text/string_label.h"

enum class DeliveryKind : int32_t { Car = 0, Upgrade = 1 };

class DeliveryWindow : public Window, public IEscapeBackable {
  CALLABLE_METHODS(DeliveryWindow, Window, Hide, SkipAction, WaitAction, ShowMeAction)

 public:
  // The delivery window of the loaded menu scene.
  static inline engine::Ref<DeliveryWindow> instance;

  // Registers this window as the scene's one.
  void Init() { instance = this; }

  // The wait, in seconds, and the premium price of skipping it; the skip
  // runs once the price is paid. The window closes after the wait, the
  // latest purchase's wait replacing an earlier one.
  void SetDeliveryConfirmation(int32_t waitSeconds, int32_t skipPrice, std::function<void()> onSkip);
  // About a car.
  void SetForCar(const CarData& car);
  // About an upgrade, shown by that model, which the window takes over under
  // `pic`: whatever was there before is destroyed. The window forgets which
  // car it was about until SetForUpgrade names the upgrade.
  void SetGameObject(engine::GameObject* shown);
  // Which upgrade: that stage of that kind on that owned car.
  void SetForUpgrade(const std::string& upgradedCarId, UpgradeType type, int32_t stage);
  // The skip button: the premium currency is spent, then the skip runs;
  // with too little the insufficient-funds popup opens instead. The window
  // closes either way.
  void SkipAction();
  // The wait button: closes, may ask about notifications for the kind, and
  // for a car notes the pending "tier<N>_wait_start".
  void WaitAction();
  // Spends and skips; false (nothing spent or run) with too little.
  bool Skip();
  // The delivered view's button: closes, then opens the upgrade screen on
  // the upgrade's car, kind and stage, or makes the car current and opens
  // the customisation. A window about nothing stays as it is (logged).
  void ShowMeAction();

  void Hide() override;
  void SetActive(bool active) override;
  void EscapeButtonAction() override { Hide(); }

  // The look, set by its layout; a bare window works without it.
  engine::Ref<engine::GameObject> confirmationGroup;
  // Its one parameter is the wait.
  engine::Ref<StringLabel> descriptionDisplay;
  engine::Ref<engine::TextLabel> skipPriceDisplay;
  engine::Ref<engine::GameObject> deliveredGroup;
  // Holds an upgrade's model.
  engine::Ref<engine::SpriteDisplay> pic;
  engine::Ref<engine::GameObject> carPic;

  int32_t waitSeconds = 0;
  int32_t skipPrice = 0;
  DeliveryKind deliveryKind = DeliveryKind::Car;
  // The car delivered, or the car the upgrade is for.
  std::optional<std::string> carId;
  int32_t carTier = 0;
  UpgradeType upgradeType = UpgradeType::Engine;
  int32_t upgradeStage = 0;
  engine::Ref<engine::GameObject> shownObject;

 protected:
  void OnDestroy() override;

 private:
  std::function<void()> skip;
  bool registered = false;
};
