/*
 * Runs the promotion on the menu screen, from the keys shown to the granting of the car. Init sets
 * the layout from the stored state and, until the promotion is complete, polls InitKeys for newly
 * stored keys. When the window is asked for, UnlockKeyAnimated plays the newest key's effect and,
 * on the last key, leads after a delay to KeysCompleted and ClaimPrize. The two friend buttons
 * share AskFriends, which sees to network, login and permissions before a dialog opens. The
 * instance and the bar's full length live in state that is shared for the run.
 */
#include "social/screens/social_promotion.h"

#include <algorithm>
#include <utility>

#include "core/behaviour_extensions.h"
#include "core/device/device.h"
#include "core/i_popup_service.h"
#include "core/transform_extensions.h"
#include "engine/assets/preferences.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/resettable_static.h"
#include "engine/world/transform.h"
#include "content/car_data.h"
#include "garage/car_manager.h"
#include "garage/dealer/garage_pane.h"
#include "menu/control/menu_control.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/widgets/toggle_menu_button.h"
#include "menu/windows/on_screen_keyboard_field.h"
#include "player/game_session_info.h"
#include "race/career/race_manager.h"
#include "services/connectivity.h"
#include "social/bar_list.h"
#include "social/screens/social_promotion_window.h"
#include "social/social_media.h"
#include "text/string_label.h"

namespace {

struct RunState {
  engine::Ref<SocialPromotion> instance;
  // The bar's full length, as first seen in this run.
  float progressBarFullScaleX = 1;
  bool progressBarScaleKnown = false;
};

RunState& S() { return engine::ResettableStatic<SocialPromotion, RunState>(); }

void Toggle(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// With no tutorial manager there is nothing to wait for, so the tutorial counts as done.
bool TutorialDone() {
  const TutorialManager* tutorial = TutorialManager::Existing();
  return !tutorial || tutorial->IsDone();
}

bool FirstSession() { return GameSessionInfo::sessionNumber <= 1; }

void SetClaiming(bool claiming) {
  if (SocialMedia* social = SocialMedia::Instance()) social->isClaimingKeyCode = claiming;
}

}  // namespace

SocialPromotion* SocialPromotion::Instance() { return S().instance.Get(); }

void SocialPromotion::OnEnable() {
  engine::Ref<SocialPromotion> self(this);
  windowAsked = SocialMedia::promotionWindowAsked.Subscribe([self] {
    if (!self) return;
    self->ShowWindow();
    self->UnlockKeyAnimated();
  });
  Init();
}

void SocialPromotion::OnDisable() {
  // Both repeating calls are started from Init, which runs again on the next enable, so neither
  // needs to go on while the screen is disabled.
  windowAsked.Reset();
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(SocialPromotion, RecheckConnection));
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(SocialPromotion, InitKeys));
}

void SocialPromotion::OnDestroy() {
  IKeyPromotionScreen::ClearCurrent(this);
  // Cleared only while it still points here: a newer screen may have registered itself before this
  // one is destroyed.
  if (S().instance.Get() == this) S().instance = nullptr;
}

void SocialPromotion::Init() {
  RunState& state = S();
  state.instance = this;
  IKeyPromotionScreen::SetCurrent(this);
  // The length is read once per run because SetProgressBarValue shrinks the same scale; reading it
  // again would take a shortened bar for the full one.
  if (!state.progressBarScaleKnown) {
    if (engine::GameObject* bar = progressBar.Get()) state.progressBarFullScaleX = bar->transform().localScale().x;
    state.progressBarScaleKnown = true;
  }
  // The layout presets it; a message typed since goes back to the default.
  if (OnScreenKeyboardField* field = nameField.Get(); field && field->text != defaultMessage)
    field->SetText(defaultMessage);
  // The scene may be built before the game's managers: the catalogue is read once they are up.
  if (engine::TextLabel* label = prizeName.Get(); label && CarManager::Exists())
    if (const CarData* car = CarManager::Instance().GetCar(KeyPromotion::kRewardCarId)) label->SetText(car->displayName);
  // This must run before the complete flag is read: owning the car sets that flag, and the rest of
  // Init then takes the finished layout.
  if (CheckIfRewardAlreadyOwned()) KeysCompleteSilent();
  const bool done = KeyPromotion::IsComplete();
  InitOpenButton();
  if (done) {
    // An owner of the car may have fewer than three stored keys, so the count is set to the full
    // number. InitKeys sets it again if there are stored entries.
    keysCount = KeyPromotion::kKeysNeeded;
    InitKeys();
  } else {
    // The poll starts at once and ends when SetKeysCompleteFlag or OnDisable cancels it.
    BehaviourExtensions::ReinvokeRepeating(*this, METHOD_NAME(SocialPromotion, InitKeys), 0, kInitKeysSeconds);
  }
  Toggle(eventSmall, false);
  Toggle(separatorLow, false);
  Toggle(freeCarBig, false);
  Toggle(promoInfoButton, false);
  Toggle(freeCarBigSimplified, true);
  if (done) {
    Toggle(complete, true);
    Toggle(requestCode, false);
    // All keys are lit whatever is stored, since the car may have come without them.
    for (size_t key = 0; key < keys.size(); ++key) UnlockKey(key);
  }
  // The flag outlives the scene, so the badge is restored from it here.
  SetSendToFriendIndicatorState(KeyPromotion::SendToFriendIndicatorState());
}

// Lights one key for each stored entry and keeps the count. Completion from here is silent and
// happens in the first session only; in later ones the stored keys are just shown, and the claim
// comes through UnlockKeyAnimated.
void SocialPromotion::InitKeys() {
  const std::vector<std::string> entries = BarList::Split(engine::Preferences::GetString(KeyPromotion::kKeysKey, ""));
  const bool owned = CheckIfRewardAlreadyOwned();
  if (entries.empty()) {
    if (owned && FirstSession()) KeysCompleteSilent();
    return;
  }
  // Only whole entries are keys: an empty one (as after the last '|') is none.
  for (size_t index = 0; index < entries.size(); ++index) {
    // There may be more entries than key objects; the extra ones still count.
    if (index < keys.size()) UnlockKey(index);
    keysCount = static_cast<int32_t>(index) + 1;
    // Without the car, indexes 0 and 1 stop here and the third entry is the first to reach the
    // session test. With the car owned, the first entry already does.
    if (index < 2 && !owned) continue;
    if (FirstSession()) {
      KeysCompleteSilent();
      return;
    }
  }
}

void SocialPromotion::UnlockKey(size_t key) {
  engine::GameObject* object = key < keys.size() ? keys[key].Get() : nullptr;
  if (!object) return;
  object->SetActive(true);
  // A factor of 0 takes the grey off each renderer of the key.
  for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true))
    renderer->material()->SetFloat("_GrayscaleFactor", 0);
}

// The count comes from the stored list, not from keysCount, which may be as old as the last poll.
// With two keys stored, the effect at index 1 plays.
void SocialPromotion::UnlockKeyAnimated() {
  const int32_t count = KeyPromotion::KeyCount();
  if (count > 0 && static_cast<size_t>(count) <= keysParticle.size())
    if (engine::ParticleSystem* effect = keysParticle[static_cast<size_t>(count - 1)].Get()) effect->Play();
  // On the last key the claiming flag is left as it is until ClaimPrize clears it after the delay;
  // on an earlier key there is nothing to claim, so it is cleared now.
  if (IsLastKey())
    BehaviourExtensions::Invoke(*this, METHOD_NAME(SocialPromotion, KeysCompleted), kClaimDelaySeconds);
  else
    SetClaiming(false);
}

// Marks the promotion complete without buying the car, opening the garage or storing the claim.
// The car id is noted only once the tutorial is done.
void SocialPromotion::KeysCompleteSilent() {
  SetKeysCompleteFlag();
  if (TutorialDone()) rewardCarId = KeyPromotion::kRewardCarId;
}

void SocialPromotion::SetKeysCompleteFlag() {
  // The poll has nothing left to find once completion is stored.
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(SocialPromotion, InitKeys));
  engine::Preferences::SetInt(KeyPromotion::kCompleteKey, 1);
  engine::Preferences::Save();
}

void SocialPromotion::KeysCompleted() {
  SetKeysCompleteFlag();
  ClaimPrize();
}

void SocialPromotion::ClaimPrize() {
  MenuControl* control = MenuControl::instance.Get();
  GaragePane* garage = control ? control->garagePane.Get() : nullptr;
  // The first key's effect marks the car in the garage.
  if (engine::ParticleSystem* effect = keysParticle[0].Get())
    if (ToggleMenuButton* use = garage ? garage->useButton.Get() : nullptr) {
      // The effect object is moved out of the key and under the garage's use button, where
      // PlayParticle later starts it. The local position is zeroed so that it sits on the button.
      effect->transform().SetParent(&use->transform(), false);
      effect->transform().SetLocalPosition(engine::Vector3::Zero());
    }
  engine::Preferences::SetInt(KeyPromotion::kClaimedKey, 1);
  engine::Preferences::Save();
  rewardCarId = KeyPromotion::kRewardCarId;
  // The car may have come another way during the delay, so ownership is tested again before it is
  // bought.
  if (!CheckIfRewardAlreadyOwned()) CarManager::Instance().BuyCar(rewardCarId, true, 0, false);
  if (garage) garage->ForceCar(rewardCarId);
  if (control) control->ShowPane(PaneType::Garage, true);
  if (SocialPromotionWindow* window = socialPromotionWindow.Get()) window->Hide();
  // Ends the claim that UnlockKeyAnimated left open for the last key.
  SetClaiming(false);
  BehaviourExtensions::Invoke(*this, METHOD_NAME(SocialPromotion, PlayParticle), kParticleDelaySeconds);
}

void SocialPromotion::PlayParticle() {
  engine::ParticleSystem* effect = keysParticle[0].Get();
  if (!effect) return;
  // The same effect may have played for the first key, so it is stopped and emptied to start from
  // the beginning.
  effect->Stop();
  effect->Clear();
  effect->Play();
}

void SocialPromotion::CreateRewardAlreadyOwnedPopup() {
  if (!CheckIfRewardAlreadyOwned()) return;
  // Completion is stored on each call for an owner, while the popup below is held to one by its
  // own stored mark.
  SetKeysCompleteFlag();
  if (engine::Preferences::GetInt(KeyPromotion::kOwnedPopupKey, 0) != 0) return;
  engine::Preferences::SetInt(KeyPromotion::kOwnedPopupKey, 1);
  engine::Preferences::Save();
  IPopupService* popups = IPopupService::Current();
  IPopup* popup = popups ? popups->GetCleanPopup() : nullptr;
  if (!popup) return;
  popup->Init([] {});
  popup->SetLabelExplicit("");
  popup->SetBody("update_car_already_own");
  popup->SetButtons({PopupButtonParams(PopupButtonVariant::Green, nullptr, true, "popup_ok")});
}

// Chooses the open button's text and whether it can be pressed. Offline it cannot, and a repeating
// check is started; online that check is cancelled and the promotion's status decides.
void SocialPromotion::InitOpenButton() {
  std::string id;
  bool pressable = false;
  if (Device::IsConnected()) {
    BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(SocialPromotion, RecheckConnection));
    pressable = SocialMedia::GetSocialPromoStatus();
    id = pressable ? "main_competition_button" : "main_competition_button_off";
  } else {
    id = "main_competition_button_nointernet";
    // RecheckConnection calls back into this method, and Init may run it again while offline, so
    // the test keeps a second repeating check from being started.
    if (!IsInvoking(METHOD_NAME(SocialPromotion, RecheckConnection)))
      BehaviourExtensions::InvokeRepeating(*this, METHOD_NAME(SocialPromotion, RecheckConnection), kRecheckSeconds,
                                           kRecheckSeconds);
  }
  if (engine::BoxCollider* collider = openButtonCol.Get()) collider->SetEnabled(pressable);
  if (StringLabel* label = openButtonLabel.Get()) label->RefreshWithId(id);
}

// Once the network is back the open button follows it; offline it waits.
void SocialPromotion::RecheckConnection() {
  if (Device::IsConnected()) InitOpenButton();
}

// After a login the whole method runs again, so network and session are tested anew before the
// dialog opens. RequestCode works the same way.
void SocialPromotion::ShareCode() {
  engine::Ref<SocialPromotion> self(this);
  AskFriends(
      [self] {
        if (self) self->ReqCode();
      },
      [self] {
        if (self) self->ShareCode();
      });
}

void SocialPromotion::RequestCode() {
  engine::Ref<SocialPromotion> self(this);
  AskFriends(
      [self] {
        if (self) self->AskCode();
      },
      [self] {
        if (self) self->RequestCode();
      });
}

// Just one of the two callbacks is handed on: the dialog through the permission check when the
// session is valid, or the retry through the login when it is not. Offline, or without a
// SocialMedia instance, neither is.
void SocialPromotion::AskFriends(std::function<void()> dialog, std::function<void()> afterLogin) {
  if (!Connectivity::IsInternetConnected()) {
    if (IPopupService* popups = IPopupService::Current()) popups->CreateNoNetPopup();
    return;
  }
  SocialMedia* social = SocialMedia::Instance();
  if (!social) return;
  if (social->IsFbSessionValid())
    social->CheckPermissions(std::move(dialog));
  else
    SocialMedia::LoginToFb(std::move(afterLogin));
}

// The friends are picked in the dialog: none preselected.
void SocialPromotion::ReqCode() {
  if (SocialMedia* social = SocialMedia::Instance())
    social->CreateRequest(SocialRequestKind::Send, SocialGiftKind::RewardKeyCode, true);
}

void SocialPromotion::AskCode() {
  if (SocialMedia* social = SocialMedia::Instance())
    social->CreateRequest(SocialRequestKind::AskFor, SocialGiftKind::RewardKeyCode, false);
}

// Relies on keysCount, so Init or InitKeys must have run first. Once all the keys are there, the
// repeating call to this method is no longer needed and is cancelled.
void SocialPromotion::InitJoinButton() {
  const bool joined = keysCount >= KeyPromotion::kKeysNeeded;
  Toggle(joinEventOn, joined);
  Toggle(joinEventOff, !joined);
  if (!joined) return;
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(SocialPromotion, InitJoinButton));
  InitMoneyPromotion();
}

void SocialPromotion::InitMoneyPromotion() {
  if (engine::GameObject* event = eventSmall.Get()) TransformExtensions::SetLocalPositionY(event->transform(), 96);
  Toggle(freeCarSmall, true);
  Toggle(freeCarBig, false);
}

void SocialPromotion::InitRaceProgressBar() {
  // Capped so that the label does not read more than the required number, as 25 of 20 would.
  const int32_t done = std::min(requiredRaces, RaceManager::Instance().TotalRacesCompleted());
  if (engine::TextLabel* label = refRacesCntLabel.Get()) label->SetText(std::to_string(requiredRaces));
  if (engine::TextLabel* label = currRacesCntLabel.Get()) label->SetText(std::to_string(done));
  SetProgressBarValue(done, requiredRaces);
}

void SocialPromotion::SetProgressBarValue(int32_t done, int32_t required) {
  engine::GameObject* bar = progressBar.Get();
  // The required number is a divisor below, so zero or less leaves the bar as it is.
  if (!bar || required <= 0) return;
  engine::Vector3 scale = bar->transform().localScale();
  // Computed from the stored full length, not the present one, so repeated calls do not shrink the
  // bar further. A full length of 2 with 5 of 20 races done gives 0.5.
  scale.x = S().progressBarFullScaleX / static_cast<float>(required) * static_cast<float>(std::min(required, done));
  bar->transform().SetLocalScale(scale);
}

void SocialPromotion::CheckIndicator() {
  // This only ever turns the indicator on; an empty list leaves it as it was.
  if (!BarList::Split(engine::Preferences::GetString("ASK_KC_LATER", "")).empty()) IndicatorState(true);
}

void SocialPromotion::IndicatorState(bool shown) { Toggle(indicator, shown); }

void SocialPromotion::SetSendToFriendIndicatorState(bool shown) {
  // The flag is stored as well as shown, so that Init can restore the badge when the menu scene is
  // built again.
  KeyPromotion::SetSendToFriendIndicatorState(shown);
  Toggle(sendToFriendIndicator, shown);
}

void SocialPromotion::ShowWindow() {
  if (SocialPromotionWindow* window = socialPromotionWindow.Get()) window->Show();
}
