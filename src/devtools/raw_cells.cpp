/*
 * Turns the text of one table cell into a number, an enum value or a colour, and answers nullopt
 * when the text does not read. The readers cut surrounding blanks through Trim first, so " 2 " and
 * "2" mean the same, and names must then match to the letter.
 */
#include "devtools/raw_cells.h"

#include <array>
#include <utility>

#include "content/number_format.h"
#include "content/xml_serializer.h"
#include "text/format_helper.h"

std::string_view RawCells::Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  // The result is a view into the caller's text and must not outlive it.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<int32_t> RawCells::ParseRawInt(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return 0;
  int32_t value = 0;
  if (!XmlConvert::TryParse(text, value)) return std::nullopt;
  return value;
}

std::optional<float> RawCells::ParseRawFloat(std::string_view text) {
  static const NumberFormat comma = WithDecimalSeparator(",");
  static const NumberFormat point = WithDecimalSeparator(".");
  text = Trim(text);
  if (text.empty()) return 0.0f;
  // The comma format goes first, so it decides any text that both formats accept.
  if (std::optional<float> value = ParseFloatWith(comma, text)) return value;
  return ParseFloatWith(point, text);
}

std::optional<RaceDistance> RawCells::ParseRaceDistance(std::string_view text) {
  // Tested before parsing, because ParseRawFloat reads an empty cell as 0, which is neither
  // distance.
  if (Trim(text).empty()) return RaceDistance::Half;
  const std::optional<float> miles = ParseRawFloat(text);
  // Both values are exact in binary, so == is reliable; a nullopt equals neither.
  if (miles == 0.25f) return RaceDistance::Quarter;
  if (miles == 0.5f) return RaceDistance::Half;
  return std::nullopt;
}

std::optional<ZoneRank> RawCells::RawRankToEnum(std::string_view text) {
  text = Trim(text);
  if (text == "1") return ZoneRank::Rookie;
  if (text == "2") return ZoneRank::Amateur;
  if (text == "3") return ZoneRank::Pro;
  return std::nullopt;
}

namespace {

// Serves both directions of the lookup. A missing entry would leave an empty name here, which an
// empty cell would then match.
constexpr std::array<std::pair<std::string_view, UpgradeType>, upgradeTypeCount> kUpgradeTypeNames = {{
    {"ENGINE", UpgradeType::Engine},
    {"TURBO", UpgradeType::Turbo},
    {"INTAKE", UpgradeType::Intake},
    {"NITROUS", UpgradeType::Nitro},
    {"BODY", UpgradeType::Body},
    {"TIRES", UpgradeType::Tires},
    {"GEAR BOX", UpgradeType::Gearbox},
}};

}  // namespace

std::optional<UpgradeType> RawCells::RawUpgradeTypeToEnum(std::string_view text) {
  text = Trim(text);
  for (const auto& [name, type] : kUpgradeTypeNames)
    if (text == name) return type;
  return std::nullopt;
}

std::string_view RawCells::RawUpgradeTypeName(UpgradeType type) {
  for (const auto& [name, kind] : kUpgradeTypeNames)
    if (kind == type) return name;
  return "?";
}

std::optional<int32_t> RawCells::RawUpgradeTypeToInt(std::string_view text) {
  const std::optional<UpgradeType> type = RawUpgradeTypeToEnum(text);
  if (!type) return std::nullopt;
  return static_cast<int32_t>(*type);
}

std::optional<engine::Color> RawCells::ParseHexColor(std::string_view text) {
  text = Trim(text);
  // HexToColor only gets six or eight hexadecimal digits; "#FF0000" has seven characters and stops
  // here.
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return std::nullopt;
  return FormatHelper::HexToColor(text);
}
