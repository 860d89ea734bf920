#pragma once
// A sequence: tweens, intervals and callbacks placed on one timeline and driven
// together. A tween added to a sequence stops being updated on its own (its
// delay becomes part of its place on the timeline; endless loops count once).
// The sequence's own ease reshapes its timeline and is linear unless set.
// Items are laid out before the sequence starts; additions after that, and
// additions to a sequence nested in another, are refused with a log line.
// Callbacks fire once per pass when the play head reaches their time, in
// either direction (backward yoyo passes too). Incremental loops of a sequence
// run like Restart loops: each pass starts from the children's start values.

#include <memory>

#include "engine/animation/tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  using SequencePtr = std::shared_ptr<Sequence>;

  // At the end of the timeline.
  SequencePtr Append(const TweenPtr& tween);
  // At the start time of the item appended, inserted or joined last.
  SequencePtr Join(const TweenPtr& tween);
  // At the start, moving everything else later by its length.
  SequencePtr Prepend(const TweenPtr& tween);
  SequencePtr Insert(float atTime, const TweenPtr& tween);
  SequencePtr AppendInterval(float seconds);
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(Callback callback);
  SequencePtr InsertCallback(float atTime, Callback callback);

  // The shared settings, returning the sequence for chaining.
  SequencePtr SetEase(Ease ease, float overshoot = EaseFunctions::kDefaultOvershoot);
  SequencePtr SetEase(AnimationCurve curve);
  SequencePtr SetDelay(float seconds);
  SequencePtr SetLoops(int loops, LoopType loopType = LoopType::Restart);
  SequencePtr SetId(TweenId id);
  SequencePtr SetTarget(const Object* target);
  SequencePtr SetOwner(const Behaviour* owner);
  SequencePtr SetOwner(const Behaviour& owner) { return SetOwner(&owner); }
  SequencePtr BindTo(const Object* owner);
  SequencePtr SetUnscaledTime(bool unscaledTime);
  SequencePtr SetLatePhase(bool late = true);
  SequencePtr SetKillOnComplete(bool killOnComplete);
  SequencePtr OnStart(Callback callback);
  SequencePtr OnUpdate(Callback callback);
  SequencePtr OnComplete(Callback callback);
  SequencePtr OnKill(Callback callback);

  int ItemCount() const { return static_cast<int>(items.size()); }

  // Made by Tweens::NewSequence.
  Sequence();
  ~Sequence() override;

 protected:
  void ApplyPass(int64_t pass, double from, double to, bool passStart, bool callbacks) override;
  void RewindState() override;
  void KillChildren() override;
  void Release() override;
  // Its own callbacks, and those of children that have no target or owner of their own.
  bool CallsOut() const override;

 private:
  struct Item {
    double start = 0;
    TweenPtr tween;     // or
    Callback callback;  // at `start`
  };

  SequencePtr Self();
  bool CanAdd(std::string_view what) const;
  bool Adopt(const TweenPtr& tween, std::string_view what);
  void Place(double start, Item item, bool prepend);
  void Shift(double by);
  // Drives one child to the sequence time `time`.
  void DriveChild(Tween& child, double start, double time, bool callbacks);
  // The timeline time at local time `local` of a pass (the sequence's ease applied).
  double TimelineAt(double local) const;

  std::vector<Item> items;
  double lastStart = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
