#include "player/save_manager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/global.h"
#include "core/helper.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/world/resettable_static.h"
#include "engine/world/time.h"
#include "player/distributed_prefs.h"

namespace {

// Float steps of a frame leave a few microseconds over after 2 s (1/60 s
// taken 120 times from 2 leaves about 1.2e-6): a countdown this close to zero
// has run out, so the write does not slip a frame.
constexpr float kCountdownTolerance = 1e-4f;

struct ForcedDelayedSave {
  bool value = false;
};

std::string Tagged(const std::string& message) { return std::string(SaveManager::GetTag()) + message; }

}  // namespace

void SaveManager::Create() {
  if (instance) return;
  SaveManager* store = CreationHelper::SpawnScriptInstance<SaveManager>(&PersistentAnchor::Get());
  if (!store) return;
  instance = store;
  store->SetEnabled(false);
  store->Load();
}

SaveManager& SaveManager::Instance() {
  Create();
  if (SaveManager* store = instance.Get()) return *store;
  // Only once the game has quit can nothing be created; a store that belongs
  // to no object takes the calls then and writes nothing on its own.
  static SaveManager detached;
  return detached;
}

void SaveManager::Init() {
  SetEnabled(false);
  Load();
}

bool SaveManager::isForcedDelayedSave() { return engine::ResettableStatic<SaveManager, ForcedDelayedSave>().value; }

void SaveManager::SetForcedDelayedSave(bool value) {
  engine::ResettableStatic<SaveManager, ForcedDelayedSave>().value = value;
}

void SaveManager::SetString(const std::string& key, std::optional<std::string> text) {
  sections[key] = std::move(text);
  dirty = true;
  if (openBookings > 0) bookingChanged = true;
  if (saveCountdown > 0) return;
  saveCountdown = saveDelay;
  SetEnabled(true);
}

std::optional<std::string> SaveManager::GetString(const std::string& key) const {
  const std::optional<std::string>* text = sections.Find(key);
  return text ? *text : std::nullopt;
}

bool SaveManager::ReadSection(const std::string& key, const std::function<bool(const std::string&)>& read) const {
  const std::optional<std::string> text = GetString(key);
  if (!text || text->empty()) return false;
  if (read(*text)) return true;
  Debug::LogError(Tagged("section \"" + key + "\" could not be read; its owner starts fresh"));
  return false;
}

std::string SaveManager::BackupKey(int slot) {
  return slot <= 1 ? std::string(kBackupKey) : std::string(kBackupKey) + "-" + std::to_string(slot);
}

namespace {

// What a kept text is worth: whether it reads whole, and the races it holds
// (the career's "totalraces", read from what stands whole before the cut of
// a damaged one).
struct BackupWorth {
  bool sound = false;
  int32_t races = 0;
};

BackupWorth WorthOf(const std::string& text) {
  std::string error;
  const bool sound = SaveContainer::Parse(text, error).has_value();
  const SaveContainer::Salvage salvage = SaveContainer::SalvageDamaged(text);
  const std::optional<std::string>* races = salvage.sections.Find("totalraces");
  const std::optional<int32_t> count = races && *races ? Helper::TryParseNullableInt(**races) : std::nullopt;
  return {sound, std::max(count.value_or(0), 0)};
}

// The backup no later one may push out: the one holding the most races,
// whole or cut (a cut save keeps what it held before the cut); of two alike
// a whole one, then the newer. Without races, the newest sound save.
std::optional<size_t> KeptForGood(const std::vector<std::string>& kept) {
  std::optional<size_t> best;
  BackupWorth bestWorth;
  for (size_t i = 0; i < kept.size(); ++i) {
    const BackupWorth worth = WorthOf(kept[i]);
    if (!worth.sound && worth.races == 0) continue;
    if (!best || worth.races > bestWorth.races || (worth.races == bestWorth.races && worth.sound && !bestWorth.sound)) {
      best = i;
      bestWorth = worth;
    }
  }
  return best;
}

}  // namespace

std::string SaveManager::KeepBackup(const std::string& text) {
  // Newest first, as they stand now.
  std::vector<std::string> kept;
  for (int slot = 1; slot <= kBackupSlots; ++slot) {
    const std::string key = BackupKey(slot);
    if (engine::Preferences::HasKey(key)) kept.push_back(engine::Preferences::GetString(key));
  }
  if (text.empty()) return "nothing to keep";
  const auto found = std::find(kept.begin(), kept.end(), text);
  if (found == kept.end()) {
    kept.insert(kept.begin(), text);
    if (kept.size() > static_cast<size_t>(kBackupSlots)) {
      const std::optional<size_t> keep = KeptForGood(kept);
      size_t drop = kept.size() - 1;
      if (keep && *keep == drop) --drop;
      kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    for (size_t i = 0; i < kept.size(); ++i)
      engine::Preferences::SetString(BackupKey(static_cast<int>(i) + 1), kept[i]);
  }
  const size_t at = static_cast<size_t>(std::find(kept.begin(), kept.end(), text) - kept.begin());
  std::string where = "kept it under \"" + BackupKey(static_cast<int>(at) + 1) + "\"";
  const std::optional<size_t> best = KeptForGood(kept);
  if (!best) {
    where += " (no backup holds a sound save)";
  } else if (*best != at) {
    const BackupWorth worth = WorthOf(kept[*best]);
    where += std::string("; the ") + (worth.sound ? "sound" : "cut") + " save to recover (" +
             std::to_string(worth.races) + " races) stays under \"" + BackupKey(static_cast<int>(*best) + 1) + "\"";
  }
  return where;
}

void SaveManager::Load() {
  const DistributedPrefs::Choice choice = DistributedPrefs::Choose(kSaveKey, "");
  if (choice.text.empty()) return;
  std::string error;
  std::optional<SaveContainer::Sections> loaded = SaveContainer::Parse(choice.text, error);
  if (!loaded) {
    SaveContainer::Salvage salvage = SaveContainer::SalvageDamaged(choice.text);
    // Each owner then reads its section or starts fresh, as for one damaged
    // section; the whole text stays in the backup. A table already held is
    // newer than what was cut, and stays.
    if (salvage.cutShort && sections.empty()) {
      const std::string kept = KeepBackup(choice.text);
      Debug::LogError(Tagged("the save under \"Main\" is cut short (" + error + "); read the " +
                             std::to_string(salvage.sections.size()) + " sections before the cut and " + kept));
      sections = std::move(salvage.sections);
      return;
    }
    // Whatever is in memory is newer than the damaged text (empty at start-up).
    const std::string kept = KeepBackup(choice.text);
    Debug::LogError(Tagged("the save under \"Main\" is damaged (" + error + "); " + kept +
                           " and started from a fresh save"));
    return;
  }
  if (choice.fromCloud) {
    const std::string current = CurrentSaveText();
    if (!current.empty()) Debug::Log(Tagged("the cloud copy replaces the device's save; " + KeepBackup(current)));
  }
  sections = std::move(*loaded);
}

std::string SaveManager::CurrentSaveText() const {
  return sections.empty() ? engine::Preferences::GetString(kSaveKey) : SaveContainer::Write(sections);
}

void SaveManager::Save(bool force) {
  if (!force && !dirty) return;
  sections[kVersionKey] = std::string(kVersion);
  DistributedPrefs::SetString(kSaveKey, SaveContainer::Write(sections));
  saveCountdown = -1;
  SetEnabled(false);
  DistributedPrefs::Save();
}

void SaveManager::SaveNow() {
  if (openBookings > 0) {
    bookingChanged = true;
    return;
  }
  WritePending();
}

void SaveManager::WritePending() {
  if (IsSaving())
    Save(false);
  else
    DistributedPrefs::Save();
}

SaveManager::Booking::Booking() {
  engine::Preferences::HoldSaves();
  ++SaveManager::Instance().openBookings;
}

SaveManager::Booking::~Booking() {
  SaveManager& store = SaveManager::Instance();
  if (store.openBookings > 0 && --store.openBookings == 0 && std::exchange(store.bookingChanged, false))
    store.WritePending();
  // Everything the booking's owners asked to flush goes in this one transaction.
  engine::Preferences::ReleaseSaves();
}

void SaveManager::ForceDelayedSave() {
  SetForcedDelayedSave(true);
  Invoke(METHOD_NAME(SaveManager, ForceSave), 0);
}

void SaveManager::ForceLoadFromString(const std::string& json) {
  if (json.empty()) return;
  std::string error;
  std::optional<SaveContainer::Sections> loaded = SaveContainer::Parse(json, error);
  if (!loaded) {
    std::string conflictError;
    const std::string carried = SaveContainer::FromConflictMessage(json, conflictError);
    if (!carried.empty()) loaded = SaveContainer::Parse(carried, conflictError);
    if (!loaded) {
      Debug::LogError(Tagged("the save to load is not a save (" + error + "); the current save stays"));
      return;
    }
  }
  const std::string current = CurrentSaveText();
  if (!current.empty()) Debug::Log(Tagged("another save replaces this one; " + KeepBackup(current)));
  sections = std::move(*loaded);
  Save(true);
}

void SaveManager::Update() {
  if (suppressSaves || saveCountdown <= 0) return;
  saveCountdown -= engine::Time::deltaTime();
  if (saveCountdown <= kCountdownTolerance) Save(false);
}

void SaveManager::OnApplicationPause(bool paused) {
  if (!paused || Global::PauseEventSuppressed()) return;
  if (IsSaving()) Save(false);
  DistributedPrefs::Save();
}

void SaveManager::OnApplicationFocus(bool focused) {
  if (focused) return;
  if (IsSaving()) Save(false);
}

void SaveManager::OnApplicationQuit() {
  if (IsSaving()) Save(false);
  DistributedPrefs::Save();
}
