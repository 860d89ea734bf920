#pragma once
// The race map's pages on their own, over a small career: the pane they
// report to records what it hears, the pins' templates and pictures are
// registered, and the pages are built as the menu scene builds them on a
// 1920 × 1080 screen with the menu camera and its touch dispatcher.

#include <memory>
#include <string>
#include <vector>

#include "content/fake_car_collection.h"
#include "content/game_data.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "garage/car_manager.h"
#include "live/daily_manager.h"
#include "map/map_pane.h"
#include "map/pages/map_pages_builder.h"
#include "map/pages/race_map_item.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/widgets/widget_rig.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race_manager.h"
#include "race/physics/game_simulator.h"
#include "text/text_test_support.h"

namespace map_rig {

// What the pages told the pane, in order; the race map pane itself then
// acts on it, so the pages' cases run through the real pane.
class RecordingPane : public MapPane {
 public:
  void PlayerSelectedRace(RaceMapItem& item) override {
    calls.push_back("selected " + std::to_string(static_cast<int>(item.type)));
    MapPane::PlayerSelectedRace(item);
  }
  void TierChanged(int32_t tier) override {
    calls.push_back("tier " + std::to_string(tier));
    MapPane::TierChanged(tier);
  }
  void SlowRollFinished() override {
    calls.push_back("roll finished");
    MapPane::SlowRollFinished();
  }
  void ZoneRankChosen(int32_t rank) override {
    calls.push_back("rank " + std::to_string(rank));
    MapPane::ZoneRankChosen(rank);
  }

  std::vector<std::string> calls;
};

// Thresholds of (1000, 500, 250) ms on every tier: a margin of 250 or less
// is impossible.
class MapPagesTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    WriteTable("en", "<map_label_zone_maponly tl=\"Street\"/><map_label_boss_maponly tl=\"Boss\"/>"
                     "<tier_2_label tl=\"TIER 2\"/><map_repeat_race tl=\"Again in\"/>");
    std::shared_ptr<GameData> data = career_test::MakeCareer(kTiers);
    data->cars = {FakeCarCollection::Car("7", 1, 200, 100), FakeCarCollection::Car("8", 2, 250, 130)};
    for (RaceTier& tier : data->raceTiers) {
      const std::string n = std::to_string(tier.Tier());
      tier.influenceRaceGroup.mapPicId = "map_influence_" + n;
      tier.zoneRaceGroup.mapPicId = "map_zone_" + n;
      tier.bossRaceGroup.mapPicId = "map_boss_" + n;
      tier.dailyRaceGroup.mapPicId = "map_daily";
      tier.modifiedGroup.mapPicId = "map_mod_" + n;
      tier.limitedRaceGroup.mapPicId = "map_limited_" + n;
      tier.masterRaceGroup.mapPicId = "map_master_" + n;
    }
    GameSimulator::InstallForCarParams();
    GameData::SetInstance(data);
    SaveManager::Create();
    RaceManager::Create();
    CarManager::Create();
    PlayerData::Load();
    DailyManager::Instance();
    menu_pictures::Register();
    RegisterMapItemTemplates();
    RegisterMapPictures(data->raceTiers);
    widget_rig::BuildMenuView();
  }

  // Pages for every tier, their pins made from the career as it stands.
  void BuildPages() {
    pane = engine::GameObject::Create("Pane")->AddComponent<RecordingPane>();
    parts = BuildMapPages(pane->transform(), MapPaneLink(pane), kTiers);
    std::vector<RaceTier>& tiers = RaceManager::Instance().GetTierDatas();
    for (size_t i = 0; i < parts.tiers.size(); ++i) parts.tiers[i]->CreateItems(tiers[i]);
    parts.list->Init();
    parts.list->MoveToEnd();
    pane->tiers = parts.tiers;
    pane->list = parts.list;
    pane->tierDisplay = parts.tierDisplay;
    pane->chosenRaceIndicator = parts.chosenRaceIndicator;
  }
  MapTier& Page(int32_t tier) { return *parts.tiers[static_cast<size_t>(tier - 1)]; }
  RaceTier& Tier(int32_t tier) { return *RaceManager::Instance().GetTierData(tier); }

  // Where the menu camera shows a point of the map, in screen pixels.
  static engine::Vector2 ScreenPoint(const engine::Transform& map, engine::Vector3 local) {
    const engine::Vector3 world = map.LocalToWorld(local);
    const engine::Vector3 screen = engine::GameObject::Find("MenuCamera")->GetComponent<engine::Camera>()->WorldToScreen(world);
    return {screen.x, screen.y};
  }

  static constexpr int32_t kTiers = 3;
  RecordingPane* pane = nullptr;
  MapPagesParts parts;
};

}  // namespace map_rig
