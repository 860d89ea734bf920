// The race map in a real window, run by test.sh under a virtual display: a
// returning player with one car boots into the main screen, clicks the race
// button there and looks at the map (the tier's page with its pins, the
// tier's title, the information bar), then clicks the street race's pin and
// the race button and leaves the menus for the race.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "map/info/race_info_bar.h"
#include "map/loader.h"
#include "map/map_pane.h"
#include "map/pages/map_tier.h"
#include "map/pages/map_item.h"
#include "map/pages/map_tier_display.h"
#include "map/pages/race_button.h"
#include "map/pages/race_map_item.h"
#include "map/pages/rank_choose_item.h"
#include "map/pages/rank_chooser.h"
#include "map/privacy_policy.h"
#include "map/race_loader.h"
#include "map/ranking/ranking_window.h"
#include "map/ranking/ranking_window_item.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_player_data.h"
#include "online/game_services.h"
#include "platform/network/connectivity_plugin.h"
#include "platform/network/image_fetch.h"
#include "content/race_tier.h"
#include "race/career/race_manager.h"
#include "engine/window/png_writer.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "race/control/race_control.h"
#include "menu/popups/popup_button.h"
#include "support/popup_probe.h"
#include "support/ranking_online.h"
#include "race/hud/multiplayer_opponent_box.h"
#include "race/hud/race_clock.h"
#include "race/hud/race_ui.h"
#include "support/window_test.h"
#include "text/format_helper.h"
#include "text/rich_string_label.h"
#include "text/string_label.h"

namespace {

using engine::ByteColor;
using engine::Image;

// The boot, the menu and a pane switch take well under 3 s; the way into
// the race, through its loading screen, well under 10 s.
constexpr int kFrameLimit = 180;
constexpr int kRaceFrameLimit = 600;

int Difference(ByteColor a, ByteColor b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class MapWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("map_");
    if (IsSkipped() || HasFatalFailure()) return;
    // A returning player with the tier-1 car they bought.
    engine::Preferences::SetString(
        SaveManager::kSaveKey,
        std::string(R"({"Tut":")") + TutorialSaved() + R"(","PlayerCars":"10","CurrentPlayerCar":"10",)" +
            R"("PC_10":"1;10;1;0;0,0.0.0,1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;5;1;;0;;;0:0","version":"1"})");
    // The privacy policy was accepted on the first start.
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
  }
  // Past the tutorial, unless a test's fixture says otherwise.
  virtual const char* TutorialSaved() const { return "100.0.0.0.0"; }
  template <class Condition>
  bool FramesUntil(Condition done, int limit = kFrameLimit) {
    return WindowTest::FramesUntil(done, limit);
  }
  static bool Settled() {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return !Loader::instance && top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
  static MapPane& Map() { return *MenuControl::instance->mapPane; }
  // The window pixel at the centre of the object's touch target.
  static void Where(const engine::GameObject& object, int& x, int& y) {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    ASSERT_TRUE(collider) << object.name << " takes no clicks";
    PointOf(*MenuControl::instance->GetUICamera(), collider->bounds().center, x, y);
  }
  // A click where the named object takes its touch.
  void ClickOn(const std::string& name) {
    int x = 0, y = 0;
    TouchPoint(name, x, y);
    Click(x, y);
  }
  // From the main screen to the map, settled.
  void OpenTheMap() {
    ClickOn("PlayButton");
    ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Map; })) << "the race button opens the map";
  }
  static RaceMapItem& Pin(MapItemType kind) {
    return *Map().tiers[static_cast<size_t>(Map().currentTierIndex)]->GetRaceItem(kind);
  }
};

TEST_F(MapWindowTest, TheMapOpensFromTheMainScreenAndItsRaceButtonLeavesForTheRace) {
  ASSERT_TRUE(FramesUntil(Settled, 600)) << "the menu never settled after the loader";
  ASSERT_EQ(Top(), PaneType::Main);
  int x = 0, y = 0;
  TouchPoint("PlayButton", x, y);
  Click(x, y);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Map; })) << "the race button opens the map";
  Frames(30);
  const Image map = Shot("tier1");
  // The title names the tier.
  EXPECT_EQ(Map().tierDisplay->label->display->text(), "TIER 1");
  // The page's ground, with the pins over it each in its own look.
  int streetX = 0, streetY = 0, bossX = 0, bossY = 0;
  Where(Pin(MapItemType::RaceZone).gameObject(), streetX, streetY);
  Where(Pin(MapItemType::RaceBoss).gameObject(), bossX, bossY);
  const engine::Transform* ground = Map().tiers[0]->transform().Find("Ground");
  ASSERT_TRUE(ground);
  int groundX = 0, groundY = 0;
  PointOf(*MenuControl::instance->GetUICamera(),
          ground->position() + engine::Vector3{-3.6f, -2.2f, 0}, groundX, groundY);
  const ByteColor groundColour = At(map, groundX, groundY);
  EXPECT_GT(Difference(At(map, streetX, streetY), groundColour), 60) << "the street pin stands out of the ground";
  EXPECT_GT(Difference(At(map, bossX, bossY), groundColour), 60) << "and the boss pin";
  EXPECT_NE(streetX, bossX);

  // The information bar along the bottom: dark, the chosen race named, the
  // race button orange.
  RaceInfoBar& bar = *Map().raceInfoBar;
  EXPECT_FALSE(bar.showingLocked);
  int barX = 0, barY = 0;
  PointOf(*MenuControl::instance->GetUICamera(), bar.transform().position() + engine::Vector3{-1.0f, 0.75f, 0}, barX,
          barY);
  const ByteColor barColour = At(map, barX, barY);
  EXPECT_LT(barColour.r + barColour.g + barColour.b, 150) << "the bar is dark";
  EXPECT_GT(barY, map.height * 3 / 4) << "at the bottom of the window";
  int raceX = 0, raceY = 0;
  Where(bar.raceButton->gameObject(), raceX, raceY);
  const ByteColor race = At(map, raceX + 40, raceY + 30);
  EXPECT_GT(race.r, 200) << "the race button is orange";
  EXPECT_GT(race.r, race.b + 100);

  // A click on the street pin chooses it; the marker moves over it.
  Click(streetX, streetY);
  Frames(20);
  ASSERT_EQ(Map().selectedItem->type, MapItemType::RaceZone);
  const Image chosen = Shot("street_chosen");
  EXPECT_EQ(bar.raceNameDisplay->id, Map().currentChosenRace->NameId());

  // The enabled race button breathes: its drawn width swells and shrinks.
  auto orangeWidth = [&](const Image& shot) {
    int width = 0;
    for (int dx = -300; dx <= 300; ++dx) {
      const ByteColor c = At(shot, raceX + dx, raceY + 30);
      if (c.r > 200 && c.r > c.b + 100) ++width;
    }
    return width;
  };
  ASSERT_TRUE(bar.raceButton->isEnabled);
  int narrowest = orangeWidth(chosen), widest = narrowest;
  for (int i = 0; i < 8; ++i) {
    Frames(6);
    const int width = orangeWidth(Shot("race_button_idle"));
    narrowest = std::min(narrowest, width);
    widest = std::max(widest, width);
  }
  EXPECT_GE(widest - narrowest, 6) << "the idle animation plays on the race button";

  // The race button leaves the menus for the race.
  Click(raceX, raceY);
  ASSERT_TRUE(Race::current) << "the race is made";
  EXPECT_EQ(Race::current->Variant(), RaceVariant::Zone);
  ASSERT_TRUE(FramesUntil([] { return engine::FindFirstComponent<RaceLoader>() != nullptr; }, 90))
      << "the loading screen comes";
  ASSERT_TRUE(FramesUntil(
      [] {
        const RaceControl* control = engine::FindFirstComponent<RaceControl>();
        return control && control->race && !MenuControl::instance;
      },
      kRaceFrameLimit))
      << "the race scene never came";
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kRaceSceneName);
  Shot("race");
}

// Online, the ranking pin's ladder shows the leaderboard's players with
// their pictures: each fetched from its secure address; a row whose address
// is not secure keeps the default head, as does the player's own row.
TEST_F(MapWindowTest, OnlineTheLadderFromTheRankingPinShowsThePlayersPictures) {
  ASSERT_TRUE(FramesUntil(Settled, 600)) << "the menu never settled after the loader";
  ranking_online::GoOnline();
  platform::StandInImageFetch& fetch = platform::StandInImageFetch::Install();
  const std::string red = engine::PngWriter::Encode(Image(8, 8, {220, 30, 30, 255}));
  InfluenceRaceGroup& ladder = RaceManager::Instance().GetTierData(1)->influenceRaceGroup;
  std::vector<std::shared_ptr<Opponent>>& online = MultiplayerPlayerData::rankingOpponents()[0];
  online.clear();
  for (size_t i = 0; i < ladder.races.size(); ++i) {
    auto player = std::make_shared<Opponent>();
    // One name of the longest an online row shows whole.
    player->name = i == 2 ? "Twenty-Five Characters Ok" : "Online " + std::to_string(i);
    // The first race's player (just above ours) gives a plain web address.
    player->multiplayerAvatarUrl = (i == 0 ? "http" : "https") + std::string("://pics.example/") + std::to_string(i);
    fetch.answers["https://pics.example/" + std::to_string(i)] = {{red.begin(), red.end()}, {}};
    online.push_back(player);
  }
  OpenTheMap();
  if (HasFatalFailure()) return;
  int x = 0, y = 0;
  Where(Pin(MapItemType::RaceInfluence).gameObject(), x, y);
  Click(x, y);
  Frames(10);
  TouchPoint("RankingGroupMultiplayer", x, y);
  Click(x, y);
  RankingWindow& window = *MenuControl::instance->rankingWindowMultiplayer;
  ASSERT_TRUE(FramesUntil([&window] { return window.IsActive(); }, 30)) << "the online ladder opens";
  Frames(10);
  const Image shot = Shot("online_ladder");

  ASSERT_EQ(window.playerRow, 4) << "no race won yet";
  const auto avatarColour = [&](int row) {
    const RankingWindowItem& item = *window.items[static_cast<size_t>(row)];
    EXPECT_TRUE(item.multiplayerAvatar) << row;
    int ax = 0, ay = 0;
    PointOf(*MenuControl::instance->GetUICamera(), item.multiplayerAvatar->transform().position(), ax, ay);
    return At(shot, ax, ay);
  };
  for (int row = 0; row < 3; ++row) {
    const ByteColor c = avatarColour(row);
    EXPECT_TRUE(c.r > 180 && c.g < 80 && c.b < 80) << "row " << row << " shows its player's picture";
  }
  for (int row : {3, 4}) {
    const ByteColor c = avatarColour(row);
    EXPECT_LT(std::abs(c.r - c.b), 40) << "row " << row << " keeps the grey default";
  }
  EXPECT_EQ(window.items[0]->nameDisplay->text(), "Online 3");
  // The map stays behind the window: the chosen pin's yellow marker and the
  // tier dots do not show through it.
  for (const char* behind : {"ChosenRaceIndicator", "Indicator1"}) {
    const engine::GameObject* object = engine::GameObject::Find(behind);
    ASSERT_TRUE(object) << behind;
    PointOf(*MenuControl::instance->GetUICamera(), object->transform().position(), x, y);
    const ByteColor c = At(shot, x, y);
    EXPECT_LT(c.r + c.g, 400) << behind << " shows through the ladder at (" << x << ", " << y << ")";
  }
  EXPECT_EQ(fetch.requested.size(), 3u) << "the plain address is never fetched";

  TouchPoint("RankingCloseButton", x, y);
  Click(x, y);
  Frames(3);
  EXPECT_FALSE(window.IsActive());
}


// Online from the start with the service's boards: the ranking pins carry
// their badge without its spinner once tier 1's pages are in. The network
// goes: the lost notice opens over the map once, its button closes it and the
// badges go; it comes back: the return notice, closed by the back key.
TEST_F(MapWindowTest, TheRankingBadgesFollowTheBoardsAndTheNetworkNotices) {
  platform::StandInGameServiceClient& service = ranking_online::GoOnline();
  ranking_online::ScriptTierOneBoards(service, "Racer ");
  ASSERT_TRUE(FramesUntil(Settled, 600)) << "the menu never settled after the loader";
  ASSERT_TRUE(FramesUntil([] { return MultiplayerController::loadedLeaderboards() >= 1; }))
      << "tier 1's pages never came";
  ASSERT_TRUE(MultiplayerPlayerData::rankingOpponents()[0][0]);
  EXPECT_EQ(MultiplayerPlayerData::rankingOpponents()[0][0]->Name(), "Racer q1");

  int x = 0, y = 0;
  TouchPoint("PlayButton", x, y);
  Click(x, y);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Map; }));
  Frames(20);
  engine::GameObject& badge = *Pin(MapItemType::RaceInfluence).multiplayer;
  const auto badgeColour = [&badge, this](const Image& shot) {
    int bx = 0, by = 0;
    PointOf(*MenuControl::instance->GetUICamera(), badge.transform().position(), bx, by);
    return At(shot, bx, by);
  };
  const Image online = Shot("ranking_badges");
  ASSERT_TRUE(badge.activeInHierarchy()) << "online: the ranking pin wears its badge";
  const ByteColor blue = badgeColour(online);
  EXPECT_TRUE(blue.b > 180 && blue.r < 110) << "the badge is drawn";
  const engine::Transform* spinner = badge.transform().Find("Spinner");
  ASSERT_TRUE(spinner);
  EXPECT_FALSE(spinner->gameObject().activeSelf()) << "its tier is loaded: no spinner";
  const ByteColor middle = Centre(online);

  // The network goes, as the device's plug-in tells it.
  auto* connectivity = dynamic_cast<platform::StandInConnectivityPlugin*>(&platform::ConnectivityPlugin::Current());
  ASSERT_TRUE(connectivity);
  auto* device = dynamic_cast<platform::StandInDeviceFacts*>(&platform::DeviceFacts::Current());
  ASSERT_TRUE(device);
  device->networkAccess = platform::NetworkAccess::None;
  connectivity->SendNetworkState("0");
  Frames(20);
  Popup* lost = popup_probe::Top();
  ASSERT_TRUE(lost) << "the lost notice opens over the map";
  EXPECT_EQ(popup_probe::TopBody(), "fork_no_internet");
  const Image notice = Shot("lost_notice");
  EXPECT_FALSE(Same(Centre(notice), middle)) << "the notice shows in the middle of the screen";
  ASSERT_EQ(lost->SpawnedButtons().size(), 1u);
  PointOf(*MenuControl::instance->GetUICamera(), lost->SpawnedButtons()[0]->transform().position(), x, y);
  Click(x, y);
  Frames(20);
  EXPECT_FALSE(PopupManager::HasActivePopups()) << "its button closes it";
  const Image offline = Shot("offline_map");
  EXPECT_FALSE(badge.activeInHierarchy()) << "ranking play is off: the badges go";
  EXPECT_NE(Difference(badgeColour(offline), blue), 0);

  connectivity->SendNetworkState("0");
  Frames(20);
  EXPECT_FALSE(PopupManager::HasActivePopups()) << "the lost notice shows once a run";

  device->networkAccess = platform::NetworkAccess::LocalNetwork;
  connectivity->SendNetworkState("1");
  Frames(20);
  ASSERT_TRUE(popup_probe::Top()) << "the return notice";
  EXPECT_EQ(popup_probe::TopBody(), "fork_internet_back");
  EXPECT_EQ(popup_probe::Top()->SpawnedButtons().size(), 2u);
  Shot("back_notice");
  BackKey(20);
  EXPECT_FALSE(PopupManager::HasActivePopups()) << "the back key closes it";
  EXPECT_TRUE(MultiplayerController::DeclinedMultiplayer()) << "closed is a no";
  EXPECT_FALSE(badge.activeInHierarchy());
}

// A ranking race against the leaderboard's players: the ranking pin and the
// race button clicked, the loading screen shows the opponent's box (its name
// cut at 19, its picture, its car and place), and the race's HUD both racers.
TEST_F(MapWindowTest, ARankingRaceShowsItsRacersOnTheLoadingScreenAndTheHud) {
  platform::StandInGameServiceClient& service = ranking_online::GoOnline();
  platform::StandInImageFetch& fetch = platform::StandInImageFetch::Install();
  ranking_online::ScriptTierOneBoards(service, "Racer with a long name ");
  // Each player's picture a bright magenta square.
  const std::string png = engine::PngWriter::Encode(Image(16, 16, {230, 20, 210, 255}));
  for (auto& [id, entries] : service.leaderboards)
    for (platform::LeaderboardScore& entry : entries) {
      entry.avatarUrl = "https://pics.example/" + entry.playerId + ".png";
      fetch.answers[entry.avatarUrl] = {{png.begin(), png.end()}, {}};
    }
  ASSERT_TRUE(FramesUntil(Settled, 600)) << "the menu never settled after the loader";
  ASSERT_TRUE(FramesUntil([] { return MultiplayerController::loadedLeaderboards() >= 1; }))
      << "tier 1's pages never came";
  OpenTheMap();
  if (HasFatalFailure()) return;
  Frames(20);
  int x = 0, y = 0;
  Where(Pin(MapItemType::RaceInfluence).gameObject(), x, y);
  Click(x, y);
  Frames(20);
  ASSERT_EQ(Map().selectedItem->type, MapItemType::RaceInfluence);
  Where(Map().raceInfoBar->raceButton->gameObject(), x, y);
  Click(x, y);
  ASSERT_TRUE(Race::current) << "the race is made";
  ASSERT_TRUE(MultiplayerController::IsInMultiplayerRace()) << "against a leaderboard player";
  const std::string rival = Race::current->raceData->opponent->name;
  EXPECT_TRUE(rival.starts_with("Racer with a long name q")) << rival;

  // The loading screen, its box filled and its picture fetched.
  RaceLoader* loader = nullptr;
  ASSERT_TRUE(FramesUntil([&] { return (loader = engine::FindFirstComponent<RaceLoader>()) != nullptr; }, 90));
  MultiplayerOpponentBox* box = loader->gameObject().GetComponentInChildren<MultiplayerOpponentBox>(true);
  ASSERT_TRUE(box);
  ASSERT_TRUE(FramesUntil([&] { return box->gameObject().activeInHierarchy(); }, 30)) << "the loader shows its box";
  ASSERT_TRUE(FramesUntil([&] { return box->spriteRend->sprite() != box->noPicSprite; }, 30))
      << "the opponent's picture comes";
  Frames(5);
  const Image loading = Shot("ranking_loader_box");
  ASSERT_TRUE(box->gameObject().activeInHierarchy());
  const std::string shownName = box->nameLabel->text();
  EXPECT_EQ(shownName, "Racer with a lon...") << "cut at 19";
  const InfluenceRaceGroup& ladder = RaceManager::Instance().GetTierData(1)->influenceRaceGroup;
  EXPECT_EQ(box->position->text(), FormatHelper::IntToOrdinal(ladder.MaxStep() - ladder.CurrentStep()));
  EXPECT_FALSE(box->carName->text().empty());
  const engine::Camera* loaderCamera = loader->gameObject().GetComponentInChildren<engine::Camera>();
  ASSERT_TRUE(loaderCamera);
  PointOf(*loaderCamera, box->spriteRend->transform().position(), x, y);
  const ByteColor picture = At(loading, x, y);
  EXPECT_TRUE(picture.r > 180 && picture.b > 160 && picture.g < 90) << "the fetched picture is drawn";
  PointOf(*loaderCamera, box->transform().position() + engine::Vector3{1.2f, 0.45f, 0}, x, y);
  const ByteColor back = At(loading, x, y);
  EXPECT_TRUE(back.g > back.r + 20 && back.g > back.b) << "on the box's green";

  // The race's HUD: the player's box (no picture of their own) and the rival's.
  RaceUI* hud = nullptr;
  ASSERT_TRUE(FramesUntil(
      [&] {
        hud = engine::FindFirstComponent<RaceUI>();
        return hud && hud->multiplayerBars && hud->multiplayerBars->activeInHierarchy() && !MenuControl::instance &&
               !engine::FindFirstComponent<RaceLoader>();
      },
      kRaceFrameLimit))
      << "the race's ranking bars never showed";
  ASSERT_TRUE(FramesUntil([&] { return hud->opponentBox->spriteRend->sprite() != hud->opponentBox->noPicSprite; }, 30));
  Frames(5);
  const Image race = Shot("ranking_hud_boxes");
  EXPECT_EQ(hud->opponentBox->nameLabel->text(), shownName);
  EXPECT_FALSE(hud->playerBox->nameLabel->text().empty());
  PointOf(*hud->hudCamera, hud->opponentBox->spriteRend->transform().position(), x, y);
  const ByteColor theirs = At(race, x, y);
  EXPECT_TRUE(theirs.r > 180 && theirs.b > 160 && theirs.g < 90) << "the rival's picture";
  PointOf(*hud->hudCamera, hud->playerBox->spriteRend->transform().position(), x, y);
  const ByteColor mine = At(race, x, y);
  EXPECT_TRUE(std::abs(mine.r - mine.b) < 40 && mine.g > 50 && mine.g < 200) << "the player's grey no-picture head";
  EXPECT_LT(x, race.width / 2) << "the player's box on the left";
}

// A rename in the profile left in the middle of the typing leaves no
// keyboard open behind it: in the race that follows, the window's Up key
// revs the engine and the tachometer's needle turns on the picture.
TEST_F(MapWindowTest, AfterARenameInTheProfileTheRacesKeysDriveTheCar) {
  ASSERT_TRUE(FramesUntil(Settled, 600)) << "the menu never settled after the loader";
  ClickOn("ProfileButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Profile; }));
  ClickOn("NameButton");
  Type("Ace");
  Frames(2);
  ClickOn("BackButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }));
  OpenTheMap();
  if (HasFatalFailure()) return;
  int x = 0, y = 0;
  Where(Pin(MapItemType::RaceZone).gameObject(), x, y);
  Click(x, y);
  Frames(5);
  Where(Map().raceInfoBar->raceButton->gameObject(), x, y);
  Click(x, y);
  const auto control = [] { return engine::FindFirstComponent<RaceControl>(); };
  ASSERT_TRUE(FramesUntil([&] { return control() && control()->pauseAllowed && !MenuControl::instance; },
                          kRaceFrameLimit + 60 * 30))
      << "the race never came";
  Frames(2);
  RaceControl& race = *control();
  const RaceClock& clock = *engine::FindFirstComponent<RaceClock>();
  ASSERT_TRUE(clock.arrow);
  const RaceUI& hud = *engine::RefCast<RaceUI>(race.ui).Get();
  int needleX = 0, needleY = 0;
  PointOf(*hud.hudCamera, clock.arrow->position(), needleX, needleY);
  const Image idle = Shot("race_idle");

  SDL_Event up{};
  up.type = SDL_KEYDOWN;
  up.key.keysym.sym = SDLK_UP;
  up.key.keysym.scancode = SDL_GetScancodeFromKey(SDLK_UP);
  Push(up);
  Frames(40);
  EXPECT_EQ(race.state, RaceControlState::Revving) << "the Up key pressed nothing";
  const Image revving = Shot("race_revving");
  up.type = SDL_KEYUP;
  Push(up);
  Frames(2);
  int moved = 0;
  for (int dy = -60; dy <= 60; ++dy)
    for (int dx = -60; dx <= 60; ++dx) {
      const ByteColor a = At(idle, needleX + dx, needleY + dy), b = At(revving, needleX + dx, needleY + dy);
      if (Difference(a, b) > 60) ++moved;
    }
  EXPECT_GT(moved, 100) << "the needle stayed where it was";
}
// A new car may race the street at its lowest rank only: the ranks above it
// are faded under a padlock and a click on them changes nothing.
TEST_F(MapWindowTest, StreetRanksOutOfReachLookLockedAndHoldTheirClicks) {
  ASSERT_TRUE(FramesUntil(Settled, 600)) << "the menu never settled after the loader";
  OpenTheMap();
  if (HasFatalFailure()) return;
  int x = 0, y = 0;
  Where(Pin(MapItemType::RaceZone).gameObject(), x, y);
  Click(x, y);
  Frames(20);
  ASSERT_EQ(Map().selectedItem->type, MapItemType::RaceZone);
  const Image bar = Shot("street_ranks");
  const RankChooser& chooser = *Map().raceInfoBar->rankChooser;
  ASSERT_EQ(chooser.items.size(), 3u);
  const RaceData* chosen = Map().currentChosenRace.get();
  const struct {
    ZoneRank rank;
    bool open;
  } ranks[] = {{ZoneRank::Rookie, true}, {ZoneRank::Amateur, false}, {ZoneRank::Pro, false}};
  for (const auto& rank : ranks) {
    SCOPED_TRACE(static_cast<int>(rank.rank));
    const RankChooseItem& item = *chooser.items[static_cast<size_t>(rank.rank)];
    ASSERT_EQ(item.isEnabled, rank.open) << "a new car's reach";
    // The middle of the padlock's body.
    PointOf(*MenuControl::instance->GetUICamera(), item.transform().LocalToWorld({38, 4, 0}), x, y);
    const ByteColor lock = At(bar, x, y);
    EXPECT_EQ(lock.r > 190 && lock.g > 190 && lock.b > 200, !rank.open) << "a padlock on the locked rank only";
  }
  for (const auto& rank : ranks) {
    if (rank.open) continue;
    SCOPED_TRACE(static_cast<int>(rank.rank));
    Where(chooser.items[static_cast<size_t>(rank.rank)]->gameObject(), x, y);
    Click(x, y);
    Frames(10);
    EXPECT_EQ(Map().currentChosenRace.get(), chosen) << "the locked rank was chosen";
  }
}
// A player who lost the tutorial's boss race comes back: the first report of
// the main screen moves the tutorial on and the next opens tier 1's
// mechanic, after the map's pins were made. On the first visit of the map
// the mechanic's pin stands on the page and a click on it opens the
// mechanic.
class MapAfterTheBossRaceWindowTest : public MapWindowTest {
 protected:
  const char* TutorialSaved() const override { return "75.0.0.0.0"; }
};

TEST_F(MapAfterTheBossRaceWindowTest, TheMechanicsPinShowsOnTheFirstVisitOfTheMap) {
  ASSERT_TRUE(FramesUntil(Settled, 600)) << "the menu never settled after the loader";
  ASSERT_EQ(Top(), PaneType::Main);
  OpenTheMap();
  if (HasFatalFailure()) return;
  Frames(30);
  const Image map = Shot("mechanic_pin");
  MapTier& page = *Map().tiers[static_cast<size_t>(Map().currentTierIndex)];
  MapItem* pin = page.GetItem(MapItemType::Mechanic);
  ASSERT_TRUE(pin);
  ASSERT_TRUE(pin->gameObject().activeInHierarchy()) << "no mechanic on the map";
  int pinX = 0, pinY = 0;
  Where(pin->gameObject(), pinX, pinY);
  const engine::Transform* ground = page.transform().Find("Ground");
  ASSERT_TRUE(ground);
  int groundX = 0, groundY = 0;
  PointOf(*MenuControl::instance->GetUICamera(), ground->position() + engine::Vector3{-3.6f, -2.2f, 0}, groundX,
          groundY);
  EXPECT_GT(Difference(At(map, pinX, pinY), At(map, groundX, groundY)), 60) << "the pin stands out of the ground";

  Click(pinX, pinY);
  EXPECT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Mechanic; })) << "the pin opens the mechanic";
  Shot("mechanic");
}

}  // namespace
