/*
 * Reads XML into game records through FileManager and writes them back, checking values, defaults,
 * type attributes and error lines. Two holder types supply root elements for the records under
 * test. The document helpers nest, UpgradesDocument inside CarDocument inside Document, so that a
 * case spells out only the fragment it is about. Tests that expect or forbid errors place a
 * LogCapture before the read and count what it caught, and the last test calls the number
 * conversion directly.
 */
#include "content/xml_serializer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "content/car_color_preset.h"
#include "content/car_data.h"
#include "content/decal_data.h"
#include "content/file_manager.h"
#include "content/manufacturer.h"
#include "content/upgrade.h"
#include "content/upgrade_vals.h"
#include "engine/world/log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// A small stand-in for the game-data root holding every catalogue record kind.
struct Catalogue {
  static constexpr std::string_view xmlTypeName = "gamedata";

  // The arrays start with entries of their own, so tests can see whether a present array replaces
  // them: two cars by default must become one when the document lists one. An absent array must
  // leave its default entries in place.
  std::vector<CarData> cars{CarData(), CarData()};
  std::vector<Manufacturer> manufacturers{Manufacturer()};
  std::vector<DecalData> decals{DecalData()};
  std::vector<CarColorPreset> carColors{CarColorPreset()};
  std::vector<engine::Color> carDecalColors{engine::Color::White()};
  UpgradeVals upgradeCap;

  // Array takes the name of the enclosing element and then that of each entry, so a car is found
  // at gamedata/cars/car. Error lines use the same path.
  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Array("cars", self.cars, "car");
    v.Array("manufacturers", self.manufacturers, "manufacturer");
    v.Array("decals", self.decals, "decal");
    v.Array("carColors", self.carColors, "CarColorPreset");
    v.Array("carDecalColors", self.carDecalColors, "Color");
    v.Element("upgradeCap", self.upgradeCap);
  }
};

// A holder whose constructor sets values other than its fields' own defaults.
struct Showroom {
  static constexpr std::string_view xmlTypeName = "showroom";
  // These colours differ from those of a default CarColorPreset, so a test can tell whether a
  // value came from this holder or from the record's own defaults.
  CarColorPreset featured{engine::Color::White(), engine::Color::Gray()};
  std::vector<engine::Color> tints;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("featured", self.featured);
    v.Array("tints", self.tints, "Color");
  }
};

const XmlTypes& ExtraTypes() {
  // Built on the first call and then shared by reference, so every test reads with the same list.
  static const XmlTypes types{XmlExtraType::Of<GearboxUpgrade, Upgrade>()};
  return types;
}

// Declares the xsi prefix on the root, which lets fragments use xsi:type without declaring it. A
// fragment can still bind the prefix anew on its own element.
std::string Document(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n"
         "<gamedata xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" +
         body + "</gamedata>";
}

// The attributes are appended right behind id="5", so a caller must begin them with a space, as in
// " colour=\"red\"".
std::string CarDocument(const std::string& carBody, const std::string& carAttributes = "") {
  return Document("<cars><car id=\"5\"" + carAttributes + ">" + carBody + "</car></cars>");
}

// Here too the attributes need a leading space; without it they would run into the element name.
std::string UpgradeItem(const std::string& attributes, const std::string& body = "") {
  return "<upgrade" + attributes + ">" + body + "</upgrade>";
}

// Makes one car with one upgrade group, so tests find the given stages at
// cars[0].upgradeGroupsRaw[0].upgrades.
std::string UpgradesDocument(const std::string& items) {
  return CarDocument("<upgradeGroups><upgradeGroup type=\"gearbox\"><upgrades>" + items +
                     "</upgrades></upgradeGroup></upgradeGroups>");
}

TEST(XmlSerializerTest, EveryRecordKindReadsAndWritesBackUnchanged) {
  std::optional<std::string> text = FileManager::ReadAllText("tests/fixtures/catalogue.xml");
  ASSERT_TRUE(text);
  std::optional<Catalogue> catalogue = FileManager::GetFromXMLText<Catalogue>(*text, ExtraTypes());
  ASSERT_TRUE(catalogue);

  // One car, although a fresh Catalogue has two: the entries of the document replaced the
  // defaults. The assertion also guards the index on the next line.
  ASSERT_EQ(catalogue->cars.size(), 1u);
  const CarData& car = catalogue->cars[0];
  EXPECT_EQ(car.id, "12");
  EXPECT_EQ(car.stats, StatGroup(310, 1420, 55, 180, 3, 45));
  EXPECT_EQ(car.displayName, "Falcon GT & Co");
  EXPECT_EQ(car.iconId, "falcon_icon");
  EXPECT_TRUE(car.buyable);
  EXPECT_FALSE(car.upgradable);
  EXPECT_EQ(car.driveType, DriveType::AWD);
  EXPECT_EQ(car.price, Price(25000, 0));
  EXPECT_EQ(car.colorIds, (std::vector<int32_t>{0, 4}));
  ASSERT_EQ(car.upgradeGroupsRaw.size(), 2u);
  EXPECT_EQ(car.upgradeGroupsRaw[1].type, UpgradeType::Gearbox);

  const auto& gearboxStages = car.upgradeGroupsRaw[1].upgrades;
  ASSERT_EQ(gearboxStages.size(), 2u);
  // The first stage has no derived type and must stay a plain Upgrade even though its group is of
  // the gearbox kind; only the type attribute makes a GearboxUpgrade.
  EXPECT_EQ(dynamic_cast<const GearboxUpgrade*>(gearboxStages[0].get()), nullptr);
  const auto* gearbox = dynamic_cast<const GearboxUpgrade*>(gearboxStages[1].get());
  ASSERT_NE(gearbox, nullptr);
  EXPECT_EQ(gearbox->statChange, StatGroup(0, 0, 0, -20, 0, 0));
  EXPECT_EQ(gearbox->GetThresholds(),
            (std::vector<std::array<int32_t, 4>>{{4400, 4900, 5400, 5900}, {4600, 5100, 5600, 5800}}));

  ASSERT_EQ(car.engineProfiles.size(), 2u);
  EXPECT_EQ(car.engineProfiles[1].upgradeLevel, 4);
  EXPECT_FLOAT_EQ(car.engineProfiles[0].gearData[1].overSpeed, 27.3f);
  ASSERT_EQ(car.partGroups.size(), 1u);
  EXPECT_EQ(car.partGroups[0].winReward, Reward(150, 1, 20));
  // The first decal has no texture name and must read as no value, not as an empty text.
  EXPECT_EQ(catalogue->decals[0].textureName, std::nullopt);
  EXPECT_EQ(catalogue->decals[1].textureName, "Decals/flames");
  EXPECT_FLOAT_EQ(catalogue->carColors[0].specColor.r, 0.5f);
  EXPECT_FLOAT_EQ(catalogue->carDecalColors[0].g, 0.1f);
  EXPECT_EQ(catalogue->upgradeCap, UpgradeVals(5, 4, 3, 2, 1, 0, 5));

  // Compares the whole text, so the fixture must have exactly the layout the writer produces. A
  // change to indentation, element order or number form needs the same change in the fixture.
  EXPECT_EQ(FileManager::XMLTextFromObject(*catalogue, ExtraTypes()), *text);
}

TEST(XmlSerializerTest, AbsentElementsKeepDefaultsAndPresentArraysReplaceThem) {
  LogCapture capture;
  // Besides known fields the document holds an attribute, an element and an array entry that no
  // record describes (colour, rumble, unknown). All three must be passed over without an error
  // line.
  std::optional<Catalogue> catalogue = FileManager::GetFromXMLText<Catalogue>(
      CarDocument("<tier>3</tier><colorIds /><rumble>loud</rumble><decals><unknown />"
                  "<CarDecalData><decalId>9</decalId></CarDecalData></decals>",
                  " colour=\"red\""));
  ASSERT_TRUE(catalogue);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);

  // Fields the document does not carry keep the constructor's values.
  ASSERT_EQ(catalogue->cars.size(), 1u);
  const CarData& car = catalogue->cars[0];
  // Comparing with a fresh record keeps the test valid when the default name changes.
  const CarData fresh;
  EXPECT_EQ(car.id, "5");
  EXPECT_EQ(car.tier, 3);
  EXPECT_EQ(car.displayName, fresh.displayName);
  EXPECT_EQ(car.iconId, std::nullopt);
  EXPECT_TRUE(car.upgradable);
  // The seven groups come from the constructor, since this document has no upgradeGroups element.
  EXPECT_EQ(car.upgradeGroupsRaw.size(), 7u);
  EXPECT_EQ(car.engineProfiles.size(), 2u);
  EXPECT_EQ(car.engineProfiles[0].gearData.size(), 6u);
  EXPECT_EQ(catalogue->manufacturers.size(), 1u);
  EXPECT_EQ(catalogue->carDecalColors[0], engine::Color::White());

  // A present array holds exactly its entries, however few.
  EXPECT_TRUE(car.colorIds.empty());
  // The unknown entry is not counted, and the entry of the right name is still read after it.
  ASSERT_EQ(car.decals.size(), 1u);
  EXPECT_EQ(car.decals[0].decalId, "9");
  EXPECT_EQ(car.decals[0].cashBonus, 0);
}

TEST(XmlSerializerTest, APresentRecordStartsFromItsOwnDefaults) {
  // The document gives a single component of one colour. The rest must come from a default
  // CarColorPreset and not from the White and Gray the holder was built with, so the body colour
  // is {0.5, 0, 0, 0} and the second colour is transparent.
  std::optional<Showroom> showroom = FileManager::GetFromXMLText<Showroom>(
      "<showroom><featured><bodyColor><r>0.5</r></bodyColor></featured>"
      "<tints><Color><g>1</g></Color></tints></showroom>");
  ASSERT_TRUE(showroom);
  EXPECT_EQ(showroom->featured.bodyColor, (engine::Color{0.5f, 0, 0, 0}));
  EXPECT_EQ(showroom->featured.specColor, engine::Color::Transparent());
  ASSERT_EQ(showroom->tints.size(), 1u);
  // An entry of an array also starts from its type's defaults: green is 1, and the components left
  // out, alpha among them, are 0.
  EXPECT_EQ(showroom->tints[0], (engine::Color{0, 1, 0, 0}));

  // Absent, the holder's own value stands.
  EXPECT_EQ(FileManager::GetFromXMLText<Showroom>("<showroom />")->featured.specColor,
            engine::Color::Gray());
}

TEST(XmlSerializerTest, ZeroFiguresAreLeftOutAndReadBackAsZero) {
  CarData car;
  car.stats = StatGroup(120, 0, 0, 0, 0, 0);
  std::string text = FileManager::XMLTextFromObject(car);
  // The five zero figures must not appear as attributes at all, so the whole element is just the
  // power of 120.
  EXPECT_NE(text.find("<stats power=\"120\" />"), std::string::npos) << text;

  // The other half of the rule: a present element without attributes reads as all zeros, so
  // nothing is lost by leaving zeros out when writing.
  std::optional<CarData> read = FileManager::GetFromXMLText<CarData>(
      "<car id=\"1\"><stats /><price /></car>");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->stats, StatGroup());
  EXPECT_EQ(read->price, Price());
}

TEST(XmlSerializerTest, GearboxStageWithoutThresholdsKeepsTheStockRows) {
  std::optional<Catalogue> catalogue = FileManager::GetFromXMLText<Catalogue>(
      UpgradesDocument(UpgradeItem(" xsi:type=\"GearboxUpgrade\" level=\"2\"")), ExtraTypes());
  ASSERT_TRUE(catalogue);
  const auto& stages = catalogue->cars[0].upgradeGroupsRaw[0].upgrades;
  ASSERT_EQ(stages.size(), 1u);
  // The cast to the derived type is needed because the thresholds are not part of the base
  // Upgrade.
  const auto* gearbox = dynamic_cast<const GearboxUpgrade*>(stages[0].get());
  ASSERT_NE(gearbox, nullptr);
  EXPECT_EQ(gearbox->level, 2);
  // The entry names no thresholds, so it keeps the rows its constructor sets, six of them, as the
  // last line checks.
  EXPECT_EQ(gearbox->GetThresholds(), GearboxUpgrade().GetThresholds());
  EXPECT_EQ(gearbox->gearThresholds.size(), 6u);
}

TEST(XmlSerializerTest, OnlyListedExtraTypesAreMadeFromTheTypeAttribute) {
  struct Case {
    const char* name;
    std::string document;
    bool withExtraTypes;
    size_t stagesKept;
    bool firstIsGearbox;
  };
  // Added behind the stage under test in each case, so at least one entry is left to inspect and a
  // bad entry is shown not to take its neighbour with it.
  const std::string plain = UpgradeItem(" level=\"0\"");
  const std::string gearbox = UpgradeItem(" xsi:type=\"GearboxUpgrade\" level=\"1\"");
  const std::vector<Case> cases = {
      {"unknown type", UpgradesDocument(UpgradeItem(" xsi:type=\"TurboUpgrade\"") + plain), true,
       1, false},
      {"base type named", UpgradesDocument(UpgradeItem(" xsi:type=\"upgrade\"") + plain), true, 1,
       false},
      {"gearbox not listed", UpgradesDocument(gearbox + plain), false, 1, false},
      {"other prefix bound to the schema instance",
       UpgradesDocument(UpgradeItem(" xmlns:q=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                    "q:type=\"GearboxUpgrade\"") +
                        plain),
       true, 2, true},
      {"xsi prefix bound elsewhere",
       UpgradesDocument(UpgradeItem(" xmlns:xsi=\"urn:other\" xsi:type=\"GearboxUpgrade\"") +
                        plain),
       true, 2, false},
  };
  // Unknown types, the base type's own name and types missing from the list cost only their entry.
  // What counts is the namespace and not the prefix: q:type works when q is bound to the schema
  // instance, while xsi:type bound to "urn:other" is an unrelated attribute and leaves a plain
  // stage.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    std::optional<Catalogue> catalogue = FileManager::GetFromXMLText<Catalogue>(
        c.document, c.withExtraTypes ? ExtraTypes() : XmlTypes{});
    ASSERT_TRUE(catalogue);
    const auto& stages = catalogue->cars[0].upgradeGroupsRaw[0].upgrades;
    // Must stop the test on a wrong size, because the next line reads stages[0].
    ASSERT_EQ(stages.size(), c.stagesKept);
    EXPECT_EQ(dynamic_cast<const GearboxUpgrade*>(stages[0].get()) != nullptr, c.firstIsGearbox);
    // Every document has two stages, so a kept count of 1 means that one was dropped, and the drop
    // must be logged.
    const bool skipped = c.stagesKept == 1;
    EXPECT_EQ(capture.Contains(LogLevel::Error, "entry skipped"), skipped);
  }
}

TEST(XmlSerializerTest, TypeAttributeOutsideAPolymorphicArrayIsRejected) {
  LogCapture capture;
  // The type attribute is refused in two places with different reach. On a car, which is an array
  // entry, the whole entry is dropped; on a price, which is a single element, only the price is
  // passed over and its car stays.
  std::optional<Catalogue> catalogue = FileManager::GetFromXMLText<Catalogue>(
      Document("<cars><car xsi:type=\"GearboxUpgrade\" id=\"1\" /><car id=\"2\">"
               "<price xsi:type=\"GearboxUpgrade\" cash=\"99\" /></car></cars>"),
      ExtraTypes());
  ASSERT_TRUE(catalogue);
  ASSERT_EQ(catalogue->cars.size(), 1u);
  EXPECT_EQ(catalogue->cars[0].id, "2");
  // The 99 in the document must not get through; the price equals a default one.
  EXPECT_EQ(catalogue->cars[0].price, Price());
  // One error for the dropped car and one for the price, and the second names the path down to the
  // element.
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "gamedata/cars/car/price"));
}

TEST(XmlSerializerTest, MalformedDocumentsGiveNoRecordAndOneError) {
  struct Case {
    const char* name;
    std::string text;
    const char* logged;
  };
  // Half of a valid document serves as the truncated case, so its elements are left open at the
  // end.
  const std::string full = *FileManager::ReadAllText("tests/fixtures/catalogue.xml");
  // Unlike an unknown element or a skipped entry, a value that does not parse fails the whole
  // document. That includes <tier />: an absent tier keeps its default, but a present empty one is
  // no number. 2147483648 is one above the largest int32_t. The fragments to be logged name the
  // path, the attribute or the offending text.
  const std::vector<Case> cases = {
      {"empty text", "", "XML:"},
      {"truncated", full.substr(0, full.size() / 2), "XML:"},
      {"wrong root", "<gamestats><cars /></gamestats>", "root element <gamestats>"},
      {"typed root", "<gamedata xsi:type=\"GearboxUpgrade\" />", "root element"},
      {"integer with letters", CarDocument("<tier>2x</tier>"), "gamedata/cars/car/tier"},
      {"integer too large", CarDocument("<tier>2147483648</tier>"), "\"2147483648\""},
      {"empty integer", CarDocument("<tier />"), "gamedata/cars/car/tier"},
      {"decimal comma", Document("<decals><decal><x>0,5</x></decal></decals>"), "\"0,5\""},
      {"bad attribute", CarDocument("<stats power=\"lots\" />"), "attribute \"power\""},
      {"bad boolean", CarDocument("<buyable>yes</buyable>"), "\"yes\""},
      {"unknown enum name", CarDocument("<driveType>4WD</driveType>"), "\"4WD\""},
      {"array item value", CarDocument("<colorIds><int>1</int><int>-</int></colorIds>"),
       "gamedata/cars/car/colorIds/int"},
      {"deep in a polymorphic entry",
       UpgradesDocument(UpgradeItem(" xsi:type=\"GearboxUpgrade\"",
                                    "<gearThresholds><gear num=\"1.5\" /></gearThresholds>")),
       "attribute \"num\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    EXPECT_FALSE(FileManager::GetFromXMLText<Catalogue>(c.text, ExtraTypes()));
    // A single line is wanted even for a fault deep inside nested records, so the enclosing
    // elements must not log it again.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.logged));
  }
}

TEST(XmlSerializerTest, NumbersUseTheInvariantForm) {
  struct IntCase {
    const char* text;
    bool ok;
    int32_t value;
  };
  // Space around a number is allowed but not inside it, so " 42\n" reads and "4 2" does not. One
  // leading sign is accepted, and -2147483648 must read although its digits without the sign would
  // not fit.
  for (const IntCase& c : std::vector<IntCase>{{" 42\n", true, 42},
                                               {"+7", true, 7},
                                               {"-2147483648", true, INT32_MIN},
                                               {"4 2", false, 0},
                                               {"+-1", false, 0},
                                               {"0x10", false, 0},
                                               {"1.0", false, 0}}) {
    int32_t value = 0;
    EXPECT_EQ(XmlConvert::TryParse(c.text, value), c.ok) << c.text;
    // The value is compared only after a successful parse, so the test sets no rule for what a
    // failed one leaves behind.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  struct FloatCase {
    const char* text;
    bool ok;
    float value;
  };
  // The conversion itself accepts -INF, whereas the reader cases expect a document holding it to
  // be refused. A number beyond the float range, such as 1e99, fails instead of becoming infinity,
  // and a comma is not a decimal sign.
  for (const FloatCase& c : std::vector<FloatCase>{{"0.95", true, 0.95f},
                                                   {"1E+3", true, 1000.0f},
                                                   {"-INF", true, -INFINITY},
                                                   {".5", true, 0.5f},
                                                   {"1,5", false, 0},
                                                   {"1e99", false, 0},
                                                   {"", false, 0}}) {
    float value = 0;
    EXPECT_EQ(XmlConvert::TryParse(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  // Text must be short as well as exact: 0.95f is written as "0.95" without the further digits of
  // its binary value, and a whole number gets no decimal point.
  EXPECT_EQ(XmlConvert::ToText(0.95f), "0.95");
  EXPECT_EQ(XmlConvert::ToText(29.0f), "29");
  EXPECT_EQ(XmlConvert::ToText(-INFINITY), "-INF");
  float back = 0;
  ASSERT_TRUE(XmlConvert::TryParse(XmlConvert::ToText(0.1f + 0.2f), back));
  // Compared exactly and not with a tolerance, so ToText has to write enough digits to bring back
  // the very same float.
  EXPECT_EQ(back, 0.1f + 0.2f);
}

}  // namespace
