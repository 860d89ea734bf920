#include "text/spritable_rich_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "support/expect_near.h"
#include "text/string_manager.h"
#include "text/text_test_support.h"

namespace {

using engine::Vector3;

const std::string kHole(SpritableRichText::kPlaceholder);

class SpritableRichTextTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    DeviceIn("English");
    engine::GameObject* object = engine::GameObject::Create("Price");
    label = object->AddComponent<engine::RichTextLabel>();
    label->SetFontSize(50);
    label->SetRectSize({2000, 200});
    display = object->AddComponent<SpritableRichText>();
    display->richText = label;
  }

  // Where an icon over the placeholder starting at visible character c belongs.
  Vector3 Over(int c) const {
    const auto& characters = label->textInfo().characterInfo;
    const Vector3 centre = (characters[c].bottomLeft + characters[c + 2].topRight) / 2.0f;
    return centre + Vector3{0, 2 * label->fontSize() / 50, 0};
  }
  engine::GameObject* Icon(size_t i) const { return display->pics.at(i).Get(); }

  engine::RichTextLabel* label = nullptr;
  SpritableRichText* display = nullptr;
};

TEST_F(SpritableRichTextTest, EachTokenKindGetsOneIconOverItsPlaceholder) {
  display->SetText("Win [cash] and [gold]!");
  EXPECT_EQ(label->text(), "Win " + kHole + " and " + kHole + "!");
  EXPECT_EQ(label->font(), StringManager::CurrentRichFont());
  ASSERT_EQ(display->pics.size(), 2u);
  EXPECT_EQ(Icon(0)->name, "IconCash");
  EXPECT_EQ(Icon(1)->name, "IconGold");
  EXPECT_EQ(Icon(0)->transform().parent(), &display->transform());
  ExpectNear(Icon(0)->transform().localPosition(), Over(4), 1e-4f);
  // The gold token stood at 31 in the text once the cash token was replaced:
  // 19 of the characters before it are markup.
  ExpectNear(Icon(1)->transform().localPosition(), Over(31 - 19), 1e-4f);
  EXPECT_NE(Icon(1)->GetComponent<engine::SpriteDisplay>(), nullptr);
}

TEST_F(SpritableRichTextTest, ARepeatedTokenIsHiddenEverywhereButGetsOneIcon) {
  display->SetText("[cash] or [cash]");
  EXPECT_EQ(label->text(), kHole + " or " + kHole);
  ASSERT_EQ(display->pics.size(), 1u);
  ExpectNear(Icon(0)->transform().localPosition(), Over(0), 1e-4f);
}

TEST_F(SpritableRichTextTest, ATextWithoutTokensRemovesTheIconsOfTheLastOne) {
  display->SetText("[gobl] [cabl] [gowh]");
  ASSERT_EQ(display->pics.size(), 3u);
  engine::Ref<engine::GameObject> first = display->pics[0];
  display->SetText("Plain [text]");
  EXPECT_TRUE(display->pics.empty());
  EXPECT_FALSE(first);
  EXPECT_EQ(label->text(), "Plain [text]");
}

// Icons land on their own placeholders even when the tokens come out of the
// table's order, after other markup, or on a centred line that narrows as
// later tokens are replaced.
TEST_F(SpritableRichTextTest, IconsFollowTheirPlaceholdersWhateverComesBefore) {
  label->SetAlignment(engine::TextAlignment::Center);
  display->SetText("<#E48900>Pay</color> [gold] then [cash]");
  ASSERT_EQ(display->pics.size(), 2u);
  EXPECT_EQ(Icon(0)->name, "IconCash");
  ExpectNear(Icon(1)->transform().localPosition(), Over(4), 1e-4f);   // "Pay " comes first
  ExpectNear(Icon(0)->transform().localPosition(), Over(13), 1e-4f);  // then "ooo then "
}

TEST_F(SpritableRichTextTest, IconsScaleWithTheFontSize) {
  engine::Resources::RegisterTemplate("Tests/ScaledIcon", [] {
    engine::GameObject* icon = engine::GameObject::Create("ScaledIcon");
    icon->transform().SetLocalScale({2, 2, 1});
    return icon;
  });
  display->iconTags = {{"[big]", kHole, "Tests/ScaledIcon"}};
  label->SetFontSize(100);
  display->SetText("x[big]");
  ASSERT_EQ(display->pics.size(), 1u);
  ExpectNear(Icon(0)->transform().localScale(), (Vector3{4, 4, 2}), 1e-5f);
  ExpectNear(Icon(0)->transform().localPosition(), Over(1), 1e-4f);
}

// The game's own icons cover their placeholders at any size of text: as
// tall as a letter nearly, no wider than the three letters they stand on.
TEST_F(SpritableRichTextTest, TheGameIconsFillTheirPlaceholdersAtAnyTextSize) {
  for (const float size : {50.0f, 30.0f, 0.35f}) {
    SCOPED_TRACE(size);
    label->SetFontSize(size);
    display->SetText("Pay [cash] or [gold]");
    ASSERT_EQ(display->pics.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      const auto* sprite = Icon(i)->GetComponent<engine::SpriteDisplay>();
      ASSERT_TRUE(sprite && sprite->sprite());
      ASSERT_TRUE(sprite->sprite()->texture && sprite->sprite()->texture->HasPixels()) << "an icon without a picture";
      const Vector3 box = sprite->LocalBounds().size();
      const Vector3 scale = Icon(i)->transform().localScale();
      EXPECT_GT(box.y * scale.y, 0.7f * size);
      EXPECT_LE(box.y * scale.y, size);
      EXPECT_LE(box.x * scale.x, 1.5f * size);
    }
  }
}

TEST_F(SpritableRichTextTest, WithoutARichTextLabelNothingIsShown) {
  display->richText = nullptr;
  engine::LogCapture capture;
  display->SetText("[cash]");
  EXPECT_TRUE(display->pics.empty());
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST_F(SpritableRichTextTest, AnEditorResetFindsTheLabelAndTheSpritesAmongTheChildren) {
  engine::GameObject* sprite = engine::GameObject::Create("Old");
  sprite->AddComponent<engine::SpriteDisplay>();
  sprite->transform().SetParent(&display->transform());
  engine::GameObject::Create("NotASprite")->transform().SetParent(&display->transform());
  display->richText = nullptr;
  display->Reset();
  EXPECT_EQ(display->richText.Get(), label);
  ASSERT_EQ(display->pics.size(), 1u);
  EXPECT_EQ(display->pics[0].Get(), sprite);
}

// Bytes that are not UTF-8 before a token count as the label lays them out:
// one character each.
TEST_F(SpritableRichTextTest, BrokenBytesBeforeATokenCountAsTheLabelCountsThem) {
  display->SetText("\x82\x82 [cash]");
  ASSERT_EQ(display->pics.size(), 1u);
  ExpectNear(Icon(0)->transform().localPosition(), Over(3), 1e-4f);
}

}  // namespace
