#pragma once
// A tier's ranking ladder around the player, five rows: the opponents just
// above (still to beat), the player, and those just below (beaten), with
// trophies for the top three places. From the map it opens as a still
// picture; after a won ranking race it opens one win earlier and plays the
// advance: the player's row rises over the opponent just beaten and the two
// swap places. The back key closes it, except during the advance.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/escape_backable.h"
#include "engine/assets/sprite.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/transform.h"
#include "map/ranking/ranking_window_item.h"
#include "menu/control/window.h"
#include "menu/displays/progress_bar.h"

class RankingWindow : public Window, public IEscapeBackable {
  CALLABLE_METHODS(RankingWindow, Window, ButtonAction, EnableEscape)

 public:
  static constexpr int kRows = 5;
  static constexpr int kNameLength = 15;

  // preAdvance: the ladder one win earlier, ready for AnimateForNext. A
  // ladder too short for the five rows fills the rows it can and hides the
  // others.
  void SetForTier(int32_t shownTier, bool preAdvance);
  // The advance of the last win; the back key waits for its end.
  void AnimateForNext();
  void Show() override;
  void Hide() override;
  void EscapeButtonAction() override;
  // The close button: the action set for this showing (once), then Hide.
  void ButtonAction();
  // Runs once: a later showing from the map does not repeat the results
  // screen's follow-ups.
  void SetButtonAction(std::function<void()> action) { buttonAction = std::move(action); }
  void EnableEscape() { escapeEnabled = true; }
  void SwapPlayerInfo();
  void BounceUp();
  std::shared_ptr<engine::Sprite> GetTrophy(int32_t place) const;

  engine::Ref<engine::Transform> body;
  // Whatever hangs below the character picture is cleared at every SetForTier.
  engine::Ref<engine::SpriteDisplay> characterPic;
  std::shared_ptr<engine::Sprite> inactiveBG;
  std::shared_ptr<engine::Sprite> activeBG;
  std::shared_ptr<engine::Sprite> playerBG;
  std::shared_ptr<engine::Sprite> trophyGold;
  std::shared_ptr<engine::Sprite> trophySilver;
  std::shared_ptr<engine::Sprite> trophyBronze;
  engine::Ref<engine::Transform> itemParent;
  std::array<engine::Ref<RankingWindowItem>, kRows> items;
  int playerRow = 4;
  // Bursts at the player's trophy as the advance ends.
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<ProgressBar> bar;
  float progressFrom = 0;
  float progressTo = 0;
  std::function<void()> buttonAction;
  engine::Ref<engine::GameObject> gratsGroup;
  engine::Ref<engine::GameObject> nonGratsGroup;
  bool escapeEnabled = true;

  int32_t tier = 1;
  bool shownPreAdvance = false;
};
