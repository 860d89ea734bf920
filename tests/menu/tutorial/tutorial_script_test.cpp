// The tutorial's script in the menu scene: what each step says on the main
// screen and on the map, which races it opens, which buttons it holds back,
// and where its popups' buttons lead.

#include "menu/tutorial/script/tutorial_script.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "content/fake_car_collection.h"
#include "engine/assets/preferences.h"
#include "garage/dealer/dealer_pane.h"
#include "garage/mechanic/mechanic_pane.h"
#include "map/map_scene_rig.h"
#include "menu_scene/menu_scene_control.h"
#include "menu/panes/main_pane.h"
#include "player/profile_data.h"
#include "race/career/race.h"

namespace {

using map_test::MapSceneTest;
using map_test::Tier;
using S = TutorialStep;

// Adds two cars and some helpers to the map scene's fixture. The tests then open the real menu on
// a saved step and act by tapping popup buttons or showing panes.
class TutorialScriptTest : public MapSceneTest {
 protected:
  void SetUp() override {
    MapSceneTest::SetUp();
    // The tutorial's own cars, with a cheap tier-1 car to buy.
    auto data = std::const_pointer_cast<GameData>(GameData::instance());
    // These ids are the ones the script's races ask for: "10" is the player's car and "11" the
    // opponent's. Both are also for sale, at a price given in cash only.
    for (const char* id : {"10", "11"}) {
      CarData car = FakeCarCollection::Car(id, 1, 200, 100);
      car.buyable = true;
      car.price = Price(3400, 0);
      data->cars.push_back(car);
    }
    GameData::SetInstance(data);
    // The index is built from the extended list, so this has to follow the two additions.
    CarManager::Instance().IndexCatalog(data->cars, data->carColors, data->carDecalColors, data->manufacturers,
                                        data->decals);
  }
  // The menu opened on a save at that tutorial text, the script attached.
  static void OpenAt(const std::string& saved) {
    // The order matters: the step is loaded and the script installed before the menu opens,
    // because the main screen's first showing is what makes the script speak.
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, saved);
    TutorialManager::Instance().Load();
    TutorialScript::Install();
    OpenMenu();
  }
  static TutorialManager& Tutorial() { return TutorialManager::Instance(); }
  // Gives the unlocked groups of tier 1 as a set, so a comparison fails for a race too many as
  // well as for one too few.
  static std::set<RaceVariant> Unlocked() {
    std::set<RaceVariant> open;
    const RaceTier& tier = Tier(1);
    if (tier.zoneRaceGroup.isUnlocked) open.insert(RaceVariant::Zone);
    if (tier.influenceRaceGroup.isUnlocked) open.insert(RaceVariant::Influence);
    if (tier.bossRaceGroup.isUnlocked) open.insert(RaceVariant::Boss);
    if (tier.dailyRaceGroup.isUnlocked) open.insert(RaceVariant::Daily);
    return open;
  }
};

// One row says what the script does when a screen is shown at a saved step. Several steps appear
// once for the main screen and once for the map, as the word may belong to only one of them.
struct RuleCase {
  const char* saved;
  bool onMap;
  // The body of the tutorial popup on top, or none.
  const char* body;
  // Showing a word can itself move the step. Text 50 stays at ZoneRace on the main screen, but on
  // the map the intro popup moves it to ZoneRaceExplained.
  S stepAfter;
  // The tier-1 races the script has opened (limited and modified are always open).
  std::set<RaceVariant> unlocked;
  // Left empty, the map's selection is not checked, which is not the same as expecting none.
  std::optional<RaceVariant> selected = std::nullopt;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. It makes a failing row show its text and screen instead of raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.saved << (c.onMap ? " on the map" : " on main"); }

using V = RaceVariant;
const RuleCase kRules[] = {
    {"10.0.0.10.0", false, "tutorial_agent_youre_new", S::SoloRace, {}},
    {"30.0.0.10.0", false, "tutorial_agent_try_opponent", S::InitialOpponentRace, {}},
    {"31.0.0.10.0", false, "tutorial_agent_try_again", S::InitialOpponentRaceLost, {}},
    {"40.0.0.10.0", false, "tutorial_agent_buy_car", S::BuyCar, {}},
    {"50.0.0.10.0", false, nullptr, S::ZoneRace, {V::Zone}},
    {"50.0.0.10.0", true, "tutorial_agent_zone_race_intro", S::ZoneRaceExplained, {V::Zone}, V::Zone},
    {"52.0.0.10.0", false, nullptr, S::ZoneRaceWon, {V::Zone, V::Influence}},
    {"52.0.0.10.0", true, "tutorial_agent_boss_won", S::ZoneRaceWon, {V::Zone, V::Influence}},
    {"53.0.0.10.0", true, "tutorial_agent_boss_failed", S::ZoneRaceLost, {V::Zone, V::Influence}},
    {"60.0.0.10.0", true, "tutorial_agent_inf_race_intro", S::InfluenceRaceExplained, {V::Zone, V::Influence},
     V::Influence},
    {"62.0.0.10.0", false, "tutorial_agent_inf_race_won", S::InfluenceRaceWon, {}},
    {"70.0.10.10.0", true, nullptr, S::BossRace, {V::Zone, V::Influence, V::Boss}, V::Boss},
    {"74.0.10.10.0", false, nullptr, S::ZeroRacesAfterRanking, {V::Zone, V::Influence, V::Boss}},
    {"90.0.10.10.0", true, "tutorial_agent_daily_race_intro", S::DailyRaceExplained,
     {V::Zone, V::Influence, V::Boss, V::Daily}},
    {"100.40.40.40.40", true, nullptr, S::TutorialFinished, {V::Zone, V::Influence, V::Boss, V::Daily}},
};

// The base already derives from the GoogleTest fixture, so only the parameter interface is added.
class TutorialRuleTest : public TutorialScriptTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(TutorialRuleTest, EachStepSaysItsWordOnItsScreenAndOpensItsRaces) {
  const RuleCase& c = GetParam();
  OpenAt(c.saved);
  if (c.onMap) {
    // The main screen's own word closed first, as the player would.
    PopupManager::ClearAll();
    OpenMap();
  }
  // With no popup expected, the body must be empty and the count 0. With one expected, the count
  // also catches a second popup underneath it.
  EXPECT_EQ(TopPopupBody(), c.body ? c.body : "");
  EXPECT_EQ(PopupManager::Count(), c.body ? 1 : 0);
  EXPECT_EQ(Tutorial().Step(), c.stepAfter);
  EXPECT_EQ(Unlocked(), c.unlocked);
  if (c.selected) {
    // Stops the test here if nothing is selected, as the next line dereferences the selection.
    ASSERT_TRUE(Map().currentChosenRace);
    EXPECT_EQ(Map().currentChosenRace->Variant(), *c.selected);
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialRuleTest, ::testing::ValuesIn(kRules));

TEST_F(TutorialScriptTest, MainShownTwiceQuicklyAtTheStartOpensOnePopupAndItsButtonStartsTheSoloRace) {
  OpenAt("10.0.0.0.0");
  ASSERT_EQ(TopPopupBody(), "tutorial_agent_youre_new");
  EXPECT_EQ(Tutorial().Step(), S::SoloRace);
  // Reports the main screen as shown a second time while its popup is still open. The script must
  // neither stack another popup nor move the step.
  MenuControl::instance->PaneShown(*MenuControl::instance->mainPane);
  EXPECT_EQ(PopupManager::Count(), 1) << "the second report found the popup open";
  EXPECT_EQ(Tutorial().Step(), S::SoloRace);

  TapPopupButton("popup_okay");
  ASSERT_TRUE(Race::current);
  EXPECT_EQ(Race::current->Variant(), RaceVariant::Tutorial);
  // The race's data is of tier 4, not of tier 1, whose groups the other tests look at.
  EXPECT_EQ(Race::current->raceData->Tier(), 4);
  EXPECT_FALSE(Race::current->opponent) << "the solo race has nobody to race";
  EXPECT_EQ(Race::current->playerCarParams.id, "10");
  EXPECT_EQ(Race::current->playerCarParams.upgradeLevels.GetTotal(), 0);
}

TEST_F(TutorialScriptTest, TheOpponentRaceIsTheTutorialCarWithNitrousAgainstCarEleven) {
  OpenAt("30.0.0.0.0");
  TapPopupButton("popup_okay");
  ASSERT_TRUE(Race::current);
  ASSERT_TRUE(Race::current->opponent && Race::current->opponent->carParams);
  EXPECT_EQ(Race::current->opponent->carParams->id, "11");
  // One level, in the fourth place, is the nitrous. The solo race is driven with a total of 0.
  EXPECT_EQ(Race::current->playerCarParams.upgradeLevels, UpgradeVals(0, 0, 0, 1, 0, 0, 0));
}

TEST_F(TutorialScriptTest, ALostOpponentRaceDeclinedSendsThePlayerOnToBuyACar) {
  OpenAt("31.0.0.0.0");
  // Declining another try leads to the same BuyCar step as winning the race would, so a player who
  // keeps losing is not stuck.
  TapPopupButton("popup_no_thanks");
  EXPECT_EQ(Tutorial().Step(), S::BuyCar);
  EXPECT_EQ(TopPopupBody(), "tutorial_agent_buy_car") << "the script ran again on the main screen";
}

// The first car's cash comes once: a restart at step 41 offers the dealer
// again without a second grant.
TEST_F(TutorialScriptTest, TheFirstCarsCashIsGrantedOnceHoweverOftenThePlayerIsSentToTheDealer) {
  struct Case {
    const char* saved;
    int32_t granted;
  };
  for (const Case& c : {Case{"40.0.0.0.0", TutorialManager::FirstCarCash}, Case{"41.0.0.0.0", 0}}) {
    SCOPED_TRACE(c.saved);
    // Both totals are read before the menu opens, so cash granted at any point up to the tap would
    // show. They are read anew for each row because the second starts with the first row's grant.
    const int32_t cash = PlayerData::Cash();
    const int64_t lifetime = ProfileData::TotalCash();
    OpenAt(c.saved);
    ASSERT_EQ(TopPopupBody(), "tutorial_agent_buy_car");
    TapPopupButton("popup_okay");
    EXPECT_EQ(PlayerData::Cash(), cash + c.granted);
    EXPECT_EQ(ProfileData::TotalCash(), lifetime + c.granted);
    EXPECT_EQ(Tutorial().Step(), S::BuyCarReceivedMoney);
    // Both rows end with the same saved text. Having 41 in the save is what stops a later start
    // from granting the cash again: the second row begins there and gets 0.
    EXPECT_EQ(SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey), "41.0.0.0.0");
    ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::CarShop; })) << "the dealer never showed";
    EXPECT_EQ(MenuControl::instance->paneStack.Count(), 2) << "the main screen stays under the dealer";
  }
}

TEST_F(TutorialScriptTest, BuyingTheFirstCarHoldsEveryOtherButtonAndTheBackKeyUntilThePurchase) {
  OpenAt("40.0.0.0.0");
  TapPopupButton("popup_okay");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::CarShop; }));
  // Goes through the script's own list, so an action added to it is covered here without a change
  // to the test.
  for (const std::string& action : TutorialScript::BuyCarActions())
    EXPECT_FALSE(TutorialManager::IsActionRestricted(action)) << action;
  for (const char* action : {"escape", "main_play", "show_map", "Buy_car", ""})
    EXPECT_TRUE(TutorialManager::IsActionRestricted(action)) << action;
  EscapeButtonHandler::EscapePressed();
  // Gives a pane change time to begin, as a check straight after the key press could pass before
  // anything had moved.
  Frames(30);
  EXPECT_EQ(Top(), PaneType::CarShop) << "the back key is held";

  DealerPane& dealer = *MenuControl::instance->dealerPane;
  ASSERT_TRUE(dealer.currentCar);
  // The dealer may open on a car the player already owns, which could not be bought. This steps on
  // at most five times, so a catalog of owned cars ends at the assertion below and not in an
  // endless loop.
  for (int i = 0; i < 5 && CarManager::Instance().IsCarOwned(dealer.currentCar->id); ++i) dealer.ChangeCar(1);
  ASSERT_FALSE(CarManager::Instance().IsCarOwned(dealer.currentCar->id));
  dealer.BuyWithCashAction();
  TapPopupButton("popup_buy");
  Frames(2);
  // The purchase moves the main step from 41 to 50, which is ZoneRace.
  EXPECT_EQ(Tutorial().Step(), S::ZoneRace);
  EXPECT_TRUE(Tutorial().allowedActions.empty()) << "the purchase's refresh freed the buttons";
  EXPECT_FALSE(TutorialManager::IsActionRestricted("escape"));
  // The same key press as before, now expected to work. It shows that the earlier one was stopped
  // by the restriction and not by the pane.
  EscapeButtonHandler::EscapePressed();
  EXPECT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; })) << "the back key works again";
}

TEST_F(TutorialScriptTest, TheStreetRacesWordOnTheMapLeadsToTheRankingRaceExplained) {
  OpenAt("52.0.0.10.0");
  EXPECT_EQ(PopupManager::Count(), 0) << "nothing said on the main screen";
  OpenMap();
  ASSERT_EQ(TopPopupBody(), "tutorial_agent_boss_won");
  // Closing this word moves the tutorial on to the ranking race and runs the script again with the
  // map still open. The next popup therefore appears without the map being shown anew.
  TapPopupButton("popup_okay");
  EXPECT_EQ(TopPopupBody(), "tutorial_agent_inf_race_intro") << "the script ran again for the map";
  EXPECT_EQ(Tutorial().Step(), S::InfluenceRaceExplained);
  ASSERT_TRUE(Map().currentChosenRace);
  EXPECT_EQ(Map().currentChosenRace->Variant(), RaceVariant::Influence);
}

// The word on a lost street race is taken once: after it the game is killed
// (the store read back from disk) and started again, and the map goes on to
// the ranking race instead of consoling the player again.
TEST_F(TutorialScriptTest, TheStreetRacesWordIsSaidOnceAndNotAgainAfterARestart) {
  OpenAt("53.0.0.10.0");
  OpenMap();
  ASSERT_EQ(TopPopupBody(), "tutorial_agent_boss_failed");
  TapPopupButton("popup_okay");
  // Saving is delayed, so the test must outlast the delay before reading from disk. At 60 frames a
  // second, a delay of 2 seconds would give 150 frames, the last 30 being a margin.
  Frames(static_cast<int>(SaveManager::saveDelay * 60) + 30);
  // The reload goes from the bottom up: the preferences from disk, then the save manager, then the
  // tutorial. In another order a later layer would read values still held from before the restart.
  engine::Preferences::ReloadForTests();
  SaveManager::Instance().Load();
  TutorialManager::Instance().Load();
  EXPECT_EQ(Tutorial().Step(), S::InfluenceRace);
  // Removes popups left from before the restart, so that the top one below can only come from the
  // new run.
  PopupManager::ClearAll();
  OpenMenu();
  OpenMap();
  EXPECT_EQ(TopPopupBody(), "tutorial_agent_inf_race_intro");
}

TEST_F(TutorialScriptTest, AWonRankingRaceIsCongratulatedTwiceAndThenTheBossRaceComes) {
  OpenAt("62.0.0.10.0");
  // The first button only brings up the second word, and the step stays at InfluenceRaceWon. It is
  // the second popup's button that moves on to BossRace and starts the mechanic's side tutorial at
  // 10.
  TapPopupButton("popup_ok");
  ASSERT_EQ(TopPopupBody(), "tutorial_agent_after_first_zone_race");
  EXPECT_EQ(Tutorial().Step(), S::InfluenceRaceWon);
  TapPopupButton("popup_okay");
  EXPECT_EQ(Tutorial().Step(), S::BossRace);
  EXPECT_EQ(Tutorial().mechanicStep, 10);
}

TEST_F(TutorialScriptTest, TheUpgradeScreenOpenedFirstMarksTheUpgradesExplainedWithoutAWord) {
  OpenAt("50.0.0.10.0");
  // No race has been lost yet, so the upgrade step goes from 0 straight to 20, past the 10 that a
  // lost race would set. The main step stays at 50.
  MenuControl::instance->ShowPane(PaneType::Upgrades, true);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Upgrades; }));
  EXPECT_EQ(Tutorial().upgradeStep, 20);
  EXPECT_EQ(PopupManager::Count(), 0);
  EXPECT_EQ(SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey), "50.20.0.10.0");
}

TEST_F(TutorialScriptTest, TheMechanicIntroducesHimselfOnlyOnHisPowerBoostScreen) {
  OpenAt("70.0.10.10.0");
  int stepChanges = 0;
  // The counter runs from before the fuel visit to the end, so the single change expected below
  // covers both visits and the way back.
  engine::Subscription counted = TutorialManager::StepChangedEvent.Subscribe([&stepChanges] { ++stepChanges; });
  // Both visits show the same pane type and differ only in the mode, so the script has to look at
  // the mode to decide whether the mechanic speaks.
  MenuControl::instance->ShowMechanic(MechanicPaneMode::Fuel);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Mechanic; }));
  EXPECT_EQ(PopupManager::Count(), 0) << "no word at the fuel station";
  EXPECT_EQ(Tutorial().mechanicStep, 10);
  MenuControl::instance->GoBack();
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }));

  MenuControl::instance->ShowMechanic(MechanicPaneMode::Race);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Mechanic; }));
  EXPECT_EQ(TopPopupBody(), "tutorial_mechanic_intro");
  EXPECT_EQ(Tutorial().mechanicStep, 20);
  EXPECT_EQ(stepChanges, 1);
}

TEST_F(TutorialScriptTest, SkippingTheTutorialGrantsTheCarsCashOpensTheTierAndEndsEverySideTutorial) {
  // Set before the menu opens, because the popup with the button to decline is built as the main
  // screen first shows.
  TutorialManager::Instance().skipOffered = true;
  OpenAt("10.0.0.0.0");
  const int32_t cash = PlayerData::Cash();
  TapPopupButton("popup_no_thanks");
  EXPECT_EQ(PlayerData::Cash(), cash + TutorialManager::FirstCarCash);
  EXPECT_TRUE(Tutorial().IsDone());
  // The main step goes to 100 and the four side steps to 40, their finished value. With the side
  // steps left at 0, their own explanations could still start later.
  EXPECT_EQ(SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey), "100.40.40.40.40");
  EXPECT_EQ(Unlocked(), (std::set<RaceVariant>{V::Zone, V::Influence, V::Boss, V::Daily}));
}

}  // namespace
