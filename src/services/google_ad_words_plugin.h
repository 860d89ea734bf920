#pragma once
// App conversions reported to the advertiser's conversion tracking through
// the device's conversion plug-in. The game reports one, "initial", when the
// plug-in starts, once a run. The conversion id and each conversion's label
// are the build's own values among the plug-in parameters.

#include <map>
#include <string>
#include <string_view>

#include "engine/world/component.h"

class GoogleAdWordsPlugin : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "GoogleAdWordsPlugin";
  static constexpr const char* kConversionIdKey = "adwords_conversion_id";
  static constexpr const char* kInitialLabelKey = "adwords_initial_label";

  struct EventParams {
    std::string label;
    // A decimal number with one decimal place.
    std::string value;
    // Whether the service may count the conversion more than once.
    bool repeatable = false;
  };

  // Once a run: the plug-in's object, kept through scene loads, and the
  // report of "initial".
  static void Init();
  // Null before Init.
  static GoogleAdWordsPlugin* instance();
  // A conversion of the table; any other name reports nothing.
  static void ReportEvent(std::string_view name);
  static void ReportWithConversionId(const std::string& conversionId, const std::string& label,
                                     const std::string& value, bool repeatable);
  // The conversions by name.
  static const std::map<std::string, EventParams, std::less<>>& events();
};
