/*
 * Cuts separated text into numbers or ids, dropping the closing separators first in both cases, so
 * "2;3;" gives two entries.
 */
#include "content/content_lists.h"

#include "core/helper.h"
#include "core/string_extensions.h"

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
  // Text made only of separators, such as ";;", is empty by now and gives no ids.
  if (text.empty()) return ids;
  for (const std::string_view id : StringExtensions::Split(text, separator)) ids.emplace_back(id);
  return ids;
}
