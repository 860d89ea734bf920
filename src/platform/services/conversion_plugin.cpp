#include "platform/services/conversion_plugin.h"

#include <utility>

#include "platform/installed_service.h"

namespace platform {
namespace {

using Slot = InstalledService<ConversionPlugin, StandInConversionPlugin>;

}  // namespace

ConversionPlugin& ConversionPlugin::Current() { return Slot::Current(); }

void ConversionPlugin::Install(std::unique_ptr<ConversionPlugin> plugin) { Slot::Install(std::move(plugin)); }

StandInConversionPlugin& StandInConversionPlugin::Install() { return Slot::InstallNew(); }

StandInConversionPlugin& StandInConversionPlugin::Installed() { return Slot::InstalledStandIn(); }

void StandInConversionPlugin::ReportWithConversionId(const std::string& conversionId, const std::string& label,
                                                     const std::string& value, bool repeatable) {
  // The flag is stored as a word because the log takes strings: a repeatable report of "id",
  // "sale", "1" is kept as id, sale, 1, true.
  calls.Record("reportWithConversionId", {conversionId, label, value, repeatable ? "true" : "false"});
}

}  // namespace platform
