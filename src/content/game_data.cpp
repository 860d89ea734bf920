/*
 * Turns the packaged content document into one shared record and hands that record out. Init runs
 * the whole start: LoadFromXML fetches the text, FromXMLText parses it, fills a new record, checks
 * its numbers and initialises the cars, and only then does the record become the instance. Init
 * then spawns the two viewers and calls Setup for the tiers and number formats. A failure at any
 * step of the load returns before the instance is set, so whatever was loaded before stays in
 * place.
 */
#include "content/game_data.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "content/file_manager.h"
#include "content/price.h"
#include "content/xml_document.h"
#include "content/xml_serializer.h"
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

// The default record is made on first use and does not go through Setup, so its number formats are
// none. A reference to the loaded record lasts only while something still holds that record.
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
  // This also holds when SetInstance or LoadFromXML has already put content in place; the viewers
  // and Setup are then left out.
  if (Loaded()) return true;
  if (!LoadFromXML()) return false;
  engine::Transform& anchor = PersistentAnchor::Get();
  if (auto* viewer = CreationHelper::SpawnScriptInstance<GameDataViewer>(&anchor)) viewer->data = Loaded();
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

namespace {

// The numbers the reader takes as they come but the game cannot: a car
// without weight (the physics divides by it) or whose gears change in no time,
// a price, delivery time or skip cost below 0 (the wallet takes no negative
// amount, a delivery no negative wait), and no cars at all (the defaults would
// stand in for the whole catalogue). One error line naming the line; false then.
class ContentNumbers : public pugi::xml_tree_walker {
 public:
  explicit ContentNumbers(const XmlDocument& document) : document(document) {}

  bool Check() {
    pugi::xml_node root = document.Root();
    const pugi::xml_node cars = root.child("cars");
    if (!cars.child("car")) return Refuse(cars ? cars : root, "the document has no cars");
    for (const pugi::xml_node car : cars.children("car")) {
      const std::string id = car.attribute("id").value();
      const pugi::xml_node stats = car.child("stats");
      // A figure left out reads 0; one that does not read, the reader names.
      const auto figure = [&](const char* name) -> std::optional<int32_t> {
        int32_t value = 0;
        const pugi::xml_attribute attribute = stats.attribute(name);
        if (attribute && !XmlConvert::TryParse(attribute.value(), value)) return std::nullopt;
        return value;
      };
      // A car without stats or without a weight is refused as weighing 0, while an unreadable
      // weight gives no value and passes here.
      if (const std::optional<int32_t> weight = figure("weight"); weight && *weight <= 0)
        return Refuse(stats ? stats : car, "car \"" + id + "\" weighs " + std::to_string(*weight) +
                                               "; a car needs a weight above 0");
      if (const std::optional<int32_t> gearbox = figure("gearbox"); gearbox && *gearbox <= 0)
        return Refuse(stats ? stats : car, "car \"" + id + "\" changes gear in " + std::to_string(*gearbox) +
                                               " ms; a gear change takes more than 0 ms");
    }
    // Walked without recursion, however deep the document.
    root.traverse(*this);
    return ok;
  }

  // Called by traverse for the nodes in turn: true goes on, false ends the walk, so the walk logs
  // one bad number at most.
  bool for_each(pugi::xml_node& node) override {
    if (node.type() != pugi::node_element) return true;
    // The waits and skip costs of a car's delivery and of an upgrade's.
    const std::string_view name = node.name();
    if (name == "deliveryTime" || name == "deliveryDelay" || name == "deliverySkipCost") {
      int32_t value = 0;
      // "-5" is refused, "0" and "5" pass. Text that is not a number passes too, as only the sign
      // is judged here.
      if (!XmlConvert::TryParse(node.text().get(), value) || value >= 0) return true;
      ok = Refuse(node, std::string(name == "deliverySkipCost" ? "a delivery skip cost of " : "a delivery time of ") +
                            std::to_string(value) + "; it is never below 0");
      return false;
    }
    if (name != Price::xmlTypeName) return true;
    for (const char* currency : {"cash", "premium"}) {
      int32_t amount = 0;
      const pugi::xml_attribute attribute = node.attribute(currency);
      if (!attribute || !XmlConvert::TryParse(attribute.value(), amount) || amount >= 0) continue;
      ok = Refuse(node, std::string("a price of ") + std::to_string(amount) + " " + currency +
                            "; a price is never below 0");
      return false;
    }
    return true;
  }

 private:
  // The result is always false, so a caller can return it directly or store it in ok.
  bool Refuse(pugi::xml_node node, const std::string& why) const {
    Debug::LogError(std::string(kTag) + "line " + std::to_string(document.LineOf(node)) + ": " + why);
    return false;
  }

  // Held by reference, so the document must outlive the check.
  const XmlDocument& document;
  bool ok = true;
};

}  // namespace

std::shared_ptr<GameData> GameData::FromXMLText(std::string_view text) {
  XmlDocument document;
  if (!document.Load(text)) return nullptr;
  auto read = std::make_shared<GameData>();
  XmlReader reader(extraSerializationTypes());
  if (!reader.ReadDocument(document, *read)) return nullptr;
  // The check comes before the cars are initialised, so Init does not run on a car whose weight or
  // gear time was refused.
  if (!ContentNumbers(document).Check()) return nullptr;
  for (CarData& car : read->cars) car.Init();
  return read;
}

void GameData::Setup() {
  // The tier at index 0 is set up as tier 1.
  for (size_t i = 0; i < raceTiers.size(); ++i) raceTiers[i].Setup(static_cast<int32_t>(i + 1));
  floatFormatInfo = WithDecimalSeparator(",");
  altFloatFormatInfo = WithDecimalSeparator(".");
}

const PlayerLevelData& GameData::GetLevelData(int32_t level) const {
  // The clamp below needs at least one entry: with an empty table its upper bound would be -1,
  // below the lower bound 0, which std::clamp does not allow.
  if (levels.empty()) {
    Debug::LogError(std::string(kTag) + "the level table is empty");
    return DefaultLevels().back();
  }
  // With three levels, level 0 becomes index -1 and is raised to 0, level 2 gives 1, and level 99
  // is lowered to 2. The subtraction is done in 64 bits because the lowest int32_t minus 1 would
  // overflow.
  const int64_t index = std::clamp<int64_t>(static_cast<int64_t>(level) - 1, 0, static_cast<int64_t>(levels.size()) - 1);
  return levels[static_cast<size_t>(index)];
}

std::string GameData::ToString() const {
  return "[GameStats: cars=" + ArrayExtensions::ToPrintableString(cars) +
         ", manufacturers=" + ArrayExtensions::ToPrintableString(manufacturers) + "]";
}
