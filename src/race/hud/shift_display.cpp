/*
 * Moves one of three banner groups along its local X with a tween sequence and counts the plays.
 * Play kills and clears each banner's sequence, puts all three back at their start, then sweeps
 * the one asked for. SetUp has to run before that, because Reset works from the rest scale it
 * takes.
 */
#include "race/hud/shift_display.h"

#include "engine/animation/ease.h"
#include "engine/animation/tweens.h"

void ShiftDisplay::Start() { SetUp(); }

void ShiftDisplay::SetUp() {
  // Both Start and Play come here, in either order. A second pass would read a width that Reset
  // has already doubled and keep it as the rest scale.
  if (setUp) return;
  setUp = true;
  for (ShiftDisplayData* data : {&early, &perfect, &late}) {
    if (engine::Transform* group = data->group.Get()) data->initialScale = group->localScale();
    Reset(*data);
  }
}

ShiftDisplay::ShiftDisplayData* ShiftDisplay::DataOf(Banner banner) {
  switch (banner) {
    case Banner::Early: return &early;
    case Banner::Perfect: return &perfect;
    case Banner::Late: return &late;
    case Banner::None: break;
  }
  return nullptr;
}

void ShiftDisplay::Reset(ShiftDisplayData& data) {
  engine::Transform* group = data.group.Get();
  if (!group) return;
  engine::Vector3 at = group->localPosition();
  at.x = tweenParams.startX;
  group->SetLocalPosition(at);
  const engine::Vector3 s = data.initialScale;
  group->SetLocalScale({2 * s.x, s.y, s.z});
}

void ShiftDisplay::Sweep(ShiftDisplayData& data) {
  engine::Transform* group = data.group.Get();
  if (!group) return;
  const TweenParams& p = tweenParams;
  const engine::Vector3 s = data.initialScale;
  data.seq = engine::Tweens::NewSequence();
  // With the defaults x runs 1000, 100, -100, -1000 in one-second legs, while the width shrinks
  // from double to rest and stretches again on the last.
  data.seq
      ->Append(
          engine::Tweens::LocalMoveX(*group, p.initialMoveTargetX, p.initialMoveTime)->SetEase(engine::Ease::OutSine))
      ->Join(engine::Tweens::Scale(*group, s, p.initialMoveTime)->SetEase(engine::Ease::OutSine))
      ->Append(engine::Tweens::LocalMoveX(*group, p.slowMoveTargetX, p.slowMoveTime)->SetEase(engine::Ease::Linear))
      ->Append(engine::Tweens::LocalMoveX(*group, -p.startX, p.endMoveTime)->SetEase(engine::Ease::InSine))
      ->Join(engine::Tweens::Scale(*group, {2 * s.x, s.y, s.z}, p.endMoveTime)->SetEase(engine::Ease::InSine));
}

void ShiftDisplay::Play(Banner banner) {
  SetUp();
  playing = banner;
  switch (banner) {
    case Banner::Early: ++earlyCount; break;
    case Banner::Perfect: ++perfectCount; break;
    case Banner::Late: ++lateCount; break;
    case Banner::None: break;
  }
  for (ShiftDisplayData* data : {&early, &perfect, &late}) {
    // Killed before Reset, or the old tween could go on moving the group.
    if (data->seq && data->seq->IsActive()) data->seq->Kill();
    data->seq = nullptr;
    Reset(*data);
  }
  if (ShiftDisplayData* data = DataOf(banner)) Sweep(*data);
}
