/*
 * Gathers a name from typing, the online service or the social network; all three end up as the
 * text of one field, and PlayerData gets it only on confirming. The event subscriptions last from
 * OnEnable to OnDisable, the back-key registration from Show to Hide, and the field's done
 * callback from Start to OnDestroy. Each callback holds a Ref and tests it first, since an answer
 * can come after the window is gone.
 */
#include "menu/windows/initial_name_window.h"

#include "core/device/escape_button_handler.h"
#include "engine/world/resettable_static.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/windows/on_screen_keyboard_field.h"
#include "online/game_service_event_relay.h"
#include "online/game_services.h"
#include "platform/network/link_opener.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "services/analytics.h"
#include "services/connectivity.h"
#include "services/policy_links.h"
#include "social/facebook_event_relay.h"
#include "social/social_media.h"
#include "text/string_manager.h"

std::string& InitialNameWindow::servicePlayerName() {
  return engine::ResettableStatic<InitialNameWindow, std::string>();
}

void InitialNameWindow::Start() {
  tapToEnterText = StringManager::Get("name_choose_tap_to_enter");
  OnScreenKeyboardField* field = nameField.Get();
  if (!field) return;
  field->SetText(DefaultNameText);
  engine::Ref<InitialNameWindow> self(this);
  field->AddDoneCallback(kDoneCallbackId, [self] {
    if (self) self->NameConfirmed();
  });
  // A player who is already signed in gets the service's name over the default just set; an empty
  // name leaves the default standing.
  if (GameServices::IsPlayerAuthenticated()) {
    servicePlayerName() = GameServices::GetPlayerName();
    if (!servicePlayerName().empty()) field->SetText(servicePlayerName());
  }
}

void InitialNameWindow::OnEnable() {
  engine::Ref<InitialNameWindow> self(this);
  sessionOpened = FacebookEventRelay::sessionOpened.Subscribe([self] {
    if (self) self->FBLoginSuccess();
  });
  signInSucceeded = GameServiceEventRelay::authenticationSucceeded.Subscribe([self](const std::string& name) {
    if (self) self->PlayerAuthenticatedAnd(name);
  });
  signInFailed = GameServiceEventRelay::authenticationFailed.Subscribe([self](const std::string&) {
    if (self) self->GcPlayerAuthFailed();
  });
}

void InitialNameWindow::OnDisable() {
  // From here on a sign-in event no longer reaches this window; OnEnable subscribes afresh.
  sessionOpened.Reset();
  signInSucceeded.Reset();
  signInFailed.Reset();
}

void InitialNameWindow::OnDestroy() {
  if (OnScreenKeyboardField* field = nameField.Get()) field->RemoveDoneCallback(kDoneCallbackId);
  // Covers a window destroyed while still shown, when Hide has not run.
  if (registered) EscapeButtonHandler::Deregister(*this);
  registered = false;
}

void InitialNameWindow::Show() {
  Window::Show();
  if (!registered) EscapeButtonHandler::Register(*this);
  registered = true;
  if (GameSessionInfo::IsFirst()) {
    AnalyticsParameters shown;
    shown["name_popup"] = int64_t{1};
    Analytics::AddPendingEvent("1st_session_start", shown);
    Analytics::ReportPendingEvent("1st_session_start");
  }
}

void InitialNameWindow::Hide() {
  // A keyboard left open would keep taking the window's typing.
  if (OnScreenKeyboardField* field = nameField.Get(); field && field->keyboard) field->ToggleKeyboard(false);
  Window::Hide();
  if (registered) EscapeButtonHandler::Deregister(*this);
  registered = false;
}

void InitialNameWindow::NameAction() {
  OnScreenKeyboardField* field = nameField.Get();
  if (!field) return;
  // Emptied before the keyboard opens, because the keyboard starts with the field's text. Later
  // taps keep what is there. An offered name that arrived before the first tap is emptied by it
  // too.
  if (!fieldCleared) {
    field->SetText("");
    fieldCleared = true;
  }
  field->ToggleKeyboard(true);
}

void InitialNameWindow::ConfirmAction() {
  OnScreenKeyboardField* field = nameField.Get();
  // What the keyboard holds counts, even before the field's next frame.
  if (field) field->TrimInputAndDisplay();
  const std::string text = field ? field->text : std::string();
  // The prompt itself is not a name: the window stays open and the tutorial waits.
  if (text == tapToEnterText) return;
  TutorialManager::Instance().TutorialEventCompleted(TutorialEvent::NameChosen);
  // An empty field or the untouched default is stored as "Player", while "Ann" is stored as "Ann".
  PlayerData::SetName(text.empty() || text == DefaultNameText ? std::string(kFallbackName) : text);
  Hide();
}

// Stores the fallback whatever the field holds, even a typed or offered name.
void InitialNameWindow::SkipAction() {
  TutorialManager::Instance().TutorialEventCompleted(TutorialEvent::NameChosen);
  PlayerData::SetName(std::string(kFallbackName));
  Hide();
}

// Only starts the sign-in; the name comes back later through the signInSucceeded subscription.
void InitialNameWindow::LoginGPlusAction() {
  if (Connectivity::IsInternetConnected())
    GameServices::ForceAuthenticatePlayer();
  else
    PopupManager::CreateNoNetPopup();
}

void InitialNameWindow::LoginFBAction() {
  if (!Connectivity::IsInternetConnected()) {
    PopupManager::CreateNoNetPopup();
    return;
  }
  if (SocialMedia* social = SocialMedia::Instance()) social->LoginToFb();
}

void InitialNameWindow::FBLoginSuccess() {
  SocialMedia* social = SocialMedia::Instance();
  if (!social) return;
  // Set before the name is asked for, so a service sign-in that finishes during the request cannot
  // put its own name in the field.
  socialNameUsed = true;
  engine::Ref<InitialNameWindow> self(this);
  social->GetFBName([self](const std::string& name) {
    if (self) self->SetFBName(name);
  });
}

void InitialNameWindow::SetFBName(const std::string& name) { Offer(name); }

// The event's name is dropped and read again from GameServices, the source Start uses as well.
void InitialNameWindow::PlayerAuthenticatedAnd(const std::string& /*ignored*/) { GcPlayerAuthenticated(); }

void InitialNameWindow::GcPlayerAuthenticated() {
  const std::string name = GameServices::GetPlayerName();
  // Returning here also leaves servicePlayerName as it was.
  if (name.empty() || socialNameUsed) return;
  servicePlayerName() = name;
  Offer(name);
}

// Changes the field only; the player still has to confirm the name.
void InitialNameWindow::Offer(const std::string& name) {
  if (OnScreenKeyboardField* field = nameField.Get()) field->SetText(name);
}

void InitialNameWindow::PrivacyPolicy() {
  if (Connectivity::IsInternetConnected())
    platform::LinkOpener::Current().OpenURL(PolicyLinks::Current().privacyPolicyAddress);
  else
    PopupManager::CreateNoNetPopup();
}

void InitialNameWindow::TermsOfPolicy() { platform::LinkOpener::Current().OpenURL(PolicyLinks::Current().termsAddress); }
