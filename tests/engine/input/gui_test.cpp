/*
 * Exercises the immediate-mode GUI with no real pointer. A test hands a draw lambda to a
 * component, queues input through GuiTesting, and then steps the engine, so that OnGUI replays the
 * lambda against that input. Results come back by two routes: the return values of the GUI calls,
 * which the lambdas store in captured locals, and the controls recorded for the last pass. Input
 * has to be queued before the step that should consume it.
 */
#include "engine/input/gui.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// A developer screen whose OnGUI is whatever the test needs.
class Screenlet : public Behaviour {
 public:
  std::function<void()> draw;

 protected:
  void OnGUI() override {
    // A newly added component has an empty function until Draw assigns it, and calling an empty
    // std::function throws std::bad_function_call.
    if (draw) draw();
  }
};

class GuiTest : public EngineTest {
 protected:
  // The lambdas passed in capture test locals by reference, so those locals must outlive every
  // Engine::Step that draws them.
  void Draw(std::function<void()> draw) {
    GameObject::Create("Dev")->AddComponent<Screenlet>()->draw = std::move(draw);
  }
};

TEST_F(GuiTest, PressByLabelFiresThatButtonForOnePass) {
  std::vector<std::string> fired;
  Draw([&] {
    if (GUI::Button({0, 0, 100, 40}, "Save")) fired.push_back("Save");
    if (GUI::Button({100, 0, 100, 40}, "Load")) fired.push_back("Load");
  });
  Engine::Step();
  ASSERT_EQ(GuiTesting::LastPass().size(), 2u);
  EXPECT_EQ(GuiTesting::Find("Load")->kind, GUIControlKind::Button);
  GuiTesting::Press("Load");
  Engine::Step();
  EXPECT_TRUE(GuiTesting::Find("Load")->activated);
  // A further pass without a new press must not add a second "Load"; the press is used up by the
  // pass before it.
  Engine::Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"Load"}));
}

TEST_F(GuiTest, PressByRectAndDisabledControls) {
  std::vector<std::string> fired;
  bool lock = false;
  Draw([&] {
    if (GUI::Button({0, 0, 50, 50}, "A")) fired.push_back("A");
    // The enabled state applies to controls drawn after this call, so A stays enabled while B
    // follows the lock.
    GUI::SetEnabled(!lock);
    if (GUI::Button({50, 0, 50, 50}, "B")) fired.push_back("B");
  });
  GuiTesting::Press(Rect{50, 0, 50, 50});
  Engine::Step();
  lock = true;
  LogCapture capture;
  GuiTesting::Press("B");
  Engine::Step();
  // The single "B" comes from the press by rect. The later press by label hits a disabled control,
  // which returns false and logs a warning that names it.
  EXPECT_EQ(fired, (std::vector<std::string>{"B"}));
  EXPECT_FALSE(GuiTesting::Find("B")->enabled);
  EXPECT_TRUE(GuiTesting::Find("A")->enabled);  // each pass starts enabled again
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'B'"));
}

TEST_F(GuiTest, RepeatButtonStaysTrueWhileHeld) {
  int held = 0;
  Draw([&] {
    if (GUI::RepeatButton({0, 0, 10, 10}, "Gas")) ++held;
  });
  GuiTesting::Hold("Gas");
  Engine::Run(3);
  GuiTesting::Release("Gas");
  Engine::Run(2);
  // Three held frames count once each, and the two frames after Release add nothing.
  EXPECT_EQ(held, 3);
}

TEST_F(GuiTest, TextFieldAndSliderTakeTheTestsInput) {
  std::string text = "abc";
  float value = 2000;
  const Rect field{10, 10, 200, 30};
  const Rect slider{500, 200, 100, 50};
  Draw([&] {
    text = GUI::TextField(field, text, 5);
    value = GUI::HorizontalSlider(slider, value, 1000, 5000);
  });
  Engine::Step();
  EXPECT_EQ(text, "abc");
  GuiTesting::SetText(field, "\xC3\xA9tape longue");  // cut to 5 characters, never inside one
  // 9000 lies above the slider's range of 1000 to 5000, so the value that comes back is 5000.
  GuiTesting::SetSlider(slider, 9000);
  Engine::Step();
  // The first character takes two bytes in UTF-8, so the five characters kept are six bytes long.
  // A cut by bytes would lose the last letter.
  EXPECT_EQ(text, "\xC3\xA9tape");
  EXPECT_EQ(value, 5000);
  const GUIControl* recorded = GuiTesting::Find("\xC3\xA9tape");
  ASSERT_NE(recorded, nullptr);
  EXPECT_EQ(recorded->kind, GUIControlKind::TextField);
  EXPECT_EQ(GuiTesting::LastPass().back().value, 5000);
}

TEST_F(GuiTest, WindowsPlaceTheirContentsAndMoveOnlyWhenDraggable) {
  Rect window{10, 10, 75, 50};
  bool allowDrag = false;
  Draw([&] {
    window = GUI::Window(
        0, window,
        [&](int) {
          GUI::Label({0, 0, 75, 50}, "60.0 FPS");
          if (allowDrag) GUI::DragWindow();
        },
        "");
  });
  GuiTesting::DragWindow(0, {100, 20});
  Engine::Step();
  EXPECT_EQ(window, (Rect{10, 10, 75, 50}));
  allowDrag = true;
  // The drag from the first step was dropped, not saved up. Only this one counts: 10 + 100 = 110
  // and 10 + 20 = 30.
  GuiTesting::DragWindow(0, {100, 20});
  Engine::Step();
  EXPECT_EQ(window, (Rect{110, 30, 75, 50}));
  // One more pass draws the window at the rect returned by the last one, so the label, local to
  // the window at (0, 0), is recorded at (110, 30).
  Engine::Step();
  const GUIControl* label = GuiTesting::Find("60.0 FPS");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->rect, (Rect{110, 30, 75, 50}));
  EXPECT_EQ(label->windowId, 0);
  EXPECT_EQ(GuiTesting::LastPass().front().kind, GUIControlKind::Window);
}

TEST_F(GuiTest, AThrowingWindowEndsOnlyItsOwnContents) {
  Draw([&] {
    GUI::Window(1, {0, 0, 10, 10}, [](int) { throw std::runtime_error("boom"); }, "Broken");
    GUI::Box({0, 0, 5, 5}, "after");
  });
  LogCapture capture;
  Engine::Step();
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "boom"));
  const GUIControl* box = GuiTesting::Find("after");
  ASSERT_NE(box, nullptr);
  // -1 marks a control outside any window, so the window scope was closed even though its contents
  // threw.
  EXPECT_EQ(box->windowId, -1);
}

TEST_F(GuiTest, CallsOutsideAPassDoNothing) {
  GuiTesting::Press("Now");
  EXPECT_FALSE(GUI::Button({0, 0, 1, 1}, "Now"));
  EXPECT_EQ(GUI::TextField({0, 0, 1, 1}, "same"), "same");
  // The slider still clamps with no pass running: 7 in the range 0 to 5 gives 5.
  EXPECT_EQ(GUI::HorizontalSlider({0, 0, 1, 1}, 7, 0, 5), 5);
  EXPECT_TRUE(GuiTesting::LastPass().empty());
}

}  // namespace
