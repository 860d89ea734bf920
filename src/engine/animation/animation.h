#pragma once
// Keyframed clips and the clip player (named clips played on one object).
//
// Where animation runs in the frame: step 3, after Update and the normal
// tweens, before the timed calls (Animations::Update, called by the frame).
// Every active and enabled clip player and animator advances there by the
// frame's delta (scaled, or unscaled when unscaledTime is set), in creation order.
//
// Clip time runs on without wrapping (a looping state's time keeps growing,
// so normalizedTime counts the passes); the pose is sampled at the wrapped
// time. Animation events fire once per pass when the play head passes their
// time, also several passes in one long frame; they call the named method on
// every behaviour of the player's object (CallByName), and one log line when
// none has it. Setting `time` directly jumps without firing events.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/world/component.h"

namespace engine {

class GameObject;

enum class PlaybackMode {
  Default,       // the clip's mode (a clip's Default is Once)
  Once,          // plays to the end, then stops and goes back to the start
  Loop,          // starts again at the end
  BackAndForth,  // forwards, then backwards, and so on
  HoldLastPose,  // holds the last pose and keeps playing
};

struct AnimationEvent {
  float time = 0;
  std::string methodName = {};
  std::optional<std::string> text = std::nullopt;
};

// The values a clip drove last, by property name (what tests read).
class AnimatedValues {
 public:
  void Set(std::string_view property, float value);
  bool Has(std::string_view property) const;
  float Get(std::string_view property, float fallback = 0) const;
  const std::vector<std::pair<std::string, float>>& All() const { return values; }

 private:
  std::vector<std::pair<std::string, float>> values;  // insertion order
};

// A transform channel driven by a curve, on the object or on a child by path.
enum class TransformChannel {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalEulerX,
  LocalEulerY,
  LocalEulerZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
};

class AnimationClip {
 public:
  // Applies a curve's value to the animated object.
  using CurveSetter = std::function<void(GameObject& owner, float value)>;
  struct Track {
    std::string property;
    AnimationCurve curve;
    CurveSetter setter;  // may be empty: a named float track, recorded only
  };

  AnimationClip() = default;
  explicit AnimationClip(std::string clipName, float clipLength = 0)
      : name(std::move(clipName)), explicitLength(clipLength) {}
  static std::shared_ptr<AnimationClip> Create(std::string clipName, float clipLength = 0) {
    return std::make_shared<AnimationClip>(std::move(clipName), clipLength);
  }

  std::string name;
  PlaybackMode playbackMode = PlaybackMode::Default;

  // The given length, or else the time of the last key or event.
  float length() const;
  void SetLength(float seconds) { explicitLength = seconds; }

  // A curve for a property; one with the same name is replaced.
  void SetCurve(std::string property, AnimationCurve curve, CurveSetter setter = {});
  // Property name: "localPosition.x" and so on, after "path:" for a child.
  void SetTransformCurve(std::string path, TransformChannel channel, AnimationCurve curve);
  void ClearCurves() { tracks.clear(); }
  // Kept in time order; events at the same time in the order added.
  void AddEvent(AnimationEvent event);
  const std::vector<Track>& curves() const { return tracks; }
  const std::vector<AnimationEvent>& events() const { return eventList; }

  // Applies every curve at `time` (already wrapped) to owner and records the values.
  void ApplyPose(GameObject& owner, float time, AnimatedValues* record = nullptr) const;

  // Events met moving the unwrapped play head from `from` to `to` in this
  // playback mode, in the order they are met. includeFrom: an event exactly at
  // `from` counts (a fresh start). fire returns false to stop.
  void ForEachEventPassed(double from, double to, PlaybackMode mode, bool includeFrom,
                          const std::function<bool(const AnimationEvent&)>& fire) const;
  // The time within the clip that an unwrapped time shows.
  float WrappedTime(double time, PlaybackMode mode) const;

 private:
  float explicitLength = 0;
  std::vector<Track> tracks;
  std::vector<AnimationEvent> eventList;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

// Calls an animation event on every behaviour of owner; logs when none has it.
void SendAnimationEvent(GameObject& owner, const AnimationEvent& event, std::string_view clipName);

// Base of the components that animation advances in the frame.
class AnimationDriver : public Behaviour {
 public:
  AnimationDriver();
  // Advance on unscaled time (keeps moving at time scale 0).
  bool unscaledTime = false;

 protected:
  friend class Animations;
  virtual void AdvanceAnimation(float deltaTime) = 0;
};

class Animations {
 public:
  // Called by the frame: advances every active and enabled driver.
  static void Update();
};

// The play state of one named clip on a player.
struct ClipState {
  std::string name;
  AnimationClipPtr clip;
  float speed = 1;
  float time = 0;  // unwrapped: keeps growing while a clip loops
  float weight = 1;
  bool enabled = false;  // playing
  PlaybackMode playbackMode = PlaybackMode::Default;

  float length() const { return clip ? clip->length() : 0; }
  float normalizedTime() const;
  void SetNormalizedTime(float value);

 private:
  friend class ClipPlayer;
  bool fresh = true;  // nothing played since it was started: events at the start time count
  // The play head in double precision, so long clips meet their events on the
  // right frame; `time` set from outside wins over it.
  double preciseTime = 0;
};

// Plays named clips on its object: one at a time (Play stops the others).
class ClipPlayer : public AnimationDriver {
 public:
  // The default clip, played by Play() and when the player starts.
  AnimationClipPtr clip;
  bool playAutomatically = true;
  PlaybackMode playbackMode = PlaybackMode::Default;

  // Under the clip's own name unless given one; a clip of the same name is replaced.
  void AddClip(AnimationClipPtr newClip, std::string name = {});
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states.size()); }
  // Null (and one log line) for an unknown name.
  ClipState* State(std::string_view name);
  const ClipState* State(std::string_view name) const;

  // Starts the named clip (from its start unless it is already playing, so a
  // time set just before plays on from there) and stops the others.
  // False (one log line) for an unknown name.
  bool Play();
  bool Play(std::string_view name);
  // No blending: the same as Play.
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  // Stops and goes back to the start.
  void Stop();
  void Stop(std::string_view name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // Applies the pose of every playing clip at its current time, now, without events.
  void Sample();

  const AnimatedValues& values() const { return sampled; }
  // Names of the clips played, in order (what tests read).
  const std::vector<std::string>& playLog() const { return plays; }

 protected:
  void Start() override;
  void AdvanceAnimation(float deltaTime) override;

 private:
  PlaybackMode ModeOf(const ClipState& state) const;
  void AdvanceState(ClipState& state, float deltaTime);

  std::vector<std::unique_ptr<ClipState>> states;
  AnimatedValues sampled;
  std::vector<std::string> plays;
};

}  // namespace engine
