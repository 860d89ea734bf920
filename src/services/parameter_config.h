#pragma once
// One build's settings of the plug-ins (ad units, the social networks'
// client keys, the addresses of the online switch and of the rater's
// configuration): text keys and text values, read from one JSON text of the
// shape { "parameters": { "key": "value", ... } }.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/ordered_dictionary.h"

class ParameterConfig {
 public:
  using Parameters = OrderedDictionary<std::string, std::string>;
  using KeyFilter = std::function<bool(const std::string& key)>;

  // None, with the reason in `error`, unless the text is one object whose
  // member "parameters" is an object of texts.
  static std::optional<ParameterConfig> FromJson(std::string_view text, std::string& error);
  // The same shape, indented.
  std::string ToJson() const;

  // The value, or the empty text with one log line naming the key.
  std::string Get(const std::string& key) const;
  // A new map of the parameters whose key passes the filter; none without one.
  Parameters GetAll(const KeyFilter& filter) const;
  void SetParams(Parameters params) { parameters = std::move(params); }
  // One line per parameter: a tab, the key, ": ", the value and a line end;
  // the values of secrets are shown as "***".
  std::string GetDebugString() const;

  Parameters parameters;
};
