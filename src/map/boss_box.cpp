#include "map/boss_box.h"

#include <algorithm>

#include "core/debug.h"
#include "engine/animation/ease.h"
#include "engine/animation/tweens.h"

namespace {

void ScalePicture(const engine::Ref<engine::SpriteDisplay>& picture, float scale) {
  if (engine::SpriteDisplay* live = picture.Get()) live->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace

void BossBox::Active() { ScalePicture(spriteBoss, kActiveScale); }

void BossBox::Deactive() { ScalePicture(spriteBoss, kInactiveScale); }

void BossBox::SetSteps(int32_t total, int32_t checked) {
  const auto boxes = static_cast<int32_t>(stepBoxes.size());
  if (total > boxes || checked > total) Debug::Log("[BossBox] " + std::to_string(checked) + " of " +
                                                   std::to_string(total) + " steps shown in " + std::to_string(boxes));
  total = std::clamp(total, 0, boxes);
  checked = std::clamp(checked, 0, total);
  checkedSteps = checked;
  const float left = -0.5f * stepSpacing * static_cast<float>(total - 1);
  for (int32_t i = 0; i < boxes; ++i) {
    engine::GameObject* box = stepBoxes[static_cast<size_t>(i)].Get();
    if (!box) continue;
    box->SetActive(i < total);
    engine::Vector3 at = box->transform().localPosition();
    at.x = left + stepSpacing * static_cast<float>(i);
    box->transform().SetLocalPosition(at);
    if (static_cast<size_t>(i) < stepMarks.size())
      if (engine::SpriteDisplay* mark = stepMarks[static_cast<size_t>(i)].Get()) mark->SetEnabled(i < checked);
  }
}

void BossBox::AnimateNextStep(float delay) { Invoke(METHOD_NAME(BossBox, PulseNextStep), delay); }

void BossBox::PulseNextStep() {
  if (static_cast<size_t>(checkedSteps) >= stepBoxes.size()) return;
  engine::GameObject* box = stepBoxes[static_cast<size_t>(checkedSteps)].Get();
  if (!box || !box->activeSelf()) return;
  pulsedStep = box;
  engine::Tweens::PunchScale(box->transform(), {0.4f, 0.4f, 0}, 0.5f)->SetOwner(*this);
  if (static_cast<size_t>(checkedSteps) < stepMarks.size())
    if (engine::SpriteDisplay* mark = stepMarks[static_cast<size_t>(checkedSteps)].Get()) mark->SetEnabled(true);
}
