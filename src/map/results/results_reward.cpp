/*
 * Animates one reward row or sets it without motion. SetAnimated starts separate tweens for the
 * icon's roll, the count, the text's pop and the divider's fade. Each roll update goes through
 * RefreshIcon and each count update through UpdateCount to RefreshText, so the text is always
 * written from count. Set takes the direct way, writing count and the text at once.
 */
#include "map/results/results_reward.h"

#include <cmath>

#include "core/device/renderer_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/render/draw_tweens.h"
#include "text/format_helper.h"

namespace {

// In degrees and added to the icon's present rotation: 3 × 360 brings it back to the angle it
// started from.
constexpr float kTurns = 1080;
constexpr float kPopScale = 1.5f;

// A text mesh's material, when its object draws through one.
void SetCutoff(const engine::TextLabel* text, float x) {
  if (!text) return;
  if (engine::Renderer* renderer = text->gameObject().GetComponent<engine::Renderer>())
    renderer->material()->SetFloat("_CutoffX", x);
}

}  // namespace

// Call it while the row is at rest: the icon's present place and the text's present scale are
// taken as the end values.
void ResultsReward::SetAnimated(int32_t amount, float delay) {
  using engine::Tweens;
  engine::Transform* iconTransform = icon.Get();
  if (iconTransform) {
    const engine::Vector3 place = iconTransform->localPosition();
    // An icon resting at x = -200 with an offset of 600 starts at 400.
    iconTransform->SetLocalPosition({place.x + posOffset, place.y, place.z});
    if (engine::Renderer* line = divider.Get()) RendererExtensions::SetMaterialAlpha(*line, 0);
    const engine::Vector3 turn{0, 0, kTurns};
    engine::SequencePtr roll = Tweens::NewSequence();
    roll->Append(Tweens::LocalMove(*iconTransform, place, animationDuration))
        ->Join(Tweens::LocalRotate(*iconTransform, turn, animationDuration)->SetRelative());
    roll->SetDelay(delay)->SetId(kTweenId)->SetOwner(*this)->OnUpdate([this] { RefreshIcon(); });
    // Hidden from now on, not only once the roll starts: nothing shows
    // before the icon has passed it.
    RefreshIcon();
  }
  count = 0;
  RefreshText();

  // The count starts 0.5 s after the roll and ends with it. With a delay of 5.5 and a duration of
  // 1 the icon rolls from 5.5 to 6.5 s and the amount counts from 6 to 6.5 s. animationDuration
  // has to stay above 0.5.
  const float countTime = animationDuration - 0.5f;
  const float countStart = delay + 0.5f;
  Tweens::Float(0, static_cast<float>(amount), countTime, [this](float value) { UpdateCount(value); })
      ->SetDelay(countStart)
      ->SetId(kTweenId)
      ->SetOwner(*this);
  if (engine::TextLabel* text = rewardDisplay.Get()) {
    engine::Transform& shown = text->transform();
    const engine::Vector3 scale = shown.localScale();
    engine::SequencePtr pop = Tweens::NewSequence();
    // Three quarters of the count go to growing and one to shrinking back: 0.375 s and 0.125 s of
    // a 0.5 s count.
    pop->Append(Tweens::Scale(shown, scale * kPopScale, countTime * 0.75f))
        ->Append(Tweens::Scale(shown, scale, countTime * 0.25f));
    pop->SetDelay(countStart)->SetId(kTweenId)->SetOwner(*this);
  }
  if (engine::Renderer* line = divider.Get())
    engine::DrawTweens::Fade(*line, 1, 0.75f)->SetDelay(countStart)->SetId(kTweenId);
}

void ResultsReward::UpdateCount(float value) {
  count = value;
  RefreshText();
}

// Fractions are cut, not rounded, so 99.7 shows as 99 and the full amount appears only when count
// reaches it.
void ResultsReward::RefreshText() {
  if (engine::TextLabel* text = rewardDisplay.Get())
    text->SetText(FormatHelper::FormatNumber(static_cast<int64_t>(std::trunc(count))));
}

void ResultsReward::RefreshIcon() {
  const engine::Transform* iconTransform = icon.Get();
  if (!iconTransform) return;
  // The cut-off takes the world position, while the currency picture is compared by local
  // positions, which works only if it and the icon share a parent.
  const float x = iconTransform->position().x;
  SetCutoff(rewardDisplay.Get(), x);
  SetCutoff(label.Get(), x);
  if (engine::GameObject* currency = currencyIcon.Get())
    currency->SetActive(currency->transform().localPosition().x > iconTransform->localPosition().x);
}

void ResultsReward::Set(int32_t amount) {
  count = static_cast<float>(amount);
  RefreshText();
}

void ResultsReward::CompleteAnimation() {
  SetActive(true);
  RefreshText();
}
