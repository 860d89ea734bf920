#include "race/finish/race_finished_overlay_template.h"

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "race/audio/audio_autokiller.h"
#include "race/audio/improved_audio_source.h"
#include "race/finish/race_finished_art.h"
#include "race/finish/race_finished_overlay.h"
#include "race/audio/stand_in_clip.h"

namespace race_finished_overlay_template {
namespace {

// The card's values as its scene gives them.
constexpr float kDailyScale = 0.85f;
constexpr float kDailyRotation = 8;
constexpr float kCarLaneY = -1.3f;
// Off either edge of a wide screen: the car crosses the whole card.
constexpr float kCarFromX = -9;
constexpr float kCarToX = 9;
constexpr const char* kFinishClipPath = "Sounds/snd_race_finished";
constexpr float kFinishSoundSeconds = 1.5f;

engine::GameObject* Child(const char* name, engine::Transform& parent, engine::Vector3 localPosition = {}) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->transform().SetParent(&parent, false);
  object->transform().SetLocalPosition(localPosition);
  return object;
}

engine::SpriteDisplay* Picture(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite, int order) {
  auto* display = object.AddComponent<engine::SpriteDisplay>();
  display->SetSprite(std::move(sprite));
  display->SetSortingOrder(order);
  return display;
}

engine::GameObject* BuildOverlay() {
  engine::GameObject* root = engine::GameObject::Create("RaceFinishedOverlay");
  if (!root) return nullptr;
  // The overlay first: its fields are set below, before any hook runs.
  auto* overlay = root->AddComponent<RaceFinishedOverlay>();
  engine::Transform& card = Child("Card", root->transform(), kCardOffset)->transform();

  engine::GameObject* cameraObject = Child("CardCamera", card, {0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kCameraSize);
  camera->SetNearClipPlane(0.1f);
  camera->SetFarClipPlane(20);
  camera->SetClearMode(engine::CameraClear::DepthOnly);
  camera->SetDepth(kCameraDepth);
  camera->SetEventMask(0);

  engine::SpriteDisplay* band =
      Picture(*Child("Backdrop", card, {0, 0.1f, 0}), race_finished_art::PlainBlock("RaceFinishedBand", 40, 3.4f), 0);
  band->SetColor({0.05f, 0.05f, 0.07f, 0.75f});

  engine::Transform& spin = Child("SpinGroup", card, {0, 0.3f, 0})->transform();
  Picture(*Child("Disc", spin), race_finished_art::ChequeredDisc(), 1);
  engine::GameObject* winGroup = Child("WinGroup", spin);
  engine::GameObject* loseGroup = Child("LoseGroup", spin);
  // A little nearer the camera than the disc.
  engine::SpriteDisplay* result = Picture(*Child("ResultPic", spin, {0, 0, -0.01f}), nullptr, 2);
  result->SetEnabled(false);

  engine::Transform& from = Child("CarFromPoint", card, {kCarFromX, kCarLaneY, 0})->transform();
  engine::Transform& to = Child("CarToPoint", card, {kCarToX, kCarLaneY, 0})->transform();
  engine::GameObject* carObject = Child("Car", card, from.localPosition());
  Picture(*carObject, race_finished_art::CarPicture(), 3);
  engine::GameObject* loaderObject = Child("Loader", card);

  overlay->car = &carObject->transform();
  overlay->carFromPoint = &from;
  overlay->carToPoint = &to;
  overlay->spinGroup = &spin;
  overlay->winGroup = winGroup;
  overlay->loseGroup = loseGroup;
  overlay->loader = loaderObject;
  overlay->resultPic = result;
  overlay->winSprite = race_finished_art::WinBadge();
  overlay->loseSprite = race_finished_art::LoseBadge();
  // Daily races show the same badges, scaled and turned.
  overlay->winDailySprite = overlay->winSprite;
  overlay->loseDailySprite = overlay->loseSprite;
  overlay->dailyScale = kDailyScale;
  overlay->dailyRotation = kDailyRotation;
  return root;
}

// Kept through the scene loads after the card, it plays out over the change
// of scenes and then removes itself.
engine::GameObject* BuildFinishSound() {
  engine::GameObject* root = engine::GameObject::Create("RaceFinishedSound");
  if (!root) return nullptr;
  auto* source = root->AddComponent<engine::AudioSource>();
  source->SetClip(StandInClip(kFinishClipPath, kFinishSoundSeconds));
  // In real time, slow motion or not.
  source->SetUsesScaledTime(false);
  source->SetPlayOnAwake(true);
  // After the source: it reads the source's volume when it wakes.
  root->AddComponent<ImprovedAudioSource>()->type = AudioType::Sound;
  root->AddComponent<AudioAutokiller>();
  return root;
}

}  // namespace

void Register() {
  if (!engine::Resources::HasTemplate(RaceFinishedOverlay::kTemplatePath))
    engine::Resources::RegisterTemplate(std::string(RaceFinishedOverlay::kTemplatePath), BuildOverlay);
  if (!engine::Resources::HasTemplate(RaceFinishedOverlay::kFinishSoundPath))
    engine::Resources::RegisterTemplate(std::string(RaceFinishedOverlay::kFinishSoundPath), BuildFinishSound);
}

}  // namespace race_finished_overlay_template
