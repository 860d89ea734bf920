#include "garage/filter_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/helper.h"
#include "engine/engine.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "garage/filter_display.h"
#include "menu/widgets/button_list_item.h"
#include "menu/widgets/widget_rig.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Items 200 apart, as pixels: camScale half the screen's width makes one
// pixel of finger one unit of strip.
constexpr float kStep = 200;
constexpr int kSettleFrames = 900;

// The five tier filters on a strip, filled the way the dealer fills it.
class FilterListTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    widget_rig::BuildMenuView();
    ButtonListItem::RegisterTemplates();
    list = MakeList("FilterList", reported);
  }

  static FilterList* MakeList(const std::string& name, std::vector<std::string>& reports) {
    FilterList* strip = nullptr;
    {
      engine::BuildScope scope;
      GameObject* object = GameObject::Create(name);
      strip = object->AddComponent<FilterList>();
      GameObject* slot = GameObject::Create("Slot");
      slot->transform().SetParent(&object->transform(), false);
      strip->slots.emplace_back(&slot->transform());
      strip->elementLength = kStep;
      strip->offset = 0;
      strip->camScale = widget_rig::kWidth / 2.0f;
      strip->underlay = GameObject::Create("Underlay")->AddComponent<engine::SpriteDisplay>();
    }
    for (int tier = 1; tier <= 5; ++tier) {
      ButtonListItem* item = ButtonListItem::CreateFilter();
      EXPECT_TRUE(item);
      if (!item) return strip;
      item->SetTier(std::to_string(tier));
      item->SetRoller(strip);
      strip->AddElement(item->transform());
    }
    strip->BalanceList();
    strip->onElementChange = [&reports](ButtonListItemType, const std::string& id) { reports.push_back(id); };
    strip->FocusElement(0);
    return strip;
  }

  float ScaleOf(int item) const { return ScaleOf(list, item); }
  static float ScaleOf(const FilterList* strip, int item) {
    return strip->items[static_cast<size_t>(item)]->localScale().x;
  }

  // A finger that lands mid-screen and flings left by `pixelsPerFrame` for
  // `frames` frames, then lifts; the strip is left to come to rest.
  static bool Fling(FilterList* list, float pixelsPerFrame, int frames) {
    engine::Vector2 at{1500, 500};
    list->Pressed(at);
    Engine::Step();
    for (int i = 0; i < frames; ++i) {
      at.x -= pixelsPerFrame;
      list->Dragged(at);
      Engine::Step();
    }
    list->Released();
    for (int i = 0; i < kSettleFrames; ++i) {
      Engine::Step();
      if (std::abs(list->velocity) < 1e-3f &&
          std::abs(list->position - list->GetElementCoord(list->currentElement)) < 0.01f)
        return true;
    }
    return false;
  }

  FilterList* list = nullptr;
  std::vector<std::string> reported;
};

TEST_F(FilterListTest, AFastSwipeOverTheFiveTiersEndsAtMostOneItemAwayOnlyWhenLimited) {
  std::vector<std::string> freeReports;
  FilterList* free = MakeList("FreeList", freeReports);
  list->singleSwipeElementLimitEnabled = true;
  for (FilterList* strip : {list, free}) {
    const float from = strip->position;
    ASSERT_TRUE(Fling(strip, 120, 10)) << strip->gameObject().name;
    const long steps = std::lround(std::abs(strip->position - from) / kStep);
    if (strip == list) {
      EXPECT_LE(steps, 1) << "at most one item on, not round the ring";
      EXPECT_LE(Helper::CyclicDistance(strip->currentElement, 0, 5), 1) << "item " << strip->currentElement;
      EXPECT_FALSE(reported.empty());
    } else {
      EXPECT_GE(steps, 3) << "free, the same swipe runs on";
    }
  }
}

// Five items make a ring of four for the limit: 0 and 3 count as neighbours.
TEST_F(FilterListTest, TheLimitLetsThroughChangesAtMostOneStepRoundARingOneShorterThanTheStrip) {
  list->singleSwipeElementLimitEnabled = true;
  const struct {
    int to;
    bool accepted;
  } cases[] = {{4, true}, {3, true}, {2, false}, {1, true}, {-1, true}};
  for (const auto& c : cases) {
    list->Pressed({0, 0});
    list->Released();
    list->ChangeCurrentElement(0);
    list->pressElement = 0;
    list->AutoChangeCurrentElement(c.to);
    EXPECT_EQ(list->currentElement, c.accepted ? (c.to + 5) % 5 : 0) << "0 to " << c.to;
  }
  list->singleSwipeElementLimitEnabled = false;
  list->AutoChangeCurrentElement(2);
  EXPECT_EQ(list->currentElement, 2) << "unlimited, any change goes through";
}

TEST_F(FilterListTest, TheCentredItemIsLargerAndTheHighlightShowsOnlyWhileAnItemIsCentred) {
  const struct {
    float along;  // of a step, from item 0 towards item 1
    float scale0, scale1, scale2, highlight;
  } cases[] = {
      {0, 1.2f, 0.8f, 0.8f, 1},
      {0.25f, 1.1f, 0.9f, 0.8f, 0.5f},
      {0.5f, 1.0f, 1.0f, 0.8f, 0},
      {1, 0.8f, 1.2f, 0.8f, 1},
  };
  for (const auto& c : cases) {
    // Held, so the strip stays where it is put.
    list->Pressed({0, 0});
    list->position = list->GetElementCoord(0) + c.along * (list->GetElementCoord(1) - list->GetElementCoord(0));
    // The highlight follows the current item a frame after it changes.
    Engine::Run(2);
    EXPECT_NEAR(ScaleOf(0), c.scale0, 1e-4f) << c.along;
    EXPECT_NEAR(ScaleOf(1), c.scale1, 1e-4f) << c.along;
    EXPECT_NEAR(ScaleOf(2), c.scale2, 1e-4f) << c.along;
    EXPECT_NEAR(list->underlay->color().a, c.highlight, 1e-4f) << c.along;
    list->Released();
  }
}

// Items with gaps between them: the limit and the sizes count the gap in the
// step, or a strip limited to one item could never rest on its neighbour.
TEST_F(FilterListTest, AStripWithGapsStillComesToRestOnTheNeighbourItIsLimitedTo) {
  std::vector<std::string> reports;
  FilterList* gapped = MakeList("Gapped", reports);
  gapped->elementLength = kStep - 40;
  gapped->offset = 40;
  gapped->singleSwipeElementLimitEnabled = true;
  gapped->Pressed({0, 0});
  gapped->position = gapped->GetElementCoord(1) + 5;
  Engine::Run(3);
  gapped->Released();
  for (int i = 0; i < kSettleFrames && std::abs(gapped->position - gapped->GetElementCoord(1)) > 0.01f; ++i)
    Engine::Step();
  EXPECT_NEAR(gapped->position, gapped->GetElementCoord(1), 0.01f);
  EXPECT_NEAR(ScaleOf(gapped, 1), 1.2f, 1e-3f);
}

TEST_F(FilterListTest, TheLabelSaysWhatATapOnTheCentreItemShows) {
  GameObject* labelObject = GameObject::Create("FilterLabel");
  labelObject->AddComponent<engine::TextLabel>();
  FilterDisplay* display = GameObject::Create("FilterDisplay")->AddComponent<FilterDisplay>();
  display->label = labelObject->AddComponent<StringLabel>();
  const struct {
    CarFilterType kind;
    const char* id;
    const char* textId;
    const char* argument;
  } cases[] = {
      {CarFilterType::Tier, "T4", "dealer_tap_to_see_cars_tier", "4"},
      {CarFilterType::Tier, "1", "dealer_tap_to_see_cars_tier", "1"},
      {CarFilterType::Manufacturer, "m7", "dealer_tap_to_see_cars_manu", "THIS MANU"},
      // A car filter leaves the label as it was.
      {CarFilterType::Car, "12", "dealer_tap_to_see_cars_manu", "THIS MANU"},
  };
  for (const auto& c : cases) {
    display->SetFilter(c.kind, c.id);
    EXPECT_EQ(display->label->id, c.textId) << c.id;
    EXPECT_EQ(display->label->parameters, std::vector<std::string>{c.argument}) << c.id;
  }
  display->SetActive(false);
  EXPECT_FALSE(labelObject->activeSelf());
}

}  // namespace
