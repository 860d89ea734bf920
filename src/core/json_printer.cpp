#include "core/json_printer.h"

#include <nlohmann/json.hpp>

#include "core/text_form.h"

namespace {

template <class Json>
std::string ScalarText(const Json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return {};
    case nlohmann::json::value_t::string: return value.template get_ref<const std::string&>();
    case nlohmann::json::value_t::boolean: return TextForm::Of(value.template get<bool>());
    case nlohmann::json::value_t::number_integer: return TextForm::Of(value.template get<int64_t>());
    case nlohmann::json::value_t::number_unsigned: return TextForm::Of(value.template get<uint64_t>());
    case nlohmann::json::value_t::number_float: return TextForm::Of(value.template get<double>());
    default: return value.dump();  // arrays and objects inside arrays, binary
  }
}

template <class Json>
std::string PrintObject(const Json& dictionary, std::string_view indent) {
  std::string text;
  if (!dictionary.is_object()) return text;
  for (const auto& [key, value] : dictionary.items()) {
    text += indent;
    text += ' ';
    text += key;
    if (value.is_object()) {
      text += " => dict(\n";
      text += PrintObject(value, "\t" + std::string(indent));
      text += indent;
      text += ")\n";
    } else if (value.is_array()) {
      text += " => array(";
      bool first = true;
      for (const auto& element : value) {
        if (!first) text += ',';
        first = false;
        text += ScalarText(element);
      }
      text += ")\n";
    } else {
      text += " => ";
      text += ScalarText(value);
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
