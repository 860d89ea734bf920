#include "startup/startup_sequence.h"

#include <string_view>

#include "ads/ad_manager.h"
#include "ads/tapjoy_manager.h"
#include "content/game_data.h"
#include "core/app_state_event_dispatcher.h"
#include "core/device/date_time_store.h"
#include "core/device/escape_button_handler.h"
#include "core/options.h"
#include "core/persistent_anchor.h"
#include "garage/car_manager.h"
#include "live/achievement_manager.h"
#include "live/daily_manager.h"
#include "live/free_fuel_timer.h"
#include "live/graphical_notifications.h"
#include "live/notifications.h"
#include "live/promotion_manager.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/script/tutorial_script.h"
#include "menu/tutorial/tutorial_manager.h"
#include "online/game_services.h"
#include "online/multiplayer_controller.h"
#include "player/distributed_prefs.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "race/career/race_manager.h"
#include "services/analytics.h"
#include "services/hide_navigation_bar.h"
#include "services/standard_rater.h"
#include "social/social_media.h"
#include "social/social_media_reward_checker.h"
#include "startup/standard_rater_hooks.h"

namespace {

// A manager that was to be made under the persistent anchor is there.
bool UnderAnchor(std::string_view objectName) { return PersistentAnchor::Get().Find(objectName) != nullptr; }

template <class Work>
Global::Step Do(const char* name, Work work) {
  return {name, [work] {
            work();
            return true;
          }};
}

}  // namespace

Global::Sequence StartupSequence::Build() {
  Global::Sequence sequence;
  sequence.init = {
      {"AppStateEventDispatcher.Create",
       [] {
         AppStateEventDispatcher::Create();
         return static_cast<bool>(AppStateEventDispatcher::instance);
       }},
      {"HideNavigationBar.Init",
       [] {
         HideNavigationBar::Init();
         return HideNavigationBar::instance() != nullptr;
       }},
      Do("GameServices.Init", [] { GameServices::Init(); }),
      // Before the store: its first load goes through the cloud-copy layer.
      Do("DistributedPrefs.Init", [] { DistributedPrefs::Init(); }),
      {"SaveManager.Create",
       [] {
         SaveManager::Create();
         return UnderAnchor(SaveManager::typeName);
       }},
      {"AdManager.InitInternal",
       [] {
         AdManager::InitInternal();
         return UnderAnchor(AdManager::typeName);
       }},
      {"GameData.Init", [] { return GameData::Init(); }},
      // The collection and the career index the content and read the save.
      {"CarManager.Create",
       [] {
         CarManager::Create();
         return UnderAnchor(CarManager::typeName);
       }},
      // Before the career, whose set-up hands it the first tier's daily races.
      {"DailyManager.Create",
       [] {
         DailyManager::Create();
         return UnderAnchor(DailyManager::typeName);
       }},
      {"RaceManager.Create",
       [] {
         RaceManager::Create();
         return UnderAnchor(RaceManager::typeName);
       }},
      // Before the profile, which counts a new player's premium currency.
      Do("PlayerData.Load", [] { PlayerData::Load(); }),
      Do("Options.Load", [] { Options::Load(); }),
      Do("ProfileData.Load", [] { ProfileData::Load(); }),
      Do("EscapeButtonHandler.Init", [] { EscapeButtonHandler::Init(); }),
      Do("PopupManager.Init", [] { PopupManager::Init(); }),
      // Our tweens are never recycled and always stop quietly once their
      // target is gone, so they need no settings at start.
      {"SocialMedia.Init",
       [] {
         SocialMedia::Init();
         return SocialMedia::Instance() != nullptr;
       }},
      // The one place the poll of friends' requests starts; it needs the
      // manager.
      {"SocialMediaRewardChecker.Init",
       [] {
         SocialMediaRewardChecker::Init(&PersistentAnchor::Get());
         SocialMediaRewardChecker* checker = SocialMediaRewardChecker::instance();
         if (checker) checker->StartCheck();
         return checker != nullptr;
       }},
      // The offerwall is the menu scene's; its facade makes nothing.
      {"TapjoyManager.Init",
       [] {
         TapjoyManager::Init();
         return TapjoyManager::Instance() == nullptr && !UnderAnchor(TapjoyManager::typeName);
       }},
      // After the dispatcher, whose events they follow.
      {"Notifications.Init",
       [] {
         Notifications::Init();
         return Notifications::instance() != nullptr;
       }},
      Do("GraphicalNotifications.Init", [] { GraphicalNotifications::Init(); }),
      {"Analytics.Init",
       [] {
         Analytics::Init();
         return UnderAnchor(Analytics::typeName);
       }},
      {"MultiplayerController.Init",
       [] {
         MultiplayerController::Init();
         return MultiplayerController::instance() != nullptr;
       }},
      // Cars that arrived while the game was closed, through the analytics
      // made above.
      Do("CarManager.ReportCarDeliveriesToAnalytics",
         [] { CarManager::Instance().ReportCarDeliveriesToAnalytics(); }),
  };
  sequence.lateInit = {
      // The refill period comes from the game data.
      {"FreeFuelTimer.Create",
       [] {
         FreeFuelTimer::Create();
         return FreeFuelTimer::Instance() != nullptr;
       }},
      // Locks or opens tier 1 of the career.
      {"TutorialManager.Create",
       [] {
         TutorialManager::Create();
         TutorialScript::Install();
         return UnderAnchor(TutorialManager::typeName);
       }},
      {"AchievementManager.Create",
       [] {
         AchievementManager::Create();
         return UnderAnchor(AchievementManager::typeName);
       }},
      {"PromotionManager.Create",
       [] {
         PromotionManager::Create();
         return UnderAnchor(PromotionManager::typeName);
       }},
      Do("GameSessionInfo.Init", [] { GameSessionInfo::Init(); }),
      {"StandardRater.Init",
       [] {
         StandardRater* rater = StandardRater::Instance();
         if (!rater) return false;
         StandardRater::SetGameHooks(StandardRaterGameHooks());
         rater->Init();
         return true;
       }},
      Do("DateTimeStore.Init", [] { DateTimeStore::Init(); }),
  };
  sequence.reloadSave = {Do("SaveManager.Load", [] { SaveManager::Instance().Load(); })};
  sequence.reloadOwners = {
      Do("AchievementManager.Load", [] { AchievementManager::Instance().Load(); }),
      Do("CarManager.Load", [] { CarManager::Instance().Load(); }),
      Do("PromotionManager.Load", [] { PromotionManager::Instance().Load(); }),
      Do("RaceManager.Load", [] { RaceManager::Instance().Load(); }),
      Do("PlayerData.Load", [] { PlayerData::Load(); }),
      Do("ProfileData.Load", [] { ProfileData::Load(); }),
      // After the career, whose first tier the tutorial opens.
      Do("TutorialManager.Load",
         [] {
           TutorialManager& tutorial = TutorialManager::Instance();
           tutorial.Load();
           tutorial.RefreshTut();
         }),
  };
  return sequence;
}
