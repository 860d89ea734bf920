/*
 * Slides a promotion widget between its resting place and a target anchor as two conditions allow.
 * SetCanShow and SetHasAd each store one condition and call Refresh, which starts Show once both
 * hold and puts the widget back at once when either falls. The end of a slide reports to
 * SetVisibleState, which on arrival starts the ShineAdColony children.
 */
#include "ads/instant_video.h"

#include <string>

#include "ads/shine_ad_colony.h"
#include "engine/animation/tweens.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"

void InstantVideo::CanShowPromo(bool allowed) {
  if (InstantVideo* widget = instance.Get()) widget->SetCanShow(allowed);
}

// Under a parent the anchor is the widget's sibling, so both local positions share one space: home
// x -300 with xMoveOffset 320 puts the anchor at x 20. SetCanShow comes last because a Show it
// sets off reads targetAnchor and homePosition.
void InstantVideo::Awake() {
  instance = this;
  engine::Transform* parent = transform().parent();
  if (parent) engine::DontDestroyOnLoad(&parent->root().gameObject());
  homePosition = transform().localPosition();
  engine::GameObject* anchor = engine::GameObject::Create(std::string(kTargetAnchor));
  if (parent) anchor->transform().SetParent(parent, false);
  anchor->transform().SetLocalPosition({homePosition.x + xMoveOffset, homePosition.y + yMoveOffset, homePosition.z});
  targetAnchor = anchor;
  SetCanShow(true);
}

void InstantVideo::OnDestroy() {
  // The slide's completion holds a raw this, so the slide must not outlive the widget.
  engine::Tweens::Kill(&transform());
  if (instance.Get() == this) instance.Reset();
}

void InstantVideo::Refresh() {
  if (canShow && hasAd) {
    // showRequested keeps a repeated Refresh from restarting a slide already under way.
    if (!showRequested) Show();
  } else if (showRequested) {
    Hide(true);
  }
}

void InstantVideo::SetCanShow(bool allowed) {
  canShow = allowed;
  Refresh();
}

void InstantVideo::SetHasAd(bool available) {
  hasAd = available;
  Refresh();
}

void InstantVideo::Show() {
  showRequested = true;
  engine::Tweens::Kill(&transform());
  const engine::GameObject* anchor = targetAnchor.Get();
  const engine::Vector3 to = anchor ? anchor->transform().localPosition() : homePosition;
  // Its own, whoever asks: the loader that allows it destroys itself next.
  engine::Tweens::LocalMove(transform(), to, kSlideSeconds)
      ->SetOwner(*this)
      ->SetEase(engine::Ease::OutBack)
      ->OnComplete([this] { SetVisibleState(true); });
  isMoving = true;
}

void InstantVideo::Hide(bool immediate) {
  engine::Tweens::Kill(&transform());
  showRequested = false;
  if (immediate) {
    // A stopped slide never ends: shown and isMoving stay as they were.
    transform().SetLocalPosition(homePosition);
    return;
  }
  engine::Tweens::LocalMove(transform(), homePosition, kSlideSeconds)
      ->SetOwner(*this)
      ->SetEase(engine::Ease::InBack)
      ->OnComplete([this] { SetVisibleState(false); });
  isMoving = true;
}

void InstantVideo::PlayVideo() {
  Hide(true);
  // Hide has already cleared showRequested, so the Refresh in here starts nothing.
  SetCanShow(false);
}

void InstantVideo::SetVisibleState(bool visible) {
  shown = visible;
  isMoving = false;
  if (!visible) return;
  for (ShineAdColony* shine : gameObject().GetComponentsInChildren<ShineAdColony>(true))
    if (!shine->started) shine->StartShining();
}
