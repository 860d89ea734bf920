/*
 * Builds the name window in one pass: a panel, the title, the name field, then three rows of
 * paired buttons, each bound by method name to the window. The field and the two sign-in buttons
 * are left in the window's references, through which the window reaches them later.
 */
#include "menu/windows/initial_name_layout.h"

#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "menu/widgets/menu_parts.h"
#include "menu/windows/initial_name_window.h"
#include "menu/windows/on_screen_keyboard_field.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using menu_parts::OverWindow;
using menu_parts::ScreenWords;
using menu_parts::WindowButton;

// Parts are placed from the window's centre, so the limits are 5 sideways and 3.8 up or down. A
// button 3.8 wide at x 2.2 spans 0.3 to 4.1, and its twin at -2.2 mirrors it, leaving 0.6 between
// them.
constexpr float kWindowWidth = 10, kWindowHeight = 7.6f;
// A name as long as a ranking row shows; the field shows it all.
constexpr int kNameLength = 16;
const Color kFieldColor{0.15f, 0.4f, 0.75f, 1};
const Color kConfirmColor{0.2f, 0.6f, 0.3f, 1};
const Color kSkipColor{0.4f, 0.42f, 0.48f, 1};
const Color kSignInColor{0.25f, 0.3f, 0.55f, 1};
const Color kLinkColor{0.12f, 0.18f, 0.3f, 1};

}  // namespace

void BuildNameWindow(InitialNameWindow& window) {
  menu_parts::WindowPanel(window.gameObject(), kWindowWidth, kWindowHeight);
  Transform& t = window.transform();

  OverWindow(*ScreenWords(t, "Title", {0, 2.9f, -0.05f}, 40, "name_choose_title"));

  // Wide enough for the field's English default, which every language shows.
  GameObject* field = WindowButton(t, "NameField", {0, 1.6f, -0.05f}, 8.6f, 1.1f, kFieldColor, window,
                                   METHOD_NAME(InitialNameWindow, NameAction), "name_field", nullptr, 30);
  // The field's own text, shown as typed.
  OnScreenKeyboardField* keyboardField = field->AddComponent<OnScreenKeyboardField>();
  // The button was made with a null text id because the field writes this label itself.
  keyboardField->display = field->GetComponentInChildren<engine::TextLabel>(true);
  // Applies to what comes from the keyboard. The 35-character default goes in through SetText,
  // which does not cut, so it shows whole.
  keyboardField->maxLength = kNameLength;
  keyboardField->typingLook = menu_parts::TypingFrame(*field, 7, 1.1f, menu_parts::kWindowOrder + 2);
  // Has to be set before the window's Start, which returns early without a field and would then
  // set neither the default text nor the done callback.
  window.nameField = keyboardField;

  WindowButton(t, "NameConfirmButton", {-2.2f, 0.1f, -0.05f}, 3.8f, 1, kConfirmColor, window,
               METHOD_NAME(InitialNameWindow, ConfirmAction), "name_confirm", "name_choose_confirm", 30);
  WindowButton(t, "NameSkipButton", {2.2f, 0.1f, -0.05f}, 3.8f, 1, kSkipColor, window,
               METHOD_NAME(InitialNameWindow, SkipAction), "name_skip", "name_choose_skip", 30);

  OverWindow(*ScreenWords(t, "SignInLabel", {0, -1.05f, -0.05f}, 24, "name_choose_or"));
  window.gPlusButton = WindowButton(t, "ServiceNameButton", {-2.2f, -2, -0.05f}, 3.8f, 0.9f, kSignInColor, window,
                                    METHOD_NAME(InitialNameWindow, LoginGPlusAction), "name_service",
                                    "name_choose_service", 24);
  window.fbButton = WindowButton(t, "SocialNameButton", {2.2f, -2, -0.05f}, 3.8f, 0.9f, kSignInColor, window,
                                 METHOD_NAME(InitialNameWindow, LoginFBAction), "name_social", "name_choose_social", 24);

  WindowButton(t, "PrivacyLink", {-2.2f, -3.2f, -0.05f}, 3.8f, 0.6f, kLinkColor, window,
               METHOD_NAME(InitialNameWindow, PrivacyPolicy), "privacy_policy", "name_choose_privacy", 20);
  WindowButton(t, "TermsLink", {2.2f, -3.2f, -0.05f}, 3.8f, 0.6f, kLinkColor, window,
               METHOD_NAME(InitialNameWindow, TermsOfPolicy), "terms_of_use", "name_choose_terms", 20);
}
