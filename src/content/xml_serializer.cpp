#include "content/xml_serializer.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "content/file_manager.h"
#include "core/debug.h"
#include "core/xml_text.h"

namespace {

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// "gamedata/cars/car/tier", for log lines.
std::string Path(pugi::xml_node node) {
  std::string path;
  for (; node && node.type() == pugi::node_element; node = node.parent())
    path = path.empty() ? std::string(node.name()) : std::string(node.name()) + "/" + path;
  return path.empty() ? std::string("(document)") : path;
}

std::string Prefix() { return std::string(FileManager::GetTag()) + "XML: "; }

// A leading "+" is allowed once, before a digit, a point or a letter of INF/NaN.
bool StripPlus(std::string_view& text) {
  if (text.empty() || text.front() != '+') return true;
  text.remove_prefix(1);
  return !text.empty() && text.front() != '-' && text.front() != '+';
}

}  // namespace

std::string_view XmlConvert::Trim(std::string_view text) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string XmlConvert::ToText(int32_t value) {
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string XmlConvert::ToText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string XmlConvert::ToText(bool value) { return value ? "true" : "false"; }

bool XmlConvert::TryParse(std::string_view text, int32_t& value) {
  text = Trim(text);
  if (!StripPlus(text) || text.empty()) return false;
  int32_t parsed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

bool XmlConvert::TryParse(std::string_view text, float& value) {
  text = Trim(text);
  if (!StripPlus(text) || text.empty()) return false;
  float parsed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed,
                                      std::chars_format::general);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

bool XmlConvert::TryParse(std::string_view text, bool& value) {
  text = Trim(text);
  if (text == "true" || text == "1") {
    value = true;
    return true;
  }
  if (text == "false" || text == "0") {
    value = false;
    return true;
  }
  return false;
}

pugi::xml_node XmlReader::FindChild(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && name == std::string_view(child.name())) return child;
  return {};
}

pugi::xml_attribute XmlReader::FindAttribute(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute attribute : node.attributes())
    if (name == std::string_view(attribute.name())) return attribute;
  return {};
}

bool XmlReader::FindTypeAttribute(pugi::xml_node node, std::string_view& typeName) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    std::string_view name = attribute.name();
    size_t colon = name.find(':');
    if (colon == std::string_view::npos || name.substr(colon + 1) != "type") continue;
    std::string_view prefix = name.substr(0, colon);
    if (prefix == "xmlns") continue;
    const std::string binding = "xmlns:" + std::string(prefix);
    bool bound = false;
    bool schemaInstance = false;
    for (pugi::xml_node scope = node; scope && !bound; scope = scope.parent()) {
      if (pugi::xml_attribute declaration = FindAttribute(scope, binding)) {
        bound = true;
        schemaInstance = xmlSchemaInstanceNamespace == std::string_view(declaration.value());
      }
    }
    if (schemaInstance || (!bound && prefix == "xsi")) {
      typeName = attribute.value();
      return true;
    }
  }
  return false;
}

const XmlExtraType* XmlReader::FindExtraType(std::type_index base, std::string_view name) const {
  for (const XmlExtraType& extra : types)
    if (extra.baseType == base && extra.name == name) return &extra;
  return nullptr;
}

bool XmlReader::Rejected(pugi::xml_node node) {
  std::string_view typeName;
  if (!FindTypeAttribute(node, typeName)) return false;
  LogUnknownType(node, typeName);
  return true;
}

void XmlReader::LogUnknownType(pugi::xml_node node, std::string_view typeName) {
  Debug::LogError(Prefix() + "type \"" + std::string(typeName) + "\" is not accepted at " +
                  Path(node) + "; entry skipped");
}

void XmlReader::FailValue(pugi::xml_node node, const std::string& what, std::string_view text) {
  Fail(node, what + " value \"" + std::string(text) + "\" does not parse");
}

void XmlReader::Fail(pugi::xml_node node, const std::string& message) {
  if (failed) return;
  failed = true;
  Debug::LogError(Prefix() + message + " at " + Path(node));
}

std::string XmlWriter::WritableText(const std::string& value) {
  if (XmlText::IsWritable(value)) return value;
  Debug::LogError(Prefix() + "a text holds characters XML cannot carry; written with U+FFFD in their place at " +
                  Path(current));
  return XmlText::Writable(value);
}

void XmlWriter::LogUnlistedType(pugi::xml_node node) {
  Debug::LogError(Prefix() + "an entry of a type not listed for writing is written as its base at " +
                  Path(node));
}

void XmlWriter::LogUnnamedEnum(const std::string& text) {
  Debug::LogError(Prefix() + "enumeration value " + text + " has no name at " + Path(current));
}
