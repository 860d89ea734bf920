/*
 * Marks the current tier by rewriting the title and restyling each indicator from one stored rest
 * scale. Init has to read that scale before SetTier enlarges an indicator, or the enlarged size
 * would become the base.
 */
#include "map/pages/map_tier_display.h"

#include "core/device/renderer_extensions.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"

void MapTierDisplay::Init() {
  if (!tierIndicators.empty())
    if (engine::Transform* first = tierIndicators.front().Get()) indicatorScale = first->localScale();
}

void MapTierDisplay::SetTier(int32_t tier) {
  if (StringLabel* title = label.Get()) {
    title->Init();
    title->RefreshWithId(GetTierStringId(tier));
  }
  for (size_t i = 0; i < tierIndicators.size(); ++i) {
    engine::Transform* indicator = tierIndicators[i].Get();
    if (!indicator) continue;
    // Tiers count from 1 and indicators from 0: tier 3 lights index 2, at 1.5 times the rest
    // scale.
    const bool shown = tier == static_cast<int32_t>(i) + 1;
    indicator->SetLocalScale(shown ? indicatorScale * ShownScale : indicatorScale);
    if (auto* sprite = indicator->gameObject().GetComponent<engine::SpriteDisplay>())
      RendererExtensions::SetSpriteAlpha(*sprite, shown ? 1.0f : DimAlpha);
  }
}

std::string MapTierDisplay::GetTierStringId(int32_t tier) { return "tier_" + std::to_string(tier) + "_label"; }
