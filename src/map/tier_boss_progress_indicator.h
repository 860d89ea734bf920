#pragma once
// A tier's boss ladder as a strip of boxes, one per boss: the beaten ones,
// the current one enlarged with its steps, the locked ones after it, and the
// padlocks between them. Shown after a boss race (animated after a win) and,
// never animated, on the boss race's loading screen.

#include <cstdint>
#include <memory>
#include <vector>

#include "content/race_data.h"
#include "content/race_groups.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_display.h"
#include "engine/animation/tween.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "map/boss_box.h"

class TierBossProgressIndicator : public engine::Behaviour {
 public:
  CALLABLE_METHODS(TierBossProgressIndicator, engine::Behaviour, AnimateForNext, AnimateForNextBoss, AnimPadlock)

  // 200 pixels of a 768-high screen, in the strip's screen ten units high.
  static constexpr float kPadlockDrop = 200.0f * 10 / 768;

  // Every box for the group's bosses; the current one gets the completion's
  // steps and, with race data, the race's figures. Animated: the step just
  // won plays its animation after 1 s.
  void Setup(const BossRaceGroup& group, BossCompletion completion, const BossRaceData* raceData, bool animate);
  // AnimateForNext after `delay` seconds.
  void AnimateForNextAfter(float delay);
  void AnimateForNext();
  void AnimateForNextBoss();
  // At the padlock's fall: the padlock opened, the beaten boss's box
  // takes its beaten look and the next boss's box is lit.
  void AnimPadlock();
  void OpenNextBox();
  engine::TweenPtr GetCheckmarkAnim(float duration);

  // Set in the template.
  std::vector<engine::Ref<engine::SpriteDisplay>> tierBossPics;
  std::vector<engine::Ref<engine::SpriteDisplay>> checkmarks;
  std::vector<engine::Ref<engine::GameObject>> lockpads;
  engine::Ref<engine::ParticleSystem> lockParticles;
  int32_t currentBoss = 0;
  std::vector<engine::Ref<BossBox>> bossBoxes;
};
