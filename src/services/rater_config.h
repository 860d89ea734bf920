#pragma once
// The rater's configuration as texts by key: the packaged plug-in parameters
// whose keys begin with "apprater_", or the remote document that replaces
// them once per run. The remote document is one flat JSON object of texts;
// it is read here, apart from the controller, so that its reader can be
// given any text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_dictionary.h"

class RaterConfig {
 public:
  using Values = OrderedDictionary<std::string, std::string>;

  static constexpr std::string_view kPrefix = "apprater_";
  static constexpr std::string_view kConditionMark = "_cond_";
  static constexpr const char* kConfigIdKey = "apprater_config_id";
  static constexpr const char* kTriggerKey = "apprater_trigger";
  static constexpr const char* kEnabledKey = "apprater_enabled";
  static constexpr const char* kConfigUrlKey = "apprater_config_url";
  static constexpr const char* kLinkKey = "apprater_link";
  static constexpr const char* kMaxSkipsKey = "apprater_not_now_never_show";
  static constexpr const char* kLaterEventKey = "apprater_analytics_later";
  static constexpr const char* kLowEventKey = "apprater_analytics_1-3";
  static constexpr const char* kHighEventKey = "apprater_analytics_4-5";
  static constexpr const char* kCameBackEventKey = "apprater_analytics_back-4-5";
  static constexpr const char* kSessionConditionKey = "apprater_cond_gamesession";
  static constexpr const char* kGameCounterConditionKey = "apprater_cond_game_counter";
  static constexpr const char* kGameBalanceConditionKey = "apprater_cond_minimum_game_balance";
  static constexpr const char* kWinsInARowConditionKey = "apprater_cond_minimum_win_in_row";

  // The keys every downloaded document must hold with a value, before any
  // configuration has added its own condition keys.
  static std::vector<std::string> InitialRequiredKeys();
  // The four analytics keys, in the order of the answers they label.
  static const std::vector<std::string>& AnalyticsKeys();

  // The remote document, when it is one JSON object of texts holding every
  // required key with a value (checked in the list's order), an https review
  // link, and a category and action joined by "|" in each analytics text it
  // has. Otherwise none, with the first reason found.
  static std::optional<Values> ReadDocument(std::string_view text, const std::vector<std::string>& requiredKeys,
                                            std::string& reason);
  // Whether a map can be loaded as it is: the five keys the load reads
  // directly are there, and every analytics text holds "|".
  static bool Loadable(const Values& values, std::string& reason);
};
