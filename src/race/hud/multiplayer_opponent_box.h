#pragma once
// One ranking racer as a small box: the leaderboard name and picture and, on
// the race's loading screen, the opponent's car and ladder place. The HUD
// sets each of its two boxes' racer; the loading screen's box takes the
// ranking race's opponent itself. Everything is redone each time the box is
// enabled. Online play is reached through IOnlinePlay only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "race/career/i_career_services.h"

class Opponent;
namespace engine {
class SpriteDisplay;
class TextLabel;
class Transform;
struct Sprite;
struct Texture;
}  // namespace engine

class MultiplayerOpponentBox : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "MultiplayerOpponentBox";
  static constexpr int kNameLength = 19;

  // The text, cut to 19 characters, shown as written; an empty text or no
  // label changes nothing.
  static void SetTextProperty(engine::TextLabel* label, const std::string& text);
  // The racer's picture: the no-picture sprite at once, the picture once it
  // comes.
  void SetAvatar(const std::string& address);
  // A head and shoulders in grey: a racer without a picture of their own
  // (the ranking rows show it too).
  static std::shared_ptr<engine::Texture> NoPictureTexture();
  // A sprite over the whole picture, centred, one unit high at its own
  // proportions.
  static std::shared_ptr<engine::Sprite> ConvertFromTexture(const std::shared_ptr<engine::Texture>& picture);

  engine::Ref<engine::TextLabel> nameLabel;
  engine::Ref<engine::SpriteDisplay> spriteRend;
  std::shared_ptr<Opponent> source;
  bool isLoader = false;
  // The player's own box, the only one that may show the player's picture.
  bool isPlayer = false;
  engine::Ref<engine::TextLabel> position;
  engine::Ref<engine::TextLabel> carName;
  std::shared_ptr<engine::Sprite> noPicSprite;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowLoaderFacts();
  std::shared_ptr<IOnlinePlay::PictureTicket> picture;
};

// The box as the HUD and the loading screen place it, under `parent` at
// `local`; its texts drawn `characterSize` units to the point.
MultiplayerOpponentBox* BuildMultiplayerOpponentBox(engine::Transform& parent, const std::string& name,
                                                    engine::Vector3 local, float characterSize, bool isLoader);
