/*
 * Runs one friend's row: who it shows, which gift is ticked and which gifts are already sent. The
 * list builder fills in the id, the name and the kind of row before Init, which picks the donor or
 * the requester set-up and restores the sent marks from the preferences. Taps go through Check,
 * which also keeps the pane's "check all" ticks in step. A finished send arrives through
 * itemWasSend, and each row looks for its own id among the recipients.
 */
#include "social/return_favor_player_box.h"

#include <algorithm>

#include "core/behaviour_extensions.h"
#include "engine/assets/material.h"
#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "social/bar_list.h"
#include "social/friend_picture.h"
#include "social/social_media.h"
#include "social/social_rewards_pane.h"

namespace {

using engine::Preferences;

// A missing object counts as off, so a row built without some part reads as not ticked, not sent
// and not greyed.
bool On(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

void Toggle(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The flag is stored per gift and friend, under the prefix followed by the id.
bool Done(const char* prefix, const std::string& id) { return Preferences::GetInt(prefix + id, 0) == 1; }

void Untick(engine::GameObject* tick) {
  if (tick) tick->SetActive(false);
}

void DisableButton(const engine::Ref<MenuButton>& button) {
  if (MenuButton* b = button.Get()) b->SetEnabled(false);
}

}  // namespace

void ReturnFavorPlayerBox::OnEnable() {
  // The handler holds a Ref and tests it before use, rather than relying on a bare pointer to the
  // row.
  engine::Ref<ReturnFavorPlayerBox> self(this);
  itemWasSend = SocialMedia::itemWasSend.Subscribe([self](const std::string& ids) {
    if (self) self->SendSuccess(ids);
  });
}

void ReturnFavorPlayerBox::OnDisable() { itemWasSend.Reset(); }

void ReturnFavorPlayerBox::SetPlayerName(const std::string& name) {
  if (engine::TextLabel* label = playerName.Get()) {
    label->SetRichText(false);
    label->SetText(name);
  }
}

void ReturnFavorPlayerBox::SetPlayerPicture(const std::string& file) {
  playerPicture = file;
  std::shared_ptr<engine::Texture> texture =
      engine::Resources::HasTexture(file) ? engine::Resources::LoadTexture(file) : nullptr;
  // A file that is missing, does not load or has no pixels falls back to the drawn picture.
  if (texture && texture->HasPixels())
    SetPlayerPicture(texture);
  else
    SetGeneratedPicture();
}

void ReturnFavorPlayerBox::SetPlayerPicture(const std::shared_ptr<engine::Texture>& texture) {
  engine::SpriteDisplay* display = playerPictureMesh.Get();
  // The height becomes the pixels per unit below, so a texture without one cannot be used.
  if (!display || !texture || texture->height <= 0) return;
  // One unit high and as wide as the picture's proportions make it.
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = texture->name;
  sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  sprite->texture = texture;
  // A 200 by 100 texture gets 100 pixels per unit and so shows 2 units wide and 1 high.
  sprite->pixelsPerUnit = static_cast<float>(texture->height);
  display->SetSprite(std::move(sprite));
  display->SetColor(engine::Color::White());
  if (std::shared_ptr<engine::Material> material = display->material()) {
    material->SetShader(engine::Shader::Find(kPictureShader));
    material->SetTexture("_MainTex", texture);
  }
}

void ReturnFavorPlayerBox::SetGeneratedPicture() {
  const engine::TextLabel* label = playerName.Get();
  // Both the id and the name label must be set by now: the id picks the colour and the label's
  // text the letter.
  SetPlayerPicture(FriendPicture(playerId, label ? label->text() : std::string()));
}

void ReturnFavorPlayerBox::Init() {
  initialised = true;
  if (isRequester)
    InitAskSendButtons();
  else
    InitSendButtons();
}

void ReturnFavorPlayerBox::InitSendButtons() {
  if (Done(SocialMedia::kReturnedFuelPrefix, playerId)) MarkSent(true);
  if (Done(SocialMedia::kReturnedPowerBoostPrefix, playerId)) MarkSent(false);
}

// A gift the friend did not ask for shows its grey button in place of the live one. Without a
// SocialMedia instance nobody counts as having asked, so both gifts are greyed. The sent marks
// come last, from what earlier sends stored.
void ReturnFavorPlayerBox::InitAskSendButtons() {
  const SocialMedia* social = SocialMedia::Instance();
  const auto asked = [&](const std::vector<std::string>& ids) {
    return social && std::find(ids.begin(), ids.end(), playerId) != ids.end();
  };
  const auto show = [](bool live, const engine::Ref<engine::GameObject>& button,
                       const engine::Ref<engine::GameObject>& grey, const engine::Ref<engine::SpriteDisplay>& face) {
    Toggle(button, live);
    Toggle(grey, !live);
    if (engine::SpriteDisplay* display = face.Get(); display && !live)
      display->material()->SetFloat("_GrayscaleFactor", 1);
  };
  show(asked(social ? social->fuelAskIds : std::vector<std::string>{}), buttonSendFuel, buttonSendFuelGray,
       sendFuelGrayBtn);
  show(asked(social ? social->powerBoostsAskIds : std::vector<std::string>{}), buttonSendPowerBoost,
       buttonSendPowerBoostGray, sendPbGrayBtn);
  if (Done(SocialMedia::kSentAskedFuelPrefix, playerId)) MarkSent(true);
  if (Done(SocialMedia::kSentAskedPowerBoostPrefix, playerId)) MarkSent(false);
}

bool ReturnFavorPlayerBox::FuelTicked() const { return On(sendFuelCheckbox); }
bool ReturnFavorPlayerBox::PowerBoostTicked() const { return On(sendPowerBoostCheckbox); }
bool ReturnFavorPlayerBox::FuelMarkedSent() const { return On(fuelSentTxt); }
bool ReturnFavorPlayerBox::PowerBoostMarkedSent() const { return On(powerBoostSentTxt); }
// Only requester rows can be greyed; a donor row may be thanked with either gift.
bool ReturnFavorPlayerBox::FuelGreyed() const { return isRequester && On(buttonSendFuelGray); }
bool ReturnFavorPlayerBox::PowerBoostGreyed() const { return isRequester && On(buttonSendPowerBoostGray); }

// Setting one tick clears the other, but clearing one leaves the other alone. A greyed gift is
// left untouched, so a "check all" cannot tick what was not asked for.
void ReturnFavorPlayerBox::ForceFuelCheck(bool state) {
  if (FuelGreyed()) return;
  Toggle(sendFuelCheckbox, state);
  if (state) Toggle(sendPowerBoostCheckbox, false);
}

void ReturnFavorPlayerBox::ForcePowerBoostCheck(bool state) {
  if (PowerBoostGreyed()) return;
  Toggle(sendPowerBoostCheckbox, state);
  if (state) Toggle(sendFuelCheckbox, false);
}

void ReturnFavorPlayerBox::SendFuelCheck() { Check(true); }
void ReturnFavorPlayerBox::SendPowerBoostCheck() { Check(false); }

// Handles a tap on either tick. The "check all" tick of a gift stands for all its rows, so it goes
// out as soon as one row is not ticked.
void ReturnFavorPlayerBox::Check(bool fuel) {
  if (fuel ? FuelGreyed() : PowerBoostGreyed()) return;
  const engine::Ref<engine::GameObject>& tick = fuel ? sendFuelCheckbox : sendPowerBoostCheckbox;
  const MenuButton* button = (fuel ? sendFuelBtn : sendPowerBoostBtn).Get();
  // A gift marked sent has its button disabled, so its tick no longer changes. The state is read
  // again after this line, since the toggle may not have happened.
  if (button && button->enabled()) Toggle(tick, !On(tick));
  SocialRewardsPane* pane = SocialRewardsPane::Instance();
  const bool ticked = On(tick);
  if (isRequester) {
    // A requester row stops here, so a tap can leave both of its gifts ticked.
    if (!ticked && pane) Untick((fuel ? pane->checkAllAskFuel : pane->checkAllAskPowerBoost).Get());
    return;
  }
  if (!ticked && pane) Untick((fuel ? pane->checkAllFuel : pane->checkAllPowerBoost).Get());
  // A donor row holds one tick at most, so the other gift's tick goes out, and with it the other
  // "check all" below.
  Toggle(fuel ? sendPowerBoostCheckbox : sendFuelCheckbox, false);
  if (!pane) return;
  pane->CheckIfAllCheckboxes(fuel);
  Untick((fuel ? pane->checkAllPowerBoost : pane->checkAllFuel).Get());
}

// Disabling the button is what makes Check ignore later taps on this gift.
void ReturnFavorPlayerBox::MarkSent(bool fuel) {
  DisableButton(fuel ? sendFuelBtn : sendPowerBoostBtn);
  Toggle(fuel ? fuelSentTxt : powerBoostSentTxt, true);
}

void ReturnFavorPlayerBox::SendSuccess(const std::string& ids) {
  // Whole ids only: "12" is not among "112|3124|".
  if (playerId.empty() || !BarList::Contains(ids, playerId)) return;
  // The flag is shared by all rows and tells which gift the finished send carried, so it must
  // still describe that send when the event arrives.
  const bool fuel = isSendingfuel;
  MarkSent(fuel);
  if (isRequester) {
    Preferences::SetInt((fuel ? SocialMedia::kSentAskedFuelPrefix : SocialMedia::kSentAskedPowerBoostPrefix) + playerId,
                        1);
    Preferences::Save();
    // A requester leaves the list only when both gifts are stored as sent. After fuel alone the
    // row stays, so that the power boost can still be sent.
    if (Done(SocialMedia::kSentAskedFuelPrefix, playerId) && Done(SocialMedia::kSentAskedPowerBoostPrefix, playerId))
      SocialMedia::RemoveFromPlayerList(playerId, true);
    return;
  }
  Preferences::SetInt((fuel ? SocialMedia::kReturnedFuelPrefix : SocialMedia::kReturnedPowerBoostPrefix) + playerId,
                      1);
  Preferences::Save();
  // For a donor one returned gift of either kind is enough to leave the list.
  SocialMedia::RemoveFromPlayerList(playerId, false);
  if (SocialRewardsPane* pane = SocialRewardsPane::Instance()) pane->RebuildDonorsLater();
}
