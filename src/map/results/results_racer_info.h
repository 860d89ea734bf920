#pragma once
// One racer's panel on the results screen: the badge, the total time (it
// counts up from zero), the finish speed, the times to 60 and 100 mph, and
// the winner's or loser's plate. The time and stats groups slide out from
// behind a divider line (their materials hide what lies beyond it).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "map/results/racer_info_badge.h"
#include "text/string_label.h"

class ResultsRacerInfo : public engine::Behaviour {
 public:
  static constexpr const char* kNoTime = "--.---";
  // A time to 60 or 100 with its unit, in the player's language.
  static constexpr const char* kSecondsId = "results_seconds";
  static constexpr const char* kWinnerId = "results_winner";
  static constexpr const char* kLoserId = "results_loser";

  void SetRacer(const std::string& name, const std::string& carName, int32_t rating, int32_t tier);
  void SetMultiplayerAvatar(const std::shared_ptr<engine::Texture>& texture);
  void SetCriminal(int32_t index);
  void SetPolice();
  void SetBoss(engine::GameObject& boss);
  void SetBoss(std::shared_ptr<engine::Sprite> sprite);
  void SetRaceResult(bool won, int32_t totalTimeMillis, float finishSpeed, std::optional<int32_t> timeTo60,
                     std::optional<int32_t> timeTo100);
  // The entrance after delay seconds.
  void StartAnimation(float delay);
  // Takes the groups' places from where they stand.
  void Init();
  void UpdateCutoffThreshold();
  void SetResultAlpha(float alpha);
  // The total time in its two-digit form.
  void SetTime(int32_t millis);
  void SetActive(bool active) { gameObject().SetActive(active); }

  engine::Ref<RacerInfoBadge> infoBadge;
  engine::Ref<engine::TextLabel> totalTimeDisplay;
  engine::Ref<engine::TextLabel> finishSpeedDisplay;
  engine::Ref<engine::TextLabel> timeTo60Display;
  engine::Ref<engine::TextLabel> timeTo100Display;
  std::vector<engine::Ref<engine::Renderer>> labelRenderers;
  engine::Ref<engine::SpriteDisplay> clockPic;
  engine::Ref<engine::SpriteDisplay> resultPlate;
  // The plate's word: the winner's or the loser's.
  engine::Ref<StringLabel> resultWordDisplay;
  std::shared_ptr<engine::Sprite> winnerPlateSprite;
  std::shared_ptr<engine::Sprite> loserPlateSprite;
  engine::Ref<engine::Transform> divider;
  engine::Ref<engine::Transform> timeGroup;
  engine::Ref<engine::Transform> statsGroup;
  engine::Ref<engine::Transform> resultGroup;

  engine::Vector3 timeGroupPosition;
  engine::Vector3 statsGroupPosition;
  engine::Vector3 resultGroupScale = engine::Vector3::One();
  int32_t totalTime = 0;
};
