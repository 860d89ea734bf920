/*
 * Builds the object tree of the results screen in pixel units and hands its parts to the pane.
 * BuildResultsScreen makes one scaled root, and the helpers hang the racer panels, reward rows and
 * bottom bar under it, each returning the component whose references it has filled. Those
 * references are how the pane and its components later reach the objects, so a part left
 * unassigned here would not be shown, moved or filled. Buttons and touch areas are bound to the
 * pane's methods by name. A smaller z lies nearer the viewer: the background is at 10 and the skip
 * area at -20.
 */
#include "map/results/results_layout.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "map/results/results_pane.h"
#include "menu/widgets/menu_button.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/widgets/menu_parts.h"
#include "race/audio/improved_audio_source.h"
#include "race/audio/stand_in_clip.h"
#include "engine/render/renderer.h"
#include "text/font_swapper.h"
#include "text/rich_string_label.h"
#include "text/spritable_rich_text.h"
#include "text/string_label.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextPivot;
using engine::Transform;
using engine::Vector3;

// The screen is laid out in the pixels of a 720-pixel-high screen: its
// animation distances (a bar 600 below, a panel 800 down, a badge 15 aside)
// are in those units. The menus are 10 units high.
constexpr float kTargetDepth = 15;
// Car models are a few units long; their boxes show them this large.
constexpr float kCarScale = 32;

const Color kBackground{0.06f, 0.07f, 0.12f, 1};
const Color kPanelColor{0.12f, 0.14f, 0.22f, 1};
const Color kUnderlayColor{0.2f, 0.24f, 0.38f, 1};
const Color kLineColor{0.55f, 0.6f, 0.75f, 1};
const Color kBarColor{0.1f, 0.1f, 0.16f, 1};
const Color kContinueColor{0.2f, 0.65f, 0.3f, 1};
const Color kButtonColor{0.15f, 0.45f, 0.8f, 1};
const Color kRestartColor{0.9f, 0.45f, 0.1f, 1};
const Color kCashColor{0.3f, 0.8f, 0.35f, 1};
const Color kGoldColor{0.95f, 0.8f, 0.2f, 1};

using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::PixelLabel;
using menu_parts::PixelWords;
using menu_parts::Touch;

// A text drawn through a material of its own, which the screen's cut-offs
// set; `below` keeps what lies under the cut-off's line rather than over it.
engine::Renderer* CutOff(engine::TextLabel& label, bool below = false) {
  // The renderer goes on the label's own object, and its material is reached through that
  // renderer, so a cut-off set for one text leaves the others alone.
  engine::Renderer* renderer = label.gameObject().AddComponent<engine::Renderer>();
  if (below) renderer->material()->SetFloat("_CutoffBelow", 1);
  return renderer;
}

GameObject* ScreenButton(Transform& parent, const std::string& name, Vector3 local, float width, float height,
                         Color color, const char* textId, ResultsPane& pane, engine::MethodDelegate action,
                         const std::string& actionName) {
  GameObject* object = Child(parent, name, local);
  Panel(*object, width, height, color);
  // The label sits one unit in front of its plate so that the plate does not cover it.
  PixelWords(object->transform(), "Label", {0, 0, -1}, 26, textId);
  Touch(*object, width, height, kTargetDepth, pane, action, actionName);
  return object;
}

ResultsRacerInfo* BuildRacerPanel(Transform& root, const std::string& name, float x, ResultsPane& pane,
                                  bool isPlayer) {
  // The panel is 330 wide and is built at x -410 or 410, so the player's spans -575 to -245 and
  // the opponent's 245 to 575. The reward rows, 190 to either side of the centre, fit between
  // them.
  GameObject* object = Child(root, name, {x, 60, 0});
  Panel(*Child(object->transform(), "Background", {0, 0, 2}), 330, 380, kPanelColor);
  ResultsRacerInfo* info = object->AddComponent<ResultsRacerInfo>();

  GameObject* badgeObject = Child(object->transform(), "InfoBadge", {0, 140, 0});
  RacerInfoBadge* badge = badgeObject->AddComponent<RacerInfoBadge>();
  // The tier emblems are 2 menu units wide, avatars 0.75 pixels a unit.
  GameObject* tier = Child(badgeObject->transform(), "TierPic", {-120, 0, -1});
  // An emblem 2 units wide at scale 38 comes to 76 pixels, the height of the name bar beside it.
  tier->transform().SetLocalScale(Vector3::One() * 38);
  badge->tierPic = tier->AddComponent<engine::SpriteDisplay>();
  // The avatar has the same place as the tier emblem, so the two would overlap if both were
  // visible.
  GameObject* avatar = Child(badgeObject->transform(), "MultiplayerPic", {-120, 0, -1}, false);
  avatar->transform().SetLocalScale(Vector3::One() * 0.6f);
  badge->multiplayerPic = avatar->AddComponent<engine::SpriteDisplay>();
  GameObject* bar = Child(badgeObject->transform(), "MainBar", {40, 0, 0});
  badge->mainBar = &bar->transform();
  badge->mainUnderlay = Panel(*bar, 230, 76, kUnderlayColor);
  badge->playerNameDisplay = PixelLabel(bar->transform(), "Name", {0, 16, -1}, 24);
  badge->carNameDisplay = PixelLabel(bar->transform(), "CarName", {-20, -18, -1}, 18);
  badge->ratingDisplay = PixelLabel(bar->transform(), "Rating", {90, -18, -1}, 18);
  // Only the player's bar reacts to a tap, since the action opens the player's own profile. The
  // touch area matches the underlay's 230 by 76.
  if (isPlayer) Touch(*bar, 230, 76, kTargetDepth, pane, METHOD_NAME(ResultsPane, ProfileAction), "profile");
  info->infoBadge = badge;

  GameObject* time = Child(object->transform(), "TimeGroup", {0, 55, 0});
  info->timeGroup = &time->transform();
  info->clockPic = Panel(*Child(time->transform(), "ClockPic", {-120, 0, -1}), 36, 36, kLineColor);
  info->totalTimeDisplay = PixelLabel(time->transform(), "TotalTime", {20, 0, -1}, 48);
  // The time group rises from behind the divider, the stats group drops from it.
  CutOff(*info->totalTimeDisplay);

  GameObject* line = Child(object->transform(), "Divider", {0, 18, -1});
  Panel(*line, 290, 3, kLineColor);
  info->divider = &line->transform();

  GameObject* stats = Child(object->transform(), "StatsGroup", {0, -30, 0});
  info->statsGroup = &stats->transform();
  // Each row names the member that receives its value label, so the loop below can fill three
  // different fields. A new statistic needs one more entry here and its own field in
  // ResultsRacerInfo.
  const struct {
    const char* caption;
    const char* textId;
    engine::Ref<engine::TextLabel> ResultsRacerInfo::*value;
  } rows[] = {{"SpeedCaption", "results_finish_speed", &ResultsRacerInfo::finishSpeedDisplay},
              {"To60Caption", "results_time_to_60", &ResultsRacerInfo::timeTo60Display},
              {"To100Caption", "results_time_to_100", &ResultsRacerInfo::timeTo100Display}};
  float y = 0;
  for (const auto& row : rows) {
    // Captions start at -145 and values end at 145, so a row is as wide as the 290-pixel divider
    // above it.
    engine::TextLabel* caption =
        PixelWords(stats->transform(), row.caption, {-145, y, -1}, 18, row.textId, TextPivot::MiddleLeft);
    // The caption's renderer is kept in the panel's list, while the value is reached through its
    // own label field. Both are cut off on the lower side, as this group drops from the divider.
    info->labelRenderers.emplace_back(CutOff(*caption, true));
    info->*row.value = PixelLabel(stats->transform(), std::string(row.caption) + "Value", {145, y, -1}, 20,
                                  TextPivot::MiddleRight);
    CutOff(*(info->*row.value), true);
    // The rows lie at 0, -30 and -60 within the group.
    y -= 30;
  }

  GameObject* result = Child(object->transform(), "ResultGroup", {0, -145, 0});
  info->resultGroup = &result->transform();
  // Both plates are made up front and kept on the panel, so the result can pick either one later.
  // Until a result is set the plate carries the loser's sprite.
  info->winnerPlateSprite = menu_pictures::Solid("WinnerPlate", 200, 50, {0.2f, 0.7f, 0.3f, 1});
  info->loserPlateSprite = menu_pictures::Solid("LoserPlate", 200, 50, {0.75f, 0.2f, 0.2f, 1});
  engine::SpriteDisplay* plate = Child(result->transform(), "ResultPlate", {0, 0, -1})->AddComponent<engine::SpriteDisplay>();
  plate->SetSprite(info->loserPlateSprite);
  info->resultPlate = plate;
  engine::TextLabel* word = PixelLabel(plate->transform(), "ResultWord", {0, 0, -1}, 22);
  StringLabel* wordText = word->gameObject().AddComponent<StringLabel>();
  wordText->display = word;
  // The language's font set brings its own size: in either set 22 pixels.
  wordText->altFontSizeOverride = FontSwapper::kMainFontSize;
  // The override fixes the font size at kMainFontSize, and dividing by that same number here
  // cancels it out: the drawn size is the font size times the character size, which leaves 22
  // pixel units. Change the 22 here together with the one given to the label above.
  word->SetCharacterSize(menu_parts::kPixelCharacterSize * 22 / FontSwapper::kMainFontSize);
  info->resultWordDisplay = wordText;
  return info;
}

// A row, its caption left and its amount right: the icon rolls in from the
// right over both to its place at the row's left end, and each shows once
// the icon has passed it.
ResultsReward* BuildRow(Transform& parent, const std::string& name, float y, const char* textId, Color currency) {
  // Every place in the row is measured from this half width. The icon is centred at -182, the
  // caption starts at -160, the amount ends at 162 and the coin is centred at 178, so a new width
  // moves both ends and the divider together.
  constexpr float kHalfWidth = 190;
  GameObject* object = Child(parent, name, {0, y, 0});
  ResultsReward* row = object->AddComponent<ResultsReward>();
  // This reads the first character, so textId must not be null. An empty text makes no caption and
  // leaves the row's label unset.
  if (*textId) {
    engine::TextLabel* caption =
        PixelWords(object->transform(), "Caption", {-kHalfWidth + 30, 0, -1}, 16, textId, TextPivot::MiddleLeft);
    CutOff(*caption);
    row->label = caption;
  }
  row->rewardDisplay =
      PixelLabel(object->transform(), "Amount", {kHalfWidth - 28, 0, -1}, 22, TextPivot::MiddleRight);
  CutOff(*row->rewardDisplay);
  // The coin marks the currency and stands just right of the amount: 18 wide around 178, it begins
  // at 169, seven pixels after the amount's right edge at 162.
  GameObject* coin = Child(object->transform(), "CurrencyIcon", {kHalfWidth - 12, 0, -1});
  Panel(*coin, 18, 18, currency);
  row->currencyIcon = coin;
  // One step nearer than the caption, amount and coin, so the icon passes in front of them as it
  // rolls in.
  GameObject* icon = Child(object->transform(), "Icon", {-kHalfWidth + 8, 0, -2});
  Panel(*icon, 26, 26, currency);
  row->icon = &icon->transform();
  row->divider = Panel(*Child(object->transform(), "Divider", {0, -17, -1}), 2 * kHalfWidth, 2, kLineColor);
  // From just off the right edge of the screen.
  row->posOffset = 600;
  return row;
}

ResultsRewards* BuildRewards(Transform& root) {
  GameObject* object = Child(root, "RewardDisplays", {0, 40, 0});
  ResultsRewards* rewards = object->AddComponent<ResultsRewards>();
  Transform& rows = object->transform();
  // The four single rewards lie 40 apart, from 150 down to 30. A gap of 60 then sets off the two
  // totals at -30 and -70.
  rewards->raceFinishReward = BuildRow(rows, "RaceFinishReward", 150, "results_race_finish", kCashColor);
  rewards->idealShiftsReward = BuildRow(rows, "IdealShiftsReward", 110, "results_ideal_shifts", kCashColor);
  rewards->idealStartReward = BuildRow(rows, "IdealStartReward", 70, "results_ideal_start", kCashColor);
  rewards->bonusDecalsReward = BuildRow(rows, "BonusDecalsReward", 30, "results_decal_bonus", kCashColor);
  rewards->totalCashReward = BuildRow(rows, "TotalCashReward", -30, "", kCashColor);
  rewards->totalPremiumReward = BuildRow(rows, "TotalPremiumReward", -70, "", kGoldColor);
  // This label shares its height with the cash total's row and its left edge, -160, with the row
  // captions. It is a separate object, so it can be shown or hidden apart from that row; moving
  // the row means moving this too.
  rewards->totalLabel =
      &PixelWords(rows, "TotalLabel", {-160, -30, -1}, 22, "results_total", TextPivot::MiddleLeft)->gameObject();
  return rewards;
}

ResultsButtonGroup* BuildBottomBar(GameObject& bar, ResultsPane& pane) {
  // The bar is placed at y -300 and is 110 high, so at rest it spans -355 to -245, just above the
  // screen's lower edge at -360.
  Panel(*Child(bar.transform(), "Background", {0, 0, 2}), 1300, 110, kBarColor);
  ResultsButtonGroup* group = bar.AddComponent<ResultsButtonGroup>();
  ScreenButton(bar.transform(), "ResultsContinueButton", {470, 0, 0}, 220, 76, kContinueColor, "results_continue",
               pane, METHOD_NAME(ResultsPane, NextAction), "continue");
  // Share and restart have the same place and size, so only one of them should be visible at a
  // time. Both are kept on the group, which can then switch them; the continue button is not kept.
  group->shareButton = ScreenButton(bar.transform(), "ResultsShareButton", {-470, 0, 0}, 200, 76, kButtonColor,
                                    "results_share", pane, METHOD_NAME(ResultsPane, ShareAction), "share");
  group->restartButton = ScreenButton(bar.transform(), "ResultsRestartButton", {-470, 0, 0}, 200, 76, kRestartColor,
                                      "results_restart", pane, METHOD_NAME(ResultsPane, RestartAction), "restart");

  GameObject* middle = Child(bar.transform(), "OfferBar", {0, 0, 0});
  group->middleGroup = middle;
  // The five offer icons all stand at x -250 in the offer bar and are told apart by colour. Each
  // goes to its own field of the group through the member pointer, so the one that fits the offer
  // can be shown.
  const struct {
    const char* name;
    engine::Ref<GameObject> ResultsButtonGroup::*field;
    Color color;
  } icons[] = {{"FreeFuelIcon", &ResultsButtonGroup::freeFuelIcon, {0.3f, 0.85f, 0.35f, 1}},
               {"RefillIcon", &ResultsButtonGroup::refillIcon, {0.95f, 0.75f, 0.2f, 1}},
               {"UpgradeIcon", &ResultsButtonGroup::upgradeIcon, {0.35f, 0.65f, 1, 1}},
               {"BoostIcon", &ResultsButtonGroup::boostIcon, {0.9f, 0.3f, 0.9f, 1}},
               {"DealerIcon", &ResultsButtonGroup::dealerIcon, {0.95f, 0.4f, 0.3f, 1}}};
  for (const auto& icon : icons) {
    GameObject* object = Child(middle->transform(), icon.name, {-250, 0, -1}, false);
    Panel(*object, 56, 56, icon.color);
    group->*icon.field = object;
  }
  GameObject* text = Child(middle->transform(), "Description", {-20, 0, -1});
  // The text passes through three components on one object: the string label writes to the
  // sprite-aware text, which writes to the rich label. Each needs its link to the next, and the
  // group keeps only the first.
  engine::RichTextLabel* rich = text->AddComponent<engine::RichTextLabel>();
  rich->SetFontSize(20);
  rich->SetRectSize({300, 80});
  rich->SetAlignment(engine::TextAlignment::Center);
  SpritableRichText* sprites = text->AddComponent<SpritableRichText>();
  sprites->richText = rich;
  RichStringLabel* description = text->AddComponent<RichStringLabel>();
  description->display = sprites;
  group->description = description;
  GameObject* go = ScreenButton(middle->transform(), "ResultsOfferButton", {220, 0, 0}, 160, 64, kButtonColor,
                                "results_offer_go", pane, METHOD_NAME(ResultsPane, MechanicAction), "results_offer");
  // Unlike the share and restart buttons, which are kept as objects, this one is kept as its
  // MenuButton component.
  group->middleButton = go->GetComponent<MenuButton>();
  return group;
}

}  // namespace

void BuildResultsScreen(ResultsPane& pane) {
  SpritableRichText::RegisterGameIconTemplates();
  GameObject* layout = Child(pane.transform(), "ResultsLayout", {0, 0, 0});
  // This one scale turns the pixel layout into menu units for everything below the root, so places
  // and sizes further down stay in pixels.
  layout->transform().SetLocalScale(Vector3::One() * menu_parts::kPixelScale);
  Transform& root = layout->transform();
  // Larger than 720 high, so the background reaches 20 pixels past the upper and lower edges.
  Panel(*Child(root, "ResultsBackground", {0, 0, 10}), 1400, 760, kBackground);

  GameObject* cars = Child(root, "ResultsCarAnim", {0, -215, 4});
  ResultsCarAnim* carAnim = cars->AddComponent<ResultsCarAnim>();
  // Both pairs must have the same type for the list to be deduced, hence the float literals. The
  // sign of x also picks the object's name.
  for (auto [box, x] : {std::pair{&ResultsCarAnim::playerBox, -400.0f}, std::pair{&ResultsCarAnim::opponentBox, 400.0f}}) {
    GameObject* object = Child(cars->transform(), x < 0 ? "PlayerBox" : "OpponentBox", {x, 0, 0});
    object->transform().SetLocalScale(Vector3::One() * kCarScale);
    carAnim->*box = object;
  }
  // The drives' braking events play these (the brakes going on, the stop).
  const struct {
    const char* name;
    const char* clip;
    engine::Ref<ImprovedAudioSource> ResultsCarAnim::*field;
  } sounds[] = {{"BrakingSound", "Sounds/snd_brakes_1", &ResultsCarAnim::brakingSound},
                {"BrakingSound2", "Sounds/snd_brakes_2", &ResultsCarAnim::brakingSound2}};
  for (const auto& sound : sounds) {
    GameObject* object = Child(cars->transform(), sound.name, {0, 0, 0});
    engine::AudioSource* source = object->AddComponent<engine::AudioSource>();
    // The sounds wait for the braking events; with play on awake they could start as soon as their
    // objects became active.
    source->SetPlayOnAwake(false);
    source->SetClip(StandInClip(sound.clip, 0.6f));
    carAnim->*sound.field = object->AddComponent<ImprovedAudioSource>();
  }
  pane.carAnim = carAnim;

  // The player's panel is on the left, above the player's box at -400, and the opponent's on the
  // right above the box at 400.
  pane.playerDisplay = BuildRacerPanel(root, "PlayerDisplay", -410, pane, true);
  pane.opponentDisplay = BuildRacerPanel(root, "OpponentDisplay", 410, pane, false);
  pane.rewardDisplays = BuildRewards(root);

  GameObject* best = Child(root, "NewBest", {0, 240, -2}, false);
  Panel(*best, 300, 44, {0.85f, 0.25f, 0.5f, 1});
  PixelWords(best->transform(), "Label", {0, 0, -1}, 24, "results_new_best");
  pane.newBest = best;

  // The pane reads this height as the bar's resting place, and the slide-in ends there.
  GameObject* bar = Child(root, "BottomBar", {0, -300, -3});
  pane.bottomBar = &bar->transform();
  pane.buttons = BuildBottomBar(*bar, pane);

  // In front of the panels and rows, behind the top bar.
  GameObject* skip = Child(root, "ResultsSkipArea", {0, 0, -20});
  // The area is as large as the background and lies nearer than the bottom bar at -3, so while it
  // is active it takes taps meant for the buttons. The pane has to switch it off before they can
  // be used.
  Touch(*skip, 1400, 760, kTargetDepth, pane, METHOD_NAME(ResultsPane, SkipAction), "skip");
  pane.skipCollider = skip;
}
