// The road into a race and back in a real window (test.sh runs this under a
// virtual display): the game boots over its packaged content, the player
// clicks the main screen's race button and then the map's, the loading
// screen shows its tip and picture, the race runs with both car models in
// view, and the boss race's loading screen shows its strip and waits for its
// own race button. Pictures are checked the way a person would look at them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "core/global.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/cameras.h"
#include "engine/world/game_object.h"
#include "garage/car_manager.h"
#include "garage/car_model.h"
#include "map/boss_menu_loader.h"
#include "map/boss_race_loader.h"
#include "map/normal_race_loader.h"
#include "map/privacy_policy.h"
#include "map/race_loader.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "player/player_car.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "race/control/race_control.h"
#include "race/physics/car.h"
#include "support/returning_player.h"
#include "support/window_test.h"
#include "app/race_window_driver.h"

namespace {

using engine::ByteColor;
using engine::GameObject;
using engine::Image;

constexpr int kFrameLimit = 240;
// Fewer pixels than this are noise, not a thing a person would notice.
constexpr int kVisiblePixels = 150;

int Difference(ByteColor a, ByteColor b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class RaceLoadingWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("race_loading_");
    if (IsSkipped() || HasFatalFailure()) return;
    SeedReturningPlayer();
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
  }
  void ClickOn(const std::string& name) {
    int x = 0, y = 0;
    TouchPoint(name, x, y);
    Click(x, y);
  }
  static bool Settled(PaneType type) {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return top && top->type == type && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  // The window pixel of a point of the loading screen, through its camera.
  static ByteColor Seen(const Image& shot, const std::string& objectName, engine::Vector3 offset = {}) {
    const GameObject* cameraObject = GameObject::Find("LoaderCamera");
    const GameObject* object = GameObject::Find(objectName);
    EXPECT_TRUE(cameraObject && object) << objectName;
    if (!cameraObject || !object) return {};
    int x = 0, y = 0;
    PointOf(*cameraObject->GetComponent<engine::Camera>(), object->transform().position() + offset, x, y);
    return At(shot, x, y);
  }
  // The pixels the objects draw in this frame's picture.
  int PixelsShownBy(const std::vector<GameObject*>& objects) {
    window.Present();
    const Image with = Shot("with");
    Image without;
    {
      const race_window::DrawablesHidden hidden(objects);
      window.Present();
      without = Shot("without");
    }
    window.Present();
    int differing = 0;
    for (size_t i = 0; i < with.pixels.size(); ++i) differing += with.pixels[i] == without.pixels[i] ? 0 : 1;
    return differing;
  }
};

TEST_F(RaceLoadingWindowTest, FromTheMapsRaceButtonThroughTheLoadingScreenIntoTheRaceWithBothCarModels) {
  ASSERT_TRUE(FramesUntil([] { return Settled(PaneType::Main); }, kFrameLimit)) << "the menu never settled";
  ClickOn("PlayButton");
  ASSERT_TRUE(FramesUntil([] { return Settled(PaneType::Map); }, kFrameLimit)) << "no map";
  // The ranking race's pin, then the race button.
  ClickOn("RankingRaceMapItem");
  Frames(10);
  Shot("map");
  ClickOn("RaceButton");
  Frames(10);
  Shot("map_clicked");

  // The loading screen, filled on its first frame, over the menu's way out.
  ASSERT_TRUE(FramesUntil([] { return RaceLoader::instance() && RaceLoader::instance()->watchdog; }, kFrameLimit))
      << "no loading screen after the map's race button";
  auto* loader = dynamic_cast<NormalRaceLoader*>(RaceLoader::instance());
  ASSERT_TRUE(loader);
  Frames(1);
  const Image loading = Shot("normal");
  const std::string tip = loader->tipDisplay->display->text();
  EXPECT_GT(tip.size(), 20u) << "a tip in words, not an id: " << tip;
  EXPECT_EQ(tip.find('#'), std::string::npos) << tip;
  EXPECT_EQ(loader->tipDisplay->id.rfind("hint_", 0), 0u);
  // The picture: an orange sky with the road under it and the player's red car.
  const ByteColor sky = Seen(loading, "Sky", {-3, 0.8f, 0});
  EXPECT_GT(sky.r, 200) << "an orange sky";
  EXPECT_GT(sky.r, sky.b + 120);
  const ByteColor road = Seen(loading, "Road", {3.5f, 0, 0});
  EXPECT_LT(road.r + road.g + road.b, 250) << "a dark road";
  const ByteColor car = Seen(loading, "PictureCarPlayer");
  EXPECT_GT(car.r, car.g + 120) << "the red car on it";
  // The tip's band is lit by its words.
  EXPECT_GT(Difference(Seen(loading, "TipBand", {-5, 0, 0}), Seen(loading, "Background", {0, 4.8f, 0})), 30);

  // The race comes; the screen goes a second after it is ready.
  ASSERT_TRUE(FramesUntil([] { return engine::FindFirstComponent<RaceControl>() && !RaceLoader::instance(); },
                          kFrameLimit))
      << "the loading screen never gave way to the race";
  RaceControl& control = race_window::RaceDriver::Control();
  auto* playerModel = dynamic_cast<CarModel*>(control.player.car->model.Get());
  auto* rivalModel = dynamic_cast<CarModel*>(control.opponent.car->model.Get());
  ASSERT_TRUE(playerModel && rivalModel) << "both cars wear their models";
  EXPECT_TRUE(playerModel->isRaceMode && rivalModel->isRaceMode);
  race_window::RaceDriver::StartWithAI();
  // A few seconds in, both cars on the strip in front of the camera.
  Frames(150);
  Shot("race");
  EXPECT_GT(PixelsShownBy({&playerModel->gameObject()}), kVisiblePixels) << "the player's model in view";
  EXPECT_GT(PixelsShownBy({&rivalModel->gameObject()}), kVisiblePixels) << "the rival's model in view";
}

TEST_F(RaceLoadingWindowTest, TheBossRacesScreenShowsTheBossAndTheStripAndWaitsForItsButton) {
  ASSERT_TRUE(FramesUntil([] { return Settled(PaneType::Main); }, kFrameLimit)) << "the menu never settled";
  // The race start's part for the first tier's boss race.
  BossRaceGroup& group = RaceManager::Instance().GetTierData(1)->bossRaceGroup;
  Race::SetNew(group.GetCurrentRace(), CarManager::Instance().CurrentPlayerCar()->GetParams());
  MenuControl::SetInputSuppressed(true);
  RaceLoader::LoadMap();
  auto* boss = dynamic_cast<BossRaceLoader*>(RaceLoader::instance());
  ASSERT_TRUE(boss);
  const engine::Ref<RaceLoader> held(boss);
  Frames(2);
  const Image waiting = Shot("boss");
  // The boss's face in its box, the current box framed in gold, the later
  // ones darkened.
  const ByteColor face = Seen(waiting, "BossFace", {0, 0.2f, 0});
  EXPECT_GT(face.r, 180) << "the boss's face";
  const ByteColor frame = Seen(waiting, "BossBox0", {1.19f, 0, 0});
  EXPECT_GT(frame.r, 200) << "the current boss framed in gold";
  EXPECT_GT(frame.g, frame.b + 80);
  const ByteColor current = Seen(waiting, "BossBox0", {0, -1.0f, 0});
  const ByteColor locked = Seen(waiting, "BossBox2", {0, -1.0f, 0});
  EXPECT_LT(locked.r + locked.g + locked.b + 40, current.r + current.g + current.b) << "later bosses locked";
  EXPECT_FALSE(boss->raceButton->activeSelf());
  // While the race scene loads, the ring spinner turns where the button will be:
  // its orange and white arcs are drawn, and move round between two pictures.
  const GameObject& ring = *GameObject::Find("SpinnerRing");
  const auto ringPixels = [&](const Image& shot, int& orange, int& white) {
    const GameObject* cameraObject = GameObject::Find("LoaderCamera");
    int cx = 0, cy = 0;
    PointOf(*cameraObject->GetComponent<engine::Camera>(), ring.transform().position(), cx, cy);
    orange = white = 0;
    for (int y = cy - 34; y <= cy + 34; ++y)
      for (int x = cx - 34; x <= cx + 34; ++x) {
        const ByteColor c = At(shot, x, y);
        orange += c.r > 200 && c.g > 110 && c.g < 190 && c.b < 80;
        white += c.r > 230 && c.g > 230 && c.b > 230;
      }
  };
  int orange = 0, white = 0;
  ringPixels(waiting, orange, white);
  EXPECT_GT(orange, 20) << "the ring's orange arc";
  Frames(30);
  const Image turned = Shot("boss_spinning");
  int orangeLater = 0, whiteLater = 0;
  ringPixels(turned, orangeLater, whiteLater);
  EXPECT_GT(orangeLater + whiteLater, 20);
  EXPECT_NE(std::pair(orange, white), std::pair(orangeLater, whiteLater)) << "the arcs chase round";

  // Ready: the spinner gives way to the race button, and the screen waits.
  ASSERT_TRUE(FramesUntil([&] { return held && held->isLoaded; }, kFrameLimit)) << "the race scene never came";
  Frames(30);
  ASSERT_TRUE(held);
  const Image ready = Shot("boss_ready");
  EXPECT_FALSE(boss->loadingSpinner->activeSelf()) << "the spinner has gone";
  const ByteColor button = Seen(ready, "RaceButton", {-1.2f, 0.4f, 0});
  EXPECT_GT(button.r, 200) << "the orange race button";
  ClickOn("RaceButton");
  Frames(2);
  EXPECT_FALSE(held) << "the race button hides the screen";

  // The race to its end, then the boss's words and the strip again, and
  // Continue back to the menu.
  race_window::RaceDriver::StartWithAI();
  ASSERT_TRUE(FramesUntil([] { return engine::FindFirstComponent<BossMenuLoader>() != nullptr; }, 60 * 60))
      << "no after-boss scene after the boss race";
  BossMenuLoader& after = *engine::FindFirstComponent<BossMenuLoader>();
  ASSERT_TRUE(FramesUntil([&] { return after.continueButton->activeSelf(); }, 200)) << "no Continue";
  Frames(2);
  const Image afterBoss = Shot("after_boss");
  EXPECT_GT(Seen(afterBoss, "ContinueButton", {-1.3f, 0.4f, 0}).g, 140) << "the green Continue button";
  EXPECT_GT(Seen(afterBoss, "TextBackground", {-5, 0.4f, 0}).r, 200) << "the boss's words on their card";
  EXPECT_GT(Seen(afterBoss, "BossBox0", {1.19f, 0, 0}).r, 200) << "the strip, the current boss framed";
  ClickOn("ContinueButton");
  ASSERT_TRUE(FramesUntil([] { return MenuControl::instance != nullptr; }, kFrameLimit)) << "Continue leads to the menu";
}

}  // namespace
