#pragma once
// The street-race pin with one to three stars: the highest street rank the
// current car can hope to win, plus one.

#include <string_view>
#include <vector>

#include "content/race_groups.h"
#include "map/pages/race_map_item.h"

class StreetRaceMapItem : public RaceMapItem {
 public:
  static constexpr std::string_view TemplatePath = "Prefabs/MapItems/StreetRaceMapItem";

  static StreetRaceMapItem* Create();

  void Setup(const RaceGroupBase& group) override;
  // The stars of the current car.
  void Refresh() override;
  // The first n stars in a row centred on the pin; the others hidden.
  void SetStars(int n);
  // What Refresh shows.
  int StarCount() const;

  std::vector<engine::Ref<engine::GameObject>> stars;
  const ZoneRaceGroup* raceGroup = nullptr;
  float starSpacing = 20;
};
