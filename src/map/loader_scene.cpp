#include "map/loader_scene.h"

#include <string>

#include "engine/assets/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "map/gfx_loader.h"
#include "map/loader.h"
#include "map/privacy_policy_layout.h"
#include "menu/displays/progress_bar.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/widgets/menu_parts.h"

namespace {

using engine::GameObject;

// Laid out as the menus are: a 4:3 screen 10 units high, text for 720 pixels.
constexpr float kHalfHeight = 5;
constexpr float kCharacterSize = 1 / (0.1f * 720 / (2 * kHalfHeight));
constexpr float kBarWidth = 8;
constexpr float kBarHeight = 0.4f;

using menu_parts::Child;
using menu_parts::Panel;

}  // namespace

void BuildLoaderScene() {
  GameObject* cameraObject = GameObject::Create("LoaderCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kHalfHeight);
  camera->SetNearClipPlane(0.1f);
  camera->SetFarClipPlane(1000);

  GameObject* root = GameObject::Create("Loader");
  root->AddComponent<MainLoader>();
  // The loader survives the menu's load with everything under it: the
  // picture stays until the menu is ready.
  Panel(*Child(root->transform(), "LoaderBackground", {0, 0, 1}), 14, 10, {0.05f, 0.07f, 0.12f, 1}, -10);
  Panel(*Child(root->transform(), "BarTrack", {0, -2.5f, 0.5f}), kBarWidth + 0.2f, kBarHeight + 0.2f,
        {0.25f, 0.27f, 0.32f, 1}, -5);
  // The fill grows from the bar's left end: its pivot sits there.
  GameObject* fill = Child(root->transform(), "BarFill", {-kBarWidth / 2, -2.5f, 0});
  Panel(*Child(fill->transform(), "BarFillPicture", {kBarWidth / 2, 0, 0}), kBarWidth, kBarHeight,
        {0.95f, 0.6f, 0.1f, 1}, 0);
  GameObject* spinner = Child(root->transform(), "LoadingGraphic", {0, 1, 0});
  Panel(*spinner, 1.5f, 1.5f, {0.95f, 0.6f, 0.1f, 1}, 0);
  spinner->AddComponent<GFXLoader>();

  engine::TextLabel* label = Child(root->transform(), "WaitLabel", {0, -1.6f, 0})->AddComponent<engine::TextLabel>();
  label->SetFontSize(28);
  label->SetCharacterSize(kCharacterSize);
  label->SetColor(engine::Color::White());
  label->SetAnchor(engine::TextPivot::Center);
  label->SetAlignment(engine::TextAlignment::Center);

  ProgressBar* progress = fill->AddComponent<ProgressBar>();
  progress->mainBar = &fill->transform();
  progress->Init();
  Loader* loader = root->AddComponent<Loader>();
  loader->bar = progress;
  loader->waitLabel = label;
  // After the loader, which hears it close (at once, once accepted).
  BuildPrivacyPolicy(*camera);
}

void RegisterLoaderScene() {
  menu_pictures::Register();
  if (!engine::SceneManager::HasScene(kLoaderSceneName))
    engine::SceneManager::RegisterScene(std::string(kLoaderSceneName), BuildLoaderScene);
}
