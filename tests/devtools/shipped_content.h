#pragma once
// The game's own packaged content, loaded and set up as the game does.

#include <memory>
#include <optional>
#include <string>

#include "content/file_manager.h"
#include "content/game_data.h"

namespace shipped {

inline std::shared_ptr<GameData> Content() {
  const std::optional<std::string> text = FileManager::ReadAllText(std::string(GameData::InternalDataFilePath));
  if (!text) return nullptr;
  std::shared_ptr<GameData> data = GameData::FromXMLText(*text);
  if (data) data->Setup();
  return data;
}

}  // namespace shipped
