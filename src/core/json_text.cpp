#include "core/json_text.h"

std::optional<nlohmann::ordered_json> JsonText::Parse(std::string_view text, std::string& error, int maxDepth) {
  using Json = nlohmann::ordered_json;
  bool tooDeep = false;
  // The callback sees each object and array open with the number of
  // containers around it; one too deep is left out of the result (the parser
  // goes on reading it without building it) and the whole text is refused.
  const Json::parser_callback_t limit = [&tooDeep, maxDepth](int depth, nlohmann::json::parse_event_t event,
                                                              Json&) {
    if ((event == nlohmann::json::parse_event_t::object_start ||
         event == nlohmann::json::parse_event_t::array_start) &&
        depth >= maxDepth) {
      tooDeep = true;
      return false;
    }
    return true;
  };
  try {
    Json value = Json::parse(text.begin(), text.end(), limit, true);
    if (tooDeep) {
      error = "nested deeper than " + std::to_string(maxDepth) + " levels";
      return std::nullopt;
    }
    return value;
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
