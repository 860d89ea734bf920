#pragma once
// How the cells of the content tables read. Every reader answers none for a
// text that does not read, so a typing slip stops the import at that cell
// instead of becoming a 0 in the shipped content. An empty number cell reads
// as 0: the tables leave zeros blank.

#include <cstdint>
#include <optional>
#include <string_view>

#include "content/race_variant.h"
#include "content/upgrade_type.h"
#include "engine/math/color.h"

class RawCells {
 public:
  // A decimal integer with an optional sign and blanks around it.
  static std::optional<int32_t> ParseRawInt(std::string_view text);
  // A decimal number written with "," or with "." as decimal point (not both),
  // with an optional sign, exponent and blanks around it.
  static std::optional<float> ParseRawFloat(std::string_view text);
  // 0.25 is the quarter mile and 0.5 the half mile, with either decimal point;
  // an empty cell is the half mile.
  static std::optional<RaceDistance> ParseRaceDistance(std::string_view text);
  // "1" Rookie, "2" Amateur, "3" Pro.
  static std::optional<ZoneRank> RawRankToEnum(std::string_view text);
  // "ENGINE", "TURBO", "INTAKE", "NITROUS", "BODY", "TIRES", "GEAR BOX".
  static std::optional<UpgradeType> RawUpgradeTypeToEnum(std::string_view text);
  static std::optional<int32_t> RawUpgradeTypeToInt(std::string_view text);
  // The table's name of a kind, for messages.
  static std::string_view RawUpgradeTypeName(UpgradeType type);
  // Six or eight hexadecimal digits: red, green, blue and optionally alpha.
  static std::optional<engine::Color> ParseHexColor(std::string_view text);

  static std::string_view Trim(std::string_view text);
};
