/*
 * Turns the settings text into a key-to-text map and back, and answers lookups from that map.
 * Reading is all or nothing: one entry of the wrong type rejects the whole text, so a config never
 * holds part of a document. Lookups leave the map unchanged, and a missing key gives an empty
 * text.
 */
#include "services/parameter_config.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/debug.h"
#include "core/json_text.h"

namespace {

constexpr std::string_view kParametersMember = "parameters";
// The second social network's client credentials.
constexpr std::array<std::string_view, 2> kSecretKeys = {"social_twitter_key", "social_twitter_key_secret"};

bool IsSecret(std::string_view key) { return std::ranges::find(kSecretKeys, key) != kSecretKeys.end(); }

}  // namespace

std::optional<ParameterConfig> ParameterConfig::FromJson(std::string_view text, std::string& error) {
  const std::optional<nlohmann::ordered_json> json = JsonText::Parse(text, error);
  if (!json) return std::nullopt;
  const auto member = json->is_object() ? json->find(kParametersMember) : json->end();
  // The end check must come first: a missing member, or a root that is not an object, leaves an
  // iterator that must not be dereferenced.
  if (member == json->end() || !member->is_object()) {
    error = "no object \"parameters\"";
    return std::nullopt;
  }
  ParameterConfig config;
  for (const auto& [key, value] : member->items()) {
    // A number or boolean is refused too: 5 must be written as "5".
    if (!value.is_string()) {
      error = "parameter \"" + key + "\" is not a text";
      return std::nullopt;
    }
    config.parameters[key] = value.get<std::string>();
  }
  return config;
}

std::string ParameterConfig::ToJson() const {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) values[key] = value;
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  root[std::string(kParametersMember)] = std::move(values);
  // With the replace handler, bytes that are not valid UTF-8 become the replacement character; the
  // default handler would throw.
  return root.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ParameterConfig::Get(const std::string& key) const {
  if (const std::string* value = parameters.Find(key)) return *value;
  Debug::LogWarning("ParameterConfig: no parameter \"" + key + "\"");
  return {};
}

ParameterConfig::Parameters ParameterConfig::GetAll(const KeyFilter& filter) const {
  Parameters found;
  // Calling an empty std::function would throw.
  if (!filter) return found;
  for (const auto& [key, value] : parameters)
    if (filter(key)) found[key] = value;
  return found;
}

std::string ParameterConfig::GetDebugString() const {
  std::string text;
  for (const auto& [key, value] : parameters) text += "\t" + key + ": " + (IsSecret(key) ? "***" : value) + "\n";
  return text;
}
