// The race in a real window (test.sh runs this under a virtual display): the
// game boots over its packaged content, opens the race scene and is driven by
// clicks pushed into the window's events, on the HUD's buttons where its
// camera shows them; screenshots of the window are checked the way a person
// would look at them. What the race scene does not have yet is skipped with a
// line naming it.

#include <SDL.h>

#include "engine/window/sdl_finger.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/window/desktop_window.h"
#include "engine/window/png_writer.h"
#include "engine/window/scene_painter.h"
#include "engine/assets/preferences.h"
#include "garage/car_manager.h"
#include "player/player_car.h"
#include "player/profile_data.h"
#include "player/save_container.h"
#include "player/save_manager.h"
#include "race/camera/race_camera.h"
#include "race/camera/race_camera_control.h"
#include "race/camera/race_end_camera.h"
#include "race/hud/race_clock.h"
#include "race/hud/race_ui.h"
#include "race/hud/shift_button.h"
#include "engine/render/text_label.h"
#include "race/physics/car.h"
#include "race/control/race_control.h"
#include "race/career/race.h"
#include "race/scene/race_hud_scene.h"
#include "race_window_driver.h"
#include "text/format_helper.h"
#include "support/engine_fixture.h"

namespace {

using engine::DesktopWindow;
using engine::Engine;
using engine::GameObject;
using engine::Image;
using race_window::RaceDriver;

// Frame limits: the intro (loader and intro cameras, about 4 s), the
// countdown (3 s), a drive.
constexpr int kIntroFrameLimit = 60 * 30;
constexpr int kCountdownFrameLimit = 60 * 10;
// Fewer pixels than this are noise, not a thing a person would notice.
constexpr int kVisiblePixels = 150;

// Pixels that differ between two pictures of one size, as a mask.
std::vector<bool> Differences(const Image& a, const Image& b) {
  std::vector<bool> mask(a.pixels.size(), false);
  for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) mask[i] = !(a.pixels[i] == b.pixels[i]);
  return mask;
}

int Count(const std::vector<bool>& mask) { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }

// The share of the picture its most common colour takes, and how many
// colours it has (to 4 bits a channel).
void ColourSpread(const Image& image, double& commonestShare, int& colours) {
  std::map<int, int> counts;
  for (const engine::ByteColor& c : image.pixels) ++counts[(c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4)];
  int most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  commonestShare = image.pixels.empty() ? 1 : static_cast<double>(most) / static_cast<double>(image.pixels.size());
  colours = static_cast<int>(counts.size());
}

// How far from grey a picture is: the mean of max - min channel over its pixels.
double MeanChroma(const Image& image) {
  double sum = 0;
  for (const engine::ByteColor& c : image.pixels)
    sum += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
  return image.pixels.empty() ? 0 : sum / static_cast<double>(image.pixels.size());
}

class RaceWindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (!DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display: run under xvfb-run";
    engine::WindowSettings settings;
    settings.sound = false;
    std::string why;
    ASSERT_TRUE(window.Open(settings, why)) << why;
    ASSERT_TRUE(driver.BootIntoRace(why, [this] { BeforeRace(); })) << why;
  }
  // What a test's player did in the menu before this race.
  virtual void BeforeRace() {}
  void TearDown() override {
    window.Close();
    EngineTest::TearDown();
  }

  RaceControl& Control() { return RaceDriver::Control(); }

  Image Shot(const char* name) {
    Image shot;
    EXPECT_TRUE(window.Screenshot(shot));
    if (const char* folder = std::getenv("DRAGSTRIP_SHOTS"))
      engine::PngWriter::Write(std::string(folder) + "/race_" + name + ".png", shot);
    return shot;
  }

  // The picture of this very frame drawn again without what the objects
  // draw: what differs is what they show.
  std::vector<bool> PixelsShownBy(const std::vector<GameObject*>& objects) {
    window.Present();
    const Image with = Shot("with");
    Image without;
    {
      const race_window::DrawablesHidden hidden(objects);
      window.Present();
      without = Shot("without");
    }
    window.Present();
    return Differences(with, without);
  }

  // This frame's picture through the 3D cameras alone, the HUD's switched off.
  Image WorldShot(const char* name) {
    std::vector<engine::Camera*> hud = engine::Cameras::All();
    std::erase_if(hud, [](const engine::Camera* camera) { return !camera->orthographic(); });
    for (engine::Camera* camera : hud) camera->SetEnabled(false);
    window.Present();
    Image shot = Shot(name);
    for (engine::Camera* camera : hud) camera->SetEnabled(true);
    window.Present();
    return shot;
  }

  // The window pixels of the named object's box on the HUD, given in HUD
  // units around the point a finger would press.
  Image Area(const Image& shot, const std::string& objectName, float halfWidth, float halfHeight) {
    int x = 0, y = 0;
    std::string why;
    EXPECT_TRUE(race_window::WindowPointOf(objectName, x, y, why)) << why;
    const float pixelsPerUnit = static_cast<float>(shot.height) / (2 * kHudHalfHeight);
    const int w = static_cast<int>(halfWidth * pixelsPerUnit), h = static_cast<int>(halfHeight * pixelsPerUnit);
    Image area(2 * w, 2 * h);
    for (int dy = 0; dy < 2 * h; ++dy)
      for (int dx = 0; dx < 2 * w; ++dx) {
        const int sx = x - w + dx, sy = y - h + dy;
        if (sx >= 0 && sy >= 0 && sx < shot.width && sy < shot.height) area.at(dx, dy) = shot.at(sx, sy);
      }
    return area;
  }

  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  // The left mouse button down on the named object, and up where it went
  // down (the HUD may have hidden the object by then).
  void MouseDown(const std::string& objectName) {
    std::string why;
    ASSERT_TRUE(race_window::WindowPointOf(objectName, mouseX, mouseY, why)) << why;
    MouseButton(true);
  }
  void MouseUp() { MouseButton(false); }
  void MouseButton(bool down) {
    SDL_Event click{};
    click.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    click.button.windowID = window.windowId();
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    click.button.clicks = 1;
    click.button.x = mouseX;
    click.button.y = mouseY;
    Push(click);
  }

  // A tap of a second finger on the named object, while the mouse holds the throttle.
  void Tap(const std::string& objectName) {
    int x = 0, y = 0;
    std::string why;
    ASSERT_TRUE(race_window::WindowPointOf(objectName, x, y, why)) << why;
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    engine::sdl::SetFingerNumber(finger.tfinger, 7);
    finger.tfinger.x = (static_cast<float>(x) + 0.5f) / static_cast<float>(engine::Screen::width());
    finger.tfinger.y = (static_cast<float>(y) + 0.5f) / static_cast<float>(engine::Screen::height());
    finger.tfinger.pressure = 1;
    Push(finger);
    driver.Frames(3);
    finger.type = SDL_FINGERUP;
    Push(finger);
    driver.Frames(1);
  }

  // Whether a finger can press the named object; why not, when it cannot.
  bool Pressable(const std::string& objectName, std::string& why) {
    int x = 0, y = 0;
    return race_window::WindowPointOf(objectName, x, y, why);
  }

  // Until the intro is over and the HUD takes touches.
  void WaitForTheIntro() {
    ASSERT_TRUE(driver.FramesUntil([this] { return Control().pauseAllowed; }, kIntroFrameLimit, false))
        << "the intro never ended";
    driver.Frames(2);
  }

  // The throttle held with the mouse from the intro's end: revving, then the
  // countdown; true once the race has started.
  void HoldTheThrottle() {
    WaitForTheIntro();
    MouseDown("ThrottleButton");
    driver.Frames(2);
    ASSERT_EQ(Control().state, RaceControlState::Revving) << "a click on the throttle starts revving";
  }

  DesktopWindow window;
  RaceDriver driver{&window};
  int mouseX = 0, mouseY = 0;
};

#define SKIP_UNLESS_PRESSABLE(name)                                                        \
  do {                                                                                     \
    std::string why;                                                                       \
    if (!Pressable(name, why)) GTEST_SKIP() << "the race HUD has no button yet: " << why;  \
  } while (false)

TEST_F(RaceWindowTest, TheRaceShowsAPictureThatIsNotBlank) {
  // The 3D cameras come on with the intro, once the loading screen has gone.
  driver.FramesUntil([] { return !race_window::WorldCameras().empty(); }, kIntroFrameLimit, false);
  if (engine::Cameras::All().empty()) GTEST_SKIP() << "the race scene has no camera yet: the window shows \"no camera\"";
  driver.Frames(2);
  const Image shot = Shot("start");
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);
  EXPECT_GT(window.painter().counts().cameras, 0);
  const bool hud = engine::Cameras::All().size() > race_window::WorldCameras().size();
  const int meshes = race_window::WorldMeshCount();
  if (hud || meshes > 0) {
    double commonest = 1;
    int colours = 0;
    ColourSpread(shot, commonest, colours);
    EXPECT_LT(commonest, 0.9) << "one colour fills nearly the whole window";
    EXPECT_GE(colours, 4) << "the picture has hardly any colours";
  }
  if (race_window::WorldCameras().empty()) GTEST_SKIP() << "the race scene has no 3D camera yet";
  if (meshes == 0) GTEST_SKIP() << "the race scene has no 3D world yet: no mesh renderer its cameras would draw";
  const Image world = WorldShot("world");
  double commonest = 1;
  int colours = 0;
  ColourSpread(world, commonest, colours);
  EXPECT_LT(commonest, 0.9) << "the 3D view shows only its background, though " << meshes << " meshes are in it";
  if (!hud) GTEST_SKIP() << "the race scene has no HUD camera yet";
}

TEST_F(RaceWindowTest, TheTachometerNeedleTurnsWhileTheThrottleIsHeld) {
  SKIP_UNLESS_PRESSABLE("ThrottleButton");
  const RaceClock* clock = engine::FindFirstComponent<RaceClock>();
  if (!clock || !clock->arrow) GTEST_SKIP() << "the race HUD has no tachometer needle yet (a RaceClock with its arrow)";
  GameObject& needle = clock->arrow->gameObject();
  WaitForTheIntro();
  const std::vector<bool> idle = PixelsShownBy({&needle});
  ASSERT_GT(Count(idle), kVisiblePixels) << "the needle cannot be seen at idle";

  HoldTheThrottle();
  driver.Frames(40);
  ASSERT_EQ(Control().state, RaceControlState::Revving);
  const std::vector<bool> revving = PixelsShownBy({&needle});
  ASSERT_GT(Count(revving), kVisiblePixels) << "the needle cannot be seen while revving";
  std::vector<bool> moved(idle.size());
  for (size_t i = 0; i < idle.size(); ++i) moved[i] = idle[i] != revving[i];
  EXPECT_GT(Count(moved), kVisiblePixels) << "the needle stayed where it was at idle";
  MouseUp();
  driver.Frames(1);
}

TEST_F(RaceWindowTest, TheCountdownShowsWhileRevvingAndGoesOnceTheRaceStarts) {
  SKIP_UNLESS_PRESSABLE("ThrottleButton");
  HoldTheThrottle();
  driver.Frames(20);
  const std::vector<GameObject*> countdown = race_window::ObjectsNamedLike("countdown");
  if (countdown.empty()) GTEST_SKIP() << "the race HUD shows no countdown yet (no active object named like \"Countdown\")";
  EXPECT_GT(Count(PixelsShownBy(countdown)), kVisiblePixels) << "the countdown cannot be seen while revving";

  ASSERT_TRUE(driver.FramesUntil([this] { return Control().state == RaceControlState::Started; },
                                 kCountdownFrameLimit, false))
      << "the countdown never started the race";
  // The last number pops and fades for half a second.
  driver.Frames(60);
  const std::vector<GameObject*> left = race_window::ObjectsNamedLike("countdown");
  EXPECT_EQ(Count(PixelsShownBy(left)), 0) << "the countdown still shows in the race";
  MouseUp();
  driver.Frames(1);
}

TEST_F(RaceWindowTest, TheThreeDViewMovesAndAGearUpTapShiftsDuringTheRace) {
  std::string noThrottle;
  const bool byHand = Pressable("ThrottleButton", noThrottle);
  if (byHand) {
    HoldTheThrottle();
    ASSERT_TRUE(driver.FramesUntil([this] { return Control().state == RaceControlState::Started; },
                                   kCountdownFrameLimit, false))
        << "the countdown never started the race";
  } else {
    // Without the HUD's pedal the AI drives, so the view can still be looked at.
    RaceDriver::StartWithAI();
  }
  driver.Frames(30);

  std::string noGearUp;
  if (byHand && Pressable("GearUpButton", noGearUp)) {
    Car& car = *Control().player.car;
    const int gear = car.GearNum();
    Tap("GearUpButton");
    EXPECT_GT(car.GearNum(), gear) << "a tap on the gear-up button did not shift";
  }

  const bool world = !race_window::WorldCameras().empty() && race_window::WorldMeshCount() > 0;
  if (world) {
    const Image first = WorldShot("race_first");
    driver.Frames(60);
    const Image second = WorldShot("race_second");
    EXPECT_GT(Count(Differences(first, second)), 1280 * 720 / 50) << "the 3D view stood still for a second of racing";
  }
  if (byHand) MouseUp();
  driver.Frames(1);
  if (!world) GTEST_SKIP() << "the race scene has no 3D world yet: no 3D camera, or no mesh renderer it would draw";
  if (!byHand) GTEST_SKIP() << "the race HUD has no button yet: " << noThrottle;
  if (!noGearUp.empty()) GTEST_SKIP() << "the race HUD has no button yet: " << noGearUp;
}

// A shift made as the light turns green, as a person sees it: the perfect
// banner sweeps in with its burst of sparks, the needle's trail lights up,
// and the gear digit changes with the old one sliding out below.
TEST_F(RaceWindowTest, APerfectShiftShowsItsBannerBurstTrailAndNewGear) {
  SKIP_UNLESS_PRESSABLE("ThrottleButton");
  SKIP_UNLESS_PRESSABLE("GearUpButton");
  HoldTheThrottle();
  ASSERT_TRUE(driver.FramesUntil([this] { return Control().state == RaceControlState::Started; },
                                 kCountdownFrameLimit, false))
      << "the countdown never started the race";
  const engine::Ref<RaceUI> hud(engine::FindFirstComponent<RaceUI>());
  Car& car = *Control().player.car;
  // The launch leaves the wheels spinning, and their wobble of the engine
  // speed (up to about 100 rpm a frame) may take a green light away on the
  // next frame, when the press arrives: a gear is left on its light, and the
  // shift to look at is made once the needle stands well inside the window.
  int gear = 0;
  auto wellInside = [&car] {
    const CarGear& g = car.GetCurrentGearData();
    return car.RPM() >= static_cast<float>(g.perfectRPM) + 150 && car.RPM() < static_cast<float>(g.perfectMaxRPM) - 150;
  };
  for (int tries = 0; tries < 5; ++tries) {
    ASSERT_TRUE(driver.FramesUntil([&] { return !hud || hud->gearUp->shiftState == 3 || wellInside(); }, 60 * 20,
                                   false));
    ASSERT_TRUE(hud) << "the race ended before a perfect shift";
    gear = car.GearNum();
    if (hud->gearUp->shiftState == 2) break;
    Tap("GearUpButton");
    ASSERT_EQ(car.GearNum(), gear + 1);
  }
  const std::string gearBefore = hud->clock->gearDisplay->text();
  Tap("GearUpButton");
  ASSERT_EQ(car.GearNum(), gear + 1);
  ASSERT_TRUE(car.ShiftHistory()[static_cast<size_t>(gear)].has_value());
  EXPECT_EQ(*car.ShiftHistory()[static_cast<size_t>(gear)], ShiftType::Perfect)
      << "a shift on the green light was not perfect";

  // The burst and the trail at once; the digit mid-slide.
  EXPECT_GT(Count(PixelsShownBy(race_window::ObjectsNamedLike("Trail"))), kVisiblePixels) << "no needle trail";
  EXPECT_NE(hud->clock->gearDisplay->text(), gearBefore);
  EXPECT_GT(Count(PixelsShownBy(race_window::ObjectsNamedLike("GearDigitOut"))), 30) << "the old digit is not seen";
  EXPECT_GT(Count(PixelsShownBy(race_window::ObjectsNamedLike("ShiftParticles"))), kVisiblePixels)
      << "no burst of sparks";
  Shot("perfect_shift_burst");
  // A second later the banner stands sharp in the middle, its highlight
  // sweeping; the old digit's copy has gone.
  driver.Frames(62);
  Shot("perfect_shift");
  EXPECT_GT(Count(PixelsShownBy(race_window::ObjectsNamedLike("PerfectBanner"))), 20 * kVisiblePixels)
      << "no perfect banner";
  EXPECT_TRUE(race_window::ObjectsNamedLike("GearDigitOut").empty()) << "the old digit's copy stayed";
  MouseUp();
  driver.Frames(1);
}

// A dead button looks dead: the nitro button of a car without nitro, and the
// gear-up button before the start, are drawn greyed and apart from live ones.
TEST_F(RaceWindowTest, DeadButtonsAreDrawnGreyedApartFromLiveOnes) {
  SKIP_UNLESS_PRESSABLE("NitroButton");
  SKIP_UNLESS_PRESSABLE("GearUpButton");
  WaitForTheIntro();
  RaceUI* hud = engine::FindFirstComponent<RaceUI>();
  ASSERT_TRUE(hud);
  Car& car = *Control().player.car;
  // The same car with nitro and without, handed to the HUD as its controller does.
  // The gauge's ring: blue for the tank a car has, its empty grey for none.
  const std::vector<GameObject*> ring = race_window::ObjectsNamedLike("NitroBar");
  ASSERT_FALSE(ring.empty());
  auto blueOfTheRing = [&](const Image& shot) {
    const std::vector<bool> shown = PixelsShownBy(ring);
    int blue = 0;
    for (size_t i = 0; i < shown.size(); ++i)
      if (shown[i] && shot.pixels[i].b > shot.pixels[i].r + 80) ++blue;
    return blue;
  };
  car.SetNitroMaxTime(3);
  car.SetNitroCurrentTime(3);
  hud->SetCar(car);
  window.Present();
  const Image liveShot = Shot("nitro_live");
  const Image liveNitro = Area(liveShot, "NitroButton", 1, 0.8f);
  const int liveRing = blueOfTheRing(liveShot);
  car.SetNitroMaxTime(0);
  car.SetNitroCurrentTime(0);
  hud->SetCar(car);
  window.Present();
  const Image deadShot = Shot("nitro_dead");
  const Image deadNitro = Area(deadShot, "NitroButton", 1, 0.8f);
  EXPECT_GT(Count(Differences(liveNitro, deadNitro)), 10 * kVisiblePixels)
      << "the nitro button of a car without nitro looks like a working one";
  EXPECT_LT(MeanChroma(deadNitro) + 40, MeanChroma(liveNitro)) << "the dead nitro button is not greyed";
  // The gauge of a car without nitro reads empty.
  EXPECT_GT(liveRing, kVisiblePixels) << "the gauge shows no tank for a car with nitro";
  EXPECT_LT(blueOfTheRing(deadShot), kVisiblePixels / 10) << "the gauge shows a tank for a car without nitro";

  // Before the start the gear-up button takes no presses; in the race it does.
  ASSERT_EQ(Control().state, RaceControlState::NotStarted);
  window.Present();
  const Image deadGearUp = Area(Shot("gear_up_dead"), "GearUpButton", 1.4f, 1.6f);
  RaceDriver::StartWithAI();
  driver.Frames(3);
  ASSERT_TRUE(hud->gearUp->pressable);
  window.Present();
  const Image liveGearUp = Area(Shot("gear_up_live"), "GearUpButton", 1.4f, 1.6f);
  EXPECT_GT(Count(Differences(liveGearUp, deadGearUp)), 10 * kVisiblePixels)
      << "the gear-up button looks the same before the start as in the race";
  EXPECT_LE(MeanChroma(deadGearUp), MeanChroma(liveGearUp)) << "the dead gear-up button is not the greyer one";
}

// The launch from the start-line shot, as a person sees it: as the camera
// blends to the chase and follows the car away, nothing by the start line
// (the start lights least of all) sweeps through the view.
TEST_F(RaceWindowTest, TheMoveToTheChaseCameraSweepsNothingThroughTheView) {
  WaitForTheIntro();
  RaceCameraControl& director = *Control().cameraControl;
  ASSERT_TRUE(driver.FramesUntil([&] { return director.introCameraIndex == 3; }, kIntroFrameLimit, false))
      << "no start-line shot";
  const std::vector<GameObject*> lights = race_window::ObjectsNamedLike("StartTree");
  ASSERT_FALSE(lights.empty());
  RaceDriver::StartWithAI();
  const int picture = 1280 * 720;
  int worst = 0;
  for (int frame = 0; frame < 60 * 4; frame += 12) {
    driver.Frames(12);
    const int shown = Count(PixelsShownBy(lights));
    if (shown > worst) {
      worst = shown;
      Shot("launch_worst_start_lights");
    }
  }
  EXPECT_TRUE(director.standardCamera->IsActive()) << "the chase camera never took over";
  EXPECT_LT(worst, picture / 50) << "the start lights fill " << worst << " pixels of the view after the launch";
}

// The end of an uneven race as a person sees it: the end shot has the
// player's car in it as its clock stops, and the screen does not go white
// after the line.
TEST_F(RaceWindowTest, AnUnevenFinishShowsThePlayersCarCrossingAndNoWhiteScreen) {
  WaitForTheIntro();
  RaceControl& control = Control();
  // However close the cars come, the uneven finish's camera.
  control.ignoreCloseEndCam = true;
  RaceDriver::StartWithAI();
  ASSERT_TRUE(driver.FramesUntil([&] { return control.player.finished; }, 60 * 90, false)) << "the player never crossed";
  ASSERT_TRUE(control.cameraControl->altEndCamera->IsActive()) << "no end shot as the player crossed";
  window.Present();
  Shot("uneven_finish_line");
  EXPECT_GT(Count(PixelsShownBy({&control.player.car->gameObject()})), 20 * kVisiblePixels)
      << "the player's car is not in the end shot as it crosses the line";
  driver.Frames(40);
  const Image after = Shot("uneven_finish_after");
  int white = 0;
  for (const engine::ByteColor& c : after.pixels)
    if (c.r > 230 && c.g > 230 && c.b > 230) ++white;
  EXPECT_LT(white, static_cast<int>(after.pixels.size()) / 4) << "the screen turned white after the line";
}

// Quit from the pause window, as a person does it: the race is given up,
// both cars roll on, the clock shows the player's time of the race (none
// was made), and a second later the card comes with its lose badge, word
// and all.
TEST_F(RaceWindowTest, QuitFromThePauseWindowShowsTheLoseCardWithItsWord) {
  SKIP_UNLESS_PRESSABLE("PauseButton");
  WaitForTheIntro();
  RaceDriver::StartWithAI();
  driver.Frames(60);
  RaceControl& control = Control();
  ASSERT_EQ(control.state, RaceControlState::Started);
  MouseDown("PauseButton");
  driver.Frames(2);
  MouseUp();
  driver.Frames(2);
  ASSERT_TRUE(control.isPaused) << "a click on the pause button did not pause";
  MouseDown("QuitButton");
  driver.Frames(2);
  MouseUp();
  driver.Frames(2);
  ASSERT_EQ(control.state, RaceControlState::Finished) << "a click on quit did not give the race up";
  EXPECT_FALSE(control.isPaused);
  EXPECT_TRUE(control.race->forfeited);

  const RaceUI* hud = engine::FindFirstComponent<RaceUI>();
  ASSERT_TRUE(hud);
  const float playerZ = control.player.car->transform().position().z;
  const float opponentZ = control.opponent.car->transform().position().z;
  driver.Frames(20);
  EXPECT_NE(control.player.car->transform().position().z, playerZ) << "the player's car stopped dead";
  EXPECT_NE(control.opponent.car->transform().position().z, opponentZ) << "the opponent's car stopped dead";
  EXPECT_EQ(hud->timeDisplay->text(), FormatHelper::FormatTimeMillis(control.player.time, true));

  // The card is played a second after the quit, its badge a quarter second later.
  ASSERT_TRUE(driver.FramesUntil([] { return !race_window::ObjectsNamedLike("RaceFinishedOverlay").empty(); }, 120))
      << "no finish card after the quit";
  driver.Frames(20);
  const std::vector<GameObject*> badge = race_window::ObjectsNamedLike("ResultPic");
  ASSERT_FALSE(badge.empty());
  Shot("quit_card");
  const std::vector<bool> shown = PixelsShownBy(badge);
  ASSERT_GT(Count(shown), 10 * kVisiblePixels) << "the card shows no badge";
  // Along the badge's middle row its word breaks the face into many runs;
  // a badge without a word has the face in one run between its two rims.
  window.Present();
  const Image shot = Shot("quit_card_badge");
  int top = shot.height, bottom = -1;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (shown[static_cast<size_t>(y) * static_cast<size_t>(shot.width) + static_cast<size_t>(x)]) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  const int middle = (top + bottom) / 2;
  int runs = 0;
  bool inDark = false;
  for (int x = 0; x < shot.width; ++x) {
    if (!shown[static_cast<size_t>(middle) * static_cast<size_t>(shot.width) + static_cast<size_t>(x)]) continue;
    const engine::ByteColor c = shot.at(x, middle);
    const bool dark = c.r < 80 && c.g < 80 && c.b < 80;
    if (dark && !inDark) ++runs;
    inDark = dark;
  }
  EXPECT_GT(runs, 4) << "the card's badge carries no word";
}

// Closing the window is the game's quit: mid-race, what the player's save
// holds of the race is on disk when the game has ended, and the next start
// finds it.
TEST_F(RaceWindowTest, ClosingTheWindowMidRaceQuitsAndKeepsTheSave) {
  RaceDriver::StartWithAI();
  driver.Frames(30);
  ASSERT_EQ(Control().state, RaceControlState::Started);
  // What the race costs, booked as a race booked from the menu is: the
  // save's write for it is due 2 s later, so only the quit can write it.
  const int64_t fuelBefore = ProfileData::TotalUsedFuel();
  ASSERT_TRUE(ProfileData::FuelUsed(2));
  const std::string booked = ProfileData::GetSaveString();
  SDL_Event close{};
  close.type = SDL_QUIT;
  Push(close);
  driver.Frames(5);
  ASSERT_TRUE(Engine::HasQuit()) << "closing the window did not quit";
  window.Close();

  // The store's file as a killed process would leave it: nothing more is written.
  engine::Preferences::ReloadForTests();
  std::string error;
  const auto saved = SaveContainer::Parse(engine::Preferences::GetString(SaveManager::kSaveKey), error);
  ASSERT_TRUE(saved) << "no save on disk after the quit: " << error;
  const std::optional<std::string>* profile = saved->Find(ProfileData::kSection);
  ASSERT_TRUE(profile) << "the save has no profile";
  EXPECT_EQ(profile->value_or(""), booked) << "the race's fuel is not in the save on disk";

  // The next start of the game, on the same folder.
  Engine::Reset();
  RaceDriver next;
  std::string why;
  ASSERT_TRUE(next.BootIntoRace(why)) << why;
  EXPECT_EQ(ProfileData::TotalUsedFuel(), fuelBefore + 2);
}

// A player who bought a plate text races with it on the car's plate.
class RacePlateWindowTest : public RaceWindowTest {
 protected:
  void BeforeRace() override {
    CarManager& cars = CarManager::Instance();
    if (!cars.CurrentPlayerCar()) {
      const std::vector<const CarData*> first = cars.GetCarsByTier("1", false);
      ASSERT_FALSE(first.empty());
      cars.BuyCar(first.front()->id, true, 0, true);
    }
    ASSERT_TRUE(cars.CurrentPlayerCar());
    cars.CurrentPlayerCar()->SetCustomPlateText(std::string("RACER1"));
  }
};

bool PlateColoured(engine::ByteColor c) { return c.r > 70 && c.g > 60 && c.r > 2 * c.b + 20 && c.g > 2 * c.b + 10; }

TEST_F(RacePlateWindowTest, ThePlayersPlateTextShowsOnTheCarFromTheChaseCamera) {
  WaitForTheIntro();
  RaceDriver::StartWithAI();
  // Two seconds on, the chase camera looks at the player's car from behind.
  driver.Frames(120);
  const Image shot = WorldShot("plate");
  // The nearest plate is the lowest in the picture: the player's, whose car the camera follows.
  int lowest = -1;
  for (int y = shot.height / 2; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (PlateColoured(shot.at(x, y))) lowest = y;
  ASSERT_GT(lowest, 0) << "a plate in sight";
  int x0 = shot.width, x1 = -1, y0 = lowest;
  for (int y = lowest - 25; y <= lowest; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (PlateColoured(shot.at(x, y))) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y);
  ASSERT_GT(x1 - x0, 20);
  int letters = 0;
  for (int y = y0; y <= lowest; ++y)
    for (int x = x0 + (x1 - x0) / 8; x <= x1 - (x1 - x0) / 8; ++x) {
      const engine::ByteColor c = shot.at(x, y);
      if (c.r + c.g < 90) ++letters;
    }
  EXPECT_GT(letters, 20) << "the dark letters of \"RACER1\" on the plate";
}

}  // namespace
