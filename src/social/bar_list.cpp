/*
 * Edits id lists held as one text and tests single ids for their digit form. Contains, Add and
 * Remove split the text and compare whole entries; Add and Remove then write it back through Join,
 * so their result has one '|' after each entry even if the input had empty entries or no closing
 * bar.
 */
#include "social/bar_list.h"

#include <algorithm>

#include "core/debug.h"

namespace BarList {

std::vector<std::string> Split(std::string_view list) {
  std::vector<std::string> ids;
  size_t start = 0;
  // "12||34" gives "12" and "34": the empty run is passed over, and the last entry counts without
  // a bar because the end of the text stands in for one.
  while (start <= list.size()) {
    size_t bar = list.find('|', start);
    if (bar == std::string_view::npos) bar = list.size();
    if (bar > start) ids.emplace_back(list.substr(start, bar - start));
    start = bar + 1;
  }
  return ids;
}

std::string Join(const std::vector<std::string>& ids) {
  std::string list;
  for (const std::string& id : ids)
    if (!id.empty()) list += id + '|';
  return list;
}

bool Contains(std::string_view list, std::string_view id) {
  const std::vector<std::string> ids = Split(list);
  return !id.empty() && std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string Add(std::string_view list, std::string_view id) {
  std::vector<std::string> ids = Split(list);
  if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.emplace_back(id);
  return Join(ids);
}

std::string Remove(std::string_view list, std::string_view id) {
  std::vector<std::string> ids = Split(list);
  std::erase(ids, std::string(id));
  return Join(ids);
}

}  // namespace BarList

namespace SocialId {

bool IsValid(std::string_view id) {
  if (id.empty() || id.front() == '_' || id.back() == '_') return false;
  char previous = 0;
  for (char c : id) {
    const bool digit = c >= '0' && c <= '9';
    // The previous character is kept to refuse two joined underscores, as in "1__2"; the ends were
    // tested above.
    if (!digit && (c != '_' || previous == '_')) return false;
    previous = c;
  }
  return true;
}

bool Check(std::string_view id, std::string_view tag) {
  if (IsValid(id)) return true;
  Debug::LogWarning(std::string(tag) + "an id that is not digits was dropped");
  return false;
}

}  // namespace SocialId
