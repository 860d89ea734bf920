// The eleven translated tables against the English one: the same ids, the
// same things the code reads inside each text, few English leftovers, texts
// that fit where the English fits, and files that are clean UTF-8.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/world/utf8.h"
#include "text/string_manager.h"

namespace {

// The path starts from a macro, so the build has to define DRAGSTRIP_SOURCE_DIR for this test.
const std::filesystem::path kTables =
    std::filesystem::path(DRAGSTRIP_SOURCE_DIR) / "assets" / "Resources" / "XML" / "Translation";

// Up to this share of a table's ids may still carry the English text, so a
// few ids added as English copies do not fail the check; more than that do.
constexpr double kMostEnglishShare = 0.10;

// Texts that may equal the English one, and why. An empty language list
// means every language.
struct EnglishKept {
  std::string_view id;
  std::set<std::string_view> languages;
  std::string_view reason;
};
// An entry only takes a text out of the English count. A listed text may still be translated, and
// an equal text that is not listed counts toward kMostEnglishShare.
const std::vector<EnglishKept> kEnglishKept = {
    {"popup_ok", {"pl", "de", "dk", "es", "fr", "it", "nl", "pt"}, "\"OK\" is these languages' own button word"},
    {"race_hud_nitro", {}, "the genre's word for the boost"},
    {"upgrade_name_turbo", {}, "the part is called turbo in every language"},
    {"race_hud_mph", {"pl", "de", "dk", "es", "fr", "id", "it", "nl", "pt", "tr"},
     "the speedometer's unit; the game counts miles"},
    {"map_label_boss_maponly", {"pl", "de", "dk", "fr", "it", "nl"}, "the genre's word for the tier's last rival"},
    {"main_garage", {"de", "dk", "fr", "it", "nl"}, "the native word is spelt the same"},
    {"race_hud_throttle", {"de", "dk", "es", "id", "it", "nl"}, "\"gas\" is the native word for the pedal"},
    {"widget_upgrade_label", {"de", "id", "nl"}, "the genre's word for a part upgrade"},
    {"popup_race_impossible_upg", {"id"}, "the genre's word for a part upgrade"},
    {"infobar_level", {"de", "id"}, "the genre's abbreviation for the player's level"},
    {"menu_quit_no", {"es", "it"}, "the native word is spelt the same"},
    {"popup_no", {"es", "it"}, "the native word is spelt the same"},
    {"main_options", {"fr"}, "the native word is spelt the same"},
    {"options_notifications", {"fr"}, "the native word is spelt the same"},
    {"main_dealer", {"nl"}, "the native word is spelt the same"},
    {"map_label_default", {"nl"}, "the native word is spelt the same"},
    {"race_hud_shift_perfect", {"nl"}, "the native word is spelt the same"},
    {"race_hud_finish", {"nl"}, "the native word is spelt the same"},
    {"upgrade_turbo_4", {"tr"}, "\"Pro Turbo\" is the Turkish name too"},
};

// The language list is tested for emptiness first: race_hud_nitro is excused for every code,
// main_options only for "fr".
bool KeptEnglish(std::string_view id, std::string_view code) {
  return std::any_of(kEnglishKept.begin(), kEnglishKept.end(), [&](const EnglishKept& kept) {
    return kept.id == id && (kept.languages.empty() || kept.languages.contains(code));
  });
}

// Binary mode hands the bytes over unchanged for the UTF-8 check. A file that cannot be opened
// gives an empty string, which that check asserts against.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The entries in file order, as the table's reader turns them into texts.
struct Entry {
  // The id is the element's name and the text its tl attribute, so <race_go tl="GO!"/> gives
  // race_go and GO!.
  std::string id;
  std::string text;
};
// A failed parse is recorded with EXPECT, as ASSERT cannot be used in a function that returns a
// value. The caller then gets whatever entries were read, perhaps none.
std::vector<Entry> Entries(std::string_view code) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_file((kTables / (std::string(code) + ".xml")).c_str());
  EXPECT_TRUE(parsed) << code << ": " << parsed.description();
  std::vector<Entry> entries;
  for (pugi::xml_node node : document.child("strings").children()) {
    std::string text = node.attribute("tl").value();
    // The file spells a line break as a backslash and an n; both are replaced by one newline
    // character, so the search can resume one position further on.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    entries.push_back({node.name(), text});
  }
  return entries;
}

// emplace keeps the first text of a repeated id and hides the rest, which is why the test for
// duplicate ids works on Entries directly.
std::map<std::string, std::string> ById(const std::vector<Entry>& entries) {
  std::map<std::string, std::string> texts;
  for (const Entry& entry : entries) texts.emplace(entry.id, entry.text);
  return texts;
}

// The default language is left out because it is the one the others are compared with.
std::vector<std::string_view> TranslatedLanguages() {
  std::vector<std::string_view> codes;
  for (std::string_view code : StringManager::supportedLangs)
    if (code != StringManager::DefaultLangId) codes.push_back(code);
  return codes;
}

// What the code reads inside a text: format items, rich-text tags, icon
// tokens and line breaks, each sorted, as a translation may reorder them.
std::vector<std::string> CodeReadParts(const std::string& text) {
  // Doubled braces come first in the pattern, so "{{literal}}" yields "{{" and "}}" and not a
  // format item. Icon tokens match in lower-case letters only.
  static const std::regex part(R"(\{\{|\}\}|\{[^{}]*\}|<[^<>]*>|\[[a-z]+\]|\n)");
  // Repeats are kept: a text using {0} twice does not equal one using it once.
  std::vector<std::string> parts;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), part); it != std::sregex_iterator(); ++it)
    parts.push_back(it->str());
  std::sort(parts.begin(), parts.end());
  return parts;
}

// A newline is shown as \n to keep a failure message on one line. The format test also compares
// these joined strings, so a text without parts gives an empty one.
std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& p : parts) joined += (p == "\n" ? std::string("\\n") : p) + " ";
  return joined;
}

TEST(TranslationTablesTest, TheCodeReadPartsAreFoundInTexts) {
  // The expected parts stand in byte order, as CodeReadParts sorts them: the newline first, then
  // "</b>" before "<b>" because '/' sorts below 'b', and "[cash]" last.
  const struct {
    const char* text;
    std::vector<std::string> parts;
  } cases[] = {
      {"Buy for {0} {1:N0}?", {"{0}", "{1:N0}"}},
      {"{{literal}} {0,5}", {"{0,5}", "{{", "}}"}},
      {"<b>Win</b> [cash]\nagain", {"\n", "</b>", "<b>", "[cash]"}},
      {"No parts here.", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CodeReadParts(c.text), c.parts) << c.text;
}

TEST(TranslationTablesTest, EveryTableHasExactlyTheEnglishIdsOnce) {
  std::vector<std::string> english;
  for (const Entry& entry : Entries("en")) english.push_back(entry.id);
  // With no English ids the loops below would have nothing to require, so the test stops here.
  ASSERT_FALSE(english.empty());
  std::set<std::string> englishIds(english.begin(), english.end());
  EXPECT_EQ(englishIds.size(), english.size()) << "en.xml holds an id twice";
  for (std::string_view code : TranslatedLanguages()) {
    // A multiset keeps repeats, so an id found twice counts 2 and fails. The first loop catches
    // missing and repeated ids, the second ids that English lacks.
    std::multiset<std::string> ids;
    for (const Entry& entry : Entries(code)) ids.insert(entry.id);
    for (const std::string& id : englishIds) EXPECT_EQ(ids.count(id), 1u) << code << " " << id;
    for (const std::string& id : ids) EXPECT_TRUE(englishIds.contains(id)) << code << " has " << id << ", English has not";
  }
}

TEST(TranslationTablesTest, EveryTextKeepsTheFormatItemsTagsTokensAndLineBreaksOfTheEnglish) {
  const std::map<std::string, std::string> english = ById(Entries("en"));
  for (std::string_view code : TranslatedLanguages())
    for (const auto& [id, text] : ById(Entries(code))) {
      // Ids unknown to English are skipped because at() would throw on them;
      // EveryTableHasExactlyTheEnglishIdsOnce reports them.
      if (id == "allchars" || !english.contains(id)) continue;
      // "{1} und {0}" passes against "{0} and {1}", while "{0}" against "{0:N0}" fails, since the
      // whole item is compared.
      EXPECT_EQ(Joined(CodeReadParts(text)), Joined(CodeReadParts(english.at(id))))
          << code << " " << id << ": \"" << text << "\"";
    }
}

TEST(TranslationTablesTest, FewTextsOfATableAreStillEnglish) {
  const std::map<std::string, std::string> english = ById(Entries("en"));
  for (std::string_view code : TranslatedLanguages()) {
    size_t counted = 0;
    std::vector<std::string> stillEnglish;
    for (const auto& [id, text] : ById(Entries(code))) {
      if (id == "allchars" || !english.contains(id)) continue;
      ++counted;
      // Only an exact match counts as English; a text that differs in one character does not.
      if (text == english.at(id) && !KeptEnglish(id, code)) stillEnglish.push_back(id);
    }
    // Without this an empty table would pass, as 0 is not above 10% of 0.
    ASSERT_GT(counted, 0u) << code;
    std::string list;
    for (const std::string& id : stillEnglish) list += " " + id;
    // With 205 counted texts the limit is 20.5, so 20 English ones pass and 21 fail.
    EXPECT_LE(static_cast<double>(stillEnglish.size()), kMostEnglishShare * static_cast<double>(counted))
        << code << ": " << stillEnglish.size() << " of " << counted << " texts are the English ones:" << list;
  }
}

// Guards the exception list itself: a misspelt or removed id, or an unsupported language, would
// otherwise excuse nothing without anyone noticing. English is refused as a listed language, since
// its table is never compared with itself.
TEST(TranslationTablesTest, EveryKeptEnglishTextIsAnEnglishId) {
  const std::map<std::string, std::string> english = ById(Entries("en"));
  for (const EnglishKept& kept : kEnglishKept) {
    EXPECT_TRUE(english.contains(std::string(kept.id))) << kept.id;
    for (std::string_view code : kept.languages)
      EXPECT_TRUE(StringManager::HasLanguage(code) && code != StringManager::DefaultLangId) << kept.id << " " << code;
  }
}

// Labels are sized for the English text: a translation may run half again
// as long, a short one up to eight letters more (the screens' own tests look
// at how those fit).
TEST(TranslationTablesTest, NoTranslationRunsFarLongerThanItsEnglishText) {
  const std::map<std::string, std::string> english = ById(Entries("en"));
  for (std::string_view code : TranslatedLanguages())
    for (const auto& [id, text] : ById(Entries(code))) {
      if (id == "allchars" || !english.contains(id)) continue;
      // size() would count bytes, and a Cyrillic letter takes two of them in UTF-8.
      const size_t englishLength = engine::utf8::Length(english.at(id));
      // Five letters allow max(7, 13) = 13 and forty allow max(60, 48) = 60. Both terms give 24 at
      // sixteen letters; from eighteen on, the half is the larger.
      const size_t most = std::max(englishLength * 3 / 2, englishLength + 8);
      EXPECT_LE(engine::utf8::Length(text), most) << code << " " << id << ": \"" << text << "\"";
    }
}

TEST(TranslationTablesTest, EveryTableIsWellFormedUtf8) {
  // This goes over all supported languages, English included, and reads the raw bytes instead of
  // the parsed entries.
  for (std::string_view code : StringManager::supportedLangs) {
    const std::string bytes = FileText(kTables / (std::string(code) + ".xml"));
    ASSERT_FALSE(bytes.empty()) << code;
    for (size_t at = 0; at < bytes.size();) {
      char32_t c = 0;
      const size_t size = engine::utf8::SequenceAt(bytes, at, c);
      // A size of 0 marks a malformed sequence. The assertion must stop the test here, because
      // adding 0 to at would repeat the same offset forever.
      ASSERT_GT(size, 0u) << code << ": a malformed byte at offset " << at;
      at += size;
    }
  }
}

}  // namespace
