// The daily race screen in a real window, run under a virtual display: a
// returning player who lost today's race on the chain's third day opens the
// screen from the map's daily pin, sees the cards (the lost day's red cross,
// the countdown to the repeat), waits out the lock and clicks the race
// button to leave for the race.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "live/daily_manager.h"
#include "map/daily/daily_pane.h"
#include "map/info/race_info_bar.h"
#include "map/loader.h"
#include "map/map_pane.h"
#include "map/pages/daily_race_cooldown_display.h"
#include "map/pages/map_tier.h"
#include "map/pages/race_button.h"
#include "map/pages/race_map_item.h"
#include "map/privacy_policy.h"
#include "map/race_loader.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "platform/fake_local_clock.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "support/window_test.h"
#include "text/string_label.h"

namespace {

using engine::ByteColor;
using engine::Image;
using platform::LocalClock;

constexpr int kFrameLimit = 180;
// Today, 14:00; the chain started two days ago.
constexpr int64_t kNow = LocalClock::TicksFromDate(2024, 5, 3, 14);
constexpr int64_t kChainStart = LocalClock::TicksFromDate(2024, 5, 1);
constexpr int kCooldownSeconds = 3;

class DailyWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("daily_");
    if (IsSkipped() || HasFatalFailure()) return;
    clock = &platform::FakeLocalClock::Install(kNow);
    engine::Preferences::SetString(
        SaveManager::kSaveKey,
        R"({"Tut":"100.0.0.0.0","PlayerCars":"10","CurrentPlayerCar":"10",)"
        R"("PC_10":"1;10;1;0;0,0.0.0,1,0.0.0,2,0.0.0,3,0.0.0,4,0.0.0,5,0.0.0,6,0.0.0;5;1;;0;;;0:0","version":"1"})");
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    // Days 0 and 1 won, day 2 lost a moment ago: locked for a few seconds.
    engine::Preferences::SetString(DailyManager::kPrefsKey,
                                   std::to_string(kChainStart) + ";332;" +
                                       std::to_string(kNow + kCooldownSeconds * LocalClock::kTicksPerSecond));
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
  static void Where(const engine::GameObject& object, int& x, int& y) {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    ASSERT_TRUE(collider) << object.name << " takes no clicks";
    PointOf(*MenuControl::instance->GetUICamera(), collider->bounds().center, x, y);
  }
  static void Point(const engine::GameObject& object, int& x, int& y) {
    PointOf(*MenuControl::instance->GetUICamera(), object.transform().position(), x, y);
  }

  platform::FakeLocalClock* clock = nullptr;
};

TEST_F(DailyWindowTest, TheLostDayCountsDownToItsRepeatAndItsRaceButtonLeavesForTheRace) {
  ASSERT_TRUE(FramesUntil(Settled, 600)) << "the menu never settled after the loader";
  DailyManager& daily = DailyManager::Instance();
  ASSERT_GE(daily.RaceCount(), 3) << "the shipped chain has a third day";
  ASSERT_EQ(daily.DaysFromStart(), 2);
  ASSERT_TRUE(daily.IsCurrentRaceRepeated());
  int x = 0, y = 0;
  TouchPoint("PlayButton", x, y);
  Click(x, y);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Map; })) << "the race button opens the map";
  MapPane& map = *MenuControl::instance->mapPane;
  RaceMapItem* pin = map.tiers[0]->GetRaceItem(MapItemType::RaceDaily);
  ASSERT_TRUE(pin);
  Where(pin->gameObject(), x, y);
  Click(x, y);
  Frames(5);
  if (Top() != PaneType::Daily) {
    // The first click chooses the pin; the bar's race button opens the chain.
    Where(map.raceInfoBar->raceButton->gameObject(), x, y);
    Click(x, y);
  }
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Daily; })) << "the daily pin opens the chain";
  Frames(10);
  DailyPane& pane = *MenuControl::instance->dailyPane;
  ASSERT_GE(pane.dailyItems.size(), 3u);
  const Image cards = Shot("day2_lost");

  // The lost day's red cross, the won days' checks.
  DailyListItem& lost = *pane.dailyItems[2];
  int crossX = 0, crossY = 0;
  Point(lost.completionPic->gameObject(), crossX, crossY);
  const ByteColor cross = At(cards, crossX, crossY);
  EXPECT_GT(cross.r, 180) << "a red cross on day 3";
  EXPECT_LT(cross.g + cross.b, 160);
  Point(pane.dailyItems[0]->completionPic->gameObject(), x, y);
  const ByteColor check = At(cards, x, y);
  EXPECT_GT(check.g, check.r + 60) << "a green check on day 1";
  // The countdown on the lost day's card reads as a repeat; no race button yet.
  EXPECT_TRUE(pane.raceCooldownDisplay->gameObject().activeInHierarchy());
  EXPECT_EQ(pane.raceCooldownDisplay->label->id, "map_repeat_race");
  EXPECT_FALSE(pane.raceButton->gameObject().activeInHierarchy());
  EXPECT_EQ(pane.raceButtonGroup->parent(), &lost.transform());
  int countdownX = 0, countdownY = 0;
  Point(pane.raceCooldownDisplay->gameObject(), countdownX, countdownY);
  EXPECT_NEAR(countdownX, crossX, 200) << "under the lost day's card";

  // The lock runs out: the button comes back on the same card.
  ASSERT_TRUE(FramesUntil(
      [&] {
        clock->Advance(LocalClock::kTicksPerSecond / 60);
        return pane.raceButton->gameObject().activeInHierarchy();
      },
      (kCooldownSeconds + 2) * 60))
      << "the race button never came back";
  Frames(5);
  const Image open = Shot("repeat_open");
  EXPECT_FALSE(pane.raceCooldownDisplay->gameObject().activeInHierarchy());
  Where(pane.raceButton->gameObject(), x, y);
  const ByteColor button = At(open, x + 60, y + 20);
  EXPECT_GT(button.r, 200) << "the race button is orange";
  Click(x, y);
  ASSERT_TRUE(Race::current) << "the race is made";
  EXPECT_EQ(Race::current->Variant(), RaceVariant::Daily);
  ASSERT_TRUE(FramesUntil([] { return engine::FindFirstComponent<RaceLoader>() != nullptr; }, 90))
      << "the loading screen comes";
  Frames(10);
  Shot("loading");
}

}  // namespace
