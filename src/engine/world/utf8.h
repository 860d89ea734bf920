#pragma once
// Text is UTF-8 everywhere; "characters" are code points.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Number of code points (a stray continuation byte counts as one).
size_t Length(std::string_view text);
// The first `count` code points, never splitting one.
std::string_view Prefix(std::string_view text, size_t count);

}  // namespace engine::utf8
