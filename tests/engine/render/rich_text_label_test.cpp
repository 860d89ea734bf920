/*
 * Checks how marked-up text becomes character boxes, lines and colours. The table of layout cases
 * and the mark-up tests call the static RichTextLabel::Layout, which needs only a text and
 * settings, so they run without an engine. The component tests then follow a label through frames:
 * a change marks its layout dirty, and RebuildLayout or the end of a frame on an active object
 * brings textInfo up to date.
 */
#include "engine/render/rich_text_label.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Font size 10 throughout: letters 5 wide, spaces 2.5, lines 12 apart.
struct LayoutCase {
  const char* name;
  std::string text;
  // Coordinates are measured from the rect's centre, so left-aligned text in a rect 12 wide starts
  // at x = -6. With a width of 0 the text is not wrapped: "a b" stays on one line.
  Vector2 rect;
  TextAlignment alignment;
  // Spaces, line breaks and inline sprites count as characters, recognised tags do not: "a\nb" has
  // 3.
  int characterCount;
  int lineCount;
  int probe;  // character whose box is checked
  // y grows upwards and the first line hangs from the rect's top. With a height of 0 its boxes run
  // from -12 to -2, and those of the second line from -24 to -14; with a height of 24 the top is
  // at 12, so the first line's boxes run from 0 to 10.
  Vector3 bottomLeft;
  Vector3 topRight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// LayoutCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class RichTextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RichTextLayoutTest, CharacterBoxesAndLines) {
  const LayoutCase& c = GetParam();
  RichTextLabel::Settings settings;
  settings.fontSize = 10;
  settings.rectSize = c.rect;
  settings.alignment = c.alignment;
  const RichTextInfo info = RichTextLabel::Layout(c.text, settings);
  EXPECT_EQ(info.characterCount, c.characterCount);
  EXPECT_EQ(info.lineCount, c.lineCount);
  // This is the base size: the case with a size tag expects 10 here as well.
  EXPECT_EQ(info.fontSize, 10);
  // An assertion that ends the test, because the next line indexes without a bounds check.
  ASSERT_LT(c.probe, static_cast<int>(info.characterInfo.size()));
  const RichCharacterInfo& ch = info.characterInfo[static_cast<size_t>(c.probe)];
  EXPECT_EQ(ch.bottomLeft, c.bottomLeft);
  EXPECT_EQ(ch.topRight, c.topRight);
  // The other two corners follow from these.
  EXPECT_EQ(ch.topLeft, (Vector3{c.bottomLeft.x, c.topRight.y, 0}));
  EXPECT_EQ(ch.bottomRight, (Vector3{c.topRight.x, c.bottomLeft.y, 0}));
}

// Some boxes worked out. "aa b" is 5 + 5 + 2.5 + 5 = 17.5 wide, so centred it starts at -8.75 and
// its b at -8.75 + 12.5 = 3.75. "ab " aligned right in a rect 20 wide ends at 10 without its
// space, which puts the a at 0. "aaaa" fills a width of 20 exactly and still fits; "bb" moves down
// and, centred, starts at -5. The space at the break keeps its index, so the first b is character
// 5. A size of 20 makes a letter 10 wide and 20 high, growing up from the same bottom at -12.
INSTANTIATE_TEST_SUITE_P(
    Layout, RichTextLayoutTest,
    ::testing::Values(
        LayoutCase{"Plain", "ab", {0, 0}, TextAlignment::Left, 2, 1, 1, {5, -12, 0}, {10, -2, 0}},
        LayoutCase{"ColourTagsTakeNoRoom", "<color=#ff0000>a</color>b", {0, 0}, TextAlignment::Left, 2, 1, 1,
                   {5, -12, 0}, {10, -2, 0}},
        LayoutCase{"IconPlaceholder", "x<#ffffff00>ooo</color>", {0, 0}, TextAlignment::Left, 4, 1, 3,
                   {15, -12, 0}, {20, -2, 0}},
        LayoutCase{"BoldTakesNoExtraRoom", "<b>a</b>b", {0, 0}, TextAlignment::Left, 2, 1, 1, {5, -12, 0},
                   {10, -2, 0}},
        LayoutCase{"SizeTagScalesItsCharacters", "<size=+10>a</size>b", {0, 0}, TextAlignment::Left, 2, 1, 0,
                   {0, -12, 0}, {10, 8, 0}},
        LayoutCase{"SpaceIsAQuarter", "a b", {0, 0}, TextAlignment::Left, 3, 1, 2, {7.5f, -12, 0},
                   {12.5f, -2, 0}},
        LayoutCase{"InlineSpriteIsOneWideCharacter", "<sprite=2>a", {0, 0}, TextAlignment::Left, 2, 1, 1,
                   {10, -12, 0}, {15, -2, 0}},
        LayoutCase{"UnknownTagIsText", "<foo>", {0, 0}, TextAlignment::Left, 5, 1, 4, {20, -12, 0},
                   {25, -2, 0}},
        LayoutCase{"LineBreak", "a\nb", {0, 0}, TextAlignment::Left, 3, 2, 2, {0, -24, 0}, {5, -14, 0}},
        LayoutCase{"WrapsAtTheLastSpace", "aa bb", {12, 0}, TextAlignment::Left, 5, 2, 3, {-6, -24, 0},
                   {-1, -14, 0}},
        LayoutCase{"LongWordOverflows", "abcdef", {10, 0}, TextAlignment::Left, 6, 1, 5, {20, -12, 0},
                   {25, -2, 0}},
        LayoutCase{"CentredFromTheRectTop", "ab", {20, 24}, TextAlignment::Center, 2, 1, 0, {-5, 0, 0},
                   {0, 10, 0}},
        LayoutCase{"RightIgnoresTrailingSpace", "ab ", {20, 0}, TextAlignment::Right, 3, 1, 0, {0, -12, 0},
                   {5, -2, 0}},
        LayoutCase{"CentredLineOfWords", "aa b", {20, 0}, TextAlignment::Center, 4, 1, 3, {3.75f, -12, 0},
                   {8.75f, -2, 0}},
        LayoutCase{"WrappedCentredLine", "aaaa bb", {20, 0}, TextAlignment::Center, 7, 2, 5, {-5, -24, 0},
                   {0, -14, 0}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(RichTextMarkupTest, CharactersKeepTheirTextIndexColourAndVisibility) {
  RichTextLabel::Settings settings;
  settings.color = {1, 1, 1, 0.5f};
  // The currency placeholder: 19 of its 22 code points are mark-up.
  const RichTextInfo info = RichTextLabel::Layout("Ж <#ffffff00>ooo</color>!", settings);
  ASSERT_EQ(info.characterCount, 6);
  EXPECT_EQ(info.characterInfo[0].character, U'Ж');
  EXPECT_FALSE(info.characterInfo[1].isVisible);  // the space
  // Two code points come before the tag and the tag has 11, which gives 13. A byte index would be
  // 14, as Ж takes two bytes in UTF-8.
  EXPECT_EQ(info.characterInfo[2].index, 13);     // code points, mark-up included
  EXPECT_EQ(info.characterInfo[5].index, 24);
  EXPECT_TRUE(info.characterInfo[2].isVisible);   // transparent letters still hold room
  EXPECT_EQ(info.characterInfo[2].color, (Color{1, 1, 1, 0}));
  // The closing tag brings back the colour from the settings, with its alpha of 0.5.
  EXPECT_EQ(info.characterInfo[5].color, settings.color);
  EXPECT_EQ(RichTextLabel::Layout("", settings).lineCount, 0);
}

TEST(RichTextMarkupTest, UnclosedOrBrokenTagsAreShownAsText) {
  RichTextLabel::Settings settings;
  // Had a broken tag such as <size=x> been swallowed, only the a would be left and the count would
  // be 1. The bytes ff and fe in the last text can never occur in valid UTF-8.
  for (const char* text : {"<color=#zz>a", "a<b", "<size=x>a", "<<b>>", "<size=+>a", "<sprite=>a",
                           "<sprite name=>a", "<color=>a", "\xff\xfe<a"}) {
    const RichTextInfo info = RichTextLabel::Layout(text, settings);
    EXPECT_GT(info.characterCount, 1) << text;
  }
  settings.richText = false;
  EXPECT_EQ(RichTextLabel::Layout("<b>a</b>", settings).characterCount, 8);
}

class RichTextLabelTest : public EngineTest {};

TEST_F(RichTextLabelTest, LayoutIsStaleUntilRebuiltOrTheFrameEnds) {
  auto* label = GameObject::Create("Label")->AddComponent<RichTextLabel>();
  label->SetFontSize(10);
  label->SetRectSize({12, 0});
  label->SetText("aa bb");
  // textInfo returns the last finished layout and does not start one itself, so before the first
  // layout it has no lines.
  EXPECT_EQ(label->textInfo().lineCount, 0);
  label->RebuildLayout();
  EXPECT_EQ(label->textInfo().lineCount, 2);

  label->SetText("aa");
  EXPECT_EQ(label->textInfo().lineCount, 2);
  Engine::Step();
  EXPECT_EQ(label->textInfo().lineCount, 1);
  EXPECT_FALSE(label->layoutDirty());
}

TEST_F(RichTextLabelTest, AChangedLabelOnAnInactiveObjectIsLaidOutOnceItIsActive) {
  GameObject* parent = GameObject::Create("Panel");
  auto* label = GameObject::Create("Label")->AddComponent<RichTextLabel>();
  label->transform().SetParent(&parent->transform());
  label->SetFontSize(10);
  label->SetRectSize({12, 0});
  parent->SetActive(false);
  label->SetText("aa bb");
  // The label is inactive only through its parent. Frames pass it by, but it has to stay dirty so
  // that it is picked up later.
  Engine::Run(2);
  EXPECT_TRUE(label->layoutDirty());
  EXPECT_EQ(label->textInfo().lineCount, 0);
  parent->SetActive(true);
  Engine::Step();
  EXPECT_EQ(label->textInfo().lineCount, 2);

  // Laid out by hand, changed again, then destroyed before the frame's layout.
  label->RebuildLayout();
  // A rebuild by hand must not keep a later change from being laid out; the line count would stay
  // at 2.
  label->SetText("a");
  auto* other = GameObject::Create("Other")->AddComponent<RichTextLabel>();
  other->SetText("b");
  // This label is destroyed while its own layout is still due. The step has to pass over it and
  // still reach the first label.
  Destroy(other->gameObject());
  Engine::Step();
  EXPECT_EQ(label->textInfo().lineCount, 1);
  EXPECT_FALSE(label->layoutDirty());
}

}  // namespace
