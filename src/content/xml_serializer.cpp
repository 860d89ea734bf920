/*
 * Holds the non-template half of the XML reader and writer: number and text conversion, node
 * lookup, and error logging. The templates in the header walk a record's fields and call down here
 * for each lookup and scalar. On reading, text is gathered from an element, trimmed and parsed,
 * and the first bad value sets a failure flag that makes the later visitor calls return at once.
 * On writing, strings and floats pass through a cleaning step before they reach the document. Both
 * sides keep the record being visited in `current`, which the writer's log lines use to name a
 * place.
 */
#include "content/xml_serializer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "content/file_manager.h"
#include "content/xml_chars.h"
#include "core/debug.h"

namespace {

using xml_chars::IsSpace;

// "gamedata/cars/car/tier", for log lines.
std::string Path(pugi::xml_node node) {
  // Climbs from the node to the root, putting each name in front. The document node is not an
  // element, so it ends the climb; a null node gives "(document)".
  std::string path;
  for (; node && node.type() == pugi::node_element; node = node.parent())
    path = path.empty() ? std::string(node.name()) : std::string(node.name()) + "/" + path;
  return path.empty() ? std::string("(document)") : path;
}

std::string Prefix() { return std::string(FileManager::GetTag()) + "XML: "; }

// A leading "+" is allowed once, before a digit, a point or a letter of INF/NaN.
bool StripPlus(std::string_view& text) {
  // std::from_chars takes a leading minus but no plus, so the plus is removed here. What follows
  // is checked because "+-5" would otherwise parse as -5; a lone "+" is refused too.
  if (text.empty() || text.front() != '+') return true;
  text.remove_prefix(1);
  return !text.empty() && text.front() != '-' && text.front() != '+';
}

// Whether a number the float range cannot hold is too small rather than too
// large: the power of ten of its first significant digit is negative.
bool BelowOne(std::string_view text) {
  // Expects text that from_chars has already matched as a number, so only its size is judged here.
  // "0.00012e-45" has three zeros after the point, giving -4, and the exponent makes it -49: too
  // small. "123e40" gives 2 + 40 = 42: too large.
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  int64_t magnitude = 0;
  bool significant = false;
  size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (significant || text[i] != '0') {
      if (significant) ++magnitude;
      significant = true;
    }
  }
  if (i < text.size() && text[i] == '.') {
    int64_t zeros = 0;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (significant) continue;
      if (text[i] == '0') {
        ++zeros;
      } else {
        significant = true;
        magnitude = -(zeros + 1);
      }
    }
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t exponent = 0;
    // Any exponent past the float range decides alike; stop growing there.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), 100000);
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude < 0;
}

}  // namespace

std::string_view XmlConvert::Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string XmlConvert::ToText(int32_t value) {
  // The longest value, "-2147483648", takes 11 characters, so the buffer cannot run out. to_chars
  // adds no terminating null, hence the string is built up to result.ptr.
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string XmlConvert::ToText(float value) {
  // Handled before to_chars, which would spell these values "nan" and "inf".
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
  // The end check refuses trailing characters: "12abc" and "1.0" both stop after their first
  // digits. `value` is assigned only on success, so a refused text leaves the caller's number as
  // it was.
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
  // Must come before the range test: from_chars reports where the number ended even when it is out
  // of range, so "1e-99x" is refused here instead of reading as 0.
  if (end != text.data() + text.size()) return false;
  // "1e-60" reads as 0 and "-1e-60" as -0, while "1e60" falls through to the refusal below.
  if (error == std::errc::result_out_of_range && BelowOne(text)) {
    value = text.front() == '-' ? -0.0f : 0.0f;
    return true;
  }
  // from_chars accepts "inf" and "nan" without an error, so the finite test is what keeps them
  // out.
  if (error != std::errc() || !std::isfinite(parsed)) return false;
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

// Looks at direct children only and returns the first match, so later elements of the same name
// are ignored. With no match the null node returned tests false, which callers take as "keep the
// default".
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

bool XmlReader::FindTypeAttribute(pugi::xml_node node, std::string_view& typeName) const {
  // `source` is null until ReadDocument sets it; a record read without it is treated as carrying
  // no type attribute and no nil mark.
  const XmlDocument::SchemaInstance* facts = source ? source->SchemaInstanceOf(node) : nullptr;
  if (!facts || !facts->hasType) return false;
  typeName = facts->type;
  return true;
}

bool XmlReader::IsNil(pugi::xml_node node) const {
  const XmlDocument::SchemaInstance* facts = source ? source->SchemaInstanceOf(node) : nullptr;
  return facts && facts->nil;
}

bool XmlReader::ValueText(pugi::xml_node node, std::string& text) {
  text.clear();
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      // Pieces are joined, so "1", a comment and "2" read as "12". White space is kept, since
      // string fields take the text as it stands; number, bool and enum parsing trims it later.
      text += child.value();
    } else if (child.type() == pugi::node_element) {
      Fail(node, "a value element holds the element <" + std::string(child.name()) + ">");
      return false;
    }
  }
  return true;
}

const XmlExtraType* XmlReader::FindExtraType(std::type_index base, std::string_view name) const {
  // Both base and name must match, so one name may serve different bases. The pointer returned
  // points into the caller's list, which the reader holds only by reference.
  for (const XmlExtraType& extra : types)
    if (extra.baseType == base && extra.name == name) return &extra;
  return nullptr;
}

// True tells the caller to skip the element. Unlike Fail, this leaves `failed` unset, so the rest
// of the document is still read.
bool XmlReader::Rejected(pugi::xml_node node) {
  std::string_view typeName;
  if (!FindTypeAttribute(node, typeName)) return false;
  LogUnknownType(node, typeName);
  return true;
}

void XmlReader::LogUnknownType(pugi::xml_node node, std::string_view typeName) {
  Debug::LogError(Prefix() + LineText(node) + "type \"" + std::string(typeName) + "\" is not accepted at " +
                  Path(node) + "; entry skipped");
}

void XmlReader::FailValue(pugi::xml_node node, const std::string& what, std::string_view text) {
  Fail(node, what + " value \"" + std::string(text) + "\" does not parse");
}

void XmlReader::Fail(pugi::xml_node node, const std::string& message) {
  // Only the first failure is logged. Nothing sets the flag back to false, so a reader that has
  // failed cannot be used for another document.
  if (failed) return;
  failed = true;
  Debug::LogError(Prefix() + LineText(node) + message + " at " + Path(node));
}

std::string XmlReader::LineText(pugi::xml_node node) const {
  const int32_t line = source ? source->LineOf(node) : 0;
  return line > 0 ? "line " + std::to_string(line) + ": " : std::string();
}

void XmlWriter::LogUnlistedType(pugi::xml_node node) {
  Debug::LogError(Prefix() + "an entry of a type not listed for writing is written as its base at " +
                  Path(node));
}

void XmlWriter::LogUnnamedEnum(const std::string& text) {
  Debug::LogError(Prefix() + "enumeration value " + text + " has no name at " + Path(current));
}

std::string XmlWriter::SafeText(std::string_view text, bool elementText) {
  std::string safe;
  safe.reserve(text.size());
  bool replaced = false;
  for (size_t pos = 0; pos < text.size();) {
    uint32_t c = 0;
    size_t length = 1;
    if (!xml_chars::DecodeUtf8(text, pos, c, length)) {
      // Byte by byte: a broken sequence never swallows what follows it.
      safe += xml_chars::replacement;
      replaced = true;
      length = 1;
    } else if (!xml_chars::IsXmlChar(c)) {
      safe += xml_chars::replacement;
      replaced = true;
    } else if (elementText && c == '\r') {
      // What a reader makes of a line end in text.
      if (pos + 1 >= text.size() || text[pos + 1] != '\n') safe += '\n';
    } else {
      safe.append(text.substr(pos, length));
    }
    pos += length;
  }
  // One line per text, so each damaged text can be found.
  if (replaced) {
    // For element text, `current` is still the enclosing record, so the path names that record and
    // not the field's own element.
    Debug::LogError(Prefix() + "characters XML cannot hold were written as U+FFFD at " + Path(current));
  }
  return safe;
}

std::string XmlWriter::FloatText(float value) {
  if (std::isfinite(value)) return XmlConvert::ToText(value);
  // The flag lasts as long as the writer, so later non-finite numbers become 0 without a log line.
  if (!loggedNonFinite) {
    loggedNonFinite = true;
    Debug::LogError(Prefix() + "a number that is not finite was written as 0 at " + Path(current));
  }
  return "0";
}
