/*
 * Shows progress as a centred row of boxes and remembers how many are ticked. Set decides which
 * boxes and marks are seen and stores checkedCount, which AnimateForNext later uses as the index
 * of the box to animate.
 */
#include "map/pages/checkbox_group.h"

#include <algorithm>
#include <string>

#include "core/debug.h"

void CheckboxGroup::Set(int32_t total, int32_t checked) {
  const auto boxCount = static_cast<int32_t>(checkboxes.size());
  const auto markCount = static_cast<int32_t>(checkmarks.size());
  if (total > boxCount || checked > markCount || total < 0 || checked < 0)
    Debug::LogWarning("[CheckboxGroup] " + std::to_string(total) + " boxes with " + std::to_string(checked) +
                      " ticked asked of a group of " + std::to_string(boxCount) + " boxes and " +
                      std::to_string(markCount) + " marks; showing what it has");
  total = std::clamp(total, 0, boxCount);
  checked = std::clamp(checked, 0, markCount);
  checkedCount = checked;
  // Half the row's span to the left, so the row stays centred: 3 boxes 90 apart stand at -90, 0
  // and 90. The max keeps the start at 0 for an empty row.
  const float rowStart = -static_cast<float>(std::max(total - 1, 0)) * checkmarkWidth / 2;
  for (int32_t i = 0; i < boxCount; ++i) {
    engine::GameObject* box = checkboxes[static_cast<size_t>(i)].Get();
    if (!box) continue;
    box->SetActive(i < total);
    if (i < total) box->transform().SetLocalPosition({rowStart + static_cast<float>(i) * checkmarkWidth, 0, 0});
  }
  for (int32_t i = 0; i < markCount; ++i)
    if (engine::SpriteDisplay* mark = checkmarks[static_cast<size_t>(i)].Get()) mark->SetEnabled(i < checked);
}

// The box is chosen when the delay ends, so a Set made in between changes which one plays.
void CheckboxGroup::AnimateForNextIn(float delay) { Invoke(METHOD_NAME(CheckboxGroup, AnimateForNext), delay); }

void CheckboxGroup::AnimateForNext() {
  // With 2 ticked, index 2 is the third box, the first unticked one. When the count equals the
  // number of boxes, none is left to play.
  if (checkedCount < 0 || checkedCount >= static_cast<int32_t>(checkboxes.size()) || !animClip) return;
  engine::GameObject* box = checkboxes[static_cast<size_t>(checkedCount)].Get();
  if (!box) return;
  engine::ClipPlayer* player = box->GetComponent<engine::ClipPlayer>();
  if (!player) player = box->AddComponent<engine::ClipPlayer>();
  player->AddClip(animClip, animClip->name);
  player->clip = animClip;
  // The state is looked up by the clip's name, so the clip must be added first.
  if (engine::ClipState* state = player->State(animClip->name)) state->speed = 2;
  player->Play(animClip->name);
}
