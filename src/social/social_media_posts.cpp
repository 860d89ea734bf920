// The rewarded Twitter post and the follow.

#include <charconv>

#include "core/debug.h"
#include "core/i_popup_service.h"
#include "engine/assets/preferences.h"
#include "platform/network/link_opener.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "services/connectivity.h"
#include "social/social_media.h"

// Gives the stored time only if the whole text is a number from 0 to kMaxTicks. With "12x"
// from_chars stops at the x, so at differs from end and the text counts as no post.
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
  // Without a stored post the answer is false. A post exactly kTweetWaitTicks old still counts as
  // recent.
  return ticks && platform::LocalClock::LocalTicks() - *ticks <= kTweetWaitTicks;
}

bool SocialMedia::FollowedOnTwitter() { return engine::Preferences::GetInt(kFollowedKey, 0) != 0; }

void SocialMedia::TweetForFuel() {
  if (!Connectivity::IsInternetConnected()) {
    if (IPopupService* popups = IPopupService::Current()) popups->CreateNoNetPopup();
    return;
  }
  // Only a pending share for fuel ends the call here; a share of another kind does not.
  if (isSharing && pendingShare && pendingShare->kind == ShareKind::ShareForFuel) return;
  if (postInFlight || TweetedRecently()) return;
  // The old text must be read before the next line overwrites it. The new time is saved before the
  // share starts, so a second call in the meantime finds a recent post and returns.
  tweetTimeBefore = engine::Preferences::GetString(kPrevTweetKey, "");
  engine::Preferences::SetString(kPrevTweetKey, std::to_string(platform::LocalClock::LocalTicks()));
  engine::Preferences::Save();
  ShareList::UpdateShareParameters(ShareKind::ShareForFuel, std::vector<std::string>{BuildAddress(kDownloadLinkParameter)},
                                   {}, "0", "0");
  TryShare(ShareList::shares()[ShareKind::ShareForFuel], platform::SocialNetwork::Twitter);
}

void SocialMedia::FollowOnTwitter() {
  if (!Connectivity::IsInternetConnected()) {
    if (IPopupService* popups = IPopupService::Current()) popups->CreateNoNetPopup();
    return;
  }
  // The flag makes this a single payment: once it is set, neither the page nor the fuel comes
  // again from here.
  if (FollowedOnTwitter()) return;
  // The follow cannot be checked: the fuel is paid once the page is open.
  const std::string page = BuildAddress(kFollowPageParameter);
  // Without an address nothing opens, so the offer is not used up and no fuel is paid.
  if (page.empty()) return;
  platform::LinkOpener::Current().OpenURL(page);
  // The offer used up and its fuel reach the disk together.
  SaveManager::Booking booking;
  engine::Preferences::SetInt(kFollowedKey, 1);
  engine::Preferences::Save();
  PlayerData::AddFuel(kFollowFuel);
}
