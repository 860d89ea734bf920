#pragma once
// Reading and writing records as XML. The two visitors walk a record's single
// Describe list (content/xml_field.h): the reader fills the fields it finds and
// leaves every other field at its constructor value; the writer emits every
// field in list order.
//
// Reading rules: an absent attribute or element keeps the default, and so does
// an element marked xsi:nil="true"; elements and attributes the record does
// not know are skipped; a present array element replaces the default array by
// exactly its entries (a nil entry is left out). The schema-instance type
// attribute is honoured only on an entry of a polymorphic array, and only when
// it names one of the extra types handed to the read; anywhere else it is
// rejected with a log line and that element is skipped. No type is ever made
// from a name found in a document. A value that does not parse, or a value
// element holding elements, ends the read: the caller gets an empty result and
// one error line naming the line. Nothing here throws.
//
// Writing never puts a character into a document that XML cannot hold: such
// characters (and bytes that are not UTF-8) become U+FFFD, a carriage return in
// element text becomes the line feed a reader would make of it, and a float
// that is not finite is written as 0; each logged once per document. So every
// document written reads back.
//
// Numbers use the invariant form ("0.95"), whatever the process locale; a
// number field refuses NaN and infinities.

#include <pugixml.hpp>

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "content/xml_document.h"
#include "content/xml_field.h"

class XmlReader;
class XmlWriter;

inline constexpr std::string_view xmlSchemaInstanceNamespace =
    "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view xmlSchemaNamespace = "http://www.w3.org/2001/XMLSchema";

template <class T>
concept XmlOwnRecord = requires {
  { T::xmlTypeName } -> std::convertible_to<std::string_view>;
};

template <class T>
concept XmlExternalRecord = requires {
  { XmlDescription<T>::typeName } -> std::convertible_to<std::string_view>;
};

template <class T>
concept XmlRecord = XmlOwnRecord<T> || XmlExternalRecord<T>;

// Fields that may be absent: an optional value or record, or a shared record.
// Absent in the document keeps the default; absent in the record writes nothing.
template <class T>
struct XmlMaybe : std::false_type {};
template <class T>
struct XmlMaybe<std::optional<T>> : std::true_type {
  using Inner = T;
};
template <class T>
struct XmlMaybe<std::shared_ptr<T>> : std::true_type {
  using Inner = T;
};

template <class T>
concept XmlEnum = std::is_enum_v<T> && requires(T value) { XmlNames(value); };

template <class T>
concept XmlScalar = std::same_as<T, int32_t> || std::same_as<T, float> || std::same_as<T, bool> ||
                    std::same_as<T, std::string> || XmlEnum<T>;

// The element name a record has when it stands alone (the document root).
template <XmlRecord T>
constexpr std::string_view XmlTypeName() {
  if constexpr (XmlOwnRecord<T>)
    return T::xmlTypeName;
  else
    return XmlDescription<T>::typeName;
}

// The value a record has before a document's element fills it: its default
// construction, unless its description names another (a colour read from a
// document starts fully transparent, not opaque).
template <XmlRecord T>
T XmlFresh() {
  if constexpr (requires { XmlDescription<T>::Fresh(); })
    return XmlDescription<T>::Fresh();
  else
    return T{};
}

template <class V, class Self>
void XmlDescribe(V& visitor, Self& self) {
  using T = std::remove_const_t<Self>;
  if constexpr (XmlOwnRecord<T>)
    T::Describe(visitor, self);
  else
    XmlDescription<T>::Describe(visitor, self);
}

// Locale-independent text forms of the scalar values.
class XmlConvert {
 public:
  static std::string ToText(int32_t value);
  // Shortest text that reads back to the same float; "INF", "-INF", "NaN"
  // for the values no number field accepts.
  static std::string ToText(float value);
  static std::string ToText(bool value);
  static std::string ToText(const std::string& value) { return value; }

  // Leading and trailing XML white space is ignored; the rest must be the
  // whole number. Integers may carry a leading sign and must fit 32 bits.
  // Floats must be finite: too large is refused, too small to hold reads 0.
  static bool TryParse(std::string_view text, int32_t& value);
  static bool TryParse(std::string_view text, float& value);
  // "true", "false", "1", "0".
  static bool TryParse(std::string_view text, bool& value);
  static bool TryParse(std::string_view text, std::string& value) {
    value.assign(text);
    return true;
  }

  template <XmlEnum E>
  static bool TryParse(std::string_view text, E& value) {
    std::string_view trimmed = Trim(text);
    for (const XmlEnumName<E>& entry : XmlNames(E{})) {
      if (entry.name == trimmed) {
        value = entry.value;
        return true;
      }
    }
    return false;
  }

  // A value missing from the name table has no text form: false.
  template <XmlEnum E>
  static bool TryToText(E value, std::string& text) {
    for (const XmlEnumName<E>& entry : XmlNames(E{})) {
      if (entry.value == value) {
        text.assign(entry.name);
        return true;
      }
    }
    return false;
  }

  static std::string_view Trim(std::string_view text);
};

// A record type that may stand in an array of its base type, marked in the
// document by the schema-instance type attribute with `name`.
struct XmlExtraType {
  std::string_view name;
  std::type_index baseType;
  std::shared_ptr<void> (*read)(XmlReader& reader, pugi::xml_node node);
  bool (*matches)(const void* base);
  void (*write)(XmlWriter& writer, pugi::xml_node node, const void* base);

  template <class Derived, class Base>
  static XmlExtraType Of();
};

// The extra types a read or write knows about; empty means the requested
// record types alone.
using XmlTypes = std::vector<XmlExtraType>;

class XmlReader {
 public:
  explicit XmlReader(const XmlTypes& extraTypes) : types(extraTypes) {}

  // Reads the document's root into `record`; false (one error line logged)
  // when the root is not the record's element or any value fails to parse.
  template <XmlRecord T>
  bool ReadDocument(const XmlDocument& document, T& record) {
    source = &document;
    pugi::xml_node root = document.Root();
    if (!root) {
      Fail(root, "the document has no root element");
      return false;
    }
    if (XmlTypeName<T>() != std::string_view(root.name())) {
      Fail(root, "root element <" + std::string(root.name()) + "> is not <" +
                     std::string(XmlTypeName<T>()) + ">");
      return false;
    }
    std::string_view typeName;
    if (FindTypeAttribute(root, typeName)) {
      Fail(root, "root element carries the type \"" + std::string(typeName) + "\"");
      return false;
    }
    ReadRecord(root, record);
    return !failed;
  }

  template <class T>
  void ReadRecord(pugi::xml_node node, T& record) {
    if (failed) return;
    pugi::xml_node outer = current;
    current = node;
    XmlDescribe(*this, record);
    current = outer;
  }

  bool hasFailed() const { return failed; }

  // The visitor side, called from the records' Describe lists.

  template <class T>
  void Attribute(std::string_view name, T& value, XmlWrite = XmlWrite::Always) {
    static_assert(XmlScalar<T>, "attributes hold scalar values");
    if (failed) return;
    pugi::xml_attribute attribute = FindAttribute(current, name);
    if (!attribute) return;
    if (!XmlConvert::TryParse(attribute.value(), value))
      FailValue(current, "attribute \"" + std::string(name) + "\"", attribute.value());
  }

  template <class T>
  void Element(std::string_view name, T& value, XmlWrite = XmlWrite::Always) {
    if (failed) return;
    pugi::xml_node child = FindChild(current, name);
    if (!child || IsNil(child) || Rejected(child)) return;
    ReadValue(child, value);
  }

  template <class T>
  void Array(std::string_view name, std::vector<T>& values, std::string_view itemName) {
    if (failed) return;
    pugi::xml_node holder = FindChild(current, name);
    if (!holder || IsNil(holder) || Rejected(holder)) return;
    std::vector<T> items;
    for (pugi::xml_node item : holder.children()) {
      if (item.type() != pugi::node_element || itemName != std::string_view(item.name())) continue;
      if (IsNil(item) || Rejected(item)) continue;
      T entry{};
      ReadValue(item, entry);
      if (failed) return;
      items.push_back(std::move(entry));
    }
    values = std::move(items);
  }

  // An array whose entries may be any of the extra types derived from Base.
  template <class Base>
  void PolymorphicArray(std::string_view name, std::vector<std::shared_ptr<Base>>& values,
                        std::string_view itemName) {
    if (failed) return;
    pugi::xml_node holder = FindChild(current, name);
    if (!holder || IsNil(holder) || Rejected(holder)) return;
    std::vector<std::shared_ptr<Base>> items;
    for (pugi::xml_node item : holder.children()) {
      if (item.type() != pugi::node_element || itemName != std::string_view(item.name())) continue;
      if (IsNil(item)) continue;
      std::string_view typeName;
      if (!FindTypeAttribute(item, typeName)) {
        auto entry = std::make_shared<Base>();
        ReadRecord(item, *entry);
        if (failed) return;
        items.push_back(std::move(entry));
        continue;
      }
      const XmlExtraType* extra = FindExtraType(typeid(Base), typeName);
      if (!extra) {
        LogUnknownType(item, typeName);
        continue;
      }
      std::shared_ptr<void> entry = extra->read(*this, item);
      if (failed) return;
      items.push_back(std::static_pointer_cast<Base>(entry));
    }
    values = std::move(items);
  }

 private:
  // A present element stands for a whole new value: fields it lacks take the
  // record's own defaults, not whatever the holder had put there.
  template <class T>
  void ReadValue(pugi::xml_node node, T& value) {
    if constexpr (XmlRecord<T>) {
      T fresh = XmlFresh<T>();
      ReadRecord(node, fresh);
      if (!failed) value = std::move(fresh);
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
      std::string text;
      if (ValueText(node, text)) value = std::move(text);
    } else if constexpr (XmlMaybe<T>::value) {
      using Inner = typename XmlMaybe<T>::Inner;
      Inner inner{};
      ReadValue(node, inner);
      if (failed) return;
      if constexpr (std::same_as<T, std::optional<Inner>>)
        value = std::move(inner);
      else
        value = std::make_shared<Inner>(std::move(inner));
    } else {
      static_assert(XmlScalar<T>, "a field is a scalar, an optional text or a record");
      std::string text;
      if (ValueText(node, text) && !XmlConvert::TryParse(text, value)) FailValue(node, "element", text);
    }
  }

  // The element's whole text (comments may split it); fails when it holds elements.
  bool ValueText(pugi::xml_node node, std::string& text);

  static pugi::xml_node FindChild(pugi::xml_node node, std::string_view name);
  static pugi::xml_attribute FindAttribute(pugi::xml_node node, std::string_view name);
  bool FindTypeAttribute(pugi::xml_node node, std::string_view& typeName) const;
  bool IsNil(pugi::xml_node node) const;
  const XmlExtraType* FindExtraType(std::type_index base, std::string_view name) const;
  // A node carrying a type attribute where no type may be chosen: logged, skipped.
  bool Rejected(pugi::xml_node node);
  void LogUnknownType(pugi::xml_node node, std::string_view typeName);
  void FailValue(pugi::xml_node node, const std::string& what, std::string_view text);
  void Fail(pugi::xml_node node, const std::string& message);
  // "line N: " for an element read from text, else nothing.
  std::string LineText(pugi::xml_node node) const;

  const XmlTypes& types;
  const XmlDocument* source = nullptr;
  pugi::xml_node current;
  bool failed = false;
};

class XmlWriter {
 public:
  explicit XmlWriter(const XmlTypes& extraTypes) : types(extraTypes) {}

  // Replaces the document's content by the declaration and `record` as root.
  template <XmlRecord T>
  void WriteDocument(pugi::xml_document& document, const T& record) {
    document.reset();
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child(std::string(XmlTypeName<T>()).c_str());
    root.append_attribute("xmlns:xsi") = std::string(xmlSchemaInstanceNamespace).c_str();
    root.append_attribute("xmlns:xsd") = std::string(xmlSchemaNamespace).c_str();
    WriteRecord(root, record);
  }

  template <class T>
  void WriteRecord(pugi::xml_node node, const T& record) {
    pugi::xml_node outer = current;
    current = node;
    XmlDescribe(*this, record);
    current = outer;
  }

  // The visitor side.

  template <class T>
  void Attribute(std::string_view name, const T& value, XmlWrite when = XmlWrite::Always) {
    static_assert(XmlScalar<T>, "attributes hold scalar values");
    if constexpr (std::same_as<T, int32_t> || std::same_as<T, float>) {
      if (when == XmlWrite::UnlessZero && value == 0) return;
    }
    current.append_attribute(std::string(name).c_str()) = Text(value, false).c_str();
  }

  template <class T>
  void Element(std::string_view name, const T& value, XmlWrite when = XmlWrite::Always) {
    if constexpr (XmlMaybe<T>::value) {
      if (!value) return;
    }
    if constexpr (std::same_as<T, std::string>) {
      if (when == XmlWrite::UnlessEmpty && value.empty()) return;
    }
    WriteValue(current.append_child(std::string(name).c_str()), value);
  }

  template <class T>
  void Array(std::string_view name, const std::vector<T>& values, std::string_view itemName) {
    pugi::xml_node holder = current.append_child(std::string(name).c_str());
    const std::string item(itemName);
    for (const T& value : values) {
      if constexpr (XmlMaybe<T>::value) {
        if (!value) continue;
      }
      WriteValue(holder.append_child(item.c_str()), value);
    }
  }

  template <class Base>
  void PolymorphicArray(std::string_view name, const std::vector<std::shared_ptr<Base>>& values,
                        std::string_view itemName) {
    pugi::xml_node holder = current.append_child(std::string(name).c_str());
    const std::string item(itemName);
    for (const std::shared_ptr<Base>& value : values) {
      if (!value) continue;
      pugi::xml_node node = holder.append_child(item.c_str());
      const XmlExtraType* extra = FindExtraType(typeid(Base), value.get());
      if (extra) {
        node.append_attribute("xsi:type") = std::string(extra->name).c_str();
        extra->write(*this, node, static_cast<const Base*>(value.get()));
      } else {
        const Base& entry = *value;
        if (typeid(entry) != typeid(Base)) LogUnlistedType(node);
        WriteRecord(node, entry);
      }
    }
  }

 private:
  template <class T>
  void WriteValue(pugi::xml_node node, const T& value) {
    if constexpr (XmlRecord<T>) {
      WriteRecord(node, value);
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
      if (!value->empty()) node.text() = SafeText(*value, true).c_str();
    } else if constexpr (XmlMaybe<T>::value) {
      if (value) WriteValue(node, *value);
    } else {
      static_assert(XmlScalar<T>, "a field is a scalar, an optional text or a record");
      std::string text = Text(value, true);
      if (!text.empty()) node.text() = text.c_str();
    }
  }

  template <class T>
  std::string Text(const T& value, bool elementText) {
    if constexpr (XmlEnum<T>) {
      std::string text;
      if (!XmlConvert::TryToText(value, text)) {
        text = XmlConvert::ToText(static_cast<int32_t>(value));
        LogUnnamedEnum(text);
      }
      return text;
    } else if constexpr (std::same_as<T, std::string>) {
      return SafeText(value, elementText);
    } else if constexpr (std::same_as<T, float>) {
      return FloatText(value);
    } else {
      return XmlConvert::ToText(value);
    }
  }

  std::string SafeText(std::string_view text, bool elementText);
  std::string FloatText(float value);

  // The first listed extra type the entry is an instance of.
  template <class Base>
  const XmlExtraType* FindExtraType(std::type_index base, const Base* value) const {
    for (const XmlExtraType& extra : types)
      if (extra.baseType == base && extra.matches(static_cast<const void*>(value))) return &extra;
    return nullptr;
  }

  void LogUnlistedType(pugi::xml_node node);
  void LogUnnamedEnum(const std::string& text);

  const XmlTypes& types;
  pugi::xml_node current;
  bool loggedNonFinite = false;
};

template <class Derived, class Base>
XmlExtraType XmlExtraType::Of() {
  static_assert(std::is_base_of_v<Base, Derived> && std::is_polymorphic_v<Base>);
  return XmlExtraType{
      XmlTypeName<Derived>(),
      std::type_index(typeid(Base)),
      [](XmlReader& reader, pugi::xml_node node) -> std::shared_ptr<void> {
        auto entry = std::make_shared<Derived>();
        reader.ReadRecord(node, *entry);
        return std::shared_ptr<Base>(std::move(entry));
      },
      [](const void* base) {
        return dynamic_cast<const Derived*>(static_cast<const Base*>(base)) != nullptr;
      },
      [](XmlWriter& writer, pugi::xml_node node, const void* base) {
        writer.WriteRecord(node, *static_cast<const Derived*>(static_cast<const Base*>(base)));
      },
  };
}
