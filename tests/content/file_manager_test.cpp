/*
 * Exercises FileManager on strings and on real files in a temporary folder. Tab-separated text is
 * parsed into a matrix, records are exported and backed up, and translation sheets are built into
 * XML resources that the translation reader turns back into tables. Failures are expected to show
 * as an empty matrix, false or an empty optional together with a log entry, so many tests hold a
 * LogCapture and check what was logged as well as what was returned. The file tests share one
 * fixture, and the builder tests extend it by moving the resource root into the same folder.
 */
#include "content/file_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/manufacturer.h"
#include "engine/world/log.h"
#include "engine/assets/resources.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Matrix = FileManager::Matrix;

TEST(FileManagerTest, LineEndsDoNotChangeTheSheet) {
  // The empty cell in the last row has to survive as an empty string, and a final line end must
  // not add a fourth row.
  const Matrix expected = {{"id", "name", "tier"}, {"7", "Falcon", "2"}, {"8", "", "3"}};
  const std::vector<std::string> texts = {
      "id\tname\ttier\n7\tFalcon\t2\n8\t\t3",
      "id\tname\ttier\n7\tFalcon\t2\n8\t\t3\n",
      "id\tname\ttier\r\n7\tFalcon\t2\r\n8\t\t3",
      "id\tname\ttier\r\n7\tFalcon\t2\r\n8\t\t3\r\n",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(testing::PrintToString(text));
    LogCapture capture;
    EXPECT_EQ(FileManager::GetMatrixFromTSVText(text), expected);
    EXPECT_EQ(capture.Entries().size(), 0u);
  }
}

TEST(FileManagerTest, RowsKeepTheFirstRowsWidth) {
  struct Case {
    const char* name;
    std::string text;
    Matrix expected;
    bool logged;
  };
  // The first row sets the width. Extra cells are dropped silently, but one short row discards the
  // whole sheet and logs an error. A blank line counts as a row of one empty cell: too short for
  // two columns, valid for one.
  const std::vector<Case> cases = {
      {"longer row cut", "a\tb\tc\n1\t2\t3\t4\t5", {{"a", "b", "c"}, {"1", "2", "3"}}, false},
      {"shorter row", "a\tb\tc\n1\t2", {}, true},
      {"blank line inside", "a\tb\n\n1\t2", {}, true},
      {"one column keeps blank lines", "a\n\nb\n", {{"a"}, {""}, {"b"}}, false},
      {"empty text", "", {}, false},
      {"only a line end", "\r\n", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    EXPECT_EQ(FileManager::GetMatrixFromTSVText(c.text), c.expected);
    // Compares with the flag instead of only expecting an entry, so the cases marked false also
    // prove that no such error was logged.
    EXPECT_EQ(capture.Contains(LogLevel::Error, "[FileManager] "), c.logged);
  }
}

// Gives each test a folder path of its own, built from the seed and the test's name. The folder is
// only cleared, not created, so the tests rely on FileManager's writers to create missing parent
// folders.
class FileManagerFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("dragstrip_file_manager_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run with the same name may have left; a stale file would
    // upset the tests that expect absence.
    std::filesystem::remove_all(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string PathOf(const std::string& name) const { return (folder / name).string(); }

  std::filesystem::path folder;
};

TEST_F(FileManagerFilesTest, RecordsGoToFilesAndBackWithBackups) {
  const std::string path = PathOf("Pallow4/gamedata.xml");
  Manufacturer maker;
  maker.id = "4";
  maker.displayName = "Strato";
  ASSERT_TRUE(FileManager::XMLFileFromObject(path, maker));

  // A second export keeps the first beside it.
  ASSERT_TRUE(FileManager::BackupFile(path));
  maker.displayName = "Strato II";
  // The backup has to be taken before this call, because the export overwrites the file in place.
  ASSERT_TRUE(FileManager::XMLFileFromObject(path, maker));

  std::optional<Manufacturer> current = FileManager::GetFromXMLFile<Manufacturer>(path);
  std::optional<Manufacturer> backup =
      FileManager::GetFromXMLFile<Manufacturer>(PathOf("Pallow4/gamedata_backup.xml"));
  ASSERT_TRUE(current && backup);
  EXPECT_EQ(current->displayName, "Strato II");
  EXPECT_EQ(backup->displayName, "Strato");
  EXPECT_EQ(backup->id, "4");
}

TEST_F(FileManagerFilesTest, MissingFilesAndBadPathsAreLoggedNotThrown) {
  LogCapture capture;
  // Having nothing to back up counts as success, so a first export can call BackupFile
  // unconditionally. No empty backup appears and nothing is logged.
  EXPECT_TRUE(FileManager::BackupFile(PathOf("absent.xml")));
  EXPECT_FALSE(FileManager::DoesFileExist(PathOf("absent_backup.xml")));
  EXPECT_EQ(capture.Entries().size(), 0u);

  EXPECT_FALSE(FileManager::GetFromXMLFile<Manufacturer>(PathOf("absent.xml")));
  EXPECT_TRUE(FileManager::GetMatrixFromTSVFile(PathOf("absent.tsv")).empty());
  // One error from each of the two failed reads; the backup above added none.
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

// Every file can be kept before it is overwritten, whatever its name says.
TEST_F(FileManagerFilesTest, BackupsKeepAClearNameForAnyPath) {
  struct Case {
    std::string file;
    std::string backup;
  };
  // The suffix goes before the first dot of the file name, not the last: content.xml.old becomes
  // content_backup.xml.old. Without a dot it goes at the end.
  const std::vector<Case> cases = {
      {"gamedata.xml", "gamedata_backup.xml"},
      {"notes.txt", "notes_backup.txt"},
      {"gamedata", "gamedata_backup"},
      {"content.xml.old", "content_backup.xml.old"},
      // A folder's name is not the file's.
      {"exports.xml/data", "exports.xml/data_backup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    LogCapture capture;
    ASSERT_TRUE(FileManager::WriteAllText(PathOf(c.file), "first"));
    ASSERT_TRUE(FileManager::BackupFile(PathOf(c.file)));
    ASSERT_TRUE(FileManager::WriteAllText(PathOf(c.file), "second"));
    EXPECT_EQ(FileManager::BackupPath(PathOf(c.file)), PathOf(c.backup));
    EXPECT_EQ(FileManager::ReadAllText(PathOf(c.backup)), "first");
    EXPECT_EQ(FileManager::ReadAllText(PathOf(c.file)), "second");
    EXPECT_EQ(capture.Entries().size(), 0u);
  }
}

// A project folder of its own: "Assets/..." paths land under it.
class TranslationBuilderTest : public FileManagerFilesTest {
 protected:
  void SetUp() override {
    // The base has to run first, since it sets the folder that the new root is built from.
    FileManagerFilesTest::SetUp();
    engine::Resources::SetRoot((folder / "Resources").string());
  }
  void TearDown() override {
    engine::Resources::SetRoot("");
    FileManagerFilesTest::TearDown();
  }
  void WriteSheet(const std::string& name, const std::string& text) {
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // its sheet.
    ASSERT_TRUE(FileManager::WriteAllText("Assets/Resources/Raw/" + name, text));
  }
  // The built resource, as (element, tl) pairs in order.
  std::vector<std::pair<std::string, std::string>> Built(const std::string& code) {
    // Reads the XML directly and not through the translation reader, so escapes appear exactly as
    // stored. A file that does not load gives an empty list, the same as one without entries;
    // tests of absence therefore ask DoesFileExist.
    std::vector<std::pair<std::string, std::string>> entries;
    pugi::xml_document document;
    const std::string path = PathOf("Resources/XML/Translation/" + code + ".xml");
    if (!document.load_file(path.c_str())) return entries;
    for (pugi::xml_node node : document.child("strings").children())
      entries.emplace_back(node.name(), node.attribute("tl").value());
    return entries;
  }
};

TEST_F(TranslationBuilderTest, SheetBecomesTheResourceWithItsCharacters) {
  // Rows 0 and 1 are headings and the row with an empty id is left out. The allchars entry starts
  // from "o0123456789"; "GO!" adds G, O and !, then the second text adds Y, u, space, w, n,
  // backslash, a, g and i. The skipped row adds no characters.
  WriteSheet("strings.tsv", "id\ttext\nheading\tnote\nrace_go\tGO!\n\tskipped\nrace_win\tYou won\\nagain\n");
  ASSERT_TRUE(FileManager::CreateTranslationFromRaw());
  using Entries = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Built("en"), (Entries{{"race_go", "GO!"},
                                  {"race_win", "You won\\nagain"},
                                  {"allchars", "o0123456789GO!Yu wn\\agi"}}));
}

TEST_F(TranslationBuilderTest, CharactersAreCodePointsListedOnce) {
  std::vector<std::string> list{"o"};
  // The ë takes two bytes in UTF-8 and must stay one entry. The o is already listed, so the text
  // adds Z, ë and the space, and the second ë and Z add nothing.
  FileManager::AddDistinctChars(list, "Zoë ëZ");
  EXPECT_EQ(list, (std::vector<std::string>{"o", "Z", "ë", " "}));
}

TEST_F(TranslationBuilderTest, ABadTextIdOrSheetBuildsNothing) {
  LogCapture capture;
  // Text ids become XML element names, and a name cannot start with a digit, so "1st" stops the
  // whole build.
  WriteSheet("strings.tsv", "id\ttext\nh\th\n1st\tfirst\n");
  EXPECT_FALSE(FileManager::CreateTranslationFromRaw());
  EXPECT_FALSE(FileManager::CreateTranslationFromRaw("Assets/Resources/Raw/absent.tsv", "de"));
  // This sheet has an id column but no text column.
  WriteSheet("ids.tsv", "id\nh\nrace_go\n");
  EXPECT_FALSE(FileManager::CreateTranslationFromRaw("Assets/Resources/Raw/ids.tsv", "nl"));
  EXPECT_FALSE(FileManager::DoesFileExist("Assets/Resources/XML/Translation/nl.xml"));
  EXPECT_FALSE(FileManager::DoesFileExist("Assets/Resources/XML/Translation/en.xml"));
  EXPECT_FALSE(FileManager::DoesFileExist("Assets/Resources/XML/Translation/de.xml"));
  EXPECT_GE(capture.Count(LogLevel::Error), 3u);
}

TEST_F(TranslationBuilderTest, EveryTranslationSheetOfTheRawFolderIsBuilt) {
  EXPECT_TRUE(FileManager::CreateAllTranslations());  // no raw folder yet: nothing to do

  WriteSheet("Translations - de.tsv", "id\ttext\nh\th\nrace_go\tLOS!\n");
  WriteSheet("Translations - pl.tsv", "id\ttext\nh\th\nrace_go\tSTART!\n");
  WriteSheet("cars.tsv", "id\tname\n1\tFalcon\n");
  ASSERT_TRUE(FileManager::CreateAllTranslations());
  // Two entries are race_go and the generated allchars; the second heading row is not counted.
  ASSERT_EQ(Built("de").size(), 2u);
  EXPECT_EQ(Built("de")[0].second, "LOS!");
  ASSERT_EQ(Built("pl").size(), 2u);
  EXPECT_EQ(Built("pl")[0].second, "START!");
  EXPECT_FALSE(FileManager::DoesFileExist("Assets/Resources/XML/Translation/cars.xml"));
}

TEST_F(TranslationBuilderTest, ATextWithANulCharacterBuildsNothingAndNamesItsCell) {
  LogCapture capture;
  std::string sheet = "id\ttext\nh\th\nrace_go\tGO!\nrace_win\tYou";
  // The NUL is appended as a char because a string made from a literal would end at it.
  sheet += '\0';
  sheet += "won\n";
  WriteSheet("strings.tsv", sheet);
  EXPECT_FALSE(FileManager::CreateTranslationFromRaw());
  EXPECT_FALSE(FileManager::DoesFileExist("Assets/Resources/XML/Translation/en.xml"));
  // Rows and columns count from 0 with the heading included: race_win is row 3 and its text is
  // column 1.
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "row 3, column 1"));
}

TEST_F(TranslationBuilderTest, ASheetRowNamedAllcharsDoesNotMakeASecondList) {
  LogCapture capture;
  // The generated list owns the name allchars. The sheet's row of that name is dropped with a
  // warning, and its x, y and z do not reach the list.
  WriteSheet("strings.tsv", "id\ttext\nh\th\nallchars\txyz\nrace_go\tGO!\n");
  ASSERT_TRUE(FileManager::CreateTranslationFromRaw());
  using Entries = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Built("en"), (Entries{{"race_go", "GO!"}, {"allchars", "o0123456789GO!"}}));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "row 2"));
}

TEST_F(TranslationBuilderTest, ABuiltResourceReadsBackWithItsLineBreaks) {
  WriteSheet("strings.tsv", "id\ttext\nh\th\nrace_go\tGO!\nrace_win\tYou won\\nagain\n");
  ASSERT_TRUE(FileManager::CreateTranslationFromRaw());
  std::optional<FileManager::TranslationTable> table = FileManager::ParseTranslationFile("XML/Translation/en");
  ASSERT_TRUE(table);
  // The resource stores a backslash and an n, which the reader turns into a line break. In
  // allchars the backslash is followed by a, so it stays as it is.
  EXPECT_EQ(*table, (FileManager::TranslationTable{
                        {"race_go", "GO!"}, {"race_win", "You won\nagain"}, {"allchars", "o0123456789GO!Yu wn\\agi"}}));
}

TEST(TranslationReaderTest, EntriesAreTextIdsWithTheirTexts) {
  LogCapture capture;
  std::optional<FileManager::TranslationTable> table = FileManager::ParseTranslationText(
      "<?xml version=\"1.0\"?>\n"
      "<strings>\n"
      "  <race_go tl=\"GO!\"/>\n"
      "  <race_win tl=\"You won\\nagain, \\\\n and &quot;{0}&quot;\"/>\n"
      "  <race_go tl=\"second\"/>\n"
      "  <empty tl=\"\"/>\n"
      "</strings>\n",
      "test");
  ASSERT_TRUE(table);
  // A backslash does not escape another one: two backslashes and an n give one backslash and a
  // line break. For a repeated id the first text is kept, and an empty text is still an entry.
  EXPECT_EQ(*table, (FileManager::TranslationTable{
                        {"race_go", "GO!"}, {"race_win", "You won\nagain, \\\n and \"{0}\""}, {"empty", ""}}));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "race_go"));  // the repeat is worth a word
}

TEST(TranslationReaderTest, CommentsAndInstructionsAreSkippedAndABadEntryCostsOnlyItself) {
  LogCapture capture;
  std::optional<FileManager::TranslationTable> table = FileManager::ParseTranslationText(
      "<strings>\n"
      "  <!-- menu texts -->\n"
      "  <?editor keep-order?>\n"
      "  <menu_play tl=\"PLAY\"/>\n"
      "  stray words\n"
      "  <menu_shop/>\n"
      "  <![CDATA[more stray words]]>\n"
      "  <menu_garage tl=\"GARAGE\"/>\n"
      "</strings>",
      "test");
  ASSERT_TRUE(table);
  EXPECT_EQ(*table, (FileManager::TranslationTable{{"menu_play", "PLAY"}, {"menu_garage", "GARAGE"}}));
  // One warning each for the stray words, the entry without a tl attribute and the CDATA block.
  // The comment and the processing instruction cost nothing.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

// What the game data's reader refuses, the translation reader refuses too:
// nothing is expanded, nothing past the one table is read, no byte is
// guessed at.
TEST(TranslationReaderTest, ADocumentTheGameDataWouldRefuseIsRefused) {
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  // The expected line numbers count from 1. In the UTF-8 case the byte C3 announces a second byte,
  // but an exclamation mark follows, which cannot continue the character.
  const Case cases[] = {
      {"an entity", "<!DOCTYPE strings [<!ENTITY go \"GO!\">]>\n<strings><race_go tl=\"&go;\"/></strings>",
       "line 1: a document type declaration is not accepted"},
      {"an undeclared entity", "<strings>\n<race_go tl=\"&go;\"/></strings>", "line 2: undefined entity"},
      {"a second root", "<strings><race_go tl=\"GO!\"/></strings>\n<strings><race_win tl=\"x\"/></strings>",
       "line 2: a second root element"},
      {"invalid UTF-8", "<strings>\n<race_go tl=\"GO\xC3!\"/></strings>", "line 2: the text is not UTF-8"},
      {"a forbidden character", "<strings><race_go tl=\"GO\x01\"/></strings>",
       "line 1: character U+0001 is not allowed in XML"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    EXPECT_FALSE(FileManager::ParseTranslationText(c.text, "bad"));
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, std::string("translation \"bad\" is not well-formed: ") + c.says));
  }
}

TEST(TranslationReaderTest, AnUnreadableDocumentIsAnError) {
  LogCapture capture;
  EXPECT_FALSE(FileManager::ParseTranslationText("<strings><a tl=\"x\"></strings>", "broken"));
  EXPECT_FALSE(FileManager::ParseTranslationText("<texts><a tl=\"x\"/></texts>", "other"));
  EXPECT_FALSE(FileManager::ParseTranslationText("", "empty"));
  EXPECT_FALSE(FileManager::ParseTranslationFile("XML/Translation/absent_language"));
  // The strings element may sit below another root. This call succeeds, so the four errors counted
  // next come from the four calls before it.
  EXPECT_TRUE(FileManager::ParseTranslationText("<root><strings><a tl=\"x\"/></strings></root>", "nested"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 4u);
}

}  // namespace
