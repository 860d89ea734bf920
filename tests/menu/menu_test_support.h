#pragma once
// Shared by the menu tests: the parts of the game the menu scene reads (a
// small career, the store, a player past the tutorial, the back key's
// listener, the popup stack) and the menu scene registered.

#include <gtest/gtest.h>

#include <memory>

#include "race/career/career_test_support.h"
#include "content/game_data.h"
#include "core/behaviour_extensions.h"
#include "core/device/escape_button_handler.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "live/notifications.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu_scene/menu_scene.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/race_manager.h"
#include "services/analytics.h"

namespace menu_test {

inline void PrepareMenu() {
  std::shared_ptr<GameData> data = career_test::MakeCareer(2);
  // XP to the next level, premium reward, refill.
  data->levels = {{100, 5, false}, {200, 6, false}, {300, 7, false}};
  GameData::SetInstance(data);
  SaveManager::Create();
  // A player past the tutorial: a new one meets the name window first.
  SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, std::string("100.0.0.0.0"));
  RaceManager::Create();
  PlayerData::Load();
  EscapeButtonHandler::Init();
  PopupManager::Init();
  // As at start-up: notifications allowed for the run, so the main screen's
  // prompt stays away.
  Notifications::Init();
  Analytics::Init();
  RegisterMenuScene();
}

// Main (or the current pane) shown and touches let through.
inline bool MenuSettled() {
  const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
  return top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
}

// A finger down and up again on the object's middle, as the menu camera
// shows it, and a frame for the press to act.
inline void TapObject(const engine::GameObject& object) {
  const engine::Collider* collider = object.GetComponent<engine::Collider>();
  ASSERT_TRUE(collider) << object.name << " takes no touches";
  const engine::Vector3 screen = MenuControl::instance->GetUICamera()->WorldToScreen(collider->bounds().center);
  engine::Input::FeedTouch(0, engine::TouchStage::Down, {screen.x, screen.y});
  engine::Engine::Step();
  engine::Input::FeedTouch(0, engine::TouchStage::Up, {screen.x, screen.y});
  engine::Engine::Step();
  engine::Engine::Step();
}

}  // namespace menu_test
