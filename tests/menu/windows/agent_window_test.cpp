// The agent's window: its body and button texts, the button that closes it
// before its action runs, and the back key that closes it without the action.

#include "menu/windows/agent_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/device/escape_button_handler.h"
#include "engine/engine.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "text/spritable_rich_text.h"
#include "text/string_manager.h"
#include "text/text_test_support.h"

namespace {

using engine::GameObject;

// Puts together a window with real labels and a small string table, so the tests read the text
// that ends up on screen rather than the ids passed in.
class AgentWindowTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    // Written before the device language is set and before any label exists, so that the ids can
    // be looked up. The {0} in the body is filled from the arguments given to SetText.
    WriteTable("en", "<agent_title tl=\"AGENT\"/><agent_body tl=\"Win {0} races first.\"/><agent_ok tl=\"GOT IT\"/>");
    DeviceIn("English");
    EscapeButtonHandler::Init();
    window = GameObject::Create("AgentWindow")->AddComponent<AgentWindow>();
    {
      // Holds the hooks back until the rich text is linked to its label and the window has its
      // displays.
      engine::BuildScope scope;
      GameObject* body = GameObject::Create("Body");
      engine::RichTextLabel* rich = body->AddComponent<engine::RichTextLabel>();
      body->AddComponent<SpritableRichText>()->richText = rich;
      window->bodyDisplay = body->AddComponent<RichStringLabel>();
      // Goes over the addresses of the two references, so that assigning through the pointer fills
      // the window's own fields. The text "authored" shows later whether a label was written to or
      // left alone.
      for (engine::Ref<StringLabel>* label : {&window->labelDisplay, &window->buttonLabelDisplay}) {
        GameObject* object = GameObject::Create("Label");
        object->AddComponent<engine::TextLabel>()->SetText("authored");
        *label = object->AddComponent<StringLabel>();
      }
    }
    window->Init();
  }
  void TearDown() override {
    // The handler is static, so a window left in it would still be there for the next test.
    EscapeButtonHandler::Clear();
    TextTest::TearDown();
  }
  std::string Body() const { return window->bodyDisplay->gameObject().GetComponent<engine::RichTextLabel>()->text(); }
  std::string Text(const StringLabel& label) const { return label.gameObject().GetComponent<engine::TextLabel>()->text(); }

  AgentWindow* window = nullptr;
};

TEST_F(AgentWindowTest, ItStartsHiddenAndShowsTheAgentsWordAndButton) {
  EXPECT_EQ(AgentWindow::instance.Get(), window);
  EXPECT_FALSE(window->IsActive());
  window->SetText("agent_title", "agent_body", {"3"});
  window->SetButton("agent_ok", [] {});
  EXPECT_EQ(Body(), "Win 3 races first.");
  EXPECT_EQ(Text(*window->buttonLabelDisplay), "GOT IT");
  EXPECT_EQ(Text(*window->labelDisplay), "authored") << "the title id is not shown";
  // The shared instance must become empty when the window goes, and the destruction needs a frame
  // to take effect.
  engine::Destroy(window->gameObject());
  engine::Engine::Step();
  EXPECT_FALSE(AgentWindow::instance);
}

// Each way out: the button closes and then acts (the action sees the window
// gone); the back key closes only. Once closed, it lets the back key go to
// whatever is under it.
TEST_F(AgentWindowTest, TheButtonClosesThenActsAndTheBackKeyOnlyCloses) {
  struct Case {
    const char* way;
    bool byButton;
    std::vector<std::string> ran;
  };
  // Both cases set the same action, so the empty list for the back key shows that the action was
  // skipped, not that there was none.
  const Case cases[] = {{"button", true, {"ok, window hidden"}}, {"back key", false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    std::vector<std::string> ran;
    // Records whether the window is still active when the action runs, which is how the order of
    // closing and acting is seen.
    window->SetButton("agent_ok", [&] { ran.push_back(window->IsActive() ? "ok, window shown" : "ok, window hidden"); });
    window->Show();
    ASSERT_TRUE(window->IsActive());
    EXPECT_EQ(EscapeButtonHandler::Top(), static_cast<IEscapeBackable*>(window)) << "the open window takes the back key";
    if (c.byButton)
      window->ButtonPressed();
    else
      EscapeButtonHandler::EscapePressed();
    EXPECT_FALSE(window->IsActive());
    EXPECT_EQ(ran, c.ran);
    // Checked for both ways out, since a closed window left on top would swallow the next back
    // press.
    EXPECT_NE(EscapeButtonHandler::Top(), static_cast<IEscapeBackable*>(window)) << "the closed window keeps the back key";
  }
}

}  // namespace
