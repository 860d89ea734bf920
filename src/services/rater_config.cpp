/*
 * Decides whether a downloaded text may serve as the rater's configuration. ReadDocument parses it
 * into a map, checks the caller's required keys and the review link, then ends with Loadable, the
 * check that also works alone on a map from elsewhere. The first failure ends the reading with a
 * reason, and no partial map is returned.
 */
#include "services/rater_config.h"

#include "core/json_text.h"
#include "platform/network/https_address.h"

// Returned by value, so a caller can extend its own list. The skip limit and the analytics keys
// are not in it and may be absent from a document.
std::vector<std::string> RaterConfig::InitialRequiredKeys() {
  return {kConfigIdKey, kSessionConditionKey, kGameCounterConditionKey, kGameBalanceConditionKey,
          kWinsInARowConditionKey, kTriggerKey, kEnabledKey, kConfigUrlKey, kLinkKey};
}

const std::vector<std::string>& RaterConfig::AnalyticsKeys() {
  // The order matches RaterResult from Later to CameBackAfterHigh, so the event for result n
  // stands at index n - 1.
  static const std::vector<std::string> keys = {kLaterEventKey, kLowEventKey, kHighEventKey, kCameBackEventKey};
  return keys;
}

std::optional<RaterConfig::Values> RaterConfig::ReadDocument(std::string_view text,
                                                             const std::vector<std::string>& requiredKeys,
                                                             std::string& reason) {
  std::string error;
  const std::optional<nlohmann::ordered_json> json = JsonText::Parse(text, error, 1);
  if (!json) {
    reason = "not JSON: " + error;
    return std::nullopt;
  }
  if (!json->is_object()) {
    reason = "not a JSON object";
    return std::nullopt;
  }
  Values values;
  for (const auto& [key, value] : json->items()) {
    // Checked for every member, including keys the rater does not know: one number or nested
    // object anywhere rejects the document.
    if (!value.is_string()) {
      reason = "the value of \"" + key + "\" is not a text";
      return std::nullopt;
    }
    values[key] = value.get<std::string>();
  }
  for (const std::string& key : requiredKeys) {
    const std::string* value = values.Find(key);
    if (!value) {
      reason = "No required key in new config: " + key;
      return std::nullopt;
    }
    // A key that is present but empty gets its own reason, so the log can tell it from a missing
    // one.
    if (value->empty()) {
      reason = "No value for required key in new config: " + key;
      return std::nullopt;
    }
  }
  // The store link is opened outside the game.
  if (const std::string* link = values.Find(kLinkKey); link && !platform::IsHttpsAddress(*link)) {
    reason = std::string("The review link in new config is not an https address: ") + kLinkKey;
    return std::nullopt;
  }
  // Still needed after the loop above, because the caller's list need not name the five keys that
  // Loadable demands.
  if (!Loadable(values, reason)) return std::nullopt;
  return values;
}

bool RaterConfig::Loadable(const Values& values, std::string& reason) {
  // Only presence counts here; an empty value passes, unlike in the required-key check of
  // ReadDocument.
  for (const char* key : {kConfigIdKey, kTriggerKey, kConfigUrlKey, kEnabledKey, kLinkKey})
    if (!values.ContainsKey(key)) {
      reason = std::string("No key ") + key;
      return false;
    }
  // An absent analytics key is fine, but a present one needs the bar: "rate|later" passes, while
  // "rate" or an empty text fails.
  for (const std::string& key : AnalyticsKeys())
    if (const std::string* event = values.Find(key); event && event->find('|') == std::string::npos) {
      reason = "No \"|\" between category and action in " + key;
      return false;
    }
  return true;
}
