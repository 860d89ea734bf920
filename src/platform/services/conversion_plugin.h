#pragma once
// The device's conversion-tracking plug-in: reports one app conversion to the
// advertiser's tracking service. One call, no answer. The pattern every
// device plug-in follows is in device_plugin.h.

#include <memory>
#include <string>

#include "platform/device_plugin.h"

namespace platform {

class ConversionPlugin {
 public:
  virtual ~ConversionPlugin() = default;
  // The plug-in's reportWithConversionId.
  virtual void ReportWithConversionId(const std::string& conversionId, const std::string& label,
                                      const std::string& value, bool repeatable) = 0;

  static ConversionPlugin& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<ConversionPlugin> plugin);
};

class StandInConversionPlugin final : public ConversionPlugin {
 public:
  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInConversionPlugin& Install();
  // The stand-in that answers now (a fresh one installed when another
  // plug-in was), for reading what it was given.
  static StandInConversionPlugin& Installed();

  void ReportWithConversionId(const std::string& conversionId, const std::string& label, const std::string& value,
                              bool repeatable) override;

  PluginCallLog calls;
};

}  // namespace platform
