// The menus' small displays: bars, spinners, the option cycler, the 4:3
// adapters on wider screens and the rating number's pop.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/device/device.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/screen.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "menu/displays/circular_colored_bar_spinner.h"
#include "menu/displays/colored_bar.h"
#include "menu/displays/horizontal_ui_scaler.h"
#include "menu/displays/loading_spinner.h"
#include "menu/displays/option_cycler.h"
#include "menu/displays/progress_bar.h"
#include "menu/displays/rating_display.h"
#include "menu/displays/ui_floating_element.h"
#include "race/hud/circular_colored_bar.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The returned reference belongs to the new object's transform, so a test can store its address in
// a display's pointer field. Scale is one on each axis unless the caller needs a bar with a length
// of its own.
Transform& Part(const char* name, Vector3 local, Vector3 scale = Vector3::One()) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetLocalPosition(local);
  object->transform().SetLocalScale(scale);
  return object->transform();
}

using DisplaysTest = EngineTest;

TEST_F(DisplaysTest, TheAdaptersWidenA43LayoutToTheScreen) {
  struct Placed {
    FloatingSide side;
    FloatingPlacement type;
    float x;
  };
  const struct {
    int width, height;
    Placed element;
    float expectedX;
    // The width expected of a collider that starts at 2. It grows to 2.67 in the wide Proportional
    // row alone; a Relative element keeps its width even with scaleColliders set.
    float colliderX;
  } cases[] = {
      {1024, 768, {FloatingSide::Right, FloatingPlacement::Relative, 100}, 100, 2},
      {1024, 768, {FloatingSide::Left, FloatingPlacement::Proportional, 300}, 300, 2},
      {1920, 1080, {FloatingSide::Right, FloatingPlacement::Relative, 100}, 100 + 384 * (16.0f / 9 - 4.0f / 3), 2},
      {1920, 1080, {FloatingSide::Left, FloatingPlacement::Relative, 100}, 100 - 384 * (16.0f / 9 - 4.0f / 3), 2},
      {1920, 1080, {FloatingSide::Left, FloatingPlacement::Proportional, 300}, 400, 2 * 4.0f / 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " + std::to_string(c.element.x));
    // Rows must not see each other's objects, and the resolution has to be in place before the
    // adapters are built and run.
    engine::Engine::Reset();
    engine::Screen::SetResolution(c.width, c.height);
    GameObject* object = nullptr;
    HorizontalUIScaler* scaler = nullptr;
    {
      // The scope closes before the frame below, so side, type and the collider flag are set by
      // the time the adapters run, although AddComponent comes before the assignments.
      engine::BuildScope scope;
      object = GameObject::Create("Element");
      object->transform().SetLocalPosition({c.element.x, 7, 3});
      object->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 1});
      UIFloatingElement* floating = object->AddComponent<UIFloatingElement>();
      floating->side = c.element.side;
      floating->type = c.element.type;
      floating->scaleColliders = true;
      GameObject* wide = GameObject::Create("Wide");
      wide->transform().SetLocalScale({3, 2, 1});
      scaler = wide->AddComponent<HorizontalUIScaler>();
    }
    // One frame has to be enough for both adapters, and for the floating element to remove itself
    // afterwards.
    engine::Engine::Step();
    EXPECT_NEAR(object->transform().localPosition().x, c.expectedX, 0.01f);
    EXPECT_EQ(object->transform().localPosition().y, 7);
    EXPECT_EQ(object->transform().localPosition().z, 3);
    EXPECT_NEAR(object->GetComponent<engine::BoxCollider>()->size().x, c.colliderX, 1e-4f);
    EXPECT_FALSE(object->GetComponent<UIFloatingElement>()) << "it leaves once done";
    // Multiplying by 3/4 divides by the 4:3 aspect, so a range of 4/3 leaves the first scale of 3
    // as it was, and a wider one stretches x while y stays.
    EXPECT_NEAR(scaler->transform().localScale().x, 3 * Device::UIRange() * 3 / 4, 1e-4f);
    EXPECT_EQ(scaler->transform().localScale().y, 2);
  }
}

// A share is multiplied by the bar's first scale and may pass one: 4 * 1.5 gives 6. The next call
// gives 4 * 0.25 = 1; working from the current 6 would give 1.5.
TEST_F(DisplaysTest, BarsGrowFromTheirLeftEndUnclamped) {
  ProgressBar* progress = GameObject::Create("Progress")->AddComponent<ProgressBar>();
  progress->mainBar = &Part("Main", {0, 0, 0}, {4, 0.5f, 1});
  progress->Set(1.5f);
  EXPECT_EQ(progress->mainBar->localScale(), (Vector3{6, 0.5f, 1}));
  progress->Set(0.25f);
  EXPECT_EQ(progress->mainBar->localScale(), (Vector3{1, 0.5f, 1})) << "measured from the first scale";

  ColoredBar* bar = GameObject::Create("Colored")->AddComponent<ColoredBar>();
  bar->mainBar = &Part("Main", {10, 3, 0}, {2, 0.4f, 1});
  bar->secondaryBar = &Part("Second", {0, 3, 0}, {1, 0.4f, 1});
  bar->tertiaryBar = &Part("Third", {0, 3, 0}, {1, 0.4f, 1});
  // The main bar's first length of 2 is the unit for the three parts, laid end to end from x 10.
  // Half of it takes 1, so the second part starts at 11 with length 2 * 0.25 = 0.5, and the third
  // at 11.5. The x of 0 and the length of 1 that these two were built with play no part.
  bar->Set(0.5f, 0.25f, 0.25f);
  EXPECT_FLOAT_EQ(bar->mainBar->localScale().x, 1);
  EXPECT_FLOAT_EQ(bar->mainBar->localPosition().x, 10);
  EXPECT_FLOAT_EQ(bar->secondaryBar->localPosition().x, 11);
  EXPECT_FLOAT_EQ(bar->secondaryBar->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(bar->tertiaryBar->localPosition().x, 11.5f);
  EXPECT_FLOAT_EQ(bar->tertiaryBar->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(bar->tertiaryBar->localScale().y, 0.4f);
  EXPECT_FLOAT_EQ(bar->tertiaryBar->localPosition().y, 3) << "only x moves";
  // Shares left out count as zero, so the second part from the call before collapses instead of
  // staying visible.
  bar->Set(1);
  EXPECT_FLOAT_EQ(bar->mainBar->localScale().x, 2);
  EXPECT_FLOAT_EQ(bar->secondaryBar->localScale().x, 0);
}

// Through phase 0 to 1 t2 falls from 1 to 0, then t3 does the same up to 2 and t4 up to 3. In the
// last phase t3 and t4 are back at 1 while t2 is on its way back, 0.5 at 3.5.
TEST_F(DisplaysTest, TheRingSpinnerChasesItsArcsThroughFourPhases) {
  const struct {
    float phase;
    float t2, t3, t4;
    // ForPhase writes back to its argument. A phase outside the range restarts at 0 and is not
    // wrapped: -0.5 becomes 0, not 3.5.
    float after;
  } cases[] = {
      {0, 1, 1, 1, 0},     {0.25f, 0.75f, 1, 1, 0.25f}, {1.5f, 0, 0.5f, 1, 1.5f},
      {2.25f, 0, 0, 0.75f, 2.25f}, {3.5f, 0.5f, 1, 1, 3.5f}, {4, 1, 1, 1, 0},
      {-0.5f, 1, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    // The table is const, so ForPhase gets a copy that it can change.
    float phase = c.phase;
    const CircularColoredBarSpinner::Thresholds t = CircularColoredBarSpinner::ForPhase(phase);
    EXPECT_FLOAT_EQ(t.t1, 0);
    EXPECT_FLOAT_EQ(t.t2, c.t2);
    EXPECT_FLOAT_EQ(t.t3, c.t3);
    EXPECT_FLOAT_EQ(t.t4, c.t4);
    EXPECT_FLOAT_EQ(phase, c.after);
  }

  GameObject* ring = GameObject::Create("Ring");
  CircularColoredBar* bar = ring->AddComponent<CircularColoredBar>();
  bar->baseStart = 0.1f;
  bar->baseEnd = 0.9f;
  CircularColoredBarSpinner* spinner = ring->AddComponent<CircularColoredBarSpinner>();
  spinner->speed = 2;
  ASSERT_EQ(spinner->bar.Get(), bar) << "found on its own object";
  // Step is called directly, so no engine frame adds time of its own. A quarter second at speed 2
  // advances the phase by 0.5 and turns the ring by 60 * 2 * 0.25 = 30 degrees.
  spinner->Step(0.25f);
  EXPECT_FLOAT_EQ(spinner->phase, 0.5f);
  EXPECT_NEAR(ring->transform().localEulerAngles().z, 30, 1e-3f) << "60 degrees a second at speed 1";
  // Phase 0.5 gives t2 = 0.5, which is then mapped into the gauge's own range of 0.1 to 0.9 and
  // lands on 0.5. In the same way t4 = 1 lands on baseEnd.
  EXPECT_NEAR(bar->thresholds[1], 0.1f + 0.8f * 0.5f, 1e-5f) << "through the gauge's own Set";
  EXPECT_FLOAT_EQ(bar->thresholds[3], 0.9f);
}

TEST_F(DisplaysTest, TheLoadingSpinnerTurnsAFullCircleEveryThirdOfASecond) {
  LoadingSpinner* spinner = GameObject::Create("Spinner")->AddComponent<LoadingSpinner>();
  Transform& part = Part("Down", {0, 0, 0});
  part.SetLocalEulerAngles({0, 0, 90});
  spinner->down = &part;
  engine::Engine::Step();
  // The angle turned since the start at 90. Adding 720 keeps the dividend positive, because fmod
  // of a negative number would be negative.
  auto turned = [&] {
    const float z = std::fmod(part.localEulerAngles().z - 90 + 720, 360.0f);
    return z;
  };
  // The checks take 18 frames, 0.3 s, as one turn: 9 frames are half of it and 90 are five whole
  // ones, ending at the same angle. One frame is then 20 degrees, so the tolerance of 25 also
  // covers a turn already made in the first step.
  engine::Engine::Run(9);  // 0.15 s: half a turn
  EXPECT_NEAR(turned(), 180, 25);
  engine::Engine::Run(18 * 5);  // five more turns: it keeps going
  EXPECT_NEAR(turned(), 180, 25);
}

TEST_F(DisplaysTest, TheOptionCyclerReportsStepsAndDimsDeadArrows) {
  GameObject* object = GameObject::Create("Cycler");
  OptionCycler* cycler = object->AddComponent<OptionCycler>();
  cycler->previousArrow = GameObject::Create("Prev")->AddComponent<engine::SpriteDisplay>();
  cycler->nextArrow = GameObject::Create("Next")->AddComponent<engine::SpriteDisplay>();
  cycler->label = GameObject::Create("Label")->AddComponent<engine::TextLabel>();
  cycler->pic = GameObject::Create("Pic")->AddComponent<engine::SpriteDisplay>();
  std::vector<int> steps;
  // The action holds a reference to the local vector, so it must not be called after this test
  // returns.
  cycler->SetChangeAction([&steps](int step) { steps.push_back(step); });

  // The flags are previous, then next. A false flag halves that arrow's alpha and also makes its
  // button do nothing. Setting a text hides the picture's object, and setting a sprite hides the
  // label's.
  cycler->Set("Tier 2", true, false);
  EXPECT_EQ(cycler->label->text(), "Tier 2");
  EXPECT_FALSE(cycler->pic->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(cycler->previousArrow->color().a, 1);
  EXPECT_FLOAT_EQ(cycler->nextArrow->color().a, 0.5f);
  cycler->NextButtonPressed();
  cycler->PreviousButtonPressed();
  EXPECT_EQ(steps, std::vector<int>{-1}) << "no next to go to";

  cycler->Set(std::make_shared<engine::Sprite>(), false, true);
  EXPECT_FALSE(cycler->label->gameObject().activeSelf());
  EXPECT_TRUE(cycler->pic->gameObject().activeSelf());
  // The -1 from the first half is still in the vector. Two presses add 1 twice, where an index
  // would have gone on to 2, and the previous arrow is now the dead one.
  cycler->NextButtonPressed();
  cycler->NextButtonPressed();
  cycler->PreviousButtonPressed();
  EXPECT_EQ(steps, (std::vector<int>{-1, 1, 1})) << "a step, never an index";
}

class RatingDisplayTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    rating = GameObject::Create("Rating")->AddComponent<RatingDisplay>();
    Transform& group = Part("Group", {0, 0, 0});
    rating->displayGroup = &group;
    GameObject* number = GameObject::Create("Number");
    // The number hangs below the group that is scaled, so it grows with the pop while its own
    // local x stays free for upgradePosition.
    number->transform().SetParent(&group, false);
    rating->display = number->AddComponent<engine::TextLabel>();
    rating->underlay = GameObject::Create("Underlay")->AddComponent<engine::SpriteDisplay>();
    rating->litColor = {1, 0.8f, 0.2f, 1};
    rating->upgradeGroup = GameObject::Create("Upgrade");
    rating->toDisplay = GameObject::Create("To")->AddComponent<engine::TextLabel>();
    rating->upgradePosition = -0.6f;
  }
  // Adding a half rounds to the nearest frame, so a product just below a whole number does not
  // lose one. 0.12 s is 7.2 frames and runs 7.
  static void Seconds(float s) { engine::Engine::Run(static_cast<int>(s * 60 + 0.5f)); }
  float Scale() const { return rating->displayGroup->localScale().x; }
  std::string Shown() const { return rating->display->text(); }

  RatingDisplay* rating = nullptr;
};

TEST_F(RatingDisplayTest, AChangePopsCountsRestsAndSettlesInEightTenths) {
  // The waits below add up to 12, 19, 34 and 49 frames, or 0.2, 0.32, 0.57 and 0.82 s. They look
  // at the full pop, the finished count, the end of the rest and the settled display.
  rating->SetAnimated(250, 275);
  EXPECT_EQ(Shown(), "250");
  EXPECT_FALSE(rating->upgradeGroup->activeSelf());
  Seconds(0.2f);
  EXPECT_NEAR(Scale(), 1.3f, 1e-3f);
  // Blue is read because it differs most between the lit colour, 0.2, and white, 1.
  EXPECT_NEAR(rating->underlay->color().b, 0.2f, 1e-3f) << "lit";
  Seconds(0.12f);
  EXPECT_EQ(Shown(), "275") << "counted within 0.3 s";
  Seconds(0.25f);
  EXPECT_NEAR(Scale(), 1.3f, 1e-3f) << "resting until 0.6 s";
  Seconds(0.25f);
  EXPECT_NEAR(Scale(), 1, 1e-3f);
  EXPECT_NEAR(rating->underlay->color().b, 1, 1e-3f) << "white again at 0.8 s";
  EXPECT_EQ(Shown(), "275");
}

TEST_F(RatingDisplayTest, ASecondChangeCutsTheFirstWhereItStands) {
  rating->SetAnimated(250, 275);
  Seconds(0.1f);
  const float midScale = Scale();
  // These bounds prove that the first pop is still under way. At 1 or 1.3 the check after the
  // second call could not tell a pop that goes on from one that starts over.
  ASSERT_GT(midScale, 1.05f);
  ASSERT_LT(midScale, 1.29f);
  // The third value is the upgrade's target: it turns the upgrade group on, fills toDisplay and
  // moves the number aside to upgradePosition.
  rating->SetAnimated(275, 300, 320);
  EXPECT_EQ(Shown(), "275") << "starts from its own value";
  EXPECT_NEAR(Scale(), midScale, 1e-4f) << "the pop goes on from where the first left it";
  EXPECT_TRUE(rating->upgradeGroup->activeSelf());
  EXPECT_FLOAT_EQ(rating->display->transform().localPosition().x, -0.6f);
  EXPECT_EQ(rating->toDisplay->text(), "320");
  // Longer than the 0.8 s of a whole change, so a first count still running would have had time to
  // write 275 over the 300.
  Seconds(0.9f);
  EXPECT_EQ(Shown(), "300") << "the first count does not come back";
  EXPECT_NEAR(Scale(), 1, 1e-3f);

  // The plain setter also has to undo the upgrade layout, or the number would stay off centre
  // beside an old target.
  rating->Set(410);
  EXPECT_EQ(Shown(), "410");
  EXPECT_FLOAT_EQ(rating->display->transform().localPosition().x, 0);
  EXPECT_FALSE(rating->upgradeGroup->activeSelf());
}

}  // namespace
