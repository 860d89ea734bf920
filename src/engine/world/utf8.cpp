#include "engine/world/utf8.h"

namespace engine::utf8 {
namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

size_t Length(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (!IsContinuation(static_cast<unsigned char>(text[i])) || i == 0) ++n;
  return n;
}

std::string_view Prefix(std::string_view text, size_t count) {
  size_t points = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    if (points == count) return text.substr(0, i);
    ++points;
  }
  return text;
}

}  // namespace engine::utf8
