// The tier pages: which pins a page shows by the player's progress, the
// online look, and where taps go.

#include "map/pages/map_tier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/pages/map_pages_rig.h"
#include "online/multiplayer_controller.h"

namespace {

using map_rig::MapPagesTest;

// Looks at the whole parent chain, so a pin whose own state is active still counts as hidden under
// an inactive itemsAnchor. A kind the page has no pin for also reads as not shown, so a false
// result does not tell a missing pin from a hidden one.
bool Shown(MapTier& page, MapItemType kind) {
  MapItem* item = page.GetItem(kind);
  return item && item->gameObject().activeInHierarchy();
}

// One row of the progress table. The four flags on the last line are compared only when pins is
// true; with the anchor hidden the test expects every pin to be hidden, whatever they say.
struct ProgressCase {
  const char* what;
  int32_t unlockedTier;
  bool tier2BossDone;
  int32_t page;
  bool pins;  // the page's anchor is shown
  bool limited, modified, master, boss;
};

class MapTierProgressTest : public MapPagesTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(MapTierProgressTest, ShowsThePinsItsProgressAllows) {
  const ProgressCase& c = GetParam();
  RaceManager::Instance().SetUnlockedTier(c.unlockedTier);
  // Filling the boss ladder up to MaxStep is what makes tier 2's boss count as beaten. Progress is
  // set before BuildPages, so the pages are made from it.
  if (c.tier2BossDone) Tier(2).bossRaceGroup.SetCurrentTotalStep(Tier(2).bossRaceGroup.MaxStep());
  BuildPages();
  MapTier& page = Page(c.page);
  EXPECT_EQ(page.itemsAnchor->gameObject().activeSelf(), c.pins);
  if (!c.pins) {
    // Whatever the pins' own states, none shows.
    for (const auto& [kind, item] : page.items) EXPECT_FALSE(Shown(page, kind)) << static_cast<int>(kind);
    return;
  }
  EXPECT_EQ(Shown(page, MapItemType::RaceLimited), c.limited);
  EXPECT_EQ(Shown(page, MapItemType::RaceModified), c.modified);
  EXPECT_EQ(Shown(page, MapItemType::RaceMaster), c.master);
  EXPECT_EQ(Shown(page, MapItemType::RaceBoss), c.boss);
}

// The two "tier 3 open" rows differ only in tier2BossDone, and only the master pin changes with
// it: reaching tier 3 is not enough to show it on page 2. The boss pin stays in both rows and is
// gone once all tiers are done, while the limited and modified pins remain.
INSTANTIATE_TEST_SUITE_P(
    Progress, MapTierProgressTest,
    ::testing::Values(ProgressCase{"tier above the unlocked one", 1, false, 2, false, false, false, false, false},
                      ProgressCase{"tier 2, its boss to beat", 2, false, 2, true, true, false, false, true},
                      ProgressCase{"tier 3 open, tier 2's boss beaten", 3, true, 2, true, true, true, false, true},
                      ProgressCase{"tier 3 open, but tier 2's boss not", 3, false, 2, true, true, false, false, true},
                      ProgressCase{"tier 1 alone", 1, false, 1, true, false, false, false, true},
                      ProgressCase{"all tiers done, page 1", 6, false, 1, true, true, false, true, false},
                      ProgressCase{"all tiers done, page 3", 6, false, 3, true, true, false, true, false}),
    [](const auto& info) {
      std::string name = info.param.what;
      // GoogleTest takes only letters, digits and underscores in a parameter's name, and no two
      // rows may end up with the same one. "tier 2, its boss to beat" becomes
      // "tier_2__its_boss_to_beat". The cast is there because isalnum is undefined for negative
      // char values.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(MapPagesTest, PinsOfClosedGroupsAndAClosedMechanicAreMadeHidden) {
  RaceManager::Instance().SetUnlockedTier(1);
  Tier(1).zoneRaceGroup.isUnlocked = false;
  Tier(1).influenceRaceGroup.isUnlocked = false;
  Tier(1).mechanicUnlocked = false;
  BuildPages();
  EXPECT_FALSE(Shown(Page(1), MapItemType::RaceZone));
  EXPECT_FALSE(Shown(Page(1), MapItemType::RaceInfluence));
  EXPECT_FALSE(Shown(Page(1), MapItemType::Mechanic));
  // The control for the three checks above: the page itself is open, so those pins are hidden by
  // their own closed groups and mechanic.
  EXPECT_TRUE(Shown(Page(1), MapItemType::RaceBoss));
  // Selecting a hidden pin shows it; the page's refresh leaves it so.
  Page(1).GetItem(MapItemType::RaceZone)->SetActive(true);
  // The zone group is still closed here, so this fixes that Refresh does not apply the group's
  // lock again. The mechanic's pin behaves differently and is set anew at each refresh, as the
  // next test shows.
  Page(1).Refresh();
  EXPECT_TRUE(Shown(Page(1), MapItemType::RaceZone));
}

// The tutorial opens tier 1's mechanic on a main-screen report, after the
// map's pages were made: the pin follows at the page's next refresh.
TEST_F(MapPagesTest, TheMechanicPinFollowsItsTierAtEveryRefresh) {
  RaceManager::Instance().SetUnlockedTier(1);
  Tier(1).mechanicUnlocked = false;
  BuildPages();
  // Starting from a locked build, the three values cover opening, closing and opening again, so a
  // pin that could only ever be switched on would fail.
  for (bool unlocked : {true, false, true}) {
    Tier(1).mechanicUnlocked = unlocked;
    Page(1).Refresh();
    EXPECT_EQ(Shown(Page(1), MapItemType::Mechanic), unlocked);
  }
}

TEST_F(MapPagesTest, OnlyTheFiveOnlineKindsWearTheOnlineBadge) {
  RaceManager::Instance().SetUnlockedTier(6);
  BuildPages();
  // Reads the badge's own state, not whether the pin can be seen. RaceMaster can therefore be
  // checked here although its pin is hidden on page 1 once all tiers are done. A missing pin or
  // badge counts as not badged.
  const auto badged = [this](MapItemType kind) {
    RaceMapItem* item = Page(1).GetRaceItem(kind);
    return item && item->multiplayer && item->multiplayer->activeSelf();
  };
  const MapItemType kinds[] = {MapItemType::RaceInfluence, MapItemType::RaceBoss,    MapItemType::RaceZone,
                               MapItemType::RaceModified,  MapItemType::RaceDaily,   MapItemType::RaceLimited,
                               MapItemType::RaceMaster};
  for (MapItemType kind : kinds) EXPECT_FALSE(badged(kind)) << "offline: " << static_cast<int>(kind);

  // The flag is static and would outlast this test, so it is put back at the end. The checks
  // between are EXPECTs, which do not leave the test early, so that last line is reached even when
  // one fails.
  MultiplayerController::SetIsInMultiplayerRace(true);
  Page(1).RefreshMultiplayerStatus();
  for (MapItemType kind : kinds) {
    const bool online = kind != MapItemType::RaceBoss && kind != MapItemType::RaceDaily;
    EXPECT_EQ(badged(kind), online) << static_cast<int>(kind);
  }
  MultiplayerController::SetIsInMultiplayerRace(false);
}

TEST_F(MapPagesTest, TheDailyPinCoolingDownIsGreyButStillSelects) {
  // A wait of 2 to the power 40 seconds cannot run out while the test runs. The shift is done in
  // 64 bits because it would overflow an int.
  DailyManager::Instance().SetCooldownSeconds(int64_t{1} << 40);
  BuildPages();
  RaceMapItem* daily = Page(1).GetRaceItem(MapItemType::RaceDaily);
  ASSERT_NE(daily, nullptr);
  EXPECT_TRUE(daily->grayedOut);
  EXPECT_TRUE(daily->buttonEnabled);
  // The grey look is carried by the picture's material, apart from buttonEnabled, which is why the
  // pin can be grey and still take the tap below.
  EXPECT_FLOAT_EQ(daily->pic->material()->GetFloat(RaceMapItem::PictureFactor), 1);
  daily->ButtonAction();
  EXPECT_EQ(pane->calls, std::vector<std::string>{"selected 4"});
}

TEST_F(MapPagesTest, TapsReachThePaneOnlyFromClickablePins) {
  BuildPages();
  RaceMapItem* boss = Page(1).GetRaceItem(MapItemType::RaceBoss);
  RaceMapItem* modified = Page(1).GetRaceItem(MapItemType::RaceModified);
  boss->ButtonAction();
  modified->SetClickable(false);
  modified->ButtonAction();
  // Comparing the whole list also proves that the tap on the unclickable modified pin added
  // nothing: the one entry comes from the boss.
  EXPECT_EQ(pane->calls, std::vector<std::string>{"selected 1"});
  // The mechanic's pin is no race: the pane hears nothing of it.
  Page(1).GetItem(MapItemType::Mechanic)->ButtonAction();
  EXPECT_EQ(pane->calls.size(), 1u);
  // GetItem finds the mechanic's pin, but GetRaceItem gives null for it, so callers have to check
  // the result for kinds that are not races.
  EXPECT_EQ(Page(1).GetRaceItem(MapItemType::Mechanic), nullptr);
}

}  // namespace
