/*
 * Holds a car maker as plain strings and maps them to the document through Describe, the id as an
 * attribute and the rest as elements.
 */
#pragma once
// A car maker of the catalogue.

#include <string>
#include <string_view>

#include "content/xml_field.h"

struct Manufacturer {
  static constexpr std::string_view xmlTypeName = "manufacturer";

  std::string id = "0";
  std::string displayName = "DefaultName";
  // Name of the maker's icon.
  std::string icon = "0";

  std::string ToString() const { return "[Manufacturer: id=" + id + ", displayName=" + displayName + "]"; }

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Attribute("id", self.id);
    // The element is called "name", unlike the field.
    v.Element("name", self.displayName);
    v.Element("icon", self.icon);
  }
};
