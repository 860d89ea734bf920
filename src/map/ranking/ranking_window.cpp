/*
 * Shows the player's place on a tier's ladder in five rows and animates the climb by one place.
 * SetForTier works out which places fit, fills the rows and leaves playerRow, progressFrom and
 * progressTo behind; AnimateForNext reads these, so it has to come after. While its sequence runs,
 * SwapPlayerInfo exchanges the two rows' data halfway through the crossing and BounceUp then
 * celebrates on the row the player has reached. Show and Hide pair the window with the escape
 * button, which is ignored until the climb has ended.
 */
#include "map/ranking/ranking_window.h"

#include <string>
#include <utility>
#include <vector>

#include "core/device/escape_button_handler.h"
#include "core/string_extensions.h"
#include "engine/animation/tweens.h"
#include "garage/car_manager.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_player_data.h"
#include "player/player_data.h"
#include "race/audio/menu_audio.h"
#include "race/career/race_manager.h"

namespace {

// The height of the screen the layout is drawn for, so the body starts a full screen above its
// place.
constexpr float kBodyDrop = 720;

// Gives an empty name when the opponent, its car parameters, the car manager or the car is absent,
// so callers can pass a null opponent.
std::string CarNameOf(const std::shared_ptr<Opponent>& opponent) {
  if (!opponent || !opponent->carParams || !CarManager::Exists()) return "";
  const CarData* car = CarManager::Instance().GetCar(opponent->carParams->id);
  return car ? car->displayName : std::string();
}

}  // namespace

// Places from 4 down have no trophy; SwapPlayerInfo takes a null sprite as the sign to hide the
// display.
std::shared_ptr<engine::Sprite> RankingWindow::GetTrophy(int32_t place) const {
  switch (place) {
    case 1: return trophyGold;
    case 2: return trophySilver;
    case 3: return trophyBronze;
    default: return nullptr;
  }
}

void RankingWindow::SetForTier(int32_t shownTier, bool preAdvance) {
  tier = shownTier;
  shownPreAdvance = preAdvance;
  const RaceTier* data = RaceManager::Instance().GetTierData(shownTier);
  // With an unknown tier the rows, the bar and the captions keep what they showed before.
  if (!data) return;
  const InfluenceRaceGroup& ladder = data->influenceRaceGroup;
  const int32_t m = ladder.MaxStep();
  // Before the advance is shown, the ladder's step already counts the win, so one is taken off to
  // start from the old place. The player's place is m + 1 - s: with m = 10 and a current step of
  // 5, s is 4 and the place is 7.
  const int32_t s = ladder.CurrentStep() - (preAdvance ? 1 : 0);
  const int32_t k = s + 1;
  // One less than the number of beaten opponents shown. It is normally 0, -1 when nobody is beaten
  // yet, and grows near the top, where fewer places remain above. With m = 10 and s = 9 the player
  // is second: k is 10, b is 2, so the player stands in row 1 with three beaten rows below and the
  // leader in row 0.
  int32_t b = 0;
  if (k < 2) b = -1;
  else if (k == m - 2) b = 0;
  else if (k == m - 1) b = 1;
  else if (k == m) b = 2;
  else if (k == m + 1) b = 3;
  playerRow = 3 - b;
  if (engine::SpriteDisplay* character = characterPic.Get()) {
    // A copy of the list, so that destroying a child cannot disturb the loop over it.
    const std::vector<engine::Transform*> below = character->transform().Children();
    for (engine::Transform* child : below) engine::Destroy(&child->gameObject());
  }
  for (const engine::Ref<RankingWindowItem>& item : items)
    if (item) item->gameObject().SetActive(false);
  // A row is shown once filled, so a row that wakes up loads its own avatar.
  const auto fill = [this](int index, auto&&... values) {
    // A row outside the window, or one that was not built, is passed over without a word.
    if (index < 0 || index >= kRows || !items[static_cast<size_t>(index)]) return;
    RankingWindowItem* item = items[static_cast<size_t>(index)].Get();
    item->Set(std::forward<decltype(values)>(values)...);
    item->gameObject().SetActive(true);
  };
  const bool online = MultiplayerController::CanUseMultiplayer();
  const auto opponentOf = [&ladder](int32_t i) -> std::shared_ptr<Opponent> {
    return i >= 0 && i < static_cast<int32_t>(ladder.races.size()) && ladder.races[static_cast<size_t>(i)]
               ? ladder.races[static_cast<size_t>(i)]->GetOpponent()
               : nullptr;
  };
  // Online, the ladder's places are held by real players; the cars stay the races' own.
  const auto onlineOf = [online, shownTier](int32_t i) -> std::shared_ptr<Opponent> {
    // Tiers count from 1 and the lists from 0. A null result means the race's own opponent is
    // shown instead.
    if (!online || shownTier < 1 || shownTier > MultiplayerPlayerData::kTierCount || i < 0) return nullptr;
    const auto& opponents = MultiplayerPlayerData::rankingOpponents()[static_cast<size_t>(shownTier - 1)];
    return static_cast<size_t>(i) < opponents.size() ? opponents[static_cast<size_t>(i)] : nullptr;
  };
  const auto avatarOf = [](const std::shared_ptr<Opponent>& player) {
    return player && player->multiplayerAvatarUrl ? *player->multiplayerAvatarUrl : std::string();
  };
  // Beaten opponents below the player; a race the ladder lacks leaves its row hidden.
  int n = 0;
  // Fills from the bottom row up to the one below the player. With m = 10, s = 4 and b = 0 this is
  // race 3 alone, in row 4 with place 8. The row counter also moves on past a missing race, so the
  // other opponents keep their rows.
  for (int32_t i = s - 1 - b; i <= s - 1; ++i, ++n) {
    const std::shared_ptr<Opponent> opponent = opponentOf(i);
    if (!opponent) continue;
    const std::shared_ptr<Opponent> player = onlineOf(i);
    fill(4 - n, m + 1 - i, StringExtensions::ShortenTo((player ? player : opponent)->Name(), kNameLength),
         CarNameOf(opponent), GetTrophy(m + 1 - i), inactiveBG, avatarOf(player), false);
  }
  const std::shared_ptr<Opponent> self =
      online ? MultiplayerPlayerData::OpponentCurrentPlayerFromScorePosition(
                   MultiplayerController::GetLeaderboardIdForTier(shownTier, false))
             : nullptr;
  const CarData* car = CarManager::Exists() ? CarManager::Instance().CurrentPlayerCarData() : nullptr;
  // Offline, or without a leaderboard entry, the name comes from the local player data, and is
  // empty if there is none.
  fill(playerRow, m + 1 - s,
       StringExtensions::ShortenTo(self ? self->Name() : PlayerData::Name().value_or(""), kNameLength),
       car ? car->displayName : std::string(), GetTrophy(m + 1 - s), playerBG, avatarOf(self), self != nullptr);
  n = 0;
  // Climbs from the row above the player to the top. In the same example races 4, 5 and 6 take
  // rows 2, 1 and 0 with places 6, 5 and 4.
  for (int32_t i = s; i <= s + 2 - b; ++i, ++n) {
    const std::shared_ptr<Opponent> opponent = opponentOf(i);
    if (!opponent) continue;
    const std::shared_ptr<Opponent> player = onlineOf(i);
    fill(playerRow - 1 - n, m - i, (player ? player : opponent)->Name(), CarNameOf(opponent), GetTrophy(m - i),
         activeBG, avatarOf(player), false);
  }
  // The bar starts at the old step and AnimateForNext moves it one step on, here from 0.4 to 0.5.
  // A ladder without steps gives 0 instead of a division by zero.
  progressFrom = m > 0 ? static_cast<float>(s) / static_cast<float>(m) : 0;
  progressTo = m > 0 ? static_cast<float>(s + 1) / static_cast<float>(m) : 0;
  if (ProgressBar* progress = bar.Get()) {
    progress->Init();
    progress->Set(progressFrom);
  }
  if (gratsGroup) gratsGroup->SetActive(false);
  if (nonGratsGroup) nonGratsGroup->SetActive(!MultiplayerController::CanUseMultiplayer());
}

void RankingWindow::AnimateForNext() {
  using engine::Tweens;
  escapeEnabled = false;
  // In the top row there is nobody to pass, so both stay null and the crossing is left out, while
  // the slide and the bounce still play.
  RankingWindowItem* player = playerRow >= 1 ? items[static_cast<size_t>(playerRow)].Get() : nullptr;
  RankingWindowItem* above = playerRow >= 1 ? items[static_cast<size_t>(playerRow - 1)].Get() : nullptr;
  engine::SequencePtr sequence = Tweens::NewSequence();
  if (engine::Transform* panel = body.Get()) {
    // The resting height has to be read before the body is lifted, as it is where the slide ends.
    const float rest = panel->localPosition().y;
    panel->SetLocalPosition({panel->localPosition().x, rest + kBodyDrop, panel->localPosition().z});
    sequence->Append(Tweens::LocalMoveY(*panel, rest, 0.3f));
  }
  if (player && above) {
    engine::Transform& p = player->transform();
    engine::Transform& a = above->transform();
    const float yP = p.localPosition().y;
    const float yA = a.localPosition().y;
    // Brings the player's row in front of the one it is about to cross.
    p.SetLocalPosition({p.localPosition().x, yP, -3});
    sequence->Append(Tweens::ScaleUniform(p, 1.2f, 0.3f));
    sequence->Append(Tweens::LocalMoveY(p, yA, 0.25f)->SetEase(engine::Ease::Linear));
    // Both branches exchange the data 0.125 seconds into the 0.25 second crossing. With a trophy
    // it happens when the cup has shrunk to nothing, so the change of picture is not seen. Without
    // one the time is counted from the start: 0.3 for the slide, if there is a body, 0.3 for the
    // growing and 0.125, which makes 0.725.
    if (player->trophyDisplay)
      sequence->Join(Tweens::ScaleUniform(player->trophyDisplay->transform(), 0, 0.125f)->OnComplete([this] {
        SwapPlayerInfo();
      }));
    else
      sequence->InsertCallback(0.3f + 0.125f + (body ? 0.3f : 0), [this] { SwapPlayerInfo(); });
    sequence->Join(Tweens::LocalMoveY(a, yP, 0.25f)->SetEase(engine::Ease::Linear));
    sequence->Join(Tweens::Float(progressFrom, progressTo, 0.25f, [this](float v) {
      if (bar) bar->Set(v);
    }));
    sequence->Append(Tweens::ScaleUniform(p, 1, 0.25f)->SetEase(engine::Ease::InSine));
  }
  if (engine::Transform* rows = itemParent.Get()) {
    sequence->Append(Tweens::ScaleUniform(*rows, 0.96f, 0.15f)->SetEase(engine::Ease::OutSine)->OnComplete([this] {
      BounceUp();
    }));
    sequence->Append(Tweens::ScaleUniform(*rows, 1, 0.15f)->SetEase(engine::Ease::InSine));
  }
  // The callbacks hold this, so the sequence is given the window as its owner. Escape works again
  // once the last step is done.
  sequence->OnComplete([this] { EnableEscape(); })->SetOwner(*this);
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlaySwish();
  if (!MultiplayerController::CanUseMultiplayer()) {
    if (gratsGroup) gratsGroup->SetActive(true);
    if (nonGratsGroup) nonGratsGroup->SetActive(false);
  }
}

// Place and trophy belong to the position on the ladder, while name and car travel with the row. A
// player in row 3 with place 7 passes the row showing 6: the texts change over, and the player
// goes on with 6 in row 2.
void RankingWindow::SwapPlayerInfo() {
  if (playerRow < 1) return;
  RankingWindowItem* player = items[static_cast<size_t>(playerRow)].Get();
  RankingWindowItem* above = items[static_cast<size_t>(playerRow - 1)].Get();
  if (!player || !above) return;
  std::string playerPlace = player->positionDisplay ? player->positionDisplay->text() : std::string();
  if (player->positionDisplay && above->positionDisplay) {
    player->positionDisplay->SetText(above->positionDisplay->text());
    above->positionDisplay->SetText(playerPlace);
  }
  std::swap(player->place, above->place);
  if (player->trophyDisplay && above->trophyDisplay) {
    std::shared_ptr<engine::Sprite> cup = player->trophyDisplay->sprite();
    player->trophyDisplay->SetSprite(above->trophyDisplay->sprite());
    above->trophyDisplay->SetSprite(cup);
    // Coming from place 4 to 3, the player's display gets the bronze cup and appears, while the
    // passed opponent's is left without one and is hidden.
    player->trophyDisplay->gameObject().SetActive(player->trophyDisplay->sprite() != nullptr);
    above->trophyDisplay->gameObject().SetActive(above->trophyDisplay->sprite() != nullptr);
  }
  if (above->underlay) above->underlay->SetSprite(inactiveBG);
  // The entries follow the rows' new order on screen, so that playerRow still points at the
  // player's item when BounceUp looks it up.
  std::swap(items[static_cast<size_t>(playerRow)], items[static_cast<size_t>(playerRow - 1)]);
  --playerRow;
}

void RankingWindow::BounceUp() {
  RankingWindowItem* player = items[static_cast<size_t>(playerRow)].Get();
  if (!player) return;
  // The climb shrank the trophy to nothing; here it grows back with the picture of the new place.
  if (player->trophyDisplay) engine::Tweens::ScaleUniform(player->trophyDisplay->transform(), 1.134f, 0.5f);
  if (engine::SpriteDisplay* back = player->underlay.Get()) {
    // The tween keeps a reference of its own and checks it at each step, as the display may go
    // before the 0.6 seconds are over.
    engine::Ref<engine::SpriteDisplay> shown(back);
    engine::Tweens::Float(1, 0, 0.6f, [shown](float p) {
      if (shown) shown->material()->SetFloat("_Progress", p);
    })->SetOwner(*this);
  }
  // Sparks need a visible trophy, so a climb that ends below third place has none.
  if (engine::ParticleSystem* burst = particles.Get(); burst && player->trophyDisplay &&
                                                       player->trophyDisplay->gameObject().activeSelf()) {
    const engine::Vector3 at = player->trophyDisplay->transform().position();
    // Only across and up does the burst follow the trophy; it keeps its own depth.
    burst->transform().SetPosition({at.x, at.y, burst->transform().position().z});
    burst->Play();
  }
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlayGratification();
}

void RankingWindow::Show() {
  Window::Show();
  EscapeButtonHandler::Register(*this);
}

void RankingWindow::Hide() {
  Window::Hide();
  EscapeButtonHandler::Deregister(*this);
}

void RankingWindow::EscapeButtonAction() {
  // Leaves a pending buttonAction unrun, unlike the button.
  if (escapeEnabled) Hide();
}

void RankingWindow::ButtonAction() {
  // The action is taken out of the field before it runs, so it runs once, and one that it sets
  // itself is kept for the next press. It has to leave the window alive, because Hide follows.
  if (std::function<void()> action = std::exchange(buttonAction, nullptr)) action();
  Hide();
}
