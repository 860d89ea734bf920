/*
 * Builds the objects of a ranking window under a RankingWindow that exists already, and stores
 * them in its fields for the window to fill and animate. Positions are in pixels, because the root
 * is given the pixel scale before anything hangs below it. The online flag changes the rows alone:
 * it moves the names and cars and adds an avatar with its spinner. Texts, row backgrounds and
 * trophies are left for the window to set, so a freshly built ladder has no content.
 */
#include "map/ranking/ranking_layout.h"

#include <memory>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/render/particle_system.h"
#include "map/ranking/ranking_window.h"
#include "menu/displays/loading_spinner.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/widgets/menu_parts.h"
#include "race/hud/multiplayer_opponent_box.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Laid out in the pixels of a 720-pixel-high screen, as the results screen.
constexpr float kTargetDepth = 15;
// In front of the results screen, behind the level-up popup and the dialogs.
constexpr float kDepth = -150;
// Row backgrounds are 60 high, so rows lie 10 pixels apart.
constexpr float kRowHeight = 70;
// The window holds the character at its left and the ladder, its title,
// its bar and its button beside it.
constexpr float kBodyWidth = 960, kBodyHeight = 560;
// The 620 wide rows reach from -200 to 420 around this centre, inside a body that ends at 480.
constexpr float kContentX = 110;
// A margin of 20 plus half the picture's width of 160 gives -380. The picture then ends at -300,
// which is 100 short of the rows.
constexpr float kCharacterX = -kBodyWidth / 2 + 20 + 80;

using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::PixelLabel;
using menu_parts::PixelWords;
using menu_pictures::Solid;

}  // namespace

namespace {

// The picture an online row shows until its player's own arrives.
std::shared_ptr<engine::Texture> DefaultAvatar() { return MultiplayerOpponentBox::NoPictureTexture(); }

// The avatar left of the name, with its spinner over it.
void AddAvatar(RankingWindowItem& item, const std::shared_ptr<engine::Texture>& fallback) {
  // The avatar's object is scaled to this side, so its sprite is expected to be one unit large.
  // Centred at -195 it ends at -171, just before the online name that starts at -160.
  constexpr float kAvatarSide = 48;
  GameObject* avatar = Child(item.transform(), "Avatar", {-195, 0, -1});
  avatar->transform().SetLocalScale(Vector3::One() * kAvatarSide);
  item.multiplayerAvatar = avatar->AddComponent<engine::SpriteDisplay>();
  item.defaultPicTex = fallback;
  // The spinner's own size in pixels, under the avatar's scale.
  GameObject* spinner = Child(avatar->transform(), "Spinner", {0, 0, -0.1f}, false);
  // Cancels the avatar's scale of 48, so the 30 by 6 bar below really measures that many pixels.
  // The spinner's own offset is still scaled: its -0.1 puts it 4.8 pixels in front of the picture.
  spinner->transform().SetLocalScale(Vector3::One() / kAvatarSide);
  LoadingSpinner* spin = spinner->AddComponent<LoadingSpinner>();
  GameObject* part = Child(spinner->transform(), "Down", {0, 0, 0});
  Panel(*part, 30, 6, Color::White());
  spin->down = &part->transform();
}

// A short burst of gold sparks; particles move and size in world units.
engine::ParticleSystem* AddSparks(Transform& parent) {
  GameObject* sparks = Child(parent, "RankingParticles", {0, 0, -5});
  engine::ParticleSystem* burst = sparks->AddComponent<engine::ParticleSystem>();
  // The burst waits for RankingWindow::BounceUp, which moves it onto the player's trophy and plays
  // it.
  burst->settings().playOnAwake = false;
  burst->settings().loop = false;
  burst->settings().duration = 0.25f;
  burst->settings().startColor = {1, 0.85f, 0.3f, 1};
  burst->settings().startSize = 0.12f;
  burst->settings().startSpeed = 2.5f;
  burst->settings().startLifetime = 0.6f;
  // Over the 0.25 seconds of the burst this makes about 40 sparks.
  burst->emission().ratePerSecond = 160;
  return burst;
}

}  // namespace

void BuildRankingWindow(RankingWindow& window, bool online) {
  Transform& root = window.transform();
  root.SetLocalPosition({0, 0, kDepth});
  root.SetLocalScale(Vector3::One() * menu_parts::kPixelScale);
  GameObject* shade = Child(root, "RankingShade", {0, 0, 10});
  Panel(*shade, 1400, 760, {0.02f, 0.03f, 0.08f, 0.85f});
  // The shade takes the touches that miss the window's own button, so they do not go on to the
  // screen behind. Its box spans depths 2.5 to 17.5 while the close button's begins at -8.5, so
  // the button is met first.
  shade->AddComponent<engine::BoxCollider>()->SetSize({1400, 760, kTargetDepth});

  GameObject* body = Child(root, "RankingBody", {0, 10, 0});
  Panel(*body, kBodyWidth, kBodyHeight, {0.12f, 0.14f, 0.22f, 1});
  window.body = &body->transform();
  // The character beside the ladder.
  GameObject* character = Child(body->transform(), "RankingCharacter", {kCharacterX, -40, 1});
  window.characterPic = character->AddComponent<engine::SpriteDisplay>();
  window.characterPic->SetSprite(Solid("RankingCharacter", 160, 260, {0.35f, 0.3f, 0.45f, 1}));
  // One sprite for each kind of row, shared by the rows: SetForTier picks among them, and
  // SwapPlayerInfo uses the beaten one again after a climb.
  window.inactiveBG = Solid("RankingBeaten", 620, 60, {0.25f, 0.27f, 0.32f, 1});
  window.activeBG = Solid("RankingToBeat", 620, 60, {0.55f, 0.2f, 0.2f, 1});
  window.playerBG = Solid("RankingPlayer", 620, 60, {0.2f, 0.55f, 0.3f, 1});
  window.trophyGold = Solid("TrophyGold", 44, 44, {0.95f, 0.8f, 0.2f, 1});
  window.trophySilver = Solid("TrophySilver", 44, 44, {0.75f, 0.77f, 0.8f, 1});
  window.trophyBronze = Solid("TrophyBronze", 44, 44, {0.7f, 0.45f, 0.25f, 1});

  GameObject* rows = Child(body->transform(), "RankingRows", {kContentX, 40, -1});
  window.itemParent = &rows->transform();
  // Fetched once and shared by the five rows; offline there are no avatars and it stays null.
  const std::shared_ptr<engine::Texture> fallback = online ? DefaultAvatar() : nullptr;
  for (int i = 0; i < RankingWindow::kRows; ++i) {
    // Row 0 is the top one, at height 140, and row 4 the bottom one, at -140. The window's row
    // arithmetic counts on this order.
    GameObject* object = Child(rows->transform(), "RankingRow" + std::to_string(i),
                               {0, (2 - i) * kRowHeight, 0});
    RankingWindowItem* item = object->AddComponent<RankingWindowItem>();
    item->underlay = object->AddComponent<engine::SpriteDisplay>();
    item->positionDisplay = PixelLabel(object->transform(), "Place", {-250, 0, -1}, 24);
    if (online) {
      // Online names run to 25 characters: from the avatar on, and the car
      // against the trophy.
      item->nameDisplay = PixelLabel(object->transform(), "Name", {-160, 0, -1}, 20, engine::TextPivot::MiddleLeft);
      item->carDisplay = PixelLabel(object->transform(), "Car", {240, 0, -1}, 18, engine::TextPivot::MiddleRight);
    } else {
      item->nameDisplay = PixelLabel(object->transform(), "Name", {-60, 0, -1}, 24);
      item->carDisplay = PixelLabel(object->transform(), "Car", {150, 0, -1}, 20);
    }
    GameObject* trophy = Child(object->transform(), "Trophy", {270, 0, -1});
    item->trophyDisplay = trophy->AddComponent<engine::SpriteDisplay>();
    if (online) AddAvatar(*item, fallback);
    window.items[static_cast<size_t>(i)] = item;
  }
  window.particles = AddSparks(rows->transform());

  GameObject* track = Child(body->transform(), "RankingBarTrack", {kContentX, -175, -1});
  Panel(*track, 560, 14, {0.3f, 0.3f, 0.35f, 1});
  // The fill grows from the track's left end.
  GameObject* pivot = Child(body->transform(), "RankingBar", {kContentX - 280, -175, -2});
  // The pivot stands on the track's left end, at -170, and the fill's centre lies half its length
  // to the right. Scaling the pivot across therefore keeps the left end still: at one half the
  // fill reaches from -170 to 110.
  Panel(*Child(pivot->transform(), "RankingBarFill", {280, 0, 0}), 560, 14, {0.35f, 0.65f, 1, 1});
  ProgressBar* progress = pivot->AddComponent<ProgressBar>();
  progress->mainBar = &pivot->transform();
  window.bar = progress;

  GameObject* grats = Child(body->transform(), "RankingGrats", {kContentX, 240, -1});
  PixelWords(grats->transform(), "Label", {0, 0, 0}, 32, "ranking_grats");
  // Both captions stand at the same place, so the window has to show one at a time; offline
  // AnimateForNext changes the plain one for this one.
  window.gratsGroup = grats;
  GameObject* plain = Child(body->transform(), "RankingTitle", {kContentX, 240, -1});
  PixelWords(plain->transform(), "Label", {0, 0, 0}, 32, "ranking_title");
  window.nonGratsGroup = plain;

  GameObject* close = Child(body->transform(), "RankingCloseButton", {kContentX, -235, -1});
  Panel(*close, 220, 64, {0.2f, 0.65f, 0.3f, 1});
  PixelWords(close->transform(), "Label", {0, 0, -1}, 26, "popup_ok");
  // The press reaches ButtonAction by name, which runs the window's pending action before hiding
  // it.
  menu_parts::Touch(*close, 220, 64, kTargetDepth, window, METHOD_NAME(RankingWindow, ButtonAction), "ranking_close");
}
