/*
 * Lays out the main screen in code: builds its buttons under the pane's root and ties each press
 * to a MainPane action by method name. BuildMainScreen also stores in the pane the objects it
 * changes later: the marks, the notification badge, the glows and the sliding bar. MainPane then
 * shows, hides, fades or moves them through those references, so a field left unset here means
 * that part stays still. Parents are made before their children, since a child's position is
 * measured from its parent's centre.
 */
#include "menu/panes/main_layout.h"

#include <string>

#include "engine/animation/animation.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "menu/panes/main_pane.h"
#include "menu/widgets/menu_parts.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

const Color kButtonColor{0.15f, 0.45f, 0.8f, 1};
const Color kPlayColor{0.95f, 0.55f, 0.1f, 1};
const Color kMarkColor{0.9f, 0.15f, 0.15f, 1};

using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::ScreenButton;
using menu_parts::ScreenWords;

// A "new" mark on the button's top edge at its right end: above the
// button's caption, inside its width, wide enough for every language's word.
engine::Ref<GameObject> Mark(GameObject& button, const std::string& name, float width, float height) {
  // The mark's centre sits on the button's top edge, with its right end flush with the button's.
  // For a 2.6 by 0.9 button the centre is (0.65, 0.45), so the mark runs from x 0 to 1.3 and from
  // y 0.27 to 0.63.
  constexpr float kMarkWidth = 1.3f, kMarkHeight = 0.36f;
  GameObject* mark = Child(button.transform(), name, {(width - kMarkWidth) / 2, height / 2, -0.02f}, false);
  Panel(*mark, kMarkWidth, kMarkHeight, kMarkColor);
  ScreenWords(mark->transform(), "Label", {0, 0, -0.01f}, 16, "main_new");
  return mark;
}

}  // namespace

// The map button's two glows, a halo round it and a sheen over its top,
// each lit in turn by the main screen's looping animation.
void BuildMapGlows(MainPane& pane, GameObject& button, float width, float height) {
  struct GlowLook {
    const char* name;
    Vector3 local;
    float width, height;
    Color color;
  };
  // The order here is the index AnimateGlow receives: 0 is the halo, 1 the sheen. On the 4.4 by
  // 1.6 play button the halo is 4.7 by 1.9, showing 0.15 past each edge, and the sheen is 4.2 by
  // 0.7 within the upper half. Both start at alpha 0, unseen until their first fade.
  const GlowLook looks[] = {
      {"MapGlowHalo", {0, 0, 0.01f}, width + 0.3f, height + 0.3f, {1, 0.7f, 0.25f, 0}},
      {"MapGlowSheen", {0, height / 4, -0.005f}, width - 0.2f, height / 2 - 0.1f, {1, 1, 1, 0}},
  };
  for (const GlowLook& look : looks)
    pane.mapGlows.emplace_back(Panel(*Child(button.transform(), look.name, look.local), look.width, look.height, look.color));
  // The events find AnimateGlow by its name, so it must stay in MainPane's callable list, and each
  // text must be an index into mapGlows.
  auto clip = engine::AnimationClip::Create("MainGlow", 3);
  clip->AddEvent({0.5f, "AnimateGlow", "0"});
  clip->AddEvent({2.0f, "AnimateGlow", "1"});
  engine::ClipPlayer* player = pane.gameObject().AddComponent<engine::ClipPlayer>();
  player->clip = clip;
  player->playbackMode = engine::PlaybackMode::Loop;
}

void BuildMainScreen(MainPane& pane, MenuControl& /*control*/) {
  Transform& root = pane.transform();
  // Columns stand 2.8 apart and rows 1.2 apart, so buttons of this size leave gaps of 0.2 across
  // and 0.3 down. A larger size needs new positions below.
  constexpr float kW = 2.6f;
  constexpr float kH = 0.9f;
  GameObject* play = ScreenButton(root, "PlayButton", {0, 1.6f, 0}, 4.4f, 1.6f, kPlayColor, "main_play", pane,
                                      METHOD_NAME(MainPane, PlayAction), "play", 40);
  BuildMapGlows(pane, *play, 4.4f, 1.6f);
  GameObject* dealer = ScreenButton(root, "DealerButton", {-4.2f, -0.4f, 0}, kW, kH, kButtonColor, "main_dealer", pane,
                              METHOD_NAME(MainPane, DealerAction), "shop_button");
  ScreenButton(root, "GarageButton", {-1.4f, -0.4f, 0}, kW, kH, kButtonColor, "main_garage", pane,
         METHOD_NAME(MainPane, GarageAction), "garage");
  GameObject* upgrades = ScreenButton(root, "UpgradesButton", {1.4f, -0.4f, 0}, kW, kH, kButtonColor, "main_upgrades", pane,
                                METHOD_NAME(MainPane, UpgradesAction), "upgrades");
  GameObject* customize = ScreenButton(root, "CustomizeButton", {4.2f, -0.4f, 0}, kW, kH, kButtonColor, "main_customize",
                                 pane, METHOD_NAME(MainPane, CustomizeAction), "customize");
  ScreenButton(root, "ProfileButton", {-4.2f, -1.6f, 0}, kW, kH, kButtonColor, "main_profile", pane,
         METHOD_NAME(MainPane, ProfileAction), "profile");
  GameObject* daily = ScreenButton(root, "DailyButton", {-1.4f, -1.6f, 0}, kW, kH, kButtonColor, "main_daily", pane,
                             METHOD_NAME(MainPane, DailyAction), "daily");
  GameObject* gifts = ScreenButton(root, "SocialRewardsButton", {1.4f, -1.6f, 0}, kW, kH, kButtonColor, "main_gifts", pane,
                             METHOD_NAME(MainPane, SocialRewardsAction), "social_rewards");
  ScreenButton(root, "OptionsButton", {4.2f, -1.6f, 0}, kW, kH, kButtonColor, "main_options", pane,
         METHOD_NAME(MainPane, OptionsAction), "options");
  pane.dealerMark = Mark(*dealer, "DealerMark", kW, kH);
  pane.upgradesMark = Mark(*upgrades, "UpgradesMark", kW, kH);
  pane.customizeMark = Mark(*customize, "CustomizeMark", kW, kH);
  pane.dailyMark = Mark(*daily, "DailyMark", kW, kH);
  // The badge centre is (1.15, 0.35) from the button's; at 0.3 square its right side is flush with
  // the button's and its top rises 0.05 above it.
  GameObject* badge = Child(gifts->transform(), "NotifIcon", {kW / 2 - 0.15f, kH / 2 - 0.1f, -0.02f}, false);
  Panel(*badge, 0.3f, 0.3f, kMarkColor);
  pane.notifIcon = badge;

  // Beside the race button, clear of the button bar's run.
  ScreenButton(root, "FreeGoldButton", {-4.6f, 1.6f, 0}, kW, kH, {0.85f, 0.65f, 0.1f, 1}, "main_free_gold", pane,
               METHOD_NAME(MainPane, FreeCurrencyAction), "free_gold", 22);

  // The sliding bar: its toggle and, once open, the online screens.
  GameObject* bar = Child(root, "ButtonBar", {-4.2f, -3.0f, 0});
  pane.buttonBar = &bar->transform();
  // Replaces the class's default travel with one column of this layout. Open, the toggle moves
  // from x -4.2 to -1.4 and the two items stand at 1.4 and 4.2, in line with the columns above.
  pane.buttonBarTravel = 2.8f;
  ScreenButton(bar->transform(), "ButtonBarToggle", {0, 0, 0}, kW, kH, {0.35f, 0.35f, 0.42f, 1}, "main_more", pane,
         METHOD_NAME(MainPane, ToggleButtonBarAction), "button_bar");
  // The items have a parent of their own, apart from the toggle, so the pane can hide them
  // together while the toggle stays in reach.
  GameObject* items = Child(bar->transform(), "ButtonBarItems", {0, 0, 0});
  ScreenButton(items->transform(), "LeaderboardsButton", {2.8f, 0, 0}, kW, kH, kButtonColor, "main_leaderboards", pane,
         METHOD_NAME(MainPane, LeaderboardsAction), "leaderboards");
  ScreenButton(items->transform(), "AchievementsButton", {5.6f, 0, 0}, kW, kH, kButtonColor, "main_achievements", pane,
         METHOD_NAME(MainPane, AchievementsAction), "achievements");
  pane.buttonBarItems = items;
}
