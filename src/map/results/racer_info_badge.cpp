/*
 * Fills a racer's badge, chooses which of its two picture displays is on, and brings it in with a
 * slide and a fade. Set comes first, since it switches the tier picture on and gives it the tier's
 * emblem; a SetFor call after it puts another picture in that place. For the entrance,
 * PrepareForAnimation makes the parts transparent and StartAnimation then drives SetAlpha from 0
 * to 1 while the picture and the bar move.
 */
#include "map/results/racer_info_badge.h"

#include <string>
#include <utility>

#include "core/device/renderer_extensions.h"
#include "core/string_extensions.h"
#include "core/device/text_label_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rich_text_label.h"
#include "map/results/results_reward.h"
#include "menu/pictures/menu_sprites.h"

namespace {

// Below one, so a picture shows larger in units than in pixels: 96 pixels become 128 units before
// any scaling.
constexpr float kAvatarPixelsPerUnit = 0.75f;
constexpr float kCharacterScale = 0.8f;

void SetLocalX(engine::Transform& transform, float x) {
  engine::Vector3 at = transform.localPosition();
  at.x = x;
  transform.SetLocalPosition(at);
}

// Only the alpha changes; the label keeps its own red, green and blue.
void FadeRich(const engine::Ref<SpritableRichText>& text, float alpha) {
  if (!text || !text->richText) return;
  engine::RichTextLabel& label = *text->richText;
  engine::Color color = label.color();
  color.a = alpha;
  label.SetColor(color);
}

}  // namespace

void RacerInfoBadge::Set(const std::string& name, const std::string& carName, int32_t rating, int32_t tier) {
  const std::string shown = StringExtensions::ShortenTo(name, kNameLength);
  if (SpritableRichText* rich = playerNameDisplayTMP.Get()) {
    // The name goes straight to the inner label, past the SetText that the car name uses below, so
    // that nothing in it is turned into a sprite or a style.
    rich->CleanupSprites();
    if (engine::RichTextLabel* label = rich->richText.Get()) {
      label->SetRichText(false);
      label->SetText(shown);
    }
  }
  if (engine::TextLabel* label = playerNameDisplay.Get()) {
    label->SetRichText(false);
    label->SetText(shown);
  }
  if (engine::TextLabel* label = carNameDisplay.Get()) label->SetText(carName);
  if (SpritableRichText* rich = carNameDisplayNew.Get()) rich->SetText(carName);
  if (engine::TextLabel* label = ratingDisplay.Get()) label->SetText(std::to_string(rating));
  TierPicOn();
  if (engine::SpriteDisplay* pic = tierPic.Get()) pic->SetSprite(MenuSprites::GetTierSprite(tier));
}

void RacerInfoBadge::TierPicOn() {
  if (multiplayerPic) multiplayerPic->gameObject().SetActive(false);
  if (tierPic) tierPic->gameObject().SetActive(true);
}

// A null texture still switches to the avatar display, which then shows the sprite it already had.
void RacerInfoBadge::SetForMultiplayer(const std::shared_ptr<engine::Texture>& texture) {
  if (multiplayerPic) multiplayerPic->gameObject().SetActive(true);
  if (tierPic) tierPic->gameObject().SetActive(false);
  if (texture && multiplayerPic) multiplayerPic->SetSprite(ConvertFromTexture(texture));
}

std::shared_ptr<engine::Sprite> RacerInfoBadge::ConvertFromTexture(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = texture->name;
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  sprite->pivot = {0.5f, 0.5f};
  sprite->pixelsPerUnit = kAvatarPixelsPerUnit;
  return sprite;
}

// An index outside the list keeps the present sprite, but the character scale is applied all the
// same.
void RacerInfoBadge::SetForCriminal(int32_t index) {
  TierPicOn();
  engine::SpriteDisplay* pic = tierPic.Get();
  if (!pic) return;
  const std::vector<MenuSprites::SpriteRef>& characters = MenuSprites::Instance().dailyCharacters;
  if (index >= 0 && static_cast<size_t>(index) < characters.size()) pic->SetSprite(characters[static_cast<size_t>(index)]);
  pic->transform().SetLocalScale(engine::Vector3::One() * kCharacterScale);
}

void RacerInfoBadge::SetForPolice() {
  TierPicOn();
  if (engine::SpriteDisplay* pic = tierPic.Get()) pic->SetSprite(MenuSprites::Instance().policeBadge);
}

// The boss becomes a child of the tier picture, so it slides along with it and SetAlpha can find
// its mesh there. Its position and scale are set after the parenting because they are relative to
// that picture.
void RacerInfoBadge::SetForBoss(engine::GameObject& boss) {
  TierPicOn();
  engine::SpriteDisplay* pic = tierPic.Get();
  if (!pic) return;
  boss.transform().SetParent(&pic->transform(), false);
  // Only the display is disabled, not its game object: an inactive object would hide the boss
  // below it too.
  pic->SetEnabled(false);
  boss.transform().SetLocalPosition({0, -23, 0});
  boss.transform().SetLocalScale(engine::Vector3::One() * 1.87f);
}

void RacerInfoBadge::SetForBoss(std::shared_ptr<engine::Sprite> sprite) {
  TierPicOn();
  engine::SpriteDisplay* pic = tierPic.Get();
  if (!pic) return;
  pic->SetSprite(std::move(sprite));
  pic->transform().SetLocalScale(engine::Vector3::One() * kCharacterScale);
}

// Both pictures get the alpha, whichever is on. Any part may be absent and is then skipped.
void RacerInfoBadge::SetAlpha(float alpha) {
  if (engine::TextLabel* label = playerNameDisplay.Get()) TextLabelExtensions::SetAlpha(*label, alpha);
  FadeRich(playerNameDisplayTMP, alpha);
  if (engine::SpriteDisplay* underlay = mainUnderlay.Get()) RendererExtensions::SetSpriteAlpha(*underlay, alpha);
  if (engine::TextLabel* label = carNameDisplay.Get()) TextLabelExtensions::SetAlpha(*label, alpha);
  if (engine::TextLabel* label = ratingDisplay.Get()) TextLabelExtensions::SetAlpha(*label, alpha);
  if (engine::SpriteDisplay* pic = tierPic.Get()) RendererExtensions::SetSpriteAlpha(*pic, alpha);
  if (engine::SpriteDisplay* pic = multiplayerPic.Get()) RendererExtensions::SetSpriteAlpha(*pic, alpha);
  // This label is forced to black, unlike the player's name, which keeps its colour.
  if (SpritableRichText* rich = carNameDisplayNew.Get(); rich && rich->richText) rich->richText->SetColor({0, 0, 0, alpha});
  if (engine::SpriteDisplay* pic = tierPic.Get())
    if (engine::MeshRenderer* boss = pic->gameObject().GetComponentInChildren<engine::MeshRenderer>(true))
      RendererExtensions::SetMaterialAlpha(*boss, alpha);
}

// Call it with the picture and the bar at rest, since their present positions are taken as the
// ends of the slide. With the picture at 40 and the bar at 10, both start at 25: the picture moves
// right to 40 and the bar left to 10.
void RacerInfoBadge::StartAnimation(float delay) {
  using engine::Tweens;
  engine::SpriteDisplay* tier = tierPic.Get();
  engine::SpriteDisplay* avatar = multiplayerPic.Get();
  engine::Transform* bar = mainBar.Get();
  // The picture shown slides; the other one waits in its place, so it is
  // never left off it.
  engine::SpriteDisplay* shown = avatar && avatar->gameObject().activeSelf() ? avatar : tier;
  // The tier picture's place serves for the avatar as well; without a tier picture that place is
  // 0.
  const float x0 = tier ? tier->transform().localPosition().x : 0;
  if (tier) SetLocalX(tier->transform(), x0);
  if (avatar) SetLocalX(avatar->transform(), x0);
  if (shown) SetLocalX(shown->transform(), x0 - kSlide);
  engine::SequencePtr sequence = Tweens::NewSequence();
  if (shown)
    sequence->Append(Tweens::LocalMoveX(shown->transform(), x0, animationDuration)->SetEase(engine::Ease::InOutCubic));
  if (bar) {
    const float x1 = bar->localPosition().x;
    SetLocalX(*bar, x1 + kSlide);
    sequence->Join(Tweens::LocalMoveX(*bar, x1, animationDuration)->SetEase(engine::Ease::InOutCubic));
  }
  // The offsets above apply at once, but the alpha changes only as the sequence runs, so
  // PrepareForAnimation is what keeps the badge unseen during the delay.
  sequence->Join(Tweens::Float(0, 1, animationDuration, [this](float a) { SetAlpha(a); }));
  sequence->SetDelay(delay)->SetId(ResultsReward::kTweenId)->SetOwner(*this);
}
