#pragma once
// The root of all static game content: the car catalogue, the makers, the
// career tiers with their races, the mechanic, opponent names, decals, player
// levels, paint and decal colours, difficulty thresholds and a few tuning
// values. Loaded once at start-up from the packaged document and then only
// read; the developer importer is the one code that changes it.
//
// The document's root is "gamedata"; its children are the fields below that
// take part in it, in declaration order, each named after its field. A field
// whose element is absent keeps the value given here; a present array
// replaces the default entries by exactly its own.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/car_color_preset.h"
#include "content/car_data.h"
#include "content/decal_data.h"
#include "content/manufacturer.h"
#include "content/mechanic_data.h"
#include "content/number_format.h"
#include "content/opponent.h"
#include "content/player_level_data.h"
#include "content/race_tier.h"
#include "content/rev_power_compression.h"
#include "content/tutorial_data.h"
#include "content/xml_field.h"
#include "content/xml_serializer.h"
#include "engine/math/color.h"

class GameData {
 public:
  static constexpr std::string_view xmlTypeName = "gamedata";
  // The packaged resource, and its file in the project sources.
  static constexpr std::string_view InternalResourceDataFilePath = "XML/Stats/gamedata";
  static constexpr std::string_view InternalDataFilePath = "Assets/Resources/XML/Stats/gamedata.xml";
  // Where the developer export goes: under the persistent data folder.
  static std::string ExternalDataFilePath();
  // The one record class a document may name by its type attribute.
  static const XmlTypes& extraSerializationTypes();

  // The loaded content; null until it has been loaded (and again after a reset).
  static const std::shared_ptr<GameData>& instance();
  static void SetInstance(std::shared_ptr<GameData> data);
  // The loaded content, or a default record while none is loaded: readers of
  // the tuning values get the values the content ships with either way.
  static const GameData& InstanceOrDefault();

  // Loads the content once and prepares it; later calls do nothing. False
  // (logged) when the packaged document is missing or malformed: there is no
  // fallback content, and no instance is set.
  static bool Init();
  // Replaces the instance by the packaged document and initialises its cars;
  // does not prepare the tiers. False (logged, instance unchanged) on failure.
  static bool LoadFromXML();
  // The record of a document's text, cars initialised; none (logged) when it
  // does not read.
  static std::shared_ptr<GameData> FromXMLText(std::string_view text);

  GameData();

  // Sets up each tier for its number and makes the two number formats.
  void Setup();

  // The entry of a 1-based player level, clamped into the table. An empty
  // table (the content is broken) answers the default table's last entry.
  const PlayerLevelData& GetLevelData(int32_t level) const;

  // With the decimal separator "," and "."; none until Setup has run.
  const std::optional<NumberFormat>& FloatFormatInfo() const { return floatFormatInfo; }
  const std::optional<NumberFormat>& AltFloatFormatInfo() const { return altFloatFormatInfo; }

  std::string ToString() const;

  std::vector<CarData> cars;
  std::vector<Manufacturer> manufacturers{Manufacturer()};
  // Tier n at index n - 1.
  std::vector<RaceTier> raceTiers{RaceTier()};
  MechanicData mechanic;
  // Seconds between two free fuel units.
  int32_t fuelRefillSeconds = 360;
  // Premium currency for a custom number plate.
  int32_t customPlateCost = 10;
  OpponentNames opponentNames;
  std::vector<DecalData> decals{DecalData()};
  // Level n at index n - 1.
  std::vector<PlayerLevelData> levels;
  // Carried in the content; nothing reads it.
  float dailyOpponentPowerFactor = 0.95f;
  // A paint colour id is an index into carColors, a decal colour id into carDecalColors.
  std::vector<CarColorPreset> carColors;
  std::vector<engine::Color> carDecalColors{engine::Color::White()};
  // One group per tier, index tier - 1.
  std::vector<DifficultyThresholdGroup> difficultyThresholds;
  // Built by the importer; nothing reads it from here.
  std::optional<std::string> creditsJoined;

  // Not part of the document: they always hold these values.
  TutorialData tutorialData;
  // Per car tier, index tier - 1.
  std::array<float, 5> shiftOffsets{-0.009f, -0.009f, -0.01f, -0.012f, -0.015f};
  RevPowerCompression revPowerCompression{450, 1300, 1300};
  float accelFactorLateStart = 0.61f;
  std::string version = "17_06_1500_\nFinalv4";
  bool fixedStep = true;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Array("cars", self.cars, "car");
    v.Array("manufacturers", self.manufacturers, "manufacturer");
    v.Array("raceTiers", self.raceTiers, "raceTier");
    v.Element("mechanic", self.mechanic);
    v.Element("fuelRefillSeconds", self.fuelRefillSeconds);
    v.Element("customPlateCost", self.customPlateCost);
    v.Element("opponentNames", self.opponentNames);
    v.Array("decals", self.decals, "decal");
    v.Array("levels", self.levels, "level");
    v.Element("dailyOpponentPowerFactor", self.dailyOpponentPowerFactor);
    v.Array("carColors", self.carColors, "CarColorPreset");
    v.Array("carDecalColors", self.carDecalColors, "Color");
    v.Array("difficultyThresholds", self.difficultyThresholds, "DifficultyThresholdGroup");
    v.Element("creditsJoined", self.creditsJoined);
  }

 private:
  std::optional<NumberFormat> floatFormatInfo;
  std::optional<NumberFormat> altFloatFormatInfo;
};

// The ids of the character pictures popups and tutorial windows show.
namespace GameConstants {
inline constexpr std::string_view CharMechanic = "mechanic";
inline constexpr std::string_view CharAgent = "agent";
inline constexpr std::string_view CharSeller = "seller";
inline constexpr std::string_view CharDeliveryBoy = "delivery_boy";
inline constexpr std::string_view CharInfluenceGuy = "rivalrace_1";
inline constexpr std::string_view CharTier1Boss = "boss_1_docks";
inline constexpr std::string_view CharTier2Boss = "boss_2_brooklyn";
inline constexpr std::string_view CharTier3Boss = "boss_3_bridgezone";
inline constexpr std::string_view CharTier4Boss = "boss_4_chinatown";
inline constexpr std::string_view CharTier5Boss = "boss_5_vegas";
}  // namespace GameConstants
