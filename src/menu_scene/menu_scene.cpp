/*
 * Builds the menu scene in code and registers it with the scene manager. BuildMenuScene works in
 * two passes: the first creates the camera, the info bar, the controller and the bare panes and
 * windows, and stores them in the controller's fields; the second fills each of them with its
 * content. The second pass dereferences those fields without a check, so a pane or window has to
 * be stored before the call that fills it. RegisterMenuScene prepares the templates and hands
 * BuildMenuScene over as the function that makes the scene.
 */
#include "menu_scene/menu_scene.h"

#include <memory>
#include <string>

#include "ads/placement_offerwall.h"
#include "engine/assets/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "garage/car_showcase_layout.h"
#include "garage/customize/customize_car_layout.h"
#include "garage/customize/customize_car_pane.h"
#include "garage/dealer/dealer_layout.h"
#include "garage/dealer/dealer_pane.h"
#include "garage/dealer/garage_pane.h"
#include "garage/mechanic/mechanic_layout.h"
#include "garage/mechanic/mechanic_pane.h"
#include "garage/upgrades/quick_upgrades_layout.h"
#include "garage/upgrades/quick_upgrades_window.h"
#include "garage/upgrades/upgrade_layout.h"
#include "garage/upgrades/upgrade_pane.h"
#include "map/daily/daily_layout.h"
#include "map/daily/daily_pane.h"
#include "live/delivery_window.h"
#include "live/delivery_window_layout.h"
#include "live/notifications_prompt_layout.h"
#include "live/notifications_prompt_window.h"
#include "map/map_layout.h"
#include "map/map_pane.h"
#include "map/ranking/ranking_layout.h"
#include "map/ranking/ranking_window.h"
#include "map/results/results_layout.h"
#include "map/results/results_pane.h"
#include "menu/panes/info_bar_layout.h"
#include "menu/panes/main_layout.h"
#include "menu/panes/main_pane.h"
#include "menu/panes/options_layout.h"
#include "menu/panes/options_pane.h"
#include "menu/panes/profile_layout.h"
#include "menu/panes/profile_pane.h"
#include "menu/panes/video_promotion_layout.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/player_info/info_bar.h"
#include "menu/popups/popup_level.h"
#include "menu/popups/popup_level_layout.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/script/menu_tutorial_items_layout.h"
#include "menu/widgets/button_list_item.h"
#include "menu/widgets/menu_parts.h"
#include "menu/windows/credits_layout.h"
#include "menu/windows/credits_window.h"
#include "menu/windows/initial_name_layout.h"
#include "menu/windows/initial_name_window.h"
#include "menu/windows/rater_layout.h"
#include "menu/windows/rater_window.h"
#include "menu_scene/menu_scene_buttons.h"
#include "menu_scene/menu_scene_control.h"
#include "menu_scene/menu_scene_promotion.h"
#include "menu_scene/quit_question_layout.h"
#include "race/audio/menu_audio.h"
#include "race/scene/game_carrier_scene.h"
#include "social/social_rewards_layout.h"
#include "social/social_rewards_pane.h"

namespace {

using engine::GameObject;
using engine::Transform;

// The menus' layouts are made for a 4:3 screen 10 units high.
constexpr float kMenuHalfHeight = 5;

using menu_parts::Child;

// Makes a named child of the parent, at the default position, and returns the new component of
// type T on it. With active false the object is switched off before the component is added, so the
// component starts out on an inactive object.
template <class T>
T* Piece(Transform& parent, const std::string& name, bool active = true) {
  return Child(parent, name, {}, active)->AddComponent<T>();
}

engine::Camera* BuildCamera() {
  GameObject* object = GameObject::Create("MenuCamera");
  object->tag = "MainCamera";
  // Back far enough to see the popups, which stand in front of the panes.
  object->transform().SetLocalPosition({0, 0, -500});
  engine::Camera* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  // This is half the height in view: 5 units up and 5 down make the 10 the layouts expect, and a
  // 4:3 screen then shows about 13.3 units across.
  camera->SetOrthographicSize(kMenuHalfHeight);
  camera->SetNearClipPlane(0.1f);
  // Seen from z = -500, the planes at 0.1 and 1000 take in world z from -499.9 to 500, so panes at
  // 0 and popups in front of them are both drawn. The touch dispatcher takes the length of its ray
  // from this value, so a shorter range also shortens the reach of touches.
  camera->SetFarClipPlane(1000);
  return camera;
}

// Scene-authored switch times of the panes, in seconds.
template <class T>
T* BuildPane(Transform& parent, const std::string& name, float showTime, float hideTime) {
  // The pane is built active, unlike the windows; the controller's Awake is what switches it off.
  T* pane = Piece<T>(parent, name);
  pane->showTime = showTime;
  pane->hideTime = hideTime;
  return pane;
}

}  // namespace

void BuildMenuScene() {
  engine::Camera* camera = BuildCamera();
  // While no samples ship, the menus' sounds are stand-ins.
  MenuAudio::CreateStandIn(true);

  // The bar before the controller: the controller's first switch sets it.
  GameObject* bar = GameObject::Create("InfoBar");
  // Kept in a local because its displays are built further down, once the controller they are
  // given exists.
  InfoBar* infoBar = bar->AddComponent<InfoBar>();

  GameObject* panesRoot = GameObject::Create("Panes");
  Transform& panes = panesRoot->transform();
  GameObject* windowsRoot = GameObject::Create("Windows");
  Transform& windows = windowsRoot->transform();
  GameObject* stageRoot = GameObject::Create("Showcases");

  // Created before the panes: it wakes first and switches every pane off
  // before any of them runs.
  GameObject* controllerObject = GameObject::Create("MenuControl");
  MenuSceneControl* control = controllerObject->AddComponent<MenuSceneControl>();
  // The controller's Awake makes its pane table from these fields, so they have to be filled by
  // the time it runs. A pane left out here is skipped there and never gets its Init from the
  // controller's Start.
  control->mainCam = camera;
  control->mainPane = BuildPane<MainPane>(panes, "MainPane", 0.3f, 0.3f);
  control->dealerPane = BuildPane<DealerPane>(panes, "DealerPane", 0.3f, 0.3f);
  control->optionsPane = BuildPane<OptionsPane>(panes, "OptionsPane", 0.3f, 0.3f);
  control->profilePane = BuildPane<ProfilePane>(panes, "ProfilePane", 0.3f, 0.3f);
  control->garagePane = BuildPane<GaragePane>(panes, "GaragePane", 0.3f, 0.3f);
  control->mapPane = BuildPane<MapPane>(panes, "MapPane", 0.3f, 0.3f);
  control->mechanicPane = BuildPane<MechanicPane>(panes, "MechanicPane", 0.3f, 0.3f);
  control->upgradePane = BuildPane<UpgradePane>(panes, "UpgradePane", 0.3f, 0.3f);
  control->carPane = BuildPane<CustomizeCarPane>(panes, "CustomizeCarPane", 0.3f, 0.3f);
  control->resultsPane = BuildPane<ResultsPane>(panes, "ResultsPane", 0.3f, 0.3f);
  control->dailyPane = BuildPane<DailyPane>(panes, "DailyPane", 0.3f, 0.3f);
  control->socialRewardsPane = BuildPane<SocialRewardsPane>(panes, "SocialRewardsPane", 0.3f, 0.3f);

  // The windows start inactive, each waiting for its own Show. The controller's Awake does not
  // switch them off as it does the panes, so passing false here matters.
  control->deliveryWindow = Piece<DeliveryWindow>(windows, "DeliveryWindow", false);
  control->initialNameWindow = Piece<InitialNameWindow>(windows, "InitialNameWindow", false);
  control->quickUpgradesWindow = Piece<QuickUpgradesWindow>(windows, "QuickUpgradesWindow", false);
  // One class serves both rankings; the flag given to BuildRankingWindow below, false here and
  // true for multiplayer, tells them apart.
  control->rankingWindow = Piece<RankingWindow>(windows, "RankingWindow", false);
  control->rankingWindowMultiplayer = Piece<RankingWindow>(windows, "RankingWindowMultiplayer", false);
  control->notifPromptWindow = Piece<NotificationsPromptWindow>(windows, "NotificationsPromptWindow", false);
  control->creditsWindow = Piece<CreditsWindow>(windows, "CreditsWindow", false);
  control->raterWindow = Piece<RaterWindow>(windows, "RaterWindow", false);
  control->levelPopup = Piece<PopupLevel>(windows, "PopupLevel", false);

  BuildShowcases(*stageRoot, *control, *camera);

  BuildInfoBarDisplays(*infoBar, *control);
  BuildMainScreen(*control->mainPane, *control);
  // The cast is unchecked. It holds because the object stored in this field was made above by
  // BuildPane with exactly this type; the profile and customize panes below rely on the same.
  BuildOptionsScreen(static_cast<OptionsPane&>(*control->optionsPane));
  BuildCreditsWindow(*control->creditsWindow);
  BuildNameWindow(*control->initialNameWindow);
  BuildRaterWindow(*control->raterWindow);
  BuildNotificationsPromptWindow(*control->notifPromptWindow);
  BuildDeliveryWindow(*control->deliveryWindow);
  BuildProfileScreen(static_cast<ProfilePane&>(*control->profilePane));
  BuildCustomizeScreen(static_cast<CustomizeCarPane&>(*control->carPane));
  BuildMapScreen(*control->mapPane);
  BuildResultsScreen(*control->resultsPane);
  BuildDailyScreen(*control->dailyPane);
  BuildLevelPopup(*control->levelPopup);
  BuildRankingWindow(*control->rankingWindow, false);
  BuildRankingWindow(*control->rankingWindowMultiplayer, true);
  BuildCarScreens(*control);
  BuildTutorialHints(*control);
  BuildUpgradeScreen(*control->upgradePane);
  BuildQuickUpgradesWindow(*control->quickUpgradesWindow);
  BuildMechanicScreen(*control->mechanicPane);
  BuildGiftCentre(*control->socialRewardsPane);
  // Needs the main and dealer panes in place, since it puts its open button on the one and gives
  // its window to both.
  BuildSocialPromotion(*control, windows);

  // The free premium currency of the main screen comes through it.
  GameObject::Create("Offerwall")->AddComponent<PlacementOfferwall>();
  // No video is on offer: its press would give nothing.
  BuildVideoPromotion(false);

  // The question has to exist with its children before the next call, which looks its two buttons
  // up by name.
  control->quitConfirmPopup = BuildQuitQuestion(windows);
  AddQuitQuestionButtons(*control, *control->quitConfirmPopup);
  AddMenuTouchDispatcher(*camera);
}

void RegisterMenuScene() {
  menu_pictures::Register();
  ButtonListItem::RegisterTemplates();
  RegisterProfileTemplates();
  RegisterCustomizeTemplates();
  RegisterUpgradeTemplates();
  RegisterQuickUpgradesTemplates();
  PopupManager::RegisterTemplates();
  RegisterGiftCentreTemplates();
  // A scene already registered under this name stays as it is, so calling this again does not
  // replace it. The templates above are registered in either case, as a scene from elsewhere may
  // use them too.
  if (!engine::SceneManager::HasScene(kMenuSceneName))
    engine::SceneManager::RegisterScene(std::string(kMenuSceneName), BuildMenuScene);
}
