// The car step allocates nothing: this binary counts every global allocation
// while a launched car with its AI, sound and model is stepped down the strip.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/game_object.h"
#include "race/car.h"
#include "race/car_audio.h"
#include "race_test_support.h"
#include "support/engine_fixture.h"

namespace {

bool counting = false;
long allocations = 0;

void* Allocate(std::size_t size) {
  if (counting) ++allocations;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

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
  counting = true;
  for (int step = 0; step < 3000; ++step)
    car->Tick(race_test::kStep, static_cast<float>(step) * race_test::kStep);
  counting = false;

  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(car->GearNum(), car->MaxGear());
  EXPECT_FALSE(car->NitroOn());
}

}  // namespace
