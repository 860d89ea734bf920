#include "services/standard_rater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "platform/link_opener.h"
#include "support/engine_fixture.h"

namespace {

using StandardRaterTest = EngineTest;

TEST_F(StandardRaterTest, OneRaterThatSurvivesSceneLoadsReadsTheRememberedAnswersOnce) {
  engine::Preferences::SetInt(StandardRater::kRatedKey, 1);
  engine::Preferences::SetInt(StandardRater::kSkipsKey, -1);
  StandardRater* rater = StandardRater::Instance();
  ASSERT_NE(rater, nullptr);
  EXPECT_EQ(StandardRater::Instance(), rater);
  rater->Init();
  EXPECT_TRUE(rater->hasRated);
  EXPECT_EQ(rater->skipCount, -1);
  engine::Preferences::SetInt(StandardRater::kSkipsKey, 2);
  rater->Init();
  EXPECT_EQ(rater->skipCount, -1) << "once per run";

  engine::SceneManager::RegisterScene("Other", [] {});
  engine::SceneManager::LoadScene("Other");
  engine::Engine::Step();
  EXPECT_EQ(StandardRater::Instance(), rater);
  EXPECT_NE(engine::GameObject::Find("StandardRater"), nullptr);
  EXPECT_FALSE(rater->CanShow("show_apprater_1"));
}

// The three answers: what each remembers after a restart, and the store
// page opened for a high rating only.
TEST_F(StandardRaterTest, TheAnswersAreRememberedAndAHighOneOpensTheStore) {
  platform::StandInLinkOpener& links = platform::StandInLinkOpener::Install();
  StandardRater* rater = StandardRater::Instance();
  rater->Init();
  rater->reviewUrl = "market://details?id=game";
  rater->maxSkips = 2;
  rater->NoAction();
  EXPECT_EQ(engine::Preferences::GetInt(StandardRater::kSkipsKey, 0), 1);
  rater->NoAction();
  EXPECT_EQ(engine::Preferences::GetInt(StandardRater::kSkipsKey, 0), -1) << "off for good at the limit";
  rater->LowAction();
  EXPECT_EQ(engine::Preferences::GetInt(StandardRater::kRatedKey, 0), 1);
  EXPECT_TRUE(links.opened.empty());
  rater->HighAction();
  EXPECT_EQ(links.opened, std::vector<std::string>{"market://details?id=game"});

  rater->skipCount = 0;
  rater->maxSkips = 0;
  engine::Preferences::SetInt(StandardRater::kSkipsKey, 7);
  rater->NoAction();
  EXPECT_EQ(rater->skipCount, 0) << "without a limit skips are not counted";
  EXPECT_EQ(engine::Preferences::GetInt(StandardRater::kSkipsKey, 0), 7);
}

}  // namespace
