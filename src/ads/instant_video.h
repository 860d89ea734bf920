#pragma once
// The video promotion: a button that slides in from off-screen to invite the
// player to a video, and out again. One per run, its parent kept through
// scene loads. It decides only when it is in: a press sends it out for the
// rest of the run, with no video and no reward (so the game builds it with
// no ad on offer, and it never invites to what it would not give).

#include <string_view>

#include "engine/animation/tween.h"
#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class GameObject;
}

class InstantVideo : public engine::Behaviour {
  CALLABLE_METHODS(InstantVideo, engine::Behaviour, PlayVideo)

 public:
  static constexpr std::string_view typeName = "InstantVideo";
  static constexpr std::string_view kTargetAnchor = "TargetAnchor";
  static constexpr float kSlideSeconds = 1.0f;

  // The widget of this run, set when it is made.
  static inline engine::Ref<InstantVideo> instance;

  // From the resting (hidden) place to the shown one, in the parent's space.
  float xMoveOffset = 0;
  float yMoveOffset = 0;
  bool canShow = false;
  bool hasAd = false;
  // The last slide that ended: true after sliding in.
  bool shown = false;
  bool isMoving = false;

  // The loading scene allows it at the end of the start-up; before any
  // widget exists it does nothing.
  static void CanShowPromo(bool allowed);

  void Refresh();
  void SetCanShow(bool allowed);
  void SetHasAd(bool available);
  void Show();
  void Hide(bool immediate);
  // The button's press.
  void PlayVideo();
  // Where a slide ends.
  void SetVisibleState(bool visible);
  void HandleShowResult(bool /*result*/) {}

  engine::Vector3 HomePosition() const { return homePosition; }
  engine::GameObject* TargetAnchor() const { return targetAnchor.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Vector3 homePosition;
  engine::Ref<engine::GameObject> targetAnchor;
  bool showRequested = false;
};
