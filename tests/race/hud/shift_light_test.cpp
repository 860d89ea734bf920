// The shift light against the dial, frame by frame over whole races: the
// gear-up button's perfect row, the needle inside the ring's perfect segment
// and the grade a shift gets on that frame must all tell the same thing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "race/hud/circular_colored_bar.h"
#include "race/hud/race_clock.h"
#include "race/hud/race_hud_support.h"
#include "race/hud/shift_button.h"
#include "race/physics/car.h"

namespace {

using race_hud::RaceHudTest;

constexpr int32_t kPerfectRow = 2;
constexpr int32_t kEarlyRow = 1;
// A gear lasts a few seconds; a minute of frames is plenty for any.
constexpr int32_t kFramesPerGear = 60 * 60;

class ShiftLightTest : public RaceHudTest {
 protected:
  void SetUp() override {
    RaceHudTest::SetUp();
    catalogue->cars.push_back(sim_catalogue::FromSetup("30", Setup("very high power")));
  }
  static pinned::Setup Setup(const char* name) {
    for (const pinned::Setup& s : pinned::Setups())
      if (std::string(s.name) == name) return s;
    ADD_FAILURE() << "no pinned set-up " << name;
    return pinned::Setups().front();
  }

  // A launch off idle revs spins twice as long as a perfect one.
  RaceControl* StartRaceIn(const std::string& carId, bool perfectLaunch = true) {
    auto race = race_scene::MakeRace(race_scene::MakeOpponent(race_scene::kStreetCar, 230, 0.97f));
    Race::SetNew(race, race_scene::PlayerCarParams(carId));
    RaceControl* control = StartScene();
    if (!control) return nullptr;
    hud = engine::RefCast<RaceUI>(control->ui).Get();
    StepUntil([this] { return hud->input->IsActive(); }, 120, "HUD input");
    control->StartRevving();
    if (perfectLaunch) control->player.car->DebugSetPerfectStartRPM();
    control->StartRace();
    hud->SetForRaceState(RaceControlState::Started);
    return control;
  }

  // Where the needle points, as a share of the dial's arc.
  float NeedleShare() const {
    const RaceClock& clock = *hud->clock;
    return (clock.arrow->localEulerAngles().z - clock.arrowMinAngle) / clock.arrowAngleRange;
  }
  bool NeedleInPerfectSegment() const {
    const auto& t = hud->clock->shiftBar->thresholds;
    const float at = NeedleShare();
    return at >= t[1] && at < t[2];
  }
};

struct Frame {
  int32_t row;
  bool needleInside;
  ShiftType grade;
  bool wheelspin;
};

// The frames of one gear from the frame after the shift into it until the
// grade turns late (or the limit).
std::vector<Frame> DriveGear(ShiftLightTest& test, Car& car, const std::function<bool()>& inside,
                             const ShiftButton& button) {
  std::vector<Frame> frames;
  const int32_t gear = car.GearNum();
  for (int32_t i = 0; i < kFramesPerGear && car.GearNum() == gear; ++i) {
    engine::Engine::Step();
    frames.push_back({button.shiftState, inside(), car.CurrentPotentialShiftType(), car.HasWheelspin()});
    if (car.CurrentPotentialShiftType() == ShiftType::Late) break;
  }
  (void)test;
  return frames;
}

// Whenever the button shows the perfect row the needle stands inside the
// ring's perfect segment and a shift now is graded perfect; and the other way
// round. Without wheelspin the grade never falls back from perfect to early;
// with it (the launch's engine-speed wobble of 300 rpm) it may, and the button
// and the needle then flicker together.
TEST_F(ShiftLightTest, TheButtonTheNeedleAndTheGradeAgreeInEveryGear) {
  struct Case {
    const char* carId;
    bool perfectLaunch;
  };
  int32_t wobbleFlickers = 0;
  for (const Case& c : {Case{race_scene::kStreetCar, true}, Case{race_scene::kWeakCar, true}, Case{"30", true},
                        Case{race_scene::kStreetCar, false}}) {
    SCOPED_TRACE(std::string(c.carId) + (c.perfectLaunch ? " perfect launch" : " idle launch"));
    RaceControl* control = StartRaceIn(c.carId, c.perfectLaunch);
    ASSERT_TRUE(control);
    Car& car = *control->player.car;
    const ShiftButton& button = *hud->gearUp;
    while (car.GearNum() < car.MaxGear() && control->state != RaceControlState::Finished) {
      const int32_t gear = car.GearNum();
      SCOPED_TRACE("gear " + std::to_string(gear));
      const auto frames = DriveGear(*this, car, [this] { return NeedleInPerfectSegment(); }, button);
      int32_t perfectFrames = 0;
      for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        EXPECT_EQ(f.row == kPerfectRow, f.grade == ShiftType::Perfect) << "frame " << i;
        EXPECT_EQ(f.row == kPerfectRow, f.needleInside) << "frame " << i;
        if (f.row == kPerfectRow) ++perfectFrames;
        if (i > 0 && frames[i - 1].row == kPerfectRow && f.row == kEarlyRow) {
          EXPECT_TRUE(f.wheelspin || frames[i - 1].wheelspin) << "fell back to early without wheelspin, frame " << i;
          ++wobbleFlickers;
        }
      }
      EXPECT_GT(perfectFrames, 0) << "the perfect window never showed";
      ASSERT_TRUE(car.ShiftUp());
      engine::Engine::Step();
    }
  }
  // The idle launch still spins when first gear reaches its window: the
  // wobble of the engine speed makes the light (and the needle) flicker.
  EXPECT_GT(wobbleFlickers, 0);
}

// A person presses the moment the light turns green: the press arrives on the
// next frame, and the shift is graded perfect in every gear (the wobbling
// first gear aside, where the next frame may already have left the window).
TEST_F(ShiftLightTest, AShiftAsTheLightTurnsGreenIsPerfect) {
  for (const char* carId : {race_scene::kStreetCar, "30"}) {
    SCOPED_TRACE(carId);
    RaceControl* control = StartRaceIn(carId);
    ASSERT_TRUE(control);
    Car& car = *control->player.car;
    const ShiftButton& button = *hud->gearUp;
    while (car.GearNum() < car.MaxGear() && control->state != RaceControlState::Finished) {
      const int32_t gear = car.GearNum();
      SCOPED_TRACE("gear " + std::to_string(gear));
      StepUntil([&] { return button.shiftState == kPerfectRow; }, kFramesPerGear, "green light");
      if (control->state == RaceControlState::Finished) break;
      const bool spinning = car.HasWheelspin();
      Tap(At(hud->gearUp));
      ASSERT_EQ(car.GearNum(), gear + 1);
      const auto graded = car.ShiftHistory()[static_cast<size_t>(gear)];
      ASSERT_TRUE(graded.has_value());
      if (!spinning) {
        EXPECT_EQ(*graded, ShiftType::Perfect);
      }
    }
  }
}

}  // namespace
