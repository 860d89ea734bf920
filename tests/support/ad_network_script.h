#pragma once
// What the tests of the screens that offer ads script of the ad network: a
// kind loaded (the library's ready flags, as the network's load message sets
// them), how many shows the plug-in was asked for, and the player closing the
// shown ad's card.

#include <cstddef>
#include <string_view>

#include "ads/mopub.h"
#include "engine/world/game_object.h"
#include "platform/services/ad_plugin.h"

namespace ad_script {

inline platform::StandInAdPlugin& Plugin() {
  platform::StandInAdPlugin* plugin = platform::StandInAdPlugin::Installed();
  return plugin ? *plugin : platform::StandInAdPlugin::Install();
}

namespace detail {
// Loaded now, and so it stays: the network's load message follows any
// failure already on its way, and the next loads succeed (or fail) too.
inline void Loaded(bool& flag, platform::AdLoadAnswer& answer, const char* message, bool loaded) {
  flag = loaded;
  answer = loaded ? platform::AdLoadAnswer::Load : platform::AdLoadAnswer::Fail;
  if (loaded && engine::GameObject::Find(platform::AdPlugin::kReceiverObject)) Plugin().Send(message, "");
}
}  // namespace detail

inline void InterstitialLoaded(bool loaded = true) {
  detail::Loaded(Orvik::MoPubLib::MoPub::_isInterstitialReady, Plugin().interstitialAnswer, "onInterstitialLoaded",
                 loaded);
}
inline void VideoLoaded(bool loaded = true) {
  detail::Loaded(Orvik::MoPubLib::MoPub::_isVideoInterstitialReady, Plugin().videoAnswer, "onRewardedVideoLoaded",
                 loaded);
}
inline size_t InterstitialsShown() { return Plugin().calls.Count("showInterstitialAd"); }
inline size_t VideosShown() { return Plugin().calls.Count("showRewardedVideo"); }
// The player clicks the card away; its messages arrive two frames later.
inline void CloseAd() { Plugin().CloseShownAd(); }

}  // namespace ad_script
