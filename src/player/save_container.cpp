#include "player/save_container.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/json_text.h"
#include "engine/world/utf8.h"

namespace {

using Json = nlohmann::ordered_json;

// Reads the container in one pass without building a JSON tree. Any value
// that is not a text or null, at any place, stops the read at once, so the
// depth of what follows never matters.
class ContainerReader {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  explicit ContainerReader(SaveContainer::Sections& sections) : sections(sections) {}

  bool null() { return Value(std::nullopt, "null"); }
  bool boolean(bool) { return Refuse("a true or false"); }
  bool number_integer(number_integer_t) { return Refuse("a number"); }
  bool number_unsigned(number_unsigned_t) { return Refuse("a number"); }
  bool number_float(number_float_t, const string_t&) { return Refuse("a number"); }
  bool string(string_t& text) { return Value(std::move(text), "a text"); }
  bool binary(binary_t&) { return Refuse("binary data"); }
  bool start_object(std::size_t) {
    if (opened) return Refuse("an object");
    opened = true;
    return true;
  }
  bool key(string_t& name) {
    pendingKey = std::move(name);
    return true;
  }
  bool end_object() { return true; }
  bool start_array(std::size_t) { return Refuse("a list"); }
  bool end_array() { return true; }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    if (error.empty()) error = e.what();
    syntaxErrorAt = position;
    return false;
  }
  // Whether the read got inside the object before it stopped.
  bool Opened() const { return opened; }

  std::string error;
  // Where the text stopped reading as JSON; none for a value refused.
  std::optional<std::size_t> syntaxErrorAt;

 private:
  bool Value(std::optional<std::string> value, const char* what) {
    if (!opened) return Refuse(what);
    sections[pendingKey] = std::move(value);
    return true;
  }
  bool Refuse(const char* what) {
    error = opened ? "section \"" + pendingKey + "\" holds " + what + ", not a text"
                   : std::string("the text is ") + what + ", not an object of sections";
    return false;
  }

  SaveContainer::Sections& sections;
  bool opened = false;
  std::string pendingKey;
};

}  // namespace

std::optional<SaveContainer::Sections> SaveContainer::Parse(std::string_view text, std::string& error) {
  Sections sections;
  ContainerReader reader(sections);
  bool ok = false;
  try {
    ok = Json::sax_parse(text.begin(), text.end(), &reader, nlohmann::json::input_format_t::json, true);
  } catch (const std::exception& e) {
    reader.error = e.what();
  }
  if (!ok) {
    error = reader.error.empty() ? "not a save container" : reader.error;
    return std::nullopt;
  }
  return sections;
}

SaveContainer::Salvage SaveContainer::SalvageDamaged(std::string_view text) {
  Salvage salvage;
  ContainerReader reader(salvage.sections);
  try {
    Json::sax_parse(text.begin(), text.end(), &reader, nlohmann::json::input_format_t::json, true);
  } catch (const std::exception&) {
    reader.syntaxErrorAt.reset();
  }
  // The reader counts a character past the last one when the text runs out.
  salvage.cutShort = reader.Opened() && reader.syntaxErrorAt && *reader.syntaxErrorAt >= text.size();
  return salvage;
}

bool SaveContainer::IsValid(std::string_view text) {
  std::string error;
  return Parse(text, error).has_value();
}

std::string SaveContainer::Write(const Sections& sections) {
  Json object = Json::object();
  for (const auto& [key, value] : sections) {
    // Two keys that differ only in bytes that are not UTF-8 become one member,
    // as a reader would take them: the first place, the last text.
    Json& member = engine::utf8::IsValid(key) ? object[key] : object[engine::utf8::Repaired(key)];
    if (value)
      member = *value;
    else
      member = nullptr;
  }
  return JsonText::Dump(object);
}

std::string SaveContainer::FromConflictMessage(std::string_view text, std::string& error) {
  std::optional<Json> message = JsonText::Parse(text, error);
  if (!message) return {};
  if (!message->is_object()) {
    error = "the message is not an object";
    return {};
  }
  const auto main = message->find("Main");
  if (main == message->end() || main->is_null()) {
    error = "the message has no \"Main\"";
    return {};
  }
  if (!main->is_object()) {
    error = "\"Main\" is not an object of sections";
    return {};
  }
  Sections sections;
  for (const auto& [key, value] : main->items()) {
    if (value.is_string())
      sections[key] = value.get<std::string>();
    else if (value.is_null())
      sections[key] = std::nullopt;
    else {
      error = "section \"" + key + "\" of \"Main\" is not a text";
      return {};
    }
  }
  return Write(sections);
}
