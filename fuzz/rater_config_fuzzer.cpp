// The rater's remote document reader on arbitrary text. A document it
// accepts holds every required key with a value, an https review link and a
// bar in every analytics text, and reads back the same from its own JSON
// rendering; a refused one always says why.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json_text.h"
#include "engine/world/log.h"
#include "platform/network/https_address.h"
#include "services/rater_config.h"

namespace {

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

std::string Render(const RaterConfig::Values& values) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values) object[key] = value;
  return JsonText::Dump(object);
}

}  // namespace

// A refused document logs why; a run of millions does not want to read it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  // The initial keys, and one a packaged condition would add.
  std::vector<std::string> required = RaterConfig::InitialRequiredKeys();
  required.push_back("apprater_cond_level");
  for (const std::vector<std::string>& keys : {RaterConfig::InitialRequiredKeys(), required}) {
    std::string reason;
    const auto values = RaterConfig::ReadDocument(text, keys, reason);
    if (!values) {
      if (reason.empty()) Fault("a refused document without a reason");
      continue;
    }
    for (const std::string& key : keys) {
      const std::string* value = values->Find(key);
      if (!value || value->empty()) Fault("an accepted document lacks a required value");
    }
    if (!platform::IsHttpsAddress(*values->Find(RaterConfig::kLinkKey))) Fault("an accepted review link is not https");
    for (const std::string& key : RaterConfig::AnalyticsKeys())
      if (const std::string* event = values->Find(key); event && event->find('|') == std::string::npos)
        Fault("an accepted analytics text has no bar");
    std::string again;
    const auto reread = RaterConfig::ReadDocument(Render(*values), keys, again);
    if (!reread || *reread != *values) Fault("an accepted document does not read back from its rendering");
  }
  return 0;
}
