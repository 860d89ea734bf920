// The pins: the street pin's stars, the picture and its scale, the bob of the
// chosen pin, the grey looks, the online badge's spinners, and what each pin
// writes from its group.

#include "map/pages/race_map_item.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/world/log.h"
#include "engine/world/time.h"
#include "map/pages/boss_race_map_item.h"
#include "map/pages/map_pages_rig.h"
#include "map/pages/mechanic_map_item.h"
#include "map/pages/ranking_race_map_item.h"
#include "map/pages/street_race_map_item.h"
#include "menu/displays/loading_spinner.h"
#include "menu/pictures/menu_sprites.h"
#include "support/engine_fixture.h"
#include "online/multiplayer_controller.h"

namespace {

using map_rig::MapPagesTest;

// SetUp leaves the pages unbuilt, so each test first shapes the tiers, the player's car or the
// save and only then calls BuildPages(). What a pin takes from its group while it is built would
// not follow a later change.
class MapItemsTest : public MapPagesTest {
 protected:
  // The current car, owned, of catalogue car `carId`.
  static int32_t OwnCar(const std::string& carId) {
    // The car's own time is handed back as the base for target times. Cases add a margin to it, so
    // they hold whatever time the simulator works out for the car.
    PlayerCar& car = CarManager::Instance().AddPlayerCar(carId);
    CarManager::Instance().SetCurrentPlayerCarId(carId);
    return car.GetSimdQuarterTime();
  }
  // Reads the grey factor from the material of the pin's picture: 0 is full colour, 1 is grey.
  static float GreyOf(const RaceMapItem& item) { return item.pic->material()->GetFloat(RaceMapItem::PictureFactor); }
};

// A positive margin means the car beats the target by that many milliseconds, a negative one that
// it is too slow. With the rig's thresholds a race counts as winnable from 251 ms upwards.
struct StarCase {
  const char* what;
  const char* carId;  // none: no current car
  int32_t page;
  int32_t amateurMargin, proMargin;  // target minus the car's time, ms
  int stars;
};

class StreetStarsTest : public MapItemsTest, public ::testing::WithParamInterface<StarCase> {};

// The targets are written before the build because the stars shown are set while the pages are
// built; nothing here refreshes them afterwards. Both the computed count and the star objects that
// are really active are checked, so a pin that counts right but shows wrong fails too.
TEST_P(StreetStarsTest, CountTheRanksTheCarCanHopeToWin) {
  const StarCase& c = GetParam();
  // Without a current car there is no time to start from, so any plausible value will do: that
  // case expects one star even with margins of 5000.
  int32_t carTime = 14000;
  if (c.carId) carTime = OwnCar(c.carId);
  ZoneRaceGroup& street = Tier(c.page).zoneRaceGroup;
  street.GetRace(ZoneRank::Amateur)->targetTime = carTime + c.amateurMargin;
  street.GetRace(ZoneRank::Pro)->targetTime = carTime + c.proMargin;
  BuildPages();
  auto* pin = dynamic_cast<StreetRaceMapItem*>(Page(c.page).GetRaceItem(MapItemType::RaceZone));
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->StarCount(), c.stars);
  int shown = 0;
  for (const auto& star : pin->stars) shown += star->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, c.stars);
}

// One star is the floor, and each rank that is not impossible adds one. With margins of 600 and
// 250, Amateur passes and Pro sits exactly on the impossible limit, which gives 2; raising Pro to
// 300 gives 3. The first case shows that a car below the page's tier keeps one star whatever its
// margins.
INSTANTIATE_TEST_SUITE_P(
    Stars, StreetStarsTest,
    ::testing::Values(StarCase{"lower_tier_car_however_fast", "7", 2, 5000, 5000, 1},
                      StarCase{"pro_difficult", "7", 1, 5000, 300, 3},
                      StarCase{"pro_easy", "8", 2, 5000, 5000, 3},
                      StarCase{"pro_impossible_amateur_not", "7", 1, 600, 250, 2},
                      StarCase{"both_impossible", "7", 1, 100, -100, 1},
                      StarCase{"no_current_car", nullptr, 1, 5000, 5000, 1}),
    [](const auto& info) { return std::string(info.param.what); });

// Car 7 is owned and made current first, so the single star can't come from an empty garage. It
// has to come from the stored name leading to no owned car.
TEST_F(MapItemsTest, AStoredCarThatIsNotOwnedRatesAsNoCar) {
  OwnCar("7");
  // A save that names a car the player no longer has.
  SaveManager::Instance().SetString("CurrentPlayerCar", "8");
  // Car 8 is in the rig's catalogue but was never added to the player's cars, so loading it leaves
  // the current car null.
  CarManager::Instance().LoadCurrentPlayerCar();
  ASSERT_EQ(CarManager::Instance().CurrentPlayerCar(), nullptr);
  BuildPages();
  auto* pin = dynamic_cast<StreetRaceMapItem*>(Page(1).GetRaceItem(MapItemType::RaceZone));
  EXPECT_EQ(pin->StarCount(), 1);
}

// Neighbouring stars stand 20 apart and the row is centred on 0, so star i of n is at 20 * (i - (n
// - 1) / 2). For two stars that is -10 and 10.
TEST_F(MapItemsTest, StarsStandInARowCentredOnThePin) {
  BuildPages();
  auto* pin = dynamic_cast<StreetRaceMapItem*>(Page(1).GetRaceItem(MapItemType::RaceZone));
  const struct {
    int n;
    std::vector<float> xs;
  } rows[] = {{3, {-20, 0, 20}}, {2, {-10, 10}}, {1, {0}}, {0, {}}};
  // The rows run from three stars down to none on the same pin, so each pass must also hide a star
  // that the pass before it showed.
  for (const auto& row : rows) {
    pin->SetStars(row.n);
    for (size_t i = 0; i < pin->stars.size(); ++i) {
      const bool shown = i < row.xs.size();
      EXPECT_EQ(pin->stars[i]->activeSelf(), shown) << row.n << " stars, star " << i;
      if (shown) {
        EXPECT_FLOAT_EQ(pin->stars[i]->transform().localPosition().x, row.xs[i]) << row.n;
      }
    }
  }
}

// Steps and position are set before the build, since the pins copy them from their groups at that
// point.
TEST_F(MapItemsTest, PinsTakeTheirPlaceNameAndLadderFromTheirGroup) {
  Tier(1).influenceRaceGroup.SetCurrentStep(1);  // a ladder of 3: the player stands 3rd
  Tier(1).bossRaceGroup.SetCurrentTotalStep(3);  // the second boss, one of its two races won
  Tier(1).zoneRaceGroup.mapPosition = {-150, 120};
  BuildPages();
  RaceMapItem* street = Page(1).GetRaceItem(MapItemType::RaceZone);
  EXPECT_FLOAT_EQ(street->transform().localPosition().x, -150);
  EXPECT_FLOAT_EQ(street->transform().localPosition().y, 120);
  // The rig's text table has an entry for this id, so the street pin uses it; the ladder pin below
  // has none and falls back.
  EXPECT_EQ(street->nameDisplay->id, "map_label_zone_maponly");
  // No map text for the ladder: the name of its current race.
  RaceMapItem* ranking = Page(1).GetRaceItem(MapItemType::RaceInfluence);
  EXPECT_EQ(ranking->nameDisplay->id, Tier(1).influenceRaceGroup.GetCurrentNameId());
  EXPECT_EQ(dynamic_cast<RankingRaceMapItem*>(ranking)->positionDisplay->text(), "3rd");
  auto* boss = dynamic_cast<BossRaceMapItem*>(Page(1).GetRaceItem(MapItemType::RaceBoss));
  // Total step 3 is the first boss's two races plus one won against the second, so one box is
  // ticked. The loop counts active boxes only, as the pin may hold more than it shows.
  EXPECT_EQ(boss->checkboxes->checkedCount, 1);
  int boxes = 0;
  for (const auto& box : boss->checkboxes->checkboxes) boxes += box->activeSelf() ? 1 : 0;
  EXPECT_EQ(boxes, 2);
}

TEST_F(MapItemsTest, OnlyTheGroupsOwnRivalPictureIsDrawnLarger) {
  Tier(1).modifiedGroup.mapPicId = "rivalrace_5";
  // The boss ladder's current race carries a picture of its own: the group's
  // stored id decides.
  Tier(1).bossRaceGroup.races.front()->picIdOverride = "rivalrace_5";
  Tier(1).bossRaceGroup.mapPicId = "map_boss";
  Tier(1).zoneRaceGroup.mapPicId.reset();
  // SetUp registered pictures for the ids it had set itself. The ids changed above need a second
  // registration before the pins look them up.
  RegisterMapPictures(RaceManager::Instance().GetTierDatas());
  BuildPages();
  // A picture is the first child under the pin's holder. An empty holder yields null, which lets
  // the street pin's missing picture be tested without reaching for a child that isn't there.
  const auto picture = [this](MapItemType kind) -> engine::Transform* {
    engine::Transform& holder = Page(1).GetRaceItem(kind)->pic->transform();
    return holder.childCount() > 0 ? holder.GetChild(0) : nullptr;
  };
  ASSERT_NE(picture(MapItemType::RaceModified), nullptr);
  EXPECT_EQ(picture(MapItemType::RaceModified)->gameObject().name, "rivalrace_5_big");
  EXPECT_FLOAT_EQ(picture(MapItemType::RaceModified)->localScale().x, 1.6f);
  EXPECT_FLOAT_EQ(picture(MapItemType::RaceModified)->localPosition().y, -23);
  ASSERT_NE(picture(MapItemType::RaceBoss), nullptr);
  EXPECT_EQ(picture(MapItemType::RaceBoss)->gameObject().name, "rivalrace_5_big");
  // The boss pin shows the same picture as the rival pin but at plain scale, because its group's
  // stored id is map_boss and only its race names the rival picture.
  EXPECT_FLOAT_EQ(picture(MapItemType::RaceBoss)->localScale().x, 1);
  // No picture id: no picture at all.
  EXPECT_EQ(picture(MapItemType::RaceZone), nullptr);
  EXPECT_EQ(Page(1).GetRaceItem(MapItemType::RaceZone)->pic->sprite(), nullptr);
}

TEST_F(MapItemsTest, TheChosenPinBobsFromWhereItWasChosenAndRestsWhenLetGo) {
  BuildPages();
  RaceMapItem* pin = Page(1).GetRaceItem(MapItemType::RaceInfluence);
  // Kept as a copy taken before the bob starts, since the pin's own position changes with each
  // frame from here on.
  const engine::Vector3 rest = pin->transform().localPosition();
  pin->ToggleAnim(true);
  const float started = pin->animStartTime;
  engine::Engine::Run(20);
  // Again while it bobs: the same phase.
  pin->ToggleAnim(true);
  // Starting the phase afresh would make a bobbing pin jump back to its rest height whenever it
  // was chosen again.
  EXPECT_FLOAT_EQ(pin->animStartTime, started);
  engine::Engine::Step();
  const float t = static_cast<float>(engine::Time::time()) - started;
  // The height follows 10 * sin(3t) around the rest position. At t = 0.35 s, for instance, that is
  // about 8.7 above it. The time is read after the step so that it matches the frame that placed
  // the pin.
  EXPECT_NEAR(pin->transform().localPosition().y, rest.y + 10 * std::sin(3 * t), 1e-3f);
  EXPECT_FLOAT_EQ(pin->transform().localPosition().x, rest.x);
  pin->ToggleAnim(false);
  // Letting go restores the height at once, before another frame runs; the frames after it show
  // that no bob is left over.
  EXPECT_FLOAT_EQ(pin->transform().localPosition().y, rest.y);
  engine::Engine::Run(5);
  EXPECT_FLOAT_EQ(pin->transform().localPosition().y, rest.y);
}

// SetClickable(false) greys the limited pin but not the daily one, which turns grey only through
// SetGrayedOut.
TEST_F(MapItemsTest, AnUnclickablePinTurnsGreyButTheDailyPinKeepsItsColour) {
  BuildPages();
  RaceMapItem* daily = Page(1).GetRaceItem(MapItemType::RaceDaily);
  RaceMapItem* limited = Page(1).GetRaceItem(MapItemType::RaceLimited);
  daily->SetClickable(false);
  limited->SetClickable(false);
  EXPECT_FLOAT_EQ(GreyOf(*daily), 0);
  EXPECT_FLOAT_EQ(GreyOf(*limited), 1);
  limited->SetClickable(true);
  EXPECT_FLOAT_EQ(GreyOf(*limited), 0);
  daily->SetGrayedOut(true);
  EXPECT_FLOAT_EQ(GreyOf(*daily), 1);
  // The model under the pin greys with it.
  engine::MeshRenderer* model = daily->pic->gameObject().GetComponentInChildren<engine::MeshRenderer>();
  ASSERT_NE(model, nullptr);
  EXPECT_FLOAT_EQ(model->material()->GetFloat(RaceMapItem::ModelFactor), 1);
}

// The count is read when the pin becomes active, so a change made while it shows needs it switched
// off and on again. At 0 the whole group is hidden.
TEST_F(MapItemsTest, TheMechanicsPinShowsTheBoostedRacesLeftEachTimeItShows) {
  PlayerData::SetMechanicRaces(3);
  BuildPages();
  auto* mechanic = dynamic_cast<MechanicMapItem*>(Page(1).GetItem(MapItemType::Mechanic));
  ASSERT_NE(mechanic, nullptr);
  EXPECT_TRUE(mechanic->raceGroup->activeSelf());
  EXPECT_EQ(mechanic->raceDisplay->text(), "3");
  PlayerData::SetMechanicRaces(0);
  mechanic->SetActive(false);
  mechanic->SetActive(true);
  EXPECT_FALSE(mechanic->raceGroup->activeSelf());
}

TEST_F(MapItemsTest, SpinnersStopOnlyOnceTheirTiersLeaderboardsAreIn) {
  // A locked tier's page has no pins, so tier 3 must be open before the build for its spinner to
  // exist.
  RaceManager::Instance().SetUnlockedTier(3);
  MultiplayerController::SetIsInMultiplayerRace(true);
  MultiplayerController::SetLoadedLeaderboards(2);
  BuildPages();
  const auto spinning = [this](int32_t tier) {
    RaceMapItem* pin = Page(tier).GetRaceItem(MapItemType::RaceInfluence);
    // The true argument includes inactive objects in the search; without it a stopped spinner
    // would not be found and the result would be null.
    return pin->multiplayer->GetComponentInChildren<LoadingSpinner>(true)->gameObject().activeSelf();
  };
  EXPECT_FALSE(spinning(1));
  EXPECT_FALSE(spinning(2));
  EXPECT_TRUE(spinning(3));
  // Nothing changes for tier 0, nor while online play is off.
  RaceMapItem* third = Page(3).GetRaceItem(MapItemType::RaceInfluence);
  third->CheckMultiplayerLoadStatus(0);
  MultiplayerController::SetLoadedLeaderboards(3);
  MultiplayerController::SetIsInMultiplayerRace(false);
  // Three leaderboards are now in, which would stop tier 3's spinner, but with online play off the
  // call leaves it alone. The same call with the flag on then stops it.
  third->CheckMultiplayerLoadStatus(3);
  EXPECT_TRUE(spinning(3));
  MultiplayerController::SetIsInMultiplayerRace(true);
  third->CheckMultiplayerLoadStatus(3);
  EXPECT_FALSE(spinning(3));
  // The flag is static and the rig's SetUp does not set it, so it is put back for later tests.
  MultiplayerController::SetIsInMultiplayerRace(false);
}

}  // namespace

namespace {

// The shipped content: every picture a pin can show, at any step of its
// ladder, has its generated map picture.
class ShippedMapPicturesTest : public EngineTest {};

TEST_F(ShippedMapPicturesTest, EveryPictureAPinCanShowIsRegistered) {
  ASSERT_TRUE(GameData::Init());
  std::vector<RaceTier>& tiers = GameData::instance()->raceTiers;
  ASSERT_EQ(tiers.size(), 5u);
  menu_pictures::Register();
  RegisterMapPictures(tiers);
  engine::LogCapture log;
  int pictures = 0;
  // An empty id means the pin shows no picture and is skipped. Only real ids are counted, so the
  // total at the end proves that lookups took place.
  const auto expectPicture = [&pictures](const std::string& id) {
    if (id.empty()) return;
    ++pictures;
    EXPECT_NE(MenuSprites::Instance().GetMapGameObject(id, false), nullptr) << id;
  };
  for (RaceTier& tier : tiers) {
    SCOPED_TRACE("tier " + std::to_string(tier.Tier()));
    for (RaceGroupBase* group : tier.Groups()) expectPicture(group->MapPicId());
    // The groups above were asked at their starting steps. A ladder's picture can change with its
    // step, so this one is asked again at its end and the boss ladder at each step below its
    // maximum.
    tier.influenceRaceGroup.SetCurrentStep(tier.influenceRaceGroup.MaxStep());
    expectPicture(tier.influenceRaceGroup.MapPicId());
    for (int32_t step = 0; step < tier.bossRaceGroup.MaxStep(); ++step) {
      tier.bossRaceGroup.SetCurrentTotalStep(step);
      expectPicture(tier.bossRaceGroup.MapPicId());
    }
  }
  EXPECT_GT(pictures, 5 * 9);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "a picture is missing";
}

}  // namespace
