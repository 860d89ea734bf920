// The popup stack as a player meets it: only the top popup is live and takes
// the back key, buttons act (or only click) by the menus' input gate, and a
// touch on an open popup never reaches the pane behind it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/physics/box_collider.h"

#include "menu/widgets/menu_button.h"
#include "popup_rig.h"

namespace {

using engine::GameObject;
using popup_rig::PopupTest;

// Stands for the control behind a pane's button and counts the presses that reach it.
// CALLABLE_METHODS lists Act so that the button can call it by name.
class Target : public engine::Behaviour {
  CALLABLE_METHODS(Target, engine::Behaviour, Act)

 public:
  void Act() { ++actions; }
  int actions = 0;
};

// The pane under the popups, as the back stack sees it.
class PaneStandIn : public IEscapeBackable {
 public:
  void EscapeButtonAction() override { ++backs; }
  int backs = 0;
};

// Opens a popup from the normal template with its close action and buttons. It returns null when
// there is no template, so callers check the result before using it.
Popup* Open(std::vector<PopupButtonParams> buttons, std::function<void()> onClose = nullptr) {
  Popup* popup = PopupManager::GetCleanPopup();
  EXPECT_TRUE(popup);
  if (!popup) return nullptr;
  popup->Init(std::move(onClose));
  popup->SetButtons(std::move(buttons));
  return popup;
}

// The action holds a reference to the count, so the variable has to outlive any press of the
// button.
PopupButtonParams Counting(int& count, bool closeOnPress = true) {
  return PopupButtonParams(PopupButtonVariant::Orange, [&count] { ++count; }, closeOnPress, "popup_ok");
}

// Neighbours are 300 apart with the middle of the row on the pivot. Two buttons get offsets of
// -150 and 150, which with the pivot at 40 puts them at -110 and 190.
TEST_F(PopupTest, TheButtonRowIsCentredOnThePivot) {
  const struct {
    int count;
    std::vector<float> offsets;
  } cases[] = {{0, {}}, {1, {0}}, {2, {-150, 150}}, {3, {-300, 0, 300}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Popup* popup = PopupManager::GetCleanPopup();
    ASSERT_TRUE(popup);
    // Off the popup's middle in both directions, so a row centred on the popup instead of on the
    // pivot would fail.
    popup->buttonPivot = {40, -120};
    popup->buttonSpacing = Popup::kDefaultButtonSpacing;
    // Room enough for any of these rows.
    popup->buttonRowWidth = 0;
    popup->SetButtons(std::vector<PopupButtonParams>(static_cast<size_t>(c.count)));
    ASSERT_EQ(popup->SpawnedButtons().size(), c.offsets.size());
    for (size_t i = 0; i < c.offsets.size(); ++i) {
      const PopupButton& button = *popup->SpawnedButtons()[i];
      EXPECT_EQ(button.transform().parent(), popup->bodyGroup.Get());
      EXPECT_FLOAT_EQ(button.transform().localPosition().x, 40 + c.offsets[i]);
      EXPECT_FLOAT_EQ(button.transform().localPosition().y, -120);
      EXPECT_EQ(button.index, static_cast<int>(i));
      EXPECT_FLOAT_EQ(button.transform().worldScale().x, popup->transform().worldScale().x)
          << "sized in the popup's own units";
    }
    PopupManager::ClearAll();
    engine::Engine::Step();
  }
}

// Each template gives its row a room; a row of any count stays inside it:
// moved in when its pivot would take it out, made smaller when too long,
// its buttons never over each other.
TEST_F(PopupTest, AButtonRowOfAnyCountStaysInsideTheRoomItsTemplateGives) {
  // The openers are plain function pointers of one type, so the character popups are cast to Popup
  // to fit in the same table.
  const struct {
    const char* what;
    Popup* (*open)();
  } templates[] = {{"normal", [] { return PopupManager::GetCleanPopup(); }},
                   {"character", [] { return static_cast<Popup*>(PopupManager::GetCleanCharPopup()); }},
                   {"big character", [] { return static_cast<Popup*>(PopupManager::GetCleanBigCharPopup()); }}};
  for (const auto& look : templates)
    for (int count = 1; count <= 5; ++count) {
      SCOPED_TRACE(std::string(look.what) + ", " + std::to_string(count) + " buttons");
      Popup* popup = look.open();
      ASSERT_TRUE(popup);
      // A width of 0 means a row without a limit, and the edge checks below would then say nothing
      // about the room.
      ASSERT_GT(popup->buttonRowWidth, 0) << "the template gives its row a room";
      popup->SetButtons(std::vector<PopupButtonParams>(static_cast<size_t>(count)));
      ASSERT_EQ(popup->SpawnedButtons().size(), static_cast<size_t>(count));
      float previousRight = -1e9f;
      for (const engine::Ref<PopupButton>& button : popup->SpawnedButtons()) {
        const auto* box = button->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box);
        // The collider's width is multiplied by the button's scale, so a row made smaller is
        // measured as it appears: a box 200 wide at scale 0.5 reaches 50 to each side.
        const float half = box->size().x * button->transform().localScale().x / 2;
        const float x = button->transform().localPosition().x;
        // The room lies around the popup's middle, so a width of 800 allows from -400 to 400. The
        // 0.01 is for rounding.
        EXPECT_GE(x - half, -popup->buttonRowWidth / 2 - 0.01f);
        EXPECT_LE(x + half, popup->buttonRowWidth / 2 + 0.01f);
        EXPECT_GE(x - half, previousRight - 0.01f) << "over the button before it";
        previousRight = x + half;
      }
      PopupManager::ClearAll();
      engine::Engine::Step();
    }
}

TEST_F(PopupTest, APressRunsTheActionBeforeTheCloseAndAnOpenButtonKeepsThePopup) {
  int kept = 0, closing = 0;
  bool openDuringAction = false;
  Popup* popup = Open({Counting(kept, false), PopupButtonParams(PopupButtonVariant::Grey, [&] {
                         ++closing;
                         openDuringAction = PopupManager::Count() == 1;
                       }, true, "popup_no_thanks")});
  ASSERT_TRUE(popup);
  // Longer than the entrance, so the buttons stand still while they are tapped.
  Seconds(0.3f);
  TapButton(*popup, 0);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(PopupManager::Top(), &popup->gameObject()) << "a button that does not close keeps its popup on top";
  EXPECT_FALSE(popup->willClose);

  // Read after the first tap, so the difference below belongs to the closing button alone.
  const int clicks = ClicksHeard();
  TapButton(*popup, 1);
  EXPECT_EQ(closing, 1);
  EXPECT_TRUE(openDuringAction) << "the action runs while its popup is still on the stack";
  EXPECT_EQ(ClicksHeard(), clicks + 1);
  engine::Engine::Step();
  EXPECT_FALSE(PopupManager::HasActivePopups());
  EXPECT_FALSE(GameObject::Find("Popup")) << "closed and destroyed";
}

// Opening a popup puts the one below to sleep, and closing it wakes that one again. The pane
// registered before both, so the back key comes to it last.
TEST_F(PopupTest, OnlyTheTopPopupIsActiveAndTakesTheBackKey) {
  PaneStandIn pane;
  EscapeButtonHandler::Register(pane);
  int firstClosed = 0, secondClosed = 0;
  Popup* first = Open({}, [&] { ++firstClosed; });
  Popup* second = Open({}, [&] { ++secondClosed; });
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_TRUE(second->gameObject().activeSelf());

  EscapeButtonHandler::EscapePressed();
  // The step lets the closed popup leave before the next key press, which then goes to the one
  // below.
  engine::Engine::Step();
  EXPECT_EQ(secondClosed, 1);
  EXPECT_EQ(firstClosed, 0);
  EXPECT_TRUE(first->gameObject().activeSelf()) << "the one below wakes";
  EscapeButtonHandler::EscapePressed();
  engine::Engine::Step();
  EXPECT_EQ(firstClosed, 1);
  EXPECT_EQ(pane.backs, 0) << "the pane did not go back while popups were open";
  EscapeButtonHandler::EscapePressed();
  EXPECT_EQ(pane.backs, 1);
  // The pane is a local of this test, so the handler must let go of it before it is destroyed.
  EscapeButtonHandler::Deregister(pane);
}

// The action opens its popup while the pressed one is still on the stack, so the new one lies
// above it when it closes. The closing has to take out that very popup: removing whatever is on
// top would lose the new one.
TEST_F(PopupTest, APopupOpenedByAnActionStaysOpenAfterThePressedOneClosesBelowIt) {
  Popup* next = nullptr;
  Popup* popup = Open({PopupButtonParams(PopupButtonVariant::Orange, [&] { next = Open({}); }, true, "popup_buy")});
  ASSERT_TRUE(popup);
  engine::Engine::Step();
  TapButton(*popup, 0);
  engine::Engine::Step();
  ASSERT_TRUE(next);
  EXPECT_EQ(PopupManager::Count(), 1);
  EXPECT_EQ(PopupManager::Top(), &next->gameObject());
  EXPECT_TRUE(next->gameObject().activeSelf());
  // The back key keeps an order of its own, which has to agree with the popup stack.
  EXPECT_EQ(EscapeButtonHandler::Top(), static_cast<IEscapeBackable*>(next));
}

TEST_F(PopupTest, ClearingDestroysEveryPopupWithoutItsCloseAction) {
  int closes = 0;
  for (int i = 0; i < 3; ++i) Open({}, [&] { ++closes; });
  ASSERT_EQ(PopupManager::Count(), 3);
  PopupManager::ClearAll();
  engine::Engine::Step();
  EXPECT_FALSE(PopupManager::HasActivePopups());
  // Clearing is not an answer by the player, so none of the three close actions may run.
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(GameObject::Find("Popup"));
}

TEST_F(PopupTest, APopupWithoutACloseSwallowsTheBackKey) {
  PaneStandIn pane;
  EscapeButtonHandler::Register(pane);
  Popup* popup = PopupManager::GetCleanPopup();
  ASSERT_TRUE(popup);
  // Init without arguments gives the popup no close. It still takes the back key, and so shields
  // the pane.
  popup->Init();
  EscapeButtonHandler::EscapePressed();
  engine::Engine::Step();
  EXPECT_EQ(PopupManager::Count(), 1) << "nothing closes";
  EXPECT_EQ(pane.backs, 0) << "and the pane does not go back";
  EscapeButtonHandler::Deregister(pane);
}

TEST_F(PopupTest, AReleaseDuringAPaneSwitchOnlyClicks) {
  int pressed = 0;
  Popup* popup = Open({Counting(pressed)});
  ASSERT_TRUE(popup);
  engine::Engine::Step();
  const int clicks = ClicksHeard();
  // This is the state while panes switch. The tap plays its click but neither runs the action nor
  // closes the popup, and the same button works again once the gate opens.
  MenuControl::SetInputSuppressed(true);
  TapButton(*popup, 0);
  EXPECT_EQ(ClicksHeard(), clicks + 1) << "the click is heard";
  EXPECT_EQ(pressed, 0);
  EXPECT_EQ(PopupManager::Count(), 1);
  MenuControl::SetInputSuppressed(false);
  TapButton(*popup, 0);
  EXPECT_EQ(pressed, 1);
}

TEST_F(PopupTest, ATouchOnAnOpenPopupNeverReachesThePaneButtonBehindIt) {
  GameObject* paneButton = GameObject::Create("PaneButton");
  // The box reaches 2 to each side and 1 up and down from the middle, so both points tapped below
  // lie on it.
  paneButton->AddComponent<engine::BoxCollider>()->SetSize({4, 2, 0.2f});
  Target* target = paneButton->AddComponent<Target>();
  MenuButton* button = paneButton->AddComponent<MenuButton>();
  button->control = target;
  button->methodToCall = METHOD_NAME(Target, Act);
  // Lets the pane's button go through a frame before the popup covers it.
  engine::Engine::Step();
  Popup* popup = Open({PopupButtonParams(PopupButtonVariant::Green, nullptr, true, "popup_ok")});
  ASSERT_TRUE(popup);
  Seconds(0.3f);
  for (const engine::Vector3 at : {engine::Vector3{0, 0, 0}, engine::Vector3{1.5f, 0.5f, 0}}) {
    Tap(at);
    engine::Engine::Step();
  }
  EXPECT_EQ(target->actions, 0) << "the popup's background takes the touch";
  TapButton(*popup, 0);
  engine::Engine::Step();
  ASSERT_FALSE(PopupManager::HasActivePopups());
  // The same tap as before, now with nothing in front. It proves that the button was wired up, so
  // the 0 above came from the popup.
  Tap({0, 0, 0});
  engine::Engine::Step();
  EXPECT_EQ(target->actions, 1) << "with the popup gone the pane's button answers";
}

TEST_F(PopupTest, TheBodyDropsInAndTheBackgroundFadesInOverAFifthOfASecond) {
  Popup* popup = PopupManager::GetCleanPopup();
  ASSERT_TRUE(popup);
  engine::Transform& body = *popup->bodyGroup;
  // Both rest values are read before Init, which moves the body up and clears the background at
  // once, before any step.
  const float restY = body.localPosition().y;
  const float shade = popup->background->material()->color().a;
  ASSERT_GT(shade, 0);
  popup->Init(nullptr);
  EXPECT_FLOAT_EQ(body.localPosition().y, restY + Popup::kEntranceRise);
  EXPECT_FLOAT_EQ(popup->background->material()->color().a, 0);
  // Half of the entrance. Out-sine has covered about 0.71 of the way, which leaves the body some
  // 146 above its rest; out-cubic has reached 0.875 of the shade. The tolerances leave room for a
  // frame more or less.
  Seconds(0.1f);
  const float half = 0.5f;
  EXPECT_NEAR(body.localPosition().y, restY + 500 * (1 - std::sin(half * std::numbers::pi_v<float> / 2)), 25)
      << "out-sine: most of the way down at half time";
  EXPECT_NEAR(popup->background->material()->color().a, shade * (1 - std::pow(1 - half, 3.0f)), 0.08f)
      << "out-cubic";
  // 0.25 seconds in all, past the end, so both must be exactly at rest and not merely near it.
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(body.localPosition().y, restY);
  EXPECT_FLOAT_EQ(popup->background->material()->color().a, shade);
}

// Buttons that already stand in the popup are filled in order and no new ones are made. With one
// button and two records the second record finds no place.
TEST_F(PopupTest, PrePlacedButtonsTakeOnlyAsManyRecordsAsThereAre) {
  Popup* popup = PopupManager::GetCleanPopup();
  ASSERT_TRUE(popup);
  PopupButton* placed = PopupButton::Create(PopupButtonVariant::Grey, &popup->transform(), {0, 0, 0});
  ASSERT_TRUE(placed);
  popup->buttons.emplace_back(placed);
  int pressed = 0;
  popup->SetButtonDatas({Counting(pressed), Counting(pressed)});
  EXPECT_EQ(placed->popup.Get(), popup);
  EXPECT_EQ(placed->label->id, "popup_ok");
  // Placed buttons are kept apart from spawned ones, so TapButton cannot reach them and the press
  // below goes through ButtonAction.
  EXPECT_TRUE(popup->SpawnedButtons().empty());
  popup->ButtonAction(0);
  EXPECT_EQ(pressed, 1);
}

}  // namespace
