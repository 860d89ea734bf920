#pragma once
// Shared by the race scene's tests: a catalogue of a few cars built in code,
// races against opponents in them, the race scene loaded and started, and
// frames stepped until something happens, with a limit so a fault fails the
// test instead of hanging it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "content/fake_car_collection.h"
#include "content/game_data.h"
#include "content/race_data.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "player/player_data.h"
#include "race/physics/car.h"
#include "race/scene/game_carrier_scene.h"
#include "race/career/race.h"
#include "race/control/race_control.h"
#include "race/hud/race_ui.h"
#include "race/physics/sim_catalogue.h"
#include "services/analytics.h"
#include "support/engine_fixture.h"

namespace race_scene {

// The street car, on every profile and stage as the simulator's tests have it.
inline constexpr const char* kStreetCar = "20";
// A car of 40 power: about 23.4 s over the quarter mile.
inline constexpr const char* kWeakCar = "21";
// A car of no power to speak of: it never reaches the line.
inline constexpr const char* kStuckCar = "22";

inline std::shared_ptr<Opponent> MakeOpponent(const std::string& carId, int32_t rating, float engineMultiplier = 1) {
  auto opponent = std::make_shared<Opponent>();
  opponent->rating = rating;
  opponent->name = "Rival";
  opponent->baseEngineMultiplier = engineMultiplier;
  CarParams car;
  car.id = carId;
  car.colorId = 0;
  opponent->carParams = car;
  return opponent;
}

inline CarParams PlayerCarParams(const std::string& carId = kStreetCar) {
  CarParams car;
  car.id = carId;
  car.colorId = 0;
  return car;
}

template <class T = InfluenceRaceData>
std::shared_ptr<T> MakeRace(std::shared_ptr<Opponent> opponent, RaceDistance distance = RaceDistance::Quarter) {
  auto race = std::make_shared<T>();
  race->SetTier(2);
  race->distance = distance;
  race->fuelCost = 2;
  race->opponent = std::move(opponent);
  return race;
}

class RaceSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameData::SetInstance(std::make_shared<GameData>());
    catalogue = std::make_unique<FakeCarCollection>();
    const auto setups = pinned::Setups();
    auto setup = [&setups](const char* name) {
      for (const pinned::Setup& s : setups)
        if (std::string(s.name) == name) return s;
      ADD_FAILURE() << "no pinned set-up '" << name << "'";
      return setups.front();
    };
    catalogue->cars = {sim_catalogue::StreetCar(kStreetCar),
                       sim_catalogue::FromSetup(kWeakCar, setup("weak but finishing")),
                       sim_catalogue::FromSetup(kStuckCar, setup("no power, no nitro power"))};
    // No models: the race runs on the bare car objects.
    for (CarData& car : catalogue->cars) car.modelId.clear();
    catalogue->colors = {CarColorPreset(engine::Color::White(), engine::Color::White()),
                         CarColorPreset(engine::Color::Black(), engine::Color::Black())};
    PlayerData::Reset();
    Analytics::Init();
    RegisterGameCarrierScene();
  }
  void TearDown() override {
    catalogue.reset();
    EngineTest::TearDown();
  }

  // The race scene built and started (its controller's first frame run);
  // null when it has no controller.
  static RaceControl* StartScene() {
    engine::SceneManager::LoadScene(kRaceSceneName);
    engine::Engine::Step();
    engine::Engine::Step();
    return engine::FindFirstComponent<RaceControl>();
  }

  static RaceUI& Hud(RaceControl& control) { return *engine::RefCast<RaceUI>(control.ui); }

  // Frames of 1/60 s until `done` holds, at most `limit`; the frames run, and
  // a failure when the limit was reached first.
  template <class Condition>
  static int32_t StepUntil(Condition done, int32_t limit, const char* what) {
    for (int32_t frames = 0; frames < limit; ++frames) {
      if (done()) return frames;
      engine::Engine::Step();
    }
    if (!done()) ADD_FAILURE() << "after " << limit << " frames still no " << what;
    return limit;
  }

  // Both cars launched at once, the player's driven by the AI too.
  static void StartWithAI(RaceControl& control) {
    control.player.car->SetupForAI();
    control.StartRevving();
    control.StartRace();
  }

  // Frames until the race has ended; two minutes of race time at most.
  static void RunToTheEnd(RaceControl& control) {
    StepUntil([&control] { return control.state == RaceControlState::Finished; }, 60 * 120, "finish");
  }

  std::unique_ptr<FakeCarCollection> catalogue;
};

}  // namespace race_scene
