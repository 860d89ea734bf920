/*
 * Pins down PseudoStack, a std::vector whose last element is the top. Push, Peek and Pop() work at
 * that end, while Pop(index) and RemoveFromEnd reach further down and close the gap. A bad index
 * or an empty stack gives a default value instead of throwing, so a returned 0 may also be a
 * stored one.
 */
#include "core/pseudo_stack.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

namespace {

using Ints = std::vector<int>;

TEST(PseudoStackTest, EmptyStackGivesDefaultsAndStaysEmpty) {
  PseudoStack<int> numbers;
  EXPECT_EQ(numbers.Peek(), 0);
  EXPECT_EQ(numbers.Pop(), 0);
  EXPECT_EQ(numbers.Pop(0), 0);
  EXPECT_TRUE(numbers.empty());

  PseudoStack<engine::GameObject*> objects;
  EXPECT_EQ(objects.Peek(), nullptr);
  EXPECT_EQ(objects.Pop(), nullptr);
}

TEST(PseudoStackTest, TheLastElementIsTheTop) {
  PseudoStack<int> s;
  s.Push(1);
  s.Push(2);
  s.Push(3);
  EXPECT_EQ(s.Peek(), 3);
  EXPECT_EQ(s.Pop(), 3);
  // Indices count from the bottom: of the remaining 1, 2 this takes the 1.
  EXPECT_EQ(s.Pop(0), 1);
  EXPECT_EQ(s.Pop(1), 0) << "index at the count";
  EXPECT_EQ(s.Pop(-1), 0);
  EXPECT_EQ(static_cast<const Ints&>(s), (Ints{2}));
}

TEST(PseudoStackTest, RemoveFromEndTakesTheTopmostMatch) {
  // The 1 stands at both ends, so what is left shows which of them was removed.
  PseudoStack<int> s{1, 2, 3, 4, 5, 6, 7, 1};
  EXPECT_TRUE(s.RemoveFromEnd(1));
  EXPECT_EQ(static_cast<const Ints&>(s), (Ints{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(s.RemoveFromEnd(9));
  EXPECT_EQ(s.Count(), 7);

  // Lifting an element to the top keeps the others in order.
  EXPECT_TRUE(s.RemoveFromEnd(4));
  s.Push(4);
  EXPECT_EQ(static_cast<const Ints&>(s), (Ints{1, 2, 3, 5, 6, 7, 4}));
  // Removes 2, 6 and 4 and returns how many went.
  EXPECT_EQ(s.RemoveAll([](int v) { return v % 2 == 0; }), 3);
  EXPECT_EQ(static_cast<const Ints&>(s), (Ints{1, 3, 5, 7}));
}

class PseudoStackOfObjectsTest : public EngineTest {};

TEST_F(PseudoStackOfObjectsTest, HandlesCompareByIdentity) {
  // Both objects bear the same name, so a comparison by name would wrongly match them.
  engine::Ref<engine::GameObject> a = engine::GameObject::Create("Popup");
  engine::Ref<engine::GameObject> b = engine::GameObject::Create("Popup");
  PseudoStack<engine::Ref<engine::GameObject>> popups;
  popups.Push(a);
  popups.Push(b);
  popups.Push(a);
  EXPECT_FALSE(PseudoStack<engine::Ref<engine::GameObject>>::Compare(a, b));
  EXPECT_TRUE(popups.RemoveFromEnd(b));
  EXPECT_EQ(popups.Count(), 2);
  EXPECT_TRUE(popups.Contains(a));
  EXPECT_FALSE(popups.Contains(b));
}

}  // namespace
