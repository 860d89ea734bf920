// The racers' pictures: the player's own, and each ranking box's racer, from
// the service's picture store or an https download.

#include <string>
#include <utility>

#include "engine/world/time.h"
#include "online/game_service_event_relay.h"
#include "online/game_services.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_state.h"
#include "platform/network/https_address.h"
#include "platform/network/picture_decoder.h"

using multiplayer_state::LogLine;

// An address that starts with the service marker joins the queue behind AskServicePicture; any
// other is downloaded by LoadMultiplayerAvatar. Either way keep stores only a non-null picture, so
// a failed load leaves the earlier playerAvatarTex in place.
void MultiplayerController::GetPlayerAvatar() {
  platform::GameServiceClient& client = platform::GameServiceClient::Current();
  if (!GameServices::IsPlayerAuthenticated()) return;
  const std::string address = client.GetLocalPlayer().avatarUrl;
  if (address.empty()) return;
  PictureDone keep = [this](std::shared_ptr<engine::Texture> picture) {
    if (picture) playerAvatarTex = std::move(picture);
  };
  if (address.starts_with(kServicePicture)) {
    AskServicePicture(address, std::move(keep));
    return;
  }
  StartRoutine(LoadMultiplayerAvatar(address, std::move(keep)));
}

std::shared_ptr<IOnlinePlay::PictureTicket> MultiplayerController::RequestRacerPicture(
    const std::string& address, bool ownRacer, IOnlinePlay::PictureAnswer answer) {
  auto ticket = std::make_shared<IOnlinePlay::PictureTicket>(IOnlinePlay::PictureTicket{std::move(answer)});
  // The callback holds the ticket weakly, so the caller owns the request: once it drops the
  // ticket, lock() yields null and a late picture goes nowhere.
  std::weak_ptr<IOnlinePlay::PictureTicket> holder = ticket;
  PictureDone deliver = [holder](std::shared_ptr<engine::Texture> picture) {
    if (const auto held = holder.lock(); held && held->answer && picture) held->answer(std::move(picture));
  };
  if (address.find(kServicePicture) != std::string::npos) {
    // This answer runs before the function returns, so the caller does not hold the ticket yet
    // when it is called.
    if (ownRacer && playerAvatarTex) {
      deliver(playerAvatarTex);
      return ticket;
    }
    // A web address that merely contains the service marker falls through to the download below.
    if (address.find("http") == std::string::npos) {
      AskServicePicture(address, std::move(deliver));
      return ticket;
    }
  }
  PictureDone keep = [this, ownRacer, deliver](std::shared_ptr<engine::Texture> picture) {
    // The results screen shows the opponent's picture again.
    if (!ownRacer) opponentAvatarTex = picture;
    deliver(std::move(picture));
  };
  StartRoutine(LoadMultiplayerAvatar(address, std::move(keep)));
  return ticket;
}

// One request is out at a time, and the front entry is the one in flight. A size of 1 after the
// push means the queue was idle; otherwise ProfileImageLoaded or GiveUpLateServicePicture sends
// the next.
void MultiplayerController::AskServicePicture(std::string address, PictureDone done) {
  servicePictures.push_back({std::move(address), std::move(done)});
  if (servicePictures.size() == 1) SendServicePicture();
}

void MultiplayerController::SendServicePicture() {
  if (servicePictures.empty()) return;
  // Subscribed before the request goes out, so an answer raised during LoadProfileImage is still
  // heard.
  profileImageSubscription = GameServiceEventRelay::profileImageLoadedAtPath.Subscribe(
      [this](const std::string& path) { ProfileImageLoaded(path); });
  servicePictureAskedAt = engine::Time::unscaledTime();
  platform::GameServiceClient::Current().LoadProfileImage(servicePictures.front().address);
}

void MultiplayerController::ProfileImageLoaded(const std::string& path) {
  profileImageSubscription.Reset();
  if (servicePictures.empty()) return;
  // The callback is moved out before the pop destroys the entry that holds it.
  PictureDone done = std::move(servicePictures.front().done);
  servicePictures.pop_front();
  // LoadPNG logs why a file is refused.
  done(LoadPNG(path));
  SendServicePicture();
}

void MultiplayerController::GiveUpLateServicePicture() {
  if (servicePictures.empty() || engine::Time::unscaledTime() - servicePictureAskedAt < kRequestTimeoutSeconds) return;
  LogLine("No picture for \"" + servicePictures.front().address + "\" from the service: the next one");
  profileImageSubscription.Reset();
  // The late entry's callback goes uncalled, so its racer simply gets no picture.
  servicePictures.pop_front();
  SendServicePicture();
}

// Both arguments are taken by value because the coroutine outlives the call that started it. done
// runs only with a decoded picture.
engine::Routine MultiplayerController::LoadMultiplayerAvatar(std::string address, PictureDone done) {
  if (!platform::IsHttpsAddress(address)) {
    LogLine("Avatar \"" + address + "\" not fetched: only https addresses are");
    co_return;
  }
  const std::shared_ptr<platform::ImageRequest> request = platform::GetHttps(address, kMaxPictureBytes);
  while (!request->isDone) co_await engine::NextFrame();
  std::string why = request->error;
  std::shared_ptr<engine::Texture> picture;
  // DecodePicture gets the same string to fill, so the log line below covers a failed download and
  // a failed decode.
  if (why.empty()) picture = platform::DecodePicture(request->bytes, why, {.maxBytes = kMaxPictureBytes});
  if (!picture) {
    LogLine("Avatar \"" + address + "\" not shown: " + why);
    co_return;
  }
  picture->name = "Avatar";
  done(std::move(picture));
}
