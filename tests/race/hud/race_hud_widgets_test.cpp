// The HUD's small widgets on their own: the countdown, the nitro gauge, the
// progress bars and the finish pop.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "engine/world/transform.h"
#include "race/physics/car.h"
#include "race/hud/circular_colored_bar.h"
#include "race/hud/finish_display.h"
#include "race/hud/race_countdown.h"
#include "race/hud/race_nitro.h"
#include "race/hud/race_progress_bar.h"
#include "support/engine_fixture.h"

namespace {

std::shared_ptr<engine::Sprite> Named(const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

class RaceHudWidgetsTest : public EngineTest {};

TEST_F(RaceHudWidgetsTest, TheCountdownShowsOneSpritePerStepAndPopsTheLast) {
  struct Case {
    const char* what;
    std::vector<float> delays;
    // The sprite shown after each delay, then the frames of the whole run.
    std::vector<std::string> shown;
  };
  const Case cases[] = {{"the default delays", {1, 1, 1}, {"3", "2", "1"}},
                        {"four steps start at entry 4", {1, 1, 1, 1}, {"4", "3", "2", "1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* root = engine::GameObject::Create("RaceCountdown");
    RaceCountdown* countdown = root->AddComponent<RaceCountdown>();
    engine::GameObject* display = engine::GameObject::Create("Display");
    // As a child of the root, the display itself is left out of the search for parentless copies
    // further down.
    display->transform().SetParent(&root->transform(), false);
    countdown->display = display->AddComponent<engine::SpriteDisplay>();
    countdown->stepDelays = c.delays;
    // The index is the number of steps left: entry 0 is GO and entry n shows n. Four delays
    // therefore start at entry 4, while three start at entry 3 and leave the last sprite unused.
    for (const char* name : {"GO", "1", "2", "3", "4"}) countdown->countSprites.push_back(Named(name));
    int done = 0;
    countdown->Play([&done] { ++done; });
    for (const std::string& name : c.shown) {
      EXPECT_EQ(countdown->display->sprite()->name, name);
      EXPECT_TRUE(countdown->IsPlaying());
      // A delay of 1 lasts 60 frames. The sprite has to hold through frame 59 and change on the
      // 60th, which the single frame below supplies.
      engine::Engine::Run(59);
      EXPECT_EQ(countdown->display->sprite()->name, name);
      EXPECT_EQ(done, 0);
      engine::Engine::Run(1);
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(countdown->IsPlaying());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(countdown->display->sprite()->name, "GO");
    // Every step popped a copy at the scene root; the last is still fading.
    engine::Ref<engine::GameObject> pop;
    for (engine::SpriteDisplay* sprite : engine::FindComponents<engine::SpriteDisplay>())
      if (sprite->gameObject().transform().parent() == nullptr && sprite->sprite()->name == "GO")
        pop = sprite->gameObject();
    ASSERT_TRUE(pop);
    EXPECT_TRUE(pop->activeInHierarchy());
    // The reference goes empty once its object is destroyed, so the check after this shows that
    // the copy removes itself within 31 frames.
    engine::Engine::Run(31);
    EXPECT_FALSE(pop);
    // Clears this case's objects before the next one searches the scene; the step lets the
    // destruction take effect.
    engine::Destroy(root);
    engine::Engine::Step();
  }
}

TEST_F(RaceHudWidgetsTest, ACountdownShortOfSpritesLogsAndGoesOn) {
  RaceCountdown* countdown = engine::GameObject::Create("RaceCountdown")->AddComponent<RaceCountdown>();
  countdown->display = engine::GameObject::Create("Display")->AddComponent<engine::SpriteDisplay>();
  // The default run has three delays and so wants entries 3, 2 and 1, but only entry 1 exists
  // here. Missing entries bring a warning while the timing carries on: 3 * 60 frames, plus one to
  // spare.
  countdown->countSprites = {Named("GO"), Named("1")};
  engine::LogCapture log;
  int done = 0;
  countdown->Play([&done] { ++done; });
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no sprite"));
  engine::Engine::Run(181);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(countdown->display->sprite()->name, "GO");
}

class RaceNitroTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    car = engine::GameObject::Create("Car")->AddComponent<Car>();
    engine::GameObject* root = engine::GameObject::Create("RaceNitro");
    gauge = root->AddComponent<RaceNitro>();
    gauge->arrowMinAngle = 90;
    gauge->arrowMaxAngle = -90;
    gauge->arrow = engine::GameObject::Create("Arrow")->transform();
    gauge->nitroBar = root->AddComponent<CircularColoredBar>();
    glow = engine::GameObject::Create("Glow");
    gauge->nitroGlow = glow;
    gauge->arrowTrail = engine::GameObject::Create("Trail")->AddComponent<engine::SpriteDisplay>();
    // The angles as the scene gives them at creation.
    gauge->arrowAngleRange = gauge->arrowMaxAngle - gauge->arrowMinAngle;
  }
  float NeedleZ() const { return gauge->arrow->localEulerAngles().z; }

  Car* car = nullptr;
  RaceNitro* gauge = nullptr;
  engine::GameObject* glow = nullptr;
};

// The share is tank / 6 with no cap on the needle: 9 seconds give 1.5 and an angle of 90 - 270 =
// -180 degrees, while the ring's threshold stops at 1.
TEST_F(RaceNitroTest, AFullTankShowsItsShareOfSixSeconds) {
  struct Case {
    float tank;
    float fraction;
    float ringEnd;
  };
  // A tank above six seconds turns the needle past its end; the ring stops at its arc.
  const Case cases[] = {{3, 0.5f, 0.5f}, {6, 1, 1}, {9, 1.5f, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tank);
    // The tank size has to be set first, since SetCar lays the gauge out from it.
    car->SetNitroMaxTime(c.tank);
    gauge->SetCar(*car);
    EXPECT_FLOAT_EQ(gauge->fullTankFraction, c.fraction);
    EXPECT_NEAR(gauge->shownFraction, c.fraction, 1e-6f);
    EXPECT_NEAR(gauge->AngleFor(c.fraction), 90 - 180 * c.fraction, 1e-4f);
    EXPECT_FLOAT_EQ(gauge->nitroBar->thresholds[0], 0);
    EXPECT_FLOAT_EQ(gauge->nitroBar->thresholds[1], c.ringEnd);
  }
}

TEST_F(RaceNitroTest, TheGaugeEmptiesAsTheNitroBurns) {
  car->SetNitroMaxTime(4);
  gauge->SetCar(*car);
  car->SetNitroOn(true);
  gauge->NitroStarted();
  EXPECT_TRUE(glow->activeSelf());
  struct Case {
    float left;
    float fraction;
    float trailAlpha;
  };
  // Fractions are of six seconds, not of the tank, so a full tank of 4 shows 4 / 6. The trail
  // fades over the last tenth of the gauge: 0.2 / 6 = 0.033, divided by 0.1, gives an alpha of
  // 0.33. A time of -1 counts as empty.
  const Case cases[] = {{4, 4.0f / 6, 1}, {2, 2.0f / 6, 1}, {0.2f, 0.2f / 6, 0.2f / 6 / 0.1f}, {-1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    // The gauge reads the car in its frame update, so the time is set before the step.
    car->SetNitroCurrentTime(c.left);
    engine::Engine::Step();
    EXPECT_NEAR(gauge->shownFraction, c.fraction, 1e-5f);
    EXPECT_NEAR(gauge->nitroBar->thresholds[1], c.fraction, 1e-5f);
    EXPECT_NEAR(gauge->arrowTrail->color().a, c.trailAlpha, 1e-4f);
  }
  car->SetNitroOn(false);
  gauge->NitroStopped();
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_FLOAT_EQ(gauge->shownFraction, 0);
  // Not burning: the gauge stays where it was left.
  car->SetNitroCurrentTime(3);
  // A gauge still following the car would show 3 / 6 = 0.5 after this step.
  engine::Engine::Step();
  EXPECT_FLOAT_EQ(gauge->shownFraction, 0);
}

TEST_F(RaceHudWidgetsTest, AProgressBarStopsItsIndicatorAtTheEnd) {
  engine::GameObject* root = engine::GameObject::Create("Bar");
  engine::GameObject* indicator = engine::GameObject::Create("Indicator");
  engine::GameObject* bar = engine::GameObject::Create("Length");
  bar->AddComponent<engine::SpriteDisplay>();
  // The x of 3 has to be overwritten by the start state, while the y of 1 has to survive each Set.
  indicator->transform().SetLocalPosition({3, 1, 0});
  RaceProgressBar* progress = nullptr;
  {
    // Holds back the component's creation step until the block closes, so the start state is laid
    // out from the fields assigned inside it.
    engine::BuildScope scope;
    progress = root->AddComponent<RaceProgressBar>();
    progress->indicator = indicator->transform();
    progress->bar = bar->transform();
    progress->start = -4;
    progress->end = 4;
    progress->maxBarLength = 8;
  }
  // The start state, once, at creation.
  EXPECT_FLOAT_EQ(indicator->transform().localPosition().x, -4);
  EXPECT_FLOAT_EQ(bar->transform().localScale().x, 0);
  struct Case {
    float progress;
    float indicatorX;
    float barX;
  };
  // The indicator runs from -4 to 4 with progress held to 0..1; the bar's scale is 8 * progress
  // with no limit. So 1.5 leaves the indicator at 4 but stretches the bar to 12, and -0.25 gives
  // the bar a scale of -2.
  const Case cases[] = {{0.5f, 0, 4}, {1, 4, 8}, {1.5f, 4, 12}, {-0.25f, -4, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    progress->Set(c.progress);
    EXPECT_FLOAT_EQ(indicator->transform().localPosition().x, c.indicatorX);
    EXPECT_FLOAT_EQ(indicator->transform().localPosition().y, 1);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, c.barX);
  }
  progress->SetBarColor(engine::Color(0.2f, 0.62f, 0.83f, 1));
  EXPECT_EQ(bar->GetComponent<engine::SpriteDisplay>()->sharedMaterial()->color(),
            engine::Color(0.2f, 0.62f, 0.83f, 1));
}

TEST_F(RaceHudWidgetsTest, TheFinishPopGrowsAndFadesACopy) {
  engine::GameObject* root = engine::GameObject::Create("FinishDisplay");
  FinishDisplay* display = root->AddComponent<FinishDisplay>();
  engine::GameObject* sprite = engine::GameObject::Create("Finish");
  sprite->transform().SetParent(&root->transform(), false);
  sprite->transform().SetLocalPosition({0, 2, 0});
  sprite->AddComponent<engine::SpriteDisplay>();
  display->finishDisplay = sprite;
  root->SetActive(false);
  display->Play();
  EXPECT_TRUE(root->activeSelf());
  // Child 0 is the original sprite and child 1 the copy that Play makes. The ASSERT guards the
  // dereference below.
  ASSERT_EQ(root->transform().childCount(), 2);
  engine::Transform& copy = *root->transform().GetChild(1);
  EXPECT_FLOAT_EQ(copy.localPosition().y, 2);
  // After 61 frames the copy is at twice its size and fully transparent, yet still alive, unlike
  // the countdown's pop, which is destroyed.
  engine::Engine::Run(61);
  EXPECT_FLOAT_EQ(copy.localScale().x, 2);
  EXPECT_FLOAT_EQ(copy.gameObject().GetComponent<engine::SpriteDisplay>()->color().a, 0);
  EXPECT_TRUE(copy.gameObject().IsAlive());
}

}  // namespace
