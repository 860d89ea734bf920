#pragma once
// The name entry at the very first start, over the main screen while the
// tutorial waits for a name. The player types a name into the field through
// the on-screen keyboard, or takes the online service's or the social
// network's name by signing in from here, or skips. Confirming or skipping
// stores the name and moves the tutorial on. The back key does nothing
// while it is open.
//
// Which name the field offers: the default text first; the service's name
// (read on the first frame, or from a later sign-in) replaces it unless a
// social-network name was asked for; the social name replaces whatever is
// shown when it arrives; a typed name replaces everything.
//
// A name is outside input: it is stored exactly as given and shown as plain
// text, never read as mark-up or as a currency token.

#include <string>

#include "core/escape_backable.h"
#include "engine/world/event.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/control/window.h"

class OnScreenKeyboardField;
namespace engine {
class GameObject;
}

class InitialNameWindow : public Window, public IEscapeBackable {
  CALLABLE_METHODS(InitialNameWindow, Window, NameAction, ConfirmAction, SkipAction, LoginGPlusAction, LoginFBAction,
                   PrivacyPolicy, TermsOfPolicy)

 public:
  static constexpr const char* DefaultNameText = "Player:Tap Here to change Your Name";
  // Stored when the field is left empty or at its default.
  static constexpr const char* kFallbackName = "Player";
  // The id the window's done callback goes by on the field.
  static constexpr int kDoneCallbackId = 0x4e414d45;

  engine::Ref<OnScreenKeyboardField> nameField;
  std::string tapToEnterText;
  bool fieldCleared = false;
  engine::Ref<engine::GameObject> gPlusButton;
  engine::Ref<engine::GameObject> fbButton;
  // The name last read from the online service, for the whole run.
  static std::string& servicePlayerName();
  bool socialNameUsed = false;

  void Show() override;
  void Hide() override;
  void EscapeButtonAction() override {}

  // The field: the first tap empties it, then the keyboard opens.
  void NameAction();
  void ConfirmAction();
  void SkipAction();
  void LoginGPlusAction();
  void LoginFBAction();
  void PrivacyPolicy();
  void TermsOfPolicy();

  void FBLoginSuccess();
  void SetFBName(const std::string& name);
  void PlayerAuthenticatedAnd(const std::string& ignored);
  void GcPlayerAuthenticated();
  void GcPlayerAuthFailed() {}
  // The keyboard's done: nothing more (confirming is the player's press).
  void NameConfirmed() {}

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Offer(const std::string& name);

  engine::Subscription sessionOpened;
  engine::Subscription signInSucceeded;
  engine::Subscription signInFailed;
  bool registered = false;
};
