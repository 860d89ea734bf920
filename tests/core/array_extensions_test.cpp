#include "core/array_extensions.h"

#include <gtest/gtest.h>

#include <set>

#include "core/list_extensions.h"
#include "engine/world/log.h"
#include "engine/world/random.h"

namespace {

TEST(CollectionExtensionsTest, PrintableForms) {
  struct Case {
    std::string actual;
    const char* expected;
  } cases[] = {
      {ArrayExtensions::ToPrintableString(std::vector<int>{1, 2, 3}), "{1, 2, 3}"},
      {ArrayExtensions::ToPrintableString(std::vector<int>{}), "{}"},
      {ArrayExtensions::ToPrintableString(std::vector<std::string>{"a", ""}), "{a, }"},
      {ArrayExtensions::ToPrintableString(std::vector<float>{0.5f, 2}), "{0.5, 2}"},
      {ArrayExtensions::ToPrintableString(std::vector<int>{1, 2}, [](int v) { return std::to_string(v * 10); }),
       "{10, 20}"},
      {ArrayExtensions::ToPrintableString(std::vector<std::vector<int>>{{1, 2}, {}, {3}}), "{\n\t{1, 2},\n\t{},\n\t{3}\n}"},
      {ArrayExtensions::ToPrintableString(std::vector<std::vector<int>>{}), "{}"},
      {ListExtensions::ToPrintableString(std::vector<int>{1, 2, 3}), "[1, 2, 3]"},
      {ListExtensions::ToPrintableString(std::vector<int>{}), "[]"},
      {ListExtensions::ToPrintableString(std::vector<const char*>{"x", nullptr}), "[x, ]"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(CollectionExtensionsTest, PopRemovesOnlyInsideTheList) {
  std::vector<int> list{10, 20, 30};
  EXPECT_EQ(ListExtensions::Pop(list, 1), 20);
  EXPECT_EQ(list, (std::vector<int>{10, 30}));
  EXPECT_EQ(ListExtensions::Pop(list, 2), 0);
  EXPECT_EQ(ListExtensions::Pop(list, -1), 0);
  EXPECT_EQ(list, (std::vector<int>{10, 30}));
  std::vector<std::string> empty;
  EXPECT_EQ(ListExtensions::PopRandom(empty), "");
}

TEST(CollectionExtensionsTest, RandomPicksReachEveryElementAndFollowTheSeed) {
  const std::vector<int> array{1, 2, 3, 4};
  std::set<int> seen;
  engine::Random::Seed(7);
  for (int i = 0; i < 200; ++i) seen.insert(ArrayExtensions::GetRandom(array));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(ArrayExtensions::GetRandom(std::vector<int>{}), 0);

  auto drawAll = [](uint32_t seed) {
    engine::Random::Seed(seed);
    std::vector<int> list{1, 2, 3, 4, 5}, order;
    while (!list.empty()) order.push_back(ListExtensions::PopRandom(list));
    return order;
  };
  const auto order = drawAll(3);
  EXPECT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(drawAll(3), order);
}

TEST(CollectionExtensionsTest, MappingAndSwap) {
  std::vector<int> array{1, 2, 3};
  EXPECT_EQ(ArrayExtensions::GetFilteredArray(array, [](int v) { return v * 2; }), (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(ListExtensions::GetFilteredList(array, [](int v) { return std::to_string(v); }),
            (std::vector<std::string>{"1", "2", "3"}));
  ArrayExtensions::Swap(array, 0, 2);
  EXPECT_EQ(array, (std::vector<int>{3, 2, 1}));
  engine::LogCapture capture;
  ArrayExtensions::Swap(array, 0, 3);
  EXPECT_EQ(array, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
