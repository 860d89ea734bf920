#pragma once
// The race map's pages side by side: the list follows the finger within one
// page, changes the page by one when the swipe was long enough, settles on
// the current page by a fifth of the way each frame, and rolls slowly to a
// newly unlocked tier. Page i rests at end - elementWidth × i.

#include <cstdint>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/math/vector2.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "map/pages/i_map_pane_events.h"
#include "menu/widgets/horizontal_roller.h"

class MapTierList : public HorizontalRoller {
 public:
  static constexpr float SettleFactor = 0.2f;
  // Added to a swipe's length: a threshold of 100 or less turns every
  // release, a tap too, into a page change.
  static constexpr float TapAllowance = 100;

  void Pressed(engine::Vector2 pointer) override;
  void Dragged(engine::Vector2 pointer) override;
  void Released() override;
  // By one page; clamped at both ends without a report.
  void TierChanged(int step);
  void SlowRoll(int32_t index, float duration);
  void SlowRollMove(float value);
  void SlowRollEnd();
  void SnapToCurrentElement();
  void ForceCurrentElementIndex(int32_t index);
  void SetCurrentElement(int32_t index) { currentElementIndex = index; }
  float GetCurrentElementPosition() const;
  bool IsRolling() const;

  MapPaneLink control;
  std::vector<engine::Ref<engine::Transform>> tiers;
  engine::Vector2 pressPosition;
  int32_t currentElementIndex = 0;
  float elementWidth = 0;
  float changeTierThreshold = 150;

 protected:
  void Update() override;

 private:
  engine::TweenPtr roll;
};
