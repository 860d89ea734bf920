// The online switch: the server's document, read once per start.

#include <memory>
#include <string>

#include "core/json_text.h"
#include "engine/assets/preferences.h"
#include "engine/world/time.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_state.h"
#include "platform/network/https_address.h"
#include "services/parameter_manager.h"

using multiplayer_state::LogLine;
using multiplayer_state::S;

// Each early exit leaves the stored switch untouched; only ReadSwitchDocument changes it.
engine::Routine MultiplayerController::GetMultiplayerSetverStatus() {
  const std::string address = ParameterManager::Instance().Get(kSwitchParameter);
  if (address.empty()) {
    LogLine("No switch address: the stored switch stands");
    co_return;
  }
  if (!platform::IsHttpsAddress(address)) {
    LogLine("The switch address is not https: the stored switch stands");
    co_return;
  }
  const std::shared_ptr<platform::ImageRequest> request = platform::GetHttps(address);
  const double started = engine::Time::unscaledTime();
  while (!request->isDone) {
    // Measured in unscaled time, so the limit does not depend on the speed of game time.
    if (engine::Time::unscaledTime() - started > kSwitchTimeoutSeconds) {
      // Given up for good: start-up goes on, a late answer is dropped.
      request->Release();
      LogLine("No switch document in 5 s: the stored switch stands");
      co_return;
    }
    co_await engine::NextFrame();
  }
  if (!request->error.empty()) {
    LogLine("The switch document failed (" + request->error + "): the stored switch stands");
    co_return;
  }
  ReadSwitchDocument(request->Text());
}

bool MultiplayerController::ReadSwitchDocument(const std::string& text) {
  std::string error;
  const std::optional<nlohmann::ordered_json> json = JsonText::Parse(text, error, 1);
  if (!json || !json->is_object()) {
    LogLine("The switch document is not a JSON object: the stored switch stands");
    return false;
  }
  // Every member is checked before anything is stored, so one bad value refuses the whole
  // document: {"multiplayer_enabled": "true", "x": 3} changes nothing, although x is not otherwise
  // read.
  for (const auto& [key, value] : json->items())
    if (!value.is_string()) {
      LogLine("The switch document's \"" + key + "\" is not a text: the stored switch stands");
      return false;
    }
  const auto member = json->find(kSwitchKey);
  if (member == json->end()) {
    LogLine("The switch document has no \"multiplayer_enabled\": the stored switch stands");
    return false;
  }
  // Only the exact text "true" turns play on. "True", "1" or an empty text turns it off, and that
  // is stored just the same.
  const bool on = member->get<std::string>() == "true";
  S().multiplayerEnabled = on;
  // The value in S() serves this run; the saved one is what a later start falls back on when its
  // own request fails. It is written at once, so it does not depend on a later save.
  engine::Preferences::SetInt(kSwitchKey, on ? 1 : 0);
  engine::Preferences::Save();
  return true;
}
