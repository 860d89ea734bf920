#include "content/content_lists.h"

#include "core/helper.h"

std::string_view ContentLists::TrimTrailingSeparators(std::string_view text, char separator) {
  while (!text.empty() && text.back() == separator) text.remove_suffix(1);
  return text;
}

std::optional<std::vector<int32_t>> ContentLists::ParseIntList(std::string_view text, char separator) {
  return Helper::ParseStringToIntArray(TrimTrailingSeparators(text, separator), separator);
}

std::vector<std::string> ContentLists::SplitIdList(std::string_view text, char separator) {
  std::vector<std::string> ids;
  text = TrimTrailingSeparators(text, separator);
  if (text.empty()) return ids;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      ids.emplace_back(text.substr(start));
      break;
    }
    ids.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return ids;
}
