// The game's rater: one object for the run, its conditions over the game's
// launch statistics, and the player's answers as the next launch finds them
// on disk.

#include "services/standard_rater.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app_state_event_dispatcher.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "platform/network/image_fetch.h"
#include "platform/network/link_opener.h"
#include "platform/stand_in_device_facts.h"
#include "support/engine_fixture.h"
#include "support/rater_parameters.h"

namespace {

// NewLaunch sets no trigger of its own, so this has to match the one already in the rater's
// parameters.
constexpr const char* kTrigger = "show_apprater_1";

class StandardRaterTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The same steps serve the first launch and each Relaunch, so both start from equal
    // conditions.
    NewLaunch();
  }
  // What a launch finds: the device online with the parameters below, the
  // game's statistics meeting every target, the window there.
  void NewLaunch() {
    // Facts, parameters and hooks are all in place before Init, which starts the download of the
    // run.
    platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
    links = &platform::StandInLinkOpener::Install();
    AppStateEventDispatcher::Create();
    // `link` and `maxSkips` are read here only, so a test that changes either must relaunch for it
    // to count.
    rater_test::ChangeParameters({{"apprater_link", link},
                                  {"apprater_not_now_never_show", maxSkips},
                                  {"apprater_cond_gamesession", "3"},
                                  {"apprater_cond_game_counter", "2"},
                                  {"apprater_cond_minimum_game_balance", "1"},
                                  {"apprater_cond_minimum_win_in_row", "2"},
                                  {"apprater_analytics_later", "Rater|Later"},
                                  {"apprater_analytics_1-3", "Rater|Low"},
                                  {"apprater_analytics_4-5", "Rater|High"},
                                  {"apprater_analytics_back-4-5", "Rater|Back"}});
    // The hooks read the fixture's fields at each call, so a changed counter or window flag counts
    // at the next question, without a relaunch.
    StandardRater::SetGameHooks({[this] { return counters[0]; }, [this] { return counters[1]; },
                                 [this] { return counters[2]; }, [this] { return counters[3]; },
                                 [this] { return windowThere; }, [this] { ++windowsOpened; }});
    rater = StandardRater::Instance();
    rater->Init();
    // The download of the run fails (nothing answers it) a frame later.
    engine::Engine::Run(2);
    rater->SetAnalyticsAction(
        [this](const std::string& category, const std::string& action) { reported.push_back(category + "|" + action); });
  }
  // The game killed and started again on what its store holds on disk.
  void Relaunch() {
    // Goes back to what is on disk, so a value that was set but not saved is lost, as in a real
    // kill. NewLaunch then renews the `rater` and `links` pointers, which belong to the run before
    // the reset.
    engine::Preferences::ReloadForTests();
    engine::Engine::Reset();
    reported.clear();
    NewLaunch();
  }
  // The default 99 stands for an absent key, so a 0 read through here was really stored.
  static int32_t Saved(const char* key) { return engine::Preferences::GetInt(key, 99); }
  // The debug text's last line, after its label.
  std::string SkipsText() const {
    const std::string text = rater->GetDebugString();
    constexpr std::string_view kLabel = "\nSkips to disable: ";
    const size_t at = text.rfind(kLabel);
    // Text ending in "Skips to disable: 1/2" gives "1/2". Without the label the whole text comes
    // back, so a failed comparison shows it.
    return at == std::string::npos ? text : text.substr(at + kLabel.size());
  }

  StandardRater* rater = nullptr;
  platform::StandInLinkOpener* links = nullptr;
  std::optional<std::string> link = "https://store.test/review";
  std::optional<std::string> maxSkips = "2";
  // Launches, races this launch, wins minus losses, wins in a row.
  int32_t counters[4] = {3, 2, 1, 2};
  bool windowThere = true;
  int windowsOpened = 0;
  std::vector<std::string> reported;
};

TEST_F(StandardRaterTest, OneRaterThatSurvivesSceneLoadsIsSetUpOncePerRun) {
  EXPECT_EQ(StandardRater::Instance(), rater);
  engine::SceneManager::RegisterScene("Other", [] {});
  engine::SceneManager::LoadScene("Other");
  engine::Engine::Step();
  EXPECT_EQ(StandardRater::Instance(), rater);
  EXPECT_NE(engine::GameObject::Find("StandardRater"), nullptr);
  // NewLaunch has already called Init once; the count is taken here to show that a second call
  // requests nothing more.
  const size_t requests = platform::StandInImageFetch::Install().requested.size();
  rater->Init();
  EXPECT_EQ(platform::StandInImageFetch::Install().requested.size(), requests) << "no second download";
  EXPECT_TRUE(rater->Show(kTrigger));
  EXPECT_EQ(windowsOpened, 1);
}

// Each of the four conditions holds at its target and fails one below it;
// the window's absence and the launch action come from the hooks too.
TEST_F(StandardRaterTest, TheFourConditionsReadTheGamesStatisticsAtEveryQuestion) {
  EXPECT_TRUE(rater->CanShow(kTrigger));
  for (int32_t& counter : counters) {
    // One counter at a time drops below its target and is then put back, so each failure can come
    // from that condition alone.
    --counter;
    EXPECT_EQ(rater->GetDebugResultForTrigger(kTrigger), RaterShowResult::ConditionsNotSatisfied);
    ++counter;
    EXPECT_TRUE(rater->CanShow(kTrigger));
  }
  windowThere = false;
  // All four conditions hold again, so the window is the only thing left to refuse.
  EXPECT_EQ(rater->GetDebugResultForTrigger(kTrigger), RaterShowResult::WindowNotReady);
  EXPECT_FALSE(rater->Show(kTrigger));
  EXPECT_EQ(windowsOpened, 0);
}

TEST_F(StandardRaterTest, PutOffAnswersCountToTheLimitAndThenSwitchTheRaterOffForGood) {
  ASSERT_TRUE(rater->Show(kTrigger));
  rater->NoAction();
  EXPECT_EQ(Saved(StandardRater::kSkipsKey), 1);
  Relaunch();
  EXPECT_EQ(rater->skipCount, 1);
  EXPECT_EQ(SkipsText(), "1/2");
  ASSERT_TRUE(rater->Show(kTrigger)) << "one put-off answer, the limit two";
  rater->NoAction();
  // The second put-off answer reaches the limit of two, and the switched-off mark is saved in
  // place of the count 2.
  EXPECT_EQ(Saved(StandardRater::kSkipsKey), StandardRater::kSwitchedOff);
  // Relaunch cleared the first launch's report, so only the second answer is listed.
  EXPECT_EQ(reported, (std::vector<std::string>{"Rater|Later"}));
  Relaunch();
  EXPECT_EQ(rater->GetDebugResultForTrigger(kTrigger), RaterShowResult::SkippedTooManyTimes);
  EXPECT_EQ(SkipsText(), "Disabled (2)");
  // Being switched off is kept apart from being rated: the stored rating is still 0.
  EXPECT_EQ(Saved(StandardRater::kRatedKey), 0);
}

TEST_F(StandardRaterTest, WithoutALimitPutOffAnswersAreNeverCounted) {
  maxSkips.reset();
  // The limit was handed over in SetUp, so removing it takes effect only with a new launch.
  Relaunch();
  // Three put-off answers go past the fixture's usual limit of two, so any counting would have
  // stopped the rater by the last launch.
  for (int launch = 0; launch < 3; ++launch) {
    ASSERT_TRUE(rater->Show(kTrigger)) << "asked again at launch " << launch;
    rater->NoAction();
    EXPECT_FALSE(engine::Preferences::HasKey(StandardRater::kSkipsKey)) << "nothing saved";
    EXPECT_EQ(SkipsText(), "Not used");
    Relaunch();
  }
}

TEST_F(StandardRaterTest, AHighRatingIsKeptOpensTheReviewPageAndHearsTheReturnOnce) {
  ASSERT_TRUE(rater->Show(kTrigger));
  rater->HighAction();
  EXPECT_EQ(links->opened, std::vector<std::string>{"https://store.test/review"});
  {
    // The game killed while the player is in the store.
    engine::Preferences::ReloadForTests();
    // Read back from disk before the game goes to the background, so HighAction itself must have
    // saved the rating rather than left it to the pause.
    EXPECT_EQ(Saved(StandardRater::kRatedKey), 1);
  }
  engine::Lifecycle::EnterBackground();
  engine::Engine::Run(2);
  engine::Lifecycle::ReturnToForeground();
  engine::Engine::Run(2);
  // A second trip to the background and back, which must not report the return again.
  engine::Lifecycle::EnterBackground();
  engine::Engine::Run(2);
  engine::Lifecycle::ReturnToForeground();
  engine::Engine::Run(2);
  EXPECT_EQ(reported, (std::vector<std::string>{"Rater|High", "Rater|Back"})) << "the first resume only";
  Relaunch();
  EXPECT_EQ(rater->GetDebugResultForTrigger(kTrigger), RaterShowResult::AlreadyRated);
  // An already rated launch does not even start the download.
  EXPECT_EQ(platform::StandInImageFetch::Install().requested.size(), 0u);
}

TEST_F(StandardRaterTest, ALowRatingIsKeptAndOpensNothing) {
  ASSERT_TRUE(rater->Show(kTrigger));
  rater->LowAction();
  // The same trip that reports "Rater|Back" after a high rating; after a low one it must add
  // nothing.
  engine::Lifecycle::EnterBackground();
  engine::Engine::Run(2);
  engine::Lifecycle::ReturnToForeground();
  engine::Engine::Run(2);
  EXPECT_TRUE(links->opened.empty());
  EXPECT_EQ(reported, std::vector<std::string>{"Rater|Low"});
  Relaunch();
  EXPECT_EQ(rater->GetDebugResultForTrigger(kTrigger), RaterShowResult::AlreadyRated);
}

TEST_F(StandardRaterTest, AReviewAddressThatIsNotHttpsIsNeverOpenedButTheRatingIsKept) {
  for (const char* address : {"http://store.test/review", "market://details?id=dragstrip", ""}) {
    SCOPED_TRACE(address);
    // Must be set before Relaunch, which passes it on as the rater's parameter.
    link = address;
    Relaunch();
    rater->HighAction();
    EXPECT_TRUE(links->opened.empty());
    EXPECT_EQ(Saved(StandardRater::kRatedKey), 1);
    // Removes the rating so that the next address starts unrated. The save is needed because
    // Relaunch reads the store from disk and would bring the rating back.
    engine::Preferences::DeleteAll();
    engine::Preferences::Save();
  }
}

TEST_F(StandardRaterTest, OnlyRaterOneReadsAsRated) {
  // Not every nonzero value counts: 2 and -1 still leave the player unrated, and the rater may be
  // shown.
  for (const auto& [stored, rated] : {std::pair{2, false}, std::pair{-1, false}, std::pair{1, true}}) {
    engine::Preferences::SetInt(StandardRater::kRatedKey, stored);
    engine::Preferences::Save();
    Relaunch();
    EXPECT_EQ(rater->hasRated, rated) << stored;
    EXPECT_EQ(rater->CanShow(kTrigger), !rated) << stored;
  }
}

}  // namespace
