#pragma once
// Printable text of dictionaries, and typed look-ups by key path in what the
// JSON reader produced.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/debug.h"
#include "core/json_printer.h"
#include "core/text_form.h"

namespace dictionary_detail {
template <class T>
constexpr bool isVector = false;
template <class T, class A>
constexpr bool isVector<std::vector<T, A>> = true;
}  // namespace dictionary_detail

class DictionaryExtensions {
 public:
  // One block per entry in enumeration order (see json_printer.h for the form);
  // a value that is a list prints as array(...), one that is a dictionary as
  // dict(...) with one more tab of indent.
  template <class Dictionary>
  static std::string ToPrintableString(const Dictionary& dictionary, std::string_view indent = "") {
    std::string text;
    for (const auto& [key, value] : dictionary) {
      text += indent;
      text += ' ';
      text += TextForm::Of(key);
      AppendValue(text, value, indent);
    }
    return text;
  }
  static std::string ToPrintableString(const nlohmann::ordered_json& dictionary, std::string_view indent = "") {
    return JSONPrinter::Print(dictionary, indent);
  }
  static std::string ToPrintableString(const nlohmann::json& dictionary, std::string_view indent = "") {
    return JSONPrinter::Print(dictionary, indent);
  }

  // The value at a path of keys separated by "\", as T (bool, a number type,
  // std::string, or the JSON type itself for a sub-tree). A missing key, a path
  // through a non-dictionary or a value of another type is logged and gives none.
  template <class T, class Json>
    requires std::is_same_v<Json, nlohmann::json> || std::is_same_v<Json, nlohmann::ordered_json>
  static std::optional<T> GetFromPath(const Json& dictionary, std::string_view path) {
    const Json* current = &dictionary;
    size_t start = 0;
    while (true) {
      const size_t end = path.find('\\', start);
      const std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
      if (!current->is_object()) {
        Debug::LogError("Invalid dictionary path specified");
        return std::nullopt;
      }
      const auto found = current->find(std::string(part));
      if (found == current->end()) {
        Debug::LogError("DictionaryExtensions.GetFromPath: no key '" + std::string(part) + "' in '" +
                        std::string(path) + "'");
        return std::nullopt;
      }
      current = &*found;
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    auto value = As<T>(*current);
    if (!value) Debug::LogError("Requested field not found in the dictionary");
    return value;
  }

 private:
  template <class Value>
  static void AppendValue(std::string& text, const Value& value, std::string_view indent) {
    if constexpr (dictionary_detail::isVector<Value>) {
      text += " => array(";
      for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) text += ',';
        text += TextForm::Of(static_cast<const typename Value::value_type&>(value[i]));
      }
      text += ")\n";
    } else if constexpr (requires { typename Value::mapped_type; value.begin(); }) {
      text += " => dict(\n" + ToPrintableString(value, "\t" + std::string(indent)) + std::string(indent) + ")\n";
    } else {
      text += " => " + TextForm::Of(value) + "\n";
    }
  }

  template <class T, class Json>
  static std::optional<T> As(const Json& value) {
    if constexpr (std::is_same_v<T, Json>) {
      return value;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (value.is_boolean()) return value.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
      if (value.is_number_unsigned()) {
        const auto number = value.template get<uint64_t>();
        if (number <= static_cast<uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(number);
      } else if (value.is_number_integer()) {
        const auto number = value.template get<int64_t>();
        if (std::in_range<T>(number)) return static_cast<T>(number);
      }
    } else if constexpr (std::is_floating_point_v<T>) {
      if (value.is_number()) return static_cast<T>(value.template get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (value.is_string()) return value.template get<std::string>();
    } else {
      static_assert(std::is_same_v<T, bool>, "GetFromPath reads bools, numbers, text or sub-trees");
    }
    return std::nullopt;
  }
};
