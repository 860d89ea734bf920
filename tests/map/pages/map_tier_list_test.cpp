// The tier list under a finger at 60 frames a second (changeTierThreshold
// 150, speedFactor 1), its slow roll, and the tier title.

#include "map/pages/map_tier_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/sprite_display.h"
#include "map/pages/map_pages_rig.h"
#include "map/pages/map_tier_display.h"

namespace {

using map_rig::MapPagesTest;
using Calls = std::vector<std::string>;

// Settling takes a fifth of the way a frame: well under a second.
constexpr int kSettleFrames = 120;

// Pages count from 0 and tiers from 1, so a move to page 1 is reported to the pane as "tier 2".
class MapTierListTest : public MapPagesTest {
 protected:
  void SetUp() override {
    MapPagesTest::SetUp();
    // Built here rather than in each test, because these tests move the list and leave the career
    // as the rig made it.
    BuildPages();
    list = parts.list.Get();
  }
  // Choosing the index alone would leave the map to glide there, so it is snapped and given one
  // frame to stand in place. This reports no tier, so the pane's calls are still empty when a test
  // begins.
  void StartOn(int32_t page) {
    list->ForceCurrentElementIndex(page);
    list->SnapToCurrentElement();
    engine::Engine::Step();
  }
  // A point of the map between the pins.
  engine::Vector2 OpenGround() const { return ScreenPoint(*list->transform().parent(), {0, -200, 0}); }
  // Each settling frame covers a fifth of what is left, so the target is approached but not hit
  // exactly; half a unit counts as there. From 100 units off, that takes 24 frames.
  bool Settled() const { return std::fabs(list->position - list->GetCurrentElementPosition()) < 0.5f; }
  bool SettleWithin(int frames) {
    for (int i = 0; i < frames && !Settled(); ++i) engine::Engine::Step();
    return Settled();
  }

  MapTierList* list = nullptr;
};

struct SwipeCase {
  int32_t from;
  float fingerDx;  // pixels, + to the right
  int32_t to;
  Calls calls;
};

class MapTierListSwipeTest : public MapTierListTest, public ::testing::WithParamInterface<SwipeCase> {};

// The page changes when the finger lifts, and by one page however far it went: 400 pixels still
// move just one. The limit lies between 50 pixels, which is too short, and 51. Swipes past the
// first or last page change nothing and report nothing.
TEST_P(MapTierListSwipeTest, ChangesThePageByOneForALongEnoughSwipe) {
  const SwipeCase& c = GetParam();
  StartOn(c.from);
  const engine::Vector2 at = OpenGround();
  widget_rig::Down(at);
  widget_rig::MoveTo({at.x + c.fingerDx / 2, at.y});
  widget_rig::MoveTo({at.x + c.fingerDx, at.y});
  widget_rig::Up({at.x + c.fingerDx, at.y});
  EXPECT_EQ(list->currentElementIndex, c.to);
  EXPECT_EQ(pane->calls, c.calls);
  EXPECT_TRUE(SettleWithin(kSettleFrames)) << list->position;
  // The list moves left to show later pages, so page 2 lies at minus two page widths.
  EXPECT_FLOAT_EQ(list->GetCurrentElementPosition(), -map_layout::PageWidth * static_cast<float>(c.to));
}

INSTANTIATE_TEST_SUITE_P(Swipes, MapTierListSwipeTest,
                         ::testing::Values(SwipeCase{0, -51, 1, {"tier 2"}}, SwipeCase{0, -50, 0, {}},
                                           SwipeCase{1, 51, 0, {"tier 1"}}, SwipeCase{1, -400, 2, {"tier 3"}},
                                           SwipeCase{0, 300, 0, {}}, SwipeCase{2, -300, 2, {}}));

TEST_F(MapTierListTest, AHeldPageMovesAtMostTheThresholdOffItsPlace) {
  StartOn(1);
  const engine::Vector2 at = OpenGround();
  widget_rig::Down(at);
  float farthest = 0;
  // Each offset is measured from where the finger went down, not from the last one. The large ones
  // run well past the threshold both ways, and the check after the loop proves that the page does
  // reach its limit instead of standing still.
  for (float dx : {200.0f, 600.0f, 1200.0f, -300.0f, -1500.0f}) {
    widget_rig::MoveTo({at.x + dx, at.y});
    farthest = std::max(farthest, std::fabs(list->position - list->GetCurrentElementPosition()));
    EXPECT_LE(std::fabs(list->position - list->GetCurrentElementPosition()), list->changeTierThreshold + 1e-3f);
  }
  EXPECT_NEAR(farthest, list->changeTierThreshold, 1e-3f);
  // The direction follows the finger's travel, not where the page stands.
  widget_rig::MoveTo({at.x + 60, at.y});
  // Let go 60 pixels to the right of the start, far enough to count as a swipe, so page 1 gives
  // way to page 0.
  widget_rig::Up({at.x + 60, at.y});
  EXPECT_EQ(list->currentElementIndex, 0);
}

// Press and release at the same point, with no travel between them, is what makes this a choice of
// the pin rather than a swipe.
TEST_F(MapTierListTest, ATapOnAPinSelectsItAndKeepsThePage) {
  StartOn(0);
  const engine::Vector2 boss = ScreenPoint(*list->transform().parent(), {0, 0, 0});
  widget_rig::Down(boss);
  widget_rig::Up(boss);
  engine::Engine::Run(2);
  EXPECT_EQ(pane->calls, Calls{"selected 1"});
  EXPECT_EQ(list->currentElementIndex, 0);
}

// The press lands on the same pin as in the tap test, but the travel turns it into a swipe. The
// frames run before the checks would let a late selection show up in the calls.
TEST_F(MapTierListTest, ASwipeThatStartsOnAPinScrollsTheMapAndChoosesNothing) {
  StartOn(0);
  const engine::Vector2 boss = ScreenPoint(*list->transform().parent(), {0, 0, 0});
  widget_rig::Down(boss);
  widget_rig::MoveTo({boss.x - 200, boss.y});
  widget_rig::MoveTo({boss.x - 400, boss.y});
  widget_rig::Up({boss.x - 400, boss.y});
  engine::Engine::Run(2);
  EXPECT_EQ(list->currentElementIndex, 1);
  EXPECT_EQ(pane->calls, Calls{"tier 2"});
}

TEST_F(MapTierListTest, TheSlowRollEndsOnItsPageAndReportsTheTierThenItsEnd) {
  StartOn(0);
  list->SlowRoll(2, 5);
  // Five seconds at 60 frames each, plus 30 to spare, so a roll that never ends fails the test
  // instead of hanging it.
  const int limit = 5 * 60 + 30;
  int frames = 0;
  for (; frames < limit && pane->calls.empty(); ++frames) {
    engine::Engine::Step();
    // No settling fights the roll; once it ends, the pane's showing of the
    // tier lets the list settle again.
    if (pane->calls.empty()) {
      EXPECT_FALSE(list->enabled());
    }
  }
  EXPECT_NEAR(frames, 5 * 60, 2);
  // The loop stops at the first frame with any call, so finding both here shows that they come in
  // the same frame, tier first.
  EXPECT_EQ(pane->calls, (Calls{"tier 3", "roll finished"}));
  EXPECT_FLOAT_EQ(list->position, -2 * map_layout::PageWidth);
  EXPECT_FLOAT_EQ(list->transform().localPosition().x, -2 * map_layout::PageWidth);
  engine::Engine::Run(10);
  EXPECT_EQ(pane->calls.size(), 2u);
}

TEST_F(MapTierListTest, TheTitleNamesTheTierAndBrightensItsIndicator) {
  engine::GameObject* root = engine::GameObject::Create("Title");
  MapTierDisplay* display = root->AddComponent<MapTierDisplay>();
  engine::GameObject* labelObject = engine::GameObject::Create("Label");
  labelObject->AddComponent<engine::TextLabel>();
  display->label = labelObject->AddComponent<StringLabel>();
  std::vector<engine::SpriteDisplay*> dots;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* dot = engine::GameObject::Create("Dot" + std::to_string(i));
    // A base scale other than 1 shows that the chosen dot grows to 1.5 times its own size, from 2
    // to 3, and is not set to a fixed scale.
    dot->transform().SetLocalScale({2, 2, 2});
    dots.push_back(dot->AddComponent<engine::SpriteDisplay>());
    display->tierIndicators.push_back(&dot->transform());
  }
  // Init comes after the label and dots are attached and before the first SetTier, so the display
  // has everything in place when it starts.
  display->Init();
  display->SetTier(2);
  EXPECT_EQ(labelObject->GetComponent<engine::TextLabel>()->text(), "TIER 2");
  for (int i = 0; i < 4; ++i) {
    // Tier 2 belongs to the dot at index 1; the others keep their size and are dimmed to 0.6.
    const bool shown = i == 1;
    EXPECT_FLOAT_EQ(dots[static_cast<size_t>(i)]->transform().localScale().x, shown ? 3 : 2) << i;
    EXPECT_FLOAT_EQ(dots[static_cast<size_t>(i)]->color().a, shown ? 1 : 0.6f) << i;
  }
  EXPECT_EQ(MapTierDisplay::GetTierStringId(3), "tier_3_label");
}

}  // namespace
