#include "content/game_data.h"

#include <utility>

#include "engine/engine.h"

namespace {

std::shared_ptr<GameData>& Loaded() {
  static std::shared_ptr<GameData> data = [] {
    engine::Engine::AddResetHandler([] { Loaded().reset(); });
    return std::shared_ptr<GameData>();
  }();
  return data;
}

}  // namespace

const std::shared_ptr<GameData>& GameData::instance() { return Loaded(); }

void GameData::SetInstance(std::shared_ptr<GameData> data) { Loaded() = std::move(data); }

const GameData& GameData::InstanceOrDefault() {
  static const GameData defaults;
  const std::shared_ptr<GameData>& data = Loaded();
  return data ? *data : defaults;
}
