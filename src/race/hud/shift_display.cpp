#include "race/hud/shift_display.h"

#include "engine/animation/ease.h"
#include "engine/animation/tweens.h"
#include "engine/assets/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"

void ShiftDisplay::Start() { SetUp(); }

void ShiftDisplay::SetUp() {
  if (setUp) return;
  setUp = true;
  for (ShiftDisplayData* data : {&early, &perfect, &late}) {
    data->tweenParams = tweenParams;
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
  SetShine(data, 0);
}

void ShiftDisplay::SetBlur(ShiftDisplayData& data, float v) {
  data.blur = v;
  auto alpha = [](engine::SpriteDisplay* sprite, float a) {
    if (!sprite) return;
    engine::Color c = sprite->color();
    c.a = a;
    sprite->SetColor(c);
  };
  alpha(data.blurredSprite.Get(), v);
  alpha(data.normalSprite.Get(), 1 - v);
}

void ShiftDisplay::SetShine(ShiftDisplayData& data, float progress) {
  data.shineProgress = progress;
  if (engine::SpriteDisplay* face = data.normalSprite.Get())
    if (const auto& material = face->sharedMaterial()) material->SetFloat(kProgress, progress);
  if (engine::Transform* shine = data.shine.Get()) {
    engine::Vector3 at = shine->localPosition();
    at.x = -data.shineReach + 2 * data.shineReach * progress;
    shine->SetLocalPosition(at);
    shine->gameObject().SetActive(progress > 0 && progress < 1);
  }
}

void ShiftDisplay::DisableParticles() {
  if (engine::ParticleSystem* burst = particles.Get()) burst->Stop();
}

void ShiftDisplay::Sweep(ShiftDisplayData& data) {
  engine::Transform* group = data.group.Get();
  if (!group) return;
  const TweenParams& p = data.tweenParams;
  const engine::Vector3 s = data.initialScale;
  ShiftDisplayData* banner = &data;
  auto blur = [banner](float v) { SetBlur(*banner, v); };
  auto shine = [banner](float v) { SetShine(*banner, v); };
  SetBlur(data, 1);
  data.seq = engine::Tweens::NewSequence();
  data.seq
      ->Append(
          engine::Tweens::LocalMoveX(*group, p.initialMoveTargetX, p.initialMoveTime)->SetEase(engine::Ease::OutSine))
      ->Join(engine::Tweens::Scale(*group, s, p.initialMoveTime)->SetEase(engine::Ease::OutSine))
      ->Insert(p.initialMoveBlurDelay,
               engine::Tweens::Float(1, 0, p.initialMoveTime - p.initialMoveBlurDelay, blur)
                   ->SetEase(engine::Ease::OutSine))
      ->Append(engine::Tweens::LocalMoveX(*group, p.slowMoveTargetX, p.slowMoveTime)->SetEase(engine::Ease::Linear))
      ->Join(engine::Tweens::Float(0, 1, p.slowMoveTime, shine)->SetEase(engine::Ease::Linear))
      ->Append(engine::Tweens::LocalMoveX(*group, -p.startX, p.endMoveTime)->SetEase(engine::Ease::InSine))
      ->Join(engine::Tweens::Scale(*group, {2 * s.x, s.y, s.z}, p.endMoveTime)->SetEase(engine::Ease::InSine))
      ->Join(engine::Tweens::Float(0, 1, p.endMoveTime, blur)->SetEase(engine::Ease::InSine));
  data.seq->SetTarget(group)->SetOwner(this);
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
    if (data->seq && data->seq->IsActive()) data->seq->Kill();
    data->seq = nullptr;
    Reset(*data);
  }
  if (ShiftDisplayData* data = DataOf(banner)) Sweep(*data);

  if (engine::ParticleSystem* burst = particles.Get()) {
    burst->Clear();
    burst->Play();
    CancelInvoke(METHOD_NAME(ShiftDisplay, DisableParticles));
    Invoke(METHOD_NAME(ShiftDisplay, DisableParticles), particleTime);
  }
}
