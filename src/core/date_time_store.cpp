#include "core/date_time_store.h"

#include <charconv>
#include <string>

#include "core/debug.h"
#include "core/text_form.h"
#include "engine/engine.h"
#include "engine/assets/preferences.h"
#include "platform/local_clock.h"

void DateTimeStore::Init() { EnsureLoaded(); }

void DateTimeStore::EnsureLoaded() {
  if (!loaded) Load();
}

int64_t DateTimeStore::Now() {
  EnsureLoaded();
  const int64_t device = platform::LocalClock::LocalTicks();
  if (device > lastSeen) {
    lastSeen = device;
    Save();
  }
  return lastSeen;
}

void DateTimeStore::Load() {
  // A new process has loaded nothing yet.
  static const bool resetRegistered = [] {
    engine::Engine::AddResetHandler([] {
      lastSeen = 0;
      loaded = false;
    });
    return true;
  }();
  (void)resetRegistered;
  loaded = true;
  const std::string text = engine::Preferences::GetString(kPrefsKey);
  if (text.empty()) {
    lastSeen = platform::LocalClock::LocalTicks();
    return;
  }
  int64_t ticks = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  if (ec != std::errc() || end != text.data() + text.size() || ticks < 0 ||
      ticks > platform::LocalClock::kMaxTicks) {
    // Only this class writes "DTS"; a damaged value protects nothing, so start
    // again from the device time rather than freeze the clock.
    Debug::LogError("DateTimeStore: stored time '" + text + "' is not a tick count; using the device time");
    lastSeen = platform::LocalClock::LocalTicks();
    return;
  }
  lastSeen = ticks;
}

void DateTimeStore::Save() {
  // Saving before loading would store the smallest date-time over the real one.
  EnsureLoaded();
  engine::Preferences::SetString(kPrefsKey, TextForm::Of(lastSeen));
}
