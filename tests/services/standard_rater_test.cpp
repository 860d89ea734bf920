#include "services/standard_rater.h"

#include <gtest/gtest.h>

#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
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

}  // namespace
