/*
 * Builds scroll lists in code, fills them with plain or real entries and checks where the entries
 * stand, which one is current and how far the strip may travel. Entries keep fixed local places
 * under the list while the list's own transform scrolls, so bringing column n to the origin takes
 * a strip position of -n steps. Most horizontal tests therefore call RefreshEnd and then
 * MoveBoundsBack after filling, which turns the range into one from a negative start to an end of
 * 0. The ring, the compact row, the vertical list and the stoppable scroll have their own layout
 * or drag rules and are tested after the plain list.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/device/device.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "menu/widgets/button_list_item.h"
#include "menu/widgets/compact_list.h"
#include "menu/widgets/compact_list_item.h"
#include "menu/widgets/cyclic_horizontal_list.h"
#include "menu/widgets/horizontal_scroll_list.h"
#include "menu/widgets/stoppable_scroll.h"
#include "menu/widgets/vertical_scroll_list.h"
#include "support/engine_fixture.h"
#include "widget_rig.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Transform;

// Entries 100 long with gaps of 10: a step of 110 along the strip.
constexpr float kLength = 100;
constexpr float kGap = 10;
// The distance between neighbouring columns; with one slot, entry i lies at i * kStep and is
// current at position -i * kStep.
constexpr float kStep = kLength + kGap;
// A frame limit for strips left to settle.
constexpr int kSettleFrames = 600;

// Offers the builders and probes the list tests share. MakeList and Fill are templates so that
// plain, cyclic and vertical lists go through the same set-up.
class ScrollListTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    widget_rig::BuildMenuView();
  }

  // A list with `slotCount` slots at the origin (stacked 50 apart in y),
  // initialised as the scene would.
  template <class List>
  List* MakeList(int slotCount) {
    // Hooks held back, as in a scene: the list wakes with its slots set.
    engine::BuildScope scope;
    GameObject* object = GameObject::Create("List");
    List* list = object->template AddComponent<List>();
    for (int s = 0; s < slotCount; ++s) {
      GameObject* slot = GameObject::Create("Slot" + std::to_string(s));
      slot->transform().SetParent(&object->transform(), false);
      slot->transform().SetLocalPosition({0, -50.0f * static_cast<float>(s), 0});
      list->slots.emplace_back(&slot->transform());
    }
    // Set before the scope ends at the return, so the caller receives a list that has woken with
    // its slots and sizes in place.
    list->elementLength = kLength;
    list->offset = kGap;
    return list;
  }
  template <class List>
  std::vector<Transform*> Fill(List& list, int count) {
    // The raw pointers hold only while the entries live. A test that clears the list must take
    // engine::Ref copies first if it wants to look at them afterwards.
    std::vector<Transform*> entries;
    for (int i = 0; i < count; ++i) {
      Transform& entry = GameObject::Create("Entry" + std::to_string(i))->transform();
      list.AddElement(entry);
      entries.push_back(&entry);
    }
    return entries;
  }
  static std::vector<float> Xs(const std::vector<Transform*>& entries) {
    // These are places within the strip, so scrolling does not change them; only moving an entry
    // round a ring does.
    std::vector<float> xs;
    for (const Transform* entry : entries) xs.push_back(entry->localPosition().x);
    return xs;
  }
  // Frames until the strip is still at the coordinate of its current entry.
  static bool Settle(HorizontalScrollList& list) {
    // The current entry can change while the strip moves, so its coordinate is asked for anew each
    // frame. Giving up after the limit makes a strip that never rests fail the test instead of
    // hanging it.
    for (int i = 0; i < kSettleFrames; ++i) {
      Engine::Step();
      if (std::abs(list.position - list.GetElementCoord(list.currentElement)) < 0.01f) return true;
    }
    return false;
  }
};

TEST_F(ScrollListTest, EntriesFillAColumnAcrossTheSlotsAndTheBoundsSpanTheColumns) {
  HorizontalScrollList* list = MakeList<HorizontalScrollList>(2);
  const std::vector<Transform*> entries = Fill(*list, 5);
  // Entries 0, 2, 4 in the first slot's row, 1 and 3 in the second's.
  const std::vector<std::pair<float, float>> expected{{0, 0}, {0, -50}, {kStep, 0}, {kStep, -50}, {2 * kStep, 0}};
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_FLOAT_EQ(entries[i]->localPosition().x, expected[i].first) << "entry " << i;
    EXPECT_FLOAT_EQ(entries[i]->localPosition().y, expected[i].second) << "entry " << i;
    // Entries hang under the list and not under their slot, which serves only to place them.
    EXPECT_EQ(entries[i]->parent(), &list->transform());
  }
  EXPECT_EQ(list->ColumnCount(), 3);
  list->RefreshEnd();
  // Three columns have two steps between them: the gap of 10 plus 2 * 110. MoveBoundsBack then
  // shifts both bounds down by this 230.
  EXPECT_FLOAT_EQ(list->end, 230);
  list->MoveBoundsBack();
  EXPECT_FLOAT_EQ(list->start, -230);
  EXPECT_FLOAT_EQ(list->end, 0);
  EXPECT_FLOAT_EQ(list->GetElementCoord(4), -2 * kStep) << "the last column comes to the origin at the start";

  // Cleared, the slots start again where the scene put them.
  const std::vector<engine::Ref<Transform>> old(entries.begin(), entries.end());
  list->Clear();
  Engine::Step();
  EXPECT_EQ(list->Count(), 0);
  for (const engine::Ref<Transform>& entry : old) EXPECT_FALSE(entry) << "the old entries are gone";
  const std::vector<Transform*> again = Fill(*list, 1);
  // Three entries had gone into the first slot, so without the reset this one would land at 330.
  EXPECT_FLOAT_EQ(again[0]->localPosition().x, 0);
}

TEST_F(ScrollListTest, ColumnsAreCountedWithTruncatingDivision) {
  const struct {
    // The counts follow (entries - 1) / slots + 1 in whole numbers. Five entries in two slots give
    // 4 / 2 + 1 = 3. An empty list gives 0 with one slot, but 1 with two, because -1 / 2 truncates
    // to 0.
    int entries, slots, columns;
  } cases[] = {{0, 1, 0}, {0, 2, 1}, {1, 3, 1}, {4, 2, 2}, {5, 2, 3}, {6, 3, 2}};
  for (const auto& c : cases) {
    HorizontalScrollList* list = MakeList<HorizontalScrollList>(c.slots);
    Fill(*list, c.entries);
    EXPECT_EQ(list->ColumnCount(), c.columns) << c.entries << " entries in " << c.slots << " slots";
  }
}

// Held where a finger left it, then let go without speed: the strip eases
// onto the entry that was nearest while it was held.
TEST_F(ScrollListTest, AStripLetGoBetweenTwoEntriesEasesOntoTheNearerAndATieKeepsTheCurrent) {
  const struct {
    float heldAt;
    int settlesOn;
  } cases[] = {{-60, 1}, {-50, 0}, {-kStep / 2, 0}, {-170, 2}, {-150, 1}};
  for (const auto& c : cases) {
    HorizontalScrollList* list = MakeList<HorizontalScrollList>(1);
    Fill(*list, 3);
    list->RefreshEnd();
    list->MoveBoundsBack();
    list->Pressed({0, 0});
    // Neighbour by neighbour, as a drag passes them.
    for (float at = 0; at >= c.heldAt; at -= 10) {
      list->position = std::max(at, c.heldAt);
      Engine::Step();
    }
    // The loop goes in tens and stops at -50 for the -55 case, so the exact place is set once more
    // and given a frame before the release.
    list->position = c.heldAt;
    Engine::Step();
    list->Released();
    ASSERT_TRUE(Settle(*list)) << "held at " << c.heldAt;
    EXPECT_EQ(list->currentElement, c.settlesOn) << "held at " << c.heldAt;
    EXPECT_NEAR(list->transform().localPosition().x, list->GetElementCoord(c.settlesOn), 0.05f);
  }
}

TEST_F(ScrollListTest, AFlingFasterThanTheSnapSpeedCoastsAndThenSnaps) {
  HorizontalScrollList* list = MakeList<HorizontalScrollList>(1);
  Fill(*list, 6);
  list->RefreshEnd();
  list->MoveBoundsBack();
  list->snapSpeedThreshold = 5;
  list->Pressed({0, 0});
  list->Released();
  // Written after the release, so that the fling starts at exactly this speed whatever the press
  // and release do to it.
  list->velocity = -40;
  Engine::Step();
  EXPECT_FLOAT_EQ(list->position, -40) << "no easing while faster than the threshold";
  ASSERT_TRUE(Settle(*list));
  // 40 a frame keeping nine tenths travels about 360: past three steps.
  EXPECT_EQ(list->currentElement, 3);
}

TEST_F(ScrollListTest, ANeighbourStepWrapsRoundAndReportsTheEntrysKindAndId) {
  // The templates have to be registered before CreateFilter can make an item from one.
  ButtonListItem::RegisterTemplates();
  HorizontalScrollList* list = MakeList<HorizontalScrollList>(1);
  for (int tier = 1; tier <= 4; ++tier) {
    ButtonListItem* item = ButtonListItem::CreateFilter();
    ASSERT_TRUE(item);
    item->SetTier(std::to_string(tier));
    list->AddElement(item->transform());
  }
  std::vector<std::pair<ButtonListItemType, std::string>> reports;
  list->onElementChange = [&reports](ButtonListItemType type, const std::string& id) {
    reports.emplace_back(type, id);
  };
  // The argument is the index wanted, not a distance: -1 wraps to the last of four entries and 4
  // wraps to the first. The reports carry those entries' ids, T4 and T1.
  list->AutoChangeCurrentElement(-1);
  EXPECT_EQ(list->currentElement, 3);
  list->AutoChangeCurrentElement(4);
  EXPECT_EQ(list->currentElement, 0);
  const std::vector<std::pair<ButtonListItemType, std::string>> expected{{ButtonListItemType::FilterTier, "T4"},
                                                                         {ButtonListItemType::FilterTier, "T1"}};
  EXPECT_EQ(reports, expected);
  list->ChangeCurrentElement(2);
  EXPECT_EQ(reports.size(), 2u) << "a change by the owner is not reported";
}

TEST_F(ScrollListTest, AnEntryThatIsNoListItemIsNotReportedAndLogs) {
  HorizontalScrollList* list = MakeList<HorizontalScrollList>(1);
  Fill(*list, 3);
  int reports = 0;
  list->onElementChange = [&reports](ButtonListItemType, const std::string&) { ++reports; };
  engine::LogCapture log;
  list->AutoChangeCurrentElement(1);
  // The change itself still goes through; only the report is dropped, since a plain entry has no
  // kind or id to give.
  EXPECT_EQ(list->currentElement, 1);
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no list item"));
}

TEST_F(ScrollListTest, ForcingTheCurrentEntryFocusesItOnlyWhenAsked) {
  HorizontalScrollList* list = MakeList<HorizontalScrollList>(1);
  const std::vector<Transform*> entries = Fill(*list, 4);
  list->RefreshEnd();
  list->MoveBoundsBack();
  // A speed is set so the test can tell which forms of the call stop the strip. No frame runs in
  // this test, so every move seen comes from the call itself.
  list->velocity = 7;
  list->ForceCurrentElement([](const Transform& t) { return t.gameObject().name == "Entry2"; }, true);
  EXPECT_EQ(list->currentElement, 2);
  EXPECT_FLOAT_EQ(list->transform().localPosition().x, -2 * kStep);
  EXPECT_EQ(list->velocity, 0);
  list->ForceCurrentElement([](const Transform&) { return false; }, false);
  EXPECT_EQ(list->currentElement, 0) << "no match: the first";
  // Without the second argument the strip stays put: the current entry becomes 3 while the
  // transform is still at entry 2's place.
  list->ForceCurrentElement(*entries[3]);
  EXPECT_EQ(list->currentElement, 3);
  EXPECT_FLOAT_EQ(list->transform().localPosition().x, -2 * kStep) << "no focus";
  list->velocity = 3;
  list->ForceCurrentElement(1, true);
  EXPECT_FLOAT_EQ(list->transform().localPosition().x, -kStep);
  EXPECT_EQ(list->velocity, 3) << "an index keeps the speed";
}

// The half-width of the screen is UIRange × camScale local units.
TEST_F(ScrollListTest, FittingTheBoundsPinsANarrowStripAndLetsAWideOneScroll) {
  const float camScale = 5;
  const float halfWidth = Device::UIRange() * camScale;
  const struct {
    int entries;
    float end;
    float start;
  } cases[] = {
      // 3.8 long: narrower than the screen, start and end at the middle.
      {3, 0.2f + 0.5f - 3.8f / 2, 0.2f + 0.5f - 3.8f / 2},
      // 24.2 long: from the first entry at the left edge to the last at the right.
      {20, 0.2f + 0.5f - halfWidth, 0.2f + 0.5f - halfWidth - (24.2f - 2 * halfWidth)},
  };
  for (const auto& c : cases) {
    HorizontalScrollList* list = MakeList<HorizontalScrollList>(1);
    // The sizes must be in place before Fill, because each entry is laid out as it is added.
    list->elementLength = 1;
    list->offset = 0.2f;
    list->camScale = camScale;
    Fill(*list, c.entries);
    list->FitBoundsToLength();
    EXPECT_NEAR(list->end, c.end, 1e-4f) << c.entries << " entries";
    EXPECT_NEAR(list->start, c.start, 1e-4f) << c.entries << " entries";
    // A fling either way ends inside the bounds.
    list->Pressed({0, 0});
    list->Released();
    list->velocity = 50;
    for (int i = 0; i < 5; ++i) Engine::Step();
    EXPECT_LE(list->transform().localPosition().x, c.end + 1e-4f);
    EXPECT_GE(list->transform().localPosition().x, c.start - 1e-4f);
  }
}

TEST_F(ScrollListTest, ARingOfFiveMovesItsEndEntryOverAndBackAsItScrollsAndReturns) {
  CyclicHorizontalList* list = MakeList<CyclicHorizontalList>(1);
  const std::vector<Transform*> entries = Fill(*list, 5);
  list->BalanceList();
  // The two entries past the middle go round to the left of the first, by
  // the strip's length (with its leading gap: 10 + 5 x 110).
  const float ring = list->GetLength();
  EXPECT_FLOAT_EQ(ring, 560);
  // Entries 3 and 4 move from 330 and 440 to -230 and -120, which leaves entry 2 rightmost and
  // entry 3 leftmost.
  const std::vector<float> balanced{0, kStep, 2 * kStep, 3 * kStep - ring, 4 * kStep - ring};
  EXPECT_EQ(Xs(entries), balanced);
  EXPECT_EQ(list->rightmostIndex, 2);
  EXPECT_EQ(list->leftmostIndex, 3);

  // Held and moved right by more than three quarters of a step.
  list->Pressed({0, 0});
  // 88 is past three quarters of a step, 82.5, so entry 2 goes round from 220 to -340 and both end
  // indices drop by one.
  list->position = 0.8f * kStep;
  Engine::Step();
  const std::vector<float> moved{0, kStep, 2 * kStep - ring, 3 * kStep - ring, 4 * kStep - ring};
  EXPECT_EQ(Xs(entries), moved) << "the rightmost entry went to the left end";
  EXPECT_EQ(list->rightmostIndex, 1);
  EXPECT_EQ(list->leftmostIndex, 2);

  list->position = 0;
  Engine::Step();
  EXPECT_EQ(Xs(entries), balanced) << "and came back";
  EXPECT_EQ(list->rightmostIndex, 2);

  // A long fling never runs out of entries on either side.
  list->Released();
  // Coasting alone would cover about 591 in 40 frames, more than the ring's 560, so entries have
  // to keep going round.
  list->velocity = -60;
  for (int i = 0; i < 40; ++i) {
    Engine::Step();
    float lowest = 1e9f, highest = -1e9f;
    for (const Transform* entry : entries) {
      lowest = std::min(lowest, entry->localPosition().x + list->position);
      highest = std::max(highest, entry->localPosition().x + list->position);
    }
    // Adding the strip's position gives places as seen on screen. Each frame needs an entry more
    // than one step out on both sides of the origin.
    ASSERT_LT(lowest, -kStep) << "frame " << i;
    ASSERT_GT(highest, kStep) << "frame " << i;
  }
}

TEST_F(ScrollListTest, ARingOfTwoLogsAndScrollsAsAPlainListWithinItsBounds) {
  CyclicHorizontalList* list = MakeList<CyclicHorizontalList>(1);
  const std::vector<Transform*> entries = Fill(*list, 2);
  list->RefreshEnd();
  list->MoveBoundsBack();
  // The capture has to exist before BalanceList runs, or the warning would be missed.
  engine::LogCapture log;
  list->BalanceList();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "too few for a ring"));
  const std::vector<float> laidOut{0, kStep};
  EXPECT_EQ(Xs(entries), laidOut);

  list->Pressed({0, 0});
  list->position = -3 * kStep;
  Engine::Step();
  // Two entries have one step between them, so the range is -120 to 0. The positions of -330 and
  // 220 both lie outside it and are brought back in one frame.
  EXPECT_FLOAT_EQ(list->start, -(kGap + kStep));
  EXPECT_FLOAT_EQ(list->position, list->start) << "stopped at its start";
  list->position = 2 * kStep;
  Engine::Step();
  EXPECT_FLOAT_EQ(list->position, 0) << "and at its end";
  list->MoveLeftmostItemToRightEnd();
  list->MoveRightmostItemToLeftEnd();
  EXPECT_EQ(Xs(entries), laidOut) << "no entry moves round";
}

// An entry template with a picture, and an action that records.
class CompactListTest : public ScrollListTest {
 protected:
  static constexpr const char* kItemTemplate = "Test/CompactItem";
  void SetUp() override {
    ScrollListTest::SetUp();
    engine::Resources::RegisterTemplate(kItemTemplate, [] {
      GameObject* object = GameObject::Create("CompactItem");
      CompactListItem* item = object->AddComponent<CompactListItem>();
      item->pic = object->AddComponent<engine::SpriteDisplay>();
      return object;
    });
    list = GameObject::Create("Compact")->AddComponent<CompactList>();
    list->itemPrefab = engine::Resources::LoadTemplate(kItemTemplate);
    list->SetItemPressedAction([this](const std::string& id) { pressed.push_back(id); });
  }
  CompactList* list = nullptr;
  std::vector<std::string> pressed;
};

TEST_F(CompactListTest, EntriesStandAroundTheOriginAndTheActiveOneIsDrawnWhole) {
  list->Create({"a", "b", "c"});
  ASSERT_EQ(list->items.size(), 3u);
  // Entry i stands at 50 * (i - count / 2), with the half kept: three entries start at -75, and a
  // single one stands at -25, not at 0.
  const float xs[] = {-75, -25, 25};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(list->items[i]->transform().localPosition().x, xs[i]);
    EXPECT_EQ(list->items[i]->transform().parent(), &list->transform());
  }
  list->SetItemActive("b");
  const float alphas[] = {0.5f, 1, 0.5f};
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(list->items[i]->pic->color().a, alphas[i]);
  list->items[2]->PressedAction();
  EXPECT_EQ(pressed, std::vector<std::string>{"c"});

  // Made again: the old entries go.
  std::vector<engine::Ref<CompactListItem>> old = list->items;
  list->Create({"x"});
  for (const auto& item : old) EXPECT_FALSE(item);
  ASSERT_EQ(list->items.size(), 1u);
  EXPECT_FLOAT_EQ(list->items[0]->transform().localPosition().x, -25);
  EXPECT_EQ(list->items[0]->itemId, "x");
}

TEST_F(CompactListTest, ATemplateWithoutAnEntryLeavesTheRowEmptyAndLogs) {
  // This template makes an object with no CompactListItem on it, so the list finds nothing it can
  // use as an entry.
  engine::Resources::RegisterTemplate("Test/Bare", [] { return GameObject::Create("Bare"); });
  list->itemPrefab = engine::Resources::LoadTemplate("Test/Bare");
  engine::LogCapture log;
  list->Create({"a", "b"});
  // Gives removed objects a frame to go before the children are counted.
  Engine::Step();
  EXPECT_TRUE(list->items.empty());
  EXPECT_TRUE(list->transform().Children().empty()) << "nothing is left over under the row";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "gives no entry"));
}

TEST_F(ScrollListTest, AVerticalListStacksRowsDownwardsEachWithItsOwnHeight) {
  VerticalScrollList* list = MakeList<VerticalScrollList>(1);
  list->offset = 0.5f;
  std::vector<Transform*> rows;
  for (float height : {1.0f, 2.0f, 3.0f}) {
    Transform& row = GameObject::Create("Row")->transform();
    list->AddElement(row, height);
    rows.push_back(&row);
  }
  EXPECT_FLOAT_EQ(rows[0]->localPosition().y, 0);
  // Each row moves the next one down by its own height plus the offset: 1 + 0.5 puts the second at
  // -1.5, and 2 + 0.5 more puts the third at -4.
  EXPECT_FLOAT_EQ(rows[1]->localPosition().y, -1.5f);
  EXPECT_FLOAT_EQ(rows[2]->localPosition().y, -4);
  EXPECT_EQ(list->elementCount, 3);
  list->RefreshEnd();
  // Here 3.5 is the last row's height of 3 plus the offset, taken for both steps, which makes 7.5.
  EXPECT_FLOAT_EQ(list->end, 0.5f + 3.5f * 2);
  const engine::Ref<Transform> first(rows[0]);
  list->Clear();
  Engine::Step();
  EXPECT_EQ(list->elementCount, 0);
  EXPECT_FALSE(first);
  Transform& again = GameObject::Create("Row")->transform();
  list->AddElement(again);
  EXPECT_FLOAT_EQ(again.localPosition().y, 0) << "the slot is back where it started";
}

// camScale half the screen's height: one pixel of finger moves the view a unit.
TEST_F(ScrollListTest, AStoppedDragFollowsTheFingerNoFurtherUntilTheNextPress) {
  GameObject* object = GameObject::Create("Scroll");
  StoppableScroll* scroll = object->AddComponent<StoppableScroll>();
  scroll->camScale = widget_rig::kHeight / 2.0f;
  // Far wider than the drags here, so no bound can be what holds the position still.
  scroll->start = -1000;
  scroll->end = 1000;
  scroll->Init();
  // Called with no drag under way on purpose: the stop must not carry over into the press that
  // follows.
  scroll->StopDrag();
  scroll->Pressed({0, 100});
  scroll->Dragged({0, 110});
  EXPECT_FLOAT_EQ(scroll->position, 10) << "a stop outside a drag is forgotten at the press";
  scroll->StopDrag();
  const float at = scroll->position;
  scroll->Dragged({0, 140});
  scroll->Dragged({0, 200});
  EXPECT_FLOAT_EQ(scroll->position, at) << "stopped: the finger is not followed";
  EXPECT_FALSE(scroll->isPressed) << "the drag ended";
  // The new press sets a new starting point at 200, so only the last 5 pixels count and the 90
  // passed while stopped are not caught up.
  scroll->Pressed({0, 200});
  scroll->Dragged({0, 205});
  EXPECT_FLOAT_EQ(scroll->position, at + 5) << "a new press follows again";
}

}  // namespace
