#pragma once
// The text of "SavedReportScoreData": the best score of each board not yet
// confirmed by the service, as records of the board's service id, a bar, the
// score in decimal and a bar ("id1|12034|id2|57|"), at most one per board.
// Empty fields are dropped wherever the text is read, so a stray bar never
// shifts the pairs; a record whose score is not a number is dropped too.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ReportScoreData {

inline constexpr const char* kKey = "SavedReportScoreData";

struct Record {
  std::string boardId;
  int64_t score = 0;
  bool operator==(const Record&) const = default;
};

std::vector<Record> Read(std::string_view text);
std::string Write(const std::vector<Record>& records);

// The text with the board's score kept when it is better (lower with the
// flag, else higher; an equal one changes nothing), or the record appended.
std::string WithScore(std::string_view text, const std::string& boardId, int64_t score, bool lowerIsBetter);
// The text without the board's record.
std::string Without(std::string_view text, const std::string& boardId);

}  // namespace ReportScoreData
