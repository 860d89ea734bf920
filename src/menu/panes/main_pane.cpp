/*
 * Runs the main screen: button presses become pane changes, and each showing refreshes the marks
 * and may raise one question. WillShow does the marks and questions before the screen appears;
 * ShowFinished and HideFinished look after the sliding bar. While enabled, the pane also polls for
 * social notifications and listens for a save conflict, which can raise its question at any time.
 * Callbacks that may outlive the pane hold a Ref and test it before use. The widgets are
 * references filled in by the layout, and an empty one is skipped.
 */
#include "menu/panes/main_pane.h"

#include <charconv>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/behaviour_extensions.h"
#include "core/debug.h"
#include "core/global.h"
#include "core/helper.h"
#include "engine/animation/tweens.h"
#include "engine/assets/scene_manager.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "garage/car_manager.h"
#include "live/daily_manager.h"
#include "live/notifications.h"
#include "live/notifications_prompt_window.h"
#include "live/promotion_manager.h"
#include "menu/control/menu_control.h"
#include "menu/popups/character_popup.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "online/multiplayer_controller.h"
#include "player/distributed_prefs.h"
#include "player/game_session_info.h"
#include "player/i_player_cars.h"
#include "player/player_car.h"
#include "player/player_data.h"
#include "player/save_container.h"
#include "player/save_manager.h"
#include "race/career/race_manager.h"
#include "services/analytics.h"
#include "social/social_media.h"

namespace {

// An empty reference is passed over, so callers need not know whether the layout made the object.
void Toggle(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Without a tutorial manager (a menu built on its own) there is no tutorial.
bool TutorialDone() {
  const TutorialManager* tutorial = TutorialManager::Existing();
  return !tutorial || tutorial->IsDone();
}

void Go(PaneType type) {
  if (MenuControl* control = MenuControl::instance.Get()) control->ShowPane(type, true);
}

// A section's number, whether stored as a text or as a number.
std::optional<int64_t> Number(const nlohmann::json& value) {
  // Integers are tried first so that large values do not lose digits through a double. Other
  // numbers drop their fraction, 7.9 becoming 7, and a text such as "12" goes through the 32-bit
  // parser. Any other kind of value gives none.
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return static_cast<int64_t>(value.get<double>());
  if (value.is_string()) {
    if (const std::optional<int32_t> parsed = Helper::TryParseNullableInt(value.get<std::string>())) return *parsed;
  }
  return std::nullopt;
}

// The stored save's "Main" object, as it would be handed to the save store.
std::optional<nlohmann::json> StoredMain(const std::string& pendingSave) {
  // With exceptions turned off, text that is not JSON gives a discarded value. That is not an
  // object either, so the next test covers both cases.
  const nlohmann::json stored = nlohmann::json::parse(pendingSave, nullptr, false);
  if (!stored.is_object()) return std::nullopt;
  const auto main = stored.find("Main");
  if (main == stored.end() || !main->is_object()) return std::nullopt;
  return *main;
}

}  // namespace

void MainPane::OnEnable() {
  // The repeat finds its method by name, and OnDisable must cancel it under the same name. The
  // first check comes at once, then one each second.
  BehaviourExtensions::InvokeRepeating(*this, METHOD_NAME(MainPane, UpdateSocialNotifStatus), 0, 1);
  engine::Ref<MainPane> self(this);
  conflictSubscription = DistributedPrefs::SaveConflictEvent().Subscribe([self] {
    if (self) self->ShowSaveConflictWindow();
  });
}

void MainPane::OnDisable() {
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(MainPane, UpdateSocialNotifStatus));
  conflictSubscription.Reset();
}

void MainPane::PlayAction() {
  // Clicks are counted only in the first session and only on the two race steps of the tutorial,
  // before or after their explanation. At other steps the map simply opens.
  if (const TutorialManager* tutorial = TutorialManager::Existing(); tutorial && GameSessionInfo::IsFirst()) {
    const TutorialStep step = tutorial->Step();
    AnalyticsParameters click;
    if (step == TutorialStep::ZoneRace || step == TutorialStep::ZoneRaceExplained) {
      click["racemap_click_street"] = int64_t{1};
      Analytics::AddPendingEvent("1st_session_street", click);
    } else if (step == TutorialStep::InfluenceRace || step == TutorialStep::InfluenceRaceExplained) {
      click["racemap_click_ranking"] = int64_t{1};
      Analytics::AddPendingEvent("1st_session_ranking", click);
    }
  }
  Go(PaneType::Map);
  MultiplayerController::ConnectionStatePopup();
}

void MainPane::DealerAction() {
  if (MenuControl* control = MenuControl::instance.Get()) control->ShowDealerFromMain();
}
void MainPane::GarageAction() { Go(PaneType::Garage); }
void MainPane::UpgradesAction() { Go(PaneType::Upgrades); }
void MainPane::CustomizeAction() { Go(PaneType::Customize); }
void MainPane::ProfileAction() { Go(PaneType::Profile); }
void MainPane::OptionsAction() {
  if (MenuControl* control = MenuControl::instance.Get()) control->ShowOptions();
}
void MainPane::DailyAction() { Go(PaneType::Daily); }
void MainPane::SocialRewardsAction() { Go(PaneType::SocialRewards); }
void MainPane::LeaderboardsAction() {
  if (MenuControl* control = MenuControl::instance.Get()) control->ShowLeaderboards();
}
void MainPane::AchievementsAction() {
  if (MenuControl* control = MenuControl::instance.Get()) control->ShowAchievements();
}

void MainPane::FreeCurrencyAction() { offerwall.Open(); }

void MainPane::ToggleButtonBarAction() {
  buttonBarOpen = !buttonBarOpen;
  if (engine::Transform* bar = buttonBar.Get()) {
    engine::Vector3 local = bar->localPosition();
    // Measured from the rest position, not from where the bar is now, so repeated presses cannot
    // make it drift. With rest x -4.2 and travel 2.8 it moves between -4.2 and -1.4; y and z stay
    // as they are.
    local.x = buttonBarRestPosition.x + (buttonBarOpen ? buttonBarTravel : 0);
    bar->SetLocalPosition(local);
  }
  Toggle(buttonBarItems, buttonBarOpen);
}

void MainPane::ToggleSocialPromoWindowAction() {
  Window* window = socialPromotionWindow.Get();
  if (!window) return;
  if (window->IsActive())
    window->Hide();
  else
    window->Show();
}

void MainPane::AnimateGlow(const std::string& index) {
  int value = 0;
  const char* end = index.data() + index.size();
  const auto [at, error] = std::from_chars(index.data(), end, value);
  // The whole text must be a number: "1" is taken, while "", " 1" and "1x" are refused with a
  // warning.
  if (error != std::errc() || at != end) {
    Debug::LogWarning(GetTag() + "no glow index in \"" + index + "\"");
    return;
  }
  AnimateGlowAt(value);
}

void MainPane::AnimateGlowAt(int index) {
  if (index < 0 || static_cast<size_t>(index) >= mapGlows.size()) return;
  // The fade reaches its glow through currentGlow, so this must be set before the tween starts. A
  // fade still running when another begins would carry on into the new glow; the clip's events are
  // 1.5 apart, well beyond the half-second fade. Each fade starts from alpha 0 and ends at 0.5.
  currentGlow = mapGlows[static_cast<size_t>(index)];
  engine::Ref<MainPane> self(this);
  engine::Tweens::Float(0, 0.5f, 0.5f, [self](float alpha) {
    if (self) self->ChangeCurrentGlowAlpha(alpha);
  })->SetEase(engine::Ease::OutQuad);
}

void MainPane::ChangeCurrentGlowAlpha(float alpha) {
  engine::SpriteDisplay* glow = currentGlow.Get();
  if (!glow) return;
  engine::Color color = glow->color();
  color.a = alpha;
  glow->SetColor(color);
}

void MainPane::WillShow() {
  Pane::WillShow();
  UpdateMarks();
  // At most one of these questions is raised per showing, in order of weight: the save conflict,
  // the free refill, then the fuel and daily notification prompts. While a conflict exists the
  // others wait, even if its window has already been shown. With an empty tank and the tutorial
  // unfinished, the refill is passed over and the fuel prompt may still come. The social promotion
  // below is checked whichever branch ran.
  if (DistributedPrefs::SaveConflictExists()) {
    ShowSaveConflictWindow();
  } else if (PlayerData::Fuel() == 0 && TutorialDone() && !PromotionManager::Instance().FreeFuelRefillUsed()) {
    OfferFreeRefill();
  } else if (PlayerData::Fuel() == 0 && Notifications::CanAskForNotifs(NotificationTopic::Fuel)) {
    if (MenuControl* control = MenuControl::instance.Get(); control && control->notifPromptWindow)
      control->notifPromptWindow->ShowFor(NotificationTopic::Fuel);
  } else if (DailyManager::Instance().CooldownSeconds() > 0 && Notifications::CanAskForNotifs(NotificationTopic::Daily)) {
    if (MenuControl* control = MenuControl::instance.Get(); control && control->notifPromptWindow)
      control->notifPromptWindow->ShowFor(NotificationTopic::Daily);
  }
  CheckSocialPromoStatus();
}

void MainPane::UpdateMarks() {
  // The collection the start-up made; a menu built without it shows no marks.
  CarManager* collection = dynamic_cast<CarManager*>(IPlayerCars::Current());
  // A missing collection, one of another type, or no current car all end as a null car, and then
  // the four marks are hidden together.
  const PlayerCar* car = collection ? collection->CurrentPlayerCar() : nullptr;
  if (!car) {
    for (const engine::Ref<engine::GameObject>* mark : {&customizeMark, &upgradesMark, &dealerMark, &dailyMark})
      Toggle(*mark, false);
    return;
  }
  CarManager& cars = *collection;
  Toggle(customizeMark, car->NeedsCustomization());
  Toggle(upgradesMark, car->HasAnyNewUpgrades());
  // The dealer is marked for new cars, and also when the player owns no car for the highest
  // unlocked tier, since a race there would need one.
  Toggle(dealerMark,
         cars.AnyNewCars() || cars.GetPlayerCarCountForTier(RaceManager::Instance().ClampedUnlockedTier()) < 1);
  Toggle(dailyMark, DailyManager::Instance().CanRace());
}

void MainPane::OfferFreeRefill() {
  // The offer is used up before the popup is sought, so WillShow will not make it again. Every way
  // on from here must therefore give the refill.
  PromotionManager::Instance().MarkFreeFuelUsed();
  CharacterPopup* popup = PopupManager::GetCleanCharPopup();
  if (!popup) {
    // No popup to give it through: the refill is not to be lost with the mark.
    PlayerData::RefillFuel();
    return;
  }
  // The back key refills too: the refill is given however the popup closes.
  popup->Init([] { PlayerData::RefillFuel(); });
  popup->SetPic("agent");
  popup->SetBody("popup_free_refill");
  popup->SetButtons({PopupButtonParams(PopupButtonVariant::Orange, [] { PlayerData::RefillFuel(); }, true, "popup_ok")});
}

std::optional<std::string> MainPane::SaveConflictBody(const std::string& pendingSave) {
  const std::optional<nlohmann::json> main = StoredMain(pendingSave);
  if (!main) return std::nullopt;
  // Used when the save lacks the entry. A save of {"Main": {"playerlevel": "12", "totalraces":
  // 340}} reads as "level 12 save with 340 races", the quoted number counting as well as the plain
  // one.
  int64_t level = 1;
  int64_t races = 0;
  if (const auto entry = main->find("playerlevel"); entry != main->end()) level = Number(*entry).value_or(1);
  if (const auto entry = main->find("totalraces"); entry != main->end()) races = Number(*entry).value_or(1);
  return "We have detected a stored level " + std::to_string(level) + " save with " + std::to_string(races) +
         " races. Do you want to load this save? Note: your current progress on this device will be overwritten";
}

void MainPane::ShowSaveConflictWindow() {
  // Both WillShow and the conflict event lead here, so the flag keeps the second from putting up
  // the same question again.
  if (!DistributedPrefs::SaveConflictExists() || saveConflictShown) return;
  saveConflictShown = true;
  const std::optional<std::string> body = SaveConflictBody(DistributedPrefs::pendingSave());
  if (!body) return;
  Popup* popup = PopupManager::GetCleanPopup();
  if (!popup) return;
  // Shared by the back key and the "no" button, so that both settle the conflict alike. It
  // captures nothing and works without the pane, whereas the "yes" answer needs the pane and goes
  // through a Ref.
  const auto keepLocal = [] {
    DistributedPrefs::ClearSaveConflict();
    DistributedPrefs::Save();
  };
  // The back key keeps this device's progress.
  popup->Init(keepLocal);
  popup->HideLabel();
  popup->SetBodyExplicit(*body);
  engine::Ref<MainPane> self(this);
  popup->SetButtons({PopupButtonParams(PopupButtonVariant::Grey, keepLocal, true, "popup_no"),
                     PopupButtonParams(PopupButtonVariant::Orange,
                                       [self] {
                                         if (self) self->OverwriteCurrentSave();
                                       },
                                       true, "popup_yes")});
}

bool MainPane::OverwriteCurrentSave() {
  // Checked as a cloud copy is: the container under "Main", sections of text.
  std::string error;
  // A stricter test than the question's, which needed only a "Main" object. An empty container
  // means refusal, with the reason in error, and the return comes before any progress or the
  // conflict itself is touched.
  const std::string container = SaveContainer::FromConflictMessage(DistributedPrefs::pendingSave(), error);
  if (container.empty()) {
    Debug::LogError(GetTag() + "the stored save does not read (" + error + "); this device's progress stays");
    return false;
  }
  // The store keeps the save it replaces under its backup key.
  SaveManager::Instance().ForceLoadFromString(container);
  // The conflict is cleared only once the container has been handed to the store. The scene load
  // comes last, after the popups are gone, and reloads the active scene so that the menu is built
  // anew over the loaded save.
  DistributedPrefs::ClearSaveConflict();
  Global::ForceReload(false);
  PopupManager::ClearAll();
  engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
  return true;
}

void MainPane::CheckSocialPromoStatus() {
  if (!SocialMedia::GetSocialPromoStatus()) return;
  if (Window* window = socialPromotionWindow.Get()) window->Show();
}

void MainPane::UpdateSocialNotifStatus() {
  const SocialMedia* social = SocialMedia::Instance();
  // Without a social service the badge is hidden rather than left as it was.
  Toggle(notifIcon, social && social->IsNewNotificationCenterNotif());
}

void MainPane::ShowFinished() {
  Pane::ShowFinished();
  // The postponed key questions and the free-car offer wait for the menu.
  if (SocialMedia* social = SocialMedia::Instance()) social->MainScreenShown();
  // The rest position is taken once, at the first full showing, while the bar is still where the
  // layout put it. Taking it with the bar open would shift both ends of its run by the travel.
  if (buttonBarPositionKnown) return;
  if (engine::Transform* bar = buttonBar.Get()) buttonBarRestPosition = bar->localPosition();
  buttonBarPositionKnown = true;
  Toggle(buttonBarItems, false);
}

void MainPane::HideFinished() {
  Pane::HideFinished();
  // Closing goes through the toggle so that position, items and flag change together. The test
  // matters: on a closed bar the same call would open it.
  if (buttonBarOpen) ToggleButtonBarAction();
}
