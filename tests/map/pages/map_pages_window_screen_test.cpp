// The race map's pages in a real window (test.sh runs this under a virtual
// display), built on their own over a small career as the menu scene builds
// them: the mouse drags the map and clicks its pins, and the pictures are
// looked at as a person would. DRAGSTRIP_SHOTS names a folder to keep them in.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/device/s_touch_s_cam_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "map/pages/map_pages_rig.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::GameObject;
using Calls = std::vector<std::string>;

constexpr int kSettleFrameLimit = 120;

class MapPagesWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("map_pages_");
    if (IsSkipped() || HasFatalFailure()) return;
    std::shared_ptr<GameData> data = career_test::MakeCareer(kTiers);
    for (RaceTier& tier : data->raceTiers) {
      const std::string n = std::to_string(tier.Tier());
      tier.influenceRaceGroup.mapPicId = "map_influence_" + n;
      tier.zoneRaceGroup.mapPicId = "map_zone_" + n;
      tier.bossRaceGroup.mapPicId = "map_boss_" + n;
      tier.dailyRaceGroup.mapPicId = "map_daily";
      tier.limitedRaceGroup.mapPicId = "map_limited_" + n;
      // Apart, so each can be clicked and looked at.
      tier.zoneRaceGroup.mapPosition = {-260, 120};
      tier.influenceRaceGroup.mapPosition = {260, 120};
      tier.bossRaceGroup.mapPosition = {0, 60};
      tier.dailyRaceGroup.mapPosition = {-260, -130};
      tier.limitedRaceGroup.mapPosition = {260, -130};
      tier.mechanicPosition = {0, -150};
    }
    GameData::SetInstance(data);
    SaveManager::Create();
    RaceManager::Create();
    RaceManager::Instance().SetUnlockedTier(2);
    CarManager::Create();
    PlayerData::Load();
    DailyManager::Instance();
    menu_pictures::Register();
    RegisterMapItemTemplates();

    GameObject* cameraObject = GameObject::Create("MenuCamera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetLocalPosition({0, 0, -500});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(1000);
    {
      engine::BuildScope scope;
      STouchSCamController* touch = GameObject::Create("Touch")->AddComponent<STouchSCamController>();
      touch->cam = camera;
      touch->layerMask = engine::Physics::kAllLayers;
      touch->distance = static_cast<int32_t>(camera->farClipPlane());
    }
    pane = GameObject::Create("MapPane")->AddComponent<map_rig::RecordingPane>();
    parts = BuildMapPages(pane->transform(), MapPaneLink(pane), kTiers);
    std::vector<RaceTier>& tiers = RaceManager::Instance().GetTierDatas();
    for (size_t i = 0; i < parts.tiers.size(); ++i) parts.tiers[i]->CreateItems(tiers[i]);
    parts.list->Init();
    parts.list->MoveToEnd();
    pane->tiers = parts.tiers;
    pane->list = parts.list;
    pane->tierDisplay = parts.tierDisplay;
    pane->chosenRaceIndicator = parts.chosenRaceIndicator;
    parts.tierDisplay->Init();
    parts.tierDisplay->SetTier(1);
    Frames(3);
  }

  // The window pixel where the map shows a point of the current page.
  void MapPixel(engine::Vector3 mapLocal, int& x, int& y) {
    PointOf(*camera, parts.list->transform().parent()->LocalToWorld(mapLocal), x, y);
  }
  void PinPixel(int32_t tier, MapItemType kind, int& x, int& y) {
    const MapItem* item = parts.tiers[static_cast<size_t>(tier - 1)]->GetItem(kind);
    PointOf(*camera, item->transform().position(), x, y);
  }
  bool Settled() const {
    return std::fabs(parts.list->position - parts.list->GetCurrentElementPosition()) < 0.5f;
  }
  void Drag(int x, int y, int dx) {
    Mouse(true, x, y);
    Frames(2);
    for (int step = 1; step <= 4; ++step) {
      MouseMove(x + dx * step / 4, y);
      Frame();
    }
    Mouse(false, x + dx, y);
    Frames(2);
    ASSERT_TRUE(FramesUntil([this] { return Settled(); }, kSettleFrameLimit));
  }
  void Click(int x, int y) {
    Mouse(true, x, y);
    Frames(2);
    Mouse(false, x, y);
    Frames(3);
  }

  static bool Reddish(ByteColor c) { return c.r > c.g + 60 && c.r > c.b + 60; }
  static bool Greyish(ByteColor c) { return std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12; }

  static constexpr int32_t kTiers = 3;
  engine::Camera* camera = nullptr;
  map_rig::RecordingPane* pane = nullptr;
  MapPagesParts parts;
};

TEST_F(MapPagesWindowTest, TheMapSwipesPageByPageAndItsPinsAnswerClicks) {
  int gx, gy, bx, by;
  MapPixel({0, -230, 0}, gx, gy);
  const engine::Image first = Shot("tier1");
  const ByteColor ground1 = At(first, gx, gy);
  // Tier 1's ground is green, its boss's picture red.
  EXPECT_GT(ground1.g, ground1.r + 20);
  PinPixel(1, MapItemType::RaceBoss, bx, by);
  EXPECT_TRUE(Reddish(At(first, bx, by))) << int(At(first, bx, by).r) << "," << int(At(first, bx, by).g);

  // A click on the boss pin chooses it and keeps the page.
  Click(bx, by);
  EXPECT_EQ(pane->calls, Calls{"selected 1"});
  EXPECT_EQ(parts.list->currentElementIndex, 0);
  // The pane marks the pin it chooses: the marker stands over it.
  parts.chosenRaceIndicator->SetItem(parts.tiers[0]->GetItem(MapItemType::RaceBoss)->transform());
  Frames(2);
  int mx, my;
  PointOf(*camera, parts.chosenRaceIndicator->transform().position(), mx, my);
  EXPECT_LT(my, by);
  const ByteColor marker = At(Shot("tier1_marked"), mx, my);
  EXPECT_TRUE(marker.r > 200 && marker.g > 170 && marker.b < 120) << int(marker.r) << "," << int(marker.g);

  // A short nudge leaves the page; a swipe to the left shows tier 2.
  Drag(gx, gy, -30);
  EXPECT_EQ(parts.list->currentElementIndex, 0);
  Drag(gx, gy, -300);
  EXPECT_EQ(parts.list->currentElementIndex, 1);
  EXPECT_EQ(pane->calls, (Calls{"selected 1", "tier 2"}));
  const engine::Image second = Shot("tier2");
  const ByteColor ground2 = At(second, gx, gy);
  EXPECT_GT(ground2.b, ground2.r + 20);
  PinPixel(2, MapItemType::RaceBoss, bx, by);
  EXPECT_TRUE(Reddish(At(second, bx, by)));

  // A pin that cannot be raced turns grey; the daily pin, told nothing, keeps its colour.
  int lx, ly, dx, dy;
  PinPixel(2, MapItemType::RaceLimited, lx, ly);
  PinPixel(2, MapItemType::RaceDaily, dx, dy);
  EXPECT_FALSE(Greyish(At(second, lx, ly)));
  parts.tiers[1]->GetRaceItem(MapItemType::RaceLimited)->SetClickable(false);
  parts.tiers[1]->GetRaceItem(MapItemType::RaceDaily)->SetClickable(false);
  Frames(2);
  const engine::Image greyed = Shot("tier2_grey");
  EXPECT_TRUE(Greyish(At(greyed, lx, ly)));
  EXPECT_FALSE(Greyish(At(greyed, dx, dy)));

  // Tier 3 is locked: its page shows its ground and no pins.
  Drag(gx, gy, -300);
  EXPECT_EQ(parts.list->currentElementIndex, 2);
  const engine::Image third = Shot("tier3_locked");
  PinPixel(3, MapItemType::RaceBoss, bx, by);
  EXPECT_FALSE(Reddish(At(third, bx, by)));
  EXPECT_GT(At(third, bx, by).b, At(third, bx, by).g);
  // No page past the last.
  Drag(gx, gy, -300);
  EXPECT_EQ(parts.list->currentElementIndex, 2);
  EXPECT_EQ(pane->calls, (Calls{"selected 1", "tier 2", "tier 3"}));
}

}  // namespace
