/*
 * Fills a day's card from its race data and dresses it for the state of that day. SetDaily writes
 * the texts, reward and picture once, then passes on to RefreshCompletion, which can be called
 * again whenever the state changes. SetAnimatedBusted puts the card back to its look before the
 * win and tweens it to the stamped one. Both go through SetPicGrayscale, which relies on the base
 * material that SetDaily stored.
 */
#include "map/daily/daily_list_item.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/race_data.h"
#include "core/creation_helper.h"
#include "engine/animation/tweens.h"
#include "menu/pictures/menu_sprites.h"
#include "text/format_helper.h"
#include "text/string_label.h"

namespace {

// Tints for the driver's picture: about a quarter brightness for a day not yet open, and about a
// third opacity for a completed one.
constexpr engine::Color kInactivePicture{0.255f, 0.255f, 0.255f, 1};
constexpr engine::Color kCompletedPicture{1, 1, 1, 0.313f};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

DailyListItem* DailyListItem::CreateDaily() {
  return CreationHelper::Spawn<DailyListItem>(TemplatePath, engine::Vector3::Zero());
}

void DailyListItem::SetDaily(const DailyRaceData& race, DailyState state) {
  const std::string day = std::to_string(race.day);
  if (StringLabel* name = nameDisplay.Get()) name->RefreshWithParams({day});
  // The day number as text is the card's identity; DailyPane::ButtonPressed finds the pressed card
  // by comparing it.
  itemId = day;
  // A reward without at least one unit of cash counts as premium currency. The same flag picks
  // icon and amount, so the two agree.
  const bool premium = race.winReward.Cash() < 1;
  MenuSprites& sprites = MenuSprites::Instance();
  if (engine::SpriteDisplay* icon = rewardIcon.Get())
    icon->SetSprite(sprites.GetCurrencySprite(premium ? CurrencySpriteKind::PremiumOrangeBig : CurrencySpriteKind::CashBig));
  const std::string amount = FormatHelper::FormatNumber(premium ? race.winReward.PremiumCurrency() : race.winReward.Cash());
  if (engine::TextLabel* label = rewardAmountDisplay.Get()) label->SetText(amount);
  if (engine::Transform* group = rewardGroup.Get()) {
    // A longer amount moves the group left.
    const float t = std::clamp((11.0f - static_cast<float>(amount.size())) / 10.0f, 0.0f, 1.0f);
    // One character gives t = 1 and x = 0; five give t = 0.6 and x = -42.4; eleven or more give t
    // = 0 and the full -106.
    engine::Vector3 local = group->localPosition();
    local.x = kLongRewardX + (0 - kLongRewardX) * t;
    group->SetLocalPosition(local);
  }
  if (engine::TextLabel* fuel = fuelDisplay.Get()) fuel->SetText(std::to_string(race.fuelCost));
  if (engine::SpriteDisplay* pic = charPic.Get()) {
    const auto& characters = sprites.dailyCharacters;
    if (race.criminalPicIndex >= 0 && static_cast<size_t>(race.criminalPicIndex) < characters.size())
      pic->SetSprite(characters[static_cast<size_t>(race.criminalPicIndex)]);
    else
      pic->SetSprite(sprites.errorSprite);
    // Must be stored before RefreshCompletion below, which may need it to undo the greying.
    baseMaterial = pic->sharedMaterial();
  }
  RefreshCompletion(state);
}

void DailyListItem::RefreshCompletion(DailyState state) {
  MenuSprites& sprites = MenuSprites::Instance();
  engine::SpriteDisplay* completion = completionPic.Get();
  engine::SpriteDisplay* pic = charPic.Get();
  const auto stamp = [&](MenuSprites::SpriteRef sprite, engine::Color color) {
    if (!completion) return;
    completion->SetSprite(std::move(sprite));
    completion->SetColor(color);
  };
  // The look of a plain card; each case below changes only what differs. The slot is hidden for
  // the two active states, where the race button takes its place.
  bool slot = true;
  bool fuel = true;
  bool busted = false;
  engine::Color picture = kWhite;
  float grey = 0;
  switch (state) {
    case DailyState::Inactive:
      stamp(nullptr, kWhite);
      picture = kInactivePicture;
      break;
    case DailyState::Active:
      stamp(nullptr, kWhite);
      slot = false;
      break;
    case DailyState::ActiveFailed:
      stamp(sprites.crossSprite, kRed);
      slot = false;
      break;
    case DailyState::Completed:
      stamp(sprites.checkSprite, kWhite);
      picture = kCompletedPicture;
      busted = true;
      grey = 1;
      fuel = false;
      break;
    case DailyState::Failed:
      stamp(sprites.crossSprite, kWhite);
      break;
  }
  if (pic) pic->SetColor(picture);
  SetPicGrayscale(grey);
  Show(bustedObject, busted);
  Show(completionSlot, slot);
  Show(fuelGroup, fuel);
}

void DailyListItem::SetPicGrayscale(float factor) {
  engine::SpriteDisplay* pic = charPic.Get();
  if (!pic) return;
  // Compared with a tolerance because the factor also comes from a tween. Without the way back, a
  // card once greyed would keep its own material.
  if (std::fabs(factor) < 1e-4f) {
    // Back to the shared material: the card's own copy goes.
    if (pic->HasOwnMaterial()) pic->SetSharedMaterial(baseMaterial);
    return;
  }
  // Written to the card's own copy, so other cards that share the base material keep their
  // colours.
  pic->material()->SetFloat(GrayscaleFactor, factor);
}

void DailyListItem::SetAnimatedBusted(const engine::Behaviour& owner) {
  MenuSprites& sprites = MenuSprites::Instance();
  if (engine::SpriteDisplay* completion = completionPic.Get()) {
    completion->SetSprite(sprites.checkSprite);
    completion->SetColor(kWhite);
  }
  if (engine::SpriteDisplay* pic = charPic.Get()) pic->SetColor(kWhite);
  SetPicGrayscale(0);
  Show(completionSlot, false);
  Show(fuelGroup, true);
  engine::GameObject* stamp = bustedObject.Get();
  if (!stamp) return;
  stamp->SetActive(true);
  bustedSprite = stamp->GetComponent<engine::SpriteDisplay>();
  bustedBaseScale = stamp->transform().localScale();
  // Made transparent at once, otherwise the badge would be seen during the half second before the
  // tween starts.
  if (engine::SpriteDisplay* sprite = bustedSprite.Get()) {
    engine::Color faded = sprite->color();
    faded.a = 0;
    sprite->SetColor(faded);
  }
  // One value drives all three effects: at t = 0.25 the badge has a quarter of its opacity, the
  // picture is a quarter grey, and the badge's scale is 1.75 times its base, 210 for 120. The
  // callback uses the card itself, so the tween is bound to the card's object.
  engine::Tweens::Float(0, 1, 1.0f,
                        [this](float t) {
                          if (engine::SpriteDisplay* sprite = bustedSprite.Get()) {
                            engine::Color color = sprite->color();
                            color.a = t;
                            sprite->SetColor(color);
                          }
                          SetPicGrayscale(t);
                          if (engine::GameObject* live = bustedObject.Get())
                            live->transform().SetLocalScale(bustedBaseScale * (2 - t));
                        })
      ->SetEase(engine::Ease::Linear)
      ->SetDelay(0.5f)
      ->SetOwner(owner)
      ->BindTo(&gameObject())
      ->OnComplete([this] { Show(completionSlot, true); });
}
