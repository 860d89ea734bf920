#pragma once
// The ad library's sample loader: loads "MenuSceneExample", waits at most
// 20 s for the entry interstitial, shows it, and removes itself once it is
// over. A developer's tool; the game's own loader is map/loader.h.

#include <string_view>

#include "ads/loader_base.h"
#include "devtools/development_build.h"

class LoaderExample : public Orvik::MoPubLib::LoaderBase<LoaderExample> {
 public:
  static constexpr std::string_view kMenuScene = "MenuSceneExample";

  float entryAdTimeout = 20.0f;
  bool autoShowEntryInterstitial = true;

  void Autodestroy();

 protected:
  void Awake() override;
  void Start() override;
};
