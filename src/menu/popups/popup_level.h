#pragma once
// The full-screen celebration of a new level, placed in the menu scene and
// shown by the menu controller after it awards a pending level: the old and
// the new level, the level's premium reward collected with a button, and a
// share of the level-up. Not a popup of the popup stack; it takes the back
// key itself, which closes it without the reward. Its entrance animation
// calls back at marked moments (sounds, the buttons sliding in, the badge
// starting to pulse).

#include <cstdint>
#include <memory>

#include "content/player_level_data.h"
#include "core/escape_backable.h"
#include "engine/animation/tween.h"
#include "engine/assets/material.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class PopupLevel : public engine::Behaviour, public IEscapeBackable {
  CALLABLE_METHODS(PopupLevel, engine::Behaviour, CollectRewardAction, ShareAction, PlaySound1, PlaySound2,
                   PlaySound3, PlayParticles, AnimEnded, StartMovingLevelUp)

 public:
  static constexpr float kButtonDrop = 200;
  static constexpr float kGlowTurnSeconds = 5;

  // Comes up for the new level with that level's data.
  void Show(int32_t newLevel, const PlayerLevelData& data);
  void CollectRewardAction() { CollectReward(); }
  void CollectReward();
  void ShareAction();
  void EscapeButtonAction() override { Close(); }
  void Close();
  void SetActive(bool active) { gameObject().SetActive(active); }

  // The entrance animation's moments.
  void PlaySound1();
  void PlaySound2();
  void PlaySound3();
  void PlayParticles() {}
  void AnimEnded();
  void StartMovingLevelUp();

  int32_t reward = 0;
  engine::Ref<engine::Transform> glow;
  engine::Ref<engine::Transform> levelLabel;
  engine::Ref<engine::SpriteDisplay> iconPic;
  engine::Ref<engine::TextLabel> oldLevelDisplay;
  engine::Ref<engine::TextLabel> newLevelDisplay;
  engine::Ref<engine::TextLabel> rewardDisplay;
  std::shared_ptr<engine::Material> textCutoffMat;
  std::shared_ptr<engine::Material> iconMaterial;
  engine::Ref<engine::Transform> botCutoffPoint;
  engine::Ref<engine::Transform> topCutoffPoint;
  engine::Vector3 labelScale = engine::Vector3::One();
  engine::Ref<engine::Transform> buttonGroup;
  engine::Vector3 buttonGroupPosition;
  int32_t level = 0;
  bool shared = false;
  int timesShown = 0;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::TweenPtr pulse;
};
