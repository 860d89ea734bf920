#pragma once
// Nested-dictionary text of what the JSON reader produced, for logs:
//   indent " key => value\n"
//   indent " key => array(1,2,3)\n"
//   indent " key => dict(\n" ...entries with "\t" + indent... indent ")\n"
// The text is built in one pass over the value, without recursion; a value
// nested deeper than JsonText::kMaxDepth prints as nothing, with one error line.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class JSONPrinter {
 public:
  // Prints the entries of an object; anything else prints as nothing.
  static std::string Print(const nlohmann::ordered_json& dictionary, std::string_view indent = "");
  static std::string Print(const nlohmann::json& dictionary, std::string_view indent = "");
};
