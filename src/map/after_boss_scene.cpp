/*
 * Builds the object tree of the scene shown after a boss race and registers its builder under the
 * scene's name. The builder lays out camera, pictures, words and button, then hands them by
 * reference to a BossMenuLoader, which fills them from the race. A press on the button leads back
 * to that screen's ContinueAction.
 */
#include "map/after_boss_scene.h"

#include <string>

#include "core/device/s_touch_s_cam_controller.h"
#include "engine/assets/scene_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/world/game_object.h"
#include "map/boss_menu_loader.h"
#include "map/loader_layout.h"
#include "map/race_loader_templates.h"
#include "menu/widgets/button.h"
#include "race/audio/stand_in_clip.h"
#include "race/career/race_scenes.h"

namespace {

using engine::GameObject;
using namespace loader_layout;

engine::AudioSource* Sound(engine::Transform& parent, const char* name, const char* clipPath, float seconds) {
  GameObject* object = Child(parent, name, {0, 0, 0});
  engine::AudioSource* source = object->AddComponent<engine::AudioSource>();
  source->SetClip(StandInClip(clipPath, seconds));
  // Silent until asked: the screen starts each sound itself, at its own delay.
  source->SetPlayOnAwake(false);
  return source;
}

void BuildAfterBossScene() {
  GameObject* root = GameObject::Create("AfterBossLoader");
  engine::Transform& at = root->transform();
  engine::Camera* camera = Camera(at, {0.08f, 0.03f, 0.04f, 1});
  camera->gameObject().tag = "MainCamera";
  STouchSCamController* touches = root->AddComponent<STouchSCamController>();
  touches->cam = camera;
  // A mask with a single bit set: a layer index of 5, say, would give 32.
  touches->layerMaskValue = 1 << Layer();
  touches->layerMask = touches->layerMaskValue;
  touches->distance = 1000;
  Panel(*Child(at, "Background", {0, 0, 5}), 20, 10, {0.16f, 0.05f, 0.07f, 1}, -10);

  // The strip first: the screen sets it up when it wakes.
  TierBossProgressIndicator* strip = race_loader_templates::BuildBossStrip(at, {0, -0.3f, 0});
  GameObject* tier = Child(at, "TierPic", {6.3f, 4.1f, 0});
  engine::SpriteDisplay* tierPic = tier->AddComponent<engine::SpriteDisplay>();
  tierPic->SetSortingOrder(3);
  StringLabel* name = Words(at, "RaceName", {0, 4.2f, 0}, 40);
  // The box lies at z 0.5, behind the description at z 0; both share y 2.9 and have to be moved
  // together.
  GameObject* words = Child(at, "TextBackground", {0, 2.9f, 0.5f});
  Panel(*words, 13, 1.3f, {0.95f, 0.95f, 0.92f, 1}, -4);
  GameObject* triangle = Child(at, "TextBackgroundTriangle", {-4.5f, 2.5f, 0.5f});
  Panel(*triangle, 0.4f, 0.4f, {0.95f, 0.95f, 0.92f, 1}, -4);
  StringLabel* description = Words(at, "Description", {0, 2.9f, 0}, 18);
  // Dark letters, as the box behind them is nearly white. This relies on Words having put a
  // TextLabel on the object.
  description->gameObject().GetComponent<engine::TextLabel>()->SetColor({0.1f, 0.1f, 0.12f, 1});

  GameObject* button = Child(at, "ContinueButton", {5.4f, -3.8f, 0}, false);
  Panel(*button, 3.4f, 1.1f, {0.2f, 0.65f, 0.3f, 1}, -1);
  Words(button->transform(), "Label", {0, 0, -0.01f}, 30, "afterboss_continue");
  Touch(*button, {3.4f, 1.1f, 0.2f});

  // The references below must be set before the screen's Awake runs: it reads the box's scale and
  // fills the labels, tier picture and strip, and silently skips whatever is empty.
  BossMenuLoader* screen = root->AddComponent<BossMenuLoader>();
  screen->tierPic = tierPic;
  screen->raceNameDisplay = name;
  screen->descriptionDisplay = description;
  screen->tierBossProgress = strip;
  screen->continueButton = button;
  screen->textBackground = &words->transform();
  screen->textBackgroundTriangle = &triangle->transform();
  screen->woosh1 = Sound(at, "Woosh1", "Sounds/snd_woosh_1", 0.5f);
  screen->woosh2 = Sound(at, "Woosh2", "Sounds/snd_woosh_2", 0.5f);
  screen->grat = Sound(at, "Grat", "Sounds/snd_boss_grat", 1.5f);
  Button* press = button->AddComponent<Button>();
  // The button reaches the screen through its method table, so ContinueAction has to stay in the
  // CALLABLE_METHODS list.
  press->control = screen;
  press->methodToCall = METHOD_NAME(BossMenuLoader, ContinueAction);
  // Comes last, when the whole tree hangs under the root.
  OnLayer(*root);
}

}  // namespace

void RegisterAfterBossScene() {
  // Repeated calls change nothing once the name is taken.
  if (!engine::SceneManager::HasScene(kAfterBossSceneName))
    engine::SceneManager::RegisterScene(std::string(kAfterBossSceneName), BuildAfterBossScene);
}
