#include "race/scene/game_carrier_scene.h"

#include <string>

#include "core/device/device.h"
#include "engine/assets/scene_manager.h"
#include "engine/math/vector3.h"
#include "engine/world/game_object.h"
#include "race/audio/ambient_audio.h"
#include "race/physics/car.h"
#include "race/audio/car_audio.h"
#include "race/audio/improved_audio_source.h"
#include "race/scene/race_audio_scene.h"
#include "race/camera/race_camera_control.h"
#include "race/scene/race_camera_scene.h"
#include "race/control/race_control.h"
#include "race/finish/race_finished_overlay.h"
#include "race/hud/shift_indicator.h"
#include "race/scene/race_scenery_scene.h"
#include "race/scene/race_hud_scene.h"
#include "race/hud/race_ui.h"
#include "race/effects/road_texture_swapper.h"

namespace {

// The two lanes either side of the strip's middle.
constexpr float kPlayerLaneX = -1.6f;
constexpr float kOpponentLaneX = 1.6f;

Car* MakeCar(const char* objectName, float laneX, bool isPlayer) {
  engine::GameObject* object = engine::GameObject::Create(objectName);
  object->transform().SetLocalPosition(engine::Vector3{laneX, 0, kQuarterStartZ});
  Car* car = object->AddComponent<Car>();
  car->isPlayer = isPlayer;
  car->hideNitroParticles = !Device::IsHardwareDecent();
  car->carAudio = object->AddComponent<CarAudio>();
  return car;
}

engine::Transform* MakeLine(const char* objectName) {
  engine::GameObject* object = engine::GameObject::Create(objectName);
  return &object->transform();
}

template <class T>
T* MakeComponent(const char* objectName) {
  engine::GameObject* object = engine::GameObject::Create(objectName);
  return object->AddComponent<T>();
}

}  // namespace

void BuildGameCarrierScene() {
  // Creation order is hook order. The controller comes first: its Awake
  // switches the HUD's input off and listens for the loading screen before
  // anything else of the scene wakes, and each frame its clock moves the
  // cars before the HUD and the cameras read them. The cars follow (the
  // controller sets them up at its start), then the lines, the HUD, the
  // camera director and the scenery.
  RaceControl* control = MakeComponent<RaceControl>("RaceControl");
  Car* playerCar = MakeCar("PlayerCar", kPlayerLaneX, true);
  Car* opponentCar = MakeCar("OpponentCar", kOpponentLaneX, false);
  engine::Transform* startLine = MakeLine("StartLine");
  engine::Transform* finishLine = MakeLine("FinishLine");
  RaceUI* hud = MakeComponent<RaceUI>("RaceUI");
  RaceCameraControl* director = MakeComponent<RaceCameraControl>("RaceCameraControl");
  RoadTextureSwapper* swapper = MakeComponent<RoadTextureSwapper>("RoadTextureSwapper");
  ImprovedAudioSource* evenEnding = MakeComponent<ImprovedAudioSource>("EvenEndingAudio");
  ImprovedAudioSource* unevenEnding = MakeComponent<ImprovedAudioSource>("UnevenEndingAudio");

  control->quarterVariant = TrackVariant{kQuarterStartZ, kFinishLineZ, 0.25f, 0};
  control->halfVariant = TrackVariant{kHalfStartZ, kFinishLineZ, 0.5f, 0};
  control->player.car = playerCar;
  control->opponent.car = opponentCar;
  control->startLine = startLine;
  control->finishLine = finishLine;
  control->ui = hud;
  control->cameraControl = director;
  control->roadTextureSwapper = swapper;
  control->evenEndingAudio = evenEnding;
  control->unevenEndingAudio = unevenEnding;

  hud->control = control;
  director->control = control;
  BuildRaceCameraScene(*director, *playerCar, *opponentCar, *finishLine);

  BuildRaceScenery(*control);
  BuildRaceHud(*hud);
  BuildRaceAudioScene(*control);
}

void RegisterGameCarrierScene() {
  engine::SceneManager::RegisterScene(std::string(kRaceSceneName), BuildGameCarrierScene);
  RaceFinishedOverlay::RegisterTemplate();
  ShiftIndicator::RegisterTemplate();
  AmbientAudio::RegisterStandInTemplate();
}
