#include "garage/car_model.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/world/game_object.h"
#include "engine/assets/resources.h"
#include "race/physics/car.h"
#include "support/engine_fixture.h"

namespace {

class CarModelTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Resources::RegisterTemplate("Prefabs/Car_Garage", [] {
      engine::GameObject* object = engine::GameObject::Create("Car_Garage");
      object->AddComponent<CarModel>();
      object->AddComponent<engine::Animator>();
      return object;
    });
  }
};

TEST_F(CarModelTest, ARaceCarDressesTheGaragesModel) {
  engine::GameObject* object = engine::GameObject::Create("Player");
  Car* car = object->AddComponent<Car>();
  car->Setup(StatGroup(215, 2679, 3174, 510, 3, 100), "Car_Garage");
  auto* model = dynamic_cast<CarModel*>(car->model.Get());
  ASSERT_NE(model, nullptr);
  // Without an authored length a model counts as 4 long.
  EXPECT_FLOAT_EQ(model->transform().localPosition().z, -2.0f);
  EXPECT_FALSE(model->GetComponent<engine::Animator>()->enabled());

  car->SetupModel(CarColorPreset(engine::Color::Red(), engine::Color::Gray()), "5", 2, 3,
                  engine::Color::Blue());
  EXPECT_TRUE(model->isRaceMode);
  EXPECT_EQ(model->mapTier, 2);
  ASSERT_TRUE(model->colorPreset);
  EXPECT_EQ(model->colorPreset->bodyColor, engine::Color::Red());
  EXPECT_EQ(model->decalId, "5");
  EXPECT_TRUE(model->animationsSetUp);
  EXPECT_FLOAT_EQ(model->plateRowOffset, -0.4f);
  EXPECT_EQ(model->decalColor, engine::Color::Blue());
  car->SetupModelPartGroups("9", "k1");
  EXPECT_EQ(model->partGroupId, "k1");

  car->SetThrottle(true);
  car->Tick(0.0166f, 0);
  EXPECT_EQ(model->revUpCount, 1);
  EXPECT_FLOAT_EQ(model->revRatio, car->RPM() / 6500.0f);
  car->DebugSetPerfectStartRPM();
  car->RaceStarted();
  car->StartNitro();
  for (int i = 0; i < 60; ++i) car->Tick(0.0166f, 0);
  EXPECT_EQ(model->startCount, 1);
  EXPECT_EQ(model->gearShiftCount, 1);
  EXPECT_TRUE(model->nitroOn);
  EXPECT_TRUE(model->wheelspin);
  EXPECT_FLOAT_EQ(model->envSpeed, car->Speed());
  EXPECT_FLOAT_EQ(model->wheelTurn, car->Speed() * 0.0166f * 100.0f);
}

TEST_F(CarModelTest, SpawnFindsTheModelOnItsTemplate) {
  CarModel* model = CarModel::Spawn("Car_Garage");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->gameObject().name, "Car_Garage");
  EXPECT_EQ(CarModel::Spawn("Car_None"), nullptr);
  model->length = 4.6f;
  EXPECT_FLOAT_EQ(model->GetLength(), 4.6f);
}

}  // namespace
