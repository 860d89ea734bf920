/*
 * Runs the countdown by timed steps: Play sets the counters, shows the first sprite and schedules
 * Tick, and each Tick either shows the next sprite and schedules itself again or ends the
 * countdown and calls the callback. Refresh derives the sprite from the steps left, so both
 * counters have to be set before it runs. The fading copies live apart from the countdown's own
 * object.
 */
#include "race/hud/race_countdown.h"

#include <string>

#include "engine/animation/tweens.h"
#include "engine/render/draw_tweens.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/object_copy.h"
#include "engine/world/transform.h"

void RaceCountdown::Play(std::function<void()> onDone) {
  gameObject().SetActive(true);
  countdownStep = 0;
  countdownSteps = static_cast<int32_t>(stepDelays.size());
  Refresh();
  onCountdownDone = std::move(onDone);
  if (stepDelays.empty()) {
    // With no delays nothing is scheduled, so the callback runs inside this call.
    Tick();
    return;
  }
  Invoke(METHOD_NAME(RaceCountdown, Tick), stepDelays[0]);
}

bool RaceCountdown::IsPlaying() const { return IsInvoking(METHOD_NAME(RaceCountdown, Tick)); }

void RaceCountdown::Tick() {
  // With three delays the sprites shown are 3 from Play, then 2, 1 and, after the object is
  // hidden, 0: hence one sprite more than there are delays.
  ++countdownStep;
  if (countdownStep < countdownSteps) {
    Refresh();
    Invoke(METHOD_NAME(RaceCountdown, Tick), stepDelays[static_cast<size_t>(countdownStep)]);
    return;
  }
  CancelInvoke();
  gameObject().SetActive(false);
  Refresh();
  // Cleared before the call, so a callback that plays the countdown again keeps its own.
  std::function<void()> done = std::move(onCountdownDone);
  onCountdownDone = nullptr;
  if (done) done();
}

void RaceCountdown::Refresh() {
  engine::SpriteDisplay* shown = display.Get();
  if (!shown) return;
  const int32_t index = countdownSteps - countdownStep;
  if (index < 0 || index >= static_cast<int32_t>(countSprites.size())) {
    engine::Log::Warning("RaceCountdown: no sprite for " + std::to_string(index) + " steps to go");
    return;
  }
  const std::shared_ptr<engine::Sprite>& sprite = countSprites[static_cast<size_t>(index)];
  shown->SetSprite(sprite);
  if (engine::TextLabel* label = caption.Get()) label->SetText(sprite ? sprite->name : std::string());

  // The pop: a copy at the scene root that grows and fades, then goes.
  engine::GameObject* copy = engine::Instantiate(shown->gameObject());
  if (!copy) return;
  copy->SetActive(true);
  copy->transform().SetPosition(shown->transform().position());
  copy->transform().SetRotation(shown->transform().rotation());
  // The copy has no parent, so the world scale becomes its local scale and it starts at the size
  // of the original.
  copy->transform().SetLocalScale(shown->transform().worldScale());
  engine::SpriteDisplay* popped = copy->GetComponent<engine::SpriteDisplay>();
  engine::Tweens::Scale(copy->transform(), copy->transform().localScale() * kPopScale, kPopSeconds);
  if (popped) {
    engine::Color start = popped->color();
    start.a = 1;
    popped->SetColor(start);
    engine::DrawTweens::Fade(*popped, 0, kPopSeconds)->OnComplete([copy = engine::Ref<engine::GameObject>(copy)] {
      if (copy) engine::Destroy(copy.Get());
    });
  }
  if (engine::TextLabel* text = copy->GetComponentInChildren<engine::TextLabel>()) {
    engine::DrawTweens::Fade(*text, 0, kPopSeconds);
  }
}
