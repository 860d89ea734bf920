/*
 * Keeps the save's text in local preferences and offers each write to the registered cloud
 * service, then on loading picks one of the two copies. SetString stamps each write, and Choose
 * weighs that stamp against the one for the last confirmed upload. A second, separate path takes
 * permission answers and conflicting saves from iCloudEvents into a shared State and mirrors them
 * in preferences. Init has to run before a stored permission or conflict is visible.
 */
#include "player/distributed_prefs.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/debug.h"
#include "core/string_extensions.h"
#include "engine/assets/preferences.h"
#include "engine/world/resettable_static.h"
#include "platform/device_facts.h"
#include "platform/services/i_cloud_binding.h"
#include "platform/local_clock.h"
#include "player/i_cloud_events.h"
#include "player/i_cloud_save_service.h"
#include "player/save_container.h"
#include "player/save_manager.h"

namespace {

using engine::Preferences;

struct State {
  CloudPermission permission = CloudPermission::NotAsked;
  std::function<void()> permissionCallback;
  // Holds the whole changed-keys message, not the container inside it; empty means no conflict.
  std::string pendingSave;
  std::string loadedAndSnapshot;
  engine::Event<> saveConflictEvent;
  engine::Subscription changedKeys;
  engine::Subscription permissionAnswer;
};

// Created on first use, so callers need no null check. The string references handed out below
// point into this object and show later changes to it.
State& TheState() {
  std::unique_ptr<State>& state = engine::ResettableStatic<DistributedPrefs, std::unique_ptr<State>>();
  if (!state) state = std::make_unique<State>();
  return *state;
}

void LogLine(const std::string& message) { Debug::LogWarning("[DistributedPrefs] " + message); }

// A stamp that does not parse counts as 1970.
int64_t ParseStamp(std::string_view text) { return StringExtensions::ParseWhole<int64_t>(text).value_or(0); }

// A race count that does not parse, or is below zero, counts as none.
int64_t ParseRaces(std::string_view text) { return std::max<int64_t>(0, StringExtensions::ParseWhole<int64_t>(text).value_or(0)); }

bool Online() {
  return platform::DeviceFacts::Current().InternetAccess() != platform::NetworkAccess::None;
}

}  // namespace

void DistributedPrefs::Init() {
  State& state = TheState();
  // The number is range-checked before the cast, so the enum never holds a value without a name. A
  // stored 7 is logged and read as NotAsked; the preference itself is left as it is.
  const int32_t permission = Preferences::GetInt(kPermissionKey, 0);
  if (permission < static_cast<int32_t>(CloudPermission::NotAsked) ||
      permission > static_cast<int32_t>(CloudPermission::Allowed)) {
    LogLine("\"" + std::string(kPermissionKey) + "\" holds " + std::to_string(permission) +
            ", no answer; counted as not asked");
    state.permission = CloudPermission::NotAsked;
  } else {
    state.permission = static_cast<CloudPermission>(permission);
  }
  state.pendingSave = Preferences::GetString(kConflictKey, "");
  if (!state.pendingSave.empty()) {
    std::string error;
    // The stored text passes the same check as a fresh message, so a slot that is not empty always
    // yields a container.
    if (SaveContainer::FromConflictMessage(state.pendingSave, error).empty()) {
      LogLine("the stored conflicting save carries no save (" + error + "); dropped");
      state.pendingSave.clear();
      Preferences::DeleteKey(kConflictKey);
    }
  }
  state.changedKeys = iCloudEvents::changedKeysEvent().Subscribe(
      [](const std::string& text) { DistributedPrefs::SaveConflictDetected(text); });
  platform::iCloudBinding::Init();
}

// Until the service confirms an upload, the new local stamp is the later one and Choose keeps the
// device's text. With the last upload at 400 and this write at 500, 400 < 500 decides for the
// device. One stamp serves every key written here.
void DistributedPrefs::SetString(const std::string& key, const std::string& text) {
  if (ICloudSaveService* service = ICloudSaveService::Current())
    service->SaveSnapshot(key, std::vector<uint8_t>(text.begin(), text.end()));
  Preferences::SetString(key, text);
  Preferences::SetString(kPrefsDateKey, std::to_string(ClockSeconds()));
}

DistributedPrefs::Choice DistributedPrefs::Choose(const std::string& key, const std::string& defaultValue) {
  Choice local{Preferences::GetString(key, defaultValue), false};
  const ICloudSaveService* service = ICloudSaveService::Current();
  if (!service || !service->UseGoogleDrive()) return local;

  // Both fallbacks share one reading of the clock, so two missing stamps come out equal and the
  // race counts decide. Reading the clock twice could make them differ by a second.
  const std::string now = std::to_string(ClockSeconds());
  const int64_t uploaded = ToDateTimeFromEpoch(ParseStamp(Preferences::GetString(kSnapshotDateKey, now)));
  const int64_t written = ToDateTimeFromEpoch(ParseStamp(Preferences::GetString(kPrefsDateKey, now)));
  const std::string& cloud = loadedAndSnapshot();
  if (!Online() || cloud.empty()) return local;

  std::string error;
  // Checked before anything can return the cloud text. The device's save is sent up in its place
  // only if it is valid itself, so one broken copy never overwrites another.
  if (!SaveContainer::Parse(cloud, error)) {
    const bool localUsable = !local.text.empty() && SaveContainer::IsValid(local.text);
    LogLine("the cloud copy is not a save (" + error + "); the device's save stays" +
            (localUsable ? " and will replace it" : ""));
    if (localUsable) SaveManager::Instance().ForceDelayedSave();
    return local;
  }
  // Comes before the stamps and race counts, which say nothing about whether the device's text can
  // be read. A default value that is not empty is judged here just like stored text.
  if (local.text.empty() || !SaveContainer::IsValid(local.text)) {
    if (!local.text.empty()) LogLine("the device's save is damaged; the cloud copy is used");
    return {cloud, true};
  }
  // Only a strictly older upload loses here; equal stamps go on to the race counts.
  if (uploaded < written) return local;

  const std::optional<std::string> snapProgress = service->SnapProgress();
  // A copy without a race count weighs as 0. Against 12 local races the device wins and a new
  // upload is requested; against 0 the tie goes to the cloud. A tie at 12 to 12 does too.
  const int64_t cloudRaces = snapProgress ? ParseRaces(*snapProgress) : 0;
  const int64_t localRaces = ParseRaces(Preferences::GetString(kProgressKey, "0"));
  if (cloudRaces >= localRaces) return {cloud, true};
  LogLine("the cloud copy holds " + std::to_string(cloudRaces) + " races, the device " + std::to_string(localRaces) +
          "; the device's save will replace it");
  SaveManager::Instance().ForceDelayedSave();
  return local;
}

void DistributedPrefs::Save() { Preferences::Save(); }

int64_t DistributedPrefs::ClockSeconds() { return platform::LocalClock::LocalSecondsSince1970(); }

int64_t DistributedPrefs::ToDateTimeFromEpoch(int64_t seconds) {
  using platform::LocalClock;
  // Clamping the seconds before multiplying keeps the product from overflowing. Both divisions
  // round toward zero, so the limits stay inside the range: with 95 ticks at 1970 and 10 per
  // second, the lowest is -9 seconds, which gives tick 5 and not a negative one.
  constexpr int64_t lowest = -LocalClock::kTicksAt1970 / LocalClock::kTicksPerSecond;
  constexpr int64_t highest = (LocalClock::kMaxTicks - LocalClock::kTicksAt1970) / LocalClock::kTicksPerSecond;
  return LocalClock::kTicksAt1970 + std::clamp(seconds, lowest, highest) * LocalClock::kTicksPerSecond;
}

void DistributedPrefs::AskForPermission(std::function<void()> callback) {
  State& state = TheState();
  // The subscription is in place before the question goes out, and assigning it replaces the one
  // from an earlier question.
  state.permissionAnswer =
      iCloudEvents::useICloudResponse().Subscribe([](bool allowed) { DistributedPrefs::PermissionResponse(allowed); });
  state.permissionCallback = std::move(callback);
  platform::iCloudBinding::AskForPermission();
  // Asked lives only in memory; preferences change when PermissionResponse records an answer.
  state.permission = CloudPermission::Asked;
}

void DistributedPrefs::PermissionResponse(bool allowed) {
  State& state = TheState();
  // One answer settles the question, so later messages no longer reach this method through the
  // subscription.
  state.permissionAnswer.Reset();
  state.permission = allowed ? CloudPermission::Allowed : CloudPermission::NotAllowed;
  if (allowed) platform::iCloudBinding::Init();
  // Stored and flushed before the callback runs, so the callback finds the answer already on disk
  // and in permissionState.
  Preferences::SetInt(kPermissionKey, static_cast<int32_t>(state.permission));
  Save();
  if (state.permissionCallback) {
    // The callback may ask again and so replace itself.
    std::function<void()> callback = state.permissionCallback;
    callback();
  }
}

CloudPermission DistributedPrefs::permissionState() { return TheState().permission; }

void DistributedPrefs::SaveConflictDetected(const std::string& text) {
  if (text.empty()) return;
  std::string error;
  // The check comes before the slot is touched, so a bad message cannot push out a good one. Of
  // several good messages the last one stays.
  if (SaveContainer::FromConflictMessage(text, error).empty()) {
    LogLine("a changed-keys message carries no save (" + error + "); ignored");
    return;
  }
  TheState().pendingSave = text;
  Preferences::SetString(kConflictKey, text);
  Save();
}

// Empties both the memory slot and the preference, since Init would otherwise bring the conflict
// back. The deletion is not flushed here.
void DistributedPrefs::ClearSaveConflict() {
  TheState().pendingSave.clear();
  Preferences::DeleteKey(kConflictKey);
}

const std::string& DistributedPrefs::pendingSave() { return TheState().pendingSave; }

// Extracts the container anew on each call. The error text is dropped because whatever fills the
// slot has already passed this same extraction.
std::string DistributedPrefs::PendingSaveContainer() {
  std::string error;
  return SaveContainer::FromConflictMessage(pendingSave(), error);
}

engine::Event<>& DistributedPrefs::SaveConflictEvent() { return TheState().saveConflictEvent; }

const std::string& DistributedPrefs::loadedAndSnapshot() { return TheState().loadedAndSnapshot; }

void DistributedPrefs::SetLoadedAndSnapshot(std::string text) { TheState().loadedAndSnapshot = std::move(text); }

// These numeric calls go to the iCloud binding, unlike SetString and GetString above: they neither
// stamp a write nor take part in Choose.
void DistributedPrefs::SetInt(std::string_view key, int32_t value) { platform::iCloudBinding::SetInt(key, value); }
void DistributedPrefs::SetFloat(std::string_view key, float value) { platform::iCloudBinding::SetFloat(key, value); }
void DistributedPrefs::DeleteKey(std::string_view key) { platform::iCloudBinding::DeleteKey(key); }
void DistributedPrefs::DeleteAll() { platform::iCloudBinding::DeleteAll(); }
bool DistributedPrefs::HasKey(std::string_view key) { return platform::iCloudBinding::HasKey(key); }
int32_t DistributedPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  return platform::iCloudBinding::GetInt(key, defaultValue);
}
float DistributedPrefs::GetFloat(std::string_view key, float defaultValue) {
  return platform::iCloudBinding::GetFloat(key, defaultValue);
}
