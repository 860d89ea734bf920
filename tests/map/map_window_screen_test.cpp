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
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "map/info/race_info_bar.h"
#include "map/loader.h"
#include "map/map_pane.h"
#include "map/pages/map_tier.h"
#include "map/pages/map_tier_display.h"
#include "map/pages/race_button.h"
#include "map/pages/race_map_item.h"
#include "map/privacy_policy.h"
#include "map/race_loader.h"
#include "map/ranking/ranking_window.h"
#include "map/ranking/ranking_window_item.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_player_data.h"
#include "platform/image_fetch.h"
#include "race/career/race_manager.h"
#include "engine/window/png_writer.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "race/control/race_control.h"
#include "support/window_test.h"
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
    // A returning player past the tutorial, with the tier-1 car they bought.
    engine::Preferences::SetString(
        SaveManager::kSaveKey,
        R"({"Tut":"100.0.0.0.0","PlayerCars":"10","CurrentPlayerCar":"10",)"
        R"("PC_10":"1;10;1;0;0,0.0.0,1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;5;1;;0;;;0:0","version":"1"})");
    // The privacy policy was accepted on the first start.
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
  }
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
  MultiplayerController::SetMultiplayerEnabled(true);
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
  int x = 0, y = 0;
  TouchPoint("PlayButton", x, y);
  Click(x, y);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Map; }));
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

}  // namespace
