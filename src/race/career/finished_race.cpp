/*
 * Turns a finished race into JSON text and back, and keeps that text in one section of the save.
 * The race record itself is not written: ToText stores its tier, kind and index, and FromText
 * looks the record up again in the tiers RaceManager holds, so those must be filled before either
 * handles a grouped race. Keep stores what ToText yields, Restore parses it without removing it,
 * and Clear drops it. The small readers give an empty value for a bad field, which FromText turns
 * into a null race and a reason.
 */
#include "race/career/finished_race.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "content/race_tier.h"
#include "core/debug.h"
#include "core/json_text.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"

namespace {

using Json = nlohmann::ordered_json;

// FromText accepts this number alone and its error message spells it out, so the two change
// together.
constexpr int32_t kVersion = 1;
constexpr std::string_view kTag = "[FinishedRace] ";

// Where a race record sits in the career: its tier, its kind and its index
// in that kind's group. A tutorial race has no group; it is made anew.
struct Place {
  int32_t tier = 0;
  RaceVariant variant = RaceVariant::Influence;
  // -1 is no position: IndexIn gives it for a failed search, a tutorial race carries it, and At
  // refuses it.
  int32_t index = -1;
};

// Compares addresses, not contents, so a copy of a race record is not found; the race must hold
// the career's own object.
template <class Group>
int32_t IndexIn(const Group& group, const RaceData* data) {
  for (size_t i = 0; i < group.races.size(); ++i)
    if (group.races[i].get() == data) return static_cast<int32_t>(i);
  return -1;
}

template <class Group>
std::shared_ptr<RaceData> At(const Group& group, int32_t index) {
  // The index comes from saved text, so a group that has become shorter gives null instead of a
  // read past its end.
  if (index < 0 || static_cast<size_t>(index) >= group.races.size()) return nullptr;
  return group.races[static_cast<size_t>(index)];
}

// The group of a kind's races in one tier, as the visitor's argument.
template <class Visit>
auto WithGroup(RaceTier& tier, RaceVariant variant, Visit visit) {
  // The visitor is a generic lambda because the groups need not share a type, but it must return
  // the same type for each, since auto is deduced from every return here.
  switch (variant) {
    case RaceVariant::Influence: return visit(tier.influenceRaceGroup);
    case RaceVariant::Zone: return visit(tier.zoneRaceGroup);
    case RaceVariant::Boss: return visit(tier.bossRaceGroup);
    case RaceVariant::Daily: return visit(tier.dailyRaceGroup);
    case RaceVariant::Modified: return visit(tier.modifiedGroup);
    case RaceVariant::Limited: return visit(tier.limitedRaceGroup);
    case RaceVariant::Master: return visit(tier.masterRaceGroup);
    // Both callers ask HasGroup first, so a kind without a group does not get here and is not
    // searched for among the influence races.
    default: return visit(tier.influenceRaceGroup);
  }
}

// Must name the same kinds as the cases in WithGroup: a kind added only here would fall to the
// default there and be looked up in the wrong group.
bool HasGroup(RaceVariant variant) {
  switch (variant) {
    case RaceVariant::Influence:
    case RaceVariant::Zone:
    case RaceVariant::Boss:
    case RaceVariant::Daily:
    case RaceVariant::Modified:
    case RaceVariant::Limited:
    case RaceVariant::Master: return true;
    default: return false;
  }
}

std::optional<Place> PlaceOf(const RaceData& data) {
  const RaceVariant variant = data.Variant();
  // Answered before HasGroup, which would turn a tutorial race away.
  if (variant == RaceVariant::Tutorial) return Place{data.Tier(), variant, -1};
  if (!HasGroup(variant)) return std::nullopt;
  std::vector<RaceTier>& tiers = RaceManager::Instance().GetTierDatas();
  for (RaceTier& tier : tiers) {
    const int32_t index = WithGroup(tier, variant, [&](const auto& group) { return IndexIn(group, &data); });
    // RaceAt takes this number less one as the position in the vector, so the tiers must stand in
    // order from 1: tier 3 is read back from position 2.
    if (index >= 0) return Place{tier.Tier(), variant, index};
  }
  return std::nullopt;
}

// The inverse of PlaceOf. A grouped race comes back as the shared record itself, not a copy, so
// changes made through it reach the career.
std::shared_ptr<RaceData> RaceAt(const Place& place) {
  if (place.variant == RaceVariant::Tutorial) {
    auto race = std::make_shared<TutorialRaceData>();
    race->SetTier(place.tier);
    return race;
  }
  // FromText casts the saved integer to a kind without checking it, so a number that names no kind
  // also ends here.
  if (!HasGroup(place.variant)) return nullptr;
  std::vector<RaceTier>& tiers = RaceManager::Instance().GetTierDatas();
  if (place.tier < 1 || static_cast<size_t>(place.tier) > tiers.size()) return nullptr;
  return WithGroup(tiers[static_cast<size_t>(place.tier - 1)], place.variant,
                   [&](const auto& group) { return At(group, place.index); });
}

// Reading: every field checked for its type, so no text can throw.
std::optional<int64_t> Whole(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  // The parser keeps non-negative integers as unsigned. One above the signed maximum would turn
  // negative in the cast, so it is refused first.
  if (it->is_number_unsigned()) {
    const uint64_t value = it->get<uint64_t>();
    if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(value);
  }
  return it->get<int64_t>();
}

std::optional<int32_t> Int(const Json& object, const char* key) {
  const std::optional<int64_t> value = Whole(object, key);
  // The range is checked before narrowing; otherwise 4294967297 would pass as 1.
  if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(*value);
}

std::optional<std::string> Text(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<bool> Flag(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

// The pointer leads into the parsed document and is good only while that lives. Null stands for a
// missing key or another type, and CarFromJson and ResultFromJson both take it.
const Json* Object(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_object() ? &*it : nullptr;
}

Json CarToJson(const CarParams& car) {
  Json stages = Json::array();
  // Stages are written without names, in the order of allUpgradeTypes, and read back by position;
  // reordering that list would give saved stages to the wrong upgrades.
  for (UpgradeType type : allUpgradeTypes) stages.push_back(car.upgradeLevels[type]);
  Json json = {{"id", car.id},         {"decal", car.decalId},          {"stages", stages},
               {"color", car.colorId}, {"decalColor", car.decalColorId}};
  if (car.partGroupId) json["kit"] = *car.partGroupId;
  return json;
}

std::optional<CarParams> CarFromJson(const Json* json) {
  if (!json) return std::nullopt;
  CarParams car;
  const std::optional<std::string> id = Text(*json, "id");
  const std::optional<std::string> decal = Text(*json, "decal");
  const std::optional<int32_t> color = Int(*json, "color");
  const std::optional<int32_t> decalColor = Int(*json, "decalColor");
  const auto stages = json->find("stages");
  // The stage count must match exactly, so a text saved with one upgrade type fewer is refused
  // whole rather than filled up with a guess.
  if (!id || !decal || !color || !decalColor || stages == json->end() || !stages->is_array() ||
      stages->size() != allUpgradeTypes.size())
    return std::nullopt;
  UpgradeVals levels;
  for (size_t i = 0; i < allUpgradeTypes.size(); ++i) {
    const Json& stage = (*stages)[i];
    if (!stage.is_number_integer()) return std::nullopt;
    // An unsigned value too large for the signed type wraps to a negative one, which the range
    // check below refuses as well.
    const int64_t value = stage.get<int64_t>();
    if (value < 0 || value > UpgradeVals::maxStage) return std::nullopt;
    levels.SetVal(allUpgradeTypes[i], static_cast<int32_t>(value));
  }
  car.id = *id;
  car.decalId = *decal;
  car.colorId = *color;
  car.decalColorId = *decalColor;
  // A missing kit is a car without one, but a kit that is not a string fails the whole car.
  if (json->contains("kit")) {
    car.partGroupId = Text(*json, "kit");
    if (!car.partGroupId) return std::nullopt;
  }
  car.SetUpgrades(levels);
  return car;
}

Json ResultToJson(const RaceResult& result) {
  Json json = {{"time", result.timeMillis},   {"perfect", result.perfectShifts},
               {"perfectStart", result.perfectStart}, {"early", result.earlyShifts},
               {"late", result.lateShifts},    {"speed", result.finishSpeed}};
  // The two times are left out when unset, so a missing key reads back as no time rather than as
  // 0.
  if (result.timeTo60Millis) json["to60"] = *result.timeTo60Millis;
  if (result.timeTo100Millis) json["to100"] = *result.timeTo100Millis;
  return json;
}

std::optional<RaceResult> ResultFromJson(const Json* json) {
  if (!json) return std::nullopt;
  RaceResult result;
  const std::optional<int32_t> time = Int(*json, "time");
  const std::optional<int32_t> perfect = Int(*json, "perfect");
  const std::optional<bool> perfectStart = Flag(*json, "perfectStart");
  const std::optional<int32_t> early = Int(*json, "early");
  const std::optional<int32_t> late = Int(*json, "late");
  const auto speed = json->find("speed");
  if (!time || !perfect || !perfectStart || !early || !late || speed == json->end() || !speed->is_number())
    return std::nullopt;
  result.timeMillis = *time;
  result.perfectShifts = *perfect;
  result.perfectStart = *perfectStart;
  result.earlyShifts = *early;
  result.lateShifts = *late;
  // Any JSON number will do, so a whole 120 reads as well as 120.5.
  result.finishSpeed = speed->get<float>();
  // Assigns and tests at once: an absent key leaves the time empty, a present one that does not
  // read fails the result.
  if (json->contains("to60") && !(result.timeTo60Millis = Int(*json, "to60"))) return std::nullopt;
  if (json->contains("to100") && !(result.timeTo100Millis = Int(*json, "to100"))) return std::nullopt;
  return result;
}

// Only races the menu books with a results screen or a tutorial event: not
// a developer's race, not one given up.
bool IsToKeep(const Race& race) { return race.raceData && !race.isDebug && !race.forfeited; }

}  // namespace

std::string FinishedRace::ToText(const Race& race) {
  // Besides turning races away without a log entry, this ensures that raceData is not null where
  // it is dereferenced next.
  if (!IsToKeep(race)) return {};
  const std::optional<Place> place = PlaceOf(*race.raceData);
  if (!place) {
    Debug::LogError(std::string(kTag) + "the race is in no group of the career; it cannot be kept");
    return {};
  }
  Json json = {{"version", kVersion},
               {"tier", place->tier},
               {"variant", static_cast<int32_t>(place->variant)},
               {"index", place->index},
               {"boosted", race.isPlayerBoosted},
               {"ratingOverride", race.playerRatingOverride},
               {"player", CarToJson(race.playerCarParams)}};
  if (const Opponent* opponent = race.opponent.get()) {
    Json shown = {{"name", opponent->Name()}, {"rating", opponent->rating}};
    if (opponent->carParams) shown["car"] = CarToJson(*opponent->carParams);
    if (opponent->currentDecal) shown["decal"] = *opponent->currentDecal;
    json["opponent"] = std::move(shown);
  }
  if (race.playerResult) json["playerResult"] = ResultToJson(*race.playerResult);
  if (race.opponentResult) json["opponentResult"] = ResultToJson(*race.opponentResult);
  return JsonText::Dump(json);
}

std::shared_ptr<Race> FinishedRace::FromText(std::string_view text, std::string& why) {
  const std::optional<Json> parsed = JsonText::Parse(text, why);
  if (!parsed) return nullptr;
  if (!parsed->is_object()) {
    why = "not an object";
    return nullptr;
  }
  const Json& json = *parsed;
  // A missing or mistyped version gives an empty optional, which compares unequal to the number
  // and is refused too.
  if (Int(json, "version") != kVersion) {
    why = "no format version 1";
    return nullptr;
  }
  const std::optional<int32_t> tier = Int(json, "tier");
  const std::optional<int32_t> variant = Int(json, "variant");
  const std::optional<int32_t> index = Int(json, "index");
  const std::optional<bool> boosted = Flag(json, "boosted");
  const std::optional<int32_t> ratingOverride = Int(json, "ratingOverride");
  const std::optional<CarParams> player = CarFromJson(Object(json, "player"));
  // The fields are read first and tested together, so one reason covers them all, a player car
  // that fails inside CarFromJson included.
  if (!tier || !variant || !index || !boosted || !ratingOverride || !player) {
    why = "a field is missing or not of its kind";
    return nullptr;
  }
  const Place place{*tier, static_cast<RaceVariant>(*variant), *index};
  std::shared_ptr<RaceData> data = RaceAt(place);
  if (!data) {
    why = "no race of kind " + std::to_string(*variant) + " at " + std::to_string(*index) + " in tier " +
          std::to_string(*tier);
    return nullptr;
  }
  std::shared_ptr<Opponent> opponent;
  // A text without an opponent is valid and gives a race with none; one that is present must have
  // at least a name and a rating.
  if (json.contains("opponent")) {
    const Json* shown = Object(json, "opponent");
    const std::optional<std::string> name = shown ? Text(*shown, "name") : std::nullopt;
    const std::optional<int32_t> rating = shown ? Int(*shown, "rating") : std::nullopt;
    if (!name || !rating) {
      why = "the opponent does not read";
      return nullptr;
    }
    opponent = std::make_shared<Opponent>();
    opponent->rating = *rating;
    opponent->currentName = *name;
    if (shown->contains("car") && !(opponent->carParams = CarFromJson(Object(*shown, "car")))) {
      why = "the opponent's car does not read";
      return nullptr;
    }
    if (shown->contains("decal") && !(opponent->currentDecal = Text(*shown, "decal"))) {
      why = "the opponent's decal does not read";
      return nullptr;
    }
    // The colour has no entry of its own in the opponent's text, so it is taken from the car, and
    // only when there is one.
    if (opponent->carParams) opponent->currentColor = opponent->carParams->GetColor();
  }
  std::optional<RaceResult> playerResult;
  std::optional<RaceResult> opponentResult;
  if ((json.contains("playerResult") && !(playerResult = ResultFromJson(Object(json, "playerResult")))) ||
      (json.contains("opponentResult") && !(opponentResult = ResultFromJson(Object(json, "opponentResult"))))) {
    why = "a result does not read";
    return nullptr;
  }
  // A tutorial race is made anew, with the opponent it was run against.
  if (place.variant == RaceVariant::Tutorial) data->opponent = opponent;
  // The move empties data, so the tutorial opponent has to be set on it before this line.
  auto race = std::make_shared<Race>(std::move(data), *player);
  // Replaces whatever opponent the constructor left, with null when the text has none.
  race->opponent = std::move(opponent);
  race->playerResult = std::move(playerResult);
  race->opponentResult = std::move(opponentResult);
  race->isPlayerBoosted = *boosted;
  race->playerRatingOverride = *ratingOverride;
  return race;
}

void FinishedRace::Keep(const Race& race) {
  const std::string text = ToText(race);
  // Returning here leaves the section as it was, including a race kept earlier.
  if (text.empty()) return;
  SaveManager& store = SaveManager::Instance();
  store.SetString(kSection, text);
  store.SaveNow();
}

// Tells only that the section exists. Its text may still not read, so Restore can return null
// after a true here.
bool FinishedRace::IsKept() { return SaveManager::Instance().GetString(kSection).has_value(); }

// Each call builds a new Race from the same text, so the caller must follow a booking with Clear
// or the race would be booked again.
std::shared_ptr<Race> FinishedRace::Restore() {
  const std::optional<std::string> text = SaveManager::Instance().GetString(kSection);
  if (!text || text->empty()) return nullptr;
  std::string why;
  std::shared_ptr<Race> race = FromText(*text, why);
  if (!race) {
    // The whole text goes into the log because the caller's clearing removes it from the save.
    Debug::LogError(std::string(kTag) + "the race kept from the last run does not read (" + why +
                    "); it is not booked: " + *text);
    return nullptr;
  }
  Debug::Log(std::string(kTag) + "the game closed before the menu booked a finished race; booking it now");
  return race;
}

void FinishedRace::Clear() {
  // The store keeps a section without text as no section.
  SaveManager& store = SaveManager::Instance();
  // With nothing kept the store is not touched, so calling this without a kept race is harmless.
  if (store.GetString(kSection)) store.SetString(kSection, std::nullopt);
}
