#include "core/json_text.h"

#include "engine/world/utf8.h"

namespace {

// Thrown from the parser's callback to stop at the first container too deep,
// and caught below; it never leaves Parse.
struct TooDeep {};

}  // namespace

std::optional<nlohmann::ordered_json> JsonText::Parse(std::string_view text, std::string& error, int maxDepth) {
  using Json = nlohmann::ordered_json;
  // The callback sees each object and array open with the number of
  // containers around it.
  const Json::parser_callback_t limit = [maxDepth](int depth, nlohmann::json::parse_event_t event, Json&) {
    if ((event == nlohmann::json::parse_event_t::object_start ||
         event == nlohmann::json::parse_event_t::array_start) &&
        depth >= maxDepth)
      throw TooDeep{};
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), limit, true);
  } catch (const TooDeep&) {
    error = "nested deeper than " + std::to_string(maxDepth) + " levels";
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
  } catch (const std::exception& e) {
    error = e.what();
  }
  return std::nullopt;
}

namespace {

// Whether some text of the value (a string or a member name) is not UTF-8.
template <class Json>
bool HoldsBrokenText(const Json& value) {
  if (value.is_string()) return !engine::utf8::IsValid(value.template get_ref<const typename Json::string_t&>());
  if (value.is_object()) {
    for (auto member = value.cbegin(); member != value.cend(); ++member)
      if (!engine::utf8::IsValid(member.key()) || HoldsBrokenText(member.value())) return true;
    return false;
  }
  if (value.is_array())
    for (const Json& item : value)
      if (HoldsBrokenText(item)) return true;
  return false;
}

// The value with every text repaired by the game's one rule (each byte that
// starts no character becomes U+FFFD), as the game counts and shows it: the
// JSON library's own replacement makes a cut sequence one character. Two
// member names that differ only in such bytes become one member, as a reader
// would take them: the first place, the last value.
template <class Json>
Json Repaired(const Json& value) {
  if (value.is_string()) return engine::utf8::Repaired(value.template get_ref<const typename Json::string_t&>());
  if (value.is_object()) {
    Json out = Json::object();
    for (auto member = value.cbegin(); member != value.cend(); ++member)
      out[engine::utf8::Repaired(member.key())] = Repaired(member.value());
    return out;
  }
  if (value.is_array()) {
    Json out = Json::array();
    for (const Json& item : value) out.push_back(Repaired(item));
    return out;
  }
  return value;
}

template <class Json>
std::string DumpRepaired(const Json& value) {
  if (HoldsBrokenText(value)) return Repaired(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
}

}  // namespace

std::string JsonText::Dump(const nlohmann::ordered_json& value) { return DumpRepaired(value); }

std::string JsonText::Dump(const nlohmann::json& value) { return DumpRepaired(value); }
