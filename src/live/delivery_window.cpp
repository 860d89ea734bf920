/*
 * Drives the window for a purchase with a delivery wait. A caller gives the wait, price and skip
 * callback through SetDeliveryConfirmation, and the subject through SetForCar, or SetGameObject
 * followed by SetForUpgrade; those fields then decide what the buttons do. The buttons close the
 * window through Hide, which also cancels the timed close. SetActive ties the window's visibility
 * to its registration for the back key.
 */
#include "live/delivery_window.h"

#include <string>
#include <utility>
#include <vector>

#include "core/behaviour_extensions.h"
#include "core/debug.h"
#include "core/device/escape_button_handler.h"
#include "core/i_popup_service.h"
#include "engine/world/game_object.h"
#include "live/notifications.h"
#include "live/notifications_prompt_window.h"
#include "menu/control/menu_control.h"
#include "menu/pictures/menu_sprites.h"
#include "player/i_player_cars.h"
#include "player/player_data.h"
#include "services/analytics.h"
#include "text/format_helper.h"

namespace {

constexpr const char* kTag = "[DeliveryWindow] ";

// Does nothing when the topic may not be asked about now, or when there is no menu or prompt
// window to ask with.
void AskAboutNotifications(NotificationTopic topic) {
  if (!Notifications::CanAskForNotifs(topic)) return;
  MenuControl* control = MenuControl::instance.Get();
  if (NotificationsPromptWindow* prompt = control ? control->notifPromptWindow.Get() : nullptr) prompt->ShowFor(topic);
}

}  // namespace

void DeliveryWindow::SetDeliveryConfirmation(int32_t wait, int32_t price, std::function<void()> onSkip) {
  waitSeconds = wait;
  skipPrice = price;
  skip = std::move(onSkip);
  if (engine::GameObject* delivered = deliveredGroup.Get()) delivered->SetActive(false);
  if (engine::GameObject* confirmation = confirmationGroup.Get()) confirmation->SetActive(true);
  if (StringLabel* description = descriptionDisplay.Get())
    description->RefreshWithParams({FormatHelper::FormatSeconds(static_cast<float>(wait < 0 ? 0 : wait))});
  // Inside this if, price names the label and hides the parameter, so the amount comes from the
  // skipPrice field set above.
  if (engine::TextLabel* price = skipPriceDisplay.Get()) price->SetText(FormatHelper::FormatNumber(skipPrice));
  BehaviourExtensions::Reinvoke(*this, METHOD_NAME(DeliveryWindow, Hide), static_cast<float>(wait < 0 ? 0 : wait));
}

void DeliveryWindow::SetForCar(const CarData& car) {
  deliveryKind = DeliveryKind::Car;
  carId = car.id;
  carTier = car.tier;
  if (engine::GameObject* previous = shownObject.Get()) previous->SetActive(false);
  if (engine::SpriteDisplay* holder = pic.Get()) holder->gameObject().SetActive(false);
  if (engine::GameObject* picture = carPic.Get()) {
    if (auto* display = picture->GetComponent<engine::SpriteDisplay>())
      display->SetSprite(MenuSprites::Instance().GetCarSprite(car.id));
    picture->SetActive(true);
  }
}

// Call this before SetForUpgrade: the reset of carId at the end would drop an id set earlier, and
// ShowMeAction would then just log.
void DeliveryWindow::SetGameObject(engine::GameObject* shown) {
  engine::SpriteDisplay* holder = pic.Get();
  engine::Transform& under = holder ? holder->transform() : transform();
  if (holder) {
    // The list is a local copy, because destroying children while walking a live one could upset
    // the loop. The new model is spared in case it already hangs here.
    const std::vector<engine::Transform*> children = under.Children();
    for (engine::Transform* child : children)
      if (&child->gameObject() != shown) engine::Destroy(child->gameObject());
  } else if (engine::GameObject* previous = shownObject.Get(); previous && previous != shown) {
    engine::Destroy(*previous);
  }
  shownObject = shown;
  if (shown) {
    shown->transform().SetParent(&under, false);
    shown->transform().SetLocalPosition(engine::Vector3::Zero());
    shown->transform().SetLocalScale(engine::Vector3::One());
    shown->SetActive(true);
  }
  if (holder) holder->gameObject().SetActive(true);
  if (engine::GameObject* picture = carPic.Get()) picture->SetActive(false);
  deliveryKind = DeliveryKind::Upgrade;
  carId.reset();
}

void DeliveryWindow::SetForUpgrade(const std::string& upgradedCarId, UpgradeType type, int32_t stage) {
  deliveryKind = DeliveryKind::Upgrade;
  carId = upgradedCarId;
  upgradeType = type;
  upgradeStage = stage;
}

void DeliveryWindow::ShowMeAction() {
  MenuControl* control = MenuControl::instance.Get();
  if (!carId || carId->empty() || !control) {
    Debug::LogError(std::string(kTag) + (control ? "the window is about nothing to show" : "no menu to show it on"));
    return;
  }
  const std::string shown = *carId;
  // The checks above run first so that a window about nothing stays open. Past this point the
  // window is closed even if there is no car collection or the car can't be made current.
  Hide();
  if (deliveryKind == DeliveryKind::Upgrade) {
    control->ShowUpgrades(shown, upgradeType, upgradeStage);
    return;
  }
  IPlayerCars* cars = IPlayerCars::Current();
  if (!cars) {
    Debug::LogError(std::string(kTag) + "no car collection to make \"" + shown + "\" current");
    return;
  }
  // The collection logs a car the player does not own.
  if (cars->SetCurrentPlayerCarId(shown)) control->ShowCustomize();
}

bool DeliveryWindow::Skip() {
  if (!PlayerData::TrySpendingPremium(skipPrice)) return false;
  if (skip) skip();
  return true;
}

void DeliveryWindow::SkipAction() {
  if (!Skip()) {
    if (IPopupService* popups = IPopupService::Current())
      popups->CreateInsufficientFundsPopup(CurrencyType::Premium, nullptr);
  }
  Hide();
}

void DeliveryWindow::WaitAction() {
  Hide();
  if (deliveryKind == DeliveryKind::Car) {
    AskAboutNotifications(NotificationTopic::Car);
    Analytics::AddPendingEvent("tier" + std::to_string(carTier) + "_wait_start",
                               AnalyticsParameters{{"start", AnalyticsValue(int64_t{1})}});
  } else {
    AskAboutNotifications(NotificationTopic::Upgrade);
  }
}

void DeliveryWindow::Hide() {
  Window::Hide();
  // Without this, a window closed early and opened again for something else would be shut by the
  // old wait: closed 10 s into a 600 s delivery, it would still get a Hide 590 s later.
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(DeliveryWindow, Hide));
}

void DeliveryWindow::SetActive(bool active) {
  Window::SetActive(active);
  // The flag keeps registrations paired: repeated calls with the same value register or deregister
  // once.
  if (active && !registered) {
    EscapeButtonHandler::Register(*this);
    registered = true;
  } else if (!active && registered) {
    EscapeButtonHandler::Deregister(*this);
    registered = false;
  }
}

void DeliveryWindow::OnDestroy() {
  if (registered) EscapeButtonHandler::Deregister(*this);
  registered = false;
  // Another window may have taken the slot through Init by now, and its reference must survive.
  if (instance.Get() == this) instance.Reset();
}
