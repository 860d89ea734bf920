// The daily race screen in the menu scene, by the chain's state: where the
// race button and the countdown sit, how each card is stamped, the stamp's
// animation after a won day, and the reward amount's place.

#include "map/daily/daily_pane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/game_data.h"
#include "content/race_data.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "live/daily_manager.h"
#include "map/pages/daily_race_cooldown_display.h"
#include "map/pages/race_button.h"
#include "menu/control/menu_control.h"
#include "menu/menu_test_support.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu_scene/menu_scene.h"
#include "platform/fake_local_clock.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race_manager.h"
#include "race/career/race_scenes.h"
#include "support/engine_fixture.h"

namespace {

using platform::LocalClock;

// Builds a one-tier career whose daily chain holds four races, fixes the time with a fake clock
// and checks how the daily pane draws itself. Tests that need a history bring the managers to it
// first, through Play or an emptied chain, and then call Open, which loads the menu scene and
// shows the pane. Play and the card list count days from 0, while the races' own day numbers start
// at 1. Clock time and engine frames are separate: Play moves the first, Open and the animation
// checks step the second.
constexpr int kFrameLimit = 300;
constexpr int64_t kHour = LocalClock::kTicksPerHour;
constexpr int64_t kFirstDay = LocalClock::TicksFromDate(2024, 5, 1);

class DailyPaneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The fake clock goes in before the managers are created, so whatever they read at creation is
    // already 10:00 on the first day.
    clock = &platform::FakeLocalClock::Install(kFirstDay + 10 * kHour);
    auto data = career_test::MakeCareer(1);
    auto& races = data->raceTiers[0].dailyRaceGroup.races;
    races.clear();
    // Each day has its own reward, 1000 to 4000 in cash, but the same 600-second lock, which the
    // lost-day test expects to read back unchanged.
    for (int32_t i = 0; i < 4; ++i) {
      auto race = std::make_shared<DailyRaceData>();
      race->day = i + 1;
      race->cooldownSeconds = 600;
      race->fuelCost = 2;
      race->winReward = Reward(1000 * (i + 1), 0, 0);
      race->opponent = career_test::MakeOpponent("8", 130);
      races.push_back(race);
    }
    GameData::SetInstance(data);
    SaveManager::Create();
    DailyManager::Create();
    RaceManager::Create();
    PlayerData::Load();
    TutorialManager::Instance().DebugSetStep(TutorialStep::TutorialFinished);
    RegisterMenuScene();
  }
  // Plays days 0 … last - 1 as won and day `last` by `won`, each at 15:00.
  void Play(int32_t last, bool won) {
    for (int32_t day = 0; day <= last; ++day) {
      // The clock moves before Refresh and Refresh runs before the result is booked, so each
      // result belongs to the day just set. Play(2, false) books true, true, false on days 0, 1
      // and 2 and leaves the clock at 15:00 on day 2.
      clock->Set(kFirstDay + day * LocalClock::kTicksPerDay + 15 * kHour);
      DailyManager::Instance().Refresh();
      DailyManager::Instance().RaceFinished(day < last || won);
    }
  }
  DailyPane& Open() {
    engine::SceneManager::LoadScene(kMenuSceneName);
    EXPECT_TRUE(StepUntil(menu_test::MenuSettled)) << "the menu never settled";
    MenuControl::instance->ShowPane(PaneType::Daily, true);
    // Both conditions are needed: the menu was already settled before ShowPane, so that check
    // alone could pass with another pane still on top.
    EXPECT_TRUE(StepUntil([] {
      return menu_test::MenuSettled() && MenuControl::instance->paneStack.Peek()->type == PaneType::Daily;
    })) << "no daily screen";
    return *MenuControl::instance->dailyPane;
  }
  // Steps the engine until the condition holds, for at most kFrameLimit frames. The condition is
  // asked again after the loop, so one that first holds on the last frame still counts, and it
  // must give the same answer when asked twice.
  template <class Condition>
  static bool StepUntil(Condition done) {
    for (int i = 0; i < kFrameLimit && !done(); ++i) engine::Engine::Step();
    return done();
  }
  // A null object counts as not shown, so EXPECT_FALSE(Shown(...)) also passes when the object is
  // missing.
  static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
  static DailyListItem& Card(DailyPane& pane, size_t i) { return *pane.dailyItems[i]; }
  static bool ButtonOn(DailyPane& pane, size_t i) { return pane.raceButtonGroup->parent() == &Card(pane, i).transform(); }

  platform::FakeLocalClock* clock = nullptr;
};

TEST_F(DailyPaneTest, AFreshChainPutsTheRaceButtonOnTheFirstCard) {
  DailyPane& pane = Open();
  // Fatal on purpose: Card indexes the list without a bounds check, and the checks below reach
  // card 3.
  ASSERT_EQ(pane.dailyItems.size(), 4u);
  EXPECT_TRUE(ButtonOn(pane, 0));
  EXPECT_FALSE(Shown(Card(pane, 0).completionSlot.Get())) << "the button takes the slot";
  EXPECT_TRUE(Shown(Card(pane, 1).completionSlot.Get()));
  EXPECT_TRUE(Shown(&pane.raceButton->gameObject()));
  EXPECT_TRUE(pane.raceButton->isEnabled);
  EXPECT_FALSE(Shown(&pane.raceCooldownDisplay->gameObject()));
  EXPECT_EQ(Card(pane, 0).itemId, "1");
  EXPECT_EQ(Card(pane, 3).nameDisplay->parameters, (std::vector<std::string>{"4"}));
  EXPECT_EQ(Card(pane, 1).charPic->color(), (engine::Color{0.255f, 0.255f, 0.255f, 1})) << "not reached yet";
}

TEST_F(DailyPaneTest, ALostDayShowsTheRedCrossAndCountsDownToItsRepeat) {
  // Nothing moves the clock after Play, so the whole 600 seconds of the lock are still left when
  // the pane opens.
  Play(2, false);
  DailyPane& pane = Open();
  DailyListItem& lost = Card(pane, 2);
  EXPECT_EQ(lost.completionPic->sprite(), MenuSprites::Instance().crossSprite);
  EXPECT_EQ(lost.completionPic->color(), (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(Shown(lost.completionSlot.Get()));
  EXPECT_TRUE(ButtonOn(pane, 2)) << "back on the day to repeat";
  EXPECT_TRUE(Shown(&pane.raceCooldownDisplay->gameObject()));
  EXPECT_EQ(pane.raceCooldownDisplay->secondsLeft, 600);
  EXPECT_EQ(pane.raceCooldownDisplay->label->id, "map_repeat_race");
  EXPECT_FALSE(Shown(&pane.raceButton->gameObject()));
  EXPECT_TRUE(pane.IsInvoking(METHOD_NAME(DailyPane, Refresh))) << "it looks again when the lock ends";
}

TEST_F(DailyPaneTest, AWonDayIsStampedAndTheButtonMovesToTheNextCard) {
  Play(2, true);
  DailyPane& pane = Open();
  DailyListItem& won = Card(pane, 2);
  EXPECT_EQ(won.completionPic->sprite(), MenuSprites::Instance().checkSprite);
  EXPECT_TRUE(Shown(won.bustedObject.Get()));
  EXPECT_FALSE(Shown(won.fuelGroup.Get()));
  EXPECT_NEAR(won.charPic->color().a, 0.313f, 1e-4f);
  // The grey factor is read from the material on the next line, so a card still on the shared
  // material has to stop the test here.
  ASSERT_TRUE(won.charPic->HasOwnMaterial()) << "grey on the card's own copy";
  EXPECT_FLOAT_EQ(won.charPic->material()->GetFloat(DailyListItem::GrayscaleFactor), 1);
  EXPECT_TRUE(ButtonOn(pane, 3));
  // Play left the clock at 15:00, nine hours before midnight, so 9 * 3600 = 32400 seconds. A won
  // day waits for the next date and not for the race's 600-second lock.
  EXPECT_EQ(pane.raceCooldownDisplay->secondsLeft, 9 * 3600) << "until midnight";
  EXPECT_EQ(pane.raceCooldownDisplay->label->id, "map_next_race_delay");
  // Back to full colour: the shared material again.
  won.SetPicGrayscale(0);
  EXPECT_FALSE(won.charPic->HasOwnMaterial());
}

TEST_F(DailyPaneTest, TheLastDayWonPlaysTheStampAndLowersTheButton) {
  Play(3, true);
  // The request is static and must be made before Open, because the showing itself uses it up.
  DailyPane::SetForAnimation();
  DailyPane& pane = Open();
  DailyListItem& last = Card(pane, 3);
  EXPECT_FALSE(DailyPane::PlayWinAnimation()) << "the showing took the animation";
  // Seconds of frames.
  const auto run = [](float seconds) {
    // Sixty steps count as one second. Rounding keeps a product such as 0.4f * 60 from losing a
    // frame if it falls just under the whole number.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine::Engine::Step();
  };
  // Two seconds outlast the half-second wait and the one-second landing, so the checks below see
  // the final state.
  run(2);
  EXPECT_TRUE(ButtonOn(pane, 3));
  EXPECT_TRUE(Shown(last.completionSlot.Get())) << "at the end the slot stays";
  EXPECT_FLOAT_EQ(pane.raceButtonGroup->localPosition().y,
                  last.completionSlot->transform().localPosition().y - DailyPane::kAtEndDrop);
  engine::SpriteDisplay* stamp = last.bustedObject->GetComponent<engine::SpriteDisplay>();
  const float scale = last.bustedBaseScale.x;
  EXPECT_FLOAT_EQ(stamp->color().a, 1);

  // Again, timed from its start: it waits half a second, then lands over one.
  DailyPane::SetForAnimation();
  pane.Refresh();
  EXPECT_FALSE(Shown(last.completionSlot.Get()));
  run(0.4f);
  EXPECT_FLOAT_EQ(stamp->color().a, 0) << "not yet";
  // Now 1.0 s after the start, half a second into the landing: alpha and grey are near 0.5, and
  // the scale is halfway from twice its base size down to it, hence 1.5. The tolerance of 0.1
  // leaves room for a few frames.
  run(0.6f);
  EXPECT_NEAR(stamp->color().a, 0.5f, 0.1f);
  EXPECT_NEAR(last.bustedObject->transform().localScale().x, scale * 1.5f, scale * 0.1f) << "shrinking onto the card";
  EXPECT_NEAR(last.charPic->material()->GetFloat(DailyListItem::GrayscaleFactor), 0.5f, 0.1f);
  // At 1.6 s the landing, due to end at 1.5 s, is over, so exact values can be expected.
  run(0.6f);
  EXPECT_FLOAT_EQ(stamp->color().a, 1);
  EXPECT_FLOAT_EQ(last.bustedObject->transform().localScale().x, scale);
  EXPECT_TRUE(Shown(last.completionSlot.Get())) << "back when the stamp has landed";
}

TEST_F(DailyPaneTest, ALongerRewardMovesItsGroupLeft) {
  DailyPane& pane = Open();
  DailyListItem& card = Card(pane, 0);
  DailyRaceData race;
  race.day = 1;
  // Small amounts leave the group at 0 and the ten-digit one moves it the full 106 to the left.
  // 123456 has four digits fewer than ten, so it gets 4/10 of that back: -106 + 42.4 = -63.6.
  struct Case {
    int32_t cash;
    int32_t premium;
    float x;
  } cases[] = {{5, 0, 0}, {0, 7, 0}, {1000000000, 0, -106}, {123456, 0, -106 + 106 * 4 / 10.0f}};
  // One card is reused for all cases, so each SetDaily must also replace the place and icon left
  // by the case before. A reward without cash takes the premium icon.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    race.winReward = Reward(c.cash, c.premium, 0);
    card.SetDaily(race, DailyState::Active);
    EXPECT_NEAR(card.rewardGroup->localPosition().x, c.x, 1e-3f) << card.rewardAmountDisplay->text();
    EXPECT_EQ(card.rewardIcon->sprite(), MenuSprites::Instance().GetCurrencySprite(
                                             c.cash < 1 ? CurrencySpriteKind::PremiumOrangeBig : CurrencySpriteKind::CashBig));
  }
}

TEST_F(DailyPaneTest, AChainWithoutRacesShowsNoCard) {
  // Both the tier's race list and the manager are emptied before Open, since the pane builds its
  // cards while it is being shown.
  RaceManager::Instance().GetTierData(1)->dailyRaceGroup.races.clear();
  DailyManager::Instance().Setup({});
  DailyPane& pane = Open();
  EXPECT_TRUE(pane.dailyItems.empty());
  EXPECT_FALSE(Shown(&pane.raceButtonGroup->gameObject()));
}

}  // namespace
