// The reader of the gifting network's request feed on arbitrary text. Every
// request it keeps has an id and a sender that are ids, the sender is not
// the player, its time lies within the calendar, and its data reads back as
// the kinds kept; it never throws.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/world/log.h"
#include "platform/local_clock.h"
#include "social/app_request_feed.h"
#include "social/bar_list.h"

namespace {

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

std::string DataOf(const AppRequest& request) {
  std::string data = request.kind == SocialRequestKind::Send ? "SEND|" : "ASK|";
  switch (request.gift) {
    case SocialGiftKind::Fuel:
      return data + "FUEL";
    case SocialGiftKind::PowerBoost:
      return data + "PB";
    case SocialGiftKind::RewardKeyCode:
      return data + "KC";
  }
  return data;
}

}  // namespace

// Skipped requests log why; a run of millions does not want to read it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
  if (answer.is_discarded()) return 0;
  const std::string player = "999";
  for (const int64_t zone : {int64_t{0}, 14 * platform::LocalClock::kTicksPerHour, -12 * platform::LocalClock::kTicksPerHour}) {
    for (const AppRequest& request : AppRequestFeed::Read(answer, player, zone)) {
      if (!SocialId::IsValid(request.id) || !SocialId::IsValid(request.from)) Fault("a kept request has a bad id");
      if (request.from == player) Fault("the player's own request was kept");
      if (request.created < 0 || request.created > platform::LocalClock::kMaxTicks) Fault("a time off the calendar");
      const auto kinds = AppRequestFeed::ParseData(DataOf(request));
      if (!kinds || kinds->first != request.kind || kinds->second != request.gift) Fault("the data does not read back");
    }
  }
  return 0;
}
