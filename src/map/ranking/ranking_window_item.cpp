/*
 * Fills one ladder row and brings in its avatar. Set writes the texts and pictures and records the
 * address without loading anything; OnEnable reads that address and starts the load, so Set has to
 * run before the row is enabled. Both ways of loading meet in SetPlayerPicture and end by hiding
 * the spinner, whether or not a picture came.
 */
#include "map/ranking/ranking_window_item.h"

#include <utility>

#include "core/debug.h"
#include "core/string_extensions.h"
#include "online/game_service_event_relay.h"
#include "online/multiplayer_controller.h"
#include "platform/network/image_fetch.h"
#include "platform/network/picture_decoder.h"
#include "text/format_helper.h"

namespace {

constexpr std::string_view kServicePicture = "content://";
constexpr std::string_view kSecureWeb = "https://";

void LogLine(const std::string& message) { Debug::LogWarning("[RankingWindowItem] " + message); }

}  // namespace

void RankingWindowItem::Set(int32_t shownPlace, const std::string& name, const std::string& carName,
                            std::shared_ptr<engine::Sprite> trophy, std::shared_ptr<engine::Sprite> background,
                            const std::string& avatarAddress, bool isPlayer) {
  place = shownPlace;
  if (engine::TextLabel* text = positionDisplay.Get()) text->SetText(FormatHelper::IntToPlace(shownPlace));
  // An empty name leaves the label with the text it had.
  if (!name.empty())
    if (engine::TextLabel* text = nameDisplay.Get()) {
      const bool online = MultiplayerController::CanUseMultiplayer();
      // A name is shown as written, never read as mark-up.
      text->SetRichText(false);
      text->SetText(StringExtensions::ShortenTo(name, online ? kOnlineNameLength : kOfflineNameLength));
    }
  if (engine::TextLabel* text = carDisplay.Get()) text->SetText(carName);
  // The null test has to precede the move below, which empties trophy.
  if (engine::SpriteDisplay* cup = trophyDisplay.Get()) {
    cup->gameObject().SetActive(trophy != nullptr);
    cup->SetSprite(std::move(trophy));
  }
  if (engine::SpriteDisplay* back = underlay.Get()) back->SetSprite(std::move(background));
  // A reused row must not keep its former address, or OnEnable would load the wrong racer's
  // picture.
  avatarUrl.clear();
  if (multiplayerAvatar) {
    FindSpinner();
    const MultiplayerController* online = MultiplayerController::instance();
    if (isPlayer && online && online->playerAvatarTex) {
      SetPlayerPicture(online->playerAvatarTex);
      HideSpinner();
    } else if (defaultPicTex) {
      SetPlayerPicture(defaultPicTex);
    }
  }
  // The player's own row never gets an address, even when one is passed: its picture comes from
  // the controller or the default, and OnEnable then finds nothing to load.
  if (!avatarAddress.empty() && !isPlayer) {
    avatarUrl = avatarAddress;
    if (spinner) spinner->gameObject().SetActive(true);
  } else {
    HideSpinner();
  }
}

void RankingWindowItem::SetPlayerPicture(const std::shared_ptr<engine::Texture>& picture) {
  engine::SpriteDisplay* avatar = multiplayerAvatar.Get();
  if (!avatar || !picture || picture->height <= 0) return;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = picture->name;
  sprite->texture = picture;
  sprite->rect = {0, 0, static_cast<float>(picture->width), static_cast<float>(picture->height)};
  // Dividing by the height gives the one-unit size: a 256 by 128 picture has 128 pixels per unit
  // and so shows 2 units wide and 1 high. A height of zero is turned away above.
  sprite->pixelsPerUnit = static_cast<float>(picture->height);
  avatar->SetSprite(std::move(sprite));
  shownPicture = picture;
}

void RankingWindowItem::OnEnable() {
  if (!MultiplayerController::CanUseMultiplayer()) return;
  FindSpinner();
  if (avatarUrl.empty()) {
    HideSpinner();
  } else if (avatarUrl.find(kServicePicture) != std::string::npos) {
    // The service loads the picture itself and tells where it put it.
    profileImageSubscription = GameServiceEventRelay::profileImageLoadedAtPath.Subscribe(
        [this](const std::string& path) { ProfileImageLoaded(path); });
  } else {
    StartRoutine(LoadMultiplayerAvatar(avatarUrl));
  }
}

// The handler captures this, so the subscription is given up as soon as the row is disabled.
void RankingWindowItem::OnDisable() { profileImageSubscription.Reset(); }

// The address is taken by value because the routine is suspended between frames, while Set may
// change avatarUrl.
engine::Routine RankingWindowItem::LoadMultiplayerAvatar(std::string address) {
  if (!address.starts_with(kSecureWeb)) {
    LogLine("Avatar \"" + address + "\" not fetched: only https addresses are");
    HideSpinner();
    co_return;
  }
  const std::shared_ptr<platform::ImageRequest> request = platform::ImageFetch::Current().Get(address, kMaxAvatarBytes);
  while (!request->isDone) co_await engine::NextFrame();
  std::string why = request->error;
  std::shared_ptr<engine::Texture> picture;
  // Decoding is tried only after a fetch without error; why then goes to the decoder, so the log
  // line below can serve both kinds of failure.
  if (why.empty()) picture = platform::DecodePicture(request->bytes, why, {.maxBytes = kMaxAvatarBytes});
  if (picture) {
    picture->name = "Avatar";
    SetPlayerPicture(picture);
  } else {
    LogLine("Avatar \"" + address + "\" not shown: " + why);
  }
  HideSpinner();
}

void RankingWindowItem::ProfileImageLoaded(const std::string& path) {
  // One delivery is enough: later ones are ignored until OnEnable subscribes again.
  profileImageSubscription.Reset();
  // The controller logs why a file is refused.
  if (std::shared_ptr<engine::Texture> picture = MultiplayerController::LoadPNG(path)) SetPlayerPicture(picture);
  HideSpinner();
}

void RankingWindowItem::FindSpinner() {
  if (multiplayerAvatar)
    spinner = multiplayerAvatar->gameObject().GetComponentInChildren<LoadingSpinner>(true);
}

void RankingWindowItem::HideSpinner() {
  if (spinner) spinner->gameObject().SetActive(false);
}
