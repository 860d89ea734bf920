#pragma once
// One row of the ranking window: place, name, car, trophy and background,
// and with online ranking play the online player's avatar: downloaded from
// its web address, or the picture file the online service delivers for a
// "content://" address.
//
// Avatars are outside input: only https addresses are downloaded, the
// download is capped in size and decoded as an outside picture, and a file
// is read only from the service's picture folder. Whatever fails keeps the
// default picture, hides the spinner and logs one line.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "menu/displays/loading_spinner.h"

class RankingWindowItem : public engine::Behaviour {
 public:
  static constexpr int kOfflineNameLength = 12;
  static constexpr int kOnlineNameLength = 25;
  static constexpr size_t kMaxAvatarBytes = 512 * 1024;

  void Set(int32_t place, const std::string& name, const std::string& carName, std::shared_ptr<engine::Sprite> trophy,
           std::shared_ptr<engine::Sprite> background, const std::string& avatarAddress, bool isPlayer);
  // Shows the picture on the avatar: one unit high, its width to its
  // height, so the avatar's scale sets its size whatever the picture's.
  void SetPlayerPicture(const std::shared_ptr<engine::Texture>& picture);
  engine::Routine LoadMultiplayerAvatar(std::string address);
  void ProfileImageLoaded(const std::string& path);

  engine::Ref<engine::TextLabel> positionDisplay;
  engine::Ref<engine::TextLabel> nameDisplay;
  engine::Ref<engine::TextLabel> carDisplay;
  engine::Ref<engine::SpriteDisplay> trophyDisplay;
  engine::Ref<engine::SpriteDisplay> underlay;
  // The avatar, may be absent; its spinner is the first one under it.
  engine::Ref<engine::SpriteDisplay> multiplayerAvatar;
  engine::Ref<LoadingSpinner> spinner;
  std::shared_ptr<engine::Texture> defaultPicTex;
  std::string avatarUrl;
  // What the row shows, as numbers (the texts are the player's).
  int32_t place = 0;
  // The picture the avatar shows now; null before any.
  std::shared_ptr<engine::Texture> shownPicture;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FindSpinner();
  void HideSpinner();
  engine::Subscription profileImageSubscription;
};
