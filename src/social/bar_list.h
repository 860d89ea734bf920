#pragma once
// The social store's id lists: each id followed by one '|', the empty text
// being the empty list. Entries are compared whole, never as parts of the
// text: "12" is not in "3124|", and removing "12" from "112|12|" leaves
// "112|".

#include <string>
#include <string_view>
#include <vector>

namespace BarList {

// The non-empty entries, in order.
std::vector<std::string> Split(std::string_view list);
std::string Join(const std::vector<std::string>& ids);
bool Contains(std::string_view list, std::string_view id);
// The list with the id at its end, unless it is there already.
std::string Add(std::string_view list, std::string_view id);
// The list without any entry equal to the id.
std::string Remove(std::string_view list, std::string_view id);

}  // namespace BarList

namespace SocialId {

// Digits, or digit runs joined by '_' (a user, a request, a post id): the
// only ids that may enter a graph path or a stored list.
bool IsValid(std::string_view id);
// Whether the id is valid; when it is not, one log line under the tag that
// says what was dropped, without the id.
bool Check(std::string_view id, std::string_view tag);

}  // namespace SocialId
