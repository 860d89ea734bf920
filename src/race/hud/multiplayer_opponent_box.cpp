/*
 * Fills a racer's box from an Opponent and builds the box's objects in code. The builder leaves
 * the root inactive so that the racer and flags can be set first; activating it runs OnEnable,
 * which writes the name, asks for the picture and, on the loader, adds car and place. The picture
 * arrives later through a callback, and its ticket is kept until the box is disabled or asks for
 * another.
 */
#include "race/hud/multiplayer_opponent_box.h"

#include <algorithm>
#include <cstdint>

#include "content/car_data.h"
#include "content/i_car_collection.h"
#include "content/opponent.h"
#include "content/race_data.h"
#include "content/race_tier.h"
#include "core/string_extensions.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "text/format_helper.h"
#include "text/string_manager.h"

std::shared_ptr<engine::Texture> MultiplayerOpponentBox::NoPictureTexture() {
  constexpr int kSide = 32;
  auto texture = std::make_shared<engine::Texture>();
  texture->name = "DefaultAvatar";
  texture->width = texture->height = kSide;
  texture->pixels.assign(kSide * kSide, engine::ByteColor{70, 74, 84, 255});
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // The head is a circle of radius 7 around column 16, row 11. The shoulders are a circle of
      // radius 14 around row 34, outside the 32 rows, so only its part in rows 21 to 31 is drawn.
      const int dx = x - kSide / 2, head = y - 11, body = y - 34;
      if (dx * dx + head * head < 49 || dx * dx + body * body < 196)
        texture->pixels[static_cast<size_t>(y * kSide + x)] = {160, 166, 178, 255};
    }
  return texture;
}

void MultiplayerOpponentBox::SetTextProperty(engine::TextLabel* label, const std::string& text) {
  if (text.empty() || !label) return;
  // Other players' names: never markup.
  label->SetRichText(false);
  label->SetText(StringExtensions::ShortenTo(text, kNameLength));
}

std::shared_ptr<engine::Sprite> MultiplayerOpponentBox::ConvertFromTexture(
    const std::shared_ptr<engine::Texture>& picture) {
  // The height becomes the pixels per unit below, so it must not be zero. On null the picture
  // callback leaves the no-picture sprite in place.
  if (!picture || picture->width <= 0 || picture->height <= 0) return nullptr;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = picture->name;
  sprite->texture = picture;
  // A picture of 128 by 64 pixels comes out 2 units wide and 1 high.
  sprite->rect = {0, 0, static_cast<float>(picture->width), static_cast<float>(picture->height)};
  sprite->pivot = {0.5f, 0.5f};
  // One unit high at the picture's own proportions, whatever its pixels.
  sprite->pixelsPerUnit = static_cast<float>(picture->height);
  return sprite;
}

void MultiplayerOpponentBox::OnEnable() {
  IOnlinePlay* online = IOnlinePlay::Current();
  // The loader looks its opponent up again at each enabling and has none without online play;
  // other boxes keep the source they were given. With no source, the box's contents stay as they
  // were.
  if (isLoader) source = online ? online->CurrentOpponent() : nullptr;
  if (!source) return;
  SetTextProperty(nameLabel.Get(), source->name);
  SetAvatar(source->multiplayerAvatarUrl.value_or(""));
  if (isLoader) ShowLoaderFacts();
}

// A hidden box holds no ticket; the next enabling asks for the picture again.
void MultiplayerOpponentBox::OnDisable() { picture.reset(); }

void MultiplayerOpponentBox::SetAvatar(const std::string& address) {
  // Dropped before any early return, so a box reused for another racer does not hold on to the
  // previous racer's request.
  picture.reset();
  engine::SpriteDisplay* display = spriteRend.Get();
  if (!display) return;
  // Set before the request: in the other order, a picture delivered at once would be covered by
  // this sprite.
  display->SetSprite(noPicSprite);
  IOnlinePlay* online = IOnlinePlay::Current();
  if (address.empty() || !online) return;
  // The callback holds a reference to the display and nothing of the box itself, so an answer that
  // comes after the display is gone does nothing.
  engine::Ref<engine::SpriteDisplay> shown(display);
  picture = online->RequestRacerPicture(address, isPlayer, [shown](std::shared_ptr<engine::Texture> texture) {
    if (engine::SpriteDisplay* target = shown.Get())
      if (std::shared_ptr<engine::Sprite> sprite = ConvertFromTexture(texture)) target->SetSprite(std::move(sprite));
  });
}

// Reads source without a check, so it may only run after OnEnable has found one.
void MultiplayerOpponentBox::ShowLoaderFacts() {
  if (const ICarCollection* cars = ICarCollection::Current(); cars && source->carParams)
    if (const CarData* car = cars->GetCar(source->carParams->id)) SetTextProperty(carName.Get(), car->displayName);
  engine::TextLabel* place = position.Get();
  if (!place) return;
  const std::shared_ptr<Race>& race = Race::current;
  RaceTier* tier = race && race->raceData ? RaceManager::Instance().GetTierData(race->raceData->Tier()) : nullptr;
  // A tier is only looked up for a race with data, so a non-null tier also proves that race can be
  // read here. In any other kind of race the place label is hidden.
  const bool ladder = tier && race->Variant() == RaceVariant::Influence;
  place->gameObject().SetActive(ladder);
  if (!ladder) return;
  const InfluenceRaceGroup& group = tier->influenceRaceGroup;
  // The place counts down as the steps go up: step 7 of 10 gives the ordinal of 3.
  place->SetText(FormatHelper::IntToOrdinal(group.MaxStep() - group.CurrentStep()));
}

// --- The box's layout --------------------------------------------------------------

namespace {

const engine::Color kBoxColor{0.12f, 0.3f, 0.2f, 0.92f};
const engine::Color kNameColor{0.96f, 0.96f, 0.96f, 1};
const engine::Color kCarColor{0.75f, 0.85f, 0.78f, 1};
const engine::Color kPlaceColor{1, 0.85f, 0.25f, 1};

engine::GameObject* Part(engine::Transform& parent, const char* name, engine::Vector3 local) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->layer = parent.gameObject().layer;
  object->transform().SetParent(&parent, false);
  object->transform().SetLocalPosition(local);
  return object;
}

engine::TextLabel* Text(engine::Transform& parent, const char* name, engine::Vector3 local, int pixels,
                        float characterSize, engine::Color color, engine::TextPivot anchor) {
  engine::TextLabel* label = Part(parent, name, local)->AddComponent<engine::TextLabel>();
  label->SetFontSize(pixels);
  label->SetCharacterSize(characterSize);
  label->SetColor(color);
  label->SetAnchor(anchor);
  label->SetAlignment(engine::TextAlignment::Left);
  label->SetRichText(false);
  label->SetFont(StringManager::CurrentFont());
  return label;
}

std::shared_ptr<engine::Sprite> Plain(float width, float height, engine::Color color) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = "box";
  // Ten texels to the unit: a width of 5.5 gives 55. The cast drops fractions, and the lower bound
  // of 1 keeps a very thin box from having an empty texture.
  texture->width = std::max(1, static_cast<int>(width * 10));
  texture->height = std::max(1, static_cast<int>(height * 10));
  texture->pixels.assign(static_cast<size_t>(texture->width * texture->height), color.ToByteColor());
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "box";
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  sprite->pixelsPerUnit = 10;
  sprite->pivot = {0.5f, 0.5f};
  return sprite;
}

}  // namespace

MultiplayerOpponentBox* BuildMultiplayerOpponentBox(engine::Transform& parent, const std::string& name,
                                                    engine::Vector3 local, float characterSize, bool isLoader) {
  const float width = isLoader ? 5.5f : 4.4f;
  const float height = 1.3f;
  engine::GameObject* root = Part(parent, name.c_str(), local);
  // Inactive while built: the box fills itself when it is shown.
  root->SetActive(false);
  auto* back = root->AddComponent<engine::SpriteDisplay>();
  back->SetSprite(Plain(width, height, kBoxColor));
  // Behind the default order, so the background does not cover the picture.
  back->SetSortingOrder(-1);
  MultiplayerOpponentBox* box = root->AddComponent<MultiplayerOpponentBox>();
  // Must be set before the first activation, because OnEnable reads it to choose where the racer
  // comes from.
  box->isLoader = isLoader;
  box->noPicSprite = MultiplayerOpponentBox::ConvertFromTexture(MultiplayerOpponentBox::NoPictureTexture());
  // On the loader left is -2.75: the picture is centred at -2, the name starts at -1.35 and the
  // place ends at 2.55. The square no-picture sprite reaches to -1.5, which leaves a gap before
  // the name.
  const float left = -width / 2;
  engine::GameObject* avatar = Part(root->transform(), "Avatar", {left + 0.75f, 0, -0.01f});
  engine::SpriteDisplay* picture = avatar->AddComponent<engine::SpriteDisplay>();
  picture->SetSprite(box->noPicSprite);
  box->spriteRend = picture;
  // The loader's name sits above the middle to make room for the car's line; elsewhere it is
  // centred.
  box->nameLabel = Text(root->transform(), "Name", {left + 1.4f, isLoader ? 0.22f : 0, -0.02f}, 22, characterSize,
                        kNameColor, engine::TextPivot::MiddleLeft);
  // Only the loader has these two labels. In other boxes the references stay null, and
  // ShowLoaderFacts is not called for them.
  if (isLoader) {
    box->carName = Text(root->transform(), "CarName", {left + 1.4f, -0.28f, -0.02f}, 18, characterSize, kCarColor,
                        engine::TextPivot::MiddleLeft);
    box->position = Text(root->transform(), "Position", {width / 2 - 0.2f, 0, -0.02f}, 30, characterSize,
                         kPlaceColor, engine::TextPivot::MiddleRight);
  }
  // Still inactive here: a box that is not a loader needs its source before it is activated, or
  // OnEnable writes nothing.
  return box;
}
