#include "content/game_data.h"

#include <utility>

#include "engine/world/resettable_static.h"

namespace {

std::shared_ptr<GameData>& Loaded() { return engine::ResettableStatic<GameData, std::shared_ptr<GameData>>(); }

}  // namespace

const std::shared_ptr<GameData>& GameData::instance() { return Loaded(); }

void GameData::SetInstance(std::shared_ptr<GameData> data) { Loaded() = std::move(data); }

const GameData& GameData::InstanceOrDefault() {
  static const GameData defaults;
  const std::shared_ptr<GameData>& data = Loaded();
  return data ? *data : defaults;
}
