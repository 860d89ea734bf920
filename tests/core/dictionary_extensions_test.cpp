/*
 * Checks how JSON values and ordered dictionaries become indented text, how typed values are read
 * through backslash-separated paths, and how the ordered container keeps its order. The printing
 * tests compare whole strings, so spaces, tabs and line ends count. The path tests pair a refused
 * read with the error it must log, caught by a LogCapture that has to exist before the call.
 */
#include "core/dictionary_extensions.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/ordered_dictionary.h"
#include "engine/world/log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Json = nlohmann::ordered_json;

TEST(DictionaryExtensionsTest, PrintsNestedDictionariesAndLists) {
  const Json dict = Json::parse(R"({"a": 1, "b": [1, 2], "c": {"d": "x", "e": []}, "f": null, "g": 0.5})");
  EXPECT_EQ(DictionaryExtensions::ToPrintableString(dict),
            " a => 1\n"
            " b => array(1,2)\n"
            " c => dict(\n"
            "\t d => x\n"
            "\t e => array()\n"
            ")\n"
            " f => \n"
            " g => 0.5\n");
  // The prefix follows the tabs on every line, closing brackets included, but the space after it
  // is written only before a key.
  EXPECT_EQ(JSONPrinter::Print(Json::parse(R"({"a": {"b": {"c": true}}})"), ">"),
            "> a => dict(\n\t> b => dict(\n\t\t> c => true\n\t>)\n>)\n");
  EXPECT_EQ(JSONPrinter::Print(Json::array()), "");
}

TEST(DictionaryExtensionsTest, PrintsGameDictionariesInInsertionOrder) {
  OrderedDictionary<std::string, std::vector<int>> lists{{"z", {1, 2}}, {"a", {}}};
  EXPECT_EQ(DictionaryExtensions::ToPrintableString(lists), " z => array(1,2)\n a => array()\n");
  OrderedDictionary<std::string, OrderedDictionary<std::string, int>> nested{{"outer", {{"inner", 3}}}};
  EXPECT_EQ(DictionaryExtensions::ToPrintableString(nested), " outer => dict(\n\t inner => 3\n)\n");
}

TEST(DictionaryExtensionsTest, GetFromPathReadsTypedValuesOrReportsWhy) {
  const Json dict = Json::parse(R"({"a": 5, "b": {"c": {"d": "deep"}, "n": 2.5, "flag": true}})");
  EXPECT_EQ(DictionaryExtensions::GetFromPath<int>(dict, "a"), 5);
  EXPECT_EQ(DictionaryExtensions::GetFromPath<std::string>(dict, "b\\c\\d"), "deep");
  EXPECT_EQ(DictionaryExtensions::GetFromPath<double>(dict, "b\\n"), 2.5);
  EXPECT_EQ(DictionaryExtensions::GetFromPath<bool>(dict, "b\\flag"), true);
  EXPECT_EQ(DictionaryExtensions::GetFromPath<Json>(dict, "b\\c"), Json::parse(R"({"d": "deep"})"));

  // All of these are read as int. "a\b" tries to step into the number 5, "b\c" ends on an object,
  // and a missing key is named in the message even when it sits mid-path.
  struct Case {
    const char* path;
    const char* message;
  } failures[] = {
      {"a\\b", "Invalid dictionary path specified"},
      {"b\\n", "Requested field not found in the dictionary"},  // a float is not an int
      {"b\\c", "Requested field not found in the dictionary"},
      {"missing", "missing"},
      {"b\\missing\\x", "missing"},
  };
  for (const auto& c : failures) {
    LogCapture capture;
    EXPECT_EQ(DictionaryExtensions::GetFromPath<int>(dict, c.path), std::nullopt) << c.path;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.message)) << c.path;
  }
  LogCapture capture;
  // 300 does not fit int8_t, so the read must give nothing rather than the wrapped value 44.
  EXPECT_EQ(DictionaryExtensions::GetFromPath<int8_t>(Json::parse(R"({"big": 300})"), "big"), std::nullopt);
}

TEST(OrderedDictionaryTest, KeepsInsertionOrderThroughRemovalAndCopies) {
  OrderedDictionary<std::string, int> dict;
  dict["c"] = 1;
  dict["a"] = 2;
  // A refused TryAdd leaves the old value in place, which is why the order string below starts
  // with c1 and not c9.
  EXPECT_FALSE(dict.TryAdd("c", 9));
  dict["b"] = 3;
  EXPECT_TRUE(dict.Remove("a"));
  // A key added again after removal goes to the end instead of back to its old place.
  dict["a"] = 4;
  std::string order;
  for (const auto& [key, value] : dict) order += key + std::to_string(value);
  EXPECT_EQ(order, "c1b3a4");

  OrderedDictionary<std::string, int> copy = dict;
  copy["c"] = 100;
  EXPECT_EQ(*dict.Find("c"), 1);
  EXPECT_EQ(*copy.Find("c"), 100);
  EXPECT_EQ(copy.Find("zz"), nullptr);
  OrderedDictionary<std::string, int> moved = std::move(copy);
  // Removing by key after a move shows that lookups still work in the new owner: c, b and a less b
  // leaves two.
  EXPECT_TRUE(moved.Remove("b"));
  EXPECT_EQ(moved.Count(), 2u);
}

}  // namespace
