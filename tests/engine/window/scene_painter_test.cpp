/*
 * Builds small scenes from cameras, boxes, sprites, labels, particles, lights and GUI controls,
 * has a ScenePainter paint them into an image, and judges the result by its pixels, its counts and
 * its list of drawn items. A typical test sets the screen resolution, creates a camera and objects
 * through the window_test helpers, calls Paint and then samples or counts colours. Sizes are
 * chosen so that world units fall on whole pixels, which lets the expected positions be worked out
 * by hand. Two row conventions meet here: AtScreen counts y up from the bottom, while Image::at
 * and the rectangles given to CountNear count rows down from the top.
 */
#include "engine/window/scene_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/gui.h"
#include "engine/render/clip_area.h"
#include "engine/render/renderer.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_label.h"
#include "engine/window/text_drawer.h"
#include "support/engine_fixture.h"
#include "window_test_scene.h"

using namespace engine;
using namespace window_test;

namespace {

// Deliberately not black: pixels that no camera has painted stay black, so the two can be told
// apart.
constexpr Color kBackground{0.1f, 0.2f, 0.4f, 1};

// The painter is built with the address of the text drawer, so text has to stay declared before
// painter: members are constructed in this order and destroyed in the reverse one. GoogleTest
// makes a new fixture for each test, so no painter or drawer state carries over between tests,
// though it does between the cases of a loop inside one.
class ScenePainterTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The picture takes its size from the screen. Loops that call Engine::Reset set the resolution
    // again afterwards, so a case does not depend on what the reset leaves.
    Screen::SetResolution(160, 90);
  }
  // Hands back a reference, so a test that compares two paintings keeps a count, a width or a
  // copied pixel from the first one before it paints again.
  const Image& Paint() { return painter.Paint(); }

  TextDrawer text;
  ScenePainter painter{&text};
};

// A developer screen whose OnGUI is whatever the test needs.
class Screenlet : public Behaviour {
 public:
  // Empty until a test assigns it, which can happen only after AddComponent has made the object.
  std::function<void()> draw;

 protected:
  void OnGUI() override {
    // Calling an empty std::function throws, so a screen with nothing assigned draws nothing
    // instead.
    if (draw) draw();
  }
};

TEST_F(ScenePainterTest, WithoutACameraOnlyANoticeShows) {
  const Image& picture = Paint();
  ASSERT_EQ(picture.width, 160);
  ASSERT_EQ(picture.height, 90);
  EXPECT_EQ(painter.counts().cameras, 0);
  EXPECT_GT(CountNear(picture, Color::Gray(), 40), 20) << "the notice";
  // With tolerance 0 only pure black counts: at least 10800 of the 14400 pixels must be untouched,
  // so the notice stays small.
  EXPECT_GT(CountNear(picture, Color::Black(), 0), 160 * 90 * 3 / 4);

  // The capture has to exist before the drawer, because the message about the font comes from the
  // drawer's constructor.
  LogCapture log;
  TextDrawer noFont("/nonexistent-font-folder");
  EXPECT_TRUE(log.Contains("fonts-dejavu-core"));
  ScenePainter bare(&noFont);
  EXPECT_EQ(CountNear(bare.Paint(), Color::Black(), 0), 160 * 90) << "no font, no text";
}

TEST_F(ScenePainterTest, APerspectiveCameraShowsABoxInItsMaterialColour) {
  MakeCamera("Eye", {0, 0, -10}, false, 0, kBackground);
  MakeBox("Red", {0, 0, 0}, {2, 2, 2}, Color::Red());
  const Image& picture = Paint();
  EXPECT_EQ(painter.counts().cameras, 1);
  EXPECT_EQ(painter.counts().boxes, 1);
  EXPECT_TRUE(Near(AtScreen(picture, 80, 45), Color::Red(), 30));
  EXPECT_TRUE(Near(AtScreen(picture, 2, 2), kBackground));
  EXPECT_TRUE(Near(AtScreen(picture, 157, 87), kBackground));
}

TEST_F(ScenePainterTest, TheNearerSurfaceHidesTheFartherInEitherOrder) {
  // The near box's front face is at z -3.5 and the far one's at -0.5, so 6.5 and 9.5 units from
  // the camera. A painter that went by creation order would pass one of the two rounds and fail
  // the other. Seen from there the far box looks about twice as wide (3 / 9.5 against 1 / 6.5),
  // which leaves green around the red.
  for (bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near box made first" : "far box made first");
    Engine::Reset();
    Screen::SetResolution(160, 90);
    MakeCamera("Eye", {0, 0, -10}, false, 0, kBackground);
    if (nearFirst) MakeBox("Near", {0, 0, -3}, {1, 1, 1}, Color::Red());
    MakeBox("Far", {0, 0, 0}, {3, 3, 1}, Color::Green());
    if (!nearFirst) MakeBox("Near", {0, 0, -3}, {1, 1, 1}, Color::Red());
    const Image& picture = Paint();
    EXPECT_TRUE(Near(AtScreen(picture, 80, 45), Color::Red(), 30));
    EXPECT_GT(CountNear(picture, Color::Green(), 30), 50) << "the far box shows around the near one";
  }
}

TEST_F(ScenePainterTest, CamerasDrawInDepthOrderEachWithItsLayers) {
  constexpr int kHudLayer = 5;
  struct Case {
    float hudDepth;
    Color atCentre;
  };
  // The world camera has depth 0. At depth 1 the HUD draws after it and its green button lies on
  // top; at -1 the HUD draws first and the world camera then paints over it, leaving the red box
  // at the centre.
  for (const Case& c : {Case{1, Color::Green()}, Case{-1, Color::Red()}}) {
    SCOPED_TRACE("HUD camera depth " + std::to_string(c.hudDepth));
    Engine::Reset();
    Screen::SetResolution(160, 90);
    Camera* world = MakeCamera("World", {0, 0, -10}, false, 0, kBackground);
    world->SetCullingMask(~(1 << kHudLayer));
    // DepthOnly leaves the colours already painted, so the world stays visible around the button.
    // The button at z 0 is behind the box's front face at z -0.5, so it wins by camera order and
    // not by being nearer.
    Camera* hud = MakeCamera("Hud", {0, 0, -10}, true, c.hudDepth, Color::Black(), CameraClear::DepthOnly);
    hud->SetCullingMask(1 << kHudLayer);
    MakeBox("Car", {0, 0, 0}, {4, 4, 1}, Color::Red());
    MakeSprite("Button", {0, 0, 0}, {1, 1}, Color::Green(), nullptr, kHudLayer);
    const Image& picture = Paint();
    EXPECT_EQ(painter.counts().cameras, 2);
    // The count is of sprites drawn, so a sprite that both cameras drew would make it 2.
    EXPECT_EQ(painter.counts().sprites, 1) << "only the HUD camera draws the HUD layer";
    EXPECT_TRUE(Near(AtScreen(picture, 80, 45), c.atCentre, 30));
  }
}

TEST_F(ScenePainterTest, ACameraDrawsOnlyInItsPixelRect) {
  Camera* camera = MakeCamera("Left", {0, 0, -10}, false, 0, kBackground);
  // The rectangle is in fractions of the screen: half of 160 pixels ends at column 80, so the
  // samples at 79 and 81 lie just on either side of the edge.
  camera->SetRect({0, 0, 0.5f, 1});
  const Image& picture = Paint();
  EXPECT_TRUE(Near(AtScreen(picture, 10, 45), kBackground));
  EXPECT_TRUE(Near(AtScreen(picture, 79, 45), kBackground));
  EXPECT_TRUE(Near(AtScreen(picture, 81, 45), Color::Black(), 0));
  EXPECT_TRUE(Near(AtScreen(picture, 150, 45), Color::Black(), 0));
}

TEST_F(ScenePainterTest, TheCullingMaskChoosesTheLayersShown) {
  struct Case {
    int32_t mask;
    bool shown;
  };
  // The box is on layer 3, bit value 8. The mask -1 has every bit set, 8 has that one alone, ~8 is
  // -9 and has every bit but that one, and 0 has none.
  for (const Case& c : {Case{-1, true}, Case{1 << 3, true}, Case{~(1 << 3), false}, Case{0, false}}) {
    SCOPED_TRACE("mask " + std::to_string(c.mask));
    Engine::Reset();
    Screen::SetResolution(160, 90);
    MakeCamera("Eye", {0, 0, -10}, false, 0, kBackground)->SetCullingMask(c.mask);
    MakeBox("OnThree", {0, 0, 0}, {2, 2, 2}, Color::Red(), 3);
    EXPECT_EQ(Near(AtScreen(Paint(), 80, 45), Color::Red(), 30), c.shown);
  }
}

TEST_F(ScenePainterTest, PerspectiveShrinksWithDistanceOrthographicDoesNot) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Engine::Reset();
    Screen::SetResolution(160, 90);
    MakeCamera("Eye", {0, 0, -10}, ortho, 0, kBackground);
    // Nearly flat, so that the face seen is at the box's own distance: 10 units, then 20, a ratio
    // of 2. With a depth of 2 the face would be at 9 and 19 and the ratio would be about 2.1.
    MeshRenderer* box = MakeBox("Box", {0, 0, 0}, {2, 2, 0.01f}, Color::Red());
    const int nearWidth = WidthNear(Paint(), 45, Color::Red());
    box->transform().SetPosition({0, 0, 10});
    const int farWidth = WidthNear(Paint(), 45, Color::Red());
    // Stops the test before a division by zero, and before widths so small that rounding to whole
    // pixels would swamp the ratio.
    ASSERT_GT(farWidth, 4);
    if (ortho)
      EXPECT_NEAR(nearWidth, farWidth, 1);
    else
      EXPECT_NEAR(static_cast<float>(nearWidth) / static_cast<float>(farWidth), 2.0f, 0.2f);
  }
}

TEST_F(ScenePainterTest, ASpriteShowsItsTexturePixelsTheRightWayRound) {
  Screen::SetResolution(100, 100);
  // An orthographic size of 2 is half the view's height, so 4 units fill 100 pixels, 25 pixels a
  // unit. The 2 × 2 sprite covers 25 to 75 both ways and each texel becomes a 25-pixel square; the
  // samples at 37 and 62 sit in the middle of those squares, away from the seams.
  MakeCamera("Hud", {0, 0, -10}, true, 0, Color::Black())->SetOrthographicSize(2);
  auto texture = std::make_shared<Texture>();
  texture->width = 2;
  texture->height = 2;
  // Rows from the top: red green / blue white.
  texture->pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  SpriteDisplay* sprite = MakeSprite("Picture", {0, 0, 0}, {2, 2}, Color::White(), texture);
  const Image& picture = Paint();
  // AtScreen counts from the bottom, so y 62 is in the upper half and reads the first row of the
  // texture.
  EXPECT_TRUE(Near(AtScreen(picture, 37, 62), Color::Red()));
  EXPECT_TRUE(Near(AtScreen(picture, 62, 62), Color::Green()));
  EXPECT_TRUE(Near(AtScreen(picture, 37, 37), Color::Blue()));
  EXPECT_TRUE(Near(AtScreen(picture, 62, 37), Color::White()));
  EXPECT_TRUE(Near(AtScreen(picture, 10, 10), Color::Black(), 0));

  // The flip swaps left and right only: the top right texel, green, now lies at the top left.
  sprite->SetFlipX(true);
  EXPECT_TRUE(Near(AtScreen(Paint(), 37, 62), Color::Green()));
  // The sprite is still flipped, so the sample is green: 1 × 0.5 over black gives 0.5.
  sprite->SetColor({1, 1, 1, 0.5f});
  EXPECT_TRUE(Near(AtScreen(Paint(), 37, 62), {0, 0.5f, 0, 1}, 3)) << "the tint's alpha over black";
}

// A picture turned away from a perspective camera: its near half looks wider
// than its far half, and the seam between them is where its middle projects.
TEST_F(ScenePainterTest, ATurnedSpriteKeepsItsPictureInPerspective) {
  Screen::SetResolution(200, 100);
  Camera* eye = MakeCamera("Eye", {0, 0, -4}, false, 0, Color::Black());
  auto texture = std::make_shared<Texture>();
  texture->width = 2;
  texture->height = 1;
  texture->pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}};  // red left, green right
  SpriteDisplay* sprite = MakeSprite("Picture", {0, 0, 0}, {4, 1}, Color::White(), texture);
  // The 4-unit picture now reaches from x -1 to 1, with its ends about 1.73 nearer and farther
  // than its middle: 2.27 and 5.73 units from the camera. Its halves therefore project to about 1
  // / 2.27 = 0.44 and 1 / 5.73 = 0.17, a ratio of 2.5, well over the 1.5 asked for below.
  // Spreading the texture evenly over the outline on the screen would make them equal and move the
  // seam off the projected middle.
  sprite->transform().SetLocalEulerAngles({0, 60, 0});
  const Image& picture = Paint();
  const Vector3 middle = eye->WorldToScreen(sprite->transform().position());
  const int row = picture.height / 2;
  const int seam = static_cast<int>(middle.x);
  // Three pixels to either side keeps clear of the rounding of the seam's column and of any blend
  // between the two texels.
  EXPECT_TRUE(Near(picture.at(seam - 3, row), Color::Red(), 2));
  EXPECT_TRUE(Near(picture.at(seam + 3, row), Color::Green(), 2));
  const int red = WidthNear(picture, row, Color::Red()), green = WidthNear(picture, row, Color::Green());
  ASSERT_GT(red, 0);
  ASSERT_GT(green, 0);
  // Taking the larger and the smaller makes the check independent of which half is turned towards
  // the camera.
  EXPECT_GT(std::max(red, green), 3 * std::min(red, green) / 2) << "both halves look the same size: no perspective";
}

TEST_F(ScenePainterTest, ASpriteWithoutPixelsIsFilledWithItsTint) {
  Screen::SetResolution(100, 100);
  MakeCamera("Hud", {0, 0, -10}, true, 0, Color::Blue())->SetOrthographicSize(2);
  // The texture has a size but an empty pixel list, so the painter must not index into the pixels
  // by width and height.
  auto bare = std::make_shared<Texture>();
  bare->width = 64;
  bare->height = 64;
  SpriteDisplay* sprite = MakeSprite("Plate", {0, 0, 0}, {2, 2}, Color::Yellow(), bare);
  EXPECT_TRUE(Near(AtScreen(Paint(), 50, 50), Color::Yellow()));
  // Yellow (1, 1, 0) and blue (0, 0, 1) at half each give 0.5 in all three channels, so an error
  // in blending any one of them shows.
  sprite->SetColor({1, 1, 0, 0.5f});
  EXPECT_TRUE(Near(AtScreen(Paint(), 50, 50), {0.5f, 0.5f, 0.5f, 1}, 3)) << "half yellow over blue";
  sprite->SetColor({1, 1, 0, 0});
  EXPECT_TRUE(Near(AtScreen(Paint(), 50, 50), Color::Blue()));
}

// A pressed menu button brightens through its own material's "_ColorAmp".
TEST_F(ScenePainterTest, ASpritesMaterialBrightensItWithinWhite) {
  Screen::SetResolution(100, 100);
  MakeCamera("Hud", {0, 0, -10}, true, 0, Color::Blue())->SetOrthographicSize(2);
  auto bare = std::make_shared<Texture>();
  bare->width = 64;
  bare->height = 64;
  SpriteDisplay* sprite = MakeSprite("Face", {0, 0, 0}, {2, 2}, {0.5f, 0.25f, 0.9f, 1}, bare);
  // A copy of the colour, still valid after the paintings that follow; the last check compares
  // with it.
  const Color plain = AtScreen(Paint(), 50, 50).ToColor();
  // The factor multiplies each channel: 0.5 becomes 0.65, 0.25 becomes 0.325, and 0.9 would become
  // 1.17 and stops at 1.
  sprite->material()->SetFloat("_ColorAmp", 1.3f);
  EXPECT_TRUE(Near(AtScreen(Paint(), 50, 50), {0.65f, 0.325f, 1, 1}, 3)) << "brighter, blue clipped at white";
  // Going back to 1 must restore even the clipped blue, so the factor is applied to the sprite's
  // colour anew and does not build up from one painting to the next.
  sprite->material()->SetFloat("_ColorAmp", 1);
  EXPECT_TRUE(Near(AtScreen(Paint(), 50, 50), plain, 1)) << "1 leaves it as it was";
}

TEST_F(ScenePainterTest, ASpriteTurnsAndScalesWithItsObject) {
  Screen::SetResolution(100, 100);
  MakeCamera("Hud", {0, 0, -10}, true, 0, Color::Black())->SetOrthographicSize(2);
  // At 25 pixels a unit the bar is 50 pixels wide and 10 high; a quarter turn swaps the two
  // numbers.
  SpriteDisplay* bar = MakeSprite("Bar", {0, 0, 0}, {2, 0.4f}, Color::Red());
  auto columnHeight = [](const Image& image, int column) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
      if (Near(image.at(column, y), Color::Red(), 40)) ++count;
    return count;
  };
  EXPECT_NEAR(WidthNear(Paint(), 50, Color::Red()), 50, 1);
  // Reads the picture painted by the line above without painting again, so these two checks have
  // to stay in this order.
  EXPECT_NEAR(columnHeight(painter.picture(), 50), 10, 1);
  bar->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_NEAR(WidthNear(Paint(), 50, Color::Red()), 10, 1);
  EXPECT_NEAR(columnHeight(painter.picture(), 50), 50, 1);
  // The turn is undone first, so that halving the local x scale shortens the width on the screen:
  // 50 becomes 25.
  bar->transform().SetLocalEulerAngles({0, 0, 0});
  bar->transform().SetLocalScale({0.5f, 1, 1});
  EXPECT_NEAR(WidthNear(Paint(), 50, Color::Red()), 25, 1);
}

TEST_F(ScenePainterTest, ATextLabelShowsItsTextUntilItsObjectIsHidden) {
  ASSERT_TRUE(text.available()) << "fonts-dejavu-core is one of the build's packages";
  Screen::SetResolution(200, 100);
  // Ten units fill 100 pixels, so the 200 columns show x from -10 to 10 and the world's origin
  // falls on column 100. The rectangle {0, 0, 100, 100} below is therefore everything left of the
  // origin.
  MakeCamera("Hud", {0, 0, -10}, true, 0, Color::Black())->SetOrthographicSize(5);
  GameObject* object = GameObject::Create("Countdown");
  auto* label = object->AddComponent<TextLabel>();
  label->SetText("GO");
  label->SetFontSize(30);
  label->SetAnchor(TextPivot::Center);
  label->SetColor(Color::Yellow());
  const int shown = CountNear(Paint(), Color::Yellow(), 60);
  EXPECT_GT(shown, 100);
  EXPECT_EQ(painter.counts().texts, 1);
  // Centred on the origin: as much of it left of the middle as right of it.
  const int left = CountNear(painter.picture(), Color::Yellow(), 60, {0, 0, 100, 100});
  // The tolerance is wide because G and O do not carry the same amount of ink, even when the line
  // itself is centred.
  EXPECT_NEAR(static_cast<float>(left) / static_cast<float>(shown), 0.5f, 0.15f);

  label->SetAnchor(TextPivot::MiddleLeft);
  EXPECT_EQ(CountNear(Paint(), Color::Yellow(), 60, {0, 0, 100, 100}), 0) << "starts at the origin";

  object->SetActive(false);
  EXPECT_EQ(CountNear(Paint(), Color::Yellow(), 60), 0);
  // The counts describe the latest painting and are not a running total, so they drop back to 0.
  EXPECT_EQ(painter.counts().texts, 0);
}

// How far apart the leftmost and rightmost pixels near the colour are.
int SpanOf(const Image& image, Color color) {
  // Start values that no pixel can have: if none matches, last stays -1, below first, and the
  // result is 0. Both ends count, so ink from column 40 to column 69 is a span of 30.
  int first = image.width, last = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (Near(image.at(x, y), color, 60)) first = std::min(first, x), last = std::max(last, x);
  return last < first ? 0 : last - first + 1;
}

TEST_F(ScenePainterTest, ATextOnASurfaceNarrowsAsItTurnsAwayAndIsNotSeenFromBehind) {
  ASSERT_TRUE(text.available());
  Screen::SetResolution(200, 100);
  MakeCamera("Eye", {0, 0, -10}, false, 0, Color::Black());
  GameObject* object = GameObject::Create("Plate");
  auto* label = object->AddComponent<TextLabel>();
  label->SetText("ABC123");
  label->SetFontSize(10);
  label->SetCharacterSize(2);
  label->SetAnchor(TextPivot::Center);
  label->SetColor(Color::Yellow());
  // The width of the label in its default state, turned to the camera; the later widths are
  // measured against it.
  const int facing = SpanOf(Paint(), Color::Yellow());
  ASSERT_GT(facing, 30);
  // From here the text lies in its object's plane and turns with it. Unturned, that plane faces
  // the camera, so nothing may change yet.
  label->SetOnSurface(true);
  EXPECT_NEAR(SpanOf(Paint(), Color::Yellow()), facing, 2) << "facing the camera, as wide as ever";
  object->transform().SetEulerAngles({0, 60, 0});
  // The cosine of 60 degrees is one half. Perspective makes the turned text slightly wider than
  // that, since its near end grows more than its far end shrinks, hence the larger tolerance.
  EXPECT_NEAR(SpanOf(Paint(), Color::Yellow()), facing / 2, 4) << "turned 60 degrees, half as wide";
  object->transform().SetEulerAngles({0, 180, 0});
  EXPECT_EQ(SpanOf(Paint(), Color::Yellow()), 0) << "from behind";
  // The object is still turned by 180 degrees, so the full width can come back only if the painter
  // ignores the object's rotation.
  label->SetOnSurface(false);
  EXPECT_NEAR(SpanOf(Paint(), Color::Yellow()), facing, 2) << "a label turned to the camera shows from any side";
}

TEST_F(ScenePainterTest, ARichTextLabelDrawsItsColouredGlyphsWhileEnabled) {
  ASSERT_TRUE(text.available());
  Screen::SetResolution(200, 100);
  // One unit is one pixel here, so the 120-unit rectangle centred on the origin reaches from
  // column 40 to column 160.
  MakeCamera("Hud", {0, 0, -10}, true, 0, Color::Black())->SetOrthographicSize(50);
  auto* label = GameObject::Create("Cash")->AddComponent<RichTextLabel>();
  label->SetText("<color=#FF0000>88</color>88");
  label->SetFontSize(30);
  label->SetRectSize({120, 40});
  label->SetAlignment(TextAlignment::Center);
  // Called after the last setter, so that the glyphs are laid out with the final text, size,
  // rectangle and alignment.
  label->RebuildLayout();
  const Image& picture = Paint();
  const int red = CountNear(picture, Color::Red(), 60);
  const int white = CountNear(picture, Color::White(), 60);
  EXPECT_GT(red, 40);
  EXPECT_GT(white, 40);
  // Four equal figures centred on column 100 put the two red ones to its left; the quarter allowed
  // covers small shifts in the layout.
  EXPECT_GT(CountNear(picture, Color::Red(), 60, {0, 0, 100, 100}), red * 3 / 4) << "the red pair comes first";

  label->SetEnabled(false);
  EXPECT_EQ(CountNear(Paint(), Color::Red(), 60), 0);
}

// A window's frame: what hangs under it shows only inside it, however far it
// reaches, and frames inside frames show only where both allow.
TEST_F(ScenePainterTest, AClipAreaShowsWhatHangsUnderItOnlyInsideItsFrame) {
  Screen::SetResolution(100, 100);
  // 25 pixels a unit; the frame's object at the middle of the picture.
  MakeCamera("Hud", {0, 0, -10}, true, 0, Color::Black())->SetOrthographicSize(2);
  // The 4 × 4 sheet fills the whole picture, 10000 pixels, so the red left over is the frame's
  // area. A 2 × 2 frame leaves 50 × 50 = 2500. With its centre at (1, 1) it spans 0 to 2 both
  // ways, the upper right quarter. Crossed with a frame from -1 to 1, only 0 to 1 remains: 25 × 25
  // = 625. A centre at x 10 spans 9 to 11, outside the visible -2 to 2.
  const struct {
    const char* what;
    Vector2 size, center;
    bool enabled;
    Vector2 innerSize, innerCenter;  // a second frame on the sprite itself, none when zero
    int red;                         // pixels left of the 100 × 100 sheet
    Rect inside;                     // image rows from the top
  } cases[] = {
      {"a 2 × 2 frame", {2, 2}, {0, 0}, true, {}, {}, 2500, {25, 25, 50, 50}},
      {"a frame off its centre", {2, 2}, {1, 1}, true, {}, {}, 2500, {50, 0, 50, 50}},
      {"a frame inside the frame", {2, 2}, {0, 0}, true, {2, 2}, {1, 1}, 625, {50, 25, 25, 25}},
      {"a disabled frame", {2, 2}, {0, 0}, false, {}, {}, 10000, {0, 0, 100, 100}},
      {"a frame off the screen", {2, 2}, {10, 0}, true, {}, {}, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* window = GameObject::Create("Window");
    auto* frame = window->AddComponent<ClipArea>();
    frame->size = c.size;
    frame->center = c.center;
    frame->SetEnabled(c.enabled);
    SpriteDisplay* sheet = MakeSprite("Sheet", {0, 0, 0}, {4, 4}, Color::Red());
    sheet->transform().SetParent(&window->transform(), false);
    // The second frame sits on the sprite's own object, so this case also covers a frame clipping
    // the object it belongs to.
    if (c.innerSize.x > 0) {
      auto* inner = sheet->gameObject().AddComponent<ClipArea>();
      inner->size = c.innerSize;
      inner->center = c.innerCenter;
    }
    const Image& picture = Paint();
    // The total and the part inside the expected rectangle are held to the same number, so red
    // outside it cannot make up for red missing inside. The margin is a twentieth plus one: 126
    // pixels for 2500, 1 when nothing may show.
    EXPECT_NEAR(CountNear(picture, Color::Red(), 8), c.red, c.red / 20 + 1);
    EXPECT_NEAR(CountNear(picture, Color::Red(), 8, c.inside), c.red, c.red / 20 + 1) << "all of it inside";
    // The cases share one camera and one scene, so a sheet left over would add its red to the next
    // count. The last case expects none straight after a case that fills the picture, which holds
    // only if the sheet goes with its window.
    Destroy(window);
    Engine::Step();
  }
}

TEST_F(ScenePainterTest, TextUnderAClipAreaIsCutAtTheFrame) {
  ASSERT_TRUE(text.available());
  Screen::SetResolution(200, 100);
  MakeCamera("Hud", {0, 0, -10}, true, 0, Color::Black())->SetOrthographicSize(5);
  GameObject* window = GameObject::Create("Window");
  // The left half of the picture: x from -10 to 0 in the world.
  auto* frame = window->AddComponent<ClipArea>();
  frame->size = {10, 10};
  frame->center = {-5, 0};
  auto* label = GameObject::Create("Plain")->AddComponent<TextLabel>();
  label->transform().SetParent(&window->transform(), false);
  label->SetText("WWWWWWWW");
  label->SetFontSize(30);
  label->SetAnchor(TextPivot::Center);
  label->SetColor(Color::Yellow());
  auto* rich = GameObject::Create("Rich")->AddComponent<RichTextLabel>();
  rich->transform().SetParent(&window->transform(), false);
  // The picture has 10 pixels a unit, so a scale of 0.1 makes one unit of the layout one pixel.
  rich->transform().SetLocalScale({0.1f, 0.1f, 1});
  rich->SetText("<color=#FF0000>WWWWWWWWWWWW</color>");
  rich->SetFontSize(30);
  rich->SetRectSize({400, 40});
  rich->SetAlignment(TextAlignment::Center);
  // Lowers the rich text by 25 pixels, so that it does not lie on the yellow label at the middle.
  rich->transform().SetLocalPosition({0, -2.5f, 0});
  rich->RebuildLayout();
  const Image& picture = Paint();
  for (Color color : {Color::Yellow(), Color::Red()}) {
    EXPECT_GT(CountNear(picture, color, 60, {0, 0, 100, 100}), 40) << "the left half shows";
    // Exactly none: the cut falls on the pixel column where the frame ends, through the middle of
    // a centred line of text.
    EXPECT_EQ(CountNear(picture, color, 60, {100, 0, 100, 100}), 0) << "nothing right of the frame";
  }
  // Shows that the yellow text does reach the right half, so the empty half above was the frame's
  // doing and not a line too short to get there.
  frame->SetEnabled(false);
  EXPECT_GT(CountNear(Paint(), Color::Yellow(), 60, {100, 0, 100, 100}), 40) << "without the frame, both halves";
}

// Columns of the picture with a pixel near the colour, left to right.
std::vector<bool> InkedColumns(const Image& picture, Color color) {
  std::vector<bool> inked(static_cast<size_t>(picture.width), false);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (Near(picture.at(x, y), color, 60)) inked[static_cast<size_t>(x)] = true;
  return inked;
}

// The widest stretch of empty columns between the first and last inked one.
int WidestGap(const std::vector<bool>& inked) {
  const auto first = std::find(inked.begin(), inked.end(), true);
  // Searching backwards and taking base() gives the position just after the last inked column, so
  // empty margins are not counted. With no ink at all, first is the end and last the beginning,
  // and the loop does not run.
  const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
  int widest = 0, run = 0;
  for (auto it = first; it < last; ++it) {
    // An inked column ends the stretch. For empty, ink, empty, empty, ink, empty the run goes 0,
    // 1, 2, 0 between the two inks and the answer is 2.
    run = *it ? 0 : run + 1;
    widest = std::max(widest, run);
  }
  return widest;
}

// Rich text is set as the face sets it, as a plain label is: its words keep
// their gap, and its letters their own widths, not a fixed pitch.
TEST_F(ScenePainterTest, RichTextIsDrawnInTheLabelsFaceWithItsWordGaps) {
  ASSERT_TRUE(text.available());
  Screen::SetResolution(400, 100);
  // One unit a pixel.
  MakeCamera("Hud", {0, 0, -10}, true, 0, Color::Black())->SetOrthographicSize(50);
  // The measure is static, shared by all rich labels, and captures this fixture. It has to be set
  // before RebuildLayout, which uses it, and taken away before the test ends, or later layouts
  // would call into a destroyed fixture. So no ASSERT, which returns early, may come between the
  // two calls.
  RichTextLabel::SetAdvanceMeasure([this](char32_t c, bool b, bool i) { return text.Advance(c, b, i); });
  auto* rich = GameObject::Create("Rich")->AddComponent<RichTextLabel>();
  rich->SetText("<color=#FF0000>new around</color>");
  rich->SetFontSize(30);
  rich->SetRectSize({380, 40});
  rich->SetAlignment(TextAlignment::Center);
  rich->RebuildLayout();
  const std::vector<bool> drawn = InkedColumns(Paint(), Color::Red());
  // The plain label is drawn in the same colour and place, so the rich one must be gone before the
  // second picture is taken.
  rich->SetEnabled(false);

  auto* plain = GameObject::Create("Plain")->AddComponent<TextLabel>();
  plain->SetText("new around");
  plain->SetFontSize(30);
  // The two 30s cancel, which leaves 1 / kTextUnitsPerPoint: one point becomes one unit, here one
  // pixel, the scale at which the rich label is drawn.
  plain->SetCharacterSize(1 / (ScenePainter::kTextUnitsPerPoint * 30) * 30);
  plain->SetAnchor(TextPivot::Center);
  plain->SetColor(Color::Red());
  const std::vector<bool> set = InkedColumns(Paint(), Color::Red());
  RichTextLabel::SetAdvanceMeasure(nullptr);

  // Advance is for a font of size 1, hence the factor 30. The blank between two words is the space
  // plus whatever room the letters leave at their sides, so it is at least this wide.
  const int space = static_cast<int>(text.Advance(U' ') * 30);
  EXPECT_GE(WidestGap(drawn), space) << "the word gap shows";
  // Compares the number of inked columns, not their positions, so a small shift between the two
  // labels does no harm while a fixed pitch or other letter shapes would show.
  EXPECT_NEAR(std::count(drawn.begin(), drawn.end(), true), std::count(set.begin(), set.end(), true), 3)
      << "as wide as the same words on a plain label";
}

// The layout measured in the face that draws it: a placeholder's room is
// where the drawing leaves room, so what stands on it covers no letter.
TEST_F(ScenePainterTest, ARichTextsPlaceholdersStayClearWhenLaidOutInTheDrawingFace) {
  ASSERT_TRUE(text.available());
  Screen::SetResolution(400, 100);
  MakeCamera("Hud", {0, 0, -10}, true, 0, Color::Black())->SetOrthographicSize(50);
  RichTextLabel::SetAdvanceMeasure([this](char32_t c, bool b, bool i) { return text.Advance(c, b, i); });
  auto* rich = GameObject::Create("Price")->AddComponent<RichTextLabel>();
  rich->SetText("<color=#FF0000>Buy for <#ffffff00>ooo</color> 76 000 now</color>");
  rich->SetFontSize(30);
  rich->SetRectSize({380, 40});
  rich->RebuildLayout();
  const std::vector<bool> inked = InkedColumns(Paint(), Color::Red());
  // Reset before the ASSERT below, which would otherwise leave the shared measure pointing at this
  // fixture when it fails.
  RichTextLabel::SetAdvanceMeasure(nullptr);
  const auto& chars = rich->textInfo().characterInfo;
  // The tag #ffffff00 has alpha 0, so the first fully transparent character is the first of the
  // three placeholder letters, and hole + 2 is the third.
  const auto hole = std::find_if(chars.begin(), chars.end(), [](const RichCharacterInfo& c) { return c.color.a == 0; });
  ASSERT_NE(hole, chars.end());
  // The middle two thirds of the three letters' room, in image columns.
  const float from = hole->bottomLeft.x, to = (hole + 2)->bottomRight.x;
  // Column 200 is the origin and a unit is a pixel. With from -20 and to 30 the room is 50 wide, a
  // sixth is 8.3, and columns 188 to 220 are checked. The sixth left out at each end allows for
  // neighbouring letters that reach slightly past their own room.
  const int x0 = static_cast<int>(200 + from + (to - from) / 6), x1 = static_cast<int>(200 + to - (to - from) / 6);
  for (int x = x0; x < x1; ++x) EXPECT_FALSE(inked[static_cast<size_t>(x)]) << "ink at column " << x;
}

// A material's cut-off shows only its kept side of a world line, for texts
// and pictures alike; the list of what was drawn says it was cut.
TEST_F(ScenePainterTest, ACutoffShowsOnlyTheKeptSideOfItsLine) {
  Screen::SetResolution(100, 100);
  // 25 pixels a unit, the world's origin at the middle of the picture.
  MakeCamera("Hud", {0, 0, -10}, true, 0, Color::Black())->SetOrthographicSize(2);
  // The sheet fills the picture, x and y from -2 to 2. The line y 1 is 25 pixels above the middle,
  // so rows 0 to 24 stay. The line x -5 is left of everything, so nothing is lost although a
  // cut-off is set.
  const struct {
    const char* what;
    const char* property;
    float value;
    bool below;
    Rect kept;  // image pixels, rows from the top
  } cases[] = {
      {"right of x 0", "_CutoffX", 0, false, {50, 0, 50, 100}},
      {"above y 1", "_CutoffY", 1, false, {0, 0, 100, 25}},
      {"below y 0", "_CutoffY", 0, true, {0, 50, 100, 50}},
      {"right of a line past the picture", "_CutoffX", -5, false, {0, 0, 100, 100}},
  };
  // Has to be on before the painting, since the list is filled while painting.
  painter.KeepDrawnItems(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteDisplay* sheet = MakeSprite("Sheet", {0, 0, 0}, {4, 4}, Color::Red());
    sheet->material()->SetFloat(c.property, c.value);
    // Without this property the side with the larger coordinate is kept; with it, the side below
    // the line.
    if (c.below) sheet->material()->SetFloat("_CutoffBelow", 1);
    const Image& picture = Paint();
    const int kept = static_cast<int>(c.kept.width * c.kept.height);
    EXPECT_NEAR(CountNear(picture, Color::Red(), 8), kept, kept / 20 + 1);
    EXPECT_NEAR(CountNear(picture, Color::Red(), 8, c.kept), kept, kept / 20 + 1) << "all of it on the kept side";
    // Stops the test before the index 0 is used. One item also means that the previous case's
    // sheet is gone and that the list starts afresh with each painting.
    ASSERT_EQ(painter.drawnItems().size(), 1u);
    // The flag tells whether something was really lost, not whether a cut-off is set: in the last
    // case all 10000 pixels stay and it is false.
    EXPECT_EQ(painter.drawnItems()[0].cut, kept < 10000);
    Destroy(sheet->gameObject());
    Engine::Step();
  }
}

TEST_F(ScenePainterTest, ATextsMaterialCutsItOffToo) {
  ASSERT_TRUE(text.available());
  Screen::SetResolution(200, 100);
  MakeCamera("Hud", {0, 0, -10}, true, 0, Color::Black())->SetOrthographicSize(5);
  auto* label = GameObject::Create("Amount")->AddComponent<TextLabel>();
  label->SetText("WWWWWWWW");
  label->SetFontSize(30);
  label->SetAnchor(TextPivot::Center);
  label->SetColor(Color::Yellow());
  // The label takes its cut-off from the material of a Renderer on the same object, so one is
  // added here to hold the property.
  Renderer* renderer = label->gameObject().AddComponent<Renderer>();
  renderer->material()->SetFloat("_CutoffX", 0);
  const Image& picture = Paint();
  EXPECT_EQ(CountNear(picture, Color::Yellow(), 60, {0, 0, 100, 100}), 0) << "nothing left of the line";
  EXPECT_GT(CountNear(picture, Color::Yellow(), 60, {100, 0, 100, 100}), 40);
  // The visible world starts at x -10, so a line at -20 is past all of the picture.
  renderer->material()->SetFloat("_CutoffX", -20);
  EXPECT_GT(CountNear(Paint(), Color::Yellow(), 60, {0, 0, 100, 100}), 40) << "the line passed: all of it";
}

// The list of what went where: each text run's ink and each picture's
// visible texels, in drawing order; a text a frame cuts says so.
TEST_F(ScenePainterTest, TheDrawnListGivesEachTextsInkAndEachPicturesVisibleBox) {
  ASSERT_TRUE(text.available());
  Screen::SetResolution(200, 100);
  // 10 pixels a unit; the origin at (100, 50).
  MakeCamera("Hud", {0, 0, -10}, true, 0, Color::Black())->SetOrthographicSize(5);
  // A 4 × 2 unit picture whose left half is transparent.
  auto texture = std::make_shared<Texture>(Texture{"Half", 4, 2});
  texture->pixels.assign(8, ByteColor{255, 255, 255, 255});
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) texture->pixels[static_cast<size_t>(y * 4 + x)].a = 0;
  // At 10 pixels a unit the picture covers columns 80 to 120 and rows 40 to 60; without its
  // transparent left half the box starts at column 100. It stands at z 1, behind the label at z
  // -1, and is made first, so it is expected first in the list.
  MakeSprite("Half", {0, 0, 1}, {4, 2}, Color::White(), texture);
  GameObject* window = GameObject::Create("Window");
  auto* frame = window->AddComponent<ClipArea>();
  frame->size = {10, 10};
  frame->center = {-5, 0};
  auto* label = GameObject::Create("Words")->AddComponent<TextLabel>();
  label->transform().SetParent(&window->transform(), false);
  label->SetText("WIDE WORDS");
  label->SetFontSize(20);
  label->SetAnchor(TextPivot::Center);
  label->transform().SetLocalPosition({0, -3, -1});

  painter.KeepDrawnItems(true);
  Paint();
  const auto& items = painter.drawnItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, ScenePainter::DrawnItem::Kind::Picture);
  EXPECT_EQ(items[0].object->name, "Half");
  // Whole pixels around the box, give or take one for the projection's rounding.
  EXPECT_NEAR(items[0].x0, 100, 1) << "only the opaque half";
  EXPECT_NEAR(items[0].x1, 120, 1);
  EXPECT_NEAR(items[0].y0, 40, 1);
  EXPECT_NEAR(items[0].y1, 60, 1);
  EXPECT_FALSE(items[0].cut);
  EXPECT_EQ(items[1].kind, ScenePainter::DrawnItem::Kind::Text);
  EXPECT_EQ(items[1].text, "WIDE WORDS");
  EXPECT_TRUE(items[1].cut) << "the frame ends at the middle";
  // The clipped box ends exactly at column 100, where the frame does, while wholeX1 keeps the edge
  // the text would have had uncut. A reader of the list can tell from the two how much is missing.
  EXPECT_EQ(items[1].x1, 100);
  EXPECT_GT(items[1].wholeX1, 100);
  EXPECT_GT(items[1].y0, 70) << "the ink, not the line's room";
  painter.KeepDrawnItems(false);
  Paint();
  EXPECT_TRUE(painter.drawnItems().empty()) << "kept only while asked for";
}

// A paint with a decal: its left half covered, its right half clear.
std::shared_ptr<Material> DecalPaint(Color paint, Color decalColor) {
  auto material = Tint(paint);
  // White texels, so that the decal's colour comes from _Color1 alone; the alpha decides where it
  // covers the paint.
  auto decal = std::make_shared<Texture>(Texture{"half", 2, 1, {ByteColor{255, 255, 255, 255}, ByteColor{255, 255, 255, 0}}});
  material->SetTexture("_DecalTex", decal);
  material->SetVector("_Vector", {0, 0, 1, 1});
  material->SetColor("_Color1", decalColor);
  return material;
}

TEST_F(ScenePainterTest, ADecalShowsOnlyOnABoxsSidesInItsColourAndBehindWhatIsNearer) {
  const struct {
    const char* what;
    float yaw;
    bool cover;
    bool decalShows;
  } cases[] = {{"a side faces the camera", 90, false, true},
               {"the other side", -90, false, true},
               {"the front faces it", 0, false, false},
               {"a side behind a nearer box", 90, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Reset();
    Screen::SetResolution(160, 90);
    MakeCamera("Eye", {0, 0, -10}, false, 0, kBackground);
    // The nearer box drawn first: only the depth keeps the decal off it.
    if (c.cover) MakeBox("Near", {0, 0, -3}, {8, 8, 0.5f}, Color::Blue());
    // The box is 6 long in z, so a yaw of 90 or -90 turns one of its long sides to the camera and
    // 0 shows an end. The cover at z -3 is 8 × 8 and hides it completely.
    MeshRenderer* box = MakeBox("Car", {0, 0, 0}, {2, 2, 6}, Color::Red());
    box->SetSharedMaterial(DecalPaint(Color::Red(), Color::Green()));
    box->transform().SetEulerAngles({0, c.yaw, 0});
    const Image& picture = Paint();
    const int green = CountNear(picture, Color::Green(), 30);
    if (c.decalShows) {
      EXPECT_GT(green, 200) << "half the side in the decal colour";
      // The paint must survive beside the decal: the clear half of the texture may not tint or
      // blank the side.
      EXPECT_GT(CountNear(picture, Color::Red(), 30), 200) << "the paint on the other half";
    } else {
      EXPECT_EQ(green, 0);
    }
  }
}

TEST_F(ScenePainterTest, ParticlesShowAsPointsWhileTheyLive) {
  MakeCamera("Eye", {0, 0, -10}, false, 0, Color::Black());
  GameObject* smoke = GameObject::Create("Smoke");
  auto* system = smoke->AddComponent<ParticleSystem>();
  system->settings().playOnAwake = false;
  system->settings().startColor = Color::Yellow();
  // The settings can be reached only once the component exists, so playing is stopped as well; the
  // 40 particles emitted next are then the ones on show.
  system->Stop();
  system->Emit(40);
  // Half of the 40 is enough, because points may fall on the same pixel.
  EXPECT_GT(CountNear(Paint(), Color::Yellow(), 10), 20);
  EXPECT_EQ(painter.counts().particleSystems, 1);
  system->Clear();
  EXPECT_EQ(CountNear(Paint(), Color::Yellow(), 10), 0);
}

TEST_F(ScenePainterTest, GuiControlsAreBoxesWithTheirLabels) {
  ASSERT_TRUE(text.available());
  GameObject::Create("Dev")->AddComponent<Screenlet>()->draw = [] { GUI::Button({10, 10, 80, 30}, "Go"); };
  // The button is issued inside OnGUI, which the engine calls during a step, so the step has to
  // come before the painting.
  Engine::Step();
  const Image& picture = Paint();
  EXPECT_EQ(painter.counts().guiControls, 1);
  // GUI rectangles are measured from the top left like the image itself, so (12, 12) is just
  // inside the button's corner, clear of the label.
  EXPECT_FALSE(Near(picture.at(12, 12), Color::Black(), 10)) << "the button's face";
  EXPECT_GT(CountNear(picture, Color::White(), 60, {10, 10, 80, 30}), 10) << "its label";
  EXPECT_TRUE(Near(picture.at(100, 50), Color::Black(), 0));
}

TEST_F(ScenePainterTest, DirectionalLightsShadeTheFacesTheyReach) {
  MakeCamera("Eye", {0, 0, -10}, false, 0, Color::Black());
  MakeBox("Wall", {0, 0, 0}, {4, 4, 1}, Color::White());
  auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
  sun->SetType(LightType::Directional);
  // Along the camera's view the light falls on the face the camera sees.
  const ByteColor lit = AtScreen(Paint(), 80, 45);
  // Now it shines back towards the camera and reaches only the wall's far face, so the visible one
  // falls into shade.
  sun->transform().SetLocalEulerAngles({0, 180, 0});
  const ByteColor unlit = AtScreen(Paint(), 80, 45);
  EXPECT_GT(lit.r, 240);
  EXPECT_LT(unlit.r, 80);
  // A disabled light must count as no light at all; if it still counted as the scene's sun, the
  // face would stay dark as in the step before.
  sun->SetEnabled(false);
  EXPECT_GT(AtScreen(Paint(), 80, 45).r, 240) << "without lights, faces turned to the camera are bright";
}

}  // namespace
