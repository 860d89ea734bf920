/*
 * Fills one racer's panel and plays its entrance. The setters pass their values straight to the
 * badge and the displays, while SetRaceResult also keeps the total time, which StartAnimation
 * later counts up to; the result therefore has to be set before the entrance starts.
 * StartAnimation records where the groups rest, moves them away and tweens them back under the
 * tween id shared with the reward rows. References that are not set are skipped, so a panel may
 * lack some of its parts.
 */
#include "map/results/results_racer_info.h"

#include <utility>

#include "core/composite_format.h"
#include "core/device/renderer_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/render/draw_tweens.h"
#include "map/results/results_reward.h"
#include "text/format_helper.h"
#include "text/string_manager.h"

namespace {

// In local units: the time group starts this far below its resting place, the stats group this far
// above.
constexpr float kGroupDrop = 100;

std::string TimeOrNone(const std::optional<int32_t>& millis) {
  if (!millis) return ResultsRacerInfo::kNoTime;
  return StringManager::Get(ResultsRacerInfo::kSecondsId, FormatHelper::FormatTimeMillis(*millis, false));
}

// Ignores a null renderer, so UpdateCutoffThreshold can pass its references on unchecked.
void SetCutoff(engine::Renderer* renderer, float y) {
  if (renderer) renderer->material()->SetFloat("_CutoffY", y);
}

// A text mesh's material, when its object draws through one.
void SetCutoff(const engine::TextLabel* text, float y) {
  if (text) SetCutoff(text->gameObject().GetComponent<engine::Renderer>(), y);
}

}  // namespace

void ResultsRacerInfo::SetRacer(const std::string& name, const std::string& carName, int32_t rating, int32_t tier) {
  if (RacerInfoBadge* badge = infoBadge.Get()) badge->Set(name, carName, rating, tier);
}

void ResultsRacerInfo::SetMultiplayerAvatar(const std::shared_ptr<engine::Texture>& texture) {
  if (RacerInfoBadge* badge = infoBadge.Get()) badge->SetForMultiplayer(texture);
}

void ResultsRacerInfo::SetCriminal(int32_t index) {
  if (RacerInfoBadge* badge = infoBadge.Get()) badge->SetForCriminal(index);
}

void ResultsRacerInfo::SetPolice() {
  if (RacerInfoBadge* badge = infoBadge.Get()) badge->SetForPolice();
}

void ResultsRacerInfo::SetBoss(engine::GameObject& boss) {
  if (RacerInfoBadge* badge = infoBadge.Get()) badge->SetForBoss(boss);
}

void ResultsRacerInfo::SetBoss(std::shared_ptr<engine::Sprite> sprite) {
  if (RacerInfoBadge* badge = infoBadge.Get()) badge->SetForBoss(std::move(sprite));
}

// The caller decides who won; the flag picks both the plate and its word, so the two agree. The
// speed is shown with two decimals, or as an empty text if formatting fails.
void ResultsRacerInfo::SetRaceResult(bool won, int32_t totalTimeMillis, float finishSpeed,
                                     std::optional<int32_t> timeTo60, std::optional<int32_t> timeTo100) {
  totalTime = totalTimeMillis;
  if (engine::TextLabel* text = totalTimeDisplay.Get()) text->SetText(FormatHelper::FormatTimeMillis(totalTime, false));
  if (engine::TextLabel* text = finishSpeedDisplay.Get())
    text->SetText(CompositeFormat::FormatValue(FormatArgument(finishSpeed), "F2", FormatHelper::numberFormatter)
                      .value_or(""));
  if (engine::TextLabel* text = timeTo60Display.Get()) text->SetText(TimeOrNone(timeTo60));
  if (engine::TextLabel* text = timeTo100Display.Get()) text->SetText(TimeOrNone(timeTo100));
  if (engine::SpriteDisplay* plate = resultPlate.Get()) plate->SetSprite(won ? winnerPlateSprite : loserPlateSprite);
  if (StringLabel* word = resultWordDisplay.Get()) word->RefreshWithId(won ? kWinnerId : kLoserId);
}

// Call it only while the groups stand at rest: whatever it reads becomes the end of the entrance.
// Called in the middle of a slide, it would record the displaced positions as the resting ones.
void ResultsRacerInfo::Init() {
  if (timeGroup) timeGroupPosition = timeGroup->localPosition();
  if (statsGroup) statsGroupPosition = statsGroup->localPosition();
  if (resultGroup) resultGroupScale = resultGroup->localScale();
  UpdateCutoffThreshold();
}

// Hands the divider's world height to the materials as a fixed number. They do not follow the
// divider, so a later move of it needs another call.
void ResultsRacerInfo::UpdateCutoffThreshold() {
  if (!divider) return;
  const float y = divider->position().y;
  SetCutoff(totalTimeDisplay.Get(), y);
  SetCutoff(clockPic.Get(), y);
  SetCutoff(finishSpeedDisplay.Get(), y);
  SetCutoff(timeTo60Display.Get(), y);
  SetCutoff(timeTo100Display.Get(), y);
  for (const engine::Ref<engine::Renderer>& renderer : labelRenderers) SetCutoff(renderer.Get(), y);
}

// Plate and word change together, so one tween can fade both.
void ResultsRacerInfo::SetResultAlpha(float alpha) {
  if (engine::SpriteDisplay* plate = resultPlate.Get()) RendererExtensions::SetSpriteAlpha(*plate, alpha);
  if (StringLabel* word = resultWordDisplay.Get()) word->SetAlpha(alpha);
}

void ResultsRacerInfo::SetTime(int32_t millis) {
  if (engine::TextLabel* text = totalTimeDisplay.Get()) text->SetText(FormatHelper::FormatTimeMillis(millis, true));
}

void ResultsRacerInfo::StartAnimation(float delay) {
  using engine::Tweens;
  const char* id = ResultsReward::kTweenId;
  // Has to come before anything below moves or scales the groups, since the tweens end at the
  // values it stores.
  Init();
  if (RacerInfoBadge* badge = infoBadge.Get()) badge->SetAlpha(0);
  if (divider)
    if (engine::Renderer* line = divider->gameObject().GetComponent<engine::Renderer>()) {
      // Made invisible now rather than when the fade begins; otherwise the line would show
      // throughout the delay.
      RendererExtensions::SetMaterialAlpha(*line, 0);
      engine::DrawTweens::Fade(*line, 1, 0.2f)->SetDelay(delay)->SetId(id);
    }
  if (engine::Transform* group = timeGroup.Get()) {
    // With a resting height of 40 the group is put at -60 at once and rises to 40 in 0.5 s. The
    // punch is appended, so it begins only after the group has arrived.
    engine::Vector3 below = timeGroupPosition;
    below.y -= kGroupDrop;
    group->SetLocalPosition(below);
    engine::SequencePtr sequence = Tweens::NewSequence();
    sequence->Append(Tweens::LocalMoveY(*group, timeGroupPosition.y, 0.5f))
        ->Append(Tweens::PunchScale(*group, {0.25f, 0.25f, 0.25f}, 0.5f, 0, 2));
    sequence->SetDelay(delay + 0.1f)->SetId(id)->SetOwner(*this);
  }
  // The count runs as a float, which holds whole numbers exactly up to 16777216, over four hours
  // in milliseconds, so a race time ends on its exact value. The cast drops fractions on the way.
  Tweens::Float(0, static_cast<float>(totalTime), 0.75f, [this](float ms) { SetTime(static_cast<int32_t>(ms)); })
      ->SetDelay(delay)
      ->SetId(id)
      ->SetOwner(*this);
  if (engine::Transform* group = statsGroup.Get()) {
    engine::Vector3 above = statsGroupPosition;
    above.y += kGroupDrop;
    group->SetLocalPosition(above);
    Tweens::LocalMoveY(*group, statsGroupPosition.y, 0.5f)->SetDelay(delay + 0.1f)->SetId(id);
  }
  if (engine::Transform* group = resultGroup.Get()) {
    // The plate starts at twice its size and invisible. For a delay of 3 it shrinks and fades in
    // from 3.5 to 3.75 s, then _Progress runs from 0 to 1 until 4.25 s.
    group->SetLocalScale(resultGroupScale * 2);
    SetResultAlpha(0);
    engine::SequencePtr sequence = Tweens::NewSequence();
    sequence->Append(Tweens::Scale(*group, resultGroupScale, 0.25f))
        ->Join(Tweens::Float(0, 1, 0.25f, [this](float a) { SetResultAlpha(a); }));
    if (engine::SpriteDisplay* plate = resultPlate.Get()) {
      // The callback holds a reference and tests it at each update instead of keeping the raw
      // pointer, which could outlive the plate.
      engine::Ref<engine::SpriteDisplay> shown(plate);
      sequence->Append(Tweens::Float(0, 1, 0.5f, [shown](float p) {
        if (shown) shown->material()->SetFloat("_Progress", p);
      }));
    }
    sequence->SetDelay(delay + 0.5f)->SetId(id)->SetOwner(*this);
  }
  if (RacerInfoBadge* badge = infoBadge.Get()) badge->StartAnimation(delay);
}
