#pragma once
// A race pin: the group's picture at the group's place on the map, grey
// while it cannot be raced (the daily pin only when told), bobbing while
// selected, and an online badge whose spinners stop once the leaderboards of
// its tier are in.

#include <cstdint>
#include <string_view>

#include "content/race_group.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "map/pages/map_item.h"

class RaceMapItem : public MapItem {
 public:
  static constexpr std::string_view TemplatePath = "Prefabs/MapItems/RaceMapItem";
  static constexpr std::string_view PictureFactor = "_GrayscaleFactor";
  static constexpr std::string_view ModelFactor = "_Grayscale";
  static constexpr float BobHeight = 10;
  static constexpr float BobSpeed = 3;

  // A new pin from its template; null (logged) without one.
  static RaceMapItem* Create();
  static RaceMapItem* Create(MapItemType kind);

  // Fills the pin from its group: name, picture, place, clickable, tier.
  virtual void Setup(const RaceGroupBase& group);
  void SetClickable(bool clickable) override;
  void SetGrayedOut(bool grayed) override;
  // On: bobs from now on (a second call keeps the phase). Off: back at rest.
  void ToggleAnim(bool on);
  // The badge while online play can be used; then the spinners' check.
  void SetMultiplayer();
  // Stops the badge's spinners once tiers up to t have their leaderboards.
  void CheckMultiplayerLoadStatus(int32_t t);

  engine::Ref<engine::SpriteDisplay> pic;
  engine::Vector3 initialPosition;
  float animStartTime = 0;
  bool manualGrayOut = false;
  engine::Ref<engine::GameObject> multiplayer;
  int32_t tier = 0;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void SetGrayscale(float factor);
};
