#include "engine/world/utf8.h"

namespace engine::utf8 {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes a lead byte announces, 0 for a byte that starts no character.
size_t AnnouncedSize(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC0 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  return 0;
}

}  // namespace

Character Decode(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t size = AnnouncedSize(lead);
  if (size == 1) return {lead, 1};
  if (size == 0 || at + size > text.size()) return {kReplacement, 1};
  char32_t value = lead & (0x7Fu >> size);
  for (size_t k = 1; k < size; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if (!IsContinuation(next)) return {kReplacement, 1};
    value = (value << 6) | (next & 0x3Fu);
  }
  return {value, size};
}

size_t Length(std::string_view text) {
  size_t n = 0;
  for (size_t at = 0; at < text.size(); at += Decode(text, at).size) ++n;
  return n;
}

std::string_view Prefix(std::string_view text, size_t count) {
  size_t at = 0;
  for (size_t n = 0; n < count && at < text.size(); ++n) at += Decode(text, at).size;
  return text.substr(0, at);
}

size_t LastCharacterStart(std::string_view text) {
  if (text.empty()) return 0;
  // A byte that is not a continuation always starts a character, so the last
  // one can be found from the end: the nearest such byte within reach starts
  // it when its sequence ends exactly at the end; otherwise the last byte
  // stands alone.
  const size_t end = text.size();
  for (size_t back = 1; back <= 4 && back <= end; ++back) {
    const size_t at = end - back;
    if (IsContinuation(static_cast<unsigned char>(text[at]))) continue;
    return Decode(text, at).size == back ? at : end - 1;
  }
  return end - 1;
}

}  // namespace engine::utf8
