/*
 * Takes SerializableDictionary through pugixml nodes in memory. WriteXml fills the node it is
 * given with one item per entry, its key and value each wrapped in an element named after the
 * type. ReadXml takes that same node, replaces the dictionary's contents, and on malformed input
 * logs one error and returns false. Element names and entry order are compared as text, so they
 * are part of the format.
 */
#include "core/serializable_dictionary.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/world/log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// format_raw adds no indentation or line breaks, which lets the whole element be compared with one
// string.
std::string Xml(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

TEST(SerializableDictionaryTest, WritesItemsInOrderAndReadsThemBack) {
  // "b" comes before "a" on purpose: a container that sorted its keys would write them the other
  // way round.
  SerializableDictionary<std::string, int> dict{{"b", 2}, {"a", -1}};
  pugi::xml_document doc;
  dict.WriteXml(doc.append_child("counts"));
  EXPECT_EQ(Xml(doc.child("counts")),
            "<counts><item><key><string>b</string></key><value><int>2</int></value></item>"
            "<item><key><string>a</string></key><value><int>-1</int></value></item></counts>");

  SerializableDictionary<std::string, int> back;
  EXPECT_TRUE(back.ReadXml(doc.child("counts")));
  EXPECT_EQ(back, dict);
}

TEST(SerializableDictionaryTest, EmptyWritesNoItemAndReadsBackEmpty) {
  SerializableDictionary<int, float> dict;
  pugi::xml_document doc;
  dict.WriteXml(doc.append_child("holder"));
  EXPECT_FALSE(doc.child("holder").first_child());
  // Starts with an entry in it, to prove that reading an empty holder clears what was there.
  SerializableDictionary<int, float> back{{1, 2.0f}};
  EXPECT_TRUE(back.ReadXml(doc.child("holder")));
  EXPECT_TRUE(back.empty());
}

TEST(SerializableDictionaryTest, MalformedHoldersAreReportedNotThrown) {
  const char* documents[] = {
      ("<h><item><key><string>a</string></key><value><int>1</int></value></item>"
       "<item><key><string>a</string></key><value><int>2</int></value></item></h>"),  // repeated key
      "<h><item><key><string>a</string></key><value><int>x</int></value></item></h>",  // not a number
      "<h><item><key><string>a</string></key></item></h>",                             // no value
      "<h><entry/></h>",                                                                // not an item
      "<h><item><key><float>1</float></key><value><int>1</int></value></item></h>",     // wrong key type
  };
  for (const char* text : documents) {
    pugi::xml_document doc;
    // Each text is well-formed XML, so the refusal below comes from ReadXml and not from the
    // parser.
    ASSERT_TRUE(doc.load_string(text));
    SerializableDictionary<std::string, int> dict;
    // A new capture for each document keeps the expected count at one.
    LogCapture capture;
    EXPECT_FALSE(dict.ReadXml(doc.child("h"))) << text;
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << text;
  }
}

TEST(SerializableDictionaryTest, FloatsAndBoolsUseTheInvariantForm) {
  SerializableDictionary<std::string, float> levels{{"x", 0.1f}};
  SerializableDictionary<std::string, bool> flags{{"on", true}};
  pugi::xml_document doc;
  levels.WriteXml(doc.append_child("levels"));
  flags.WriteXml(doc.append_child("flags"));
  // 0.1f is written in its short form, not as 0.100000001, and a bool under the element name
  // "boolean".
  EXPECT_STREQ(doc.child("levels").child("item").child("value").child("float").text().get(), "0.1");
  EXPECT_STREQ(doc.child("flags").child("item").child("value").child("boolean").text().get(), "true");
  SerializableDictionary<std::string, float> back;
  ASSERT_TRUE(back.ReadXml(doc.child("levels")));
  // Exact equality is meant: the short text must read back as the very same float.
  EXPECT_EQ(*back.Find("x"), 0.1f);
}

}  // namespace
