#include "player/save_manager.h"

#include <utility>

#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/global.h"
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

void SaveManager::KeepBackup(const std::string& text) {
  if (text.empty()) return;
  engine::Preferences::SetString(kBackupKey, text);
}

void SaveManager::Load() {
  const DistributedPrefs::Choice choice = DistributedPrefs::Choose(kSaveKey, "");
  if (choice.text.empty()) return;
  std::string error;
  std::optional<SaveContainer::Sections> loaded = SaveContainer::Parse(choice.text, error);
  if (!loaded) {
    // Whatever is in memory is newer than the damaged text (empty at start-up).
    KeepBackup(choice.text);
    Debug::LogError(Tagged("the save under \"Main\" is damaged (" + error + "); kept it under \"" + kBackupKey +
                           "\" and started from a fresh save"));
    return;
  }
  if (choice.fromCloud) KeepBackup(CurrentSaveText());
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
  KeepBackup(CurrentSaveText());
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
