#include "menu/widgets/menu_button.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/game_data.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "menu/control/menu_control.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/widgets/button_new.h"
#include "menu/widgets/disableable_menu_button.h"
#include "menu/widgets/horizontal_roller.h"
#include "menu/widgets/menu_button_flash.h"
#include "menu/widgets/toggle_menu_button.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/audio/menu_audio.h"
#include "race/career/race_manager.h"
#include "support/engine_fixture.h"
#include "widget_rig.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector2;
using namespace widget_rig;

// A roller that counts what the button hands it.
class CountingRoller : public HorizontalRoller {
 public:
  // Forwards to the real roller before counting, so scrolling and isPressed still behave normally
  // and can be checked beside the counts.
  void Pressed(Vector2 pointer) override {
    HorizontalRoller::Pressed(pointer);
    ++presses;
  }
  void Released() override {
    HorizontalRoller::Released();
    ++releases;
  }
  int presses = 0;
  int releases = 0;
};

class MenuButtonTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameData::SetInstance(career_test::MakeCareer(2));
    SaveManager::Create();
    RaceManager::Create();
    BuildMenuView();
    audio = MenuAudio::CreateStandIn(false);
    target = GameObject::Create("Target")->AddComponent<Target>();
    roller = GameObject::Create("Strip")->AddComponent<CountingRoller>();
    // Runs a frame over the finished scene before a test adds its own button.
    Engine::Step();
  }

  // A pressable button at the screen's centre, its flash on its face.
  template <class T = MenuButton>
  T& MakeButton(float deadzoneOverride = MenuButton::kNoOverride, const std::string& actionName = "buy_car") {
    // The scope lasts until the function returns, so it covers the wiring of the button as well as
    // the creation of its components.
    engine::BuildScope scope;
    GameObject* object = TargetObject("Button");
    engine::SpriteDisplay* face = object->AddComponent<engine::SpriteDisplay>();
    T* button = object->AddComponent<T>();
    button->control = target;
    button->methodToCall = METHOD_NAME(Target, Act);
    button->roller = roller;
    button->deadzoneOverride = deadzoneOverride;
    button->actionName = actionName;
    // The flash works on the same sprite the button shows, so a test can read the flash strength
    // from that sprite's material.
    object->AddComponent<MenuButtonFlash>()->sprites.push_back(face);
    return *button;
  }

  int ClicksHeard() const { return audio->buttonSoundSource->Source()->playCount(); }

  MenuAudio* audio = nullptr;
  Target* target = nullptr;
  CountingRoller* roller = nullptr;
};

// Vertical 100 px is a tap and 101 a drag; horizontal 177 and 178 (the
// radius counts in screen heights on both axes); and the other ways a
// release is no click.
TEST_F(MenuButtonTest, AReleaseClicksOnlyAfterAValidPress) {
  struct Case {
    const char* what;
    std::vector<Vector2> path;  // offsets from the landing point, a frame each
    float heldSeconds;
    float deadzoneOverride;
    // Empty leaves the tutorial's list untouched, which means no restriction here. With a list,
    // the button's tag, buy_car by default, has to be in it for a click.
    std::optional<std::vector<std::string>> allowedActions;
    // Covers the touch-down alone; input is back on before any movement or release.
    bool inputOffAtDown;
    bool clicks;
    bool rollerHeld;  // pressed and released
  };
  const float none = MenuButton::kNoOverride;
  const std::vector<std::string> otherTags{"cycle_car"};
  // The rows come in pairs on either side of a limit. The sideways limit lies between 177 and 178,
  // which fits 100 * 16 / 9 = 177.8. The hold limit lies above 2.4 s and no higher than 2.5 s. The
  // row that goes out 150 px and returns to 0 shows that leaving the dead zone spoils the click
  // for good. In rows that merely fail to click, the roller still gets its press and release.
  const Case cases[] = {
      {"a still tap", {}, 0.1f, none, std::nullopt, false, true, true},
      {"100 px up", {{0, 100}}, 0.1f, none, std::nullopt, false, true, true},
      {"101 px up", {{0, 101}}, 0.1f, none, std::nullopt, false, false, true},
      {"177 px across", {{177, 0}}, 0.1f, none, std::nullopt, false, true, true},
      {"178 px across", {{178, 0}}, 0.1f, none, std::nullopt, false, false, true},
      {"held 2.4 s", {}, 2.4f, none, std::nullopt, false, true, true},
      {"held 2.5 s", {}, 2.5f, none, std::nullopt, false, false, true},
      {"out of the dead zone and back", {{0, 150}, {0, 0}}, 0.1f, none, std::nullopt, false, false, true},
      {"override 40: 40 px", {{0, 40}}, 0.1f, 40, std::nullopt, false, true, true},
      {"override 40: 41 px", {{0, 41}}, 0.1f, 40, std::nullopt, false, false, true},
      {"the tutorial allows other tags", {}, 0.1f, none, otherTags, false, false, true},
      {"the tutorial allows this tag", {}, 0.1f, none, std::vector<std::string>{"buy_car"}, false, true, true},
      {"input off at touch-down", {}, 0.1f, none, std::nullopt, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new button per case, so no press state carries over from the row before.
    MenuButton& button = MakeButton(c.deadzoneOverride);
    engine::SpriteDisplay& face = *button.gameObject().GetComponent<engine::SpriteDisplay>();
    if (c.allowedActions) {
      TutorialManager::Instance().allowedActions = *c.allowedActions;
    }
    MenuControl::SetInputSuppressed(c.inputOffAtDown);
    // Target, audio and roller are shared by all rows, so the checks below use differences from
    // these values.
    const int actions = target->actions, clicks = ClicksHeard(), presses = roller->presses,
              releases = roller->releases;

    Down();
    // Input comes back before the finger lifts: the press stays ignored.
    MenuControl::SetInputSuppressed(false);
    // A press never taken never flashes (the property stays unset, 0).
    const float pressedAmp = c.inputOffAtDown ? 0 : 1.3f, releasedAmp = c.inputOffAtDown ? 0 : 1;
    EXPECT_FLOAT_EQ(face.material()->GetFloat(MenuButtonFlash::kColorAmp), pressedAmp) << "flash";
    // Offsets count from the centre and do not add up: {0, 150} then {0, 0} ends where the finger
    // landed.
    for (Vector2 offset : c.path) MoveTo({kCentre.x + offset.x, kCentre.y + offset.y});
    Hold(c.heldSeconds);
    // The release is at the centre even after a drag. The 101 px row therefore passes only if the
    // button remembers how far the finger went, not just where it lifted.
    Up(kCentre);
    EXPECT_EQ(target->actions, actions) << "the action runs on a later frame, not within the release";
    Engine::Step();

    EXPECT_EQ(target->actions - actions, c.clicks ? 1 : 0) << "action";
    EXPECT_EQ(ClicksHeard() - clicks, c.clicks ? 1 : 0) << "click sound";
    EXPECT_EQ(roller->presses - presses, c.rollerHeld ? 1 : 0) << "roller pressed";
    EXPECT_EQ(roller->releases - releases, c.rollerHeld ? 1 : 0) << "roller released";
    EXPECT_FALSE(roller->isPressed);
    EXPECT_FLOAT_EQ(face.material()->GetFloat(MenuButtonFlash::kColorAmp), releasedAmp) << "flash reset";
    EXPECT_FALSE(button.isPressed);

    // The tutorial manager is reached through a global instance, so a list left here would
    // restrict the next row too.
    TutorialManager::Instance().allowedActions.clear();
    // The step after this lets the old button go before another is built in the same place to take
    // the next press.
    engine::Destroy(&button.gameObject());
    Engine::Step();
  }
}

TEST_F(MenuButtonTest, DragsScrollTheButtonsRollerWhetherOrNotTheyLeftTheDeadZone) {
  // A range well beyond the expected 0.1 on both sides, so the roller's ends cannot affect the
  // result.
  roller->start = -10;
  roller->end = 10;
  MakeButton();
  Down();
  // 96 px is inside the 177 px sideways dead zone, so the strip moves while the press could still
  // become a click.
  MoveTo({kCentre.x + 96, kCentre.y});
  // A twentieth of the width, twice over, at speed factor and scale 1.
  EXPECT_NEAR(roller->position, 0.1f, 1e-5f);
  EXPECT_NEAR(roller->transform().localPosition().x, 0.1f, 1e-5f);
  Up(kCentre);
}

TEST_F(MenuButtonTest, DisabledButtonsTakeNoClickAndFadeTheirActiveParts) {
  DisableableMenuButton& button = MakeButton<DisableableMenuButton>();
  button.canChangeAlpha = true;
  button.disabledAlpha = 0.4f;
  GameObject& object = button.gameObject();
  // Sets the active state after parenting, so the hidden child is already inactive when the button
  // later fades its parts.
  const auto child = [&object](const char* name, bool active) {
    GameObject* c = GameObject::Create(name);
    c->transform().SetParent(&object.transform(), false);
    c->SetActive(active);
    return c;
  };
  engine::TextLabel* label = child("Label", true)->AddComponent<engine::TextLabel>();
  // Three different channel values, so a fade that touched more than alpha would show up in the
  // blue check.
  label->SetColor({0.2f, 0.4f, 0.6f, 1});
  engine::RichTextLabel* rich = child("Rich", true)->AddComponent<engine::RichTextLabel>();
  engine::SpriteDisplay* hidden = child("Hidden", false)->AddComponent<engine::SpriteDisplay>();

  // No SetEnabled call has been made yet, so this press tests the state the button starts in.
  Down();
  Up(kCentre);
  Engine::Step();
  EXPECT_EQ(target->actions, 0) << "never enabled";

  button.SetEnabled(false);
  EXPECT_FLOAT_EQ(object.GetComponent<engine::SpriteDisplay>()->color().a, 0.4f);
  EXPECT_FLOAT_EQ(label->color().a, 0.4f);
  EXPECT_FLOAT_EQ(label->color().b, 0.6f) << "the colour is kept";
  EXPECT_FLOAT_EQ(rich->color().a, 0.4f);
  EXPECT_FLOAT_EQ(hidden->color().a, 1) << "inactive children keep theirs";

  button.SetEnabled(true);
  EXPECT_FLOAT_EQ(label->color().a, 1);
  Down();
  Up(kCentre);
  Engine::Step();
  // Exactly one also shows that the press refused earlier was dropped, not kept until the button
  // was enabled.
  EXPECT_EQ(target->actions, 1);
}

TEST_F(MenuButtonTest, ToggleButtonsFadeOneWayOrTheOtherAndSayWhenDisabled) {
  struct Case {
    bool transparentWhenDisabled;
    bool enabled;
    float alpha;
    const char* text;
  };
  // The face is opaque when the two flags agree and 0.6 when they differ. The text follows the
  // enabled flag alone.
  const Case cases[] = {
      {true, true, 1, "menu_quit_yes"},
      {true, false, 0.6f, "menu_quit_no"},
      {false, true, 0.6f, "menu_quit_yes"},
      {false, false, 1, "menu_quit_no"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "transparent when disabled " << c.transparentWhenDisabled << ", enabled "
                                    << c.enabled);
    ToggleMenuButton& button = MakeButton<ToggleMenuButton>();
    button.bg = button.gameObject().GetComponent<engine::SpriteDisplay>();
    button.bg->SetColor({0.3f, 0.5f, 0.7f, 1});
    // This label has no parent, so destroying the button does not remove it and the loop destroys
    // it separately.
    GameObject* labelObject = GameObject::Create("Label");
    labelObject->AddComponent<engine::TextLabel>();
    button.labelDisplay = labelObject->AddComponent<StringLabel>();
    button.enabledText = "menu_quit_yes";
    button.disabledText = "menu_quit_no";
    button.transparentWhenDisabled = c.transparentWhenDisabled;

    button.Set(true, c.enabled);
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(button.bg->color().a, c.alpha);
    EXPECT_FLOAT_EQ(button.bg->color().g, 0.5f);
    // Compares the text's key, so the check does not depend on the wording shown for it.
    EXPECT_EQ(button.labelDisplay->id, c.text);

    const int actions = target->actions;
    Down();
    Up(kCentre);
    Engine::Step();
    EXPECT_EQ(target->actions - actions, c.enabled ? 1 : 0);

    // Hiding works the same for enabled and disabled buttons; the second argument is simply passed
    // on unchanged.
    button.Set(false, c.enabled);
    EXPECT_FALSE(button.gameObject().activeSelf());
    engine::Destroy(&button.gameObject());
    engine::Destroy(labelObject);
    Engine::Step();
  }
}

}  // namespace

namespace {

// Buttons that act as the finger lands, on a later frame, whether or not the
// menus take input; the menu button waits for the release.
TEST_F(MenuButtonTest, PressDownButtonsCallOnLandingWithoutTheInputGate) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; the object and
    // target come in as arguments.
    void (*make)(GameObject&, Target&);
  };
  const Case cases[] = {
      {"a button",
       [](GameObject& object, Target& target) {
         Button* button = object.AddComponent<Button>();
         button->control = &target;
         button->methodToCall = METHOD_NAME(Target, Act);
       }},
      {"a pointer-down button",
       [](GameObject& object, Target& target) {
         ButtonNew* button = object.AddComponent<ButtonNew>();
         button->control = &target;
         button->methodToCall = METHOD_NAME(Target, Act);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* object = TargetObject("Pressable");
    c.make(*object, *target);
    // Stays on through landing, hold and release, so the one action counted below happens with
    // menu input off.
    MenuControl::SetInputSuppressed(true);
    const int actions = target->actions;
    Down();
    EXPECT_EQ(target->actions, actions) << "not within the landing frame";
    Engine::Step();
    EXPECT_EQ(target->actions - actions, 1);
    // A half-second hold and a release must add nothing: the count stays at 1, so neither repeats
    // the action.
    Hold(0.5f);
    Up(kCentre);
    Engine::Step();
    EXPECT_EQ(target->actions - actions, 1) << "once per landing";
    // The setting is static and not tied to the button, so it is put back before the next row or
    // test.
    MenuControl::SetInputSuppressed(false);
    engine::Destroy(object);
    Engine::Step();
  }
}

}  // namespace
