// The translation tables the game ships, against the code that reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "content/file_manager.h"
#include "engine/assets/resources.h"
#include "engine/world/log.h"
#include "support/engine_fixture.h"
#include "platform/stand_in_device_facts.h"
#include "text/string_manager.h"
#include "text/text_id_scan.h"

namespace {

// kResources on the next line is built from this path during static initialization, which runs top
// to bottom within a source file, so the two must stay in this order.
const std::filesystem::path kSourceDir = DRAGSTRIP_SOURCE_DIR;
const std::filesystem::path kResources = kSourceDir / "assets" / "Resources";

std::vector<std::string> Ids(const std::vector<TextIdUse>& uses) {
  std::vector<std::string> ids;
  for (const TextIdUse& use : uses) ids.push_back(use.id);
  return ids;
}

// The sample mixes lookups that must be reported with look-alikes that must not: an id held in a
// variable, calls inside both kinds of comment, a literal in a nested lambda, a call quoted in a
// string, and a class whose name only ends in StringManager.
TEST(TextIdScanTest, FindsTheLiteralIdsOfLookupCalls) {
  const char* code = R"code(
    label->RefreshWithId("menu_play");
    text = StringManager::Get( "race_go", 3);
    text = StringManager::Get(nameId);
    // StringManager::Get("commented_out");
    /* popup->SetBody("block_comment"); */
    popup->SetLabel("popup_title", FormatArguments{"x"});
    SpawnPopup("label_id", "body_id", "button_id", [this] { Go("not_an_id"); });
    buttons.push_back(PopupButtonParams(PopupButtonVariant::Grey, nullptr, true, "popup_okay"));
    group.SetDefaultStrings("map_label_zone",
                            "map_desc_zone");
    std::string s = "StringManager::Get(\"inside_a_string\")";
    MyStringManager::Get("other_class");
    if (StringManager::Has("maybe_there")) {}
  )code";
  const std::vector<TextIdUse> uses = ScanTextIds(code, "sample.cpp");
  // Sorting makes the comparison independent of the order in which the scan reports its finds. The
  // ids stay in a vector, not a set, so one reported twice would still fail.
  std::vector<std::string> ids = Ids(uses);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"body_id", "button_id", "label_id", "map_desc_zone", "map_label_zone",
                                           "maybe_there", "menu_play", "popup_okay", "popup_title", "race_go"}));
  const auto play = std::find_if(uses.begin(), uses.end(), [](const TextIdUse& u) { return u.id == "menu_play"; });
  ASSERT_NE(play, uses.end());
  EXPECT_EQ(play->line, 2);
  EXPECT_EQ(play->file, "sample.cpp");
}

// Changes the global resource root for the parse and sets it again afterwards, so a caller can't
// count on the root it had before the call. An unreadable table comes back as nullopt, which
// callers check before they dereference it.
std::optional<FileManager::TranslationTable> ShippedTable(std::string_view code) {
  engine::Resources::SetRoot(kResources.string());
  std::optional<FileManager::TranslationTable> table =
      FileManager::ParseTranslationFile(std::string(StringManager::kTranslationPath) + std::string(code));
  engine::Resources::SetRoot("");
  return table;
}

TEST(ShippedTranslationsTest, EveryTextIdTheCodeLooksUpHasAnEnglishText) {
  const std::optional<FileManager::TranslationTable> english = ShippedTable("en");
  ASSERT_TRUE(english);
  for (const char* folder : {"src", "app"}) {
    // A folder that isn't there is passed over, not counted as a failure.
    if (!std::filesystem::is_directory(kSourceDir / folder)) continue;
    for (const TextIdUse& use : ScanTextIdsUnder(kSourceDir / folder))
      EXPECT_TRUE(english->contains(use.id)) << "\"" << use.id << "\" used in " << folder << "/" << use.file << ":"
                                              << use.line << " has no English text";
  }
}

// Race and upgrade texts named by the content: when the packaged game data
// is there, its text ids need texts too.
TEST(ShippedTranslationsTest, EveryTextIdOfTheGameDataHasAnEnglishText) {
  const std::filesystem::path gameData = kResources / "XML" / "Stats" / "gamedata.xml";
  if (!std::filesystem::exists(gameData)) GTEST_SKIP() << "no packaged game data yet";
  const std::optional<FileManager::TranslationTable> english = ShippedTable("en");
  ASSERT_TRUE(english);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(gameData.c_str()));
  const std::set<std::string> idElements{"nameId", "descriptionId", "entryTextId", "winTextId", "loseTextId"};
  // Walks the tree depth first with an explicit stack instead of recursion. The order of visits
  // doesn't matter, since each id is checked on its own.
  std::vector<pugi::xml_node> pending{document.document_element()};
  while (!pending.empty()) {
    const pugi::xml_node node = pending.back();
    pending.pop_back();
    // Children are pushed before the name check below, so elements that hold no id themselves are
    // still searched. Text nodes are left out because node.text() reads them through their parent
    // element.
    for (pugi::xml_node child : node.children())
      if (child.type() == pugi::node_element) pending.push_back(child);
    if (!idElements.contains(node.name())) continue;
    // An element without text gives an empty string here, which counts as no id and isn't looked
    // up.
    const std::string id = node.text().get();
    if (!id.empty()) {
      EXPECT_TRUE(english->contains(id)) << "\"" << id << "\" of <" << node.name() << "> has no English text";
    }
  }
}

// A boss group's crew races come before its main boss's race: the main
// boss's line about the beaten crew is its own, and a crew member greets the
// player with a line of their own, in every language.
TEST(ShippedTranslationsTest, OnlyTheMainBossGreetsThePlayerAsTheOneWhoBeatTheCrew) {
  const std::filesystem::path gameData = kResources / "XML" / "Stats" / "gamedata.xml";
  if (!std::filesystem::exists(gameData)) GTEST_SKIP() << "no packaged game data yet";
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(gameData.c_str()));
  const pugi::xpath_node_set groups = document.select_nodes("//bossRaceGroup/races");
  // Without this check, data with no matching groups would pass the loops below with nothing
  // compared.
  ASSERT_FALSE(groups.empty());
  // The words after the speaker's name.
  const auto words = [](const std::string& text) {
    // Cuts at the first colon, so "Ann: Ready?" gives " Ready?" with its leading space, and any
    // later colon stays in. A text without a colon is compared whole. Leaving the name in would
    // make two otherwise equal greetings look different.
    const size_t colon = text.find(':');
    return colon == std::string::npos ? text : text.substr(colon + 1);
  };
  for (std::string_view code : StringManager::supportedLangs) {
    const std::optional<FileManager::TranslationTable> table = ShippedTable(code);
    ASSERT_TRUE(table) << code;
    for (const pugi::xpath_node& group : groups) {
      std::vector<std::string> ids;
      // Races are read in document order, and those without an entry text are left out.
      for (pugi::xml_node race : group.node().children("race"))
        if (const std::string id = race.child("entryTextId").text().get(); !id.empty()) ids.push_back(id);
      ASSERT_FALSE(ids.empty());
      // Relies on the data listing the main boss's race last among those with an entry text.
      const std::string mainBoss = ids.back();
      for (const std::string& id : ids) {
        // Compares ids, not positions, so an earlier race that shares the main boss's id is passed
        // over as well.
        if (id == mainBoss) continue;
        ASSERT_TRUE(table->contains(id) && table->contains(mainBoss)) << code << " " << id;
        EXPECT_NE(words(table->at(id)), words(table->at(mainBoss)))
            << code << ": " << id << " greets as the main boss does (" << mainBoss << ")";
      }
    }
  }
}

// How many arguments a text takes: the fewest its format items accept.
std::optional<size_t> ArgumentsTaken(const std::string& text) {
  // Tries none, then one, up to ten arguments and returns the first count that formats. "{0} and
  // {1}" fails with none and with one, so it gives 2; "{1}" alone also gives 2, because the
  // highest index decides. A text that none of these counts can format gives nullopt.
  for (size_t count = 0; count <= 10; ++count) {
    const FormatArguments arguments(count, FormatArgument("x"));
    if (CompositeFormat::Format(text, arguments)) return count;
  }
  return std::nullopt;
}

TEST(ShippedTranslationsTest, EveryLanguageHasEveryEnglishTextWithTheSameArguments) {
  const std::optional<FileManager::TranslationTable> english = ShippedTable("en");
  ASSERT_TRUE(english);
  ASSERT_FALSE(english->empty());
  for (std::string_view code : StringManager::supportedLangs) {
    // A new capture for each language ties the logged entries to that language's table alone.
    engine::LogCapture capture;
    const std::optional<FileManager::TranslationTable> table = ShippedTable(code);
    ASSERT_TRUE(table) << code;
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(capture.Entries().empty()) << code << ": " << capture.Entries().front().message;
    for (const auto& [id, englishText] : *english) {
      if (id == "allchars") continue;  // the character list, never shown
      const std::optional<size_t> taken = ArgumentsTaken(englishText);
      ASSERT_TRUE(taken) << "en " << id << ": \"" << englishText << "\" cannot be formatted";
      const auto it = table->find(id);
      ASSERT_NE(it, table->end()) << code << " lacks " << id;
      // Compares counts, not wording, so a translation may reorder its items: "{1} und {0}"
      // matches "{0} and {1}", both taking 2. A translation that can't be formatted gives nullopt,
      // which never equals the English count asserted above.
      EXPECT_EQ(ArgumentsTaken(it->second), taken) << code << " " << id << ": \"" << it->second << "\"";
    }
  }
}

// Distinct characters are enough, since the test below only asks whether a character is in the
// list.
std::vector<std::string> CodePoints(std::string_view text) {
  std::vector<std::string> list;
  FileManager::AddDistinctChars(list, text);
  return list;
}

TEST(ShippedTranslationsTest, TheCharacterListOfEveryLanguageHoldsEveryCharacterOfItsTexts) {
  for (std::string_view code : StringManager::supportedLangs) {
    const std::optional<FileManager::TranslationTable> table = ShippedTable(code);
    ASSERT_TRUE(table) << code;
    const auto all = table->find("allchars");
    ASSERT_NE(all, table->end()) << code;
    const std::vector<std::string> listed = CodePoints(all->second);
    // The allchars entry goes through this loop too and matches itself. A line break is let
    // through without being listed.
    for (const auto& [id, text] : *table)
      for (const std::string& c : CodePoints(text))
        if (c != "\n") {
          EXPECT_NE(std::find(listed.begin(), listed.end(), c), listed.end())
              << code << " " << id << ": '" << c << "' is missing from allchars";
        }
  }
}

class ShippedStringManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set after the base SetUp, so that nothing done there can replace the shipped root.
    engine::Resources::SetRoot(kResources.string());
  }
};

TEST_F(ShippedStringManagerTest, EveryEnglishTextResolvesInEveryLanguage) {
  const std::optional<FileManager::TranslationTable> english = ShippedTable("en");
  ASSERT_TRUE(english);
  // ShippedTable has just moved the root away, and the manager needs the shipped one to load its
  // tables.
  engine::Resources::SetRoot(kResources.string());
  for (std::string_view code : StringManager::supportedLangs) {
    // SwitchTo returns false for the language already loaded, so that case is accepted through
    // loadedLangId.
    ASSERT_TRUE(StringManager::SwitchTo(code) || StringManager::loadedLangId() == code) << code;
    // Get falls back to the English text for an id the language lacks, so this shows that lookups
    // resolve through the manager; the table comparison above is what finds a missing translation.
    for (const auto& [id, text] : *english) EXPECT_NE(StringManager::Get(id), "#ARGH") << code << " " << id;
  }
}

TEST_F(ShippedStringManagerTest, AnUnsupportedDeviceLanguageStartsInEnglish) {
  // Must come before the first call into StringManager, which picks its language then.
  platform::StandInDeviceFacts::Install().language = "Korean";
  EXPECT_EQ(StringManager::currentLangId(), "en");
  EXPECT_EQ(StringManager::Get("popup_okay"), "OKAY");
  EXPECT_NE(StringManager::currentSwapper(), nullptr);
}

}  // namespace
