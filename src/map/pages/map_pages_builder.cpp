#include "map/pages/map_pages_builder.h"

#include <string>

#include "content/game_data.h"
#include "core/device/renderer_extensions.h"
#include "engine/physics/box_collider.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/widgets/menu_parts.h"
#include "menu/widgets/menu_roller_control.h"
#include "text/font_swapper.h"
#include "text/string_label.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using menu_parts::Child;
using menu_parts::Panel;

// The menus are 10 units high; the map is drawn a little smaller than one
// map unit to a pixel of a 768-high screen, so that its pages fit between the
// top info bar and the race information bar.
constexpr float kMenuHeight = 10;
constexpr float kMapToMenu = 0.0115f;
constexpr float kMapY = 0.125f;
constexpr float kPageHeight = 500;
constexpr float kGroundY = 10;
constexpr float kPageGap = 24;
// Where the title stands over the pages.
constexpr float kTitleY = 300;
constexpr float kIndicatorsBelowTitle = 30;
constexpr float kIndicatorSpacing = 36;

// Each tier's map ground, from a cool green to a hot red, darkened.
constexpr Color kGrounds[] = {
    {0.16f, 0.32f, 0.2f, 1}, {0.13f, 0.26f, 0.36f, 1}, {0.27f, 0.17f, 0.36f, 1},
    {0.38f, 0.27f, 0.1f, 1}, {0.36f, 0.12f, 0.12f, 1},
};

MapTier* BuildPage(MapTierList& list, int32_t index, MapPaneLink pane) {
  GameObject* page = Child(list.transform(), "Tier" + std::to_string(index + 1),
                           {map_layout::PageWidth * static_cast<float>(index), 0, 0});
  GameObject* ground = Child(page->transform(), "Ground", {0, kGroundY, 4});
  Panel(*ground, map_layout::PageWidth - kPageGap, kPageHeight,
       kGrounds[static_cast<size_t>(index) % std::size(kGrounds)], -2);
  MapTier* tier = page->AddComponent<MapTier>();
  tier->itemsAnchor = &Child(page->transform(), "Items", {0, 0, 0})->transform();
  tier->Init(pane);
  list.tiers.push_back(&page->transform());
  return tier;
}

ChosenRaceIndicator* BuildIndicator(MapTierList& list) {
  // Far above the pages until a pin is chosen.
  GameObject* root = Child(list.transform(), "ChosenRaceIndicator", {0, 10000, -8});
  GameObject* arrow = Child(root->transform(), "Arrow", {0, 0, 0});
  // In front of the pins by depth alone: a sorting order would draw it over
  // the windows and popups in front of the map too.
  Panel(*arrow, 26, 34, {1, 0.85f, 0.2f, 1});
  GameObject* shade = Child(root->transform(), "Shadow", {0, -26, 1});
  engine::SpriteDisplay* shadow = Panel(*shade, 26, 7, Color::Black());
  RendererExtensions::SetSpriteAlpha(*shadow, 0.5f);
  ChosenRaceIndicator* indicator = root->AddComponent<ChosenRaceIndicator>();
  indicator->shadow = &shade->transform();
  // Above the pin's stars, place or boxes.
  indicator->offset = {0, 110, 0};
  return indicator;
}

MapTierDisplay* BuildTitle(engine::Transform& map, int32_t tierCount) {
  GameObject* root = Child(map, "MapTierDisplay", {0, kTitleY, -2});
  GameObject* labelObject = Child(root->transform(), "Label", {0, 0, 0});
  engine::TextLabel* text = labelObject->AddComponent<engine::TextLabel>();
  text->SetFontSize(34);
  text->SetCharacterSize(10);
  text->SetColor(Color::White());
  text->SetAnchor(engine::TextPivot::Center);
  text->SetAlignment(engine::TextAlignment::Center);
  StringLabel* label = labelObject->AddComponent<StringLabel>();
  label->display = text;
  // As large in the second font set as in the main one: over the tier dots.
  label->altFontSizeOverride = FontSwapper::kMainFontSize;
  MapTierDisplay* display = root->AddComponent<MapTierDisplay>();
  display->label = label;
  const float rowStart = -kIndicatorSpacing * static_cast<float>(tierCount - 1) / 2;
  for (int32_t i = 0; i < tierCount; ++i) {
    GameObject* dot = Child(root->transform(), "Indicator" + std::to_string(i + 1),
                            {rowStart + kIndicatorSpacing * static_cast<float>(i), -kIndicatorsBelowTitle, -1});
    Panel(*dot, 16, 16, Color::White());
    display->tierIndicators.push_back(&dot->transform());
  }
  return display;
}

}  // namespace

MapPagesParts BuildMapPages(engine::Transform& parent, MapPaneLink pane, int32_t tierCount) {
  if (const std::shared_ptr<GameData>& data = GameData::instance()) RegisterMapPictures(data->raceTiers);
  MapPagesParts parts;
  GameObject* map = Child(parent, "Map", {0, kMapY, 0});
  map->transform().SetLocalScale({kMapToMenu, kMapToMenu, kMapToMenu});

  GameObject* listObject = Child(map->transform(), "MapTierList", {0, 0, 0});
  MapTierList* list = listObject->AddComponent<MapTierList>();
  list->control = pane;
  list->elementWidth = map_layout::PageWidth;
  list->changeTierThreshold = map_layout::ChangeTierThreshold;
  list->end = 0;
  list->start = -map_layout::PageWidth * static_cast<float>(std::max(tierCount - 1, 0));
  // A finger that crosses the screen moves the pages as far: the roller
  // moves them 2 × camScale map units.
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  list->camScale = kMenuHeight * aspect / kMapToMenu / 2;
  parts.list = list;

  // Behind the pins: a drag that starts between them scrolls the map too.
  GameObject* area = Child(map->transform(), "MapTouchArea", {0, 0, 10});
  area->AddComponent<engine::BoxCollider>()->SetSize({map_layout::PageWidth * 2, kPageHeight, 4});
  area->transform().SetLocalPosition({0, kGroundY, 10});
  area->AddComponent<MenuRollerControl>()->roller = list;

  for (int32_t i = 0; i < tierCount; ++i) parts.tiers.push_back(BuildPage(*list, i, pane));
  parts.chosenRaceIndicator = BuildIndicator(*list);
  parts.tierDisplay = BuildTitle(map->transform(), tierCount);
  return parts;
}
