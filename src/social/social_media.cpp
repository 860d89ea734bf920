#include "social/social_media.h"

#include <charconv>

#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/world/game_object.h"
#include "engine/world/resettable_static.h"
#include "menu/tutorial/tutorial_manager.h"
#include "platform/link_opener.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "services/connectivity.h"
#include "social/social_event_listener.h"

namespace {

using platform::SocialNetwork;

struct State {
  bool initialised = false;
  engine::Ref<SocialMedia> instance;
};

State& S() { return engine::ResettableStatic<SocialMedia, State>(); }

size_t Index(SocialNetwork network) { return network == SocialNetwork::Twitter ? 1 : 0; }

}  // namespace

void SocialMedia::Init() {
  State& state = S();
  if (state.initialised) return;
  state.initialised = true;
  engine::Transform* anchor = &PersistentAnchor::Get();
  SocialMedia* social = CreationHelper::SpawnScriptInstance<SocialMedia>(anchor);
  if (!social) return;
  state.instance = social;
  FBEventListener* facebook = CreationHelper::SpawnScriptInstance<FBEventListener>(anchor);
  TWEventListener* twitter = CreationHelper::SpawnScriptInstance<TWEventListener>(anchor);
  social->Connect(SocialNetwork::Facebook, facebook ? &facebook->gameObject() : nullptr);
  social->Connect(SocialNetwork::Twitter, twitter ? &twitter->gameObject() : nullptr);
  engine::Preferences::SetInt(kCanAddDonorKey, 0);
  platform::SocialNetworkClient& client = platform::SocialNetworkClient::Current();
  for (SocialNetwork network : {SocialNetwork::Facebook, SocialNetwork::Twitter}) {
    client.Init(network);
    if (client.IsSessionValid(network)) social->LoginFinished(network, true);
  }
}

SocialMedia* SocialMedia::Instance() { return S().instance.Get(); }

bool SocialMedia::IsLoggedIn(SocialNetwork network) const { return loggedIn[Index(network)]; }

void SocialMedia::Connect(SocialNetwork network, engine::GameObject* relay) {
  SocialEventListener* listener = relay ? relay->GetComponent<SocialEventListener>() : nullptr;
  if (!listener) return;
  engine::Ref<SocialMedia> self(this);
  subscriptions.push_back(listener->LoginFinished.Subscribe([self, network](bool success) {
    if (self) self->LoginFinished(network, success);
  }));
  subscriptions.push_back(listener->ShareFinished.Subscribe([self](bool success) {
    if (self) self->lastShareSucceeded = success;
  }));
  subscriptions.push_back(listener->DialogFinished.Subscribe([self](bool success) {
    if (self) self->lastDialogSucceeded = success;
  }));
}

void SocialMedia::LoginFinished(SocialNetwork network, bool success) { loggedIn[Index(network)] = success; }

void SocialMedia::LoginToFb(std::function<void()> followUp) {
  engine::Ref<SocialMedia> self(this);
  platform::SocialNetworkClient::Current().Login(SocialNetwork::Facebook, [self, followUp](bool success) {
    if (!self) return;
    self->LoginFinished(SocialNetwork::Facebook, success);
    if (!success) return;
    platform::SocialNetworkClient::SessionOpened.Fire();
    if (followUp) followUp();
  });
}

void SocialMedia::TryShare(const Share& share, SocialNetwork network) {
  SocialMedia* social = Instance();
  if (!social) return;
  social->pendingShare = share;
  social->pendingShare->shareType = network;
  if (social->IsLoggedIn(network)) {
    social->Post();
    return;
  }
  engine::Ref<SocialMedia> self(social);
  if (network == SocialNetwork::Facebook)
    social->LoginToFb([self] {
      if (self) self->Post();
    });
}

void SocialMedia::Post() {
  if (!pendingShare) return;
  const ShareKind kind = pendingShare->kind;
  if (kind == ShareKind::ShareForFuel || kind == ShareKind::LevelUp || kind == ShareKind::RaceWon)
    postedShares.push_back(*pendingShare);
}

void SocialMedia::GetFBName(std::function<void(const std::string& name)> callback) {
  if (!IsLoggedIn(SocialNetwork::Facebook)) return;
  platform::SocialNetworkClient::Current().GetUserName([callback](std::string name) {
    if (callback && !name.empty()) callback(name);
  });
}

bool SocialMedia::IsNewNotificationCenterNotif() const {
  return Connectivity::IsInternetConnected() && TutorialManager::Instance().IsDone() && !notificationCenterShownToday &&
         (!requests.empty() || !gifts.empty());
}

std::optional<int64_t> SocialMedia::PrevTweetTicks() {
  const std::string text = engine::Preferences::GetString(kPrevTweetKey, "");
  if (text.empty()) return std::nullopt;
  int64_t ticks = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, ticks);
  if (error != std::errc() || at != end || ticks < 0 || ticks > platform::LocalClock::kMaxTicks) {
    Debug::LogWarning("[SocialMedia] \"" + std::string(kPrevTweetKey) + "\" holds \"" + text +
                      "\", no date-time; read as no post");
    return std::nullopt;
  }
  return ticks;
}

bool SocialMedia::TweetedRecently() {
  const std::optional<int64_t> ticks = PrevTweetTicks();
  return ticks && platform::LocalClock::LocalTicks() - *ticks <= kTweetWaitTicks;
}

bool SocialMedia::FollowedOnTwitter() { return engine::Preferences::GetInt(kFollowedKey, 0) != 0; }

void SocialMedia::TweetForFuel() {
  if (!Connectivity::IsInternetConnected() || TweetedRecently()) return;
  engine::Preferences::SetString(kPrevTweetKey, std::to_string(platform::LocalClock::LocalTicks()));
  engine::Preferences::Save();
  ShareList::UpdateShareParameters(ShareKind::ShareForFuel, std::vector<std::string>{kDownloadLink}, {}, "0", "0");
  TryShare(ShareList::shares()[ShareKind::ShareForFuel], platform::SocialNetwork::Twitter);
}

void SocialMedia::FollowOnTwitter() {
  if (!Connectivity::IsInternetConnected() || FollowedOnTwitter()) return;
  // The offer used up and its fuel reach the disk together.
  SaveManager::Booking booking;
  engine::Preferences::SetInt(kFollowedKey, 1);
  engine::Preferences::Save();
  PlayerData::AddFuel(kFollowFuel);
  platform::LinkOpener::Current().OpenURL(kFollowPage);
}
