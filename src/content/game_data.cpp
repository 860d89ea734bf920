#include "content/game_data.h"

#include <algorithm>
#include <utility>

#include "content/file_manager.h"
#include "core/array_extensions.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/game_data_viewer.h"
#include "core/persistent_anchor.h"
#include "core/player_car_viewer.h"
#include "engine/assets/resources.h"
#include "engine/world/lifecycle.h"
#include "engine/world/resettable_static.h"

namespace {

std::shared_ptr<GameData>& Loaded() { return engine::ResettableStatic<GameData, std::shared_ptr<GameData>>(); }

constexpr std::string_view kTag = "[GameData] ";

const std::vector<PlayerLevelData>& DefaultLevels() {
  static const std::vector<PlayerLevelData> levels{{200, 3, true}, {500, 3, true}, {800, 3, true}};
  return levels;
}

}  // namespace

std::string GameData::ExternalDataFilePath() {
  return engine::Application::persistentDataPath() + "/Pallow4/gamedata.xml";
}

const XmlTypes& GameData::extraSerializationTypes() {
  static const XmlTypes types{XmlExtraType::Of<GearboxUpgrade, Upgrade>()};
  return types;
}

const std::shared_ptr<GameData>& GameData::instance() { return Loaded(); }

void GameData::SetInstance(std::shared_ptr<GameData> data) { Loaded() = std::move(data); }

const GameData& GameData::InstanceOrDefault() {
  static const GameData defaults;
  const std::shared_ptr<GameData>& data = Loaded();
  return data ? *data : defaults;
}

GameData::GameData()
    : cars(2),
      levels(DefaultLevels()),
      carColors{CarColorPreset(engine::Color::White(), engine::Color::Gray())},
      difficultyThresholds(5, DifficultyThresholdGroup(1000, 500, 250)) {}

bool GameData::Init() {
  if (Loaded()) return true;
  if (!LoadFromXML()) return false;
  engine::Transform& anchor = PersistentAnchor::Get();
  if (auto* viewer = CreationHelper::SpawnScriptInstance<GameDataViewer>(&anchor)) viewer->data = Loaded().get();
  CreationHelper::SpawnScriptInstance<PlayerCarViewer>(&anchor);
  Loaded()->Setup();
  return true;
}

bool GameData::LoadFromXML() {
  const std::optional<std::string> text = engine::Resources::LoadText(InternalResourceDataFilePath);
  if (!text) {
    Debug::LogError(std::string(kTag) + "the packaged content \"" + std::string(InternalResourceDataFilePath) +
                    "\" is missing");
    return false;
  }
  // A malformed document is logged by the reader, naming its line.
  std::shared_ptr<GameData> data = FromXMLText(*text);
  if (!data) return false;
  SetInstance(std::move(data));
  return true;
}

std::shared_ptr<GameData> GameData::FromXMLText(std::string_view text) {
  std::optional<GameData> read = FileManager::GetFromXMLText<GameData>(text, extraSerializationTypes());
  if (!read) return nullptr;
  for (CarData& car : read->cars) car.Init();
  return std::make_shared<GameData>(std::move(*read));
}

void GameData::Setup() {
  for (size_t i = 0; i < raceTiers.size(); ++i) raceTiers[i].Setup(static_cast<int32_t>(i + 1));
  floatFormatInfo = NumberFormat{','};
  altFloatFormatInfo = NumberFormat{'.'};
}

const PlayerLevelData& GameData::GetLevelData(int32_t level) const {
  if (levels.empty()) {
    Debug::LogError(std::string(kTag) + "the level table is empty");
    return DefaultLevels().back();
  }
  const int64_t index = std::clamp<int64_t>(static_cast<int64_t>(level) - 1, 0, static_cast<int64_t>(levels.size()) - 1);
  return levels[static_cast<size_t>(index)];
}

std::string GameData::ToString() const {
  return "[GameStats: cars=" + ArrayExtensions::ToPrintableString(cars) +
         ", manufacturers=" + ArrayExtensions::ToPrintableString(manufacturers) + "]";
}
