// The profile, the options with their credits and the customisation screen
// in a real window, run by test.sh under a virtual display: each is reached
// by clicking the main screen's button, its name and plate are typed on the
// window's keyboard, and what shows is looked at in the picture.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/clip_area.h"
#include "engine/render/mesh_renderer.h"
#include "engine/math/bounds.h"
#include "engine/render/text_label.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "fake_car_collection.h"
#include "garage/car_manager.h"
#include "garage/car_model.h"
#include "garage/car_model_templates.h"
#include "garage/car_showcase.h"
#include "garage/customize/color_picker.h"
#include "garage/customize/color_picker_element.h"
#include "garage/customize/customize_car_pane.h"
#include "garage/customize/customize_decals_window.h"
#include "garage/customize/plate_window.h"
#include "menu/displays/option_cycler.h"
#include "menu/widgets/toggle_menu_button.h"
#include "menu/panes/profile_pane.h"
#include "menu/popups/popup_manager.h"
#include "menu/widgets/vertical_roller.h"
#include "menu/windows/credits_window.h"
#include "menu/windows/on_screen_keyboard_field.h"
#include "player/player_car.h"
#include "menu_test_support.h"
#include "race/scene/game_carrier_scene.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::Image;

// The most frames any wait here may take, for the menu to settle, a pane to come up or the credits
// to be measured, before it counts as failed.
constexpr int kFrameLimit = 120;
constexpr int kCarCount = 8;
// Places in the carColors table. The first car lists them in this same order, so kBlue is also the
// place of the blue swatch in the picker.
constexpr int32_t kWhite = 0, kRed = 1, kBlue = 2;
constexpr int32_t kYellowDecal = 1;
const std::string kStripes = "2";

// Sets up game data with known paints, decals, cars and credits, and adds helpers that turn scene
// objects into window pixels, click or drag there, and judge the colours in a picture. Two cameras
// are in play: the menu's for panes and buttons, the showcase's for the car on the stage.
class ScreensWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    menu_test::PrepareMenu();
    // A copy of the current data is filled in and then installed whole, so the additions are not
    // made to the object instance() handed out.
    auto data = std::make_shared<GameData>(*GameData::instance());
    // Paints white, red and blue; more cars than the profile's list shows at once.
    CarData first = FakeCarCollection::Car("21", 1, 200, 100);
    first.colorIds = {kWhite, kRed, kBlue};
    // No decal first, then stripes along the whole side; decals white or yellow.
    first.decals = {CarDecalData{}, CarDecalData{kStripes, Price(0, 3), 0}};
    DecalData stripes;
    stripes.id = kStripes;
    stripes.name = "Stripes";
    stripes.textureName = "Decals/stripes";
    stripes.z = stripes.w = 1;
    data->decals.push_back(stripes);
    // Place 0 is white and place 1 yellow, which is what kYellowDecal refers to.
    data->carDecalColors = {engine::Color::White(), {0.95f, 0.85f, 0.1f, 1}};
    data->cars.push_back(first);
    for (int i = 1; i < kCarCount; ++i) data->cars.push_back(FakeCarCollection::Car(std::to_string(21 + i), 1, 200, 100));
    // Only ever grows the table: one entry becomes three, so that kBlue is a valid place, while
    // ten entries stay ten.
    data->carColors.resize(std::max<size_t>(data->carColors.size(), kBlue + 1));
    data->carColors[kWhite] = CarColorPreset(engine::Color::White(), engine::Color::White());
    data->carColors[kRed] = CarColorPreset({0.9f, 0.1f, 0.1f, 1}, engine::Color::White());
    data->carColors[kBlue] = CarColorPreset({0.1f, 0.2f, 0.95f, 1}, engine::Color::White());
    // Credits longer than their window.
    std::string credits;
    for (int line = 0; line < 40; ++line) credits += "Credit line " + std::to_string(line) + "\n";
    data->creditsJoined = credits;
    GameData::SetInstance(data);
    CarManager::Create();
    car_model_templates::Register();
    car_model_templates::RegisterModel("0");
    // Bought from "28" down to "21", so the one car with three paints and the stripes comes last.
    // The tests count on it being the current car.
    for (int i = kCarCount - 1; i >= 0; --i) CarManager::Instance().BuyCar(std::to_string(21 + i), true, 0, true);
    OpenWindow("screens_");
    // A failed ASSERT or a skip in OpenWindow leaves only that function, so it is checked here
    // before the scene is loaded.
    if (IsSkipped() || HasFatalFailure()) return;
    engine::SceneManager::LoadScene(kMenuSceneName);
    ASSERT_TRUE(FramesUntil(menu_test::MenuSettled, kFrameLimit)) << "the menu never settled";
  }
  // The object is looked up once and pressed and released at the same pixel, with two frames after
  // each half so that the menu sees both.
  void ClickOn(const std::string& name) {
    int x = 0, y = 0;
    TouchPoint(name, x, y);
    for (bool down : {true, false}) {
      Mouse(down, x, y);
      Frames(2);
    }
  }
  // Asks for the pane on top of the stack and a settled menu together, since a pane may be on top
  // while it is still moving and a click would then miss its buttons. Gives false when the frames
  // run out.
  bool Reached(PaneType type) {
    return FramesUntil([type] { return menu_test::MenuSettled() && MenuControl::instance->paneStack.Peek()->type == type; },
                       kFrameLimit);
  }
  // Hides the base version and fills in the menu's camera. The offset is in world units from the
  // object's position, to reach a part of it clear of its label.
  static ByteColor PixelOf(const Image& shot, const std::string& objectName, engine::Vector3 offset = {}) {
    return WindowTest::PixelOf(shot, *MenuControl::instance->GetUICamera(), objectName, offset);
  }
  // The yellow of a lit frame.
  static bool Lit(ByteColor c) { return c.r > 200 && c.g > 150 && c.b < 100; }
  // The window pixel a world point shows at through the menu's camera.
  static void MenuPoint(engine::Vector3 world, int& x, int& y) { PointOf(*MenuControl::instance->GetUICamera(), world, x, y); }
  // A finger pressed at one point, moved in steps to another and lifted.
  void Drag(int x0, int y0, int x1, int y1) {
    Mouse(true, x0, y0);
    Frames(2);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
      // Multiplying before dividing keeps the whole-number steps even and ends exactly on the
      // target: from 560 to 620 the steps are 567, 575 and so on to 620.
      MouseMove(x0 + (x1 - x0) * i / kSteps, y0 + (y1 - y0) * i / kSteps);
      Frames(1);
    }
    Mouse(false, x1, y1);
    Frames(2);
  }
  // Pixels that differ between two shots inside a window rectangle.
  static int Changed(const Image& a, const Image& b, int x0, int y0, int x1, int y1) {
    // The right and bottom edges are left out, and the rectangle is cut to the first picture, so
    // both pictures must be of one size. An empty rectangle, or one wholly outside the picture,
    // counts 0.
    int count = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, a.height); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, a.width); ++x)
        if (!Same(a.at(x, y), b.at(x, y))) ++count;
    return count;
  }
  void ClickObject(const engine::GameObject& object) {
    int x = 0, y = 0;
    MenuPoint(object.transform().position(), x, y);
    Click(x, y);
  }
  // The window pixel of a point on the stage car's lower body, on the side
  // facing the camera: halfway along it, `up` of the way from its bottom.
  static void SidePoint(float up, int& x, int& y) {
    const engine::Camera& camera = *MenuControl::instance->mainShowcase->GetCurrentCamera();
    const engine::GameObject* body = engine::GameObject::Find("Body_Lower");
    // A failure here leaves only this function, with x and y as the caller set them.
    ASSERT_TRUE(body);
    const engine::Bounds box = body->GetComponent<engine::MeshRenderer>()->LocalBounds();
    const engine::Transform& at = body->transform();
    engine::Vector3 best;
    float nearest = 0;
    for (float side : {-1.0f, 1.0f}) {
      // Turns `up` from 0 to 1 into -1 to 1 half heights round the centre: 0.6 gives 0.2 of the
      // half height above it, 0.3 gives 0.4 below. Worked out in the body's own space, so it holds
      // however the car is turned.
      const engine::Vector3 local = box.center + engine::Vector3{side * box.extents.x, (up - 0.5f) * 2 * box.extents.y, 0};
      const engine::Vector3 world = at.LocalToWorld(local);
      const float distance = (world - camera.transform().position()).Length();
      // The first side is always taken, and the second replaces it only when it lies nearer the
      // camera.
      if (side < 0 || distance < nearest) best = world, nearest = distance;
    }
    PointOf(camera, best, x, y);
  }
  // The yellow plate's box in the picture, left of the screen's yellow arrows and under the top bar.
  static bool PlateIn(const Image& shot, int& x0, int& y0, int& x1, int& y1) {
    // Starts as an inside-out box, so the first yellow pixel sets all four edges, and with none
    // found the width is far below zero and the result is false.
    x0 = y0 = 1 << 20;
    x1 = y1 = -1;
    for (int y = 100; y < 600; ++y)
      for (int x = 0; x < 740; ++x) {
        const ByteColor c = shot.at(x, y);
        if (c.r > 170 && c.g > 140 && c.b < 100) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    // The least size keeps a few stray yellow pixels from passing as a plate.
    return x1 - x0 > 20 && y1 - y0 > 5;
  }
  // Dark pixels in the middle of the box, where the plate's letters stand.
  static int DarkPixels(const Image& shot, int x0, int y0, int x1, int y1) {
    // Leaves out a quarter of the height and a sixth of the width at each edge, where the plate's
    // border and what lies behind it could count as dark. A box from 300 to 360 is searched from
    // 310 to 350.
    int dark = 0;
    for (int y = y0 + (y1 - y0) / 4; y <= y1 - (y1 - y0) / 4; ++y)
      for (int x = x0 + (x1 - x0) / 6; x <= x1 - (x1 - x0) / 6; ++x) {
        const ByteColor c = At(shot, x, y);
        // The plate's own yellow has red above 170 and green above 140, together over 300, so its
        // face never counts as dark.
        if (c.r + c.g < 300) ++dark;
      }
    return dark;
  }
  // Drags the stage round, as a person would, until the plate shows wide; its box then.
  bool TurnToPlate(const char* shotName, Image& shot, int& x0, int& y0, int& x1, int& y1) {
    // Wider than PlateIn asks for, since a plate seen nearly edge on is too narrow to read. Each
    // round takes a new picture before dragging on by 60 pixels. When the rounds run out, the
    // picture and box are those of the last try.
    constexpr int kDragLimit = 16;
    for (int i = 0; i < kDragLimit; ++i) {
      shot = Shot(shotName);
      if (PlateIn(shot, x0, y0, x1, y1) && x1 - x0 > 50) return true;
      Drag(560, 420, 620, 420);
      Frames(10);
    }
    return false;
  }
  // These three look at how the channels stand to each other, because the stage's lighting changes
  // how bright a paint looks: (60, 80, 220) is bluish, (200, 190, 185) whitish and (200, 180, 60)
  // yellowish.
  static bool Bluish(ByteColor c) { return c.b > c.r + 60 && c.b > c.g + 40; }
  static bool Whitish(ByteColor c) { return c.r > 150 && c.g > 150 && c.b > 150 && std::abs(c.b - c.r) < 40; }
  static bool Yellowish(ByteColor c) { return c.r > 140 && c.g > 120 && c.b + 70 < c.g; }

  // The clip area's frame as window pixels [x0, x1) × [y0, y1).
  static void FrameOf(const engine::ClipArea& area, int& x0, int& y0, int& x1, int& y1) {
    engine::Vector3 corners[4];
    area.WorldCorners(corners);
    // Corner 3 is the window's top left and corner 1 its bottom right, which gives x0 below x1 and
    // y0 below y1 as the pixel loops need.
    MenuPoint(corners[3], x0, y0);
    MenuPoint(corners[1], x1, y1);
  }
};

// While the name takes text it shows a caret and a lit frame; Return ends
// the typing, so the first Escape after it goes back.
TEST_F(ScreensWindowTest, TheProfileNameIsTypedOnTheWindowsKeyboardAndStoredOnLeaving) {
  // Stored before the profile opens, so the field has a known text to start from.
  PlayerData::SetName(std::string("Al"));
  ClickOn("ProfileButton");
  ASSERT_TRUE(Reached(PaneType::Profile));
  const Image profile = Shot("profile");
  const ByteColor field = PixelOf(profile, "NameButton", {2.5f, 0, 0});
  EXPECT_GT(field.b, field.r) << "the blue name field";
  auto& pane = static_cast<ProfilePane&>(*MenuControl::instance->profilePane);
  EXPECT_EQ(pane.playerNameField->display->text(), "Al");
  // Just above the field's face, where its frame lights while typing.
  const engine::Vector3 edge{0, 0.49f, 0};
  EXPECT_FALSE(Lit(PixelOf(profile, "NameButton", edge)));

  ClickOn("NameButton");
  ASSERT_TRUE(pane.playerNameField->keyboard) << "the click opened the keyboard";
  // Looks like a formatting tag on purpose: it has to show and be stored as the plain characters
  // typed.
  Type("<b>");
  Frames(2);
  const Image typing = Shot("profile_typing");
  EXPECT_EQ(pane.playerNameField->display->text(), "Al<b>|") << "the caret after the text";
  EXPECT_TRUE(Lit(PixelOf(typing, "NameButton", edge))) << "the field's frame lit while it takes text";
  Key(SDLK_RETURN);
  Frames(2);
  const Image typed = Shot("profile_typed");
  EXPECT_EQ(pane.playerNameField->display->text(), "Al<b>");
  EXPECT_FALSE(Lit(PixelOf(typed, "NameButton", edge))) << "typing has stopped, and it shows";
  EXPECT_FALSE(engine::Input::textEntryOpen());
  BackKey();
  ASSERT_TRUE(Reached(PaneType::Main)) << "the first Escape goes back";
  // The stored name has no caret, which belongs only to what the field displays.
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Al<b>"));
}

// Leaving the profile in the middle of the typing ends it: the name is kept
// as typed, later typing goes nowhere, and Escape goes back at once.
TEST_F(ScreensWindowTest, LeavingTheProfileWhileTypingEndsTheTyping) {
  PlayerData::SetName(std::string("Al"));
  ClickOn("ProfileButton");
  ASSERT_TRUE(Reached(PaneType::Profile));
  ClickOn("NameButton");
  // Added to the stored "Al", this gives the "Alex" expected below.
  Type("ex");
  Frames(2);
  ClickOn("BackButton");
  ASSERT_TRUE(Reached(PaneType::Main));
  EXPECT_FALSE(engine::Input::textEntryOpen()) << "no keyboard left open behind the profile";
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Alex"));
  // Typed with no field open. The name is checked again at the end, so letters still reaching the
  // old field would show up there.
  Type("TYPED ON MAIN");
  Frames(2);
  ClickOn("OptionsButton");
  ASSERT_TRUE(Reached(PaneType::Options));
  BackKey();
  ASSERT_TRUE(Reached(PaneType::Main)) << "the first Escape goes back";
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Alex"));
}

TEST_F(ScreensWindowTest, TheCreditsOpenFromTheOptionsOverTheScreenAndEscapeClosesThem) {
  ClickOn("OptionsButton");
  ASSERT_TRUE(Reached(PaneType::Options));
  const Image options = Shot("options");
  ClickOn("CreditsButton");
  CreditsWindow& credits = *MenuControl::instance->creditsWindow;
  ASSERT_TRUE(credits.IsActive());
  // The roller's end stays at zero until the text has been measured, so a positive value means
  // that the credits are laid out and can scroll.
  ASSERT_TRUE(FramesUntil([&] { return credits.roller->end > 0; }, kFrameLimit)) << "the roller learned the height";
  const Image shown = Shot("credits");
  // Both pixels are worked out now, with the window open, so they are the same spot in the two
  // pictures although the first was taken before it opened.
  EXPECT_FALSE(Same(PixelOf(shown, "CreditsWindow", {-4, 3, 0}), PixelOf(options, "CreditsWindow", {-4, 3, 0})))
      << "the window's panel shows";
  // The bar's back button beside the window is behind it: the click reaches nothing.
  ClickOn("BackButton");
  Frames(20);
  EXPECT_TRUE(credits.IsActive());
  EXPECT_EQ(MenuControl::instance->paneStack.Peek()->type, PaneType::Options);
  // One Escape must close the credits alone. Had it also reached the pane, Options would no longer
  // be on top of the stack.
  Key(SDLK_ESCAPE);
  Frames(2);
  EXPECT_FALSE(credits.IsActive());
  EXPECT_EQ(MenuControl::instance->paneStack.Peek()->type, PaneType::Options) << "only the window closed";
}

// The buy button says what the plate costs, in gold; short of it the
// player is told so and nothing is taken, with enough exactly that is paid.
TEST_F(ScreensWindowTest, ThePlatesBuyButtonShowsItsPriceInGoldAndChargesIt) {
  ClickOn("CustomizeButton");
  ASSERT_TRUE(Reached(PaneType::Customize));
  ClickOn("PlateButton");
  auto& pane = static_cast<CustomizeCarPane&>(*MenuControl::instance->carPane);
  PlateWindow& plate = *pane.plateWindow;
  Type("FAST");
  Key(SDLK_RETURN);
  Frames(3);
  const Image asked = Shot("plate_price");
  ASSERT_TRUE(plate.confirmationWindow->activeSelf());
  const int32_t price = GameData::instance()->customPlateCost;
  // The refusal below depends on this: with enough gold, the first click would simply buy the
  // plate.
  ASSERT_GT(price, PlayerData::PremiumCurrency()) << "a new player's gold is short of a plate";
  EXPECT_EQ(plate.priceDisplay->text(), std::to_string(price));
  const ByteColor gold = PixelOf(asked, "PriceCurrency");
  EXPECT_TRUE(gold.r > 200 && gold.g > 100 && gold.b < 80) << "the gold mark beside the price";

  const int32_t before = PlayerData::PremiumCurrency();
  ClickOn("PlateBuy");
  Frames(30);
  EXPECT_EQ(PopupManager::Count(), 1) << "the not-enough-gold popup";
  EXPECT_EQ(PlayerData::PremiumCurrency(), before);
  EXPECT_FALSE(CarManager::Instance().CurrentPlayerCar()->customPlateText);
  // An open popup keeps clicks from what lies behind it, so it has to go before the buy button is
  // tried again.
  PopupManager::ClearAll();
  Frames(5);

  // Five more than the price, so a wrong charge shows. With 10 gold and a price of 15, the player
  // holds 30 and must be left with 15, which is the 10 from before plus 5.
  ASSERT_TRUE(PlayerData::AddPremium(price + 5));
  ClickOn("PlateBuy");
  Frames(5);
  EXPECT_EQ(PlayerData::PremiumCurrency(), before + 5) << "the price shown is the price paid";
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCar()->customPlateText, std::optional<std::string>("FAST"));
}

TEST_F(ScreensWindowTest, ThePlateIsTypedOnTheWindowsKeyboardAndKeepsEightCharacters) {
  ClickOn("CustomizeButton");
  ASSERT_TRUE(Reached(PaneType::Customize));
  Shot("customize");
  ClickOn("PlateButton");
  auto& pane = static_cast<CustomizeCarPane&>(*MenuControl::instance->carPane);
  PlateWindow& plate = *pane.plateWindow;
  ASSERT_TRUE(plate.gameObject().activeSelf());
  Type("ABCDEFGHIJKL");
  Frames(2);
  EXPECT_EQ(plate.plateTextDisplay->text(), "ABCDEFGH");
  Key(SDLK_RETURN);
  Frames(2);
  const Image typed = Shot("plate_typed");
  EXPECT_TRUE(plate.confirmationWindow->activeSelf());
  // Taken up and to the right of the button's middle, to read its face and not its label.
  const ByteColor buy = PixelOf(typed, "PlateBuy", {0.9f, 0.3f, 0});
  EXPECT_GT(buy.g, buy.r) << "the green buy button";
}

TEST_F(ScreensWindowTest, TheProfilesCarListScrollsByDragAndShowsOnlyInsideItsFrame) {
  ClickOn("ProfileButton");
  ASSERT_TRUE(Reached(PaneType::Profile));
  auto& pane = static_cast<ProfilePane&>(*MenuControl::instance->profilePane);
  ASSERT_EQ(pane.carItems.size(), static_cast<size_t>(kCarCount));
  // The clip area sits on the list's parent, so the frame stays still while the list moves inside
  // it.
  const engine::ClipArea* frame = pane.carList->parent()->gameObject().GetComponent<engine::ClipArea>();
  ASSERT_TRUE(frame) << "the list's frame";
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  FrameOf(*frame, x0, y0, x1, y1);
  Frames(3);
  const Image before = Shot("profile_list");
  const float startY = pane.carList->localPosition().y;
  const int x = (x0 + x1) / 2;
  // From just inside the bottom edge to just inside the top one. Dragging upwards brings up the
  // later rows.
  Drag(x, y1 - 15, x, y0 + 15);
  // Gives any movement left after the finger lifts time to end before the position and picture are
  // taken.
  Frames(60);
  const Image after = Shot("profile_list_dragged");
  EXPECT_GT(pane.carList->localPosition().y, startY) << "the rows moved up";
  EXPECT_GT(Changed(before, after, x0, y0, x1, y1), 500) << "other rows show in the frame";
  // No tolerance at all: one changed pixel in the strip above or below the frame means that a row
  // is drawn outside it.
  EXPECT_EQ(Changed(before, after, x0, y0 - 30, x1, y0), 0) << "no row drawn above the frame";
  EXPECT_EQ(Changed(before, after, x0, y1, x1, y1 + 30), 0) << "nor below it";

  // Shown again, the list starts at its first row.
  BackKey();
  ASSERT_TRUE(Reached(PaneType::Main));
  ClickOn("ProfileButton");
  ASSERT_TRUE(Reached(PaneType::Profile));
  EXPECT_FLOAT_EQ(pane.carList->localPosition().y, startY);
}

TEST_F(ScreensWindowTest, TheCreditsScrollByDragAndShowOnlyInsideTheirWindow) {
  ClickOn("OptionsButton");
  ASSERT_TRUE(Reached(PaneType::Options));
  ClickOn("CreditsButton");
  CreditsWindow& credits = *MenuControl::instance->creditsWindow;
  ASSERT_TRUE(FramesUntil([&] { return credits.roller->end > 0; }, kFrameLimit));
  const engine::ClipArea* frame = credits.gameObject().GetComponent<engine::ClipArea>();
  ASSERT_TRUE(frame) << "the window's frame";
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  FrameOf(*frame, x0, y0, x1, y1);
  Frames(2);
  const Image shown = Shot("credits_long");
  // White letters are counted as pixels with all three channels above 180, to show that the text
  // is drawn and not just the panel.
  int letters = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const ByteColor c = At(shown, x, y);
      if (c.r > 180 && c.g > 180 && c.b > 180) ++letters;
    }
  EXPECT_GT(letters, 200) << "the credits' white letters over the window's panel";
  const int x = (x0 + x1) / 2;
  // Starts and ends inside the window, 20 pixels above its bottom edge and 60 below its top one,
  // so the whole drag belongs to the credits.
  Drag(x - 100, y1 - 20, x - 100, y0 + 60);
  Frames(30);
  const Image scrolled = Shot("credits_scrolled");
  EXPECT_GT(credits.roller->position, credits.roller->start + 1) << "the credits moved up";
  EXPECT_GT(Changed(shown, scrolled, x0, y0, x1, y1), 300) << "later lines show in the window";
  EXPECT_EQ(Changed(shown, scrolled, x0, y0 - 40, x1, y0), 0) << "no line drawn above the window";
  EXPECT_EQ(Changed(shown, scrolled, x0, y1, x1, y1 + 40), 0) << "nor below it";
}

TEST_F(ScreensWindowTest, ClickingAPaintSwatchPaintsTheCarOnTheStage) {
  ClickOn("CustomizeButton");
  ASSERT_TRUE(Reached(PaneType::Customize));
  auto& pane = static_cast<CustomizeCarPane&>(*MenuControl::instance->carPane);
  ColorPicker& swatches = *pane.paintAndDecalsWindow->colorSwatches;
  ASSERT_EQ(swatches.elements.size(), 3u) << "one swatch a paint of the car";
  const engine::GameObject* body = engine::GameObject::Find("Body_Lower");
  ASSERT_TRUE(body);
  int carX = 0, carY = 0;
  // The car is drawn by the showcase's camera, so its pixel has to come from that one and not from
  // the menu's.
  PointOf(*MenuControl::instance->mainShowcase->GetCurrentCamera(), body->transform().position(), carX, carY);
  Frames(3);
  const ByteColor white = At(Shot("customize_white"), carX, carY);
  EXPECT_LT(white.b, white.r + 30) << "a white car to start with";

  int x = 0, y = 0;
  MenuPoint(swatches.elements[kBlue]->transform().position(), x, y);
  for (bool down : {true, false}) {
    Mouse(down, x, y);
    Frames(2);
  }
  Frames(3);
  const Image painted = Shot("customize_blue");
  const ByteColor blue = At(painted, carX, carY);
  EXPECT_GT(blue.b, blue.r + 60) << "the body painted blue";
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCar()->currentColorId, kBlue) << "and saved";
  // Worked out again because choosing the swatch moves it. No frame has run since the picture was
  // taken, so the new spot fits it.
  MenuPoint(swatches.elements[kBlue]->transform().position(), x, y);
  int middleX = 0, middleY = 0;
  MenuPoint(swatches.transform().position(), middleX, middleY);
  EXPECT_NEAR(x, middleX, 2) << "the chosen swatch comes to the middle of its row";
  const ByteColor swatch = At(painted, x, y);
  EXPECT_GT(swatch.b, swatch.r + 60) << "drawn there in blue";
}

TEST_F(ScreensWindowTest, TheChosenDecalIsDrawnOnTheCarsSideInItsColourAndStaysAfterLeaving) {
  PlayerCar& car = *CarManager::Instance().CurrentPlayerCar();
  // Blue paint under white or yellow stripes, so that paint and decal can be told apart by colour
  // alone.
  car.SetColorId(kBlue);
  // Already unlocked, so the click on the button below is expected to fit the decal at once.
  car.UnlockDecal(kStripes);
  ClickOn("CustomizeButton");
  ASSERT_TRUE(Reached(PaneType::Customize));
  auto& pane = static_cast<CustomizeCarPane&>(*MenuControl::instance->carPane);
  CustomizeDecalsWindow& decals = *pane.paintAndDecalsWindow;
  int stripeX = 0, stripeY = 0, paintX = 0, paintY = 0;
  // One point on the stripes and one on bare paint lower down. Both pixels are worked out once and
  // read in all the later pictures, also after the pane has been left and opened again.
  SidePoint(0.6f, stripeX, stripeY);
  SidePoint(0.3f, paintX, paintY);
  Frames(3);
  const Image plain = Shot("decal_none");
  EXPECT_TRUE(Bluish(At(plain, stripeX, stripeY))) << "no decal yet: the blue paint";

  // The car's first decal is none, so one step forward lands on the stripes. This only previews
  // them, and the car keeps them once the button is clicked.
  ClickObject(decals.decalCycler->nextArrow->gameObject());
  Frames(3);
  const Image previewed = Shot("decal_stripes");
  EXPECT_TRUE(Whitish(At(previewed, stripeX, stripeY))) << "a white stripe along the side";
  EXPECT_TRUE(Bluish(At(previewed, paintX, paintY))) << "the paint below it";
  ClickObject(decals.button->gameObject());
  EXPECT_EQ(car.GetCurrentDecalId(), std::optional<std::string>(kStripes)) << "USE fits it";

  // One step on from white, place 0, to yellow, place 1. The decal is fitted by now, so the colour
  // is saved with the car as well as shown.
  ClickObject(decals.decalColorPicker->nextArrow->gameObject());
  Frames(3);
  EXPECT_TRUE(Yellowish(At(Shot("decal_yellow"), stripeX, stripeY))) << "the stripe in the next decal colour";
  EXPECT_EQ(car.currentDecalColorId, kYellowDecal);

  BackKey();
  ASSERT_TRUE(Reached(PaneType::Main));
  ClickOn("CustomizeButton");
  ASSERT_TRUE(Reached(PaneType::Customize));
  Frames(3);
  const Image again = Shot("decal_again");
  EXPECT_TRUE(Yellowish(At(again, stripeX, stripeY))) << "the fitted decal on the car shown again";
  EXPECT_TRUE(Bluish(At(again, paintX, paintY)));
}

// On the wide window the paint and decal windows keep to its right edge and
// the car stands left of them, however it is turned: no caption, swatch or
// marker of theirs stands over it.
TEST_F(ScreensWindowTest, ThePaintAndDecalWindowsStandAtTheWideWindowsRightEdgeBesideTheCar) {
  ClickOn("CustomizeButton");
  ASSERT_TRUE(Reached(PaneType::Customize));
  auto& pane = static_cast<CustomizeCarPane&>(*MenuControl::instance->carPane);
  const engine::Transform& decalColours = pane.paintAndDecalsWindow->decalColorPicker->transform();
  int left = 0, right = 0, y = 0;
  // Two points 2.2 units either side of the decal colour picker's middle, in its own space, stand
  // for the left and right ends of the windows.
  MenuPoint(decalColours.LocalToWorld({-2.2f, 0, 0}), left, y);
  MenuPoint(decalColours.LocalToWorld({2.2f, 0, 0}), right, y);
  EXPECT_GT(right, engine::Screen::width() - 60) << "the windows reach the window's right edge";
  const engine::GameObject* body = engine::GameObject::Find("Body_Lower");
  ASSERT_TRUE(body);
  // Climbs from the body to the object holding the whole car, so that hiding it takes every part
  // out of the picture.
  engine::GameObject& car = body->transform().GetComponentInParent<CarModel>()->gameObject();
  // Turned a little at a time, as far as a half turn.
  constexpr int kTurns = 6;
  for (int turn = 0; turn < kTurns; ++turn) {
    Frames(3);
    const Image shown = Shot("customize_beside");
    // The same moment drawn again without the car (the stage keeps turning).
    car.SetActive(false);
    // Draws again without running a frame. A frame would turn the stage, and then more than the
    // missing car would differ between the pictures.
    window.Present();
    const Image without = Shot("customize_without");
    car.SetActive(true);
    // The car is where the two pictures differ, between the bars.
    int carRight = -1;
    for (int py = 90; py < 610; ++py)
      for (int px = 0; px < engine::Screen::width(); ++px)
        if (!Same(shown.at(px, py), without.at(px, py))) carRight = std::max(carRight, px);
    SCOPED_TRACE("turn " + std::to_string(turn));
    ASSERT_GT(carRight, 0) << "the car is on the stage";
    EXPECT_LT(carRight, left) << "the car ends before the windows begin";
    // Turns the car a little further each round, as its reach to the right changes with the side
    // it shows.
    Drag(400, 450, 520, 450);
  }
}

TEST_F(ScreensWindowTest, ABoughtPlateTextIsWrittenOnTheCarsPlate) {
  // Without this the purchase would be refused, since a new player's gold is short of a plate.
  PlayerData::AddPremium(20);
  ClickOn("CustomizeButton");
  ASSERT_TRUE(Reached(PaneType::Customize));
  Image blank;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_TRUE(TurnToPlate("plate_blank", blank, x0, y0, x1, y1)) << "the car's rear, with its plate, turned to the camera";
  // Sets the base for the letter count further on: with nothing dark on the blank plate, any dark
  // pixels found later come from the text.
  EXPECT_EQ(DarkPixels(blank, x0, y0, x1, y1), 0) << "nothing written on it yet";

  ClickOn("PlateButton");
  Type("DRAG42");
  Frames(2);
  Key(SDLK_RETURN);
  Frames(2);
  ClickOn("PlateBuy");
  Frames(3);
  auto& pane = static_cast<CustomizeCarPane&>(*MenuControl::instance->carPane);
  EXPECT_FALSE(pane.plateWindow->gameObject().activeSelf()) << "the window closes once bought";
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCar()->customPlateText, std::optional<std::string>("DRAG42"));
  Image written;
  // The plate is searched for anew, because its box in the picture may have moved since the blank
  // one was taken.
  ASSERT_TRUE(TurnToPlate("plate_written", written, x0, y0, x1, y1));
  EXPECT_GT(DarkPixels(written, x0, y0, x1, y1), 40) << "the dark letters on the plate";

  // Shown again after leaving, the car still carries it.
  BackKey();
  ASSERT_TRUE(Reached(PaneType::Main));
  ClickOn("CustomizeButton");
  ASSERT_TRUE(Reached(PaneType::Customize));
  Image again;
  ASSERT_TRUE(TurnToPlate("plate_again", again, x0, y0, x1, y1));
  EXPECT_GT(DarkPixels(again, x0, y0, x1, y1), 40);
}

}  // namespace
