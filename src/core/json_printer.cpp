/*
 * Turns a JSON object into indented log text for both the ordered and the sorted JSON type. The
 * depth is measured first, then an explicit stack of levels walks the nested objects, while array
 * elements go through AppendScalar on a single line.
 */
#include "core/json_printer.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/debug.h"
#include "core/json_text.h"
#include "core/text_form.h"

namespace {

// Levels of objects and arrays, the value itself counting as one; counted
// without recursion and given up as soon as it passes `limit`.
template <class Json>
int DepthUpTo(const Json& root, int limit) {
  // Each pending value carries its own depth: {"a":[1]} gives 2, an empty object 1, and a lone
  // number 0.
  std::vector<std::pair<const Json*, int>> pending{{&root, 1}};
  int deepest = 0;
  while (!pending.empty()) {
    auto [value, depth] = pending.back();
    pending.pop_back();
    if (!value->is_structured()) continue;
    if (depth > deepest) deepest = depth;
    if (deepest > limit) return deepest;
    for (const Json& child : *value) pending.emplace_back(&child, depth + 1);
  }
  return deepest;
}

template <class Json>
void AppendScalar(std::string& text, const Json& value) {
  switch (value.type()) {
    // Null adds no text, so [1,null,2] prints as array(1,,2).
    case nlohmann::json::value_t::null: return;
    case nlohmann::json::value_t::string: text += value.template get_ref<const std::string&>(); return;
    case nlohmann::json::value_t::boolean: text += TextForm::Of(value.template get<bool>()); return;
    case nlohmann::json::value_t::number_integer: text += TextForm::Of(value.template get<int64_t>()); return;
    case nlohmann::json::value_t::number_unsigned: text += TextForm::Of(value.template get<uint64_t>()); return;
    case nlohmann::json::value_t::number_float: text += TextForm::Of(value.template get<double>()); return;
    default:  // arrays and objects inside arrays, binary; the depth is bounded already
      text += JsonText::Dump(value);
  }
}

template <class Json>
std::string PrintObject(const Json& dictionary, std::string_view baseIndent) {
  std::string text;
  if (!dictionary.is_object()) return text;
  // Checked before any output, so a refused value leaves no partial text and JsonText::Dump, which
  // recurses, only meets bounded nesting.
  if (DepthUpTo(dictionary, JsonText::kMaxDepth) > JsonText::kMaxDepth) {
    Debug::LogError("JSONPrinter: the value nests deeper than " + std::to_string(JsonText::kMaxDepth) +
                    " levels; not printed");
    return text;
  }
  // One open object: the next entry to print, its end, and the indent of its entries.
  struct Level {
    typename Json::const_iterator next;
    typename Json::const_iterator end;
    std::string indent;
  };
  std::vector<Level> levels;
  levels.push_back({dictionary.cbegin(), dictionary.cend(), std::string(baseIndent)});
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next == level.end) {
      levels.pop_back();
      if (!levels.empty()) {
        // The closing bracket takes the parent's indent, matching the line that opened the dict.
        // With an empty base indent, {"a":{"b":1}} gives " a => dict(", then a tab and " b => 1",
        // then ")".
        text += levels.back().indent;
        text += ")\n";
      }
      continue;
    }
    // Steps on before a child level is pushed, so the parent resumes at its following entry once
    // the child is done.
    const auto entry = level.next++;
    const Json& value = *entry;
    text += level.indent;
    text += ' ';
    text += entry.key();
    if (value.is_object()) {
      text += " => dict(\n";
      // Built before the push, which may reallocate `levels` and leave the `level` reference
      // dangling.
      std::string inner = "\t" + level.indent;
      levels.push_back({value.cbegin(), value.cend(), std::move(inner)});
    } else if (value.is_array()) {
      text += " => array(";
      bool first = true;
      for (const auto& element : value) {
        if (!first) text += ',';
        first = false;
        AppendScalar(text, element);
      }
      text += ")\n";
    } else {
      text += " => ";
      AppendScalar(text, value);
      text += '\n';
    }
  }
  return text;
}

}  // namespace

std::string JSONPrinter::Print(const nlohmann::ordered_json& dictionary, std::string_view indent) {
  return PrintObject(dictionary, indent);
}

std::string JSONPrinter::Print(const nlohmann::json& dictionary, std::string_view indent) {
  return PrintObject(dictionary, indent);
}
