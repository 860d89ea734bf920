// The game-data reader on arbitrary text. Whatever it accepts must set up
// without fault, and what is written from it must read back and write the
// same document again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "content/file_manager.h"
#include "content/game_data.h"
#include "engine/world/log.h"

namespace {

// Aborting is what makes the fuzzer keep the input as a failure. The document is printed up to its
// first null character.
[[noreturn]] void Fault(const char* what, const std::string& text) {
  std::fprintf(stderr, "%s\n--- document ---\n%s\n", what, text.c_str());
  std::abort();
}

// Calls are made for crashes and sanitizer reports alone, so their results are dropped. The data
// is not const because loading a save string and setting a boss step change it.
void Exercise(GameData& data) {
  data.Setup();
  (void)data.GetLevelData(0);
  (void)data.GetLevelData(1 << 30);
  for (RaceTier& tier : data.raceTiers) {
    for (RaceGroupBase* group : tier.Groups()) {
      (void)group->GetCurrentRaceData();
      (void)group->CanRace();
      (void)group->MapPicId();
      (void)group->LoadFromString(group->GetSaveString());
    }
    BossRaceGroup& boss = tier.bossRaceGroup;
    // The bound is inclusive, so the step equal to MaxStep() is tried too, and a maximum of 0
    // still gives one pass.
    for (int32_t step = 0; step <= boss.MaxStep(); ++step) {
      boss.SetCurrentTotalStep(step);
      (void)boss.GetCurrentBossCompletion();
      (void)boss.GetLastBossCompletion();
    }
    for (int32_t index = 0; index < BossRaceGroup::bossCount; ++index) (void)boss.CarIdFromBoss(index);
  }
  for (const CarData& car : data.cars) {
    (void)car.GetEngineProfile(5);
    (void)car.GetUpgradedRating(UpgradeVals(5, 5, 5, 5, 5, 5, 5));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  // A static's initialiser runs once per process, so the sink is set on the first input only.
  static const bool silenced = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)silenced;

  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  std::shared_ptr<GameData> read = GameData::FromXMLText(text);
  // Refusing the text is a valid outcome, not a failure.
  if (!read) return 0;
  const XmlTypes& types = GameData::extraSerializationTypes();
  const std::string written = FileManager::XMLTextFromObject(*read, types);
  std::shared_ptr<GameData> again = GameData::FromXMLText(written);
  if (!again) Fault("a written document does not read back", written);
  // The comparison is with the first written text, not the input, which may be laid out
  // differently and still mean the same.
  if (FileManager::XMLTextFromObject(*again, types) != written) Fault("a document read back writes differently", written);
  // Comes after the comparison, since Setup and the boss steps may change what would be written.
  Exercise(*again);
  return 0;
}
