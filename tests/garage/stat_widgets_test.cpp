// A car's figures as bars against its tier's bounds, with the preview of
// an upgrade's change, and the car badge.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "content/fake_car_collection.h"
#include "content/game_data.h"
#include "content/upgrade_vals.h"
#include "content/file_manager.h"
#include "engine/world/game_object.h"
#include "garage/car_info_display.h"
#include "garage/car_manager.h"
#include "garage/changeable_stat_display.h"
#include "garage/stat_display_group.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/pictures/menu_sprites.h"
#include "player/game_session_info.h"
#include "player/save_manager.h"
#include "support/engine_fixture.h"
#include "support/recording_menus.h"

namespace {

using engine::GameObject;

// Builds the group by hand from game objects. Power, weight and gearbox can show a change, while
// grip has only a value and a bar. Weight and gearbox are marked as better when lower, which
// decides whether a change counts as a gain or a loss.
class StatWidgetsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    menu_pictures::Register();
    group = GameObject::Create("Stats")->AddComponent<StatDisplayGroup>();
    group->power = Changeable("Power", false);
    group->weight = Changeable("Weight", true);
    group->grip = Plain("Grip");
    group->gearbox = Changeable("Gearbox", true);
  }

  static ColoredBar* Bar(const std::string& name) {
    ColoredBar* bar = GameObject::Create(name + "Bar")->AddComponent<ColoredBar>();
    // A bar 1 long at 0: its parts' scales and places read as fractions.
    bar->mainBar = &GameObject::Create("Main")->transform();
    bar->secondaryBar = &GameObject::Create("Second")->transform();
    bar->tertiaryBar = &GameObject::Create("Third")->transform();
    // Runs last, when all three parts have been assigned.
    bar->Init();
    return bar;
  }
  static StatDisplay* Plain(const std::string& name) {
    StatDisplay* display = GameObject::Create(name)->AddComponent<StatDisplay>();
    display->valueDisplay = GameObject::Create(name + "Value")->AddComponent<engine::TextLabel>();
    display->bar = Bar(name);
    return display;
  }
  // The group holds its displays as plain StatDisplay, so a test that needs the change parts casts
  // back to this type. The cast is valid for power, weight and gearbox, which SetUp makes here,
  // but not for grip.
  static ChangeableStatDisplay* Changeable(const std::string& name, bool lowerIsBetter) {
    ChangeableStatDisplay* display = GameObject::Create(name)->AddComponent<ChangeableStatDisplay>();
    display->valueDisplay = GameObject::Create(name + "Value")->AddComponent<engine::TextLabel>();
    display->bar = Bar(name);
    display->lowerIsBetter = lowerIsBetter;
    display->changeGroup = GameObject::Create(name + "Change");
    display->changeDisplay = GameObject::Create(name + "ChangeValue")->AddComponent<engine::TextLabel>();
    display->changeArrowRenderer = GameObject::Create(name + "Arrow")->AddComponent<engine::SpriteDisplay>();
    display->labelDisplay = GameObject::Create(name + "Label")->AddComponent<engine::TextLabel>();
    return display;
  }
  // Main, secondary and tertiary lengths, and where the two extra parts start.
  struct Parts {
    float main, secondary, tertiary, secondaryAt, tertiaryAt;
  };
  // Reads the drawn lengths from the x scales and the starting points from the x positions. With a
  // bar 1 long, a main part of 0.42 means 42 percent filled.
  static Parts Of(const StatDisplay& display) {
    const ColoredBar& bar = *display.bar;
    return {bar.mainBar->localScale().x, bar.secondaryBar->localScale().x, bar.tertiaryBar->localScale().x,
            bar.secondaryBar->localPosition().x, bar.tertiaryBar->localPosition().x};
  }

  // The badge with its name, tier icon and rating.
  static CarInfoDisplay* Badge() {
    // The name passes through three components on one object: the RichStringLabel writes to the
    // SpritableRichText, which wraps the RichTextLabel whose text the tests read.
    CarInfoDisplay* badge = GameObject::Create("Badge")->AddComponent<CarInfoDisplay>();
    GameObject* name = GameObject::Create("Name");
    engine::RichTextLabel* rich = name->AddComponent<engine::RichTextLabel>();
    SpritableRichText* spritable = name->AddComponent<SpritableRichText>();
    spritable->richText = rich;
    badge->carNameDisplayTMP = name->AddComponent<RichStringLabel>();
    badge->carNameDisplayTMP->display = spritable;
    badge->tierPic = GameObject::Create("Tier")->AddComponent<engine::SpriteDisplay>();
    badge->rankDisplay = GameObject::Create("Rank")->AddComponent<engine::TextLabel>();
    return badge;
  }

  StatDisplayGroup* group = nullptr;
};

TEST_F(StatWidgetsTest, BarsFollowTheTiersBoundsUnclamped) {
  group->SetBoundsForTier(3);
  // The figures are power, weight, grip and gearbox in that order. Power 587 lies 152 above the
  // lower bound of 435 in a span of 305, hence 0.498. Weight 2100 sits on its lower bound and grip
  // 16000 on its upper one, giving 0 and 1.
  group->Set(StatGroup(587, 2100, 16000, 690, 1, 1));
  EXPECT_NEAR(Of(*group->power).main, (587.0f - 435) / (740 - 435), 1e-4f);
  EXPECT_NEAR(Of(*group->power).main, 0.498f, 1e-3f);
  EXPECT_FLOAT_EQ(Of(*group->weight).main, 0);
  EXPECT_FLOAT_EQ(Of(*group->grip).main, 1);
  EXPECT_EQ(group->grip->valueDisplay->text(), "16000") << "plain decimal";

  // These are the nearest numbers outside tiers 1 to 5. For them the call changes nothing, so
  // power keeps the 435 to 740 of tier 3.
  for (int tier : {6, 0}) {
    SCOPED_TRACE(tier);
    group->SetBoundsForTier(tier);
    EXPECT_EQ(group->power->minValue, 435) << "the bounds stay";
    EXPECT_EQ(group->power->maxValue, 740);
  }
  group->SetBoundsForTier(5);
  group->Set(StatGroup(950, 2300, 93230, 0, 0, 0));
  EXPECT_FLOAT_EQ(Of(*group->grip).main, 1) << "the top grip fills the bar";
  group->Set(StatGroup(2600, 2300, 93230, 0, 0, 0));
  EXPECT_GT(Of(*group->power).main, 1) << "above the bounds: longer than full";
}

// The shipped catalogue's figures are of its own scale: each tier's bars span
// its cars from stock to fully upgraded, so none is drawn empty past its start
// or longer than full.
TEST_F(StatWidgetsTest, EveryShippedCarsBarsStayWithinItsTiersSpan) {
  const std::optional<std::string> text = FileManager::ReadAllText(std::string(GameData::InternalDataFilePath));
  ASSERT_TRUE(text);
  std::shared_ptr<GameData> data = GameData::FromXMLText(*text);
  ASSERT_TRUE(data);
  CarManager::Instance().IndexCatalog(data->cars, data->carColors, data->carDecalColors, data->manufacturers,
                                      data->decals);
  // Counts the sets of figures checked, two for each car.
  int shown = 0;
  for (const CarData& car : data->cars) {
    // For such a tier SetBoundsForTier would leave the bounds of the car before, and this car
    // would be measured against the wrong span.
    if (car.tier < 1 || car.tier > 5) continue;
    group->SetBoundsForTier(car.tier);
    // The two ends of a car's range: as sold, and with the highest upgrades.
    for (const StatGroup& stats : {car.stats, car.GetUpgradedStats(UpgradeVals::GetMax())}) {
      group->Set(stats);
      for (const StatDisplay* display : {group->power.Get(), group->weight.Get(), group->grip.Get(),
                                         group->gearbox.Get()}) {
        EXPECT_GE(Of(*display).main, 0) << "car " << car.id << " " << display->gameObject().name;
        EXPECT_LE(Of(*display).main, 1) << "car " << car.id << " " << display->gameObject().name;
      }
      ++shown;
    }
  }
  // Keeps the test from passing on an empty catalogue or one without usable tiers. More than 10
  // sets at two a car means at least six cars.
  EXPECT_GT(shown, 10);
}

// The main part ends at the lower of the old and the new value, and the change is drawn from
// there: a gain in the secondary part, a loss in the tertiary one. Weight 2850 less 120 gives
// 2730, so main is 630 / 1500 = 0.42 and the secondary part adds 0.08. Power 587 less 35 gives
// 552, so main is 117 / 305 and the tertiary part adds 35 / 305.
TEST_F(StatWidgetsTest, AChangeShowsAsAGainOrALossByWhichWayIsBetter) {
  group->SetBoundsForTier(3);
  const MenuSprites& sprites = MenuSprites::Instance();
  const engine::Color better{0.55f, 0.68f, 0.40f, 1}, worse{0.91f, 0.34f, 0.25f, 1};
  const struct {
    const char* what;
    ChangeableStatDisplay* display;
    int value, change;
    bool improvement;
    Parts parts;
  } cases[] = {
      {"weight -120, less is better", static_cast<ChangeableStatDisplay*>(group->weight.Get()), 2850, -120, true,
       {(2850.0f - 120 - 2100) / 1500, 120.0f / 1500, 0, (2850.0f - 120 - 2100) / 1500, 0}},
      {"power +35", static_cast<ChangeableStatDisplay*>(group->power.Get()), 587, 35, true,
       {152.0f / 305, 35.0f / 305, 0, 152.0f / 305, 0}},
      {"power -35", static_cast<ChangeableStatDisplay*>(group->power.Get()), 587, -35, false,
       {117.0f / 305, 0, 35.0f / 305, 117.0f / 305, 117.0f / 305}},
      {"gear change +40, less is better", static_cast<ChangeableStatDisplay*>(group->gearbox.Get()), 400, 40, false,
       {250.0f / 540, 0, 40.0f / 540, 250.0f / 540, 250.0f / 540}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.display->Set(c.value, c.change);
    EXPECT_TRUE(c.display->changeGroup->activeSelf());
    // The number is shown without its sign; colour and arrow tell a gain from a loss.
    EXPECT_EQ(c.display->changeDisplay->text(), std::to_string(std::abs(c.change)));
    EXPECT_EQ(c.display->changeDisplay->color(), c.improvement ? better : worse);
    EXPECT_EQ(c.display->labelDisplay->color(), c.improvement ? better : worse);
    // The arrow follows better or worse, not the direction of the number: weight going down by 120
    // shows the arrow up.
    EXPECT_EQ(c.display->changeArrowRenderer->sprite(), c.improvement ? sprites.arrowUp : sprites.arrowDown);
    const Parts parts = Of(*c.display);
    EXPECT_NEAR(parts.main, c.parts.main, 1e-4f);
    EXPECT_NEAR(parts.secondary, c.parts.secondary, 1e-4f);
    EXPECT_NEAR(parts.tertiary, c.parts.tertiary, 1e-4f);
    EXPECT_NEAR(parts.secondaryAt, c.parts.secondaryAt, 1e-4f) << "after the main part";
    // The place of the tertiary part matters only when it has a length, so the zeros given for it
    // in the two gains are not compared.
    if (c.parts.tertiary > 0) {
      EXPECT_NEAR(parts.tertiaryAt, c.parts.tertiaryAt, 1e-4f) << "after the main part";
    }
  }

  ChangeableStatDisplay& power = static_cast<ChangeableStatDisplay&>(*group->power);
  // The last change shown on power was the loss of 35, so its label still has the colour for worse
  // and its change group is visible. A change of 0 has to undo both. The value also gets a space
  // between the thousands, unlike the plain grip display, which wrote 16000 without one.
  power.Set(12500, 0);
  EXPECT_EQ(power.valueDisplay->text(), "12 500") << "in the game's number format";
  EXPECT_FALSE(power.changeGroup->activeSelf());
  EXPECT_EQ(power.labelDisplay->color(), engine::Color::White());
  EXPECT_FLOAT_EQ(Of(power).secondary, 0);
}

TEST_F(StatWidgetsTest, TheBadgeShowsACarOnceAndEmptiesWithoutACurrentCar) {
  CarData car;
  car.id = "7";
  car.displayName = "Falcon";
  car.tier = 2;
  car.ratingBase = 180;
  CarInfoDisplay* badge = Badge();
  const engine::RichTextLabel* rich = badge->carNameDisplayTMP->display->richText.Get();

  badge->SetCar(car);
  EXPECT_EQ(badge->rankDisplay->text(), "180");
  EXPECT_EQ(badge->tierPic->sprite(), MenuSprites::Instance().GetTierIcon(2));
  // A planted text that any redraw would overwrite, so finding it afterwards proves that the
  // second SetCar did nothing.
  badge->rankDisplay->SetText("altered");
  badge->SetCar(car);
  EXPECT_EQ(badge->rankDisplay->text(), "altered") << "the car already shown is left alone";

  // The case tested next depends on there being no current car, so this is made certain first.
  ASSERT_FALSE(CarManager::Instance().CurrentPlayerCar());
  badge->SetCurrentPlayerCar();
  // Rating, name and the remembered car are all emptied; only the tier icon is left from the car
  // shown before.
  EXPECT_EQ(badge->rankDisplay->text(), "");
  EXPECT_EQ(rich->text(), "");
  EXPECT_EQ(badge->currentCar, nullptr);
  EXPECT_EQ(badge->tierPic->sprite(), MenuSprites::Instance().GetTierIcon(2)) << "the tier icon stays";
}

// An owned car shows at its rating with its fitted upgrades, whenever it is
// asked for, even when it is the car shown; a press opens the garage over
// the screen, but not while a promotion is being watched.
TEST_F(StatWidgetsTest, TheBadgeShowsAnOwnedCarAtItsFittedRatingAndAPressOpensTheGarage) {
  auto data = std::make_shared<GameData>();
  data->cars = {FakeCarCollection::Car("8", 3, 250, 1240, "m2")};
  data->cars[0].displayName = "Hornet";
  GameData::SetInstance(data);
  SaveManager::Create();
  CarManager::Create();
  PlayerCar& owned = CarManager::Instance().AddPlayerCar("8");
  owned.SetAllUpgrades(5);
  const CarData* catalogue = CarManager::Instance().GetCar("8");
  ASSERT_TRUE(catalogue);
  // If the upgrades left the rating at 1240, the checks below could not tell the fitted rating
  // from the catalogue one.
  ASSERT_NE(owned.GetRating(), catalogue->ratingBase) << "the fixture's upgrades change nothing";

  CarInfoDisplay* badge = Badge();
  // The catalogue car is shown first, so that SetPlayerCar meets a badge already holding the same
  // car and must still replace 1240 with the fitted rating.
  badge->SetCar(*catalogue);
  EXPECT_EQ(badge->rankDisplay->text(), "1240");
  badge->SetPlayerCar(owned);
  EXPECT_EQ(badge->rankDisplay->text(), std::to_string(owned.GetRating()));
  EXPECT_EQ(badge->carNameDisplayTMP->display->richText->text(), "Hornet");
  EXPECT_EQ(badge->tierPic->sprite(), MenuSprites::Instance().GetTierIcon(3));
  // The badge points to the catalogue entry even for an owned car, so currentCar alone does not
  // tell which of the two ratings is shown.
  EXPECT_EQ(badge->currentCar, catalogue);
  badge->rankDisplay->SetText("altered");
  // Unlike SetCar, this overwrites the planted text although the car is the same, because an owned
  // car's rating depends on its upgrades and not on its id alone.
  badge->SetPlayerCar(owned);
  EXPECT_EQ(badge->rankDisplay->text(), std::to_string(owned.GetRating())) << "the owned car is always drawn again";

  MenuControl* menus = GameObject::Create("Menus")->AddComponent<RecordingMenus>();
  MenuControl::instance = menus;
  for (const PaneType type : {PaneType::Main, PaneType::Garage}) {
    Pane* pane = GameObject::Create("Pane")->AddComponent<Pane>();
    pane->type = type;
    menus->panes[type] = engine::Ref<Pane>(pane);
  }
  // The stack starts with the main pane, as if the badge were pressed on that screen.
  menus->paneStack.Push(menus->panes[PaneType::Main]);
  struct Press {
    bool watchingPromotion;
    PaneType shown;
  };
  // The press during a promotion comes first and must leave the main pane on top; the second
  // press, with the flag off, then opens the garage from that same state.
  for (const Press& press : {Press{true, PaneType::Main}, Press{false, PaneType::Garage}}) {
    GameSessionInfo::isViewingPromotion = press.watchingPromotion;
    badge->PressedAction();
    EXPECT_EQ(menus->GetCurrentPaneType(), press.shown) << "watching a promotion: " << press.watchingPromotion;
  }
  // The flag is static and outlasts the test, so it is left off for the tests that follow.
  GameSessionInfo::isViewingPromotion = false;
  // One entry is the main pane pushed by hand and the other the garage from the second press, so
  // the first press added nothing.
  EXPECT_EQ(menus->paneStack.Count(), 2) << "the garage opens over the screen, which stays below";
  // The instance is static too and was set by hand above, so it is cleared here and does not reach
  // the next test.
  MenuControl::instance.Reset();
}

}  // namespace
