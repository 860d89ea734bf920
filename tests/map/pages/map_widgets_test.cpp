// The map's widgets: the boss ladder's check boxes, the daily countdown, the
// rank chooser, the race button and the marker over the chosen pin.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_curve.h"
#include "engine/engine.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/time.h"
#include "map/pages/checkbox_group.h"
#include "map/pages/chosen_race_indicator.h"
#include "map/pages/daily_race_cooldown_display.h"
#include "map/pages/map_pages_rig.h"
#include "map/pages/race_button.h"
#include "map/pages/rank_chooser.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::GameObject;

class MapWidgetsTest : public EngineTest {};

// Four boxes, each with its mark.
CheckboxGroup* Boxes() {
  // Boxes and marks are added in step, so checkmarks[i] always belongs to checkboxes[i]; the test
  // below relies on the shared index.
  CheckboxGroup* group = GameObject::Create("Boxes")->AddComponent<CheckboxGroup>();
  for (int i = 0; i < 4; ++i) {
    GameObject* box = GameObject::Create("Box" + std::to_string(i));
    box->transform().SetParent(&group->transform(), false);
    group->checkboxes.push_back(box);
    GameObject* mark = GameObject::Create("Mark");
    mark->transform().SetParent(&box->transform(), false);
    group->checkmarks.push_back(mark->AddComponent<engine::SpriteDisplay>());
  }
  return group;
}

TEST_F(MapWidgetsTest, CheckBoxesStandCentredWithTheFirstOnesTicked) {
  CheckboxGroup* group = Boxes();
  // Boxes stand 90 apart around zero, so box i of n is at 90 * (i - (n - 1) / 2): for four boxes
  // the first is at 90 * -1.5 = -135. All rows use the same group, so Set must also undo the row
  // before, such as hiding two of the three boxes when one is asked for.
  const struct {
    int32_t total, checked;
    std::vector<float> xs;
    int marks;
    int logLines;
  } cases[] = {
      {3, 1, {-90, 0, 90}, 1, 0},
      {1, 0, {0}, 0, 0},
      {0, 0, {}, 0, 0},
      {4, 4, {-135, -45, 45, 135}, 4, 0},
      // More than the group has: what it has, and one line.
      {6, 7, {-135, -45, 45, 135}, 4, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " boxes, " + std::to_string(c.checked) + " ticked");
    // A new capture for each row, so the count below covers the lines of this one Set.
    engine::LogCapture log;
    group->Set(c.total, c.checked);
    for (size_t i = 0; i < group->checkboxes.size(); ++i) {
      const bool shown = i < c.xs.size();
      EXPECT_EQ(group->checkboxes[i]->activeSelf(), shown) << i;
      if (shown) {
        EXPECT_FLOAT_EQ(group->checkboxes[i]->transform().localPosition().x, c.xs[i]) << i;
      }
      EXPECT_EQ(group->checkmarks[i]->enabled(), static_cast<int>(i) < c.marks) << i;
    }
    // Holds the number really ticked, not the number asked for: 7 asked of four boxes leaves 4.
    EXPECT_EQ(group->checkedCount, c.marks);
    EXPECT_EQ(static_cast<int>(log.Entries().size()), c.logLines);
  }
}

TEST_F(MapWidgetsTest, TheNextBoxPlaysItsClipAtDoubleSpeed) {
  CheckboxGroup* group = Boxes();
  group->animClip = engine::AnimationClip::Create("BoxNext", 1);
  group->Set(3, 1);
  group->AnimateForNextIn(CheckboxGroup::AnimTime());
  // At 60 frames a second this stops two frames short of the delay, and the four frames run next
  // carry it past. The margin on both sides keeps the test from hanging on the exact frame.
  Engine::Run(static_cast<int>(CheckboxGroup::AnimTime() * 60) - 2);
  // With one box ticked, the next one is at index 1. It has no ClipPlayer during the delay; the
  // player appears when the clip starts.
  EXPECT_EQ(group->checkboxes[1]->GetComponent<engine::ClipPlayer>(), nullptr);
  Engine::Run(4);
  engine::ClipPlayer* player = group->checkboxes[1]->GetComponent<engine::ClipPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->IsPlaying("BoxNext"));
  EXPECT_FLOAT_EQ(player->State("BoxNext")->speed, 2);
}

class CountdownTest : public MapWidgetsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, so that the engine is ready before objects are created in it.
    MapWidgetsTest::SetUp();
    GameObject* object = GameObject::Create("Cooldown");
    countdown = object->AddComponent<DailyRaceCooldownDisplay>();
    countdown->display = object->AddComponent<engine::TextLabel>();
  }
  std::string Shown() const { return countdown->display->text(); }
  DailyRaceCooldownDisplay* countdown = nullptr;
};

TEST_F(CountdownTest, TicksOnceASecondDownToZeroAndStops) {
  countdown->Set(3);
  // The first text is read before any frame runs, so Set has to write "0:03" itself and not leave
  // it to the first tick. The loop then goes two seconds past zero to show that the text neither
  // goes negative nor changes.
  std::vector<std::string> seen{Shown()};
  for (int second = 0; second < 5; ++second) {
    Engine::Run(60);
    seen.push_back(Shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"0:03", "0:02", "0:01", "0:00", "0:00", "0:00"}));
  EXPECT_FALSE(countdown->IsInvoking(METHOD_NAME(DailyRaceCooldownDisplay, Tick)));
}

TEST_F(CountdownTest, SetAgainRestartsWithOneTickAndHidingStopsIt) {
  countdown->Set(10);
  // Half a second in, the second Set must drop the tick already pending. If the old one lived on,
  // it would fire at 1.0 s and the new one at 1.5 s, leaving 8 where 9 is expected.
  Engine::Run(30);
  countdown->Set(10);
  Engine::Run(60);
  // One tick a second, from the second Set.
  EXPECT_EQ(countdown->secondsLeft, 9);
  Engine::Run(60);
  EXPECT_EQ(countdown->secondsLeft, 8);
  // Showing the display again does not resume the countdown: three seconds later it still stands
  // at 8, so a new Set is needed to start it.
  countdown->SetActive(false);
  countdown->SetActive(true);
  Engine::Run(180);
  EXPECT_EQ(countdown->secondsLeft, 8);
}

TEST_F(MapWidgetsTest, TheRankChooserTakesOnlyTheRanksUpToItsMost) {
  map_rig::RecordingPane* pane = GameObject::Create("Pane")->AddComponent<map_rig::RecordingPane>();
  RankChooser* chooser = GameObject::Create("Chooser")->AddComponent<RankChooser>();
  chooser->control = MapPaneLink(pane);
  // The pictures and items are all indexed by the rank's number, so they must be added in rank
  // order.
  for (int rank = 0; rank < 3; ++rank) {
    chooser->spritesOff.push_back(std::make_shared<engine::Sprite>());
    chooser->spritesOn.push_back(std::make_shared<engine::Sprite>());
    RankChooseItem* item = GameObject::Create("Rank" + std::to_string(rank))->AddComponent<RankChooseItem>();
    item->control = chooser;
    item->rank = static_cast<ZoneRank>(rank);
    item->pic = item->gameObject().AddComponent<engine::SpriteDisplay>();
    chooser->items.push_back(item);
  }
  chooser->SetMaxRank(ZoneRank::Rookie);
  // Goes from the highest rank down, so the two refused taps come before the one accepted. A
  // single "rank 0" in the list shows that neither of them reached the pane.
  for (int rank = 2; rank >= 0; --rank) chooser->items[static_cast<size_t>(rank)]->ButtonAction();
  EXPECT_EQ(pane->calls, std::vector<std::string>{"rank 0"});
  for (int rank = 0; rank < 3; ++rank) {
    // Ranks above the most allowed stay on the screen and are dimmed to 0.3 alpha, not hidden.
    EXPECT_TRUE(chooser->items[static_cast<size_t>(rank)]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(chooser->items[static_cast<size_t>(rank)]->pic->color().a, rank == 0 ? 1 : 0.3f) << rank;
  }
  // The chosen rank lit, each item in its own rank's pictures.
  for (int rank = 0; rank < 3; ++rank)
    EXPECT_EQ(chooser->items[static_cast<size_t>(rank)]->pic->sprite(),
              rank == 0 ? chooser->spritesOn[0] : chooser->spritesOff[static_cast<size_t>(rank)]);
  // Raising the limit must open an item that refused its tap a moment ago; the call list grows by
  // "rank 2" and the lit picture moves to that item.
  chooser->SetMaxRank(ZoneRank::Pro);
  chooser->items[2]->ButtonAction();
  EXPECT_EQ(pane->calls, (std::vector<std::string>{"rank 0", "rank 2"}));
  EXPECT_EQ(chooser->items[2]->pic->sprite(), chooser->spritesOn[2]);
}

TEST_F(MapWidgetsTest, ADisabledRaceButtonIsFadedStillAndDeaf) {
  GameObject* object = GameObject::Create("RaceButton");
  RaceButton* button = object->AddComponent<RaceButton>();
  button->labelDisplay = object->AddComponent<engine::TextLabel>();
  // The label and the arrow get colours with different green values, so the checks below can tell
  // a change of alpha alone from a replaced colour.
  button->labelDisplay->SetColor({1, 0.5f, 0, 1});
  GameObject* arrow = GameObject::Create("Arrow");
  button->arrowRenderers.push_back(arrow->AddComponent<engine::SpriteDisplay>());
  button->arrowRenderers[0]->SetColor({0, 1, 0, 1});
  engine::ClipPlayer* player = object->AddComponent<engine::ClipPlayer>();
  auto clip = engine::AnimationClip::Create("RaceButtonAnim", 1);
  // The horizontal scale runs from 1 to 2 in one second, so it equals 1 plus the clip's time and
  // shows on the object how far the clip has played.
  clip->SetTransformCurve("", engine::TransformChannel::LocalScaleX, engine::AnimationCurve::Linear(0, 1, 1, 2));
  player->AddClip(clip);
  player->clip = clip;
  player->playbackMode = engine::PlaybackMode::Loop;
  button->animator = player;
  Engine::Run(20);

  button->SetEnabled(false);
  EXPECT_FALSE(button->IsPressValid());
  EXPECT_FLOAT_EQ(button->labelDisplay->color().a, 0.5f);
  EXPECT_FLOAT_EQ(button->labelDisplay->color().g, 0.5f);
  EXPECT_FLOAT_EQ(button->arrowRenderers[0]->color().a, 0.5f);
  EXPECT_FLOAT_EQ(button->arrowRenderers[0]->color().g, 1);
  // Half a second passes before the look, so the clip must not only go back to its start but stay
  // there. The scale of 1 shows that the object is also put back in the clip's first pose and not
  // left stretched.
  Engine::Run(30);
  EXPECT_FLOAT_EQ(player->State("RaceButtonAnim")->time, 0);
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 1);

  button->SetEnabled(true);
  EXPECT_FLOAT_EQ(button->labelDisplay->color().a, 1);
  Engine::Run(30);
  // Thirty frames are half a second, so a clip that starts again from zero is near 0.5 and the
  // scale near 1.5. The tolerance leaves room for about one frame either way.
  EXPECT_NEAR(player->State("RaceButtonAnim")->time, 0.5f, 0.02f);
  EXPECT_GT(object->transform().localScale().x, 1.4f);
}

TEST_F(MapWidgetsTest, TheMarkersBobStartsAfreshAtEverySelection) {
  GameObject* parent = GameObject::Create("Items");
  GameObject* pin = GameObject::Create("Pin");
  pin->transform().SetParent(&parent->transform(), false);
  // The pin is off the origin and scaled by 2, so a marker that ignored the pin's place or scale
  // would miss the expected height of 40 + 50 * 2 = 140.
  pin->transform().SetLocalPosition({100, 40, 0});
  pin->transform().SetLocalScale({2, 2, 2});
  GameObject* root = GameObject::Create("Marker");
  GameObject* shade = GameObject::Create("Shadow");
  shade->transform().SetParent(&root->transform(), false);
  shade->transform().SetLocalPosition({0, -20, 0});
  ChosenRaceIndicator* marker = root->AddComponent<ChosenRaceIndicator>();
  marker->shadow = &shade->transform();

  // The second pass chooses the same pin while the shadow is still displaced by the first. It must
  // return to rest without any of that offset building up from one selection to the next.
  for (int selection = 0; selection < 2; ++selection) {
    marker->SetItem(pin->transform());
    // The marker becomes the pin's sibling, not its child, so its local position and scale are in
    // the same space as the pin's and can be compared directly.
    EXPECT_EQ(root->transform().parent(), &parent->transform());
    // At rest the moment it is chosen, over the pin by the offset at the pin's scale.
    EXPECT_FLOAT_EQ(shade->transform().localPosition().y, -20);
    // No frame has run since SetItem, so the reset is done by that call and not by a later update.
    EXPECT_FLOAT_EQ(shade->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(root->transform().localPosition().x, 100);
    EXPECT_FLOAT_EQ(root->transform().localPosition().y, 40 + 50 * 2);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 2);
    Engine::Run(15);
    // The phase is counted from selectTime, not from the engine's start. After 15 frames, about
    // 0.25 s, w is near sin(0.75) = 0.68, which puts the shadow near -23.4 with a scale near 0.83.
    const float w = std::sin(3 * (static_cast<float>(engine::Time::time()) - marker->selectTime));
    // Makes sure the swing is well away from zero; otherwise a shadow that never moved could pass
    // the two checks below.
    EXPECT_GT(w, 0.5f);
    EXPECT_NEAR(shade->transform().localPosition().y, -20 - 10 * w / 2, 1e-3f);
    EXPECT_NEAR(shade->transform().localScale().x, 1 - 0.25f * w, 1e-4f);
  }
}

}  // namespace
