#pragma once
// The small vocabulary a record needs to describe its XML form. A record
// lists its fields once, in a static member template
//
//   template <class V, class Self> static void Describe(V& v, Self& self);
//
// calling v.Attribute / v.Element / v.Array / v.PolymorphicArray per field in
// document order. XmlReader and XmlWriter (content/xml_serializer.h) are the
// two visitors, so the form read and the form written cannot drift apart.
// Types that cannot carry a Describe of their own (engine types) get an
// XmlDescription specialisation instead.

#include <span>
#include <string_view>

#include "engine/math/color.h"

// When an attribute or element is written: UnlessEmpty leaves out an empty text.
enum class XmlWrite { Always, UnlessZero, UnlessEmpty };

// One member of an enumeration with the text it has in a document. An enum
// takes part in XML through an overload `XmlNames(E)` found next to it.
template <class E>
struct XmlEnumName {
  E value;
  std::string_view name;
};

template <class T>
struct XmlDescription;

// A colour is four child elements r, g, b, a.
template <>
struct XmlDescription<engine::Color> {
  static constexpr std::string_view typeName = "Color";
  // Channels a document leaves out read as 0, alpha included.
  static engine::Color Fresh() { return engine::Color::Transparent(); }
  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("r", self.r);
    v.Element("g", self.g);
    v.Element("b", self.b);
    v.Element("a", self.a);
  }
};
