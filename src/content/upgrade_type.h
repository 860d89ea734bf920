/*
 * Numbers the upgrade kinds without gaps from 0 and maps each to its XML, log and text-id names.
 * The number also serves as an index, since UpgradeVals picks a kind's stage out of a list by it.
 * A new kind therefore has to be added to the enum, the count, both tables, both switches and
 * UpgradeVals::FieldOf together.
 */
#pragma once
// The seven upgrade kinds. Walks over all kinds go in value order, Engine first.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "content/xml_field.h"

enum class UpgradeType : int32_t {
  Engine = 0,
  Turbo = 1,
  Intake = 2,
  Nitro = 3,
  Body = 4,
  Tires = 5,
  Gearbox = 6,
};

// Sizes both tables below. Raising it without adding a row still compiles, and the spare entry is
// zero-filled, which reads as Engine.
inline constexpr int32_t upgradeTypeCount = 7;

inline constexpr std::array<UpgradeType, upgradeTypeCount> allUpgradeTypes = {
    UpgradeType::Engine, UpgradeType::Turbo, UpgradeType::Intake, UpgradeType::Nitro,
    UpgradeType::Body,   UpgradeType::Tires, UpgradeType::Gearbox,
};

// The underlying type is fixed, so a cast can produce values such as -1 or 7, which this refuses.
// The range test works because the kinds have no gaps.
constexpr bool IsValidUpgradeType(UpgradeType type) {
  return static_cast<int32_t>(type) >= 0 && static_cast<int32_t>(type) < upgradeTypeCount;
}

inline constexpr std::array<XmlEnumName<UpgradeType>, upgradeTypeCount> upgradeTypeXmlNames = {{
    {UpgradeType::Engine, "engine"},
    {UpgradeType::Turbo, "turbo"},
    {UpgradeType::Intake, "intake"},
    {UpgradeType::Nitro, "nitro"},
    {UpgradeType::Body, "body"},
    {UpgradeType::Tires, "tires"},
    {UpgradeType::Gearbox, "gearbox"},
}};

// The argument's value is ignored; its type selects this overload.
inline std::span<const XmlEnumName<UpgradeType>> XmlNames(UpgradeType) { return upgradeTypeXmlNames; }

// The kind's name as the logs and notification ids write it ("Engine").
constexpr std::string_view MemberName(UpgradeType type) {
  switch (type) {
    case UpgradeType::Engine:
      return "Engine";
    case UpgradeType::Turbo:
      return "Turbo";
    case UpgradeType::Intake:
      return "Intake";
    case UpgradeType::Nitro:
      return "Nitro";
    case UpgradeType::Body:
      return "Body";
    case UpgradeType::Tires:
      return "Tires";
    case UpgradeType::Gearbox:
      return "Gearbox";
  }
  // Reached by a value outside the enum.
  return "";
}

// The text id of the kind's name ("upgrade_name_engine").
constexpr const char* NameId(UpgradeType type) {
  switch (type) {
    case UpgradeType::Engine:
      return "upgrade_name_engine";
    case UpgradeType::Turbo:
      return "upgrade_name_turbo";
    case UpgradeType::Intake:
      return "upgrade_name_intake";
    case UpgradeType::Nitro:
      return "upgrade_name_nitro";
    case UpgradeType::Body:
      return "upgrade_name_body";
    case UpgradeType::Tires:
      return "upgrade_name_tires";
    case UpgradeType::Gearbox:
      return "upgrade_name_gearbox";
  }
  // An unknown kind gets the engine's text id here, while MemberName gives an empty name.
  return "upgrade_name_engine";
}
