/*
 * Answers what a race record is asked: which cars may enter, who the opponent is, how hard the
 * race is and what the target time is. RaceData holds the base rules, and the subclasses override
 * IsCarValid, GetOpponent or DifficultyRating where their kind differs. The base entry rule looks
 * the car up in the catalogue and refuses it when the lookup fails. SetDefaultStrings has to run
 * before NameId and DescriptionId can fall back on the group's texts; until then an unnamed race
 * gives empty ids.
 */
#include "content/race_data.h"

#include <algorithm>
#include <utility>

#include "content/car_data.h"
#include "content/car_params.h"
#include "content/content_lists.h"
#include "content/i_car_collection.h"
#include "core/array_extensions.h"
#include "core/debug.h"

namespace {

constexpr int32_t kHighestTier = 5;

}  // namespace

std::string_view MemberName(RaceVariant variant) {
  switch (variant) {
    case RaceVariant::Influence:
      return "Influence";
    case RaceVariant::Zone:
      return "Zone";
    case RaceVariant::Boss:
      return "Boss";
    case RaceVariant::Daily:
      return "Daily";
    case RaceVariant::Modified:
      return "Modified";
    case RaceVariant::Limited:
      return "Limited";
    case RaceVariant::Brand:
      return "Brand";
    case RaceVariant::Master:
      return "Master";
    case RaceVariant::Tutorial:
      return "Tutorial";
  }
  // Reached only by a value outside the enumerators, such as one cast from a number.
  return "";
}

std::string_view MemberName(RaceDistance distance) {
  switch (distance) {
    case RaceDistance::Quarter:
      return "Quarter";
    case RaceDistance::Half:
      return "Half";
  }
  return "";
}

std::string_view MemberName(ZoneRank rank) {
  switch (rank) {
    case ZoneRank::Rookie:
      return "Rookie";
    case ZoneRank::Amateur:
      return "Amateur";
    case ZoneRank::Pro:
      return "Pro";
  }
  return "";
}

RaceData::RaceData() : opponent(std::make_shared<Opponent>()) {}

std::string RaceData::NameId() const { return nameId.empty() ? defaultNameId.value_or("") : nameId; }

std::string RaceData::DescriptionId() const {
  return descriptionId.empty() ? defaultDescId.value_or("") : descriptionId;
}

void RaceData::SetDefaultStrings(std::string name, std::string description) {
  defaultNameId = std::move(name);
  defaultDescId = std::move(description);
}

int32_t RaceData::DifficultyRating() const { return opponent ? opponent->rating : 0; }

bool RaceData::IsCarValid(CarParams& params) const {
  ICarCollection* collection = ICarCollection::Require("RaceData.IsCarValid");
  if (!collection) return false;
  const CarData* car = collection->GetCar(params.id);
  if (!car) {
    Debug::LogError("RaceData.IsCarValid: no catalogue car with id '" + params.id + "'");
    return false;
  }
  return IsTierAllowed(std::to_string(car->tier));
}

std::shared_ptr<Opponent> RaceData::GetOpponent() const { return opponent; }

std::shared_ptr<Opponent> RaceData::GetOpponentForCar(const std::string& /*carId*/) const { return opponent; }

int32_t RaceData::GetHighestAllowedCarTier() const {
  if (!allowedTiers || allowedTiers->empty()) return kHighestTier;
  const std::optional<std::vector<int32_t>> tiers = ContentLists::ParseIntList(*allowedTiers, ';');
  // A list that does not read restricts nothing here; the parse logged it.
  if (!tiers || tiers->empty()) return kHighestTier;
  // The order of the list does not matter: "1;3;2" gives 3.
  return *std::max_element(tiers->begin(), tiers->end());
}

bool RaceData::IsTierAllowed(std::string_view tierText) const {
  if (!allowedTiers || allowedTiers->empty()) return true;
  // A plain search in the unparsed list: with "1;2;3" the text "2" is found and "4" is not.
  return allowedTiers->find(tierText) != std::string::npos;
}

int32_t RaceData::GetTargetTime(const std::string& carId) const {
  // The shared pointer keeps the opponent alive while the variant, a pointer into its list, is
  // read.
  if (std::shared_ptr<Opponent> other = GetOpponent())
    if (const OpponentTimeVariant* variant = other->GetVariantForCar(carId)) return variant->time;
  return targetTime;
}

std::shared_ptr<RaceData> RaceData::Clone() const {
  // CopySelf is virtual, so the copy keeps the record's own class when called through the base.
  std::shared_ptr<RaceData> copy = CopySelf();
  // CopySelf copies only the pointer; without this step both records would share one opponent, and
  // a name drawn for one would show in the other.
  if (opponent) copy->opponent = std::make_shared<Opponent>(opponent->Clone());
  return copy;
}

std::string RaceData::ToString() const {
  return "[RaceData: distance=" + std::string(MemberName(distance)) + ", Tier=" + std::to_string(tier) +
         ", Variant=" + std::string(MemberName(Variant())) + "]";
}

ZoneRaceData::ZoneRaceData() : ZoneRaceData(ZoneRank::Rookie) {}

ZoneRaceData::ZoneRaceData(ZoneRank rank) : rank(rank), opponents{std::make_shared<Opponent>()} {}

ZoneRaceData::ZoneRaceData(ZoneRank rank, std::vector<std::shared_ptr<Opponent>> opponents)
    : rank(rank), opponents(std::move(opponents)) {}

std::shared_ptr<Opponent> ZoneRaceData::GetOpponent() const { return ArrayExtensions::GetRandom(opponents); }

int32_t ZoneRaceData::DifficultyRating() const {
  // Sum in 64 bits: the mean of valid ratings always fits, their sum may not.
  int64_t sum = 0;
  int64_t count = 0;
  for (const std::shared_ptr<Opponent>& other : opponents) {
    // A null entry counts neither in the sum nor in the number: ratings 100, null and 201 give 301
    // / 2 = 150.
    if (!other) continue;
    sum += other->rating;
    ++count;
  }
  return count == 0 ? 0 : static_cast<int32_t>(sum / count);
}

std::string ZoneRaceData::ToString() const {
  return RaceData::ToString() + " | [ZoneRaceData: rank=" + std::string(MemberName(rank)) +
         ", DifficultyRating=" + std::to_string(DifficultyRating()) + "]";
}

// The catalogue is not asked, so even a car it does not know may enter.
bool DailyRaceData::IsCarValid(CarParams& /*params*/) const { return true; }

bool RestrictionRaceData::IsCarValid(CarParams& params) const {
  // The base rule comes first, so a car of a refused tier fails before its rating is asked for.
  return RaceData::IsCarValid(params) && params.Rating() <= maxRating;
}

bool LimitedRaceData::IsCarValid(CarParams& params) const {
  // Replaces the inherited rule instead of adding to it; without a required id no car may enter.
  return requiredCarId && params.id == *requiredCarId;
}

bool BrandRaceData::IsCarValid(CarParams& params) const {
  if (!requiredManufacturerId) return false;
  ICarCollection* collection = ICarCollection::Require("BrandRaceData.IsCarValid");
  const CarData* car = collection ? collection->GetCar(params.id) : nullptr;
  // A missing collection or an unknown car id refuses entry just as another manufacturer does.
  return car && car->manufacturerId == *requiredManufacturerId;
}
