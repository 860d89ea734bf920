/*
 * Checks which font, size and text the labels take from StringManager, and at what moment. Each
 * test picks the device language with DeviceIn before it builds a label, since the label reads the
 * current strings and font from then on. A font or string label does so at creation, a rich one on
 * its first frame, so the rich tests step the engine. Later language switches reach a label only
 * through one of its refresh calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "text/font_label.h"
#include "text/rich_string_label.h"
#include "text/spritable_rich_text.h"
#include "text/string_label.h"
#include "text/string_manager.h"
#include "text/text_test_support.h"

namespace {

class LabelsTest : public TextTest {
 protected:
  // A label object as a template builds it: fields set before its hooks run.
  template <class Label>
  Label* MakeLabel(const std::function<void(Label&, engine::TextLabel&)>& setUp = {}) {
    // The scope lasts until the return, so setUp still comes ahead of the creation hooks, and the
    // caller receives a label on which they have run.
    engine::BuildScope scope;
    engine::GameObject* object = engine::GameObject::Create("Label");
    engine::TextLabel* mesh = object->AddComponent<engine::TextLabel>();
    // A marker text: a test that still finds it knows the label wrote nothing.
    mesh->SetText("authored");
    Label* label = object->AddComponent<Label>();
    // The default is an empty std::function, which would throw if called.
    if (setUp) setUp(*label, *mesh);
    return label;
  }
  // Dereferences without a check, so it suits only labels whose object has a TextLabel, as
  // MakeLabel's do.
  static engine::TextLabel& MeshOf(const FontLabel& label) { return *label.gameObject().GetComponent<engine::TextLabel>(); }

  RichStringLabel* MakeRichLabel(const std::function<void(RichStringLabel&)>& setUp = {}) {
    engine::BuildScope scope;
    engine::GameObject* object = engine::GameObject::Create("RichLabel");
    engine::RichTextLabel* rich = object->AddComponent<engine::RichTextLabel>();
    // The display component is pointed at the same RichTextLabel that RichOf reads, so the tests
    // see what the label passed through it.
    object->AddComponent<SpritableRichText>()->richText = rich;
    RichStringLabel* label = object->AddComponent<RichStringLabel>();
    if (setUp) setUp(*label);
    return label;
  }
  static engine::RichTextLabel& RichOf(const RichStringLabel& label) {
    return *label.gameObject().GetComponent<engine::RichTextLabel>();
  }
};

TEST_F(LabelsTest, AFontLabelTakesTheCurrentFontAndItsSetsSize) {
  DeviceIn("Russian");
  FontLabel* overridden = MakeLabel<FontLabel>([](FontLabel& label, engine::TextLabel&) { label.altFontSizeOverride = 48; });
  FontLabel* plain = MakeLabel<FontLabel>();
  EXPECT_TRUE(overridden->refreshed);
  EXPECT_EQ(MeshOf(*overridden).font(), StringManager::CurrentFont());
  // The override of 48 replaces the size of the Russian font's set, which the plain label shows as
  // 60.
  EXPECT_EQ(MeshOf(*overridden).fontSize(), 48);
  EXPECT_EQ(MeshOf(*plain).fontSize(), 60);

  // The main set always takes its base size, whatever the override.
  ASSERT_TRUE(StringManager::SwitchTo("en"));
  EXPECT_NE(MeshOf(*overridden).font(), StringManager::CurrentFont());  // only a refresh follows the switch
  overridden->Refresh();
  EXPECT_EQ(MeshOf(*overridden).font(), StringManager::CurrentFont());
  // Zero is the main set's base size, and it replaces the 48 left from the Russian set.
  EXPECT_EQ(MeshOf(*overridden).fontSize(), 0);
}

TEST_F(LabelsTest, AFontLabelAlreadyInTheCurrentFontKeepsItsSize) {
  DeviceIn("English");
  FontLabel* label = MakeLabel<FontLabel>([](FontLabel&, engine::TextLabel& mesh) {
    // With the current font already on the mesh, a refresh has no font to change and leaves the
    // size of 33 alone; a change of font would have reset it.
    mesh.SetFont(StringManager::CurrentFont());
    mesh.SetFontSize(33);
  });
  label->Refresh();
  EXPECT_EQ(MeshOf(*label).fontSize(), 33);
}

TEST_F(LabelsTest, AStringLabelShowsItsTextFilledWithItsParameters) {
  DeviceIn("English");
  StringLabel* label = MakeLabel<StringLabel>([](StringLabel& l, engine::TextLabel&) {
    l.id = "race_win";
    l.parameters = {"Tom"};
  });
  // No frame has run yet: the text was filled in at creation.
  EXPECT_EQ(MeshOf(*label).text(), "You won Tom!");

  struct Case {
    std::string id;
    std::vector<std::string> parameters;
    const char* shown;
  } cases[] = {
      {"race_win", {}, "#FOARGH"},
      {"absent", {"x"}, "#ARGH"},
      {"", {"x"}, ""},
      {"two_args", {"cash", "gold"}, "cash and gold"},
      {"race_go", {}, "GO!"},
  };
  for (const Case& c : cases) {
    // All rows reuse one label, so each must also replace what the row before left. A known id
    // with too few parameters shows "#FOARGH", an unknown id "#ARGH", and an empty id blank text.
    label->Refresh(c.id, c.parameters);
    EXPECT_EQ(MeshOf(*label).text(), c.shown) << c.id;
  }
}

TEST_F(LabelsTest, AStringLabelWithoutAnIdIsLeftAloneAtCreation) {
  DeviceIn("English");
  StringLabel* label = MakeLabel<StringLabel>();
  EXPECT_FALSE(label->initialised);
  EXPECT_EQ(MeshOf(*label).text(), "authored");
  // Without an id even the font stays unset; the first refresh with an id brings both font and
  // text.
  EXPECT_EQ(MeshOf(*label).font(), nullptr);
  label->RefreshWithId("race_go");
  EXPECT_EQ(MeshOf(*label).text(), "GO!");
  EXPECT_EQ(MeshOf(*label).font(), StringManager::CurrentFont());
}

TEST_F(LabelsTest, StoringAndRefreshingAreSeparate) {
  DeviceIn("German");
  StringLabel* label = MakeLabel<StringLabel>([](StringLabel& l, engine::TextLabel&) { l.id = "race_go"; });
  ASSERT_EQ(MeshOf(*label).text(), "LOS!");
  // The setters only store, so the mesh keeps "LOS!". The refresh below then combines the stored
  // race_win with Ann, who replaces the stored Tom.
  label->SetId("race_win");
  label->SetParams({"Tom"});
  EXPECT_EQ(MeshOf(*label).text(), "LOS!");
  label->RefreshWithParams({"Ann"});
  EXPECT_EQ(MeshOf(*label).text(), "Du hast Ann gewonnen!");

  // A language switch shows only after the label refreshes.
  StringManager::SetForceEnglish(true);
  EXPECT_EQ(MeshOf(*label).text(), "Du hast Ann gewonnen!");
  // This refresh is given nothing, so "Ann" shows that parameters passed to an earlier refresh are
  // kept.
  label->Refresh();
  EXPECT_EQ(MeshOf(*label).text(), "You won Ann!");
}

TEST_F(LabelsTest, AlphaKeepsTheColour) {
  DeviceIn("English");
  StringLabel* label = MakeLabel<StringLabel>([](StringLabel&, engine::TextLabel& mesh) {
    mesh.SetColor({0.2f, 0.4f, 0.6f, 1});
  });
  label->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(label->GetAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(MeshOf(*label).color().g, 0.4f);
}

TEST_F(LabelsTest, ARichLabelLooksItsIdUpOnItsFirstFrame) {
  DeviceIn("English");
  RichStringLabel* label = MakeRichLabel([](RichStringLabel& l) {
    l.id = "race_win";
    l.parameters = {"Tom"};
  });
  // Unlike a string label, a rich one is still blank after creation, although its id was set in
  // time.
  EXPECT_EQ(RichOf(*label).text(), "");
  engine::Engine::Step();
  EXPECT_EQ(RichOf(*label).text(), "You won Tom!");
  EXPECT_EQ(RichOf(*label).font(), StringManager::CurrentRichFont());

  label->RefreshWithParams({});
  EXPECT_EQ(RichOf(*label).text(), "#FOARGH");
  // An empty id counts as unknown here and shows "#ARGH", where a string label goes blank.
  label->RefreshWithId("");
  EXPECT_EQ(RichOf(*label).text(), "#ARGH");
  // Explicit text skips the lookup and the filling in, so its braces and brackets arrive
  // unchanged.
  label->SetText("{0} [as is]");
  EXPECT_EQ(RichOf(*label).text(), "{0} [as is]");
  label->Refresh("lines", {});
  EXPECT_EQ(label->LineCount(true), 2);
}

TEST_F(LabelsTest, ARichLabelGivenTextBeforeItsFirstFrameKeepsIt) {
  DeviceIn("English");
  RichStringLabel* label = MakeRichLabel([](RichStringLabel& l) { l.id = "race_go"; });
  // The id is still set to race_go, so the first frame must notice the explicit text and skip its
  // own lookup.
  label->SetText("ready");
  engine::Engine::Step();
  EXPECT_EQ(RichOf(*label).text(), "ready");
}

TEST_F(LabelsTest, ARichLabelWithoutADisplayLogsAndShowsNothing) {
  DeviceIn("English");
  // Built by hand rather than with MakeRichLabel, so the object has neither a RichTextLabel nor a
  // SpritableRichText.
  engine::GameObject* object = engine::GameObject::Create("Bare");
  RichStringLabel* label = object->AddComponent<RichStringLabel>();
  engine::LogCapture capture;
  label->RefreshWithId("race_go");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no display"));
  // Counting lines without a display gives zero instead of reaching through a null pointer.
  EXPECT_EQ(label->LineCount(true), 0);
}

}  // namespace
