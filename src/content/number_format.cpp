#include "content/number_format.h"

#include <string>

#include "content/xml_serializer.h"

std::optional<float> ParseFloatWith(const NumberFormat& format, std::string_view text) {
  const char separator = format.decimalSeparator.size() == 1 ? format.decimalSeparator[0] : '.';
  std::string invariant(text);
  for (char& c : invariant) {
    if (c == separator)
      c = '.';
    else if (c == '.')
      return std::nullopt;
  }
  float value = 0;
  if (!XmlConvert::TryParse(invariant, value)) return std::nullopt;
  return value;
}

NumberFormat WithDecimalSeparator(std::string separator) {
  NumberFormat format = NumberFormat::Invariant();
  format.decimalSeparator = std::move(separator);
  return format;
}
