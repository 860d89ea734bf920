#pragma once
// What the career asks of the live features and of online play. Each service
// lives above the career and registers itself when it is created; without
// one the career does without it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/race_variant.h"
#include "core/registered_service.h"

class DailyRaceData;
class Opponent;
namespace engine {
struct Texture;
}  // namespace engine

// The daily chain of wanted-opponent races.
class IDailyChain : public RegisteredService<IDailyChain> {
 public:
  virtual ~IDailyChain() = default;

  // Takes the daily races, one per day of the chain, and loads the chain.
  virtual void Setup(std::vector<std::shared_ptr<DailyRaceData>> races) = 0;
  // Every day is completed or failed.
  virtual bool AreAllWon() const = 0;
};

// The car promotions, which follow the tiers the player has finished.
class IPromotions : public RegisteredService<IPromotions> {
 public:
  virtual ~IPromotions() = default;

  virtual void MarkTierFinished(int32_t tier) = 0;
};

// Online play, whose ranking races use real players of the unlocked tiers.
class IOnlinePlay : public RegisteredService<IOnlinePlay> {
 public:
  virtual ~IOnlinePlay() = default;

  // Online play is usable now.
  virtual bool CanUseMultiplayer() const = 0;
  // Asks for the player's leaderboard times of every unlocked tier, unless a
  // fetch runs or the device is offline.
  virtual void GetAllDataForTier(bool force, bool silent) = 0;

  // The two racers of the ranking race being run; null without one.
  virtual std::shared_ptr<Opponent> CurrentOpponent() const { return nullptr; }
  virtual std::shared_ptr<Opponent> CurrentPlayerAsOpp() const { return nullptr; }

  // A racer's picture, asked for by one box: answered once, later (or at
  // once), while the box holds the ticket; dropping the ticket drops the
  // answer. Only the player's own box gets the player's own picture.
  using PictureAnswer = std::function<void(std::shared_ptr<engine::Texture>)>;
  struct PictureTicket {
    PictureAnswer answer;
  };
  virtual std::shared_ptr<PictureTicket> RequestRacerPicture(const std::string& /*address*/, bool /*ownRacer*/,
                                                             PictureAnswer /*answer*/) {
    return nullptr;
  }

  // Online play is usable now; false without the service.
  static bool CanUseMultiplayerNow() {
    const IOnlinePlay* online = Current();
    return online && online->CanUseMultiplayer();
  }
  // Only the career's open races (ranking, street, modified, limited,
  // master) can be raced online.
  static bool IsOnlineRaceKind(RaceVariant variant) {
    switch (variant) {
      case RaceVariant::Influence:
      case RaceVariant::Zone:
      case RaceVariant::Modified:
      case RaceVariant::Limited:
      case RaceVariant::Master:
        return true;
      default:
        return false;
    }
  }
  // For races of that kind, online play is usable now.
  static bool CanUseMultiplayerFor(RaceVariant variant) { return IsOnlineRaceKind(variant) && CanUseMultiplayerNow(); }
};
