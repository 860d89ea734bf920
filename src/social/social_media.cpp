/*
 * Runs logins and permission checks against the social networks and resumes whatever waited for
 * them. Init spawns the instance, hooks it to the Facebook and Twitter relays and then starts the
 * clients; from there the relays' events drive the state. Work that needs a login waits as a
 * pending share or as afterLoginAction, and LoginSuccess picks it up, the share first. A failed
 * Facebook login drops both.
 */
#include "social/social_media.h"

#include <algorithm>
#include <utility>

#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/device/device.h"
#include "core/i_popup_service.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/world/game_object.h"
#include "engine/world/resettable_static.h"
#include "services/parameter_manager.h"
#include "social/facebook_event_relay.h"
#include "social/social_media_deleter.h"
#include "social/twitter_event_relay.h"

namespace {

using platform::SocialNetwork;

constexpr const char* kTag = "[SocialMedia] ";

struct State {
  bool initialised = false;
  engine::Ref<SocialMedia> instance;
};

State& S() { return engine::ResettableStatic<SocialMedia, State>(); }

// Slot in loggedIn: 1 for Twitter, 0 for any other value.
size_t Index(SocialNetwork network) { return network == SocialNetwork::Twitter ? 1 : 0; }

platform::SocialNetworkClient& Client() { return platform::SocialNetworkClient::Current(); }

void ShowNoConnection() {
  if (IPopupService* popups = IPopupService::Current()) popups->CreateNoNetPopup();
}

}  // namespace

void SocialMedia::Init() {
  State& state = S();
  if (state.initialised) return;
  // Set before the spawn, so a spawn that fails is not tried again until the state is reset.
  state.initialised = true;
  SocialMedia* social = CreationHelper::SpawnScriptInstance<SocialMedia>(&PersistentAnchor::Get());
  if (!social) return;
  state.instance = social;
  FacebookEventRelay::Create();
  TwitterEventRelay::Create();
  // Subscribed before the clients start, so an answer that arrives during their start already
  // finds its handler.
  social->Hear();
  platform::SocialNetworkClient& client = Client();
  client.InitFacebook();
  ParameterManager& parameters = ParameterManager::Instance();
  const std::string key = parameters.Get(kTwitterKeyParameter);
  const std::string secret = parameters.Get(kTwitterSecretParameter);
  if (!key.empty() && !secret.empty())
    client.InitTwitter(key, secret);
  else
    Debug::LogWarning(std::string(kTag) + "no Twitter key and secret in this build; Twitter stays off");
  // Cleared and saved at each initialisation, so a value stored by an earlier run does not carry
  // over.
  engine::Preferences::SetInt(kCanAddDonorKey, 0);
  engine::Preferences::Save();
  SocialMediaDeleter::Init();
  // A Twitter session that is already valid only sets the flag, while a Facebook one goes through
  // SessionOpened, which also has the deleter check its requests and so must follow the deleter's
  // Init.
  social->loggedIn[Index(SocialNetwork::Twitter)] = client.IsSessionValid(SocialNetwork::Twitter);
  if (client.IsSessionValid(SocialNetwork::Facebook)) social->SessionOpened();
  social->InitFreeCarIndicator();
}

SocialMedia* SocialMedia::Instance() { return S().instance.Get(); }

void SocialMedia::Hear() {
  // Captured in place of a raw pointer, so a handler can test whether the object still exists.
  engine::Ref<SocialMedia> self(this);
  subscriptions.push_back(FacebookEventRelay::sessionOpened.Subscribe([self] {
    if (self) self->SessionOpened();
  }));
  subscriptions.push_back(FacebookEventRelay::loginFailed.Subscribe(&SocialMedia::LoginFailed));
  subscriptions.push_back(FacebookEventRelay::shareDialogSucceeded.Subscribe([self](const std::string& result) {
    if (!self) return;
    // A request dialog may answer by this road too, as its encoded result,
    // while one of ours is open: the answer is a share's only while a
    // Facebook post waits for it. A share left pending or a Twitter post
    // still out does not take the dialog's recipients (nor pay for them).
    const bool facebookPostOut = self->postInFlight && self->pendingShare &&
                                 self->pendingShare->shareType == SocialNetwork::Facebook;
    // With the dialog open and a Twitter post out, facebookPostOut is false and the result goes to
    // UpdateExcludedRecipents; with a Facebook post out it goes to ShareSuccess and the dialog
    // stays marked as open.
    if (self->requestDialogOpen && !facebookPostOut) {
      self->requestDialogOpen = false;
      self->UpdateExcludedRecipents(result);
      return;
    }
    ShareSuccess(result);
  }));
  subscriptions.push_back(FacebookEventRelay::shareDialogFailed.Subscribe([](const platform::SocialError& error) {
    ShareFailed(error.message);
  }));
  subscriptions.push_back(FacebookEventRelay::gameDialogSucceeded.Subscribe(&SocialMedia::GameDialogSuccess));
  subscriptions.push_back(TwitterEventRelay::loginSuccess.Subscribe([self] {
    if (!self) return;
    // Set first, because LoginSuccess can call TryShare straight away.
    self->loggedIn[Index(SocialNetwork::Twitter)] = true;
    LoginSuccess();
  }));
  subscriptions.push_back(TwitterEventRelay::requestDidFinish.Subscribe(&SocialMedia::ShareSuccess));
  subscriptions.push_back(TwitterEventRelay::requestDidFail.Subscribe(&SocialMedia::ShareFailed));
  // A Twitter login that fails abandons the share waiting for it.
  subscriptions.push_back(TwitterEventRelay::loginFailed.Subscribe([self] {
    if (self && self->pendingShare && self->pendingShare->shareType == SocialNetwork::Twitter) ShareFailed("login");
  }));
}

void SocialMedia::SessionOpened() {
  loggedIn[Index(SocialNetwork::Facebook)] = true;
  // Deletions that failed before need the session to go through.
  SocialMediaDeleter::CheckRequestsToDelete();
  LoginSuccess();
}

// Reads the flag kept by the login events, whereas IsFbSessionValid asks the client itself.
bool SocialMedia::IsLoggedIn(SocialNetwork network) const { return loggedIn[Index(network)]; }

bool SocialMedia::IsFbSessionValid() const { return Client().IsSessionValid(SocialNetwork::Facebook); }

void SocialMedia::LoginToFb(std::function<void()> action) {
  SocialMedia* social = Instance();
  if (!social) return;
  if (!Device::IsConnected()) {
    // An action left from an earlier call is dropped along with the new one, so no later login
    // runs it.
    social->afterLoginAction = {};
    ShowNoConnection();
    return;
  }
  // One slot only: a second call before the login is answered replaces the first action, which
  // then never runs.
  social->afterLoginAction = std::move(action);
  Client().LoginWithReadPermissions({kReadPermission});
}

void SocialMedia::LoginWithPublishActions() { Client().LoginWithPublishPermissions({kPublishPermission}); }

// Runs the action once the permission list shows the publish permission; without it, the action
// waits in afterLoginAction for a login that asks for it. Offline, or when the list fails to come,
// the action is dropped.
void SocialMedia::CheckPermissions(std::function<void()> action) {
  if (!Device::IsConnected()) {
    ShowNoConnection();
    return;
  }
  engine::Ref<SocialMedia> self(this);
  Client().GetPermissions([self, action = std::move(action)](const std::optional<platform::SocialError>& error,
                                                              const std::vector<std::string>& granted) {
    if (!self) return;
    if (error) {
      Debug::Log(std::string(kTag) + "the permission list did not come; nothing runs");
      return;
    }
    if (std::find(granted.begin(), granted.end(), kPublishPermission) != granted.end()) {
      if (action) action();
      return;
    }
    // Stored before the login starts, so even an immediate answer finds it.
    self->afterLoginAction = action;
    self->LoginWithPublishActions();
  });
}

void SocialMedia::LoginSuccess() {
  SocialMedia* social = Instance();
  if (!social) return;
  // Taken out first: an action may wait for a login of its own.
  std::function<void()> action = std::move(social->afterLoginAction);
  social->afterLoginAction = {};
  // With both present only the share is retried; the action has already been taken out and is
  // lost.
  if (social->pendingShare) {
    // A copy, so the share stays valid for TryShare even if pendingShare changes during the call.
    const Share share = *social->pendingShare;
    TryShare(share, share.shareType);
  } else if (action) {
    action();
  }
}

void SocialMedia::LoginFailed(const platform::SocialError& /*error*/) {
  SocialMedia* social = Instance();
  if (!social) return;
  social->loggedIn[Index(SocialNetwork::Facebook)] = false;
  // A share waiting for this login is given up: no share runs any more.
  if (social->pendingShare && social->pendingShare->shareType == SocialNetwork::Facebook && !social->postInFlight)
    social->isSharing = false;
  social->pendingShare.reset();
  // Cleared so that a later successful login does not run an action whose own login failed.
  social->afterLoginAction = {};
}

// The callback runs only with a non-empty name. After an error or a nameless profile it is not
// called at all, so nothing should wait on it.
void SocialMedia::GetFBName(std::function<void(const std::string& name)> callback) {
  Client().GetProfile([callback = std::move(callback)](const std::optional<platform::SocialError>& error,
                                                        const std::optional<platform::SocialProfile>& profile) {
    if (error) return;
    if (!profile || profile->name.empty()) {
      Debug::LogWarning(std::string(kTag) + "the profile came without a name; dropped");
      return;
    }
    if (callback) callback(profile->name);
  });
}

bool SocialMedia::GetSocialPromoStatus() {
  // Also false while no instance exists.
  const SocialMedia* social = Instance();
  return social && social->socialPromoActive;
}
