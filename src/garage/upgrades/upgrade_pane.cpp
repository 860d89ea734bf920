/*
 * Shows one upgrade kind and stage of a car and carries out its purchase, delivery skip and
 * fitting. The state is playerCarId, upgradeType and stage; Car, Data and ShownUpgrade look things
 * up from these on each call and can return null, so callers test the result. Browsing, stage
 * steps, fitting and the countdown's timed refresh all redraw through the three-argument
 * SetUpgrade. A purchase goes from its action through the wheelspin question and a funds check to
 * a popup, whose callback does the spending. The redraw after a purchase can move stage on, so
 * code that needs the stage just bought must run before it.
 */
#include "garage/upgrades/upgrade_pane.h"

#include <algorithm>
#include <array>
#include <vector>

#include "content/car_data.h"
#include "content/price.h"
#include "content/upgrade.h"
#include "core/behaviour_extensions.h"
#include "core/creation_helper.h"
#include "core/currency_type.h"
#include "core/debug.h"
#include "engine/animation/tweens.h"
#include "engine/assets/material.h"
#include "engine/math/scalar.h"
#include "engine/render/renderer.h"
#include "engine/world/object_copy.h"
#include "garage/car_manager.h"
#include "garage/stat_display_group.h"
#include "garage/upgrades/upgrade_button_group.h"
#include "live/achievement_manager.h"
#include "live/delivery_button_group.h"
#include "live/delivery_window.h"
#include "live/price_button_group.h"
#include "menu/control/menu_control.h"
#include "menu/displays/option_cycler.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/player_info/info_bar.h"
#include "menu/popups/character_popup.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/widgets/toggle_menu_button.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "race/audio/menu_audio.h"
#include "race/career/race_manager.h"
#include "services/analytics.h"
#include "text/string_label.h"
#include "text/string_manager.h"

namespace {

// An empty reference is skipped, so parts of the layout that were not set need no test at the
// call.
void Toggle(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Takes a pointer to member, so the caller names the hint while the lookup of the current items
// stays here. Without an instance nothing happens.
void Hint(engine::Ref<engine::GameObject> MenuTutorialItems::*hint, bool shown) {
  if (MenuTutorialItems* items = MenuTutorialItems::instance.Get()) Toggle(items->*hint, shown);
}

// Without a tutorial manager the step counts as Finished, so no hint comes up and no upgrade is
// free.
int32_t TutorialUpgradeStep() {
  const TutorialManager* tutorial = TutorialManager::Existing();
  return tutorial ? tutorial->upgradeStep : static_cast<int32_t>(UpgradeTutorialStep::Finished);
}

void ReportTutorial(TutorialEvent event) {
  if (TutorialManager* tutorial = TutorialManager::Existing()) tutorial->TutorialEventCompleted(event);
}

// The last object under the root, depth first, that draws something.
engine::Renderer* LastRenderer(engine::Transform& root) {
  engine::Renderer* last = nullptr;
  for (engine::Transform* child : root.Children()) {
    if (engine::Renderer* own = child->gameObject().GetComponent<engine::Renderer>()) last = own;
    // A hit below replaces the child's own renderer, and a later sibling replaces both. With A
    // holding A1, followed by B, all drawing, the result is B; without B it is A1. The root's own
    // renderer is not considered, and null means nothing below it draws.
    if (engine::Renderer* below = LastRenderer(*child)) last = below;
  }
  return last;
}

// Changes only the alpha and keeps the other channels. A sprite carries its colour itself, so the
// function returns before touching the material; other renderers have the colour written to their
// material, and one without a material stays as it is.
void SetAlpha(engine::Renderer& renderer, float alpha) {
  if (auto* sprite = dynamic_cast<engine::SpriteDisplay*>(&renderer)) {
    engine::Color color = sprite->color();
    color.a = alpha;
    sprite->SetColor(color);
    return;
  }
  const std::shared_ptr<engine::Material> material = renderer.material();
  if (!material) return;
  engine::Color color = material->color();
  color.a = alpha;
  material->SetColor(color);
}

// Tier 2 and stage 3 give the value "tier_2_stage_3".
AnalyticsParameters PartStage(int32_t tier, int32_t stage) {
  return AnalyticsParameters{
      {"part_stage", AnalyticsValue("tier_" + std::to_string(tier) + "_stage_" + std::to_string(stage))}};
}

}  // namespace

PlayerCar* UpgradePane::Car() const {
  if (playerCarId.empty() || !CarManager::Exists()) return nullptr;
  return CarManager::Instance().GetPlayerCar(playerCarId);
}

const CarData* UpgradePane::Data() const {
  const PlayerCar* car = Car();
  return car ? car->Data() : nullptr;
}

// SetUpgrade refuses to draw when this is null, at stage 0 as well, so the stock stage needs an
// entry in the car data too.
const Upgrade* UpgradePane::ShownUpgrade() const {
  const CarData* data = Data();
  return data ? data->GetUpgrade(upgradeType, stage) : nullptr;
}

// Loading comes before SetUpgrade because a change of car puts the kind back to the engine, which
// would overwrite the requested one. The flag then keeps WillShow from choosing a kind and stage
// of its own. A car that is not owned leaves before the flag is set, so WillShow loads the current
// car as usual.
void UpgradePane::SetFor(const std::string& carId, UpgradeType type, int32_t shownStage) {
  CarManager& cars = CarManager::Instance();
  if (!cars.SetCurrentPlayerCarId(carId)) {
    Debug::LogWarning(GetTag() + "car \"" + carId + "\" is not owned; the screen shows the current car");
    return;
  }
  LoadCurrentPlayerCar();
  SetUpgrade(type, shownStage);
  presetByCaller = true;
}

void UpgradePane::Init() {
  Pane::Init();
  if (PriceButtonGroup* prices = priceButtonGroup.Get()) prices->Init();
  if (OptionCycler* cycler = stageDisplay.Get()) cycler->SetChangeAction([this](int step) { StageChanged(step); });
  // The resting positions and scale are taken once, before any purchase animation has moved them.
  // The animations start from or return to these values, so they must not be read again while one
  // is running.
  if (engine::Transform* left = arrowLeft.Get()) arrowLeftBase = left->localPosition();
  if (engine::Transform* right = arrowRight.Get()) arrowRightBase = right->localPosition();
  if (engine::Transform* picture = pic.Get()) pictureBaseScale = picture->localScale();
}

void UpgradePane::WillShow() {
  Pane::WillShow();
  // After SetFor the pane already holds the wanted stage, and the one-argument SetUpgrade would
  // replace it with the highest available one. The flag is cleared below, so the preset counts for
  // one showing.
  if (!presetByCaller) {
    LoadCurrentPlayerCar();
    SetUpgrade(upgradeType);
  }
  presetByCaller = false;
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->SwitchToGarage();
}

void UpgradePane::ShowFinished() {
  Pane::ShowFinished();
  RefreshTutorial();
}

// Gives back the garage audio that WillShow switched to, and takes down the hint that the
// tutorial's Upgraded step puts up.
void UpgradePane::WillHide() {
  Pane::WillHide();
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->SwitchFromGarage();
  Hint(&MenuTutorialItems::upgradeLeave, false);
}

void UpgradePane::LoadCurrentPlayerCar() {
  LoadCar(CarManager::Instance().CurrentPlayerCar());
}

void UpgradePane::LoadPlayerCar(const std::string& carId) { LoadCar(CarManager::Instance().GetPlayerCar(carId)); }

// A null car clears the id, after which Car returns null and SetUpgrade stops with a warning. The
// car already shown keeps its kind; a different one gets the figures' bounds for its tier and
// starts at the engine. The stage is not touched and nothing is drawn here, so a SetUpgrade call
// has to follow.
void UpgradePane::LoadCar(PlayerCar* car) {
  if (!car) {
    playerCarId.clear();
    return;
  }
  if (car->carId == playerCarId) return;
  playerCarId = car->carId;
  if (StatDisplayGroup* stats = statDisplay.Get())
    if (const CarData* data = car->Data()) stats->SetBoundsForTier(data->tier);
  upgradeType = UpgradeType::Engine;
}

std::string UpgradePane::GetUpgradeName(UpgradeType type) { return StringManager::Get(NameId(type)); }

// Depends on the kind and the tutorial step, not on the stage. The price shown and the amount
// charged both ask here, so they agree.
bool UpgradePane::IsUpgradeFree() const {
  const int32_t step = TutorialUpgradeStep();
  return upgradeType == UpgradeType::Engine && (step == static_cast<int32_t>(UpgradeTutorialStep::Explained) ||
                                                step == static_cast<int32_t>(UpgradeTutorialStep::Changed));
}

bool UpgradePane::HasCarsForUnlockedTier() const {
  return CarManager::Instance().GetPlayerCarCountForTier(RaceManager::Instance().ClampedUnlockedTier()) > 0;
}

// Showing one kind and stage.

void UpgradePane::SetUpgrade(UpgradeType type) {
  // Without a car the stage falls back to 0, and the call below then logs the warning and draws
  // nothing.
  const PlayerCar* car = Car();
  SetUpgrade(type, car ? car->GetMaxAvailableUpgradeStage(type) : 0);
}

void UpgradePane::SetUpgrade(const std::string& typeText) {
  UpgradeType type = UpgradeType::Engine;
  // The digit is the kind's enum value, so reordering UpgradeType changes what these texts select.
  // Empty text, longer text and "0" keep the engine.
  if (typeText.size() == 1 && typeText[0] >= '1' && typeText[0] <= '6')
    type = static_cast<UpgradeType>(typeText[0] - '0');
  SetUpgrade(type);
}

void UpgradePane::SetUpgrade(UpgradeType type, int32_t shownStage) {
  upgradeType = type;
  // Clamping here lets StageChanged add its step blindly: 5 + 1 stays at 5 and 0 - 1 stays at 0.
  stage = std::clamp(shownStage, 0, kMaxStage);
  // Drops the refresh left by an earlier countdown, so browsing back and forth does not pile up
  // timers. The branch for a waiting delivery below sets a new one when it is needed.
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(UpgradePane, Refresh));
  PlayerCar* car = Car();
  const CarData* data = Data();
  const Upgrade* upgrade = ShownUpgrade();
  if (!car || !data || !upgrade) {
    Debug::LogWarning(GetTag() + "no car with that upgrade to show");
    return;
  }
  const int32_t owned = car->GetMaxOwnedStage(type, true);
  // A stage not owned yet is shown with the picture of the highest owned one: with stage 3 chosen
  // and 2 owned, picture 2 appears. The new picture thus comes only with the purchase.
  ShowPicture(std::min(stage, owned));

  const int32_t fitted = car->GetUsedUpgradeStage(type);
  if (StatDisplayGroup* stats = statDisplay.Get()) {
    // The change is measured from the fitted stage, not from the one below: with 1 fitted and 3
    // shown, it covers the step from 1 to 3.
    stats->Set(car->GetCurrentStats(), data->GetDifferenceBetweenUpgrades(type, fitted, stage));
    const int32_t now = car->GetRating(type, fitted);
    const int32_t with = car->GetRating(type, stage);
    // Equal ratings, as when the fitted stage is the one shown, use the form with a single number,
    // so no change is displayed.
    if (now == with)
      stats->SetRating(now);
    else
      stats->SetRating(now, with);
  }

  const std::string label = stage == 0 ? StringManager::Get("upgrade_stage_stock")
                                       : StringManager::Get("upgrade_stage", std::to_string(stage));
  // Only the highest owned stage can be the one on its way. With 3 being delivered, stage 2 still
  // counts as plainly owned and keeps its fit button.
  const bool waiting = car->IsUpgradeBeingDelivered(type, 0) && owned == stage;
  if (OptionCycler* cycler = stageDisplay.Get())
    cycler->Set(label, data->upgradable && stage > 0,
                stage <= kMaxStage - 1 && stage < car->GetMaxAvailableUpgradeStage(type) && !waiting);

  // The price, delivery and fit groups exclude one another, so each branch also switches off what
  // the others may have left on. A stage above the owned one gets the price, one on its way the
  // countdown, and any other the fit button.
  if (owned < stage) {
    if (ToggleMenuButton* fit = fitButton.Get()) fit->Set(false, false);
    if (DeliveryButtonGroup* delivery = deliveryButtonGroup.Get()) delivery->SetActive(false);
    if (PriceButtonGroup* prices = priceButtonGroup.Get()) {
      prices->SetActive(true);
      // A default Price stands in for the real one while the tutorial gives the engine away.
      prices->SetPrice(IsUpgradeFree() ? Price() : upgrade->price);
    }
  } else {
    if (PriceButtonGroup* prices = priceButtonGroup.Get()) prices->SetActive(false);
    if (waiting) {
      const int32_t seconds = car->UpgradeDeliverySeconds(type, 0);
      if (DeliveryButtonGroup* delivery = deliveryButtonGroup.Get()) {
        delivery->SetActive(true);
        delivery->SetDelivery(upgrade->deliverySkipCost, seconds);
      }
      // Redraws one second after the countdown should end, so that the delivery is over by then:
      // 30 seconds left give a refresh after 31.
      BehaviourExtensions::Invoke(*this, METHOD_NAME(UpgradePane, Refresh), static_cast<float>(seconds + 1));
      if (ToggleMenuButton* fit = fitButton.Get()) fit->Set(false, false);
    } else {
      if (DeliveryButtonGroup* delivery = deliveryButtonGroup.Get()) delivery->SetActive(false);
      // The second argument is false for the stage already fitted, the same case in which
      // FitAction returns without doing anything.
      if (ToggleMenuButton* fit = fitButton.Get()) fit->Set(true, fitted != stage);
    }
  }
  Toggle(deliveryPic, upgrade->deliveryDelay > 0);
  Toggle(noImportStamp, upgrade->deliveryDelay > 0);

  if (engine::TextLabel* name = upgradeNameDisplay.Get()) name->SetText(GetUpgradeName(type));
  if (StringLabel* description = upgradeDescDisplay.Get()) description->RefreshWithId(upgrade->description);

  if (InfoBar* bar = InfoBar::instance.Get()) bar->ResetCar();
  if (UpgradeButtonGroup* buttons = buttonGroup.Get()) buttons->SetUpgradeActive(type);
  // Each full redraw lets the wheelspin question come up again, so an earlier answer does not
  // carry over to another kind or stage.
  wheelspinWarned = false;
  RefreshTutorial();
}

void UpgradePane::ShowPicture(int32_t pictureStage) {
  engine::Transform* anchor = pic.Get();
  if (!anchor) return;
  // Works on a copy of the child list, since destroying children may change the anchor's own. The
  // old picture goes before the new one is looked up, so a missing template leaves the anchor
  // empty and logs a warning.
  const std::vector<engine::Transform*> old = anchor->Children();
  for (engine::Transform* child : old) engine::Destroy(child->gameObject());
  const engine::TemplateRef picture = MenuSprites::GetUpgradeGameObject(upgradeType, pictureStage);
  if (!picture) {
    Debug::LogWarning(GetTag() + "no picture for stage " + std::to_string(pictureStage));
    return;
  }
  CreationHelper::SpawnLocal(picture, anchor, engine::Vector3::Zero());
}

// Browsing.

UpgradeType UpgradePane::NextType(UpgradeType type) const {
  const auto at = std::find(upgradeOrder.begin(), upgradeOrder.end(), type);
  // The last kind wraps round to the first, and a kind absent from the order also leads to the
  // first. In the default order Engine is followed by Gearbox, and Body by Tires.
  if (at == upgradeOrder.end() || at + 1 == upgradeOrder.end()) return upgradeOrder.front();
  return *(at + 1);
}

UpgradeType UpgradePane::PreviousType(UpgradeType type) const {
  const auto at = std::find(upgradeOrder.begin(), upgradeOrder.end(), type);
  if (at == upgradeOrder.end() || at == upgradeOrder.begin()) return upgradeOrder.back();
  return *(at - 1);
}

void UpgradePane::NextUpgradeAction() {
  // Reported before the redraw, because SetUpgrade ends in RefreshTutorial, which should already
  // see the step this event leads to.
  ReportTutorial(TutorialEvent::UpgradeChanged);
  SetUpgrade(NextType(upgradeType));
}

void UpgradePane::PrevUpgradeAction() {
  ReportTutorial(TutorialEvent::UpgradeChanged);
  SetUpgrade(PreviousType(upgradeType));
}

void UpgradePane::StageChanged(int step) { SetUpgrade(upgradeType, stage + step); }

// The wheelspin warning.

bool UpgradePane::CheckForBuyBlocks(const std::function<void()>& retry) {
  const PlayerCar* car = Car();
  // The flag is what lets the retry through: the retry calls the same buy action, arrives here
  // again and gets false. Answering no clears it, so the next attempt asks again.
  if (!car || wheelspinWarned) return false;
  if (upgradeType != UpgradeType::Engine && upgradeType != UpgradeType::Turbo && upgradeType != UpgradeType::Intake)
    return false;
  // Compares owned stages. Engine 3 with tyres 1 differs by 2 and asks; engine 2 with tyres 1
  // differs by 1 and goes on.
  if (car->GetMaxOwnedStage(upgradeType, true) - car->GetMaxOwnedStage(UpgradeType::Tires, true) <= 1) return false;
  wheelspinWarned = true;
  CharacterPopup* popup = PopupManager::GetCleanCharPopup();
  if (!popup) {
    Debug::LogWarning(GetTag() + "no popup for the wheelspin warning");
    // The purchase is stopped even without a popup, but the flag is already set, so pressing buy
    // again goes through.
    return true;
  }
  popup->closableByEscape = true;
  popup->SetPic("agent");
  popup->SetLabel("popup_are_you_sure");
  popup->SetBody("popup_warning_wheelspin");
  engine::Ref<UpgradePane> self(this);
  popup->SetButtons({PopupButtonParams(
                         PopupButtonVariant::Grey,
                         [self] {
                           if (self) self->ResetWheelspinAsking();
                         },
                         true, "popup_no"),
                     PopupButtonParams(PopupButtonVariant::Orange, retry, true, "popup_buy")});
  return true;
}

// Buying.

void UpgradePane::BuyWithCashAction() {
  const Upgrade* upgrade = ShownUpgrade();
  if (!upgrade) return;
  // The popups may outlive the pane, so their callbacks hold a reference that they test before
  // use.
  engine::Ref<UpgradePane> self(this);
  if (CheckForBuyBlocks([self] {
        if (self) self->BuyWithCashAction();
      }))
    return;
  // The amount is fixed here and handed to the confirmation, so the player is charged what the
  // popup showed even if the tutorial step changes meanwhile.
  const int32_t amount = IsUpgradeFree() ? 0 : upgrade->price.Cash();
  if (!PlayerData::CanSpendCash(amount)) {
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Cash);
    return;
  }
  PopupManager::CreateBuyUpgradePopup(CurrencyType::Cash, amount, [self, amount] {
    if (self) self->BuyWithCashConfirmed(amount);
  });
}

void UpgradePane::BuyWithCashConfirmed(int32_t amount) {
  PlayerCar* car = Car();
  const Upgrade* upgrade = ShownUpgrade();
  if (!car || !upgrade) return;
  // The balance is tested again while spending, since it may have changed while the popup was
  // open. Ownership is changed only after this succeeds.
  if (!PlayerData::TrySpendingCash(amount)) {
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Cash);
    return;
  }
  // Read before the purchase is reported, because the event can move the tutorial past the steps
  // in which the engine is free.
  const bool free = IsUpgradeFree();
  const UpgradeType type = upgradeType;
  const int32_t bought = stage;
  car->SetOwnedUpgradeStage(type, bought, false);
  CarManager::Instance().UpgradeBought(*car, type);
  if (free) ReportTutorial(TutorialEvent::UpgradeBought);
  // Without a delay the part is there at once and the purchase animation runs. Otherwise the
  // delivery window opens with its offer to skip, and the pane is redrawn without the animation.
  if (upgrade->deliveryDelay < 1) {
    ShowRatingAnimation();
    RefreshAnimated();
  } else {
    if (DeliveryWindow* window = DeliveryWindow::instance.Get()) {
      engine::Ref<UpgradePane> self(this);
      window->SetDeliveryConfirmation(upgrade->deliveryDelay, upgrade->deliverySkipCost, [self] {
        if (self) self->SkipDelivery();
      });
      // The window takes the picture over, placing and showing it.
      engine::GameObject* shown = nullptr;
      if (const engine::TemplateRef picture = MenuSprites::GetUpgradeGameObject(type, bought))
        shown = CreationHelper::SpawnLocal(picture, &window->transform(), engine::Vector3::Zero());
      window->SetGameObject(shown);
      window->SetForUpgrade(car->carId, type, bought);
      window->Show();
    }
    CarManager::Instance().RefreshPendingDeliveries();
    SetUpgrade(type);
  }
  // The redraw may have moved stage on, but upgrade was looked up before it and still gives the
  // experience for the stage bought.
  PlayerData::AddExp(upgrade->xp);
  // Comes after AddExp, so that levels reached through this purchase are included.
  if (MenuControl* control = MenuControl::instance.Get()) control->AwardPendingLevels();
  AchievementManager::Instance().UpgradeCashSpent(amount);
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlayShopGratification();
  ProfileData::AddUpgradeCashSpent(amount);
}

void UpgradePane::BuyWithPremiumAction() {
  const Upgrade* upgrade = ShownUpgrade();
  if (!upgrade) return;
  engine::Ref<UpgradePane> self(this);
  if (CheckForBuyBlocks([self] {
        if (self) self->BuyWithPremiumAction();
      }))
    return;
  const int32_t amount = IsUpgradeFree() ? 0 : upgrade->price.PremiumCurrency();
  if (!PlayerData::CanSpendPremium(amount)) {
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Premium);
    return;
  }
  PopupManager::CreateBuyUpgradePopup(CurrencyType::Premium, amount, [self, amount] {
    if (self) self->BuyWithPremiumConfirmed(amount);
  });
}

// Follows the cash confirmation but has no delivery branch: the stage is passed on with true
// instead of false, and the animation runs whatever the upgrade's delivery delay.
void UpgradePane::BuyWithPremiumConfirmed(int32_t amount) {
  PlayerCar* car = Car();
  const CarData* data = Data();
  const Upgrade* upgrade = ShownUpgrade();
  if (!car || !data || !upgrade) return;
  if (!PlayerData::TrySpendingPremium(amount)) {
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Premium);
    return;
  }
  const int32_t xp = upgrade->xp;
  car->SetOwnedUpgradeStage(upgradeType, stage, true);
  CarManager::Instance().UpgradeBought(*car, upgradeType);
  ShowRatingAnimation();
  // Must come before RefreshAnimated, which redraws at the highest available stage; afterwards
  // stage could name the next part instead of the one sold.
  Analytics::ReportEvent("premium_part", PartStage(data->tier, stage));
  RefreshAnimated();
  PlayerData::AddExp(xp);
  if (MenuControl* control = MenuControl::instance.Get()) control->AwardPendingLevels();
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlayShopGratification();
  ProfileData::AddUpgradePremiumSpent(amount);
}

void UpgradePane::ShowRatingAnimation() {
  const PlayerCar* car = Car();
  StatDisplayGroup* stats = statDisplay.Get();
  if (!car || !stats) return;
  const int32_t from = car->GetRating(upgradeType, car->GetUsedUpgradeStage(upgradeType));
  const int32_t to = car->GetRating();
  // Below the top stage, the rating with the following stage is passed as well: after buying stage
  // 2, that is the rating with stage 3. Stage 5 has no successor, so it uses the shorter form.
  if (stage >= kMaxStage)
    stats->SetRatingAnimated(from, to);
  else
    stats->SetRatingAnimated(from, to, car->GetRating(upgradeType, stage + 1));
}

// Fitting and deliveries.

void UpgradePane::FitAction() {
  PlayerCar* car = Car();
  if (!car || car->GetUsedUpgradeStage(upgradeType) == stage) return;
  car->SetUsedUpgradeStage(upgradeType, stage);
  if (StatDisplayGroup* stats = statDisplay.Get())
    stats->SetRatingAnimated(car->GetRating(upgradeType, car->GetUsedUpgradeStage(upgradeType)), car->GetRating());
  Refresh();
}

void UpgradePane::SkipDeliveryAction() {
  const Upgrade* upgrade = ShownUpgrade();
  if (!upgrade) return;
  // The countdown's last second: a stage that has arrived needs no skip.
  const PlayerCar* car = Car();
  if (!car || !car->IsUpgradeBeingDelivered(upgradeType, stage)) {
    Refresh();
    return;
  }
  // The payment is taken here and not in SkipDelivery, which the delivery window's callback calls
  // too. If the balance is too small, the delivery goes on unchanged.
  if (PlayerData::TrySpendingPremium(upgrade->deliverySkipCost))
    SkipDelivery();
  else
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Premium);
}

// Acts on the kind and stage shown, so these must still be the ones being delivered. The delivery
// is ended before fitting, so that the redraw in FitAction no longer finds the stage waiting;
// RefreshAnimated comes last because it may move to another stage.
void UpgradePane::SkipDelivery() {
  PlayerCar* car = Car();
  const CarData* data = Data();
  if (!car || !data) return;
  Analytics::ReportEvent("premium_skippart", PartStage(data->tier, stage));
  car->SkipUpgradeDelivery(upgradeType);
  FitAction();
  CarManager::Instance().UpgradeBought(*car, upgradeType);
  CarManager::Instance().RefreshPendingDeliveries();
  RefreshAnimated();
}

// The purchase animation.

void UpgradePane::RefreshAnimated() {
  engine::Transform* anchor = pic.Get();
  if (!anchor) {
    SetUpgrade(upgradeType);
    return;
  }
  engine::GameObject* copy = nullptr;
  // The old picture has to be copied before SetUpgrade, which destroys the anchor's children. The
  // copy is what grows and fades out while the new picture comes in.
  if (engine::Renderer* old = LastRenderer(*anchor)) copy = engine::Instantiate(old->gameObject(), nullptr);
  SetUpgrade(upgradeType);
  if (copy) {
    // Placed beside the anchor and not under it, so the anchor's own scaling and the next
    // ShowPicture do not affect the copy.
    copy->transform().SetParent(anchor->parent(), false);
    copy->transform().SetLocalPosition(anchor->localPosition());
    engine::Tweens::Scale(copy->transform(), copy->transform().localScale() * 1.4f, 1);
    if (engine::Renderer* faded = copy->GetComponent<engine::Renderer>()) {
      engine::Ref<engine::Renderer> target(faded);
      // The fade lasts 0.5 and the scaling 1, so the copy is destroyed at the end of the fade,
      // before it reaches 1.4 times its size.
      engine::Tweens::Float(1, 0, 0.5f, [target](float a) {
        if (target) SetAlpha(*target, a);
      })->SetTarget(faded)->OnComplete([copy = engine::Ref<engine::GameObject>(copy)] {
        if (copy) engine::Destroy(*copy);
      });
    } else {
      engine::Destroy(*copy);
    }
  }
  anchor->SetLocalScale(anchor->localScale() * 0.3f);
  // Heads for the scale stored in Init, not the one found at the start. With a base of 1 the
  // picture grows from 0.3 to 1; a purchase that interrupts it at 0.6 starts from 0.18 and still
  // aims for 1.
  engine::Tweens::Scale(*anchor, pictureBaseScale, 1);
  if (engine::Renderer* fresh = LastRenderer(*anchor)) {
    engine::Ref<engine::Renderer> target(fresh);
    // Made transparent at once, so the new picture does not flash up at full strength before the
    // tween's first step.
    SetAlpha(*fresh, 0);
    engine::Tweens::Float(0, 1, 0.5f, [target](float a) {
      if (target) SetAlpha(*target, a);
    })->SetTarget(fresh);
    // The delay of 0.8 puts this after the fade-in, which takes 0.5. The picture may be replaced
    // in the meantime, so the reference is tested on each step.
    engine::Tweens::Float(-0.5f, 0.5f, 0.5f, [target](float v) {
      if (!target) return;
      if (const std::shared_ptr<engine::Material> material = target->material()) material->SetFloat("_Progress", v);
    })->SetTarget(fresh)->SetDelay(0.8f);
  }
  engine::Tweens::Float(0, 1, 1, [this](float v) { ArrowsAnimation(v); })->SetOwner(*this);
  if (engine::SpriteDisplay* underlay = stageButtonUnderlay.Get()) {
    engine::Ref<engine::SpriteDisplay> target(underlay);
    engine::Tweens::Float(0, 1, 0.4f, [target](float v) {
      if (!target) return;
      if (const std::shared_ptr<engine::Material> material = target->material()) material->SetFloat("_Progress", v);
    })->SetTarget(underlay);
  }
}

void UpgradePane::ArrowsAnimation(float v) {
  const float c = arrowCurve.Evaluate(v);
  const engine::Vector3 swing{kArrowSwing, 0, 0};
  // Both positions are worked out from the stored bases and not from the current ones, so repeated
  // purchases do not make the arrows drift. A curve value of 0.5 puts the left arrow 0.25 to the
  // right of its base and the right arrow 0.25 to the left.
  if (engine::Transform* left = arrowLeft.Get())
    left->SetLocalPosition(engine::Vector3::Lerp(arrowLeftBase, arrowLeftBase + swing, c));
  if (engine::Transform* right = arrowRight.Get())
    right->SetLocalPosition(engine::Vector3::Lerp(arrowRightBase, arrowRightBase - swing, c));
}

// The tutorial.

void UpgradePane::RefreshTutorial() {
  switch (static_cast<UpgradeTutorialStep>(TutorialUpgradeStep())) {
    case UpgradeTutorialStep::NotStarted:
    case UpgradeTutorialStep::NotStartedCompat:
    case UpgradeTutorialStep::Started:
      ReportTutorial(TutorialEvent::UpgradesEntered);
      // Refresh comes back here through SetUpgrade, so the event just reported has to move the
      // step past Started for this to end.
      Refresh();
      break;
    case UpgradeTutorialStep::Explained:
      Hint(&MenuTutorialItems::upgradeChange, true);
      break;
    case UpgradeTutorialStep::Changed:
      Hint(&MenuTutorialItems::upgradeChange, false);
      // At this step the test comes down to whether the engine is shown: if so the hint points to
      // the buy button, otherwise to the engine.
      if (IsUpgradeFree())
        Hint(&MenuTutorialItems::upgradeBuy, true);
      else
        Hint(&MenuTutorialItems::upgradeEngine, true);
      break;
    case UpgradeTutorialStep::Upgraded:
      Hint(&MenuTutorialItems::upgradeBuy, false);
      Hint(&MenuTutorialItems::upgradeLeave, true);
      Hint(&MenuTutorialItems::upgradeChange, false);
      break;
    case UpgradeTutorialStep::Finished:
      break;
  }
}
