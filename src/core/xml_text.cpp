/*
 * Walks the text one UTF-8 sequence at a time, a length of zero marking a broken byte: IsWritable
 * stops at the first such byte or forbidden character, while Writable puts the replacement in and
 * goes on.
 */
#include "core/xml_text.h"

#include "engine/world/utf8.h"

bool XmlText::IsWritable(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    char32_t c = 0;
    const size_t length = engine::utf8::SequenceAt(text, at, c);
    if (length == 0 || !IsXmlChar(c)) return false;
    at += length;
  }
  return true;
}

std::string XmlText::Writable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    char32_t c = 0;
    const size_t length = engine::utf8::SequenceAt(text, at, c);
    if (length == 0) {
      out += kReplacement;  // one per broken byte
      // A single byte on, decoding tries again; without the step the loop would never end.
      ++at;
      continue;
    }
    if (IsXmlChar(c))
      out.append(text.substr(at, length));
    else
      out += kReplacement;
    at += length;
  }
  return out;
}
