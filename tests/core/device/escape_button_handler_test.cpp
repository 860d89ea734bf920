/*
 * Registers elements with EscapeButtonHandler, presses escape and checks through the shared
 * pressed list which of them answered. The handler works as a stack: the most recently registered
 * living element gets the press, and it stays registered until it is taken off. The Init tests
 * cover the real input path, where an EscapeButtonListener under the PersistentAnchor turns the
 * back key into a press, except on iOS, which gets no listener.
 */
#include "core/device/escape_button_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/device/escape_button_listener.h"
#include "core/persistent_anchor.h"
#include "engine/world/game_object.h"
#include "engine/input/input.h"
#include "platform/stand_in_device_facts.h"
#include "support/engine_fixture.h"

namespace {

std::vector<std::string> pressed;

struct Window : IEscapeBackable {
  explicit Window(std::string n) : name(std::move(n)) {}
  void EscapeButtonAction() override { pressed.push_back(name); }
  std::string name;
};

// A popup is a behaviour on a scene object.
class Popup : public engine::Behaviour, public IEscapeBackable {
 public:
  void EscapeButtonAction() override { pressed.push_back("popup"); }
};

class EscapeButtonHandlerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The list outlives a single test, so names left by one would otherwise count in the next.
    pressed.clear();
  }
};

TEST_F(EscapeButtonHandlerTest, EmptyStackDoesNothing) {
  EscapeButtonHandler::EscapePressed();
  EXPECT_TRUE(pressed.empty());
}

TEST_F(EscapeButtonHandlerTest, OnlyTheTopElementAnswersUntilItDeregisters) {
  Window window("window");
  EscapeButtonHandler::Register(window);
  auto* popup = engine::GameObject::Create("Popup")->AddComponent<Popup>();
  EscapeButtonHandler::Register(*popup);

  EscapeButtonHandler::EscapePressed();
  EscapeButtonHandler::EscapePressed();
  EXPECT_EQ(pressed, (std::vector<std::string>{"popup", "popup"}));

  EscapeButtonHandler::Deregister(*popup);
  EscapeButtonHandler::EscapePressed();
  EXPECT_EQ(pressed.back(), "window");
  EXPECT_EQ(pressed.size(), 3u);
}

TEST_F(EscapeButtonHandlerTest, DoubleRegistrationNeedsTwoDeregistrations) {
  Window a("a"), b("b");
  EscapeButtonHandler::Register(a);
  EscapeButtonHandler::Register(b);
  EscapeButtonHandler::Register(a);
  // The stack is a, b, a from the bottom. Removing the lowest a leaves b, a, so a still answers;
  // removing the top one would have let b answer.
  EscapeButtonHandler::Deregister(a);  // the lowest one goes
  EscapeButtonHandler::EscapePressed();
  EXPECT_EQ(pressed, std::vector<std::string>{"a"});
  EXPECT_EQ(EscapeButtonHandler::Count(), 2);
  EscapeButtonHandler::Deregister(a);
  EscapeButtonHandler::EscapePressed();
  EXPECT_EQ(pressed.back(), "b");
  Window stranger("stranger");
  // Taking off an element that was never registered changes nothing, so b alone remains.
  EscapeButtonHandler::Deregister(stranger);
  EXPECT_EQ(EscapeButtonHandler::Count(), 1);
}

TEST_F(EscapeButtonHandlerTest, DeadElementsAreSkippedNotCalled) {
  Window window("window");
  EscapeButtonHandler::Register(window);
  auto* object = engine::GameObject::Create("Popup");
  EscapeButtonHandler::Register(*object->AddComponent<Popup>());
  {
    Window gone("gone");
    // This window goes out of scope while still registered and without a Deregister call, so the
    // handler has to notice by itself that the entry is dead.
    EscapeButtonHandler::Register(gone);
  }
  // Destroyed, not yet freed (that waits for the end of the frame): still skipped.
  engine::Destroy(object);
  EscapeButtonHandler::EscapePressed();
  EXPECT_EQ(pressed, std::vector<std::string>{"window"});
  engine::Engine::Step();
  EscapeButtonHandler::EscapePressed();
  EXPECT_EQ(pressed.size(), 2u);
  // The destroyed popup and the window that went out of scope no longer count; only the living
  // window is left.
  EXPECT_EQ(EscapeButtonHandler::Count(), 1);
}

TEST_F(EscapeButtonHandlerTest, InitConnectsTheListenerOnce) {
  EscapeButtonHandler::Init();
  EscapeButtonHandler::Init();
  EXPECT_TRUE(EscapeButtonListener::created);
  engine::Transform* listener = PersistentAnchor::Get().Find("EscapeListener");
  ASSERT_NE(listener, nullptr);
  EXPECT_NE(listener->gameObject().GetComponent<EscapeButtonListener>(), nullptr);
  EXPECT_EQ(PersistentAnchor::Get().childCount(), 1);

  Window below("below"), top("top");
  EscapeButtonHandler::Register(below);
  EscapeButtonHandler::Register(top);
  engine::Engine::Step();  // the listener starts
  engine::Input::PressBackKey();
  engine::Engine::Step();
  EXPECT_EQ(pressed, std::vector<std::string>{"top"});
  engine::Engine::Step();  // one press, one answer
  EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(EscapeButtonHandlerTest, NoListenerOnIOS) {
  // The platform must be set before Init, which decides whether to create the listener.
  platform::StandInDeviceFacts::Install().platform = platform::PlatformKind::IOS;
  EscapeButtonHandler::Init();
  EXPECT_FALSE(EscapeButtonListener::created);
  EXPECT_EQ(engine::GameObject::Find("EscapeListener"), nullptr);
}

}  // namespace
