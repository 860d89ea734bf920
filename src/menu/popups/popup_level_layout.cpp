/*
 * Builds the level-up popup's objects in code under the popup's own transform, and hands the
 * pieces the popup works with back through its fields. BuildLevelPopup scales the root once, so
 * the positions and sizes of everything under it are in screen pixels, with a larger z lying
 * further back. LevelButton makes the two buttons, whose touches call the popup's methods through
 * delegates. Entrance supplies a clip that is given nothing here but timed events.
 */
#include "menu/popups/popup_level_layout.h"

#include <string>

#include "engine/animation/animation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "menu/popups/popup_level.h"
#include "menu/widgets/menu_parts.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Laid out in the pixels of a 720-pixel-high screen, as the results screen.
constexpr float kTargetDepth = 15;
// In front of the panes and the top bar, behind the popups' dialogs.
constexpr float kDepth = -220;

using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::PixelLabel;
using menu_parts::PixelWords;

void LevelButton(Transform& parent, const std::string& name, float x, Color color, const char* textId, PopupLevel& popup,
            engine::MethodDelegate action, const char* actionName) {
  GameObject* object = Child(parent, name, {x, 0, 0});
  Panel(*object, 240, 80, color);
  PixelWords(object->transform(), "Label", {0, 0, -1}, 28, textId);
  // The touch area matches the panel's 240 by 80, so the whole visible face takes the touch;
  // change both together.
  menu_parts::Touch(*object, 240, 80, kTargetDepth, popup, action, actionName);
}

// The entrance's marked moments, in seconds.
engine::AnimationClipPtr Entrance() {
  // The length of 1.2 seconds leaves room after the last event at 1.0.
  engine::AnimationClipPtr clip = engine::AnimationClip::Create("LevelUpEntrance", 1.2f);
  clip->AddEvent({0.1f, "PlaySound1"});
  clip->AddEvent({0.4f, "PlaySound2"});
  clip->AddEvent({0.6f, "StartMovingLevelUp"});
  clip->AddEvent({0.8f, "PlaySound3"});
  clip->AddEvent({0.9f, "PlayParticles"});
  clip->AddEvent({1.0f, "AnimEnded"});
  return clip;
}

}  // namespace

void BuildLevelPopup(PopupLevel& popup) {
  Transform& root = popup.transform();
  root.SetLocalPosition({0, 0, kDepth});
  root.SetLocalScale(Vector3::One() * menu_parts::kPixelScale);
  GameObject* shade = Child(root, "LevelBackground", {0, 0, 10});
  // 760 high against a 720-pixel screen, so the shade runs 20 pixels past the top and the bottom.
  Panel(*shade, 1400, 760, {0.02f, 0.03f, 0.08f, 0.92f});
  // Takes the taps meant for the screen underneath.
  shade->AddComponent<engine::BoxCollider>()->SetSize({1400, 760, kTargetDepth});

  // Above the turning glow's reach.
  PixelWords(root, "Title", {0, 285, 0}, 44, "levelup_title");
  // Between the shade at z 10 and the badge at z 0. When turned, the 250-pixel square reaches
  // about 177 from its centre, so up to y 247.
  GameObject* glow = Child(root, "Glow", {0, 70, 6});
  Panel(*glow, 250, 250, {0.95f, 0.8f, 0.2f, 0.5f});
  popup.glow = &glow->transform();
  GameObject* badge = Child(root, "LevelBadge", {0, 70, 0});
  Panel(*badge, 260, 160, {0.2f, 0.3f, 0.6f, 1});
  popup.levelLabel = &badge->transform();
  popup.oldLevelDisplay = PixelLabel(badge->transform(), "OldLevel", {-70, 0, -1}, 40);
  PixelLabel(badge->transform(), "Arrow", {0, 0, -1}, 40)->SetText(">");
  popup.newLevelDisplay = PixelLabel(badge->transform(), "NewLevel", {70, 0, -1}, 64);

  GameObject* icon = Child(root, "RewardIcon", {-50, -70, 0});
  popup.iconPic = Panel(*icon, 44, 44, {0.95f, 0.8f, 0.2f, 1});
  popup.rewardDisplay = PixelLabel(root, "Reward", {30, -70, 0}, 40);

  GameObject* buttons = Child(root, "ButtonGroup", {0, -220, 0});
  popup.buttonGroup = &buttons->transform();
  // Centres at -160 and 160 with a width of 240 leave an 80-pixel gap, from -40 to 40.
  LevelButton(buttons->transform(), "LevelCollectButton", -160, {0.2f, 0.65f, 0.3f, 1}, "levelup_collect", popup,
         METHOD_NAME(PopupLevel, CollectRewardAction), "level_collect");
  LevelButton(buttons->transform(), "LevelShareButton", 160, {0.15f, 0.45f, 0.8f, 1}, "levelup_share", popup,
         METHOD_NAME(PopupLevel, ShareAction), "level_share");

  popup.topCutoffPoint = &Child(root, "TopCutoff", {0, 320, 0})->transform();
  popup.botCutoffPoint = &Child(root, "BottomCutoff", {0, -320, 0})->transform();

  engine::ClipPlayer* entrance = popup.gameObject().AddComponent<engine::ClipPlayer>();
  engine::AnimationClipPtr clip = Entrance();
  entrance->AddClip(clip);
  entrance->clip = clip;
  // The clip stays still until something plays it.
  entrance->playAutomatically = false;
}
