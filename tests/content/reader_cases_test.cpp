// What the content readers make of every kind of document and sheet: each
// case gives the text and the result it must have.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/file_manager.h"
#include "content/price.h"
#include "content/race_groups.h"
#include "content/upgrade.h"
#include "content/xml_serializer.h"
#include "engine/world/log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// A prefix counts only through the namespace it is bound to, so cases bind this one to "i" as well
// and expect the same effect as with "xsi".
constexpr const char* kSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";

// One field of each kind the content uses.
struct Probe {
  // The name of the root element that a Probe is read from, which is why Doc wraps its body in
  // <probe>.
  static constexpr std::string_view xmlTypeName = "probe";

  // The defaults here and below are mostly not zero or empty, so a summary can tell an element
  // that kept its default (count=7) from one that was read as 0.
  int32_t count = 7;
  float speed = 1.5f;
  std::optional<std::string> label;
  std::string name = "base";
  Price price;
  // One entry by default shows whether a present array replaces the old entries or adds to them:
  // reading 4 and 5 must give ids=4,5 and not ids=1,4,5.
  std::vector<int32_t> ids{1};
  std::vector<std::shared_ptr<Upgrade>> stages;
  ModifiedRaceGroup ladder;

  // Self is a template parameter so that one list of fields can serve both a const and a mutable
  // Probe.
  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("count", self.count);
    v.Element("speed", self.speed);
    v.Element("label", self.label);
    v.Element("name", self.name);
    v.Element("price", self.price);
    v.Array("ids", self.ids, "int");
    // Entries here may be of a type derived from Upgrade, picked by the schema-instance type
    // attribute, while the entries of an ordinary array have one fixed type.
    v.PolymorphicArray("stages", self.stages, "upgrade");
    v.Element("ladder", self.ladder);
  }

  // "count=7 speed=1.5 label=- name=base price=0.0 ids=1 stages= ladder=0":
  // stages as u (plain) or g (gearbox), the ladder as its races' maxRating.
  std::string Summary() const {
    // The test splits its expectation at spaces and looks for each part in this text, so a field
    // must stay one word in the form key=value. A name holding a space could not be expected by a
    // case.
    std::string text = "count=" + std::to_string(count) + " speed=" + XmlConvert::ToText(speed) +
                       " label=" + label.value_or("-") + " name=" + name + " price=" + std::to_string(price.Cash()) +
                       "." + std::to_string(price.PremiumCurrency()) + " ids=";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
    text += " stages=";
    // The entries are held by base pointer, so only the dynamic type tells whether the reader made
    // a gearbox stage or a plain one.
    for (size_t i = 0; i < stages.size(); ++i)
      text += std::string(i ? "," : "") + (dynamic_cast<const GearboxUpgrade*>(stages[i].get()) ? "g" : "u");
    text += " ladder=";
    for (size_t i = 0; i < ladder.races.size(); ++i) text += (i ? "," : "") + std::to_string(ladder.races[i]->maxRating);
    return text;
  }
};

// Joins cells with "|" and rows with "/", so two rows of two cells give "id|name/7|Falcon". A
// table without rows gives "", and so does a single row with one empty cell.
std::string Render(const FileManager::Matrix& matrix) {
  std::string text;
  for (size_t row = 0; row < matrix.size(); ++row) {
    if (row) text += "/";
    for (size_t cell = 0; cell < matrix[row].size(); ++cell) text += (cell ? "|" : "") + matrix[row][cell];
  }
  return text;
}

enum class Input { Document, Sheet };

// One row of the table below. errorsLogged matters only where a result is expected; a case that
// expects an error needs exactly one error line whatever this field says.
struct Case {
  const char* name;
  Input input;
  std::string text;
  // A document: the summary fields it must read as, or "error " and the text of
  // its one error line. A sheet: the rendered table, or "error " likewise.
  std::string expected;
  // Lines a document that loads still logs (entries skipped).
  size_t errorsLogged = 0;
};

std::string Doc(const std::string& body) { return "<probe>" + body + "</probe>"; }

// Puts 40,000 attributes called type on one price element, each under its own prefix. Even
// prefixes are bound on the root to unrelated namespaces (p0 to "urn:other0"), odd ones are not
// bound at all. None is the schema-instance type, so the price must still read as cash 5. A reader
// that scanned all 20,000 bindings for each attribute could need 800 million comparisons here.
std::string ManyPrefixedTypeAttributes() {
  std::string root = "<probe";
  std::string attributes;
  for (int i = 0; i < 40000; ++i) {
    const std::string prefix = "p" + std::to_string(i);
    if (i % 2 == 0) root += " xmlns:" + prefix + "=\"urn:other" + std::to_string(i) + "\"";
    attributes += " " + prefix + ":type=\"x\"";
  }
  return root + "><price" + attributes + " cash=\"5\" /></probe>";
}

// Nests 100,000 unknown elements, enough to exhaust the stack of a reader that recurses once for
// each level. The count that follows them must still be read as 2, which shows that skipping ends
// at the matching end tag.
std::string DeepNesting() {
  std::string text = "<probe>";
  for (int i = 0; i < 100000; ++i) text += "<a>";
  for (int i = 0; i < 100000; ++i) text += "</a>";
  return text + "<count>2</count></probe>";
}

std::vector<Case> Cases() {
  // Begins with a space because it is pasted directly behind "<probe".
  const std::string xsi = std::string(" xmlns:i=\"") + kSchemaInstance + "\"";
  const std::string laughs =
      "<!DOCTYPE probe [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>\n<probe><name>&c;</name></probe>";
  using I = Input;
  // Expected errors are fragments of the log line, and inputs contain line feeds where the
  // reported line should differ from 1. Several values sit right at a limit: 2147483648 is one
  // more than an int32_t holds, 1e39 is beyond the largest float and is refused, while 1e-50 is
  // merely too small and reads as 0. In sheets the first line sets the width: a third cell under a
  // two-cell heading is dropped, but a line with too few cells fails the sheet. Blank lines are
  // dropped at the end and are an error in between.
  return {
      // Documents that read.
      {"a plain document", I::Document, Doc("<count>3</count><name>cab</name>"), "count=3 name=cab"},
      {"absent elements keep their defaults", I::Document, "<probe />",
       "count=7 speed=1.5 label=- name=base price=0.0 ids=1 stages= ladder=0"},
      {"predefined entities and character references", I::Document,
       Doc("<name>&lt;&#x41;&#66;&amp;&quot;&apos;&gt;</name>"), "name=<AB&\"'>"},
      {"a value split by a comment", I::Document, Doc("<count>1<!-- c -->2</count>"), "count=12"},
      {"a CDATA value", I::Document, Doc("<name><![CDATA[a<b]]></name>"), "name=a<b"},
      {"a comment after the root", I::Document, "<probe />\n<!-- end -->\n", "count=7"},
      {"a byte order mark", I::Document, "\xEF\xBB\xBF" + Doc("<count>2</count>"), "count=2"},
      // Numbers.
      {"nan", I::Document, Doc("<speed>nan</speed>"), "error \"nan\" does not parse"},
      {"NaN", I::Document, Doc("<speed>NaN</speed>"), "error \"NaN\" does not parse"},
      {"INF", I::Document, Doc("<speed>-INF</speed>"), "error \"-INF\" does not parse"},
      {"infinity", I::Document, Doc("<speed>infinity</speed>"), "error \"infinity\" does not parse"},
      {"too large for a float", I::Document, Doc("<speed>1e39</speed>"), "error \"1e39\" does not parse"},
      {"an underflow reads as 0", I::Document, Doc("<speed>1e-50</speed>"), "speed=0"},
      {"a negative underflow", I::Document, Doc("<speed>-0.000001e-99999</speed>"), "speed=-0"},
      {"the smallest float still reads", I::Document, Doc("<speed>1e-45</speed>"), "speed=1e-45"},
      {"an attribute number too large", I::Document, Doc("<price cash=\"2147483648\" />"),
       "error attribute \"cash\" value \"2147483648\" does not parse"},
      // Nil elements.
      {"nil on an optional text", I::Document, Doc("<label xsi:nil=\"true\" />"), "label=-"},
      {"nil on a number", I::Document, Doc("<count xsi:nil=\"true\" />"), "count=7"},
      {"nil on a record", I::Document, Doc("<price xsi:nil=\"true\" cash=\"5\" />"), "price=0.0"},
      {"nil on an array", I::Document, Doc("<ids xsi:nil=\"true\"><int>4</int></ids>"), "ids=1"},
      {"a nil array entry is left out", I::Document,
       Doc("<ids><int>4</int><int xsi:nil=\"true\" /><int>5</int></ids>"), "ids=4,5"},
      {"nil false keeps the value", I::Document, Doc("<count xsi:nil=\"false\">3</count>"), "count=3"},
      {"nil under another prefix", I::Document, "<probe" + xsi + "><count i:nil=\"1\" /></probe>", "count=7"},
      {"xsi bound to another namespace", I::Document,
       "<probe xmlns:xsi=\"urn:other\"><count xsi:nil=\"true\">3</count></probe>", "count=3"},
      {"nil that is no boolean", I::Document, Doc("<count xsi:nil=\"maybe\" />"),
       "error line 1: schema-instance nil value \"maybe\" is no boolean"},
      // Types.
      {"the one extra type", I::Document, Doc("<stages><upgrade xsi:type=\"GearboxUpgrade\" /><upgrade /></stages>"),
       "stages=g,u"},
      {"one type under two prefixes", I::Document,
       "<probe" + xsi + "><stages>\n<upgrade xsi:type=\"GearboxUpgrade\" i:type=\"GearboxUpgrade\" /></stages></probe>",
       "error line 2: duplicate schema-instance type attribute"},
      {"40,000 prefixed type attributes on one element", I::Document, ManyPrefixedTypeAttributes(), "price=5.0"},
      {"100,000 nested unknown elements", I::Document, DeepNesting(), "count=2"},
      // Race groups.
      {"a ladder's races as the group writes them", I::Document,
       Doc("<ladder><races><race><maxRating>300</maxRating></race><race><maxRating>400</maxRating></race>"
           "</races></ladder>"),
       "ladder=300,400"},
      {"a race entry with a type attribute is skipped", I::Document,
       Doc("<ladder><races><race xsi:type=\"ModifiedRaceData\"><maxRating>300</maxRating></race>"
           "<race><maxRating>400</maxRating></race></races></ladder>"),
       "ladder=400", 1},
      {"races listed by type are not races", I::Document,
       Doc("<ladder><races><RaceData xsi:type=\"ModifiedRaceData\"><maxRating>300</maxRating></RaceData>"
           "</races></ladder>"),
       "ladder="},
      // Malformed documents.
      {"a second root element", I::Document, "<probe />\n<probe />", "error line 2: a second root element"},
      {"text after the root", I::Document, "<probe />\nleft over", "error line 2: text outside the root element"},
      {"text before the root", I::Document, "stray\n<probe />", "error line 1: text outside the root element"},
      {"a bare &", I::Document, "<probe>\n<name>R & D</name></probe>", "error line 2: a bare '&'"},
      {"an entity without its ;", I::Document, Doc("<name>&amp</name>"), "error line 1: a bare '&'"},
      {"an undefined entity", I::Document, "<probe>\n\n<name>&nbsp;</name></probe>",
       "error line 3: undefined entity \"&nbsp;\""},
      {"an undefined entity in an attribute", I::Document, Doc("<price cash=\"&x;\" />"),
       "error undefined entity \"&x;\""},
      {"a reference to a forbidden character", I::Document, Doc("<name>&#1;</name>"),
       "error character reference \"&#1;\" is not an allowed character"},
      {"a reference past the last code point", I::Document, Doc("<name>&#x110000;</name>"),
       "error character reference \"&#x110000;\" is not an allowed character"},
      {"a raw control character", I::Document, Doc("<name>a\x01z</name>"), "error line 1: character U+0001"},
      {"bytes that are not UTF-8", I::Document, Doc("<name>\xC3\x28</name>"), "error the text is not UTF-8"},
      {"a duplicate attribute", I::Document, "<probe>\n<price cash=\"1\" cash=\"2\" /></probe>",
       "error line 2: duplicate attribute \"cash\""},
      {"a '<' in an attribute value", I::Document, Doc("<price cash=\"<\" />"), "error a '<' in the value"},
      {"\"]]>\" in text", I::Document, Doc("<name>a]]>b</name>"), "error \"]]>\" in text"},
      {"an element in a value beside text", I::Document, Doc("<count>3<b /></count>"),
       "error a child element beside text"},
      {"text in a record after its elements", I::Document, Doc("<count>3</count>junk"),
       "error text beside child elements"},
      {"text in a record before its elements", I::Document, Doc("junk<count>3</count>"),
       "error a child element beside text"},
      {"an element where a value belongs", I::Document, "<probe>\n<count><b>3</b></count></probe>",
       "error line 2: a value element holds the element <b> at probe/count"},
      {"a DOCTYPE declaring an entity", I::Document,
       "<!DOCTYPE probe [<!ENTITY e \"boom\">]>\n<probe><name>&e;</name></probe>",
       "error line 1: a document type declaration is not accepted"},
      {"nested entity expansion", I::Document, laughs, "error line 1: a document type declaration is not accepted"},
      {"a value that does not parse names its line", I::Document, "<probe>\n\n<count>3x</count></probe>",
       "error line 3: element value \"3x\" does not parse at probe/count"},
      {"mismatched tags name their line", I::Document, "<probe>\n<count>3\n</probe>", "error line 3: "},
      {"an unclosed root", I::Document, "<probe>\n<count>3</count>\n", "error line 3: the root element is not closed"},
      {"no root at all", I::Document, "<!-- nothing -->", "error the document has no root element"},
      // Sheets.
      {"a sheet ending in one line feed", I::Sheet, "id\tname\n7\tFalcon\n", "id|name/7|Falcon"},
      {"a sheet without a final line end", I::Sheet, "id\tname\n7\tFalcon", "id|name/7|Falcon"},
      {"a sheet ending in two line feeds", I::Sheet, "id\tname\n7\tFalcon\n\n", "id|name/7|Falcon"},
      {"a sheet ending in many line feeds", I::Sheet, "id\tname\n7\tFalcon\n\n\n\n", "id|name/7|Falcon"},
      {"CR-only line ends", I::Sheet, "id\tname\r7\tFalcon\r", "id|name/7|Falcon"},
      {"CR LF line ends and a blank last line", I::Sheet, "id\tname\r\n7\tFalcon\r\n\r\n", "id|name/7|Falcon"},
      {"mixed line ends", I::Sheet, "id\tname\r7\tFalcon\n\r", "id|name/7|Falcon"},
      {"a longer line is cut to the first", I::Sheet, "a\tb\n1\t2\t3", "a|b/1|2"},
      {"a blank line inside", I::Sheet, "id\tname\n\n7\tFalcon", "error sheet line 2 has 1 cells"},
      {"a short line", I::Sheet, "id\tname\r7", "error sheet line 2 has 1 cells"},
      {"only line ends", I::Sheet, "\n\r\n\r", ""},
  };
}

TEST(ReaderCasesTest, EachDocumentAndSheetGivesItsResult) {
  // Only types listed here can be created from a type attribute, so the case with the gearbox
  // stage depends on this entry.
  const XmlTypes types{XmlExtraType::Of<GearboxUpgrade, Upgrade>()};
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps the error counts of one case out of the next.
    LogCapture capture;
    // Stays empty when reading failed, which keeps a failure apart from a sheet that correctly
    // renders as "".
    std::optional<std::string> result;
    if (c.input == Input::Document) {
      if (std::optional<Probe> probe = FileManager::GetFromXMLText<Probe>(c.text, types)) result = probe->Summary();
    } else {
      const FileManager::Matrix matrix = FileManager::GetMatrixFromTSVText(c.text);
      // An empty matrix stands both for a refused sheet and for one without rows, so the log has
      // to decide. "\n\r\n\r" gives no rows and no error, and its result is ""; a sheet with a
      // short line gives an error, and the result stays unset.
      if (!matrix.empty() || capture.Count(LogLevel::Error) == 0) result = Render(matrix);
    }

    if (c.expected.starts_with("error ")) {
      // The streamed *result is evaluated only when the expectation fails, which is exactly when
      // the optional holds a value.
      EXPECT_FALSE(result) << *result;
      // Exactly one line is wanted: a failure must not be silent, nor be reported again by the
      // elements around it.
      EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
      // Drops the six characters of "error ", leaving the fragment to look for in the log.
      const std::string logged = c.expected.substr(6);
      EXPECT_TRUE(capture.Contains(LogLevel::Error, logged))
          << (capture.Entries().empty() ? std::string("nothing logged") : capture.Entries().back().message);
      continue;
    }
    // The lines below dereference result, so a missing one must leave the test here; the cases
    // after it are then not run.
    ASSERT_TRUE(result) << (capture.Entries().empty() ? std::string() : capture.Entries().back().message);
    EXPECT_EQ(capture.Count(LogLevel::Error), c.errorsLogged);
    if (c.input == Input::Sheet) {
      // Sheets are compared as a whole, while documents are compared only in the fields a case
      // names.
      EXPECT_EQ(*result, c.expected);
      continue;
    }
    // Every expected field appears in the summary as it is.
    std::istringstream fields(c.expected);
    // The spaces at both ends let the first and last field match as whole words. Thus "count=2"
    // does not match "count=23", and "ladder=" matches only an empty ladder, not "ladder=400".
    const std::string summary = " " + *result + " ";
    for (std::string field; fields >> field;)
      EXPECT_NE(summary.find(" " + field + " "), std::string::npos) << field << " in " << *result;
  }
}

// What is written reads back: texts with characters a document cannot hold
// are written with replacements, never as references a reader refuses.
TEST(ReaderCasesTest, EveryWrittenDocumentReadsBack) {
  Probe probe;
  // The literals are split because a hex escape takes in every hex digit after it: "\x01b" would
  // be a single character. The name holds a control character, a CR LF pair, a lone CR, and the
  // byte C3, which starts a two-byte UTF-8 sequence that the following 28, a "(", does not
  // continue.
  probe.name = std::string("a\x01") + "b\r\nc\rd\xC3\x28" + "e";
  probe.label = std::string("\x1F") + "x";
  probe.speed = std::numeric_limits<float>::quiet_NaN();
  LogCapture capture;
  const std::string text = FileManager::XMLTextFromObject(probe);
  // One line for each damaged text, and one for the number.
  EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "written as U+FFFD"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not finite was written as 0"));
  // Without this the three errors from writing would be counted against the read below.
  capture.Clear();
  const std::optional<Probe> read = FileManager::GetFromXMLText<Probe>(text);
  ASSERT_TRUE(read) << text;
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
  // Both bad characters come back as U+FFFD, but the "(" after the broken lead byte survives. CR
  // LF and the lone CR each come back as one line feed.
  EXPECT_EQ(read->name, "a\xEF\xBF\xBD" "b\nc\nd\xEF\xBF\xBD(e");
  EXPECT_EQ(read->label, "\xEF\xBF\xBDx");
  EXPECT_EQ(read->speed, 0.0f);
  // Writing the repaired record again must give the same text, so replacements happen once and do
  // not pile up over repeated saves.
  EXPECT_EQ(FileManager::XMLTextFromObject(*read), text);
}

}  // namespace
