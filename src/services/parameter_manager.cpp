/*
 * Keeps one lazily made manager in a resettable slot and answers typed lookups from the config it
 * loaded. The load takes two steps: one resource gives the platform name, and that name completes
 * the path of the config resource. GetBool and GetInt both read through Get, so a missing key logs
 * there and then reads as false or 0.
 */
#include "services/parameter_manager.h"

#include <charconv>
#include <utility>

#include "core/debug.h"
#include "engine/assets/resources.h"
#include "engine/world/resettable_static.h"

namespace {

std::unique_ptr<ParameterManager>& Slot() {
  return engine::ResettableStatic<ParameterManager, std::unique_ptr<ParameterManager>>();
}

// Gives a view into the caller's text, so that text must outlive the result; a text of white space
// alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

ParameterManager& ParameterManager::Instance() {
  EnsureInstance();
  return *Slot();
}

void ParameterManager::EnsureInstance() {
  if (Slot()) return;
  auto manager = std::make_unique<ParameterManager>();
  // The manager is stored even when no config was found, so a missing resource is not looked for
  // again while the slot is filled.
  manager->currentConfig = LoadConfig();
  Slot() = std::move(manager);
}

std::string ParameterManager::GetCurrentPlatformString() {
  return engine::Resources::LoadText(ResourceCurrentPlatformPath).value_or(std::string());
}

std::optional<ParameterConfig> ParameterManager::LoadConfig() {
  // The name is appended unchanged: "abc" gives "project-plugin-params-config-abc", and a line end
  // in the name would become part of the path.
  const std::string path = std::string(ResourceConfigPath) + GetCurrentPlatformString();
  const std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) return std::nullopt;
  std::string error;
  std::optional<ParameterConfig> config = ParameterConfig::FromJson(*text, error);
  if (config) return config;
  // Kept empty for the run: loading it again would fail the same way.
  Debug::LogError("ParameterManager: \"" + path + "\" is not a parameter config (" + error + "); no parameters");
  return ParameterConfig();
}

std::string ParameterManager::Get(const std::string& key) const {
  if (currentConfig) return currentConfig->Get(key);
  Debug::LogWarning("ParameterManager: no parameter \"" + key + "\": no parameters were loaded");
  return {};
}

bool ParameterManager::GetBool(const std::string& key) const {
  // The value is neither trimmed nor case-folded, so "True", "yes" and "1" are all false.
  const std::string value = Get(key);
  return value == "YES" || value == "true";
}

int32_t ParameterManager::GetInt(const std::string& key) const {
  const std::string value = Get(key);
  std::string_view digits = Trimmed(value);
  // from_chars takes a minus but no plus.
  if (digits.starts_with('+') && digits.size() > 1 && digits[1] != '-') digits.remove_prefix(1);
  int32_t number = 0;
  const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole text must be used up: "12abc" stops early and gives 0, as do an empty text and a
  // number outside 32 bits.
  if (failure != std::errc() || end != digits.data() + digits.size()) return 0;
  return number;
}

ParameterConfig::Parameters ParameterManager::GetAll(const ParameterConfig::KeyFilter& filter) const {
  return currentConfig ? currentConfig->GetAll(filter) : ParameterConfig::Parameters();
}
