/*
 * Loads GameData from the shipped document, from a small fixture and from inline XML, and checks
 * the record that results. The tests separate reading, which fills the fields and initialises the
 * cars, from Setup, which prepares the race groups and number formats; Init does both and also
 * creates the viewers under the persistent anchor. Other tests cover the defaults for absent
 * elements, the documents that are refused and the look-ups at their limits. GameData::instance()
 * is shared state, so the order of Init, LoadFromXML and the checks within a test matters.
 */
#include "content/game_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/file_manager.h"
#include "core/game_data_viewer.h"
#include "core/persistent_anchor.h"
#include "core/player_car_viewer.h"
#include "engine/assets/resources.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "support/engine_fixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

std::string Fixture() { return *FileManager::ReadAllText("tests/fixtures/gamedata.xml"); }

// The anchor's children of that name.
int CountUnderAnchor(std::string_view name) {
  // Counts matches instead of stopping at the first, so that a viewer created twice is noticed.
  int count = 0;
  for (engine::Transform* child : PersistentAnchor::Get().Children())
    if (child->gameObject().name == name) ++count;
  return count;
}

class GameDataTest : public EngineTest {};

// Checks the real content for broken references as well as for size: cars to makers and decals,
// opponents and limited races to cars, and colour ids to the colour table. A content edit that
// leaves an id dangling fails here.
TEST_F(GameDataTest, TheShippedDocumentLoadsWithNoErrorAndHoldsACompleteCareer) {
  LogCapture capture;
  ASSERT_TRUE(GameData::Init());
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
  const GameData& data = *GameData::instance();

  ASSERT_EQ(data.raceTiers.size(), 5u);
  for (const RaceTier& tier : data.raceTiers) {
    SCOPED_TRACE(tier.Tier());
    EXPECT_GE(tier.influenceRaceGroup.races.size(), 2u);
    EXPECT_EQ(tier.zoneRaceGroup.races.size(), 3u);
    EXPECT_EQ(tier.bossRaceGroup.races.size(), 9u);
    EXPECT_GE(tier.dailyRaceGroup.races.size(), 1u);
    EXPECT_GE(tier.modifiedGroup.races.size(), 2u);
    EXPECT_GE(tier.limitedRaceGroup.races.size(), 2u);
    EXPECT_GE(tier.masterRaceGroup.races.size(), 2u);
    for (const std::string& picture : tier.bossRaceGroup.bossPicIds) EXPECT_FALSE(picture.empty());
  }
  EXPECT_GE(data.raceTiers[0].dailyRaceGroup.races.size(), 7u);

  // The ids are collected into sets first, so that the loops below can test each reference with a
  // single count call.
  std::set<std::string> carIds;
  for (const CarData& car : data.cars) carIds.insert(car.id);
  std::set<std::string> makerIds;
  for (const Manufacturer& maker : data.manufacturers) makerIds.insert(maker.id);
  std::set<std::string> decalIds;
  for (const DecalData& decal : data.decals) decalIds.insert(decal.id);
  EXPECT_GE(carIds.size(), 25u);
  for (const char* id : {"8", "10", "11", "51"}) EXPECT_TRUE(carIds.count(id)) << id;
  // A set drops repeats, so equal sizes prove that no two cars share an id.
  EXPECT_EQ(carIds.size(), data.cars.size());
  for (const CarData& car : data.cars) {
    SCOPED_TRACE(car.id);
    EXPECT_TRUE(makerIds.count(car.manufacturerId));
    EXPECT_NE(car.GetEngineProfile(0), nullptr);
    for (UpgradeType type : allUpgradeTypes)
      for (int32_t stage = 0; stage <= 5; ++stage) EXPECT_NE(car.GetUpgrade(type, stage), nullptr);
    // Every gearbox stage shortens the shifts.
    for (int32_t stage = 1; stage <= 5; ++stage) {
      const Upgrade* gearbox = car.GetUpgrade(UpgradeType::Gearbox, stage);
      ASSERT_NE(gearbox, nullptr);
      // The gearbox figure is a time in milliseconds, so an improvement is a negative change.
      EXPECT_LT(gearbox->statChange.Gearbox(), 0) << stage;
    }
    // Six to eight gear entries, the first gear's copy included.
    for (const auto& profile : car.engineProfiles) {
      EXPECT_GE(profile.GearCount(), 6);
      EXPECT_LE(profile.GearCount(), 8);
    }
    // ratingMax is stored in the data, not derived on reading, so it has to be kept equal to the
    // rating with the seven kinds at stage 5.
    EXPECT_EQ(car.GetUpgradedRating(UpgradeVals(5, 5, 5, 5, 5, 5, 5)), car.ratingMax);
    for (const CarDecalData& decal : car.decals) EXPECT_TRUE(decalIds.count(decal.decalId));
    // The cast turns a negative id into a huge number, so this one comparison rejects ids below 0
    // as well as those past the end.
    for (int32_t color : car.colorIds) EXPECT_LT(static_cast<size_t>(color), data.carColors.size());
  }
  // Every opponent drives a catalogue car; every one-car ladder names one.
  for (const RaceTier& tier : data.raceTiers) {
    std::vector<std::shared_ptr<Opponent>> opponents;
    // Generic because the groups hold different race types; it needs only a races list whose
    // entries have one opponent. Zone races hold several opponents each and are added separately
    // below.
    const auto collect = [&](const auto& group) {
      for (const auto& race : group.races) opponents.push_back(race->opponent);
    };
    collect(tier.influenceRaceGroup);
    collect(tier.bossRaceGroup);
    // The daily chain runs in tier 1; the other tiers keep the group's empty place.
    if (tier.Tier() == 1) collect(tier.dailyRaceGroup);
    collect(tier.modifiedGroup);
    collect(tier.limitedRaceGroup);
    collect(tier.masterRaceGroup);
    for (const auto& race : tier.zoneRaceGroup.races)
      opponents.insert(opponents.end(), race->opponents.begin(), race->opponents.end());
    for (const std::shared_ptr<Opponent>& opponent : opponents) {
      ASSERT_TRUE(opponent && opponent->carParams);
      EXPECT_TRUE(carIds.count(opponent->carParams->id)) << opponent->carParams->id;
    }
    for (const auto& race : tier.limitedRaceGroup.races) EXPECT_TRUE(carIds.count(race->requiredCarId.value_or("")));
  }
  EXPECT_GE(data.levels.size(), 10u);
  EXPECT_GE(data.mechanic.helpDatas.size(), 2u);
  EXPECT_GE(data.opponentNames.names.size(), 5u);
  EXPECT_GE(data.decals.size(), 2u);
  EXPECT_GE(data.carColors.size(), 27u);
  EXPECT_GE(data.carDecalColors.size(), 2u);
  EXPECT_EQ(data.difficultyThresholds.size(), 5u);

  // The document is in the form the writer gives: an export would not change it.
  const std::optional<std::string> text = FileManager::ReadAllText(std::string(GameData::InternalDataFilePath));
  ASSERT_TRUE(text);
  // Init has already set this record up, so the comparison also shows that nothing Setup changes
  // gets into an export. Comparing inside EXPECT_TRUE keeps a failure from printing both documents
  // in full.
  EXPECT_TRUE(*text == FileManager::XMLTextFromObject(data, GameData::extraSerializationTypes()));
}

TEST_F(GameDataTest, AbsentElementsKeepTheirDefaultsAndPresentArraysReplaceThem) {
  LogCapture capture;
  const std::shared_ptr<GameData> data = GameData::FromXMLText(Fixture());
  ASSERT_TRUE(data);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);

  // No mechanic: one free offer of no races, the refill at 6, boosts of 1.05.
  EXPECT_EQ(data->mechanic.helpDatas, std::vector<MechanicHelpData>{MechanicHelpData(0, 0, 0)});
  EXPECT_EQ(data->mechanic.fullRefillCost, 6);
  EXPECT_FLOAT_EQ(data->mechanic.helpPowerMultiplier, 1.05f);
  // The fixture gives no thresholds, so the five default groups remain, one for each of the
  // career's tiers.
  EXPECT_EQ(data->difficultyThresholds,
            std::vector<DifficultyThresholdGroup>(5, DifficultyThresholdGroup(1000, 500, 250)));
  EXPECT_EQ(data->carDecalColors, std::vector<engine::Color>{engine::Color::White()});
  EXPECT_EQ(data->customPlateCost, 10);
  EXPECT_FLOAT_EQ(data->dailyOpponentPowerFactor, 0.95f);
  EXPECT_EQ(data->creditsJoined, std::nullopt);

  EXPECT_EQ(data->fuelRefillSeconds, 300);
  ASSERT_EQ(data->cars.size(), 2u);
  EXPECT_EQ(data->cars[1].displayName, "Test Racer");
  // The default table has three levels. Reading has to replace it: appending the fixture's two
  // would give five.
  EXPECT_EQ(data->levels, (std::vector<PlayerLevelData>{{100, 2, true}, {250, 4, false}}));
  ASSERT_EQ(data->carColors.size(), 2u);
  EXPECT_EQ(data->carColors[1].specColor, engine::Color::Transparent());
  ASSERT_EQ(data->raceTiers.size(), 1u);
  const RaceTier& tier = data->raceTiers[0];
  EXPECT_EQ(tier.mechanicPosition.x, -150.0f);
  EXPECT_FLOAT_EQ(tier.mechanicScale, 1.0f);
  EXPECT_FLOAT_EQ(tier.bossRaceGroup.mapScale, 1.5f);
  EXPECT_EQ(tier.zoneRaceGroup.races[2]->rank, ZoneRank::Pro);
  EXPECT_EQ(tier.influenceRaceGroup.mapPosition.x, 200.0f);
  // Read cars are initialised: their upgrade look-ups work.
  EXPECT_NE(dynamic_cast<const GearboxUpgrade*>(data->cars[0].GetUpgrade(UpgradeType::Gearbox, 1)), nullptr);
  EXPECT_EQ(data->cars[0].GetUpgradeRating(UpgradeType::Engine, 1), 10);

  // A document with nothing in it but a car is the default record besides.
  const std::shared_ptr<GameData> empty =
      GameData::FromXMLText("<gamedata><cars><car id=\"1\"><stats weight=\"900\" gearbox=\"300\" /></car></cars></gamedata>");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->cars.size(), 1u);
  EXPECT_EQ(empty->manufacturers.size(), 1u);
  EXPECT_EQ(empty->raceTiers.size(), 1u);
  ASSERT_EQ(empty->decals.size(), 1u);
  EXPECT_EQ(empty->decals[0].id, "1");
  EXPECT_EQ(empty->decals[0].name, "None");
  EXPECT_EQ(empty->levels, (std::vector<PlayerLevelData>{{200, 3, true}, {500, 3, true}, {800, 3, true}}));
  ASSERT_EQ(empty->carColors.size(), 1u);
  EXPECT_EQ(empty->carColors[0].bodyColor, engine::Color::White());
  EXPECT_EQ(empty->carColors[0].specColor, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(GameDataTest, FieldsOutsideTheDocumentKeepTheirValuesWhateverItCarries) {
  // The elements after the cars name real fields but are not part of the document's format. They
  // neither stop the load nor change a value: accelFactorLateStart stays 0.61 although the text
  // says 2.
  const std::shared_ptr<GameData> data = GameData::FromXMLText(
      "<gamedata><cars><car id=\"1\"><stats weight=\"900\" gearbox=\"300\" /></car></cars>"
      "<shiftOffsets><float>1</float></shiftOffsets><accelFactorLateStart>2</accelFactorLateStart>"
      "<version>x</version><fixedStep>false</fixedStep><tutorialData><maxPerfectRetries>9</maxPerfectRetries>"
      "</tutorialData><revPowerCompression><start>1</start></revPowerCompression></gamedata>");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->shiftOffsets, (std::array<float, 5>{-0.009f, -0.009f, -0.01f, -0.012f, -0.015f}));
  EXPECT_FLOAT_EQ(data->accelFactorLateStart, 0.61f);
  EXPECT_EQ(data->version, "17_06_1500_\nFinalv4");
  // 11 characters, one line break and 7 more make 19, so the break is a single character and not a
  // backslash with an n.
  EXPECT_EQ(data->version.size(), 19u);
  EXPECT_TRUE(data->fixedStep);
  EXPECT_EQ(data->tutorialData.maxPerfectRetries, 1);
  EXPECT_EQ(data->tutorialData.maxStreetRaceRetries, 1);
  EXPECT_FLOAT_EQ(data->tutorialData.changedTooFastDuration, 4.0f);
  EXPECT_FLOAT_EQ(data->revPowerCompression.start, 450.0f);
  EXPECT_FLOAT_EQ(data->revPowerCompression.end, 1300.0f);
  EXPECT_FLOAT_EQ(data->revPowerCompression.target, 1300.0f);
}

TEST_F(GameDataTest, ASecondInitChangesNothing) {
  ASSERT_TRUE(GameData::Init());
  const std::shared_ptr<GameData> first = GameData::instance();
  EXPECT_EQ(CountUnderAnchor(GameDataViewer::typeName), 1);
  EXPECT_EQ(CountUnderAnchor(PlayerCarViewer::typeName), 1);
  auto* viewer = PersistentAnchor::Get().Find(GameDataViewer::typeName)->gameObject().GetComponent<GameDataViewer>();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->data, first);
  BossRaceGroup& boss = first->raceTiers[0].bossRaceGroup;
  // Init has set the groups up and told them their tier. Tier numbers start at 1, so the entry at
  // index 1 answers 2 on the next line.
  EXPECT_TRUE(boss.isSetup);
  EXPECT_EQ(boss.Tier(), 1);
  EXPECT_EQ(first->raceTiers[1].influenceRaceGroup.Tier(), 2);
  // Has to be a copy: boss refers to the live record, and a reference would compare the picture
  // with itself at the end.
  const std::string firstPicture = boss.bossPicIds[0];
  // Planted between the two Init calls, so that a repeated set-up would have something new to
  // read.
  boss.races[1]->picIdOverride = "changed";

  ASSERT_TRUE(GameData::Init());
  EXPECT_EQ(GameData::instance(), first);
  EXPECT_EQ(CountUnderAnchor(GameDataViewer::typeName), 1);
  EXPECT_EQ(CountUnderAnchor(PlayerCarViewer::typeName), 1);
  // The boss pictures are rebuilt by every set-up: no second one ran.
  EXPECT_EQ(boss.bossPicIds[0], firstPicture);
}

TEST_F(GameDataTest, AReloadReplacesTheInstanceWithoutSettingItUp) {
  ASSERT_TRUE(GameData::Init());
  const std::shared_ptr<GameData> first = GameData::instance();
  ASSERT_TRUE(GameData::LoadFromXML());
  // The earlier record lives on through first, so holders of the old pointer keep reading the old
  // data until they ask for the instance again.
  const std::shared_ptr<GameData> second = GameData::instance();
  EXPECT_NE(second, first);
  EXPECT_TRUE(first->raceTiers[0].influenceRaceGroup.isSetup);
  // A caller that reloads has to run Setup itself before using the race groups or number formats.
  // The cars are usable at once, as the last check shows.
  EXPECT_FALSE(second->raceTiers[0].influenceRaceGroup.isSetup);
  EXPECT_FALSE(second->FloatFormatInfo());
  EXPECT_NE(second->cars[0].GetUpgradeGroup(UpgradeType::Engine), nullptr);
}

TEST_F(GameDataTest, WithoutReadableContentThereIsNoInstance) {
  struct Case {
    const char* name;
    const char* document;  // null: no file at all
    const char* logged;
  };
  // Each document breaks one rule, and the text in logged pins the message and often the line,
  // counted from 1. A car's weight and gear-change time must be above 0, while prices and delivery
  // times may not be below 0. An absent figure reads as 0, so leaving out weight or gearbox is
  // refused just like writing 0. The car without figures lacks both, yet only its weight is
  // reported.
  const std::vector<Case> cases = {
      {"missing", nullptr, "XML/Stats/gamedata"},
      {"malformed", "<gamedata>\n<fuelRefillSeconds>5</fuelRefillSeconds>\n<cars>", "line 3"},
      {"a bad value", "<gamedata>\n<fuelRefillSeconds>soon</fuelRefillSeconds></gamedata>", "line 2"},
      // Numbers that read but that the physics or the wallet cannot take.
      {"no cars", "<gamedata>\n<fuelRefillSeconds>5</fuelRefillSeconds>\n</gamedata>",
       "line 1: the document has no cars"},
      {"an empty car list", "<gamedata>\n<cars />\n</gamedata>", "line 2: the document has no cars"},
      {"a car of no weight", "<gamedata><cars>\n<car id=\"3\">\n<stats power=\"80\" weight=\"0\" />\n</car></cars></gamedata>",
       "line 3: car \"3\" weighs 0; a car needs a weight above 0"},
      {"a car without its figures", "<gamedata><cars>\n<car id=\"3\"><name>Bare</name></car></cars></gamedata>",
       "line 2: car \"3\" weighs 0"},
      {"a car of negative weight", "<gamedata><cars><car id=\"3\"><stats weight=\"-10\" /></car></cars></gamedata>",
       "car \"3\" weighs -10"},
      {"a car whose gears change in no time",
       "<gamedata><cars><car id=\"3\">\n<stats weight=\"900\" gearbox=\"0\" /></car></cars></gamedata>",
       "line 2: car \"3\" changes gear in 0 ms; a gear change takes more than 0 ms"},
      {"a car without its gear-change time", "<gamedata><cars><car id=\"3\"><stats weight=\"900\" /></car></cars></gamedata>",
       "car \"3\" changes gear in 0 ms"},
      {"a negative gear-change time",
       "<gamedata><cars><car id=\"3\"><stats weight=\"900\" gearbox=\"-30\" /></car></cars></gamedata>",
       "car \"3\" changes gear in -30 ms"},
      {"a negative price",
       "<gamedata><cars><car id=\"3\"><stats weight=\"900\" gearbox=\"300\" />\n<price cash=\"-5\" /></car></cars></gamedata>",
       "line 2: a price of -5 cash; a price is never below 0"},
      {"a negative upgrade price",
       "<gamedata><cars><car id=\"3\"><stats weight=\"900\" gearbox=\"300\" /><upgradeGroups><upgradeGroup type=\"engine\">"
       "<upgrades>\n<upgrade level=\"1\">\n<price cash=\"10\" premium=\"-1\" /></upgrade></upgrades></upgradeGroup>"
       "</upgradeGroups></car></cars></gamedata>",
       "line 3: a price of -1 premium"},
      {"a negative delivery time",
       "<gamedata><cars><car id=\"3\"><stats weight=\"900\" gearbox=\"300\" />\n<deliveryTime>-60</deliveryTime>"
       "</car></cars></gamedata>",
       "line 2: a delivery time of -60; it is never below 0"},
      {"a negative delivery skip cost",
       "<gamedata><cars><car id=\"3\"><stats weight=\"900\" gearbox=\"300\" />\n\n<deliverySkipCost>-2</deliverySkipCost>"
       "</car></cars></gamedata>",
       "line 3: a delivery skip cost of -2"},
      {"a negative upgrade delivery time",
       "<gamedata><cars><car id=\"3\"><stats weight=\"900\" gearbox=\"300\" /><upgradeGroups><upgradeGroup type=\"engine\">"
       "<upgrades><upgrade level=\"1\">\n<deliveryDelay>-1</deliveryDelay></upgrade></upgrades></upgradeGroup>"
       "</upgradeGroups></car></cars></gamedata>",
       "line 2: a delivery time of -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case keeps one document from being found by the next. With a null
    // document the Stats folder exists but holds no file.
    TempDataDir root;
    std::filesystem::create_directories(root.path() + "/XML/Stats");
    if (c.document) std::ofstream(root.path() + "/XML/Stats/gamedata.xml") << c.document;
    // The root has to point at the folder before Init, which looks the document up below it.
    engine::Resources::SetRoot(root.path());
    LogCapture capture;
    EXPECT_FALSE(GameData::Init());
    EXPECT_EQ(GameData::instance(), nullptr);
    // Exactly one error: loading stops at the first problem and does not report the same failure
    // again higher up.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.logged));
    // A refused document leaves no viewer behind, so nothing in the scene is left pointing at a
    // record that does not exist.
    EXPECT_EQ(engine::GameObject::Find(GameDataViewer::typeName), nullptr);
  }
}

TEST_F(GameDataTest, LevelsAreClampedIntoTheTable) {
  GameData data;
  data.levels = {{100, 1, true}, {200, 2, false}, {300, 3, true}};
  struct Case {
    int32_t level;
    int32_t xp;
  };
  // Levels count from 1, so level 2 reads index 1 and gives 200. Values below 1 take the first
  // entry and values above 3 the last. INT32_MIN is included because subtracting 1 from it before
  // clamping would overflow.
  for (const Case& c : std::vector<Case>{{INT32_MIN, 100}, {-4, 100}, {0, 100}, {1, 100}, {2, 200},
                                          {3, 300}, {4, 300}, {INT32_MAX, 300}}) {
    EXPECT_EQ(data.GetLevelData(c.level).xpToNextLevel, c.xp) << c.level;
  }
  data.levels.clear();
  LogCapture capture;
  // With an empty table there is nothing to clamp to, so a default level comes back and an error
  // is logged.
  EXPECT_EQ(data.GetLevelData(2), PlayerLevelData(800, 3, true));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST_F(GameDataTest, NumberFormatsExistOnceSetUp) {
  GameData data;
  EXPECT_FALSE(data.FloatFormatInfo());
  EXPECT_FALSE(data.AltFloatFormatInfo());
  LogCapture capture;  // the default tier's boss ladder is short
  data.Setup();
  ASSERT_TRUE(data.FloatFormatInfo() && data.AltFloatFormatInfo());
  // The main format takes a comma as the decimal mark and the alternative takes a point. Each
  // refuses the other's mark outright, so "1.5" read with the comma format gives no value rather
  // than 1 or 15.
  EXPECT_EQ(ParseFloatWith(*data.FloatFormatInfo(), "1,5"), 1.5f);
  EXPECT_EQ(ParseFloatWith(*data.AltFloatFormatInfo(), "1.5"), 1.5f);
  EXPECT_EQ(ParseFloatWith(*data.FloatFormatInfo(), "1.5"), std::nullopt);
  EXPECT_EQ(ParseFloatWith(*data.AltFloatFormatInfo(), "1,5"), std::nullopt);
  EXPECT_EQ(ParseFloatWith(*data.AltFloatFormatInfo(), "nan"), std::nullopt);
}

TEST_F(GameDataTest, PathsAndPrintableForm) {
  EXPECT_EQ(GameData::ExternalDataFilePath(), engine::Application::persistentDataPath() + "/Pallow4/gamedata.xml");
  // The serializer has to be handed this derived type: stages are held as Upgrade pointers, and
  // the list is what an export passes along with the record.
  ASSERT_EQ(GameData::extraSerializationTypes().size(), 1u);
  EXPECT_EQ(GameData::extraSerializationTypes()[0].name, "GearboxUpgrade");
  const std::shared_ptr<GameData> data = GameData::FromXMLText(Fixture());
  ASSERT_TRUE(data);
  const std::string text = data->ToString();
  // Only the two ends are compared, so the figures printed for the cars in between can change
  // without breaking the test.
  EXPECT_TRUE(text.starts_with("[GameStats: cars={[CarData: id=7,")) << text;
  EXPECT_TRUE(text.ends_with(", manufacturers={[Manufacturer: id=1, displayName=Test Motors]}]")) << text;
}

}  // namespace
