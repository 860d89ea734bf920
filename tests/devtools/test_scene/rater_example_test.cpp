// The rater library's developer pieces: the test screen, its counters and
// its store-wiping reset, and the minimal window's one rating action.

#include "devtools/test_scene/rater_example.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "devtools/test_scene/gui_grid.h"
#include "devtools/test_scene/rater_sample_window.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/input/gui.h"
#include "engine/world/game_object.h"
#include "platform/network/link_opener.h"
#include "player/game_session_info.h"
#include "services/standard_rater.h"
#include "support/engine_fixture.h"
#include "support/rater_parameters.h"

namespace {

using engine::Engine;
using engine::GuiTesting;

// Each test starts with the screen on a live object and at least one GUI pass drawn. Label() and
// the Find() calls read only controls recorded in a pass, so the frames run in SetUp() must come
// before them.
class RaterExampleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject::Create("RaterExample")->AddComponent<RaterExample>();
    Engine::Run(2);
  }
  // Returns the first control of the last pass whose label begins with the prefix. A miss gives
  // back a sentence naming the prefix instead of an empty string, so a failing EXPECT_EQ says
  // which label was absent.
  static std::string Label(const char* prefix) {
    for (const engine::GUIControl& control : GuiTesting::LastPass())
      if (control.label.starts_with(prefix)) return control.label;
    return "none starts with " + std::string(prefix);
  }
  // The frames after the press let the screen handle it and draw again. Without them Label() would
  // still read the pass from before the click.
  static void Press(const char* label) {
    GuiTesting::Press(label);
    Engine::Run(2);
  }
};

TEST_F(RaterExampleTest, TheScreenSetsTheRaterUpAndItsButtonsMoveOnlyItsOwnCounters) {
  ASSERT_TRUE(RaterExample::instance);
  ASSERT_TRUE(StandardRater::Instance()->initialised);
  // One "Add" makes the session 1. Two wins and one loss make three games with a balance of 2 - 1
  // = 1, and the loss, pressed last, drops the row of two wins to 0.
  Press("Add");
  Press("Add game win");
  Press("Add game win");
  Press("Add game lose");
  EXPECT_EQ(Label("session: "), "session: 1");
  EXPECT_EQ(Label("gameCounter: "), "gameCounter: 3");
  EXPECT_EQ(Label("gameBalance: "), "gameBalance: 1");
  EXPECT_EQ(Label("wonInARow: "), "wonInARow: 0");
  EXPECT_EQ(GameSessionInfo::totalGameCount, 0) << "the game's own count stays";
  // Outside the menu the game's window is not there; the second trigger is not the configured one.
  EXPECT_EQ(Label("trigger show_apprater_1: "), "trigger show_apprater_1: WindowNotReady");
  EXPECT_EQ(Label("trigger show_apprater_2: "), "trigger show_apprater_2: InactiveTrigger");
  Press("rater trigger: show_apprater_1");
  EXPECT_EQ(Label("trigger show_apprater_1: "), "trigger show_apprater_1: WindowNotReady") << "nothing opened";
  // The whole debug string is compared with one label, so it must itself begin with "Config
  // download attempted: " and be drawn as a single control.
  EXPECT_EQ(Label("Config download attempted: "), StandardRater::Instance()->GetDebugString());
  const engine::GUIControl* reset = GuiTesting::Find("Reset");
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->rect.x, 0);
  EXPECT_EQ(reset->rect.y, 0);
  // The expected position comes from the grid's own cell width, so it follows the grid's size: the
  // lose button starts five cells to the right of the left edge.
  EXPECT_EQ(GuiTesting::Find("Add game lose")->rect.x, 5 * GUIGrid::gridCellWidth());
}

// "Reset" empties the whole store, on disk too, and the counters.
TEST_F(RaterExampleTest, ResetWipesTheStoreAndTheCounters) {
  // One key of the rater and one unrelated key are saved first, so both are in the stored data
  // that the reset has to clear.
  engine::Preferences::SetInt(StandardRater::kRatedKey, 1);
  engine::Preferences::SetString("Main", "the player's save");
  engine::Preferences::Save();
  Press("Add");
  Press("Reset");
  EXPECT_EQ(Label("session: "), "session: 0");
  // Reading the store again shows what was really saved. A reset that cleared only the values in
  // memory would bring both keys back here.
  engine::Preferences::ReloadForTests();
  EXPECT_FALSE(engine::Preferences::HasKey(StandardRater::kRatedKey));
  EXPECT_FALSE(engine::Preferences::HasKey("Main"));
}

// One value handed to RateAction() and what it must leave behind: the rated flag, the number of
// skips, the number of links opened, and whether the window's object is still active.
struct SampleChoiceCase {
  int32_t choice;
  bool rated;
  int32_t skips;
  size_t opened;
  bool windowStays;
};

// GoogleTest finds this overload by argument type and uses it to show the parameter of a failing
// case, which would otherwise appear as raw bytes.
void PrintTo(const SampleChoiceCase& c, std::ostream* os) { *os << "choice " << c.choice; }

class RaterSampleWindowTest : public EngineTest, public ::testing::WithParamInterface<SampleChoiceCase> {};

TEST_P(RaterSampleWindowTest, EachChoiceGoesToTheRaterAndClosesTheWindow) {
  const SampleChoiceCase& c = GetParam();
  platform::StandInLinkOpener& links = platform::StandInLinkOpener::Install();
  // The parameters are changed before Init(), so they are in place when the rater is set up. The
  // link opener is replaced earlier still, so an opened link is recorded in links.opened.
  rater_test::ChangeParameters({{"apprater_not_now_never_show", "3"}, {"apprater_link", "https://store.test/review"}});
  StandardRater::Instance()->Init();
  engine::GameObject* object = engine::GameObject::Create("SampleRaterWindow");
  object->AddComponent<rater_sample::RaterWindow>()->RateAction(c.choice);
  EXPECT_EQ(engine::Preferences::GetInt(StandardRater::kRatedKey, 0), c.rated ? 1 : 0);
  EXPECT_EQ(engine::Preferences::GetInt(StandardRater::kSkipsKey, 0), c.skips);
  EXPECT_EQ(links.opened.size(), c.opened);
  // A closed window is an inactive object, not a destroyed one, which is why the object can still
  // be asked here.
  EXPECT_EQ(object->activeSelf(), c.windowStays);
}

// Choice 2 rates and opens the link, 1 sets the rated flag without opening anything, and 0 counts
// one skip. The values 3 and -1 lie just outside that range: they change nothing and leave the
// window open.
INSTANTIATE_TEST_SUITE_P(Choices, RaterSampleWindowTest,
                         ::testing::Values(SampleChoiceCase{2, true, 0, 1, false}, SampleChoiceCase{1, true, 0, 0, false},
                                           SampleChoiceCase{0, false, 1, 0, false},
                                           SampleChoiceCase{3, false, 0, 0, true},
                                           SampleChoiceCase{-1, false, 0, 0, true}));

}  // namespace
