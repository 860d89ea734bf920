/*
 * Builds the race HUD in code and hands its parts to RaceUI. Small helpers make the nodes,
 * one-colour sprites, labels, touch areas and buttons; the Build functions assemble them into
 * widgets and store pointers in the HUD's fields. The widgets hang from one plane before an
 * orthographic camera that draws and takes events for the HUD layer alone, and local z decides
 * what covers what, smaller being nearer. A button holds a receiver and a method name, so a touch
 * goes back to RaceUI or to the pause window. Pieces that belong to one moment of the race are
 * built complete and then switched off.
 */
#include "race/scene/race_hud_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/device/m_touch_s_cam_controller.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/math/color.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "race/hud/circular_colored_bar.h"
#include "race/hud/finish_display.h"
#include "race/hud/hud_text.h"
#include "race/hud/multiplayer_opponent_box.h"
#include "race/hud/race_clock.h"
#include "race/hud/race_countdown.h"
#include "race/hud/race_nitro.h"
#include "race/hud/race_pause_window.h"
#include "race/hud/race_progress_bar.h"
#include "race/hud/race_tutorial_elements.h"
#include "race/hud/race_ui.h"
#include "race/hud/race_ui_button.h"
#include "race/hud/shift_button.h"
#include "race/hud/shift_display.h"
#include "text/rich_string_label.h"
#include "text/spritable_rich_text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The HUD plane, in front of its camera.
constexpr float kPlaneZ = 10;
// The skip-intro area lies behind the buttons, so a finger on a button hits the button.
constexpr float kSkipPlaneZ = 12;
// Text sizes are given in screen pixels at 720 lines: the HUD camera shows
// 2 × kHudHalfHeight units over them, and a label's line is 0.1 units per point.
constexpr float kPixelsPerUnit = 720 / (2 * kHudHalfHeight);
// Cancels the 0.1 units per point, so a font size of N gives a line N / kPixelsPerUnit units high,
// which is N pixels out of 720. The 36 of the pause title is then a twentieth of the screen's
// height, whatever kHudHalfHeight is.
constexpr float kCharacterSize = 1 / (0.1f * kPixelsPerUnit);

const Color kPanel{0.08f, 0.09f, 0.12f, 0.88f};
const Color kButton{0.22f, 0.25f, 0.32f, 1};
const Color kText{0.95f, 0.95f, 0.95f, 1};
const Color kPromptText{1, 0.9f, 0.3f, 1};
// The grade colours are shared by the gear-up button, the tachometer's ring, the shift banners and
// the countdown lights, so a change here shows in each of those.
const Color kEarly{1, 0.72f, 0.1f, 1};
const Color kPerfect{0.2f, 0.9f, 0.3f, 1};
const Color kLate{0.95f, 0.2f, 0.15f, 1};
const Color kVeryEarly{0.4f, 0.42f, 0.48f, 1};
const Color kNitro{0.2f, 0.55f, 1, 1};

// Sorting orders: the black cover under the HUD and the flash over all. The
// widgets and windows share one order, so their text labels (drawn at the
// order of a label without a renderer) land on them; nearer is drawn later.
constexpr int kCoverOrder = -100;
constexpr int kWidgetOrder = 0;
// Equal to kWidgetOrder, so a window covers the widgets through its z alone: the pause window
// stands at -3 on the plane, the buttons at 0.
constexpr int kWindowOrder = 0;
constexpr int kFlashOrder = 100;

// A sprite of one colour: the front end draws its texture, the colour is the art.
std::shared_ptr<engine::Sprite> PlainSprite(std::string name, float width, float height, Color color = Color::White(),
                                            engine::Vector2 pivot = {0.5f, 0.5f}) {
  // Sizes come out in tenths of a unit, because the sprite's extent is its whole texels divided by
  // this. A 2.4 by 2.8 face becomes 24 by 28 texels, while a width of 0.34 rounds to 3 texels and
  // is drawn 0.3 wide.
  constexpr float kTexelsPerUnit = 10;
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  // The lower bound of one texel keeps a very thin piece from ending up with an empty texture.
  texture->width = std::max(1, static_cast<int>(std::lround(width * kTexelsPerUnit)));
  texture->height = std::max(1, static_cast<int>(std::lround(height * kTexelsPerUnit)));
  texture->pixels.assign(static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height),
                         color.ToByteColor());
  auto sprite = std::make_shared<engine::Sprite>();
  // The name is moved only now, after the texture has taken its copy.
  sprite->name = std::move(name);
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  sprite->pixelsPerUnit = kTexelsPerUnit;
  sprite->pivot = pivot;
  return sprite;
}

// Creates an empty object in the parent's space. The layer is set on each object because the HUD
// camera's masks and the touch input select by it; a child left on another layer would be neither
// drawn by that camera nor hit.
GameObject* Node(Transform& parent, const char* name, Vector3 local) {
  GameObject* object = GameObject::Create(name);
  object->layer = kHudLayer;
  object->transform().SetParent(&parent, false);
  object->transform().SetLocalPosition(local);
  return object;
}

// The sprite may be null: the gear-up button, the nitro button and the countdown start that way
// and get their picture from a set of sprites prepared beside them.
engine::SpriteDisplay* Paint(GameObject& object, std::shared_ptr<engine::Sprite> sprite, Color color,
                             int order = kWidgetOrder) {
  engine::SpriteDisplay* display = object.AddComponent<engine::SpriteDisplay>();
  display->SetSprite(std::move(sprite));
  display->SetColor(color);
  display->SetSortingOrder(order);
  return display;
}

// The colour is baked into the texture and the display itself stays white. Code that later changes
// the display's colour therefore works on top of the baked one and does not replace it.
GameObject* Quad(Transform& parent, const char* name, Vector3 local, float width, float height, Color color,
                 int order = kWidgetOrder) {
  GameObject* object = Node(parent, name, local);
  Paint(*object, PlainSprite(name, width, height, color), Color::White(), order);
  return object;
}

// Takes its size in pixels at 720 lines and relies on kCharacterSize for the conversion. The text
// stays unset here: TextOf attaches a text id, and other callers set the text themselves or leave
// it to the widget that owns the label.
engine::TextLabel* Label(Transform& parent, const char* name, Vector3 local, int pixels, Color color,
                         engine::TextPivot anchor = engine::TextPivot::Center) {
  GameObject* object = Node(parent, name, local);
  engine::TextLabel* label = object->AddComponent<engine::TextLabel>();
  label->SetFontSize(pixels);
  label->SetCharacterSize(kCharacterSize);
  label->SetColor(color);
  label->SetAnchor(anchor);
  label->SetAlignment(engine::TextAlignment::Center);
  return label;
}

// A label that shows the text of a text id.
engine::TextLabel* TextOf(Transform& parent, const char* name, Vector3 local, int pixels, Color color,
                          const char* textId, engine::TextPivot anchor = engine::TextPivot::Center) {
  engine::TextLabel* label = Label(parent, name, local, pixels, color, anchor);
  HudText* text = label->gameObject().AddComponent<HudText>();
  text->id = textId;
  text->label = label;
  return label;
}

// The touch area belongs to the object and not to its picture, so swapping sprites leaves it
// unchanged. Width and height are in the object's local units; the thin depth keeps areas at
// different z apart, so the nearer one can take the finger.
void Touchable(GameObject& object, float width, float height, float depth = 0.2f) {
  engine::BoxCollider* collider = object.AddComponent<engine::BoxCollider>();
  collider->SetSize({width, height, depth});
}

// A labelled action button calling `method` on `receiver`.
RaceUIButton* ActionButton(Transform& parent, const char* name, Vector3 local, float width, float height, Color color,
                           engine::Behaviour& receiver, std::string_view method, const char* textId,
                           int order = kWidgetOrder) {
  // The touch area gets the same size as the drawn face, so both must be changed together.
  GameObject* object = Quad(parent, name, local, width, height, color, order);
  Touchable(*object, width, height);
  RaceUIButton* button = object->AddComponent<RaceUIButton>();
  button->control = &receiver;
  // Copied into a string of the button's own, so the button does not depend on how long the
  // caller's view lives. The name has to be a method of the receiver passed along with it.
  button->methodToCall = std::string(method);
  // A null textId leaves the button bare, as the pause button needs for its drawn "II". The label
  // sits 0.01 nearer than the face, because at an equal sorting order the nearer one is drawn
  // later.
  if (textId) TextOf(object->transform(), "Label", {0, 0, -0.01f}, 26, kText, textId);
  return button;
}

// A prompt: a panel with one line of text, hidden until the HUD shows it.
GameObject* Prompt(Transform& parent, const char* name, Vector3 local, const char* textId, float width = 7,
                   int pixels = 24) {
  GameObject* object = Quad(parent, name, local, width, 0.7f, kPanel, kWindowOrder);
  TextOf(object->transform(), "Text", {0, 0, -0.01f}, pixels, kPromptText, textId);
  // Hiding the panel hides its text too, so a single SetActive on the returned object shows the
  // whole prompt.
  object->SetActive(false);
  return object;
}

// A notice placed at the tachometer's perfect point: the object sits on the
// point, its panel stands above it with a stem down to the point, so the dial
// and the nitro gauge stay in view.
constexpr float kNoticeLift = 1.6f;
// The object's origin is the point being marked, so moving the object moves the whole notice. The
// stem is centred at 0.8 and 1.6 long, reaching from the point at 0 up to the panel's middle at
// 1.6; it lies 0.01 further back, so the panel covers its upper end. The y of -1 is only where the
// notice stands until it is moved.
GameObject* PointNotice(Transform& parent, const char* name, const char* textId, float width) {
  GameObject* object = Node(parent, name, {0, -1, 0});
  Quad(object->transform(), "Stem", {0, kNoticeLift / 2, 0.01f}, 0.06f, kNoticeLift, kPanel, kWindowOrder);
  GameObject* panel = Quad(object->transform(), "Panel", {0, kNoticeLift, 0}, width, 0.7f, kPanel, kWindowOrder);
  TextOf(panel->transform(), "Text", {0, 0, -0.01f}, 20, kPromptText, textId);
  object->SetActive(false);
  return object;
}

// An orthographic view makes z a matter of order alone: widgets at different depths keep their
// size. The clip range of 0.1 to 50 has to contain everything from the pause window, 3 in front of
// the plane, to the black cover 5 behind it, which is 7 to 15 units from the camera.
engine::Camera* BuildCamera(GameObject& root) {
  GameObject* object = GameObject::Create("HUDCamera");
  object->layer = kHudLayer;
  object->transform().SetParent(&root.transform(), false);
  engine::Camera* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kHudHalfHeight);
  camera->SetNearClipPlane(0.1f);
  camera->SetFarClipPlane(50);
  // Over the race cameras: only depth is cleared, so the 3D scene shows underneath.
  camera->SetDepth(10);
  camera->SetClearMode(engine::CameraClear::DepthOnly);
  // A mask has one bit per layer, so layer 5, for example, would give 32. The same mask serves
  // drawing and events, which keeps what is seen and what can be touched on the same set of
  // objects.
  const int32_t mask = int32_t{1} << kHudLayer;
  camera->SetCullingMask(mask);
  camera->SetEventMask(mask);
  return camera;
}

void BuildButtons(RaceUI& hud, Transform& plane) {
  // The pedal: held, it revs the engine before the start.
  GameObject* pedal = Quad(plane, "ThrottleButton", {-7, -3.2f, 0}, 2.4f, 2.8f, {0.3f, 0.7f, 0.35f, 1});
  // Same size as the pedal's quad, so the finger area ends where the picture does.
  Touchable(*pedal, 2.4f, 2.8f);
  TextOf(pedal->transform(), "Label", {0, 0, -0.01f}, 30, kText, "race_hud_throttle");
  hud.throttle = pedal->AddComponent<RaceUIBoolButton>();

  // Gear up: the face and glow follow the grade a shift would get now.
  GameObject* shift = Node(plane, "GearUpButton", {7, -3.2f, 0});
  // Stays at the released face's size while the pressed face shrinks to 2.2 by 2.6, so a finger
  // near the edge does not slip off when the button goes down.
  Touchable(*shift, 2.4f, 2.8f);
  ShiftButton* gearUp = shift->AddComponent<ShiftButton>();
  GameObject* glow = Node(shift->transform(), "Glow", {0, 0, 0.02f});
  gearUp->glowUnderlay = Paint(*glow, nullptr, Color::White(), kWidgetOrder);
  GameObject* face = Node(shift->transform(), "Face", {0, 0, 0});
  gearUp->underlay = Paint(*face, nullptr, Color::White(), kWidgetOrder);
  // The row is the grade's index, from very early to late, and the three sprite arrays share it.
  // Reordering the colours changes which grade each row stands for.
  const Color rows[4] = {kVeryEarly, kEarly, kPerfect, kLate};
  for (size_t row = 0; row < 4; ++row) {
    const Color c = rows[row];
    // Released is the grade's colour at 80 percent, so perfect green (0.2, 0.9, 0.3) becomes
    // (0.16, 0.72, 0.24); the alpha factor of 1 keeps it solid. Pressed takes the full colour on a
    // smaller face, so a press is seen as both brighter and sunk in.
    gearUp->releasedSprites[row] = PlainSprite("GearUpReleased", 2.4f, 2.8f, c * Color{0.8f, 0.8f, 0.8f, 1});
    gearUp->pressedSprites[row] = PlainSprite("GearUpPressed", 2.2f, 2.6f, c);
    // The glow is 0.4 larger than the released face both ways and lies 0.02 behind it, which
    // leaves a faint rim of 0.2 on every side.
    gearUp->glowSprites[row] = PlainSprite("GearUpGlow", 2.8f, 3.2f, Color{c.r, c.g, c.b, 0.35f});
  }
  gearUp->disabledSprite = PlainSprite("GearUpDisabled", 2.4f, 2.8f, Color{0.24f, 0.24f, 0.26f, 1});
  gearUp->control = &hud;
  gearUp->methodToCall = std::string(METHOD_NAME(RaceUI, GearUpAction).Name());
  // Comes after the displays and the sprite arrays are filled, since both displays were created
  // without a sprite.
  gearUp->SetState(0);
  TextOf(shift->transform(), "Label", {0, 0, -0.02f}, 30, kText, "race_hud_shift");
  hud.gearUp = gearUp;

  // Nitro: pressed, released and inactive looks.
  GameObject* nitro = Node(plane, "NitroButton", {7, -0.3f, 0});
  Touchable(*nitro, 2, 1.6f);
  NitroButton* nitroButton = nitro->AddComponent<NitroButton>();
  nitroButton->underlay = Paint(*nitro, nullptr, Color::White());
  nitroButton->releasedSprite = PlainSprite("NitroReleased", 2, 1.6f, kNitro);
  nitroButton->pressedSprite = PlainSprite("NitroPressed", 1.8f, 1.4f, Color{0.5f, 0.8f, 1, 1});
  nitroButton->inactiveSprite = PlainSprite("NitroInactive", 2, 1.6f, kVeryEarly);
  // Paint was given no sprite, so the resting look is set here; without it the button would start
  // with nothing drawn.
  nitroButton->underlay->SetSprite(nitroButton->releasedSprite);
  nitroButton->control = &hud;
  nitroButton->methodToCall = std::string(METHOD_NAME(RaceUI, NitroAction).Name());
  TextOf(nitro->transform(), "Label", {0, 0, -0.01f}, 28, kText, "race_hud_nitro");
  hud.nitroButton = nitroButton;

  // Built without a text id, since its sign is the same in every language; the two letters are set
  // on a plain label below.
  RaceUIButton* pause = ActionButton(plane, "PauseButton", {-8.1f, 4.3f, 0}, 1, 1, kButton, hud,
                                     METHOD_NAME(RaceUI, PauseAction).Name(), nullptr);
  Label(pause->transform(), "Label", {0, 0, -0.01f}, 30, kText)->SetText("II");
  hud.pauseButton = &pause->gameObject();
}

void BuildTachometer(RaceUI& hud, Transform& plane) {
  // The needle sweeps 270 degrees over the top; the digits sit in the free
  // wedge below the centre, where it never passes.
  constexpr float kArcStart = 135, kArcEnd = -135;
  // The children are placed around the dial's centre, so moving this node moves the whole
  // instrument.
  GameObject* root = Node(plane, "RaceClock", {0, -3.1f, 0});
  RaceClock* clock = root->AddComponent<RaceClock>();
  clock->arrowMinAngle = kArcStart;
  clock->arrowMaxAngle = kArcEnd;
  Quad(root->transform(), "Dial", {0, 0, 0.05f}, 3.4f, 3.4f, {0.1f, 0.1f, 0.13f, 0.92f});
  GameObject* ring = Node(root->transform(), "ShiftBar", {0, 0, 0.03f});
  CircularColoredBar* bar = ring->AddComponent<CircularColoredBar>();
  bar->backColor = {0.27f, 0.29f, 0.35f, 1};
  // The ring runs over the same arc as the needle, so a segment lies where the needle points for
  // the same share of the range. With 54 segments over 270 degrees there is one every 5 degrees; a
  // different arc or count changes that step.
  bar->BuildSegments({.count = 54, .radius = 1.42f, .thickness = 0.2f, .startAngle = kArcStart,
                      .endAngle = kArcEnd, .fill = 0.8f, .sortingOrder = kWidgetOrder});
  clock->shiftBar = bar;
  // Three entries in the order early, perfect, late. The ring has no lit colour for very early,
  // whose grey is the unlit colour of all three instead.
  clock->activeColors = {kEarly, kPerfect, kLate};
  clock->inactiveColors = {kVeryEarly, kVeryEarly, kVeryEarly};
  clock->perfectColorFrom = {0.1f, 0.5f, 0.15f, 1};
  clock->perfectColorTo = kPerfect;

  // An empty node at the dial's centre serves as the axle. The needle is 1.24 long and centred
  // 0.62 above it, so its lower end sits on the axle and turning the node swings the needle about
  // that end. The trail hangs from the same node and turns along.
  GameObject* needle = Node(root->transform(), "Arrow", {0, 0, -0.01f});
  Quad(needle->transform(), "Needle", {0, 0.62f, 0}, 0.08f, 1.24f, {1, 0.3f, 0.2f, 1}, kWidgetOrder);
  clock->arrow = &needle->transform();
  // A wide pale trail behind the needle, clear until a shift lights it.
  GameObject* trail =
      Quad(needle->transform(), "Trail", {0, 0.62f, 0.005f}, 0.34f, 1.3f, {1, 1, 1, 0.8f}, kWidgetOrder);
  clock->arrowTrail = trail->GetComponent<engine::SpriteDisplay>();
  // Only the display's alpha goes to 0; the texture keeps its 0.8, so raising the display's alpha
  // is enough to bring the trail up.
  clock->arrowTrail->SetColor({1, 1, 1, 0});
  Quad(root->transform(), "Hub", {0, 0, -0.015f}, 0.22f, 0.22f, {0.6f, 0.6f, 0.65f, 1}, kWidgetOrder);

  // A tick just outside the ring at the middle of the perfect window.
  GameObject* pivot = Node(root->transform(), "PerfectPointPivot", {0, 0, -0.005f});
  // The mark stands 1.61 out from a node at the centre, so turning that node carries it round the
  // ring at a constant distance, still within the dial's half-width of 1.7.
  GameObject* mark = Quad(pivot->transform(), "PerfectPoint", {0, 1.61f, 0}, 0.1f, 0.14f, kPerfect, kWidgetOrder);
  clock->perfectPointPivot = &pivot->transform();
  clock->perfectPoint = &mark->transform();

  // The wedge the needle leaves free opens 45 degrees to each side of straight down. At 0.55 below
  // the centre it is about 1.1 wide, at the speed digits' 1.1 about 2.2, which is the room that
  // larger text would have to fit.
  clock->gearDisplay = Label(root->transform(), "Gear", {0, -0.55f, -0.02f}, 40, kText);
  clock->gearDigitSlide = 0.4f;
  // Index 0 is the leftmost digit, so speedDisplays runs from left to right.
  const float digitX[3] = {-0.27f, 0, 0.27f};
  for (size_t i = 0; i < 3; ++i)
    clock->speedDisplays[i] = Label(root->transform(), "SpeedDigit", {digitX[i], -1.1f, -0.02f}, 30, kText);
  TextOf(root->transform(), "Unit", {0, -1.45f, -0.02f}, 14, {0.7f, 0.7f, 0.75f, 1}, "race_hud_mph");

  // Placed in a corner of the square dial: it covers 1.2 to 1.6 both ways, inside the dial's 1.7
  // but clear of the round ring.
  GameObject* glow = Quad(root->transform(), "WheelspinGlow", {1.4f, 1.4f, -0.02f}, 0.4f, 0.4f, kLate);
  glow->SetActive(false);
  clock->wheelspinGlow = glow;

  // The shift banner sweeps across above the dial.
  GameObject* bannerRoot = Node(plane, "ShiftDisplay", {0, 0.9f, 0});
  ShiftDisplay* banner = bannerRoot->AddComponent<ShiftDisplay>();
  // Stretched twice over while waiting, a banner is 8 units wide: at 16 it is
  // past the edge of any screen up to 2.4 : 1, both where it waits and where it leaves.
  banner->tweenParams.startX = 16;
  // The two targets lie on either side of the middle, so the banner passes the centre between
  // them, having come from 16 on the right.
  banner->tweenParams.initialMoveTargetX = 0.6f;
  banner->tweenParams.slowMoveTargetX = -0.6f;
  // Data points at a member of the banner itself, so the loop below fills the ShiftDisplay in
  // place and nothing has to be copied back.
  struct Face {
    ShiftDisplay::ShiftDisplayData* data;
    const char* name;
    const char* textId;
    Color color;
  };
  for (const Face& f : {Face{&banner->early, "EarlyBanner", "race_hud_shift_early", kEarly},
                        Face{&banner->perfect, "PerfectBanner", "race_hud_shift_perfect", kPerfect},
                        Face{&banner->late, "LateBanner", "race_hud_shift_late", kLate}}) {
    // The x of 16 repeats tweenParams.startX. If the two differed, a banner could stand in view
    // before the first shift.
    GameObject* group = Quad(bannerRoot->transform(), f.name, {16, 0, 0}, 4, 0.9f, {0, 0, 0, 0.55f});
    f.data->normalSprite = group->GetComponent<engine::SpriteDisplay>();
    // The motion-blurred face: wider, softer, in the grade's colour.
    GameObject* blurred = Quad(group->transform(), "Blurred", {0, 0, 0.005f}, 5.4f, 0.7f,
                               {f.color.r, f.color.g, f.color.b, 0.6f});
    f.data->blurredSprite = blurred->GetComponent<engine::SpriteDisplay>();
    GameObject* shine = Quad(group->transform(), "Shine", {0, 0, -0.005f}, 0.35f, 0.9f, {1, 1, 1, 0.45f});
    f.data->shine = &shine->transform();
    // With the strip's middle 1.8 from the centre, its outer edge is at 1.975, just inside the
    // panel's half-width of 2, so the shine does not stick out over the end.
    f.data->shineReach = 1.8f;
    TextOf(group->transform(), "Text", {0, 0, -0.01f}, 40, f.color, f.textId);
    f.data->group = &group->transform();
  }
  // A burst of sparks with every banner, from the middle of the dial's top.
  GameObject* sparks = Node(plane, "ShiftParticles", {0, -1.2f, -0.02f});
  engine::ParticleSystem* burst = sparks->AddComponent<engine::ParticleSystem>();
  burst->settings().playOnAwake = false;
  // A looping system has no end of its own, so the length of the burst rests on particleTime. At
  // 300 a second, 0.4 seconds give about 120 sparks, which fits under the limit of 200; raising
  // the rate or the time much further would run into it.
  burst->settings().loop = true;
  burst->settings().startColor = {1, 0.9f, 0.3f, 1};
  burst->settings().startSize = 0.22f;
  burst->settings().startSpeed = 5;
  burst->settings().startLifetime = 0.6f;
  burst->settings().maxParticles = 200;
  burst->emission().ratePerSecond = 300;
  // The settings can be changed only once the component exists, so this also ends and clears
  // anything it may have started with before playOnAwake was turned off.
  burst->Stop(true, engine::ParticleStop::ClearParticles);
  banner->particles = burst;
  banner->particleTime = 0.4f;
  clock->shiftDisplay = banner;
  hud.clock = clock;
}

void BuildNitroGauge(RaceUI& hud, Transform& plane) {
  // Half a circle over the top. The needle and the bar take the same two angles, so they agree; 18
  // segments over 180 degrees give one every 10.
  constexpr float kArcStart = 90, kArcEnd = -90;
  GameObject* root = Node(plane, "RaceNitro", {3.2f, -3.6f, 0});
  RaceNitro* gauge = root->AddComponent<RaceNitro>();
  gauge->arrowMinAngle = kArcStart;
  gauge->arrowMaxAngle = kArcEnd;
  Quad(root->transform(), "Dial", {0, 0, 0.05f}, 1.8f, 1.8f, {0.1f, 0.1f, 0.13f, 0.92f});
  GameObject* needle = Node(root->transform(), "Arrow", {0, 0, -0.01f});
  GameObject* stick = Quad(needle->transform(), "Needle", {0, 0.3f, 0}, 0.07f, 0.6f, kNitro, kWidgetOrder);
  gauge->arrow = &needle->transform();
  // This gauge has no separate trail: the needle's own sprite is handed over, so a colour set on
  // arrowTrail changes the needle itself.
  gauge->arrowTrail = stick->GetComponent<engine::SpriteDisplay>();
  // The tank left in blue over the empty arc.
  GameObject* ring = Node(root->transform(), "NitroBar", {0, 0, 0.03f});
  CircularColoredBar* bar = ring->AddComponent<CircularColoredBar>();
  const Color empty{0.27f, 0.29f, 0.35f, 1};
  bar->SetColors(kNitro, empty, empty);
  bar->BuildSegments({.count = 18, .radius = 0.72f, .thickness = 0.14f, .startAngle = kArcStart, .endAngle = kArcEnd,
                      .fill = 0.8f, .sortingOrder = kWidgetOrder});
  gauge->nitroBar = bar;
  // Lies between the dial at 0.05 and the bar at 0.03. Lit, it tints the dial and shows 0.15
  // beyond its edges, while the bar, needle and label stay on top.
  GameObject* glow = Quad(root->transform(), "NitroGlow", {0, 0, 0.04f}, 2.1f, 2.1f, {0.3f, 0.6f, 1, 0.4f});
  glow->SetActive(false);
  gauge->nitroGlow = glow;
  TextOf(root->transform(), "Label", {0, -0.5f, -0.02f}, 16, kNitro, "race_hud_nitro");
  hud.nitroClock = gauge;
}

void BuildCountdown(RaceUI& hud, Transform& plane) {
  GameObject* root = Node(plane, "RaceCountdown", {0, 1.5f, 0});
  RaceCountdown* countdown = root->AddComponent<RaceCountdown>();
  GameObject* display = Node(root->transform(), "Display", {0, 0, 0});
  countdown->display = Paint(*display, nullptr, Color::White(), kWindowOrder);
  // Entry i is shown with i steps to go: the light for "go" first.
  const Color lights[4] = {kPerfect, kEarly, kEarly, kLate};
  const char* names[4] = {"GO!", "1", "2", "3"};
  // The push order is what makes the index equal the steps left: 3 is red, 2 and 1 are amber, 0 is
  // green. The sprites are plain squares whose word exists only as their name, which is why a
  // caption label lies over them; no text is set on it here.
  for (size_t i = 0; i < 4; ++i) countdown->countSprites.push_back(PlainSprite(names[i], 1.8f, 1.8f, lights[i]));
  countdown->caption = Label(display->transform(), "Caption", {0, 0, -0.01f}, 90, kText);
  root->SetActive(false);
  hud.countdown = countdown;
}

// The bar and the indicator are siblings, so stretching the bar does not distort the indicator.
RaceProgressBar* ProgressBar(Transform& plane, const char* name, float y, Color track) {
  constexpr float kLength = 8;
  GameObject* root = Node(plane, name, {0, y, 0});
  Quad(root->transform(), "Track", {0, 0, 0.02f}, kLength, 0.22f, track);
  GameObject* bar = Node(root->transform(), "Bar", {-kLength / 2, 0, 0.01f});
  // One unit wide with its pivot at the left middle, so the x scale is the length in units and the
  // bar grows to the right only. A scale of 4 reaches from -4 to 0, the first half of the track,
  // where the indicator also stands at halfway.
  Paint(*bar, PlainSprite("Bar", 1, 0.22f, Color::White(), {0, 0.5f}), Color::White());
  GameObject* mark = Quad(root->transform(), "Indicator", {-kLength / 2, 0, 0}, 0.18f, 0.4f, kText, kWidgetOrder);
  RaceProgressBar* progress = root->AddComponent<RaceProgressBar>();
  progress->indicator = &mark->transform();
  progress->bar = &bar->transform();
  // Both ends are local x positions and must match the track's, as maxBarLength must match its
  // length; all of them come from kLength.
  progress->start = -kLength / 2;
  progress->end = kLength / 2;
  progress->maxBarLength = kLength;
  return progress;
}

void BuildPauseWindow(RaceUI& hud, Transform& plane) {
  // In front of the tutorial prompts, which a pause may cover.
  GameObject* root = Quad(plane, "RacePauseWindow", {0, 0, -3}, 7, 5.6f, kPanel, kWindowOrder);
  RacePauseWindow* window = root->AddComponent<RacePauseWindow>();
  // The window's buttons call the window, and the window holds the HUD, so a choice made here
  // reaches the race through RacePauseWindow.
  window->control = &hud;
  TextOf(root->transform(), "Title", {0, 2.2f, -0.01f}, 36, kText, "race_pause_title");
  // The groups share one place just in front of the panel, so they would overlap if more than one
  // were active.
  auto group = [&](const char* name) {
    GameObject* object = Node(root->transform(), name, {0, 0, -0.05f});
    return object;
  };
  auto button = [&](GameObject* parent, const char* name, Vector3 at, float width, std::string_view method,
                    const char* textId, Color color = kButton) {
    return ActionButton(parent->transform(), name, at, width, 0.9f, color, *window, method, textId, kWindowOrder);
  };
  GameObject* main = group("MainGroup");
  // One row, so that a daily race's window closes the gap where restart was.
  RaceUIButton* quit = button(main, "QuitButton", {-2.2f, 0, 0}, 2, METHOD_NAME(RacePauseWindow, QuitAction).Name(),
                              "race_pause_quit", {0.55f, 0.2f, 0.2f, 1});
  RaceUIButton* restart = button(main, "RestartButton", {0, 0, 0}, 2,
                                 METHOD_NAME(RacePauseWindow, RestartAction).Name(), "race_pause_restart");
  RaceUIButton* resume =
      button(main, "ResumeButton", {2.2f, 0, 0}, 2, METHOD_NAME(RacePauseWindow, ResumeAction).Name(),
             "race_pause_resume", {0.2f, 0.55f, 0.3f, 1});
  window->mainGroup = main;
  // The three transforms are kept so the row can be rearranged. With centres 2.2 apart and widths
  // of 2, the full row spans -3.2 to 3.2 inside a panel that reaches 3.5.
  window->resumeButton = &resume->transform();
  window->restartButton = &restart->transform();
  window->quitButton = &quit->transform();

  GameObject* confirm = group("ConfirmRestartGroup");
  TextOf(confirm->transform(), "Question", {0, 0.9f, 0}, 26, kText, "race_pause_confirm_restart");
  button(confirm, "ConfirmButton", {-1.6f, -0.4f, 0}, 2.8f, METHOD_NAME(RacePauseWindow, ConfirmRestartAction).Name(),
         "race_pause_confirm", {0.2f, 0.55f, 0.3f, 1});
  button(confirm, "CancelButton", {1.6f, -0.4f, 0}, 2.8f, METHOD_NAME(RacePauseWindow, CancelRestartAction).Name(),
         "race_pause_cancel");
  window->confirmRestartGroup = confirm;

  GameObject* fuel = group("FuelGroup");
  TextOf(fuel->transform(), "NoFuel", {0, 1.1f, 0}, 26, kText, "race_pause_no_fuel");
  button(fuel, "RefillButton", {-1.6f, 0, 0}, 2.8f, METHOD_NAME(RacePauseWindow, RefillAction).Name(),
         "race_pause_refill", {0.85f, 0.6f, 0.1f, 1});
  RaceUIButton* freeFuel = button(fuel, "FreeFuelButton", {1.6f, 0, 0}, 2.8f,
                                  METHOD_NAME(RacePauseWindow, FreeFuelAction).Name(), "race_pause_free_fuel",
                                  {0.2f, 0.45f, 0.8f, 1});
  // Back from the fuel notice uses the same ResumeAction as the main group's resume button, so a
  // change to that method affects both.
  button(fuel, "FuelBackButton", {0, -1.4f, 0}, 4, METHOD_NAME(RacePauseWindow, ResumeAction).Name(),
         "race_pause_back");
  window->fuelGroup = fuel;
  window->freeFuelbutton = &freeFuel->gameObject();

  GameObject* noVideo = group("NoVideoGroup");
  TextOf(noVideo->transform(), "Notice", {0, 0.6f, 0}, 26, kText, "race_pause_no_video");
  button(noVideo, "CloseButton", {0, -0.8f, 0}, 4, METHOD_NAME(RacePauseWindow, CloseNoVideo).Name(),
         "race_pause_close");
  window->noVidGroup = noVideo;

  // The groups were all built active, so this comes after the last of them is assigned and before
  // the window is hidden; the window then opens on its main group.
  window->ShowGroup(main);
  root->SetActive(false);
  hud.pauseWindow = window;
}

void BuildTutorial(RaceUI& hud, Transform& plane) {
  // At -2 the prompts stand in front of the buttons, yet behind the pause window at -3.
  GameObject* root = Node(plane, "RaceTutorialElements", {0, 0, -2});
  RaceTutorialElements* elements = root->AddComponent<RaceTutorialElements>();
  Transform& t = root->transform();
  elements->rev = Prompt(t, "Rev", {0, -0.6f, 0}, "race_tutorial_rev");
  elements->shift = Prompt(t, "Shift", {0, -0.6f, 0}, "race_tutorial_shift");
  // The notices at the perfect point are moved onto it when shown.
  elements->keepGreen = PointNotice(t, "KeepGreen", "race_tutorial_keep_green", 4.6f);
  elements->perfectEssential = PointNotice(t, "PerfectEssential", "race_tutorial_perfect_essential", 4.6f);
  elements->tooFast = PointNotice(t, "TooFast", "race_tutorial_too_fast", 4.6f);
  GameObject* tap = PointNotice(t, "TooFastTap", "race_tutorial_too_fast_tap", 4.6f);
  // "Tap to go on": a tap anywhere, and the shift key's finger on the shift
  // button, land on it; it stands in front of the buttons, wherever on the
  // tachometer the notice is placed.
  engine::BoxCollider* tapArea = tap->AddComponent<engine::BoxCollider>();
  // Twice as wide as the overlays and more than three times as high, because it moves with the
  // notice. Shifted by up to 20 sideways or 14 up or down, it still covers the 40 by 12 that
  // exceeds any screen. The pause window's buttons are nearer and remain reachable.
  tapArea->SetSize({80, 40, 0.2f});
  RaceUIButton* tapButton = tap->AddComponent<RaceUIButton>();
  tapButton->control = &hud;
  tapButton->methodToCall = std::string(METHOD_NAME(RaceUI, TutorialEarlyNoticeHide).Name());
  elements->tooFastTap = tap;
  elements->gearShiftReminder = Prompt(t, "GearShiftReminder", {0, -0.6f, 0}, "race_tutorial_shift_reminder");
  elements->shortTooFast = PointNotice(t, "ShortTooFast", "race_tutorial_short_too_fast", 3);
  elements->shortTooLate = PointNotice(t, "ShortTooLate", "race_tutorial_short_too_late", 3);
  elements->nitro = Prompt(t, "Nitro", {0, -0.6f, 0}, "race_tutorial_nitro");

  // Another 0.5 nearer than the other tutorial pieces, so its button lies in front of the tap
  // area, too.
  GameObject* popup = Quad(t, "TutorialRestartPopup", {0, 0.5f, -0.5f}, 9, 4, kPanel, kWindowOrder);
  GameObject* body = Node(popup->transform(), "Text", {0, 0.6f, -0.01f});
  engine::RichTextLabel* rich = body->AddComponent<engine::RichTextLabel>();
  rich->SetFontSize(0.35f);
  // Centred at 0.6 and 2 high, the text area ends at -0.4, above the button whose top is at -0.75;
  // 8.4 leaves a margin of 0.3 at both sides of the panel.
  rich->SetRectSize({8.4f, 2});
  rich->SetAlignment(engine::TextAlignment::Center);
  rich->SetColor(kText);
  // Three components on one object form a chain: RichStringLabel writes to SpritableRichText,
  // which writes to RichTextLabel. The tutorial keeps only the first, so a broken link would leave
  // the popup without text.
  SpritableRichText* spritable = body->AddComponent<SpritableRichText>();
  spritable->richText = rich;
  RichStringLabel* text = body->AddComponent<RichStringLabel>();
  text->display = spritable;
  elements->tutorialPopupText = text;
  RaceUIButton* retry = ActionButton(popup->transform(), "TutorialPopupButton", {0, -1.2f, -0.01f}, 3.5f, 0.9f,
                                     {0.2f, 0.55f, 0.3f, 1}, hud, METHOD_NAME(RaceUI, TutorialRestartAction).Name(),
                                     "race_tutorial_retry", kWindowOrder);
  elements->tutorialPopupButton = retry;
  elements->tutorialRestartPopup = popup;
  popup->SetActive(false);
  hud.tutorialElements = elements;
}

void BuildOverlays(RaceUI& hud, Transform& plane) {
  // Wider than any screen the HUD camera shows.
  constexpr float kWidth = 40, kHeight = 12;
  GameObject* flash = Quad(plane, "Overlay", {0, 0, -3}, kWidth, kHeight, Color::White(), kFlashOrder);
  flash->SetActive(false);
  hud.overlay = flash;
  // Unlike the white flash, this one is left active, so the HUD starts with the race view blacked
  // out. Its order of -100 and its place behind the plane put it over the 3D scene but under the
  // widgets.
  GameObject* black = Quad(plane, "FadeOverlay", {0, 0, 5}, kWidth, kHeight, Color::Black(), kCoverOrder);
  hud.fadeOverlay = black;

  // The difference turns a distance from the camera into one from the plane: 12 - 10 = 2 behind
  // the widgets.
  GameObject* skip = Node(plane, "SkipIntroCollider", {0, 0, kSkipPlaneZ - kPlaneZ});
  Touchable(*skip, kWidth, kHeight);
  RaceUIButton* skipButton = skip->AddComponent<RaceUIButton>();
  skipButton->control = &hud;
  skipButton->methodToCall = std::string(METHOD_NAME(RaceUI, SkipIntroAction).Name());
  // Inactive, it takes no touches; left on, it would catch any tap that misses a button.
  skip->SetActive(false);
  hud.skipIntroCollider = skip;

  GameObject* finish = Node(plane, "FinishDisplay", {0, 1.5f, 0});
  FinishDisplay* display = finish->AddComponent<FinishDisplay>();
  GameObject* sprite = Quad(finish->transform(), "FinishSprite", {0, 0, 0}, 4, 1.2f, {0, 0, 0, 0.6f}, kWindowOrder);
  TextOf(sprite->transform(), "Text", {0, 0, -0.01f}, 48, kText, "race_hud_finish");
  display->finishDisplay = sprite;
  // The sprite stays active under a hidden parent, so switching the parent on shows the finish
  // sign without a second step.
  finish->SetActive(false);
  hud.finishDisplay = display;

  GameObject* noPause = Prompt(plane, "NoPause", {0, 3.3f, 0}, "race_no_pause");
  hud.noPause = noPause;
  GameObject* bars = Node(plane, "MultiplayerBars", {0, 3.3f, 0});
  // Each box fills itself when the bars show.
  hud.playerBox = BuildMultiplayerOpponentBox(bars->transform(), "PlayerBox", {-5.8f, 0, 0}, kCharacterSize, false);
  hud.opponentBox =
      BuildMultiplayerOpponentBox(bars->transform(), "OpponentBox", {5.8f, 0, 0}, kCharacterSize, false);
  hud.playerBox->isPlayer = true;
  // Both boxes are switched on and their parent is then hidden, so showing the bars alone brings
  // up the pair.
  hud.playerBox->gameObject().SetActive(true);
  hud.opponentBox->gameObject().SetActive(true);
  bars->SetActive(false);
  hud.multiplayerBars = bars;
}

}  // namespace

// Expects a RaceUI already attached to an object and fills it once; a second call would add a
// second set of widgets and leave the fields pointing at the new one. The camera comes first
// because the touch input needs it.
void BuildRaceHud(RaceUI& hud) {
  engine::LayerMask::SetLayerName(kHudLayer, kHudLayerName);
  GameObject& root = hud.gameObject();
  root.layer = kHudLayer;
  root.transform().SetPosition(kHudOrigin);

  engine::Camera* camera = BuildCamera(root);
  hud.hudCamera = camera;

  GameObject* inputObject = Node(root.transform(), "HUDInput", {0, 0, 0});
  MTouchSCamController* input = inputObject->AddComponent<MTouchSCamController>();
  input->cam = camera;
  // Limits touches to the HUD layer, so colliders of the race itself, such as the cars' boxes,
  // cannot take a finger meant for a button.
  input->layerMask = engine::LayerMask(int32_t{1} << kHudLayer);
  hud.input = input;

  // Every widget sits on one plane in front of the camera.
  Transform& plane = Node(root.transform(), "HUDPlane", {0, 0, kPlaneZ})->transform();
  BuildButtons(hud, plane);
  BuildTachometer(hud, plane);
  BuildNitroGauge(hud, plane);
  BuildCountdown(hud, plane);
  hud.playerProgressBar = ProgressBar(plane, "PlayerProgressBar", 4.5f, {0.2f, 0.2f, 0.24f, 0.8f});
  hud.opponentProgressBar = ProgressBar(plane, "OpponentProgressBar", 4.1f, {0.2f, 0.2f, 0.24f, 0.8f});
  // Anchored at its top right corner, so the text grows to the left and its right edge stays put
  // as the time gets longer.
  hud.timeDisplay = Label(plane, "TimeDisplay", {8.5f, 4.7f, 0}, 40, kText, engine::TextPivot::TopRight);
  BuildPauseWindow(hud, plane);
  BuildTutorial(hud, plane);
  BuildOverlays(hud, plane);
}
