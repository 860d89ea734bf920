#pragma once
// JSON text that comes from outside the program (the save, its cloud copy,
// plug-in and server answers): read without exceptions and with a bound on
// nesting, so no text can exhaust the stack of what walks the result later;
// and JSON written so that a text holding broken UTF-8 still writes.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class JsonText {
 public:
  // Objects and arrays nested deeper than this are refused. The game's own
  // documents stay within a handful of levels.
  static constexpr int kMaxDepth = 64;

  // The value of the whole text; none, with the reason in `error`, when the
  // text is not one JSON value or nests deeper than maxDepth.
  static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string& error,
                                                     int maxDepth = kMaxDepth);

  // Compact text (no spaces or line breaks), members in their order; text
  // that is not UTF-8 comes out repaired as engine::utf8::Repaired does it,
  // each byte that starts no character one U+FFFD.
  static std::string Dump(const nlohmann::ordered_json& value);
  static std::string Dump(const nlohmann::json& value);
};
