#pragma once
// A dictionary that stores itself inside an XML element, so a serialised record
// can hold one as a field:
//   <holder><item><key><string>a</string></key><value><int>1</int></value></item>...</holder>
// Keys and values are written by their type's XML form (XmlValue below, which a
// record type can specialise). Reading never throws: a malformed holder or a
// repeated key is logged and the read reports false.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <pugixml.hpp>

#include "core/debug.h"
#include "core/ordered_dictionary.h"
#include "core/text_form.h"
#include "core/xml_text.h"

// The XML form of one value: an element named after the type holding the
// value's text.
template <class T, class Enable = void>
struct XmlValue;

template <>
struct XmlValue<std::string> {
  static constexpr std::string_view elementName = "string";
  // XML cannot carry every character; see xml_text.h.
  static std::string ToText(const std::string& value) { return XmlText::Writable(value); }
  static std::optional<std::string> FromText(std::string_view text) { return std::string(text); }
};

template <>
struct XmlValue<bool> {
  static constexpr std::string_view elementName = "boolean";
  static std::string ToText(bool value) { return value ? "true" : "false"; }
  static std::optional<bool> FromText(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
  }
};

template <class T>
struct XmlValue<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr std::string_view elementName = std::is_floating_point_v<T>
                                                      ? (sizeof(T) == sizeof(float) ? "float" : "double")
                                                      : (sizeof(T) <= sizeof(int32_t) ? "int" : "long");
  static std::string ToText(T value) { return TextForm::Of(value); }
  static std::optional<T> FromText(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
  }
};

template <class Key, class Value>
class SerializableDictionary : public OrderedDictionary<Key, Value> {
 public:
  using OrderedDictionary<Key, Value>::OrderedDictionary;

  // No schema: the XML serializer works from the element names alone.
  std::nullptr_t GetSchema() const { return nullptr; }

  // Appends one "item" per entry, in enumeration order, to the holder.
  void WriteXml(pugi::xml_node holder) const {
    for (const auto& [key, value] : *this) {
      pugi::xml_node item = holder.append_child("item");
      WriteOne<Key>(item.append_child("key"), key);
      WriteOne<Value>(item.append_child("value"), value);
    }
  }

  // Replaces the contents with the holder's items. An empty holder is an empty
  // dictionary. On an error the dictionary keeps the items read before it.
  bool ReadXml(const pugi::xml_node& holder) {
    this->clear();
    for (pugi::xml_node item = holder.first_child(); item; item = item.next_sibling()) {
      if (item.type() != pugi::node_element) continue;
      if (std::string_view(item.name()) != "item") return Fail("unexpected element", item.name());
      auto key = ReadOne<Key>(item.child("key"));
      if (!key) return Fail("bad key in", holder.name());
      auto value = ReadOne<Value>(item.child("value"));
      if (!value) return Fail("bad value in", holder.name());
      if (!this->TryAdd(*key, std::move(*value))) return Fail("repeated key in", holder.name());
    }
    return true;
  }

 private:
  template <class T>
  static void WriteOne(pugi::xml_node slot, const T& value) {
    slot.append_child(std::string(XmlValue<T>::elementName).c_str())
        .text()
        .set(XmlValue<T>::ToText(value).c_str());
  }

  template <class T>
  static std::optional<T> ReadOne(const pugi::xml_node& slot) {
    if (!slot) return std::nullopt;
    const pugi::xml_node element = slot.child(std::string(XmlValue<T>::elementName).c_str());
    if (!element) return std::nullopt;
    return XmlValue<T>::FromText(element.text().get());
  }

  static bool Fail(std::string_view what, std::string_view where) {
    Debug::LogError("SerializableDictionary: " + std::string(what) + " '" + std::string(where) + "'");
    return false;
  }
};
