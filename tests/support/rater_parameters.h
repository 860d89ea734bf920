#pragma once
// The rater's packaged parameters as a test wants them: the shipped ones
// with some values changed, added, or (none) removed. Call it before the
// rater's Init, which reads them.

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "services/parameter_manager.h"

namespace rater_test {

using ParameterChange = std::pair<std::string, std::optional<std::string>>;

inline void ChangeParameters(std::initializer_list<ParameterChange> changes) {
  ParameterManager& manager = ParameterManager::Instance();
  if (!manager.currentConfig) manager.currentConfig = ParameterConfig();
  for (const auto& [key, value] : changes) {
    if (value)
      manager.currentConfig->parameters[key] = *value;
    else
      manager.currentConfig->parameters.Remove(key);
  }
}

}  // namespace rater_test
