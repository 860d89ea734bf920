/*
 * Builds the race loading screens, the strip of boss boxes and the bosses' pictures out of
 * coloured panels, labels and drawn pixels. Register is the way in: it draws the boss pictures and
 * hands BuildNormal and BuildBoss to the resources as the builders of the two screens' templates.
 * Each builder makes a root, puts its loader component on it, hangs the pieces below and stores
 * pointers to them in the loader's fields, which is how the loader reaches them later. What covers
 * what is set by the sorting orders passed to the panels, so a new piece needs an order that fits
 * its neighbours.
 */
#include "map/race_loader_templates.h"

#include <string>
#include <vector>

#include "core/device/s_touch_s_cam_controller.h"
#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/world/game_object.h"
#include "map/boss_race_loader.h"
#include "map/loader_layout.h"
#include "map/normal_race_loader.h"
#include "map/tier_boss_progress_indicator.h"
#include "menu/displays/circular_colored_bar_spinner.h"
#include "menu/displays/loading_spinner.h"
#include "race/hud/circular_colored_bar.h"
#include "menu/widgets/button.h"
#include "race/hud/multiplayer_opponent_box.h"
#include "text/string_label.h"

namespace race_loader_templates {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using namespace loader_layout;

constexpr int kTiers = 5;
// BuildBossStrip centres its boxes with a fixed 1.5, which is (4 - 1) / 2, so a change of this
// count has to change that number too. The picture seeds, tier * 10 + boss, stay distinct while it
// is below 10.
constexpr int kBossesPerTier = 4;

// --- Pictures ------------------------------------------------------------------

engine::ByteColor FacePixel(int x, int y, int w, int h, uint32_t seed) {
  // Adds 0 to 89 to the floor given; the highest floor used here is 120, so the sum ends at 209
  // and fits the byte.
  const auto shade = [](uint32_t v, int lo) { return static_cast<uint8_t>(lo + static_cast<int>(v % 90)); };
  // Across, the position runs from -0.5 to just under 0.5 with the middle at 0; down, it runs from
  // 0 at the hair's end to just under 1 at the shoulders. The shapes are thus the same at whatever
  // size is drawn.
  const float fx = (static_cast<float>(x) - 0.5f * static_cast<float>(w)) / static_cast<float>(w);
  const float fy = static_cast<float>(y) / static_cast<float>(h);
  // Head, then shoulders, over a backdrop in the boss's colour.
  const float hx = fx / 0.2f, hy = (fy - 0.33f) / 0.17f;
  // The tests go from the front shape to the back one and the first hit wins. The head's ellipse
  // covers heights 0.16 to 0.5. In a 120 by 150 picture, pixel (70, 50) has fx 0.083 and fy 0.333,
  // inside the head and in the glasses' band, so it is dark; pixel (60, 50) has fx 0, falls in the
  // gap between the two lenses and gets the skin colour.
  if (hx * hx + hy * hy < 1) {
    if (fy < 0.24f) return {40, 30, 25, 255};  // hair
    if (fy > 0.3f && fy < 0.35f && (fx > 0.05f || fx < -0.05f) && fx < 0.12f && fx > -0.12f)
      return {20, 20, 20, 255};  // sunglasses
    return {225, 180, 140, 255};
  }
  // The shoulders are an ellipse centred on the bottom edge, so its upper half alone shows, from
  // height 0.55 down.
  const float sx = fx / 0.42f, sy = (fy - 1.0f) / 0.45f;
  if (sx * sx + sy * sy < 1) return {shade(seed * 7, 30), 30, shade(seed * 13, 40), 255};
  return {shade(seed * 3, 120), shade(seed * 5, 60), 50, 255};
}

// The seed shifts the columns of strokes sideways, and as it counts modulo 3 there are three
// different plates in all. Columns are 6 pixels wide and two of each three are filled; on a plate
// 30 high the strokes take rows 8 to 21.
engine::ByteColor NamePlatePixel(int x, int y, int w, int h, uint32_t seed) {
  if (y < 3 || y >= h - 3 || x < 3 || x >= w - 3) return {250, 200, 40, 255};
  // Letter-like strokes, so the plate reads as a name.
  const bool stroke = (x / 6 + seed) % 3 != 0 && y > h / 4 && y < 3 * h / 4;
  return stroke ? engine::ByteColor{245, 245, 245, 255} : engine::ByteColor{30, 30, 35, 255};
}

// Tier and boss both count from 1 here, as in "boss_2_3". The face, the name plate and the
// character template all build their names on this id, so they have to change together.
std::string BossId(int tier, int boss) { return "boss_" + std::to_string(tier) + "_" + std::to_string(boss); }

void RegisterBossPictures() {
  std::vector<engine::Sprite> names;
  for (int tier = 1; tier <= kTiers; ++tier)
    for (int boss = 1; boss <= kBossesPerTier; ++boss) {
      const std::string id = BossId(tier, boss);
      // Runs from 11 for the first boss to 54 for the last, a different value for each, which
      // gives the faces their own colours.
      const auto seed = static_cast<uint32_t>(tier * 10 + boss);
      std::shared_ptr<engine::Sprite> face = Drawn(id + "_big", 120, 150, 30, FacePixel, seed);
      engine::Resources::RegisterSprite("Sprites/Map/" + id + "_big", *face);
      names.push_back(*Drawn(id + "_name", 120, 30, 40, NamePlatePixel, seed));
      // The first boss of a tier adds a second plate under the pin's name: "map_boss_name" for
      // tier 1, "map_boss_2_name" for tier 2 and so on. The sheet ends up with 20 boss plates and
      // 5 pin plates.
      if (boss == 1) {
        // The crew's races show the tier's boss pin, and its name plate.
        const std::string pin = tier == 1 ? "map_boss" : "map_boss_" + std::to_string(tier);
        // Adding 7 moves the stroke pattern on by one column, since 7 % 3 is 1, so the pin's plate
        // differs from that of the boss it was made beside.
        names.push_back(*Drawn(pin + "_name", 120, 30, 40, NamePlatePixel, seed + 7));
      }
      // The boss screen's character, sized for its holder's scale.
      const std::string templatePath = "Sprites/Map/Prefabs/" + id + "_big";
      // The template is the last step of the loop body, so this skips nothing else: the face and
      // the plates above are made on each call.
      if (engine::Resources::HasTemplate(templatePath)) continue;
      // The id and the seed are captured by value because the builder is kept after this turn of
      // the loop has ended.
      engine::Resources::RegisterTemplate(templatePath, [id, seed] {
        GameObject* character = GameObject::Create(id + "_big");
        auto* display = character->AddComponent<engine::SpriteDisplay>();
        display->SetSprite(Drawn(id + "_big", 120, 150, 0.6f, FacePixel, seed));
        display->SetSortingOrder(2);
        return character;
      });
    }
  // Registered once the loops are done, as the sheet takes the whole list and the list is moved
  // away.
  engine::Resources::RegisterSpriteSheet("Sprites/spritesheet_name_boss", std::move(names));
}

// --- Shared pieces -------------------------------------------------------------------

// The row of a boss's steps: up to three boxes, the won ones ticked; the
// next one pulses when asked.
CheckboxGroup* Steps(Transform& parent, Vector3 at) {
  GameObject* row = Child(parent, "Steps", at);
  CheckboxGroup* steps = row->AddComponent<CheckboxGroup>();
  steps->checkmarkWidth = 0.5f;
  for (int s = 0; s < 3; ++s) {
    // The three boxes all start at the row's origin; this function gives them no spacing of their
    // own.
    GameObject* box = Child(row->transform(), "Step" + std::to_string(s), {0, 0, 0});
    Panel(*box, 0.34f, 0.34f, {0.9f, 0.9f, 0.9f, 1}, 3);
    GameObject* mark = Child(box->transform(), "Check", {0, 0, -0.01f});
    engine::SpriteDisplay* check = Panel(*mark, 0.24f, 0.24f, {0.15f, 0.75f, 0.2f, 1}, 4);
    // A step starts out unticked. Boxes and checkmarks are added in the same turn, so one index
    // means the same step in both lists.
    check->SetEnabled(false);
    steps->checkboxes.emplace_back(box);
    steps->checkmarks.emplace_back(check);
  }
  // A pulse of the box's size.
  steps->animClip = engine::AnimationClip::Create("StepPulse", 0.5f);
  // Keys at 0, 0.25 and 0.5 seconds take the scale from 1 to 1.5 and back to 1. Ending on the
  // starting value lets the clip repeat without a jump.
  const engine::AnimationCurve pulse({{0, 1, 0, 0}, {0.25f, 1.5f, 0, 0}, {0.5f, 1, 0, 0}});
  steps->animClip->SetTransformCurve("", engine::TransformChannel::LocalScaleX, pulse);
  steps->animClip->SetTransformCurve("", engine::TransformChannel::LocalScaleY, pulse);
  return steps;
}

GameObject* Root(const char* name) {
  GameObject* root = GameObject::Create(name);
  return root;
}

void Backdrop(Transform& root, Color color) {
  // Order -10 is the lowest in these screens, which keeps the backdrop behind the other panels.
  Panel(*Child(root, "Background", {0, 0, 5}), 20, 10, color, -10);
}

// The loading spinner: a bar that turns for ever.
GameObject* Spinner(Transform& root, Vector3 at) {
  GameObject* spinner = Child(root, "LoadingSpinner", at);
  GameObject* bar = Child(spinner->transform(), "SpinnerBar", {0, 0, 0});
  Panel(*bar, 0.9f, 0.18f, {0.95f, 0.6f, 0.1f, 1}, 3);
  // The bar alone is handed over to be turned; the label is its sibling, not its child, and so
  // stays level.
  spinner->AddComponent<LoadingSpinner>()->down = &bar->transform();
  // Below the bar's reach (its half-diagonal) whichever way it points.
  Words(spinner->transform(), "LoadingLabel", {0, -0.65f, 0}, 22, "loader_loading");
  return spinner;
}

// The boss screen's wait for the race scene: a ring whose coloured arcs
// chase round as it turns, until the race button takes its place.
GameObject* RingSpinner(Transform& root, Vector3 at) {
  GameObject* spinner = Child(root, "LoadingSpinner", at);
  GameObject* ring = Child(spinner->transform(), "SpinnerRing", {0, 0, 0});
  CircularColoredBar* bar = ring->AddComponent<CircularColoredBar>();
  bar->backColor = {0.2f, 0.2f, 0.24f, 1};
  bar->SetColors({0.95f, 0.6f, 0.1f, 1}, {1, 1, 1, 1}, {0.95f, 0.6f, 0.1f, 0.35f});
  // The sweep from 90 to -270 degrees is one full turn, which 18 segments divide into steps of 20
  // degrees.
  bar->BuildSegments({.count = 18, .radius = 0.38f, .thickness = 0.12f, .startAngle = 90, .endAngle = -270,
                      .fill = 0.75f, .sortingOrder = 3});
  // Sits on the ring and not on its parent, so that the label below does not turn with it.
  ring->AddComponent<CircularColoredBarSpinner>();
  Words(spinner->transform(), "LoadingLabel", {0, -0.7f, 0}, 22, "loader_loading");
  return spinner;
}

// The single-finger dispatcher of the screen's own camera, for its buttons.
void Touches(GameObject& root, engine::Camera& camera) {
  STouchSCamController* touches = root.AddComponent<STouchSCamController>();
  touches->cam = &camera;
  // A mask has one bit for each layer, so a layer index of 9 gives 1 << 9 = 512. Objects left off
  // that layer are not reached by this screen's touches.
  touches->layerMaskValue = 1 << Layer();
  touches->layerMask = touches->layerMaskValue;
  touches->distance = 1000;
}

// A picture of the strip at dusk: sky, hills, the road and two cars on it.
void RacePicture(Transform& root) {
  GameObject* picture = Child(root, "RacePicture", {0, 0.4f, 1});
  Transform& at = picture->transform();
  // The sky covers heights 2.0 to -0.8 and the road -0.8 to -2.0, a picture of 10 by 4 without a
  // gap. The frame is 0.2 larger each way and lies behind, so 0.1 of it shows at each side.
  Panel(*Child(at, "Frame", {0, 0, 0.1f}), 10.2f, 4.2f, {0.9f, 0.9f, 0.92f, 1}, -3);
  Panel(*Child(at, "Sky", {0, 0.6f, 0}), 10, 2.8f, {0.95f, 0.55f, 0.25f, 1}, -2);
  Panel(*Child(at, "Sun", {2.6f, 1.1f, -0.01f}), 1.1f, 1.1f, {1, 0.85f, 0.4f, 1}, -1);
  Panel(*Child(at, "Hills", {-1.5f, -0.55f, -0.01f}), 7, 0.7f, {0.35f, 0.25f, 0.4f, 1}, -1);
  Panel(*Child(at, "Road", {0, -1.4f, 0}), 10, 1.2f, {0.22f, 0.22f, 0.25f, 1}, -2);
  // The dashes stand at -4, -2, 0, 2 and 4; each is 0.9 long, which leaves 1.1 of road between
  // them.
  for (int i = 0; i < 5; ++i)
    Panel(*Child(at, "RoadLine" + std::to_string(i), {-4 + 2.0f * static_cast<float>(i), -1.4f, -0.01f}), 0.9f, 0.08f,
          {0.95f, 0.95f, 0.9f, 1}, -1);
  const struct {
    const char* name;
    float x, y;
    Color color;
  } cars[] = {{"PictureCarPlayer", -1.6f, -1.15f, {0.85f, 0.12f, 0.1f, 1}},
              {"PictureCarRival", 1.2f, -1.6f, {0.15f, 0.35f, 0.85f, 1}}};
  // Positions of the cabin and the wheels are relative to the body, so moving a car means changing
  // its entry in the table alone. The wheels have order 1 to cover the body's lower edge.
  for (const auto& car : cars) {
    GameObject* body = Child(at, car.name, {car.x, car.y, -0.02f});
    Panel(*body, 1.6f, 0.35f, car.color, 0);
    Panel(*Child(body->transform(), "Cabin", {0.1f, 0.27f, 0}), 0.8f, 0.25f, car.color, 0);
    for (float wheel : {-0.5f, 0.5f})
      Panel(*Child(body->transform(), "Wheel", {wheel, -0.2f, -0.01f}), 0.32f, 0.32f, {0.05f, 0.05f, 0.05f, 1}, 1);
  }
}

// --- The normal screen ------------------------------------------------------------------

GameObject* BuildNormal() {
  GameObject* root = Root("RaceLoader");
  if (!root) return nullptr;
  NormalRaceLoader* loader = root->AddComponent<NormalRaceLoader>();
  Transform& at = root->transform();
  Camera(at, {0.04f, 0.05f, 0.09f, 1});
  Backdrop(at, {0.06f, 0.08f, 0.14f, 1});
  RacePicture(at);
  loader->raceNameDisplay = Words(at, "RaceName", {0, 4.2f, 0}, 44);
  loader->descriptionDisplay = Words(at, "Description", {0, 3.3f, 0}, 24);
  Panel(*Child(at, "TipBand", {0, -3.65f, 0.5f}), 14, 1.3f, {0.12f, 0.15f, 0.25f, 1}, -5);
  Words(at, "TipTitle", {-6, -3.4f, 0}, 22, "loader_tip");
  loader->tipDisplay = Words(at, "Tip", {0, -3.85f, 0}, 24);
  loader->infoDisplayGroup = InfoRow(at, {0, -2.4f, 0}, 0.02f);
  // Its word above the tip's band.
  Spinner(at, {6.2f, -2.15f, 0});
  // Shown, and so filled, by the loader for a race with ranking play.
  MultiplayerOpponentBox* online =
      BuildMultiplayerOpponentBox(at, "MultiplayerOpponentBox", {-6.0f, 4.2f, -0.1f}, kCharacterSize, true);
  loader->multiplayerOpponentBox = &online->gameObject();
  // Comes after the last piece is added, so that the whole screen is there to be put on the layer
  // the screen's camera and touches work with.
  OnLayer(*root);
  return root;
}

// --- The boss screen -------------------------------------------------------------------

GameObject* BuildBoss() {
  GameObject* root = Root("BossRaceLoader");
  if (!root) return nullptr;
  BossRaceLoader* loader = root->AddComponent<BossRaceLoader>();
  Transform& at = root->transform();
  engine::Camera* camera = Camera(at, {0.08f, 0.03f, 0.04f, 1});
  Backdrop(at, {0.16f, 0.05f, 0.07f, 1});
  Touches(*root, *camera);

  // The boss's picture hangs under a holder at a hundredth of the scale,
  // where the character's own offset and size put it.
  GameObject* holder = Child(at, "BossPic", {-5.3f, 1.6f, 0});
  holder->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  loader->bossPic = holder->AddComponent<engine::SpriteDisplay>();
  GameObject* bossName = Child(at, "BossNamePic", {-5.3f, -0.9f, 0});
  loader->bossNamePic = bossName->AddComponent<engine::SpriteDisplay>();
  loader->bossNamePic->SetSortingOrder(3);
  GameObject* tier = Child(at, "TierPic", {6.3f, 4.1f, 0});
  loader->tierPic = tier->AddComponent<engine::SpriteDisplay>();
  loader->tierPic->SetSortingOrder(3);

  loader->raceNameDisplay = Words(at, "RaceName", {1.2f, 4.2f, 0}, 40);
  GameObject* words = Child(at, "TextBackground", {1.2f, 2.9f, 0.5f});
  Panel(*words, 12.5f, 1.1f, {0.95f, 0.95f, 0.92f, 1}, -4);
  loader->textBackground = &words->transform();
  GameObject* triangle = Child(at, "TextBackgroundTriangle", {-4.6f, 2.2f, 0.5f});
  Panel(*triangle, 0.4f, 0.4f, {0.95f, 0.95f, 0.92f, 1}, -4);
  loader->textBackgroundTriangle = &triangle->transform();
  StringLabel* description = Words(at, "Description", {1.2f, 2.9f, 0}, 18);
  // The words stand on a nearly white panel, so they are darkened. Words has to leave a TextLabel
  // on the label's own object, as the result is used at once.
  description->gameObject().GetComponent<engine::TextLabel>()->SetColor({0.1f, 0.1f, 0.12f, 1});
  loader->descriptionDisplay = description;

  loader->tierProgress = BuildBossStrip(at, {1.4f, -0.2f, 0});
  loader->checkboxes = Steps(at, {-5.3f, -1.55f, 0});
  loader->infoDisplayGroup = InfoRow(at, {-5.3f, -3.4f, 0}, 0.013f);

  // Created inactive and at almost the same spot as the spinner added below, so the two are meant
  // to show in turn. The loader gets both pointers to make the exchange.
  GameObject* button = Child(at, "RaceButton", {5.4f, -3.8f, 0}, false);
  // Under its label, which draws at the order of a text (0).
  Panel(*button, 3.2f, 1.1f, {0.95f, 0.55f, 0.1f, 1}, -1);
  Words(button->transform(), "Label", {0, 0, -0.01f}, 32, "loader_race");
  // The touch area repeats the panel's width and height; resize the two together.
  Touch(*button, {3.2f, 1.1f, 0.2f});
  Button* press = button->AddComponent<Button>();
  press->control = loader;
  // The method is found by name, so HideAction has to stay in RaceLoader's CALLABLE_METHODS list,
  // though the control here is a BossRaceLoader.
  press->methodToCall = METHOD_NAME(RaceLoader, HideAction);
  loader->raceButton = button;
  loader->loadingSpinner = RingSpinner(at, {5.4f, -3.7f, 0});
  OnLayer(*root);
  return root;
}

}  // namespace

TierBossProgressIndicator* BuildBossStrip(Transform& parent, Vector3 stripAt) {
  GameObject* strip = Child(parent, "TierBossProgress", stripAt);
  TierBossProgressIndicator* indicator = strip->AddComponent<TierBossProgressIndicator>();
  Transform& at = strip->transform();
  constexpr float kSpacing = 2.6f;
  for (int b = 0; b < kBossesPerTier; ++b) {
    // Gives -3.9, -1.3, 1.3 and 3.9, centred on the strip. Boxes are 2.3 wide, so 0.3 stays free
    // between neighbours.
    const float x = kSpacing * (static_cast<float>(b) - 1.5f);
    GameObject* object = Child(at, "BossBox" + std::to_string(b), {x, 0, 0});
    BossBox* box = object->AddComponent<BossBox>();
    Transform& boxAt = object->transform();
    Panel(*Child(boxAt, "Frame", {0, 0, 0.3f}), 2.3f, 3.3f, {0.25f, 0.22f, 0.28f, 1}, -2);
    GameObject* active = Child(boxAt, "ActiveGroup", {0, 0, 0.2f}, false);
    // Slightly larger than the frame and one order behind it, so a gold rim of 0.075 shows round
    // the box while the group is active.
    Panel(*active, 2.45f, 3.45f, {1, 0.75f, 0.15f, 1}, -3);
    GameObject* locked = Child(boxAt, "LockGroup", {0, 0, -0.2f}, false);
    // Order 6 lies over the face, the name and the steps, which use 1 to 4, and the partly clear
    // colour lets them show through darkened.
    Panel(*locked, 2.3f, 3.3f, {0.05f, 0.05f, 0.08f, 0.7f}, 6);
    GameObject* beaten = Child(boxAt, "DefeatGroup", {0, 0, -0.2f}, false);
    Panel(*beaten, 2.3f, 3.3f, {0.35f, 0.35f, 0.35f, 0.55f}, 6);
    Panel(*Child(beaten->transform(), "Cross", {0, 0.3f, -0.01f}), 1.6f, 0.25f, {0.85f, 0.1f, 0.1f, 1}, 7);
    box->activeGroup = active;
    box->lockGroup = locked;
    box->defeatGroup = beaten;
    GameObject* face = Child(boxAt, "BossFace", {0, 0.45f, 0});
    box->spriteBoss = face->AddComponent<engine::SpriteDisplay>();
    box->spriteBoss->SetSortingOrder(1);
    face->transform().SetLocalScale({BossBox::kInactiveScale, BossBox::kInactiveScale, 1});
    GameObject* name = Child(boxAt, "BossName", {0, -0.7f, 0});
    box->spriteBossName = name->AddComponent<engine::SpriteDisplay>();
    box->spriteBossName->SetSortingOrder(2);
    name->transform().SetLocalScale({0.6f, 0.6f, 1});
    box->bossCarName = Text(*Child(boxAt, "BossCarName", {0, -1.1f, 0}), 18);
    // Over a later or beaten boss's shade, so that its car still reads.
    box->bossCarName->gameObject().AddComponent<engine::Renderer>()->SetSortingOrder(7);
    box->checkboxGroup = Steps(boxAt, {0, -1.45f, 0});
    // The race's figures show with the current boss only.
    box->raceInfoDisplayGroup = InfoRow(active->transform(), {0, -2.05f, -0.2f}, 0.009f);
    // Boxes, pictures and checkmarks are added once in each turn, so an index stands for the same
    // boss in all three lists.
    indicator->bossBoxes.emplace_back(box);
    indicator->tierBossPics.emplace_back(box->spriteBoss);
    GameObject* checkmark = Child(boxAt, "BossCheckmark", {0.8f, 1.3f, -0.3f});
    engine::SpriteDisplay* tick = Panel(*checkmark, 0.5f, 0.5f, {0.15f, 0.8f, 0.2f, 1}, 8);
    tick->SetEnabled(false);
    indicator->checkmarks.emplace_back(tick);
    // A padlock stands halfway to the next box, at -2.6, 0 and 2.6, and the last box has none.
    // Entry b of the padlocks is therefore the one between bosses b and b + 1.
    if (b + 1 < kBossesPerTier) {
      GameObject* padlock = Child(at, "Lockpad" + std::to_string(b), {x + kSpacing / 2, 0.4f, -0.3f});
      Panel(*padlock, 0.45f, 0.55f, {0.75f, 0.7f, 0.3f, 1}, 8);
      indicator->lockpads.emplace_back(padlock);
    }
  }
  GameObject* sparks = Child(at, "LockParticles", {0, 0.4f, -0.4f});
  engine::ParticleSystem* particles = sparks->AddComponent<engine::ParticleSystem>();
  // Stays quiet when the strip appears; whoever holds the indicator starts it.
  particles->settings().playOnAwake = false;
  particles->settings().startColor = {1, 0.85f, 0.3f, 1};
  particles->settings().startSize = 0.12f;
  indicator->lockParticles = particles;
  return indicator;
}

void Register() {
  // The result is not used here; the layer is asked for before the builders that rely on it are
  // registered.
  Layer();
  RegisterBossPictures();
  // Hands over the function and builds nothing yet.
  engine::Resources::RegisterTemplate(std::string(RaceLoader::kRaceLoaderPath), BuildNormal);
  engine::Resources::RegisterTemplate(std::string(RaceLoader::kBossRaceLoaderPath), BuildBoss);
}

}  // namespace race_loader_templates
