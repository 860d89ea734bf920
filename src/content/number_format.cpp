/*
 * Rewrites the text to the invariant form before parsing: with "," as separator, "1,5" reads as
 * 1.5 and "1.5" is refused.
 */
#include "content/number_format.h"

#include <string>

#include "content/xml_serializer.h"

std::optional<float> NumberFormat::ParseFloat(std::string_view text) const {
  std::string invariant(text);
  for (char& c : invariant) {
    if (c == decimalSeparator)
      c = '.';
    else if (c == '.')
      return std::nullopt;
  }
  float value = 0;
  if (!XmlConvert::TryParse(invariant, value)) return std::nullopt;
  return value;
}
