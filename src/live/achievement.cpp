/*
 * Turns one achievement into its saved text and back, and hands an unlock to the report service
 * that is current; with none set, nothing is sent.
 */
#include "live/achievement.h"

#include <algorithm>

#include "core/bool_extensions.h"
#include "player/i_achievement_book.h"

void Achievement::TryReportToGameServices() const {
  if (IAchievementReports* reports = IAchievementReports::Current()) reports->ReportAchievement(id);
}

std::string& Achievement::AppendTo(std::string& builder) const {
  builder += id;
  builder += '.';
  builder += BoolExtensions::ToBitString(unlocked);
  builder += '.';
  builder += BoolExtensions::ToBitString(reportedToServices);
  return builder;
}

Achievement Achievement::Parse(std::string_view entry) {
  Achievement achievement;
  size_t start = 0;
  // The loop also ends when the text runs out: for "5.1" the second pass leaves start at 4, past
  // the size of 3, so the third flag keeps its default.
  for (int field = 0; field < 3 && start <= entry.size(); ++field) {
    const size_t dot = std::min(entry.find('.', start), entry.size());
    const std::string_view text = entry.substr(start, dot - start);
    if (field == 0) achievement.id = std::string(text);
    if (field == 1) achievement.unlocked = text == "1";
    if (field == 2) achievement.reportedToServices = text == "1";
    start = dot + 1;
  }
  return achievement;
}
