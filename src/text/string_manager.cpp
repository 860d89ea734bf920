/*
 * Holds the texts and fonts of the current language in one State and answers lookups from it. The
 * lookups and the language and font accessors first call EnsureInit, which on first use runs Load
 * to choose a language and SwitchTo to load it. LoadLang reads the table and then the matching
 * font set, whose fonts are copied into the state. Find tries the current table before the English
 * one. Nothing here locks the state, so calls must not overlap across threads.
 */
#include "text/string_manager.h"

#include <algorithm>
#include <optional>

#include "content/file_manager.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/world/game_object.h"
#include "engine/world/resettable_static.h"
#include "platform/device_facts.h"
#include "text/font_swapper.h"

namespace {

// currentLangId is the language chosen, loadedLangId the one whose table is in translations. They
// differ between Load and the first successful LoadLang, when loadedLangId is still empty.
struct State {
  bool initialised = false;
  FileManager::TranslationTable translations;
  // English, for ids the current table lacks; empty while English is current.
  FileManager::TranslationTable fallback;
  // Set even when reading English fails, so that later switches between other languages do not try
  // the file again.
  bool fallbackRead = false;
  std::string currentLangId{StringManager::DefaultLangId};
  std::string loadedLangId;
  bool forceEnglish = false;
  bool usesMainFont = false;
  int32_t baseFontSize = 1;
  engine::Ref<FontSwapper> currentSwapper;
  std::shared_ptr<engine::Font> currentFont;
  std::shared_ptr<engine::FontAsset> currentRichFont;
};

State& S() { return engine::ResettableStatic<StringManager, State>(); }

template <size_t N>
bool Contains(const std::array<std::string_view, N>& codes, std::string_view code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string Tagged(std::string_view message) { return std::string(StringManager::GetTag()) + std::string(message); }

std::optional<FileManager::TranslationTable> ReadTable(std::string_view code) {
  return FileManager::ParseTranslationFile(std::string(StringManager::kTranslationPath) + std::string(code));
}

}  // namespace

void StringManager::EnsureInit() {
  if (!S().initialised) Init();
}

void StringManager::Init() {
  State& s = S();
  if (s.initialised) return;
  // Set first: loading a language may spawn objects whose code asks for texts.
  s.initialised = true;
  Load();
  // SwitchTo also returns false for a language already loaded, so the empty loadedLangId is what
  // shows that nothing has been loaded. If English itself was the start language there is no
  // second try, and lookups then find no text.
  if (!SwitchTo(s.currentLangId) && s.loadedLangId.empty() && s.currentLangId != DefaultLangId) {
    Debug::LogWarning(Tagged("no table for \"" + s.currentLangId + "\"; starting in English"));
    SwitchTo(DefaultLangId);
  }
}

void StringManager::Load() {
  State& s = S();
  s.forceEnglish = engine::Preferences::GetInt(kForcedEnglishKey, 0) == 1;
  // With English forced, the device language is not asked for.
  s.currentLangId = s.forceEnglish ? std::string(DefaultLangId) : StartLanguage();
}

std::string StringManager::StartLanguage() {
  const std::string system = SystemLang();
  // A known device language may still lack a table: "Japanese" maps to "jp", which is not in
  // supportedLangs, so the start language is English.
  return HasLanguage(system) ? system : std::string(DefaultLangId);
}

std::string StringManager::SystemLang() {
  const std::string language = platform::DeviceFacts::Current().DeviceLanguage();
  for (const auto& [name, code] : systemLangCodes)
    if (name == language) return std::string(code);
  return std::string(DefaultLangId);
}

bool StringManager::HasLanguage(std::string_view code) { return Contains(supportedLangs, code); }

bool StringManager::SwitchTo(std::string_view code) {
  EnsureInit();
  State& s = S();
  if (code == s.loadedLangId || !HasLanguage(code)) return false;
  // Returning here leaves both the current language and the stored preference as they were.
  if (!LoadLang(code)) return false;
  // The code may be a view of currentLangId itself, as it is when Init calls. The temporary string
  // copies it before the assignment replaces the characters it points to.
  s.currentLangId = std::string(code);
  Save();
  return true;
}

bool StringManager::LoadLang(std::string_view code) {
  State& s = S();
  // Read into a local first, so a failed read leaves the old table, fallback and fonts in place.
  std::optional<FileManager::TranslationTable> table = ReadTable(code);
  if (!table) return false;
  s.translations = std::move(*table);
  s.loadedLangId = std::string(code);
  if (code == DefaultLangId) {
    // English is now the main table and needs no fallback. Resetting the flag makes the next
    // switch to another language read English again.
    s.fallback.clear();
    s.fallbackRead = false;
  } else if (!s.fallbackRead) {
    s.fallbackRead = true;
    if (std::optional<FileManager::TranslationTable> english = ReadTable(DefaultLangId))
      s.fallback = std::move(*english);
  }
  s.usesMainFont = Contains(mainFontLangs, code);
  // Must come before the fonts are copied below, since it may replace the swapper they are taken
  // from.
  EnsureFontSwapper(s.usesMainFont ? "main" : "ru");
  s.baseFontSize = s.usesMainFont ? 0 : 60;
  FontSwapper* swapper = s.currentSwapper.Get();
  // Without a swapper both fonts become null instead of keeping those of the previous set.
  s.currentRichFont = swapper ? swapper->richFont : nullptr;
  s.currentFont = swapper ? swapper->font : nullptr;
  if (swapper) swapper->SwapMatsToCurrent();
  return true;
}

void StringManager::EnsureFontSwapper(std::string_view setName) {
  State& s = S();
  const std::string name = std::string(FontSwapper::kTemplatePrefix) + std::string(setName);
  if (FontSwapper* current = s.currentSwapper.Get()) {
    // Languages of the same set share the object: going from "de" to "fr" stays on "main" and
    // spawns nothing.
    if (current->gameObject().name == name) return;
    engine::Destroy(&current->gameObject());
  }
  // Cleared before spawning so that a failed spawn does not leave a reference to the destroyed
  // set.
  s.currentSwapper.Reset();
  if (!engine::Resources::HasTemplate(name)) FontSwapper::RegisterGameFontSets();
  FontSwapper* swapper = CreationHelper::SpawnLocal<FontSwapper>(name, &PersistentAnchor::Get(), engine::Vector3::Zero());
  if (!swapper) {
    Debug::LogError(Tagged("the font set \"" + name + "\" has no font-set object"));
    return;
  }
  // The check for an unchanged set compares this name, so it must equal the template name whatever
  // the spawned object was called.
  swapper->gameObject().name = name;
  s.currentSwapper = swapper;
}

void StringManager::Save() {
  engine::Preferences::SetString(kLanguageKey, S().currentLangId);
  engine::Preferences::Save();
}

bool StringManager::ForceEnglish() {
  EnsureInit();
  return S().forceEnglish;
}

void StringManager::SetForceEnglish(bool value) {
  EnsureInit();
  State& s = S();
  if (value == s.forceEnglish) return;
  s.forceEnglish = value;
  // The result is not needed: when the device language is English there is nothing to switch, yet
  // the new setting must still be stored.
  SwitchTo(value ? std::string(DefaultLangId) : StartLanguage());
  engine::Preferences::SetInt(kForcedEnglishKey, value ? 1 : 0);
  engine::Preferences::Save();
}

// The pointer leads into one of the tables and holds until a language switch replaces or clears
// that table. Both forms of Get therefore return their own string.
const std::string* StringManager::Find(std::string_view id) {
  EnsureInit();
  const State& s = S();
  const std::string key(id);
  if (auto it = s.translations.find(key); it != s.translations.end()) return &it->second;
  if (auto it = s.fallback.find(key); it != s.fallback.end()) return &it->second;
  return nullptr;
}

std::string StringManager::Get(std::string_view id) {
  const std::string* text = Find(id);
  return text ? *text : std::string(kMissingText);
}

std::string StringManager::Get(std::string_view id, const FormatArguments& arguments, const NumberFormat& numbers) {
  const std::string* text = Find(id);
  return text ? FormatText(*text, arguments, numbers) : std::string(kMissingText);
}

std::string StringManager::FormatText(std::string_view text, const FormatArguments& arguments,
                                      const NumberFormat& numbers) {
  std::optional<std::string> formatted = CompositeFormat::Format(text, arguments, numbers);
  // An empty result of a successful format is returned as it is; the marker stands for failure
  // alone.
  return formatted ? std::move(*formatted) : std::string(kFormatFailedText);
}

bool StringManager::Has(std::string_view id) { return Find(id) != nullptr; }

std::shared_ptr<engine::Font> StringManager::CurrentFont() {
  EnsureInit();
  return S().currentFont;
}

std::shared_ptr<engine::FontAsset> StringManager::CurrentRichFont() {
  EnsureInit();
  return S().currentRichFont;
}

void StringManager::RefreshCurrentFont() {
  EnsureInit();
  if (FontSwapper* swapper = S().currentSwapper.Get()) swapper->SwapMatsToCurrent();
}

// The reference is to the live state, so its text changes with the next switch; copy it to
// remember the old language.
const std::string& StringManager::currentLangId() {
  EnsureInit();
  return S().currentLangId;
}

const std::string& StringManager::loadedLangId() {
  EnsureInit();
  return S().loadedLangId;
}

bool StringManager::usesMainFont() {
  EnsureInit();
  return S().usesMainFont;
}

int32_t StringManager::baseFontSize() {
  EnsureInit();
  return S().baseFontSize;
}

FontSwapper* StringManager::currentSwapper() {
  EnsureInit();
  return S().currentSwapper.Get();
}
