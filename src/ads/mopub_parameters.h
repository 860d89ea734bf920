#pragma once
// The ad library's settings and its logger. The set-up writes the settings
// once; the logger writes a class tag before each line, and only while
// logsEnabled holds (this game leaves it off).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvik::MoPubLib {

struct Parameters {
  static inline int32_t adRotationCounter = 0;
  static inline std::string entryInterstitialAdUnitId;
  static inline std::string ingameInterstitialAdUnitId;
  static inline std::string rewardedVideoAdUnitId;
  static inline std::string phoneBannerAdUnitId;
  static inline std::string tabletBannerAdUnitId;
  // An entry interstitial that loads from now on is not announced.
  static inline bool disposeEntryInterstitial = false;
  static inline bool shouldWaitForAd = false;
  static inline std::function<void()> entryAdFinishedAction;
  static inline float entryAdTimeout = 0;
  static inline std::string menuSceneName;
  static inline bool disableVideo = false;
  static inline bool autoShowEntryInterstitial = false;
  static inline bool logsEnabled = false;
  static inline bool debugAdsEnabled = false;

  // What a new process starts with; every reset runs it.
  static void Clear();
};

class Logger {
 public:
  static void Log(std::string_view logTag, std::string_view message);
  static void LogWarning(std::string_view logTag, std::string_view message);
  static void LogError(std::string_view logTag, std::string_view message);
};

// The settings of one mediated network: text entries in the order added,
// "adVendor" first.
class MoPubMediationSetting {
 public:
  explicit MoPubMediationSetting(std::string adVendor) { Add("adVendor", std::move(adVendor)); }
  void Add(std::string key, std::string value) { entries.emplace_back(std::move(key), std::move(value)); }
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries; }

 private:
  std::vector<std::pair<std::string, std::string>> entries;
};

}  // namespace Orvik::MoPubLib
