#pragma once
// Shared by the results screen's tests: the menu's small career with two
// cars in the catalogue (the player owns "7", whose model has the drive
// states; "8" has no model template, unless other models are given), a race finished as the race scene
// leaves it, and the menu scene opened on it.

#include <memory>
#include <string>

#include "ads/ad_manager.h"
#include "content/game_data.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/world.h"
#include "fake_car_collection.h"
#include "garage/car_manager.h"
#include "garage/car_model.h"
#include "map/results/results_pane.h"
#include "menu_scene/menu_scene_control.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu_test_support.h"
#include "platform/stand_in_device_facts.h"
#include "player/profile_data.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "race/scene/game_carrier_scene.h"
#include "social/social_media.h"

namespace results_test {

inline constexpr const char* kModelId = "ResultsTestCar";

// The drive states of the root, the body, the front wheels and a back wheel.
inline void RegisterCarModel() {
  engine::Resources::RegisterTemplate(std::string("Prefabs/") + kModelId, [] {
    engine::GameObject* root = engine::GameObject::Create(kModelId);
    CarModel* model = root->AddComponent<CarModel>();
    engine::Animator* animator = root->AddComponent<engine::Animator>();
    for (const char* side : {"L", "R"})
      animator->AddState(std::string("drive_winlose_root_") + side,
                         engine::AnimationClip::Create(std::string("drive_") + side, 2));
    const struct {
      const char* name;
      const char* state;
    } parts[] = {{"BodyGroup", "drive_winlose_body_"},
                 {"Wheel_L", "drive_winlose_wheel_Front_"},
                 {"Wheel_R", "drive_winlose_wheel_Front_"},
                 {"Wheel_BL", "drive_winlose_wheel_Back_"}};
    for (const auto& part : parts) {
      engine::GameObject* child = engine::GameObject::Create(part.name);
      child->transform().SetParent(&root->transform(), false);
      engine::Animator* partAnimator = child->AddComponent<engine::Animator>();
      for (const char* side : {"L", "R"})
        partAnimator->AddState(std::string(part.state) + side, engine::AnimationClip::Create(part.state, 2));
    }
    model->Prepare();
    model->backWheelL.emplace_back(root->transform().Find("Wheel_BL"));
    return root;
  });
}

// The two catalogue cars' models: the rig's own and none, unless given (a
// shipped model id, say, with the shipped templates registered).
struct Models {
  const char* player = kModelId;
  const char* rival = "NoSuchModel";
};

inline void PrepareGame(const Models& models = {}) {
  platform::StandInDeviceFacts::Install();
  menu_test::PrepareMenu();
  auto data = std::make_shared<GameData>(*GameData::instance());
  CarData player = FakeCarCollection::Car("7", 1, 250, 100);
  player.displayName = "Coupe";
  player.modelId = models.player;
  // The default, a cash decal and a gold decal, both paying a bonus.
  CarDecalData plain;
  CarDecalData silver;
  silver.decalId = "5";
  silver.price = Price(100, 0);
  silver.cashBonus = 50;
  CarDecalData gold;
  gold.decalId = "6";
  gold.price = Price(0, 10);
  gold.cashBonus = 40;
  player.decals = {plain, silver, gold};
  CarData rival = FakeCarCollection::Car("8", 1, 240, 95);
  rival.displayName = "Roadster";
  rival.modelId = models.rival;
  data->cars = {player, rival};
  GameData::SetInstance(data);
  CarManager::Create();
  CarManager::Instance().BuyCar("7", true, 0, true);
  PlayerData::SetName(std::string("Al"));
  // As the game's start-up makes them.
  ProfileData::Load();
  AdManager::InitInternal();
  SocialMedia::Init();
  // A returning player, past the tutorial.
  TutorialManager::Create();
  TutorialManager::Instance().DebugSetStep(TutorialStep::TutorialFinished);
  RegisterCarModel();
  // The race's difficulty from a car a little quicker than the ladder's targets.
  CarParams::Hooks().simulate = [](CarParams&, bool boosted) { return boosted ? 14700 : 15000; };
}

struct Finish {
  int32_t player = 12000;
  int32_t opponent = 12500;
  int32_t perfectShifts = 2;
  std::optional<int32_t> timeTo60 = 4100;
};

// The tier's first ranking race run with the current car, as the race scene
// leaves it; the opponent drives car "8".
inline std::shared_ptr<Race> FinishRace(std::shared_ptr<RaceData> data, const Finish& finish) {
  CarParams car = CarManager::Instance().CurrentPlayerCar()->GetParams();
  Race::SetNew(std::move(data), car);
  if (Race::current->opponent) {
    CarParams rival;
    rival.id = "8";
    Race::current->opponent->carParams = rival;
  }
  RaceResult player;
  player.timeMillis = finish.player;
  player.perfectShifts = finish.perfectShifts;
  player.finishSpeed = 112.345f;
  player.timeTo60Millis = finish.timeTo60;
  Race::current->SetPlayerResult(player);
  RaceResult opponent;
  opponent.timeMillis = finish.opponent;
  Race::current->SetOpponentResult(opponent);
  return Race::current;
}

inline std::shared_ptr<RaceData> RankingRace() {
  return RaceManager::Instance().GetTierData(1)->influenceRaceGroup.GetCurrentRace();
}

// The menu scene after the race: built at the end of one frame, its first
// frame (the controller's start, the results shown) in the next.
inline ResultsPane& OpenResults() {
  engine::SceneManager::LoadScene(kMenuSceneName);
  engine::Engine::Step();
  engine::Engine::Step();
  return *engine::FindFirstComponent<MenuSceneControl>()->resultsPane;
}

}  // namespace results_test
