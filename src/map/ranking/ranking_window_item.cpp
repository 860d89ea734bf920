#include "map/ranking/ranking_window_item.h"

#include <utility>

#include "core/string_extensions.h"
#include "online/multiplayer_controller.h"
#include "text/format_helper.h"

void RankingWindowItem::Set(int32_t shownPlace, const std::string& name, const std::string& carName,
                            std::shared_ptr<engine::Sprite> trophy, std::shared_ptr<engine::Sprite> background,
                            const std::string& avatarAddress, bool isPlayer) {
  place = shownPlace;
  if (engine::TextLabel* text = positionDisplay.Get()) text->SetText(FormatHelper::IntToOrdinal(shownPlace));
  if (!name.empty())
    if (engine::TextLabel* text = nameDisplay.Get()) {
      const bool online = MultiplayerController::CanUseMultiplayer();
      // A name is shown as written, never read as mark-up.
      text->SetRichText(false);
      text->SetText(StringExtensions::ShortenTo(name, online ? kOnlineNameLength : kOfflineNameLength));
    }
  if (engine::TextLabel* text = carDisplay.Get()) text->SetText(carName);
  if (engine::SpriteDisplay* cup = trophyDisplay.Get()) {
    cup->gameObject().SetActive(trophy != nullptr);
    cup->SetSprite(std::move(trophy));
  }
  if (engine::SpriteDisplay* back = underlay.Get()) back->SetSprite(std::move(background));
  avatarUrl = !avatarAddress.empty() && !isPlayer ? avatarAddress : std::string();
}
