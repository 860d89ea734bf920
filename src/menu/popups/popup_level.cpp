/*
 * Shows a gained level, pays its reward once and offers a share. Start saves the resting scale and
 * button position that the animation callbacks later work from, and Update feeds the cutoff
 * heights to two materials each frame. Show registers for the back key and arms the reward;
 * collecting and the back key both leave through Close, which undoes the registration and hides
 * the object without destroying it, so it can be shown again.
 */
#include "menu/popups/popup_level.h"

#include <string>
#include <utility>

#include "core/device/escape_button_handler.h"
#include "engine/animation/animation.h"
#include "engine/animation/tweens.h"
#include "engine/math/vector4.h"
#include "engine/world/game_object.h"
#include "menu/popups/popup_manager.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "race/audio/menu_audio.h"
#include "services/connectivity.h"
#include "social/share_list.h"
#include "social/social_media.h"

namespace {

// In front of the level-up popup.
constexpr engine::Vector3 kNoNetPlace{0, 0, -240};

}  // namespace

void PopupLevel::Show(int32_t newLevel, const PlayerLevelData& data) {
  gameObject().SetActive(true);
  level = newLevel;
  ++timesShown;
  // The old level is derived, not passed in: a new level of 8 shows 7 beside 8.
  if (engine::TextLabel* text = oldLevelDisplay.Get()) text->SetText(std::to_string(level - 1));
  if (engine::TextLabel* text = newLevelDisplay.Get()) text->SetText(std::to_string(level));
  if (engine::TextLabel* text = rewardDisplay.Get()) text->SetText("+" + std::to_string(data.reward));
  reward = data.reward;
  EscapeButtonHandler::Register(*this);
  if (engine::ClipPlayer* entrance = GetComponent<engine::ClipPlayer>()) entrance->Play();
}

void PopupLevel::Start() {
  if (engine::SpriteDisplay* icon = iconPic.Get()) {
    iconMaterial = icon->material();
    iconMaterial->name += "Copy";
  }
  // Saved before the pulse starts, so its factors apply to the resting size.
  if (levelLabel) labelScale = levelLabel->localScale();
  if (engine::Transform* turning = glow.Get())
    engine::Tweens::LocalRotate(*turning, {0, 0, 360}, kGlowTurnSeconds)
        ->SetRelative()
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1, engine::LoopType::Incremental);
  if (engine::Transform* row = buttonGroup.Get()) {
    buttonGroupPosition = row->localPosition();
    // Lowered out of place until AnimEnded slides the row back to the saved height: a resting y of
    // -300 starts at -500.
    row->SetLocalPosition({buttonGroupPosition.x, buttonGroupPosition.y - kButtonDrop, buttonGroupPosition.z});
  }
}

void PopupLevel::Update() {
  if (!topCutoffPoint || !botCutoffPoint) return;
  // World heights are read again each frame, so the band follows the two points when they move.
  const engine::Vector4 band{topCutoffPoint->position().y, botCutoffPoint->position().y, 20, 0};
  for (const std::shared_ptr<engine::Material>& material : {textCutoffMat, iconMaterial})
    if (material) material->SetVector("_CutoffY", band);
}

// Once per showing: a second press on the way out grants nothing more.
void PopupLevel::CollectReward() {
  if (!gameObject().activeSelf()) return;
  // Zeroed before it is paid: with a reward of 5 the first call grants 5 and leaves 0 behind.
  const int32_t granted = std::exchange(reward, 0);
  PlayerData::AddPremium(granted);
  ProfileData::AddPremium(granted);
  Close();
}

void PopupLevel::ShareAction() {
  // Checked before shared is set, so a try without a connection does not use up the one share of
  // this showing.
  if (!Connectivity::IsInternetConnected()) {
    PopupManager::CreateNoNetPopup();
    if (engine::GameObject* dialog = PopupManager::Top()) dialog->transform().SetLocalPosition(kNoNetPlace);
    return;
  }
  if (shared) return;
  shared = true;
  ShareList::UpdateShareParameters(ShareKind::LevelUp, std::nullopt, {std::to_string(level)}, "0", "500");
  SocialMedia::TryShare(ShareList::shares()[ShareKind::LevelUp], platform::SocialNetwork::Facebook);
}

void PopupLevel::Close() {
  EscapeButtonHandler::Deregister(*this);
  gameObject().SetActive(false);
  // Allows a share again at the next showing.
  shared = false;
}

void PopupLevel::PlaySound1() {
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlayWinImpact();
}

void PopupLevel::PlaySound2() {
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlayGratification();
}

void PopupLevel::PlaySound3() {
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlayWoosh2();
}

void PopupLevel::AnimEnded() {
  if (engine::Transform* row = buttonGroup.Get()) engine::Tweens::LocalMoveY(*row, buttonGroupPosition.y, 0.5f);
}

void PopupLevel::StartMovingLevelUp() {
  engine::Transform* badge = levelLabel.Get();
  // The pulse loops without end, so a repeated animation callback must not start a second one on
  // the same badge.
  if (!badge || (pulse && pulse->IsActive())) return;
  engine::SequencePtr sequence = engine::Tweens::NewSequence();
  // One loop lasts a second and ends at the resting scale where the next begins, so the repeats
  // join without a jump.
  sequence->Append(engine::Tweens::Scale(*badge, labelScale * 1.1f, 0.25f)->SetEase(engine::Ease::OutSine))
      ->Append(engine::Tweens::Scale(*badge, labelScale * 0.9f, 0.5f)->SetEase(engine::Ease::InOutSine))
      ->Append(engine::Tweens::Scale(*badge, labelScale, 0.25f)->SetEase(engine::Ease::InSine));
  sequence->SetLoops(-1);
  pulse = sequence;
}

// Covers destruction while the popup is still showing and Close has not run.
void PopupLevel::OnDestroy() { EscapeButtonHandler::Deregister(*this); }
