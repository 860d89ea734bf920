#pragma once
// Shared by the menu tests: the parts of the game the menu scene reads (a
// small career, the store, a player past the tutorial, the back key's
// listener, the popup stack) and the menu scene registered.

#include <memory>

#include "race/career/career_test_support.h"
#include "content/game_data.h"
#include "core/behaviour_extensions.h"
#include "core/escape_button_handler.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/menu_scene.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/race_manager.h"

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
  RegisterMenuScene();
}

// Main (or the current pane) shown and touches let through.
inline bool MenuSettled() {
  const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
  return top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
}

}  // namespace menu_test
