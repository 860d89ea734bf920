// Every screen and popup of the game in a real window, in each of the twelve
// languages, looked at as a reader would (test.sh runs this under a virtual
// display): each text drawn inside the button or frame it stands on, no two
// texts over each other, no text crossing a picture, nothing of the screen
// behind over a popup, and a framed part's pictures inside its frame.
//
// The game boots once per language over its packaged content; each row of
// the table below brings one screen up the way a player reaches it (clicks
// where its buttons are, or the call its caller makes) and the window's
// picture is checked. A new screen joins with one row. DRAGSTRIP_SHOTS names
// a folder to keep the pictures in.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "core/global.h"
#include "drawn_text_check.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/window/image.h"
#include "engine/window/key_map.h"
#include "engine/window/png_writer.h"
#include "engine/window/scene_painter.h"
#include "engine/world/game_object.h"
#include "engine/world/world.h"
#include "garage/car_manager.h"
#include "garage/customize/customize_car_pane.h"
#include "garage/customize/customize_decals_window.h"
#include "garage/customize/plate_window.h"
#include "garage/dealer/dealer_pane.h"
#include "garage/mechanic/mechanic_pane.h"
#include "garage/upgrades/quick_upgrades_window.h"
#include "garage/upgrades/upgrade_pane.h"
#include "live/delivery_button_group.h"
#include "live/delivery_window.h"
#include "live/promotion_manager.h"
#include "map/after_boss_scene.h"
#include "map/boss_menu_loader.h"
#include "map/boss_race_loader.h"
#include "map/loader.h"
#include "map/map_pane.h"
#include "map/normal_race_loader.h"
#include "map/pages/race_map_item.h"
#include "map/race_loader.h"
#include "map/ranking/ranking_window.h"
#include "map/results/results_pane.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/control/window.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_level.h"
#include "menu/popups/popup_manager.h"
#include "menu/windows/credits_window.h"
#include "menu/windows/initial_name_window.h"
#include "menu/windows/rater_window.h"
#include "platform/services/stand_in_social_network_client.h"
#include "platform/stand_in_device_facts.h"
#include "player/player_car.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "race/control/race_control.h"
#include "race/control/race_time_hold.h"
#include "race/physics/car.h"
#include "social/screens/social_promotion.h"
#include "social/screens/social_promotion_window.h"
#include "social/social_rewards_pane.h"
#include "support/window_test.h"
#include "text/string_manager.h"

namespace {

using engine::GameObject;

// These limits count frames, not time: 600 for start-up, 360 for a screen or window, 3600 for the
// waits around a race. They are upper bounds, since StepsUntil stops as soon as its condition
// holds, so raising one slows down nothing but a failing run.
constexpr int kBootFrameLimit = 60 * 10;
constexpr int kFrameLimit = 60 * 6;
constexpr int kRaceFrameLimit = 60 * 60;

// The code is what StringManager reports once the game is up, and it also names the test instance
// and the kept pictures. The device name goes in before start-up, and the game has to derive the
// code from it.
struct Language {
  const char* code;
  const char* device;  // the device's name for it
};
// Each pair is checked as well as used: Boot sets the device to "Danish" and then asserts that the
// game's language id is "dk". A new pair here adds one more run of the whole table.
constexpr Language kLanguages[] = {{"en", "English"},   {"pl", "Polish"},   {"de", "German"},
                                   {"dk", "Danish"},    {"es", "Spanish"},  {"fr", "French"},
                                   {"id", "Indonesian"}, {"it", "Italian"}, {"nl", "Dutch"},
                                   {"pt", "Portuguese"}, {"ru", "Russian"}, {"tr", "Turkish"}};

// Declared ahead because the two types need each other: a row's functions take the fixture, and
// the fixture's Look takes a row.
class ScreenTextsTest;

// One screen: how it comes up, and what of the picture is its own.
struct ScreenRow {
  // Goes into the failure messages and into the picture's file name, so it has to be fit for a
  // file name and differ from the other rows' names, or one picture would overwrite another.
  const char* name;
  // Brings the screen up: from the settled main screen of a fresh menu, or,
  // with `fromTheRowBefore`, from where the row before left the game. False,
  // with the reason, when it does not come.
  bool fromTheRowBefore;
  std::function<bool(ScreenTextsTest&, std::string&)> open;
  // What the checks look at; by default everything drawn.
  std::function<drawn_text::Scope(ScreenTextsTest&)> scope = nullptr;
};

// Holds the tools the table's rows are written with. Helpers that return bool leave the reason for
// a false in `why`, so a row can chain them with && and the message of the one that failed
// survives. Boot runs once, FreshMenu between unchained rows, and Look after each row that came
// up.
class ScreenTextsTest : public WindowTest, public ::testing::WithParamInterface<Language> {
 public:
  // The screens move by time, and only the picture looked at is drawn.
  void Steps(int count) {
    // Ends early once the engine has quit, so a fixed wait does not go on stepping a game that is
    // over.
    for (int i = 0; i < count && !engine::Engine::HasQuit(); ++i) Step();
  }
  // The condition is tested before each step, so one that already holds costs no frame, and once
  // more after the loop, so one that comes true on the very last frame still counts. With a limit
  // of 60 there are at most 60 steps. The condition can run twice on the same frame and must
  // therefore change nothing.
  template <class Condition>
  bool StepsUntil(Condition done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Step();
    return done();
  }

  // Gives null while no MenuControl exists, as during a race, so the waits below can poll it
  // across a change of scene.
  static Pane* TopPane() { return MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr; }
  // A pane counts as settled when no loader is present, a pane is on top, input is enabled and the
  // pane's own ShowFinished call is no longer pending. A click sent before that could fall into
  // the entrance, and a picture taken then could show texts still on the move.
  static bool Settled() {
    const Pane* top = TopPane();
    return !Loader::instance && top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  // Settled comes first in the condition because it proves that TopPane is not null, which the
  // type test after it relies on.
  bool SettleOn(PaneType type) {
    return StepsUntil([type] { return Settled() && TopPane()->type == type; }, kFrameLimit);
  }
  // Dereferences the instance unchecked, so it may be used only while a menu exists. Rows that
  // come back from a race wait for MenuControl::instance before they call it.
  static MenuControl& Menu() { return *MenuControl::instance; }

  // A click where the named object's touch target is drawn.
  bool ClickOn(const std::string& name, std::string& why) {
    engine::Vector2 screen;
    if (!engine::KeyMap::TouchPoint(name, screen, why)) return false;
    // The touch point counts its height from the bottom of the screen and the mouse from the top,
    // so y is turned over. On a screen 720 high, a touch point at y 100 becomes 720 - 1 - 100 =
    // 619; the 1 keeps y 0 on the last row, 719.
    ClickAt(static_cast<int>(screen.x), engine::Screen::height() - 1 - static_cast<int>(screen.y));
    return true;
  }
  // For objects the test holds already, such as a map pin or a popup's spawned button, whose names
  // need not be unique. It aims at the middle of the collider through the camera that draws the
  // object, and PointOf's result goes to ClickAt without the flip the overload by name needs.
  bool ClickOn(const GameObject& object, std::string& why) {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    const engine::Camera* camera = drawn_text::CameraOf(object);
    // An object with no collider, no camera or an inactive parent is reported as taking no clicks,
    // so the row fails with that reason and not with a later timeout.
    if (!collider || !camera || !object.activeInHierarchy()) {
      why = object.name + " takes no clicks";
      return false;
    }
    int x = 0, y = 0;
    PointOf(*camera, collider->bounds().center, x, y);
    ClickAt(x, y);
    return true;
  }
  // Sends the press and the release as two separate events with two frames after each, so the game
  // sees the button held before it is let go, and has handled the release when the call returns.
  void ClickAt(int x, int y) {
    for (bool down : {true, false}) {
      Mouse(down, x, y);
      Steps(2);
    }
  }
  // The top popup's button of that caption.
  bool ClickPopupButton(const std::string& labelId, std::string& why) {
    GameObject* top = PopupManager::Top();
    Popup* popup = top ? top->GetComponent<Popup>() : nullptr;
    if (!popup) {
      why = "no popup for " + labelId;
      return false;
    }
    // A caption is found in buttonParams and clicked through the spawned button at the same index,
    // so the two lists have to keep the same order. The loop is bounded by both sizes, which keeps
    // it inside the spawned list if that is the shorter one.
    for (size_t i = 0; i < popup->buttonParams.size() && i < popup->SpawnedButtons().size(); ++i)
      if (popup->buttonParams[i].labelId == labelId) return ClickOn(popup->SpawnedButtons()[i]->gameObject(), why);
    why = "the popup has no button " + labelId;
    return false;
  }
  // The top popup's button of that caption pressed, as its touch would.
  bool PressPopupButton(const std::string& labelId, std::string& why) {
    // Goes straight to the popup's action by index, with no mouse and no collider, so unlike
    // ClickPopupButton it does not prove that the button can be reached on the screen.
    GameObject* top = PopupManager::Top();
    Popup* popup = top ? top->GetComponent<Popup>() : nullptr;
    // The popup is part of the loop's condition, so with none open the loop body never runs and
    // the call ends in the failure below.
    for (size_t i = 0; popup && i < popup->buttonParams.size(); ++i)
      if (popup->buttonParams[i].labelId == labelId) {
        popup->ButtonAction(static_cast<int>(i));
        return true;
      }
    why = "no popup button " + labelId;
    return false;
  }
  // A failed click keeps the reason ClickOn gave. The message about the screen is written only
  // when the click went through and no settled pane of that type followed within the frame limit.
  bool OpenPane(const char* button, PaneType type, std::string& why) {
    if (!ClickOn(button, why)) return false;
    if (SettleOn(type)) return true;
    why = std::string(button) + " did not open its screen";
    return false;
  }
  // The popup the call opens, once its entrance is over.
  bool OpenPopup(const std::function<void()>& open, std::string& why) {
    // The count is compared before and after, so a popup that was open already is not taken for
    // the new one. No frame passes between the call and the comparison, so the call must create
    // its popup at once, not some frames later.
    const int before = PopupManager::Count();
    open();
    if (PopupManager::Count() <= before) {
      why = "no popup opened";
      return false;
    }
    Steps(30);
    return true;
  }
  // Takes a reference that may be empty: the wait tests it before using it, so a missing window
  // ends as "the credits did not show" and not as a crash. The thirty frames after it becomes
  // active give its entrance time to finish.
  bool WindowShows(const engine::Ref<GameObject>& object, std::string& why, const char* what) {
    if (StepsUntil([&object] { return object && object->activeInHierarchy(); }, kFrameLimit)) {
      Steps(30);
      return true;
    }
    why = std::string(what) + " did not show";
    return false;
  }

  // The screens' popups and windows in front of what is behind them.
  static drawn_text::Scope Front(const GameObject* front, const GameObject* frame) {
    // The same object serves as the root whose texts are looked at and as the front that nothing
    // behind may cover. The frame is optional: without one, the list of framed parts stays empty.
    drawn_text::Scope scope;
    scope.roots = {front};
    scope.front = front;
    if (frame) scope.framed = {frame};
    return scope;
  }
  static drawn_text::Scope TopPopup() {
    const GameObject* top = PopupManager::Top();
    // The popup's frame is found by its path in the object tree. If a popup has no Body/Panel the
    // scope is still built, but without a framed part.
    const engine::Transform* panel = top ? top->transform().Find("Body/Panel") : nullptr;
    return Front(top, panel ? &panel->gameObject() : nullptr);
  }
  static drawn_text::Scope FrontWindow(const engine::Behaviour* window) {
    // A window is its own frame here, so its pictures are held to the bounds of the window's
    // object itself.
    const GameObject* root = window ? &window->gameObject() : nullptr;
    return Front(root, root);
  }

  // Returns nothing because the ASSERT macros need a void function. A fatal failure leaves only
  // this function, so the caller has to ask HasFatalFailure before it goes on. The device's
  // language, the save and the session count are set before PrepareGame and the first scene, so
  // that start-up finds them in place.
  void Boot(const Language& language) {
    platform::StandInDeviceFacts::Install().language = language.device;
    // A returning player past the tutorials, in the first tier's coupe.
    engine::Preferences::SetString(SaveManager::kSaveKey,
                                   R"({"Tut":"100.40.40.40.40","PlayerCars":"10","CurrentPlayerCar":"10"})");
    engine::Preferences::SetInt("SessionCount", 4);
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    ASSERT_TRUE(StepsUntil([] { return Global::lateInitDone(); }, kBootFrameLimit)) << "the start-up did not finish";
    // Start-up can end with or without a menu on the screen, so the menu scene is loaded here only
    // when none exists.
    if (!MenuControl::instance) engine::SceneManager::LoadScene(kMenuSceneName);
    ASSERT_TRUE(SettleOn(PaneType::Main)) << "the menu never settled";
    // Without this check, a device name the game did not recognise would let the run go through in
    // another language and still pass under this one's name.
    ASSERT_EQ(StringManager::currentLangId(), language.code);
    // Enough of both currencies for every shop's buttons to be live.
    PlayerData::AddCash(2000000);
    PlayerData::AddPremium(5000);
    // Told of the day's promotions before: the dealer opens without the word.
    PromotionManager::Instance().SetNotifiedAboutNormalPromotions(true);
  }
  // The menu scene made anew, settled on its main screen.
  bool FreshMenu(std::string& why) {
    // Popups are cleared first, so that one left by the row before is not counted, pressed or
    // looked at as this row's own.
    PopupManager::ClearAll();
    engine::SceneManager::LoadScene(kMenuSceneName);
    // A scene that is asked for arrives while frames are stepped. Without these two frames the old
    // menu, if it stood settled on its main screen, could satisfy the wait below before it was
    // replaced.
    Steps(2);
    if (SettleOn(PaneType::Main)) return true;
    why = "the fresh menu never settled on its main screen";
    return false;
  }

  // The picture of the screen, checked.
  void Look(const ScreenRow& row) {
    // Items are recorded for this one Present alone. The steps before it draw nothing, so the list
    // describes exactly the frame that is checked and, if asked for, saved.
    window.painter().KeepDrawnItems(true);
    window.Present();
    // Copied into a list of its own before recording is switched off, so the checks below do not
    // depend on what the painter does with its own list.
    const std::vector<engine::ScenePainter::DrawnItem> drawn = window.painter().drawnItems();
    window.painter().KeepDrawnItems(false);
    // With the variable unset no picture is written. With it set to a folder "shots", the German
    // garage goes to shots/de_garage.png. A screenshot that fails is passed over, since the checks
    // work on the drawn items and not on the file.
    if (const char* folder = std::getenv("DRAGSTRIP_SHOTS")) {
      engine::Image shot;
      if (window.Screenshot(shot))
        engine::PngWriter::Write(std::string(folder) + "/" + GetParam().code + "_" + row.name + ".png", shot);
    }
    // The scope is worked out now and not in the table, because the windows and popups it points
    // to exist only once the row has been opened. A row without a scope function gets an empty
    // one, which means everything drawn.
    const drawn_text::Scope scope = row.scope ? row.scope(*this) : drawn_text::Scope{};
    // An empty picture has no faults to find, so a screen that drew nothing would pass. At least
    // one text has to be drawn, and under one of the scope's roots if it names any.
    const bool anyText = std::any_of(drawn.begin(), drawn.end(), [&scope](const auto& item) {
      return item.kind == engine::ScenePainter::DrawnItem::Kind::Text &&
             (scope.roots.empty() || std::any_of(scope.roots.begin(), scope.roots.end(), [&item](const GameObject* r) {
                return drawn_text::Under(item.object, r);
              }));
    });
    EXPECT_TRUE(anyText) << row.name << " shows no text";
    // Each fault is a failure of its own and none is fatal, so one run lists every fault of a
    // screen and still goes on to the remaining rows.
    for (const std::string& fault : drawn_text::Check(drawn, scope).Faults()) ADD_FAILURE() << row.name << ": " << fault;
  }
};

// --- the road into a race and back -------------------------------------------

RaceControl* Control() { return engine::FindFirstComponent<RaceControl>(); }

// Takes the first active pin of the kind in the order the search returns them. Inactive pins are
// passed over, since ClickOn would refuse them anyway. The frames after the click let the map
// answer before the next button is looked for.
bool ChoosePin(ScreenTextsTest& t, MapItemType kind, std::string& why) {
  for (RaceMapItem* pin : engine::FindComponents<RaceMapItem>())
    if (pin->type == kind && pin->gameObject().activeInHierarchy()) {
      if (!t.ClickOn(pin->gameObject(), why)) return false;
      t.Steps(20);
      return true;
    }
  why = "the map shows no pin of that kind";
  return false;
}

// Has the signature of a row's open function, so the "map" row uses it as it stands, while the
// race rows call it as their first step.
bool ToTheMap(ScreenTextsTest& t, std::string& why) {
  if (!t.OpenPane("PlayButton", PaneType::Map, why)) return false;
  t.Steps(30);
  return true;
}

// From the map's race button to the loading screen.
bool RaceFromThePin(ScreenTextsTest& t, MapItemType kind, std::string& why) {
  // The three steps depend on one another in this order: the map has to be open before a pin can
  // be chosen, and the pin chosen before the race button is clicked. The first that fails ends the
  // chain with its reason in `why`.
  if (!ToTheMap(t, why) || !ChoosePin(t, kind, why) || !t.ClickOn("RaceButton", why)) return false;
  // A race the car cannot win asks first.
  t.Steps(30);
  // If a popup is open at this point it must offer the "race anyway" button. Any other popup makes
  // the row fail with that missing button as the reason.
  if (PopupManager::Count() > 0 && !t.ClickPopupButton("popup_race_impossible_race_anyway", why)) return false;
  // The loading screen counts as up once the loader exists and its watchdog is set. The condition
  // tests the instance first because it is null until the loader appears.
  if (t.StepsUntil([] { return RaceLoader::instance() && RaceLoader::instance()->watchdog; }, kFrameLimit)) {
    t.Steps(2);
    return true;
  }
  why = "no loading screen after the race button";
  return false;
}

bool RaceStarted(ScreenTextsTest& t, std::string& why) {
  // The race has come when the loader is gone, a race control exists and pausing is allowed. The
  // order matters, since Control() gives null until the race scene has one.
  if (!t.StepsUntil([] { return !RaceLoader::instance() && Control() && Control()->pauseAllowed; }, kRaceFrameLimit)) {
    why = "the race never came";
    return false;
  }
  RaceControl& control = *Control();
  // The car is set up for the AI before the revving and the start. No row presses a driving
  // control, yet the results and after-boss rows wait for the race to reach its end.
  control.player.car->SetupForAI();
  control.StartRevving();
  control.StartRace();
  t.Steps(150);
  return true;
}

// Limits the look to what hangs under the loader. It names no front, unlike the popup scopes, and
// if the loader has already gone the roots stay empty and the whole picture is checked.
drawn_text::Scope LoaderScope(ScreenTextsTest&) {
  drawn_text::Scope scope;
  if (RaceLoader* loader = RaceLoader::instance()) scope.roots = {&loader->gameObject()};
  return scope;
}

// The order of the rows is part of the test. A row marked true continues where the one above it
// stopped, so the dealer, delivery, customize, map and race groups each work as a chain. Nothing
// may be put between such rows or moved out of them without checking what the next one needs on
// the screen.
const ScreenRow kScreens[] = {
    // The menus.
    {"main", false, [](ScreenTextsTest&, std::string&) { return true; }},
    {"profile", false, [](ScreenTextsTest& t, std::string& why) { return t.OpenPane("ProfileButton", PaneType::Profile, why); }},
    {"options", false, [](ScreenTextsTest& t, std::string& why) { return t.OpenPane("OptionsButton", PaneType::Options, why); }},
    {"credits", true,
     [](ScreenTextsTest& t, std::string& why) {
       // The credits button stands on the options screen, which the row above leaves open.
       return t.ClickOn("CreditsButton", why) && t.WindowShows(engine::Ref<GameObject>(&t.Menu().creditsWindow->gameObject()), why, "the credits");
     },
     [](ScreenTextsTest& t) { return ScreenTextsTest::FrontWindow(t.Menu().creditsWindow.Get()); }},
    {"name_window", false,
     [](ScreenTextsTest& t, std::string& why) {
       t.Menu().initialNameWindow->Show();
       return t.WindowShows(engine::Ref<GameObject>(&t.Menu().initialNameWindow->gameObject()), why, "the name window");
     },
     [](ScreenTextsTest& t) { return ScreenTextsTest::FrontWindow(t.Menu().initialNameWindow.Get()); }},
    {"rater", false,
     [](ScreenTextsTest& t, std::string& why) {
       t.Menu().raterWindow->Show();
       return t.WindowShows(engine::Ref<GameObject>(&t.Menu().raterWindow->gameObject()), why, "the rater");
     },
     [](ScreenTextsTest& t) { return ScreenTextsTest::FrontWindow(t.Menu().raterWindow.Get()); }},
    {"promotion", false,
     [](ScreenTextsTest& t, std::string& why) {
       SocialPromotion* promotion = SocialPromotion::Instance();
       // The comma expression stores the reason and yields false in one go. The same form recurs
       // below after ||, where it runs only if the check before it failed.
       if (!promotion) return (why = "no promotion", false);
       promotion->socialPromotionWindow->Show();
       // The desktop is offline: the window opens with the no-connection popup.
       PopupManager::ClearAll();
       t.Steps(40);
       return true;
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::FrontWindow(SocialPromotion::Instance()->socialPromotionWindow.Get()); }},
    {"gift_centre", false,
     [](ScreenTextsTest& t, std::string& why) {
       // Logged in to Facebook: the send, ask and gift panels.
       platform::StandInSocialNetworkClient::Install().sessionValid[0] = true;
       if (!t.OpenPane("SocialRewardsButton", PaneType::SocialRewards, why)) return false;
       // The desktop is offline: the screen opens with the no-connection popup.
       PopupManager::ClearAll();
       t.Steps(30);
       return true;
     }},
    {"gift_donors", true,
     [](ScreenTextsTest& t, std::string& why) {
       SocialRewardsPane* pane = SocialRewardsPane::Instance();
       if (!pane) return (why = "no gift centre", false);
       pane->ReturnFavorAction();
       return t.WindowShows(pane->returnFavorWindow, why, "the donors' window");
     },
     [](ScreenTextsTest&) {
       // The pane holds this window as a game object and not as a behaviour, so the scope is built
       // with Front directly and not through FrontWindow.
       const GameObject* root = SocialRewardsPane::Instance()->returnFavorWindow.Get();
       return ScreenTextsTest::Front(root, root);
     }},
    {"level_up", false,
     [](ScreenTextsTest& t, std::string& why) {
       // Adds the whole amount the next level asks for, then has the menu award what is pending.
       // The level-up popup is expected from that second call, so the two cannot be swapped.
       PlayerData::AddExp(PlayerData::NextLevelXP());
       t.Menu().AwardPendingLevels();
       return t.WindowShows(engine::Ref<GameObject>(&t.Menu().levelPopup->gameObject()), why, "the level-up popup");
     },
     // Over the whole screen, with no frame of its own.
     [](ScreenTextsTest& t) { return ScreenTextsTest::Front(&t.Menu().levelPopup->gameObject(), nullptr); }},
    {"dealer", false, [](ScreenTextsTest& t, std::string& why) { return t.OpenPane("DealerButton", PaneType::CarShop, why); }},
    {"dealer_car", true,
     [](ScreenTextsTest& t, std::string& why) {
       // Accepts the filter the dealer opens with, which leads to the view of a single car. The
       // state is checked afterwards, because the type of pane on top does not tell the two views
       // apart.
       t.Menu().dealerPane->ChooseCurrentFilterAction();
       t.Steps(40);
       return t.Menu().dealerPane->currentState == DealerPaneState::ShowCar || (why = "no car view", false);
     }},
    {"dealer_import", true,
     [](ScreenTextsTest& t, std::string& why) {
       // A car that comes later by import, with its stamps.
       DealerPane& pane = *t.Menu().dealerPane;
       // Walks through the dealer's cars until one shows the import picture, with three frames
       // after each change for the view to follow. The limit of 40 ends the search if no car on
       // the way is an import.
       for (int i = 0; i < 40 && !pane.importPic->activeSelf(); ++i) {
         pane.ChangeCar(1);
         t.Steps(3);
       }
       t.Steps(30);
       return pane.importPic->activeSelf() || (why = "no imported car in the dealer", false);
     }},
    {"dealer_purchase", true,
     [](ScreenTextsTest& t, std::string& why) {
       return t.OpenPopup([&t] { t.Menu().dealerPane->BuyWithCashAction(); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"garage", false, [](ScreenTextsTest& t, std::string& why) { return t.OpenPane("GarageButton", PaneType::Garage, why); }},
    {"upgrades", false,
     [](ScreenTextsTest& t, std::string& why) { return t.OpenPane("UpgradesButton", PaneType::Upgrades, why); }},
    {"upgrade_delivery", true,
     [](ScreenTextsTest& t, std::string& why) {
       // Stages bought until one takes time to arrive; a purchase asked
       // again while one is on its way is declined.
       UpgradePane& pane = *t.Menu().upgradePane;
       // The delivery button group being active is the sign that a stage has been ordered and has
       // not arrived yet.
       const auto onItsWay = [&pane] { return pane.deliveryButtonGroup->gameObject().activeSelf(); };
       // Each round asks for the purchase, waits for the popup and presses its buy button. A stage
       // that arrives at once leaves the group inactive and the loop buys the next, five at most.
       // A round without a buy button ends the row with that reason.
       for (int i = 0; i < 5 && !onItsWay(); ++i) {
         pane.BuyWithCashAction();
         t.Steps(30);
         if (!t.PressPopupButton("popup_buy", why)) return false;
         t.Steps(30);
       }
       // The deliveries window (a row of its own) is closed to see the screen.
       if (t.Menu().deliveryWindow->IsActive()) t.Menu().deliveryWindow->Hide();
       t.Steps(30);
       // Several popups can lie over each other, so they are declined one at a time until the
       // count is 0. Five rounds are the limit, and the check below reports a popup that is still
       // there.
       for (int i = 0; i < 5 && PopupManager::Count() > 0; ++i) {
         if (!t.PressPopupButton("popup_no_thanks", why)) return false;
         t.Steps(30);
       }
       if (!onItsWay()) why = "no stage on its way";
       else if (PopupManager::Count() > 0) why = "a popup stays over the delivery";
       // Both must hold: a stage on its way, or the row would show the plain upgrade screen, and
       // no popup left over it, since this row looks at everything drawn.
       return onItsWay() && PopupManager::Count() == 0;
     }},
    {"delivery_window", false,
     [](ScreenTextsTest& t, std::string& why) {
       const CarData* car = CarManager::Instance().CurrentPlayerCarData();
       if (!car) {
         why = "no current car";
         return false;
       }
       DeliveryWindow& window = *t.Menu().deliveryWindow;
       // The confirmation's values and the car are handed over before Show, so the window is
       // already filled when it comes up.
       window.SetDeliveryConfirmation(3725, 1250, nullptr);
       window.SetForCar(*car);
       window.Show();
       return t.WindowShows(engine::Ref<GameObject>(&window.gameObject()), why, "the deliveries window");
     },
     [](ScreenTextsTest& t) { return ScreenTextsTest::FrontWindow(t.Menu().deliveryWindow.Get()); }},
    {"delivery_delivered", true,
     [](ScreenTextsTest& t, std::string& why) {
       // Nothing in the game puts the delivered view up yet; it is put up here.
       DeliveryWindow& window = *t.Menu().deliveryWindow;
       window.confirmationGroup->SetActive(false);
       window.deliveredGroup->SetActive(true);
       t.Steps(10);
       // The window is still active from the row before, so this wait is met at once and adds its
       // thirty frames for the changed view to settle.
       return t.WindowShows(engine::Ref<GameObject>(&window.gameObject()), why, "the delivered view");
     },
     [](ScreenTextsTest& t) { return ScreenTextsTest::FrontWindow(t.Menu().deliveryWindow.Get()); }},
    {"quick_upgrades", false,
     [](ScreenTextsTest& t, std::string& why) {
       const RaceTier* tier = RaceManager::Instance().GetTierData(1);
       t.Menu().ShowQuickUpgrades(tier ? 300 : 300, 12000, 1);
       return t.WindowShows(engine::Ref<GameObject>(&t.Menu().quickUpgradesWindow->gameObject()), why,
                            "the quick upgrades");
     },
     [](ScreenTextsTest& t) { return ScreenTextsTest::FrontWindow(t.Menu().quickUpgradesWindow.Get()); }},
    {"customize", false,
     [](ScreenTextsTest& t, std::string& why) { return t.OpenPane("CustomizeButton", PaneType::Customize, why); }},
    {"decals", true,
     [](ScreenTextsTest& t, std::string& why) {
       if (!t.ClickOn("PaintDecalsButton", why)) return false;
       t.Steps(40);
       return true;
     }},
    {"decal_purchase", true,
     [](ScreenTextsTest& t, std::string& why) {
       CustomizeDecalsWindow& decals = *t.Menu().carPane->paintAndDecalsWindow;
       decals.ChangeDecal(1);
       t.Steps(10);
       return t.OpenPopup([&decals] { decals.BuyWithCashAction(); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"plate", false,
     [](ScreenTextsTest& t, std::string& why) {
       if (!t.OpenPane("CustomizeButton", PaneType::Customize, why) || !t.ClickOn("PlateButton", why)) return false;
       return t.WindowShows(engine::Ref<GameObject>(&t.Menu().carPane->plateWindow->gameObject()), why, "the plate");
     },
     [](ScreenTextsTest& t) { return ScreenTextsTest::FrontWindow(t.Menu().carPane->plateWindow.Get()); }},
    {"mechanic", false,
     [](ScreenTextsTest& t, std::string& why) {
       // This row and the next end on the same type of pane, so each starts from a fresh menu. If
       // they were chained, the second wait could be met by the pane the first had left open.
       t.Menu().ShowMechanic(MechanicPaneMode::Race);
       return t.SettleOn(PaneType::Mechanic) || (why = "no mechanic", false);
     }},
    {"mechanic_fuel", false,
     [](ScreenTextsTest& t, std::string& why) {
       t.Menu().ShowMechanic(MechanicPaneMode::Fuel);
       return t.SettleOn(PaneType::Mechanic) || (why = "no mechanic", false);
     }},
    {"map", false, ToTheMap},
    {"ranking", true,
     [](ScreenTextsTest& t, std::string& why) {
       // Works on the map left open by the row above: the pin of this kind has to be chosen first,
       // and the ranking group is clicked only if that succeeded.
       if (!ChoosePin(t, MapItemType::RaceInfluence, why) || !t.ClickOn("RankingGroup", why)) return false;
       return t.WindowShows(engine::Ref<GameObject>(&t.Menu().rankingWindow->gameObject()), why, "the ranking");
     },
     [](ScreenTextsTest& t) { return ScreenTextsTest::FrontWindow(t.Menu().rankingWindow.Get()); }},

    // Every dialog of the popup factory.
    {"popup_no_net", false, [](ScreenTextsTest& t, std::string& why) { return t.OpenPopup(PopupManager::CreateNoNetPopup, why); },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_no_video", false,
     [](ScreenTextsTest& t, std::string& why) { return t.OpenPopup(PopupManager::CreateNoVideoPopup, why); },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_race_impossible", false,
     [](ScreenTextsTest& t, std::string& why) {
       // The callbacks are empty because the popup is only looked at; none of its buttons is
       // pressed before the next row clears it. The popup rows below follow the same pattern.
       return t.OpenPopup([] { PopupManager::CreateRaceImpossiblePopup({}, {}); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_low_fuel_daily", false,
     [](ScreenTextsTest& t, std::string& why) {
       return t.OpenPopup([] { PopupManager::CreateLowFuelDailyPopup({}, {}); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_buy_car_premium", false,
     [](ScreenTextsTest& t, std::string& why) {
       return t.OpenPopup([] { PopupManager::CreateBuyCarPopup(CurrencyType::Premium, 1250, {}); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_buy_upgrade", false,
     [](ScreenTextsTest& t, std::string& why) {
       return t.OpenPopup([] { PopupManager::CreateBuyUpgradePopup(CurrencyType::Cash, 76000, {}); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_get_upgrade", false,
     [](ScreenTextsTest& t, std::string& why) {
       // The same call as in the row above but with a price of 0 in place of 76000, so the popup
       // is checked with and without something to pay.
       return t.OpenPopup([] { PopupManager::CreateBuyUpgradePopup(CurrencyType::Cash, 0, {}); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_buy_decal", false,
     [](ScreenTextsTest& t, std::string& why) {
       return t.OpenPopup([] { PopupManager::CreateBuyDecalPopup(Price(0, 15), {}); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_buy_mechanic", false,
     [](ScreenTextsTest& t, std::string& why) {
       return t.OpenPopup([] { PopupManager::CreateBuyMechanicPopup(25, 3, {}); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_no_cash", false,
     [](ScreenTextsTest& t, std::string& why) {
       return t.OpenPopup([] { PopupManager::CreateInsufficientFundsPopup(CurrencyType::Cash); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_no_gold", false,
     [](ScreenTextsTest& t, std::string& why) {
       return t.OpenPopup([] { PopupManager::CreateInsufficientFundsPopup(CurrencyType::Premium); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_mechanic_no_gold", false,
     [](ScreenTextsTest& t, std::string& why) {
       return t.OpenPopup([] { PopupManager::CreateInsufficientGoldPopup("popup_mech_not_enough", {}); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_iap", false,
     [](ScreenTextsTest& t, std::string& why) {
       return t.OpenPopup([] { PopupManager::CreateIAPSuccessPopup(CurrencyType::Premium, 1500); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_no_fuel", false,
     [](ScreenTextsTest& t, std::string& why) { return t.OpenPopup([] { PopupManager::CreateNoFuelPopup({}); }, why); },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_skip_delivery", false,
     [](ScreenTextsTest& t, std::string& why) {
       return t.OpenPopup([] { PopupManager::CreateSkipDeliveryPopup({}); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},
    {"popup_info", false,
     [](ScreenTextsTest& t, std::string& why) {
       return t.OpenPopup([] { PopupManager::CreateInfoPopup({}, {}, "popup_no_net_label", "popup_no_net"); }, why);
     },
     [](ScreenTextsTest&) { return ScreenTextsTest::TopPopup(); }},

    // A street race and back.
    {"race_loading", false,
     [](ScreenTextsTest& t, std::string& why) {
       if (!RaceFromThePin(t, MapItemType::RaceZone, why)) return false;
       // The loader draws one tip at random: the language's longest is the one
       // checked, so a tip too wide for its band is found on every run.
       auto* loader = dynamic_cast<NormalRaceLoader*>(RaceLoader::instance());
       // The instance is held as the general race loader, so the cast also confirms that the
       // street race's own loader came up. Any other kind gives null and the row fails with the
       // reason.
       if (!loader || !loader->tipDisplay) return (why = "no tip on the loading screen", false);
       std::string longest;
       size_t most = 0;
       for (int32_t hint : loader->hintIds) {
         // Hint numbers become text ids by this prefix: hint 12 is looked up as "hint_12".
         const std::string id = "hint_" + std::to_string(hint);
         const std::string text = StringManager::Get(id);
         // Counts characters and not bytes. In UTF-8 a continuation byte has 10 as its top two
         // bits, so masking it with 0xC0 gives 0x80 and it is left out. "é" is stored as C3 A9: C3
         // counts, A9 does not, which makes one. Counted in bytes, a tip full of accents would
         // look longer than it is drawn.
         const size_t characters = static_cast<size_t>(
             std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
         // Among tips of equal length the first is kept, and an empty text never wins because the
         // count starts at 0. If every tip is empty, the id stays empty and the loader's own tip
         // is left as drawn.
         if (characters > most) most = characters, longest = id;
       }
       if (!longest.empty()) loader->tipDisplay->RefreshWithId(longest);
       t.Steps(2);
       return true;
     },
     LoaderScope},
    {"race_hud", true, RaceStarted},
    {"race_hud_time_stopped", true,
     [](ScreenTextsTest& t, std::string&) {
       RaceTimeHold::Stop();
       t.Steps(30);
       return true;
     }},
    {"race_pause", true,
     [](ScreenTextsTest& t, std::string& why) {
       // Undoes the hold of the row before. The race has to run on after the pause, or the results
       // row would wait for a finish that never comes.
       RaceTimeHold::Release();
       t.Steps(2);
       if (!t.ClickOn("PauseButton", why)) return false;
       return t.StepsUntil([] { return Control()->isPaused; }, 60) || (why = "no pause", false);
     }},
    {"results", true,
     [](ScreenTextsTest& t, std::string& why) {
       // The row starts on the pause screen. Resuming lets the race run to its end, and the next
       // waits take the long race limit since they cover the rest of the race and the way back.
       if (!t.ClickOn("ResumeButton", why)) return false;
       // The results pane belongs to the menu, which does not exist until the race has been left.
       // All three parts are therefore asked again on each frame, from the instance down to the
       // pane.
       if (!t.StepsUntil([] { return MenuControl::instance && MenuControl::instance->resultsPane &&
                                     MenuControl::instance->resultsPane->gameObject().activeInHierarchy(); },
                         kRaceFrameLimit)) {
         why = "no results after the race";
         return false;
       }
       ResultsPane& results = *t.Menu().resultsPane;
       // The pane's skip area stays active while the results are still being played out, so its
       // going inactive marks the point where the picture no longer changes by itself.
       if (!t.StepsUntil([&results] { return !results.skipCollider->activeSelf(); }, kRaceFrameLimit)) {
         why = "the results never settled";
         return false;
       }
       t.Steps(60);
       return true;
     }},

    // The boss's race and what follows it.
    {"boss_loading", false,
     [](ScreenTextsTest& t, std::string& why) {
       if (!RaceFromThePin(t, MapItemType::RaceBoss, why)) return false;
       // The boss's loading screen is looked at once loading is over. It then stays up until its
       // race button is clicked, which is where the next row begins.
       return t.StepsUntil([] { return RaceLoader::instance() && RaceLoader::instance()->isLoaded; }, kRaceFrameLimit) ||
              (why = "the boss's race never loaded", false);
     },
     LoaderScope},
    {"after_boss", true,
     [](ScreenTextsTest& t, std::string& why) {
       // This click is on the boss's loading screen and not on the map. RaceStarted then waits for
       // the loader to leave before it sets the car going.
       if (!t.ClickOn("RaceButton", why) || !RaceStarted(t, why)) return false;
       // The loader object can exist well before the screen is complete, so the row waits for its
       // continue button as well. The null test comes first because there is no such object while
       // the race is still running.
       if (!t.StepsUntil([] { const auto* after = engine::FindFirstComponent<BossMenuLoader>();
                              return after && after->continueButton->activeSelf(); },
                         kRaceFrameLimit)) {
         why = "no after-boss screen";
         return false;
       }
       t.Steps(30);
       return true;
     }},
};

TEST_P(ScreenTextsTest, EveryScreensTextsStandInsideTheirFramesAndClearOfEachOther) {
  OpenWindow(std::string("texts_") + GetParam().code + "_");
  // OpenWindow can skip the test or fail it, and neither leaves this function by itself, so both
  // are asked here before the game is booted.
  if (IsSkipped() || HasFatalFailure()) return;
  Boot(GetParam());
  if (HasFatalFailure()) return;
  bool previousOpened = true;
  bool first = true;
  for (const ScreenRow& row : kScreens) {
    SCOPED_TRACE(row.name);
    std::string why;
    // A chained row is not tried when the one before it did not open. The flag stays false, so if
    // "dealer" fails, its three follow-up rows are each reported as not reached, and the next
    // unchained row starts afresh.
    if (row.fromTheRowBefore && !previousOpened) {
      ADD_FAILURE() << row.name << " is not reached: the screen before it did not come";
      continue;
    }
    // The first row needs no fresh menu because Boot has just settled one. If a fresh menu does
    // not come, the flag is cleared too, so the rows chained to this one are not run on an unknown
    // screen.
    if (!row.fromTheRowBefore && !first && !FreshMenu(why)) {
      ADD_FAILURE() << row.name << ": " << why;
      previousOpened = false;
      continue;
    }
    first = false;
    previousOpened = row.open(*this, why);
    if (!previousOpened) {
      ADD_FAILURE() << row.name << " did not come: " << why;
      continue;
    }
    // Faults in the picture do not touch the flag: a screen that opened but is drawn wrongly still
    // serves as the start of the row chained to it.
    Look(row);
  }
}

// Names each instance by its language code, which gives names ending in /en or /ru. GoogleTest
// allows only letters, digits and underscores there and wants no name twice, so the codes have to
// keep to that.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextsTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

}  // namespace
