#pragma once
// Every text the player sees is a text id looked up here, in the table of
// the current language. The language is the device's when it has a table,
// else English; the player can force English. The first use of anything
// here loads the start language (Init).
//
// An id the current table lacks reads as its English text, so an unfinished
// translation shows English rather than a gap; only an id English lacks too
// reads "#ARGH". A language whose table cannot be read at all is not
// switched to. Texts with format items are filled by CompositeFormat; a
// failed format reads "#FOARGH". Neither is logged.
//
// Each language belongs to a font set ("main" or "ru"); switching sets
// replaces the set's object under the persistent anchor and points the
// shared text materials at the new font texture. Labels take the new fonts
// only when they refresh.

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/composite_format.h"
#include "engine/assets/font.h"
#include "engine/world/object.h"

class FontSwapper;

class StringManager {
 public:
  static constexpr std::string_view DefaultLangId = "en";
  static constexpr std::string_view kMissingText = "#ARGH";
  static constexpr std::string_view kFormatFailedText = "#FOARGH";
  // Preferences, outside the save: 1 when English is forced; the code of the
  // current language, written at every switch and read by nothing.
  static constexpr std::string_view kForcedEnglishKey = "ForcedEn";
  static constexpr std::string_view kLanguageKey = "Lang";
  static constexpr std::string_view kTranslationPath = "XML/Translation/";

  // The codes that have a table, in this order.
  static constexpr std::array<std::string_view, 12> supportedLangs{"en", "pl", "de", "dk", "es", "fr",
                                                                   "id", "it", "nl", "pt", "ru", "tr"};
  // The codes drawn with the main font set; every other one uses "ru".
  static constexpr std::array<std::string_view, 11> mainFontLangs{"en", "pl", "es", "fr", "de", "it",
                                                                  "pt", "dk", "nl", "id", "tr"};
  // The device's language name to a code; some codes have no table.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> systemLangCodes{{
      {"English", "en"},    {"Polish", "pl"},   {"German", "de"},     {"Danish", "dk"},   {"Spanish", "es"},
      {"French", "fr"},     {"Indonesian", "id"}, {"Italian", "it"},  {"Japanese", "jp"}, {"Korean", "ko"},
      {"Dutch", "nl"},      {"Portuguese", "pt"}, {"Russian", "ru"},  {"Thai", "th"},     {"Turkish", "tr"},
      {"Chinese", "zh"},    {"Arabic", "ar"},
  }};

  // Load, then the switch to the start language, falling back to English
  // when that table cannot be read. Once per process; later calls do nothing.
  static void Init();
  // ForcedEn into ForceEnglish, and the start language into currentLangId.
  static void Load();
  // The code of the device's language; "en" for a language not in the table.
  static std::string SystemLang();
  // Loads and saves the language unless it is already loaded or has no
  // table. False when nothing changed.
  static bool SwitchTo(std::string_view code);
  static bool HasLanguage(std::string_view code);
  // Reads the table and takes the language's font set. False (and nothing
  // changed) when the table cannot be read.
  static bool LoadLang(std::string_view code);
  // Writes "Lang" and flushes the preferences.
  static void Save();

  static bool ForceEnglish();
  // A change switches to English, or back to the device's language (English
  // when it has no table), and stores ForcedEn.
  static void SetForceEnglish(bool value);

  static std::string Get(std::string_view id);
  static std::string Get(std::string_view id, const FormatArguments& arguments,
                         const NumberFormat& numbers = NumberFormat::Invariant());
  template <class First, class... Rest>
    requires(!std::same_as<std::remove_cvref_t<First>, FormatArguments>)
  static std::string Get(std::string_view id, const First& first, const Rest&... rest) {
    return Get(id, FormatArguments{FormatArgument::Of(first), FormatArgument::Of(rest)...});
  }
  // The text filled from the arguments, "#FOARGH" when that fails.
  static std::string FormatText(std::string_view text, const FormatArguments& arguments,
                                const NumberFormat& numbers = NumberFormat::Invariant());
  // Whether Get finds a text for the id.
  static bool Has(std::string_view id);

  static std::shared_ptr<engine::Font> CurrentFont();
  static std::shared_ptr<engine::FontAsset> CurrentRichFont();
  // Points the shared text materials at the current set's texture again;
  // each scene's controller calls it when the scene starts.
  static void RefreshCurrentFont();

  static const std::string& currentLangId();
  static const std::string& loadedLangId();
  static bool usesMainFont();
  // The size 3D text labels take when their font set changes: 0 (the
  // font's own) for the main set, 60 for the other.
  static int32_t baseFontSize();
  static FontSwapper* currentSwapper();

  static std::string_view GetTag() { return "[StringManager] "; }

 private:
  static void EnsureInit();
  static void EnsureFontSwapper(std::string_view setName);
  // The device's language when it has a table, else English.
  static std::string StartLanguage();
  static const std::string* Find(std::string_view id);
};
