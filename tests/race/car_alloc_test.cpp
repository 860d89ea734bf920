// The car step allocates nothing: this binary counts every global allocation
// while a launched car with its AI, sound and model is stepped down the strip.

#include <gtest/gtest.h>

#include "engine/world/game_object.h"
#include "race/car.h"
#include "race/car_audio.h"
#include "race_test_support.h"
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

}  // namespace
