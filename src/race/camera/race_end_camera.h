#pragma once
// The authored camera rig at the finish line. Its clip is scrubbed by the
// measured car's distance to the finish point, so the shot plays forward as
// the car crosses: the pose at timeMin while the car is minDistance or more
// before the point, timeMid on it, timeEnd maxDistance or more past it. While
// the rig is on it holds the engine's time scale at its own value (the end
// slow motion), and it can fade or flash the HUD.
//
// Holding the time scale never undoes someone else's decision: a time stop
// (a pause or a tutorial prompt, time scale 0) is left alone and slow motion
// comes back once time runs again at 1; any other change the rig did not
// make (the finish overlay putting time back to normal) ends the hold for
// good.

#include <string>

#include "engine/animation/animation.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class IRaceScreen;

class RaceEndCamera : public engine::Behaviour {
 public:
  CALLABLE_METHODS(RaceEndCamera, engine::Behaviour, ForceTimescale)

  static constexpr float SlowMotionTimeScale = 0.1733f;

  // The rig's object on or off.
  void SetActive(bool active);
  bool IsActive() const;
  // The finish point's z minus the transform's z, clamped to
  // −minDistance..maxDistance: negative before the point.
  float GetDistance(const engine::Transform& measured) const;
  void FadeOut(float seconds);
  void Flash(float seconds);
  // Holds the end slow motion from now on.
  void ForceTimescale();

  // Set on the scene.
  engine::Ref<engine::ClipPlayer> anim;
  std::string clipName;
  // World units before and past the finish point, both above 0.
  float minDistance = 1;
  float maxDistance = 1;
  float timeMin = 0;
  float timeMid = 0;
  float timeEnd = 0;
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Transform> opponent;
  engine::Ref<engine::Transform> end;
  float endOffset = 0;
  bool playerOnly = false;
  // The car measured, chosen at the first step.
  engine::Ref<engine::Transform> endTarget;
  float gapBlend = 0;
  // Held while the rig is on.
  float timeScale = 1;
  // Found at start unless set.
  engine::Ref<IRaceScreen> ui;
  bool playFade = false;
  float fadeTime = 0;
  bool fadeStarted = false;

  // The time scale the rig wrote last, whether a time stop was seen since,
  // and whether someone else has taken the time scale over.
  float writtenTimeScale = 0;
  bool wroteTimeScale = false;
  bool timeStopSeen = false;
  bool timeScaleReleased = false;

 protected:
  void Start() override;

 private:
  void Update() override;
  void LateUpdate() override;
  void Step();
  void HoldTimeScale();
};
