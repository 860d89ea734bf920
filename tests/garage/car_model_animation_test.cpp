/*
 * Plays the body's lean and bob on a spawned car model, frame by frame, with curves simple enough
 * to work out the expected angles by hand. The fixture registers the templates, sets the model up
 * for the race and overwrites the animation's figures before the first step. The tests then call
 * the model's reactions to revs, launch, shift and nitro, step the engine, and read the result
 * from the tilt values or from the body group itself.
 */
#include "garage/car_model_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "garage/car_manager.h"
#include "garage/car_model.h"
#include "garage/car_model_templates.h"
#include "support/engine_fixture.h"

namespace {

using Group = CarModelAnimation::DataGroup;

// A model set up for the race at 60 frames a second, its animation given
// round figures: revving leans up to 10 degrees, settles in 1 s; every kick
// is a bump of its amplitude over 0.5 s.
class CarModelAnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    car_model_templates::Register();
    CarManager::Instance().IndexCatalog({}, {}, {});
    model = CarModel::Spawn("Car_9");
    ASSERT_NE(model, nullptr);
    model->Setup(CarColorPreset(engine::Color::Red(), engine::Color::Gray()), "1", true);
    animation = model->animData.Get();
    ASSERT_NE(animation, nullptr);
    const engine::AnimationCurve bump({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    animation->rev = {engine::AnimationCurve::Linear(0, 0, 1, 1), 0.5f, 10};
    animation->revInteria = {engine::AnimationCurve::Linear(0, 0, 1, 1), 1, 1};
    animation->start = animation->shift = animation->nitro = {bump, 0.5f, 4};
    animation->bodyBobbing = {engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}), 0.5f, 0.1f};
    animation->tiltMax = 6;
    engine::Engine::Step();
  }
  // The angle is read with its sign: a lean of -6 comes back as -6, not 354, which the test with
  // negative kicks relies on.
  float Pitch() const { return model->bodyGroup->localEulerAngles().x; }
  // While revving, the call is repeated before each step, as a lean grows only over successive
  // calls.
  void Frames(int n, bool revving = false) {
    for (int i = 0; i < n; ++i) {
      if (revving) model->AnimateForRevUp(1);
      engine::Engine::Step();
    }
  }

  CarModel* model = nullptr;
  CarModelAnimation* animation = nullptr;
};

TEST_F(CarModelAnimationTest, RevvingAgainTakesOverFromTheSettle) {
  // Above the 10 degrees revving can reach, so the limit doesn't cut in and the pitch equals the
  // tilt value.
  animation->tiltMax = 20;
  Frames(30, true);
  const float revved = animation->tiltValues[0];
  EXPECT_GT(revved, 5);
  EXPECT_LT(revved, 10);
  EXPECT_NEAR(Pitch(), revved, 1e-3f);

  model->AnimateForRevDown(0);
  // Half of the 1 s settle on a straight curve, so half the lean is left: 8 degrees would stand at
  // about 4.
  Frames(30);
  const float settling = animation->tiltValues[0];
  EXPECT_NEAR(settling, revved * 0.5f, 0.3f);

  // Revving again stops the settle, and the lean grows from where it stood.
  model->AnimateForRevUp(1);
  EXPECT_GT(animation->tiltValues[0], settling);
  EXPECT_LT(animation->tiltValues[0], revved);
  float last = animation->tiltValues[0];
  // A whole second, as long as the settle lasts; one still running would pull the lean back in
  // some frame.
  for (int i = 0; i < 60; ++i) {
    Frames(1, true);
    EXPECT_GE(animation->tiltValues[0], last) << "frame " << i;
    last = animation->tiltValues[0];
  }
  // Once the revs drop without revving first, nothing settles.
  CarModel* other = CarModel::Spawn("Car_10");
  other->Setup();
  other->AnimateForRevDown(0.5f);
  Frames(10);
  EXPECT_EQ(other->animData->tiltValues, std::vector<float>{0});
}

TEST_F(CarModelAnimationTest, OverlappingKicksNeverLeanPastTheLimit) {
  // Three kicks of 4 peak together at 12, twice the limit of 6. The negative round checks the
  // limit on the other side.
  for (float amplitude : {4.0f, -4.0f}) {
    animation->start.amplitude = animation->shift.amplitude = animation->nitro.amplitude = amplitude;
    model->AnimateForStart();
    model->AnimateForGearShift();
    model->NitroEnabled();
    float furthest = 0;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      furthest = std::max(furthest, std::abs(Pitch()));
    }
    // Equality checks both ways: the limit is reached and not passed.
    EXPECT_FLOAT_EQ(furthest, animation->tiltMax) << amplitude;
    // Every kick has run its curve out to 0.
    EXPECT_NEAR(animation->TotalVal(), 0, 1e-4f) << amplitude;
  }
}

TEST_F(CarModelAnimationTest, AKickEndingAwayFromZeroStaysAdded) {
  // A straight curve ends at 1 and not 0, so each kick leaves its 2 degrees behind; two make 4,
  // still under the limit of 6.
  animation->shift = {engine::AnimationCurve::Linear(0, 0, 1, 1), 0.5f, 2};
  model->AnimateForGearShift();
  Frames(60);
  EXPECT_NEAR(Pitch(), 2, 1e-4f);
  model->AnimateForGearShift();
  Frames(60);
  EXPECT_NEAR(Pitch(), 4, 1e-4f);
}

TEST_F(CarModelAnimationTest, TheBodyBobsInOneLoopHoweverOftenAskedFor) {
  const float baseY = animation->baseBodyY;
  model->AnimateForStart();
  // Counted after the first launch, so the bobbing loop is already among them.
  const int running = engine::Tweens::ActiveCount();
  model->EnableBodyBobbing();
  model->AnimateForStart();
  // The second launch adds its two tweens (kick and settle), no second loop.
  EXPECT_EQ(engine::Tweens::ActiveCount(), running + 2);
  float highest = baseY, lowest = baseY + 1;
  // Two seconds, enough for several rounds of the 0.5 s loop, so both its top and its bottom are
  // met.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    const float y = model->bodyGroup->localPosition().y;
    highest = std::max(highest, y);
    lowest = std::min(lowest, y);
  }
  EXPECT_NEAR(highest, baseY + 0.1f, 0.01f);
  EXPECT_NEAR(lowest, baseY, 0.01f);
}

}  // namespace
