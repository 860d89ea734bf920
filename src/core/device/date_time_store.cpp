#include "core/device/date_time_store.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include "core/debug.h"
#include "core/text_form.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "platform/local_clock.h"

namespace {

using platform::LocalClock;

// Further from UTC than any zone.
constexpr int32_t kMaxZoneMinutes = 18 * 60;

}  // namespace

void DateTimeStore::Init() { EnsureLoaded(); }

void DateTimeStore::EnsureLoaded() {
  if (!loaded) Load();
}

int64_t DateTimeStore::DeviceTime() {
  const int64_t utc = LocalClock::Current().UtcTicks();
  return std::clamp(utc + zoneOffset, int64_t{0}, LocalClock::kMaxTicks);
}

int64_t DateTimeStore::Now() {
  EnsureLoaded();
  LocalClock& clock = LocalClock::Current();
  const int64_t elapsed = clock.ElapsedTicks();
  int64_t carried = lastSeen;
  // A clock put in since the last reading starts counting from here.
  if (elapsedClock == &clock && elapsed > lastElapsed)
    carried = lastSeen + std::min(elapsed - lastElapsed, LocalClock::kMaxTicks - lastSeen);
  elapsedClock = &clock;
  lastElapsed = elapsed;
  const int64_t next = std::max(carried, DeviceTime());
  if (next > lastSeen) {
    lastSeen = next;
    Save();
  }
  return lastSeen;
}

void DateTimeStore::Load() {
  // A new process has loaded nothing yet.
  static const bool resetRegistered = [] {
    engine::Engine::AddResetHandler([] {
      lastSeen = 0;
      zoneOffset = 0;
      lastElapsed = 0;
      elapsedClock = nullptr;
      loaded = false;
    });
    return true;
  }();
  (void)resetRegistered;
  loaded = true;

  const int32_t minutes = engine::Preferences::GetInt(kZonePrefsKey, 0);
  if (engine::Preferences::HasKey(kZonePrefsKey) && std::abs(minutes) <= kMaxZoneMinutes) {
    zoneOffset = minutes * LocalClock::kTicksPerMinute;
  } else {
    if (engine::Preferences::HasKey(kZonePrefsKey))
      Debug::LogError("DateTimeStore: stored zone '" + std::to_string(minutes) +
                      "' minutes is no time zone; using the device's");
    // Times already stored without a zone were written in the device's
    // zone, which is the likeliest one to be in now.
    zoneOffset = LocalClock::ZoneOffsetTicks();
    engine::Preferences::SetInt(kZonePrefsKey, static_cast<int32_t>(zoneOffset / LocalClock::kTicksPerMinute));
  }
  LocalClock& clock = LocalClock::Current();
  elapsedClock = &clock;
  lastElapsed = clock.ElapsedTicks();

  const std::string text = engine::Preferences::GetString(kPrefsKey);
  if (text.empty()) {
    lastSeen = DeviceTime();
    return;
  }
  int64_t ticks = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  if (ec != std::errc() || end != text.data() + text.size() || ticks < 0 || ticks > LocalClock::kMaxTicks) {
    // Only this class writes "DTS"; a damaged value protects nothing, so start
    // again from the device time rather than freeze the clock.
    Debug::LogError("DateTimeStore: stored time '" + text + "' is not a tick count; using the device time");
    lastSeen = DeviceTime();
    return;
  }
  lastSeen = ticks;
}

void DateTimeStore::Save() {
  // Saving before loading would store the smallest date-time over the real one.
  EnsureLoaded();
  engine::Preferences::SetString(kPrefsKey, TextForm::Of(lastSeen));
}
