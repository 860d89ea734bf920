// The shift light against the dial, frame by frame over whole races: the
// gear-up button's perfect row, the needle inside the ring's perfect segment
// and the grade a shift gets on that frame must all tell the same thing.

#include <gtest/gtest.h>

#include <algorithm>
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
constexpr int32_t kLateRow = 3;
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

// The other end of the window: a press on the frame after the last green
// picture. The press reaches the HUD after that frame's steps, which have
// taken the engine speed past the window; the player saw green, so it is
// graded perfect. Each gear's last green frame is found by driving the race
// again from the start with the presses found so far (the race repeats
// itself exactly), holding the gear until its light turns late.
TEST_F(ShiftLightTest, APressRightAfterTheLastGreenPictureIsPerfect) {
  struct Picture {
    int32_t gear;
    int32_t row;
    bool wheelspin;
    bool finished;
  };
  // The race from its start, pressed on the listed frames, until the held
  // gear's light turns late or the car reaches its top gear (a gear held past
  // the line is not pressed: the button takes no presses after the finish).
  auto drive = [this](const std::vector<int32_t>& presses, std::vector<ShiftType>* grades) {
    std::vector<Picture> pictures;
    RaceControl* control = StartRaceIn(race_scene::kStreetCar);
    if (!control) return pictures;
    Car& car = *control->player.car;
    const ShiftButton& button = *hud->gearUp;
    const race_hud::Vector2 at = At(hud->gearUp);
    const auto pressed = [&presses](int32_t frame) {
      return std::find(presses.begin(), presses.end(), frame) != presses.end();
    };
    for (int32_t frame = 0; frame < kFramesPerGear && car.GearNum() < car.MaxGear(); ++frame) {
      if (pressed(frame))
        race_hud::PlayFrame({{5, race_hud::TouchStage::Down, at}});
      else if (pressed(frame - 1))
        race_hud::PlayFrame({{5, race_hud::TouchStage::Up, at}});
      else
        engine::Engine::Step();
      pictures.push_back(
          {car.GearNum(), button.shiftState, car.HasWheelspin(), control->state == RaceControlState::Finished});
      const bool allPressed = presses.empty() || frame > presses.back();
      if (allPressed && button.shiftState == kLateRow) break;
    }
    if (grades)
      for (int32_t g = 1; g < car.MaxGear(); ++g)
        grades->push_back(car.ShiftHistory()[static_cast<size_t>(g)].value_or(ShiftType::VeryEarly));
    return pictures;
  };

  std::vector<int32_t> presses;
  std::vector<bool> afterSpin;
  for (int32_t gear = 1; gear < 8; ++gear) {
    SCOPED_TRACE("gear " + std::to_string(gear));
    const std::vector<Picture> pictures = drive(presses, nullptr);
    if (pictures.empty() || pictures.back().gear != gear || pictures.back().finished) break;
    ASSERT_EQ(pictures.back().row, kLateRow) << "the light never turned late";
    const int32_t last = static_cast<int32_t>(pictures.size()) - 2;
    ASSERT_EQ(pictures[static_cast<size_t>(last)].row, kPerfectRow) << "the light turned late without green";
    presses.push_back(last + 1);
    afterSpin.push_back(!pictures[static_cast<size_t>(last)].wheelspin);
  }
  ASSERT_GE(presses.size(), 4u);
  std::vector<ShiftType> grades;
  drive(presses, &grades);
  ASSERT_GE(grades.size(), presses.size());
  for (size_t g = 0; g < presses.size(); ++g) {
    SCOPED_TRACE("gear " + std::to_string(g + 1));
    if (afterSpin[g]) {
      EXPECT_EQ(grades[g], ShiftType::Perfect);
    }
  }
}

}  // namespace
