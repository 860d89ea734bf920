#include "core/json_text.h"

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

std::string JsonText::Dump(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
