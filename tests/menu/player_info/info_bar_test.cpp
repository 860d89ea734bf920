// The top info bar's displays: the fuel gauge's segments, count and marks,
// the level bar's wrap past a level gained, the counters' sound, and the
// fuel dip as a race starts.

#include <gtest/gtest.h>

#include <string>

#include "content/game_data.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "menu/displays/colored_bar.h"
#include "menu/player_info/animated_display.h"
#include "menu/player_info/animated_progress_bar.h"
#include "menu/player_info/fuel_display.h"
#include "menu/player_info/funds_display.h"
#include "menu/player_info/info_bar.h"
#include "menu/player_info/level_display.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/audio/improved_audio_source.h"
#include "race/audio/menu_audio.h"
#include "race/career/race_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::TextLabel;

// At 60 frames a second, 30 steps make half a second and 70 make a little over one, which the
// loops below rely on.
constexpr float kFrame = 1.0f / 60;

// The gauge is put together by hand from bare objects, so a test can read each part it draws. The
// career, the save manager and the race manager are set up before PlayerData::Load, and the gauge
// comes last.
class InfoBarTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameData::SetInstance(career_test::MakeCareer(1));
    SaveManager::Create();
    RaceManager::Create();
    PlayerData::Load();
    fuel = GameObject::Create("Fuel")->AddComponent<FuelDisplay>();
    ColoredBar* bar = GameObject::Create("Gauge")->AddComponent<ColoredBar>();
    // The loop goes over pointers to the three fields, so each segment gets a transform of its
    // own. With a shared one, the last scale written would show for all three.
    for (engine::Ref<engine::Transform>* part : {&bar->mainBar, &bar->secondaryBar, &bar->tertiaryBar})
      *part = &GameObject::Create("Segment")->transform();
    fuel->bar = bar;
    fuel->countDisplay = GameObject::Create("Count")->AddComponent<TextLabel>();
    fuel->noFuelMark = GameObject::Create("NoFuel");
    fuel->infinityPic = GameObject::Create("Infinity");
  }
  static TextLabel* NewLabel() { return GameObject::Create("Label")->AddComponent<TextLabel>(); }
  FuelDisplay* fuel = nullptr;
};

TEST_F(InfoBarTest, TheFuelGaugeDrawsLowFuelInItsWarningSegment) {
  // Segment and mark switch at different amounts. 2 of 10 fills the warning segment to 0.2; 3 of
  // 10 is already in the main segment but still carries the mark; 4 of 10 drops it. The last row
  // shows that the share is taken of the tank given: 10 of 15 is two thirds.
  const struct {
    int fuel, tank;
    float main, tertiary;
    bool mark;
  } cases[] = {
      {0, 10, 0, 0, true},       {2, 10, 0, 0.2f, true},   {3, 10, 0.3f, 0, true},
      {4, 10, 0.4f, 0, false},   {10, 15, 10.0f / 15, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fuel << " of " << c.tank);
    // One gauge goes through the rows in turn, so what a row leaves behind is tested too: the 0.2
    // in the warning segment from 2 of 10 has to be back at 0 for 3 of 10.
    fuel->SetFuel(c.fuel, c.tank);
    EXPECT_FLOAT_EQ(fuel->fractions()[0], c.main);
    EXPECT_FLOAT_EQ(fuel->fractions()[1], 0);
    EXPECT_FLOAT_EQ(fuel->fractions()[2], c.tertiary);
    EXPECT_FLOAT_EQ(fuel->bar->mainBar->localScale().x, c.main) << "the segment is drawn at its share";
    EXPECT_FLOAT_EQ(fuel->bar->tertiaryBar->localScale().x, c.tertiary);
    EXPECT_EQ(fuel->countDisplay->text(), std::to_string(c.fuel));
    EXPECT_TRUE(fuel->countDisplay->gameObject().activeSelf());
    EXPECT_EQ(fuel->noFuelMark->activeSelf(), c.mark);
    EXPECT_FALSE(fuel->infinityPic->activeSelf());
  }
  // Unlimited fuel has no number to show, so the main segment is drawn full and the infinity
  // picture takes the place of the count.
  fuel->SetUnlimited();
  EXPECT_FLOAT_EQ(fuel->fractions()[0], 1);
  EXPECT_FALSE(fuel->countDisplay->gameObject().activeSelf());
  EXPECT_TRUE(fuel->infinityPic->activeSelf());
  EXPECT_FALSE(fuel->noFuelMark->activeSelf());
  // After unlimited fuel the count comes back with a limited tank.
  fuel->SetFuel(5, 10);
  EXPECT_TRUE(fuel->countDisplay->gameObject().activeSelf());
  EXPECT_FALSE(fuel->infinityPic->activeSelf());
}

TEST_F(InfoBarTest, ThePlayersTankDecidesTheGauge) {
  InfoBar* bar = GameObject::Create("Bar")->AddComponent<InfoBar>();
  bar->fuelDisplay = fuel;
  engine::Engine::Step();
  // The cast keeps this from being an integer division, which would turn a partly filled tank into
  // 0.
  EXPECT_FLOAT_EQ(fuel->fractions()[0], static_cast<float>(PlayerData::Fuel()) / PlayerData::kBaseFuel);
  PlayerData::SetTankExtended();
  PlayerData::Refresh();
  EXPECT_FLOAT_EQ(fuel->fractions()[0], 1) << "a full extended tank";
  // With true as the second argument the gauge is redrawn within the call: 5 spent from 15 leaves
  // 10 of 15 with no Refresh or step between. The fuel dip test passes false and still finds the
  // old count.
  ASSERT_TRUE(PlayerData::TrySpendingFuel(5, true));
  EXPECT_FLOAT_EQ(fuel->fractions()[0], 10.0f / 15);
  PlayerData::SetUnlimitedFuel();
  PlayerData::Refresh();
  EXPECT_TRUE(fuel->infinityPic->activeSelf());
  int opened = 0;
  fuel->openMechanic = [&opened] { ++opened; };
  fuel->PressedAction();
  EXPECT_EQ(opened, 0) << "unlimited fuel needs no mechanic";
}

// One level gained is carried as a whole 1 on top of the new progress. From 0.8 towards 1.3 the
// bar fills 0.2 to its end, starts again at 0 and stops at 0.3.
TEST_F(InfoBarTest, ALevelGainedWrapsTheBarOnceAndStopsAtTheNewProgress) {
  GameObject* object = GameObject::Create("Level");
  LevelDisplay* level = object->AddComponent<LevelDisplay>();
  AnimatedDisplay* number = object->AddComponent<AnimatedDisplay>();
  number->display = NewLabel();
  AnimatedProgressBar* progress = object->AddComponent<AnimatedProgressBar>();
  progress->bar = &GameObject::Create("Fill")->transform();
  level->display = number;
  level->bar = progress;
  number->SetImmediate(4);
  progress->SetImmediate(0.8f);
  // The gain is measured from lastLevel, so it has to agree with the 4 on screen for SetLevel(5,
  // ...) to count as a single level.
  level->lastLevel = 4;
  level->SetLevel(5, 0.3f);
  EXPECT_FLOAT_EQ(progress->toValue, 1.3f);
  bool wrapped = false;
  float last = 0.8f;
  // The limit of 120 frames, two seconds, ends the loop even if one of the displays never
  // finishes.
  for (int i = 0; i < 120 && (number->IsCounting() || progress->IsFilling()); ++i) {
    engine::Engine::Step(kFrame);
    // The bar otherwise only fills forwards, so a shown value below the one before it means the
    // wrap.
    if (progress->shownValue < last) wrapped = true;
    last = progress->shownValue;
    // Index 29 is the 30th step, half a second in.
    if (i == 29) {
      EXPECT_EQ(number->display->text(), "4") << "half way the number is still 4";
    }
  }
  EXPECT_TRUE(wrapped) << "the bar fills to the end and starts again";
  // Taking the whole level off 1.3 in float need not give exactly 0.3, hence the small tolerance.
  EXPECT_NEAR(progress->shownValue, 0.3f, 1e-5f);
  EXPECT_NEAR(progress->bar->localScale().x, 0.3f, 1e-5f);
  EXPECT_EQ(number->display->text(), "5");
  EXPECT_FALSE(progress->IsFilling());
}

TEST_F(InfoBarTest, MoneyCountsFromTheValueOnScreenWithTheSoundButNotAtTheFirstDraw) {
  MenuAudio* audio = MenuAudio::CreateStandIn(false);
  GameObject* object = GameObject::Create("Funds");
  FundsDisplay* funds = object->AddComponent<FundsDisplay>();
  AnimatedDisplay* cash = GameObject::Create("Cash")->AddComponent<AnimatedDisplay>();
  cash->display = NewLabel();
  funds->cashDisplay = cash;
  ASSERT_TRUE(PlayerData::AddCash(10000));
  funds->RefreshImmediate();
  engine::Engine::Step(kFrame);
  // Taken after the immediate draw, so the check below measures just what Refresh adds.
  const int playsAtStart = audio->currencyUpSource->source->playCount();
  EXPECT_EQ(cash->display->text(), "10 000");
  ASSERT_TRUE(PlayerData::TrySpendingCash(5000));
  funds->Refresh();
  EXPECT_EQ(audio->currencyUpSource->source->playCount(), playsAtStart + 1) << "a fall counts with the sound";
  for (int i = 0; i < 30; ++i) engine::Engine::Step(kFrame);
  const int halfWay = cash->shownValue;
  EXPECT_GT(halfWay, 5000);
  EXPECT_LT(halfWay, 10000);
  // A second change within the second restarts from the value on screen.
  ASSERT_TRUE(PlayerData::AddCash(1000));
  funds->Refresh();
  // Starting again from 10 000 or 5 000 would make the number jump on screen.
  EXPECT_EQ(cash->fromValue, halfWay);
  // 70 frames outlast the one-second count, which ends at 10 000 - 5 000 + 1 000 = 6 000.
  for (int i = 0; i < 70; ++i) engine::Engine::Step(kFrame);
  EXPECT_EQ(cash->display->text(), "6 000");
  EXPECT_FALSE(cash->IsCounting());
}

TEST_F(InfoBarTest, TheFuelDipsBeforeTheSpentFuelIsDrawn) {
  MenuAudio::CreateStandIn(false);
  InfoBar* bar = GameObject::Create("Bar")->AddComponent<InfoBar>();
  bar->fuelDisplay = fuel;
  fuel->bg = &GameObject::Create("Bg")->transform();
  fuel->main = &GameObject::Create("Main")->transform();
  GameObject* sparks = GameObject::Create("Burst");
  // The object is inactive while the particle system is added, so playOnAwake is already off when
  // it wakes. Otherwise the burst could be playing before the dip asks for it.
  sparks->SetActive(false);
  engine::ParticleSystem* burst = sparks->AddComponent<engine::ParticleSystem>();
  burst->settings().playOnAwake = false;
  sparks->SetActive(true);
  fuel->particles = burst;
  engine::Engine::Step(kFrame);
  const std::string before = fuel->countDisplay->text();
  // The false leaves the old count on the gauge, and the dip draws the new one later.
  ASSERT_TRUE(PlayerData::TrySpendingFuel(1, false));
  fuel->AnimateForFuelLoss();
  float t = 0;
  // The times are counted from the start of the dip and not from the last call, since t is shared.
  // The small margin keeps rounding in the summed frames from adding a step: 0.2 seconds is 12
  // frames.
  auto until = [&](float seconds) {
    while (t < seconds - 1e-4f) {
      engine::Engine::Step(kFrame);
      t += kFrame;
    }
  };
  until(0.2f);
  EXPECT_NEAR(fuel->bg->localPosition().y, -50, 1);
  EXPECT_NEAR(fuel->main->localPosition().y, 0, 1) << "the front waits for the back";
  EXPECT_EQ(fuel->countDisplay->text(), before);
  until(0.35f);
  EXPECT_EQ(fuel->countDisplay->text(), before) << "still the fuel before the race";
  EXPECT_FALSE(burst->isPlaying());
  until(0.45f);
  // Burst, new count and the front's dip all fall between 0.35 and 0.45 seconds, so the spent fuel
  // appears under the sparks.
  EXPECT_TRUE(burst->isPlaying()) << "no burst as the spent fuel is drawn";
  EXPECT_NEAR(fuel->main->localPosition().y, -25, 1);
  EXPECT_EQ(fuel->countDisplay->text(), std::to_string(PlayerData::Fuel())) << "then the spent fuel";
  until(0.5f);
  EXPECT_NEAR(fuel->main->localScale().x, 1.1f, 1e-3f);
  // Then both come back to where they rested, at their own size.
  until(FuelDisplay::kBackAt + FuelDisplay::kBackSeconds + 0.05f);
  EXPECT_NEAR(fuel->bg->localPosition().y, 0, 1e-3f);
  EXPECT_NEAR(fuel->main->localPosition().y, 0, 1e-3f);
  EXPECT_NEAR(fuel->main->localScale().x, 1, 1e-3f);
}

}  // namespace
