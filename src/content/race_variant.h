#pragma once
// The small enumerations that travel with a race: its kind, its length and the
// rank of a street race, with their document and printed names.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "content/xml_field.h"

enum class RaceVariant : int32_t {
  Influence = 0,
  Zone = 1,
  Boss = 2,
  Daily = 3,
  Modified = 4,
  Limited = 5,
  Brand = 6,
  Master = 7,
  Tutorial = 8,
};

enum class RaceDistance : int32_t { Quarter = 0, Half = 1 };

enum class ZoneRank : int32_t { Rookie = 0, Amateur = 1, Pro = 2 };

inline constexpr std::array<XmlEnumName<RaceDistance>, 2> raceDistanceXmlNames = {{
    {RaceDistance::Quarter, "quarter"},
    {RaceDistance::Half, "half"},
}};
inline std::span<const XmlEnumName<RaceDistance>> XmlNames(RaceDistance) { return raceDistanceXmlNames; }

inline constexpr std::array<XmlEnumName<ZoneRank>, 3> zoneRankXmlNames = {{
    {ZoneRank::Rookie, "Rookie"},
    {ZoneRank::Amateur, "Amateur"},
    {ZoneRank::Pro, "Pro"},
}};
inline std::span<const XmlEnumName<ZoneRank>> XmlNames(ZoneRank) { return zoneRankXmlNames; }

// Member names, as the printed forms write them; "" for a value that is no member.
std::string_view MemberName(RaceVariant variant);
std::string_view MemberName(RaceDistance distance);
std::string_view MemberName(ZoneRank rank);
