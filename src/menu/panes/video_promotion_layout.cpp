#include "menu/panes/video_promotion_layout.h"

#include "ads/instant_video.h"
#include "ads/shine_ad_colony.h"
#include "ads/shine_sweep_look.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "menu/panes/menu_scene_only.h"
#include "menu/widgets/menu_parts.h"

namespace {

constexpr float kWidth = 2.4f;
constexpr float kHeight = 1.0f;
// Drawn over the panes, under the windows and popups.
constexpr int kOrder = 10;

}  // namespace

void BuildVideoPromotion(bool hasAd) {
  if (InstantVideo::instance) return;
  engine::GameObject* root = engine::GameObject::Create("VideoPromotion");
  root->AddComponent<MenuSceneOnly>();
  // Past the right edge of the widest window the menus meet.
  engine::GameObject* widget = menu_parts::Child(root->transform(), "InstantVideo", {10.5f, 2.6f, -0.5f});
  InstantVideo* video = widget->AddComponent<InstantVideo>();
  video->xMoveOffset = -4.9f;
  video->hasAd = hasAd;
  engine::SpriteDisplay* face = menu_parts::Panel(*widget, kWidth, kHeight, {0.55f, 0.2f, 0.75f, 1}, kOrder);
  widget->AddComponent<ShineAdColony>()->shineTime = 1.0f;
  engine::GameObject* sweep = menu_parts::Child(widget->transform(), "Sweep", {0, 0, -0.005f});
  ShineSweepLook* look = widget->AddComponent<ShineSweepLook>();
  look->part = face;
  look->band = menu_parts::Panel(*sweep, 0.35f, kHeight, {1, 1, 1, 0.55f}, kOrder + 1);
  look->width = kWidth;
  engine::TextLabel* label = menu_parts::ScreenWords(widget->transform(), "Label", {0, 0, -0.01f}, 20, "mechanic_watch");
  // Text is drawn in the order of a renderer beside it: over the sweep.
  label->gameObject().AddComponent<engine::Renderer>()->SetSortingOrder(kOrder + 2);
  menu_parts::Touch(*widget, kWidth, kHeight, menu_parts::kScreenTargetDepth, *video,
                    METHOD_NAME(InstantVideo, PlayVideo), "play_video");
}
