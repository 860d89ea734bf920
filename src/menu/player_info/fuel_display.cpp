/*
 * Draws the fuel state on the gauge and plays the dip at a race start. SetFuel and SetUnlimited
 * each set every part the other changes, so they can follow one another in any order. The dip runs
 * on delayed tweens, and the front part's first move triggers AnimationRefreshVal when it ends.
 */
#include "menu/player_info/fuel_display.h"

#include <string>

#include "engine/animation/tweens.h"
#include "engine/render/particle_system.h"
#include "menu/displays/colored_bar.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "race/audio/menu_audio.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void FuelDisplay::SetBar(float mainPart, float secondary, float tertiary) {
  shown = {mainPart, secondary, tertiary};
  if (ColoredBar* segments = bar.Get()) segments->Set(mainPart, secondary, tertiary);
}

void FuelDisplay::SetFuel(int fuel, int tankSize) {
  // A tank size of zero or less draws an empty bar instead of dividing by it.
  const float fraction = tankSize > 0 ? static_cast<float>(fuel) / static_cast<float>(tankSize) : 0;
  // With a tank of 10, fuel 2 sets (0, 0, 0.2) and fuel 3 sets (0.3, 0, 0). The mark's limit is
  // one higher, so at 3 it shows beside a main-coloured bar.
  if (fuel < 3) {
    SetBar(0, 0, fraction);
  } else {
    SetBar(fraction, 0, 0);
  }
  if (engine::TextLabel* count = countDisplay.Get()) {
    count->SetText(std::to_string(fuel));
    count->gameObject().SetActive(true);
  }
  Show(infinityPic, false);
  Show(noFuelMark, fuel < 4);
  if (engine::SpriteDisplay* picture = mainPicture.Get()) picture->SetColor(noninfColor);
}

void FuelDisplay::SetUnlimited() {
  SetBar(1, 0, 0);
  if (engine::TextLabel* count = countDisplay.Get()) count->gameObject().SetActive(false);
  Show(infinityPic, true);
  Show(noFuelMark, false);
  if (engine::SpriteDisplay* picture = mainPicture.Get()) picture->SetColor(infColor);
}

void FuelDisplay::AnimateForFuelLoss() {
  engine::Transform* back = bg.Get();
  engine::Transform* front = main.Get();
  // Measured once only: a dip begun while an earlier one is still moving would take a lowered
  // position as the rest and leave the gauge there.
  if (!restTaken) {
    restTaken = true;
    if (back) bgRestY = back->localPosition().y;
    if (front) {
      mainRestY = front->localPosition().y;
      mainRestScale = front->localScale();
    }
  }
  if (back) {
    engine::Tweens::LocalMoveY(*back, bgRestY - kBackDip * dipScale, 0.2f);
    // The delay holds the return back until the dip is over: down in 0.2 s, then up from 0.5 s to
    // 0.8 s.
    engine::Tweens::LocalMoveY(*back, bgRestY, kBackSeconds)->SetDelay(kBackAt);
  }
  if (front) {
    // The callback holds a reference it can test, since the gauge may be destroyed before the
    // tween completes.
    engine::Ref<FuelDisplay> self(this);
    engine::Tweens::LocalMoveY(*front, mainRestY - kFrontDip * dipScale, 0.2f)->SetDelay(0.2f)->OnComplete([self] {
      if (self) self->AnimationRefreshVal();
    });
    engine::Tweens::Scale(*front, mainRestScale * 1.1f, 0.2f)->SetDelay(0.3f);
    engine::Tweens::LocalMoveY(*front, mainRestY, kBackSeconds)->SetDelay(kBackAt);
    engine::Tweens::Scale(*front, mainRestScale, kBackSeconds)->SetDelay(kBackAt);
  }
}

void FuelDisplay::AnimationRefreshVal() {
  PlayerData::Refresh();
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlayGratification();
  if (engine::ParticleSystem* burst = particles.Get()) burst->Play();
}

void FuelDisplay::PressedAction() {
  if (GameSessionInfo::isViewingPromotion || PlayerData::UnlimitedFuel()) return;
  // Calling an empty std::function throws, so an unset handler makes the press do nothing.
  if (openMechanic) openMechanic();
}
