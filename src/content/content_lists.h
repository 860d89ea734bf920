#pragma once
// Lists the content writes as one text: car tiers "2;3", ids "12;40". Content
// editors often leave a separator after the last entry ("2;3;"); such a list
// reads as the same list without it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ContentLists {
 public:
  // Whole numbers between separators. Empty text is an empty list; a bad piece
  // (an empty one inside the list included) gives none, with an error logged.
  static std::optional<std::vector<int32_t>> ParseIntList(std::string_view text, char separator = ';');
  // The pieces between separators, as written.
  static std::vector<std::string> SplitIdList(std::string_view text, char separator = ';');
  // The text without the separators that end it.
  static std::string_view TrimTrailingSeparators(std::string_view text, char separator);
};
