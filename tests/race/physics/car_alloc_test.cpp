// The car step allocates nothing: this binary counts every global allocation
// while a launched car with its AI, sound and model is stepped down the strip,
// and while a simulator makes run after run with its one reused car.

#include <gtest/gtest.h>

#include <string>

#include "engine/world/game_object.h"
#include "content/fake_car_collection.h"
#include "race/physics/car.h"
#include "race/audio/car_audio.h"
#include "race/physics/game_simulator.h"
#include "race/physics/sim_catalogue.h"
#include "race/physics/race_test_support.h"
#include "support/allocation_counter.h"
#include "support/engine_fixture.h"

namespace {

class CarAllocationTest : public EngineTest {};

TEST_F(CarAllocationTest, SteppingACarAllocatesNothing) {
  engine::GameObject* object = engine::GameObject::Create("Car");
  Car* car = object->AddComponent<Car>();
  auto* model = object->AddComponent<race_test::CountingModel>();
  car->model = model;
  car->carAudio = object->AddComponent<CarAudio>();
  car->isPlayer = true;
  race_test::CountingAchievements achievements;
  car->Setup(StatGroup(215, 2679, 3174, 510, 3, 100), "");
  race_test::LaunchWithAI(*car);

  // Launch, every shift, nitro on and off, the limiter in the top gear.
  allocation_counter::Start();
  for (int step = 0; step < 3000; ++step)
    car->Tick(race_test::kStep, static_cast<float>(step) * race_test::kStep);
  const long allocations = allocation_counter::Stop();

  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(car->GearNum(), car->MaxGear());
  EXPECT_FALSE(car->NitroOn());
}

TEST_F(CarAllocationTest, ASimulatorsRunsAfterItsFirstAllocateNothing) {
  FakeCarCollection collection;
  collection.cars.push_back(sim_catalogue::StreetCar("20"));
  GameSimulator* simulator = engine::GameObject::Create("Simulator")->AddComponent<GameSimulator>();
  const std::string carId = "20";
  CarParams params;
  params.id = carId;
  simulator->Setup(params, 0.25f, 230, true);
  // The first run makes the car and its driver.
  simulator->SimulateCompletionTime(1);

  allocation_counter::Start();
  const float multiplier = simulator->FindBestEngineMult(1000);
  simulator->SimulateCompletionTime(0.8f);
  const long allocations = allocation_counter::Stop();

  EXPECT_EQ(allocations, 0);
  EXPECT_FLOAT_EQ(multiplier, 2.0f);
  EXPECT_EQ(simulator->RunCount(), 192);
}

}  // namespace
