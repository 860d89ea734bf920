// The rating question: each answer as the rater records it, the thanks
// view, and the back key on either view.

#include "menu/windows/rater_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/device/escape_button_handler.h"
#include "engine/assets/preferences.h"
#include "engine/world/game_object.h"
#include "platform/network/link_opener.h"
#include "services/standard_rater.h"
#include "support/engine_fixture.h"
#include "support/rater_parameters.h"

namespace {

class RaterWindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    links = &platform::StandInLinkOpener::Install();
    EscapeButtonHandler::Init();
    // Set before Init(), so the rater starts out with this link; the tests compare it with what
    // the opener was given.
    rater_test::ChangeParameters({{"apprater_not_now_never_show", "3"}, {"apprater_link", "https://store.test/review"}});
    rater = StandardRater::Instance();
    rater->Init();
    engine::GameObject* root = engine::GameObject::Create("RaterWindow");
    root->SetActive(false);
    window = root->AddComponent<RaterWindow>();
    // Both groups are real objects under the window, because the tests read the views from their
    // active flags.
    for (engine::Ref<engine::GameObject>* group : {&window->mainGroup, &window->thanksGroup}) {
      engine::GameObject* object = engine::GameObject::Create("Group");
      object->transform().SetParent(&root->transform(), false);
      *group = object;
    }
    window->Show();
  }
  void TearDown() override {
    EscapeButtonHandler::Clear();
    EngineTest::TearDown();
  }
  // Looks at both groups, so a window showing the question and the thanks together does not pass
  // as thanks.
  bool OnThanks() const { return window->thanksGroup->activeSelf() && !window->mainGroup->activeSelf(); }

  StandardRater* rater = nullptr;
  platform::StandInLinkOpener* links = nullptr;
  engine::Ref<RaterWindow> window;
};

struct AnswerCase {
  const char* name;
  void (RaterWindow::*answer)();
  bool thanked;
  bool rated;
  int32_t skips;
  std::vector<std::string> opened;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class RaterAnswerTest : public RaterWindowTest, public ::testing::WithParamInterface<AnswerCase> {};

// Both ratings are recorded and thanked, but only the high one opens the review page. Putting it
// off counts one skip and closes the window, by button or back key alike.
const AnswerCase kAnswers[] = {
    {"high", &RaterWindow::HighAction, true, true, 0, {"https://store.test/review"}},
    {"low", &RaterWindow::LowAction, true, true, 0, {}},
    {"not now", &RaterWindow::NoAction, false, false, 1, {}},
    {"back key on the question", &RaterWindow::EscapeButtonAction, false, false, 1, {}},
};

TEST_P(RaterAnswerTest, EachAnswerIsRecordedAndThankedOrPutOff) {
  const AnswerCase& c = GetParam();
  // This row goes through the handler instead of calling the method, which also proves that the
  // window registered itself for the key.
  if (c.answer == &RaterWindow::EscapeButtonAction)
    EscapeButtonHandler::EscapePressed();
  else
    (window.Get()->*c.answer)();
  EXPECT_EQ(window->IsActive(), c.thanked);
  if (c.thanked) {
    EXPECT_TRUE(OnThanks());
  }
  EXPECT_EQ(rater->hasRated, c.rated);
  // The flag in memory and the stored value are checked apart, since the stored one is what a
  // later run reads.
  EXPECT_EQ(engine::Preferences::GetInt(StandardRater::kRatedKey, 0), c.rated ? 1 : 0);
  EXPECT_EQ(engine::Preferences::GetInt(StandardRater::kSkipsKey, 0), c.skips);
  EXPECT_EQ(links->opened, c.opened);
  // The window stays registered while the thanks are up and must be gone from the handler once
  // closed.
  EXPECT_EQ(EscapeButtonHandler::Count(), c.thanked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, RaterAnswerTest, ::testing::ValuesIn(kAnswers));

// The same key means "not now" on the question, so here the skip count has to stay at 0 and the
// single opened link must remain the one from HighAction().
TEST_F(RaterWindowTest, TheBackKeyOnTheThanksOnlyClosesAndTellsTheRaterNothingMore) {
  window->HighAction();
  ASSERT_TRUE(OnThanks());
  EscapeButtonHandler::EscapePressed();
  EXPECT_FALSE(window->IsActive());
  EXPECT_EQ(engine::Preferences::GetInt(StandardRater::kSkipsKey, 0), 0) << "no skip counted";
  EXPECT_EQ(links->opened.size(), 1u) << "the review page opened once";
  EXPECT_EQ(EscapeButtonHandler::Count(), 0);
}

// Goes through a whole round of answer, thanks and close first. The window must then be back on
// the question, and a count of 1 shows that closing and showing again leaves no second
// registration behind.
TEST_F(RaterWindowTest, ShowingAgainAsksTheQuestionAgain) {
  window->LowAction();
  window->ThanksAction();
  window->Show();
  EXPECT_TRUE(window->mainGroup->activeSelf());
  EXPECT_FALSE(window->thanksGroup->activeSelf());
  EXPECT_EQ(EscapeButtonHandler::Count(), 1) << "registered once";
}

}  // namespace
