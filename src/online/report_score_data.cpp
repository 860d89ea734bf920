/*
 * Treats the stored text as a value: an edit parses it into records with Read, changes that vector
 * and writes the whole text anew. Nothing is kept between calls, so the caller has to store the
 * string it gets back. Since both edits go through Read, a damaged record disappears from the text
 * at the next edit, with a warning in the log.
 */
#include "online/report_score_data.h"

#include <algorithm>
#include <charconv>

#include "core/debug.h"

namespace ReportScoreData {
namespace {

// The views point into the caller's characters and are valid only as long as those are. "a||5|"
// gives "a" and "5": the empty field at 2 is skipped, and start goes from 5 to 6, which ends the
// loop.
std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (start <= text.size()) {
    // Without a further bar, find gives npos; the cap at the text's size keeps a last field that
    // has no closing bar.
    const size_t bar = std::min(text.find('|', start), text.size());
    if (bar > start) fields.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  return fields;
}

bool ParseScore(std::string_view text, int64_t& score) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, score);
  // from_chars stops at the first character it can't use, so "12x" yields 12 without an error;
  // only the check against the end rejects it. A value beyond 64 bits comes back as an error.
  return error == std::errc() && stop == end;
}

}  // namespace

std::vector<Record> Read(std::string_view text) {
  const std::vector<std::string_view> fields = Fields(text);
  std::vector<Record> records;
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    Record record{std::string(fields[i]), 0};
    if (!ParseScore(fields[i + 1], record.score)) {
      Debug::LogWarning("[GameServices] the stored score \"" + std::string(fields[i + 1]) + "\" of \"" +
                        record.boardId + "\" is no number; dropped");
      continue;
    }
    records.push_back(std::move(record));
  }
  // With an odd count the loop above never reached the last field, so it is an id without a score.
  if (fields.size() % 2 != 0)
    Debug::LogWarning("[GameServices] the stored score of \"" + std::string(fields.back()) + "\" is missing; dropped");
  return records;
}

std::string Write(const std::vector<Record>& records) {
  std::string text;
  for (const Record& record : records) {
    // An empty id would be written as "|5|", which reads back as the single field "5" and shifts
    // every pair after it.
    if (record.boardId.empty()) continue;
    text += record.boardId;
    text += '|';
    text += std::to_string(record.score);
    text += '|';
  }
  return text;
}

std::string WithScore(std::string_view text, const std::string& boardId, int64_t score, bool lowerIsBetter) {
  std::vector<Record> records = Read(text);
  auto found = std::find_if(records.begin(), records.end(),
                            [&boardId](const Record& record) { return record.boardId == boardId; });
  if (found == records.end()) {
    records.push_back({boardId, score});
  } else if (lowerIsBetter ? score < found->score : score > found->score) {
    found->score = score;
  }
  return Write(records);
}

std::string Without(std::string_view text, const std::string& boardId) {
  std::vector<Record> records = Read(text);
  // Removes every match, so a text that held the board twice keeps neither record.
  std::erase_if(records, [&boardId](const Record& record) { return record.boardId == boardId; });
  return Write(records);
}

}  // namespace ReportScoreData
