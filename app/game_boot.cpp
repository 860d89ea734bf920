/*
 * Registers the game's scenes and start-up hooks, holds the run's options, and after start-up
 * checks for content, words the report and opens the race. PrepareGame has to come first: it
 * stores the options that the boot scene reads through CurrentBootOptions and passes to
 * BootReport. A failed content check sets a flag that outlives the quit, and main turns it into
 * exit status 5.
 */
#include "app/game_boot.h"

#include <cstdio>
#include <optional>

#include "app/boot_scene.h"
#include "app/headless_race.h"
#include "startup/startup_sequence.h"
#include "content/game_data.h"
#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/resettable_static.h"
#include "map/after_boss_scene.h"
#include "map/loader_scene.h"
#include "map/race_loader.h"
#include "garage/car_model_templates.h"
#include "menu_scene/menu_scene.h"
#include "player/save_container.h"
#include "player/save_manager.h"
#include "race/physics/game_simulator.h"
#include "race/scene/game_carrier_scene.h"
#include "text/string_manager.h"

namespace {

// The quit's reset clears this, so the options must not be read after Engine::Quit.
BootOptions& Held() { return engine::ResettableStatic<BootOptions, BootOptions>(); }

// Read for the exit status after the quit, whose reset would clear a
// resettable value: a plain one, set only when the content is missing.
bool& Missing() {
  static bool missing = false;
  return missing;
}

// Parses the stored text just to word one line; nothing is written back here.
std::string SaveLine() {
  const std::string stored = engine::Preferences::GetString(SaveManager::kSaveKey);
  if (stored.empty()) return "save: none yet, a new player\n";
  std::string error;
  const std::optional<SaveContainer::Sections> sections = SaveContainer::Parse(stored, error);
  if (!sections) {
    // Run only to tell a text that was cut short from other damage; the recovered sections are
    // counted and dropped.
    const SaveContainer::Salvage salvage = SaveContainer::SalvageDamaged(stored);
    if (salvage.cutShort)
      return "save: cut short (" + error + "); the " + std::to_string(salvage.sections.size()) +
             " sections before the cut were read, the whole text is kept aside under \"" + SaveManager::kBackupKey +
             "\"\n";
    return "save: damaged (" + error + "); kept aside under \"" + SaveManager::kBackupKey + "\"\n";
  }
  return "save: " + std::to_string(sections->size()) + " sections\n";
}

// What this run will do and how it ends, so no one waits on a game that
// quits by itself or stops one that would.
std::string ModeLine(const BootOptions& options) {
  if (options.race)
    return options.realTime
               ? "race: both cars driven by the AI; the game quits after the finish (Ctrl+C stops it sooner)\n"
               : "race: both cars driven by the AI; the game quits after the finish or the last frame\n";
  // A run with a frame count and no race, such as --frames 600, gets no line.
  if (!options.realTime) return "";
  return "running until the game quits; press Ctrl+C to stop\n";
}

}  // namespace

void PrepareGame(const BootOptions& options) {
  RegisterBootScene();
  RegisterLoaderScene();
  RegisterGameCarrierScene();
  RaceLoader::Install();
  RegisterMenuScene();
  RegisterAfterBossScene();
  car_model_templates::Register();
  StartupSequence::Install();
  // The menus grade every race by the current car's simulated time.
  GameSimulator::InstallForCarParams();
  // Must be stored before the boot scene is built: BuildBootScene already reads race to choose
  // what the file check loads next.
  Held() = options;
}

const BootOptions& CurrentBootOptions() { return Held(); }

std::string BootReport(const BootOptions& options) {
  std::string report = "content: " + engine::Resources::Root() + "\n";
  if (const std::shared_ptr<GameData>& data = GameData::instance()) {
    report += "game data: " + std::to_string(data->raceTiers.size()) + " tiers, " +
              std::to_string(data->cars.size()) + " cars, " + std::to_string(data->levels.size()) + " levels\n";
  } else {
    report += "game data: not loaded (see the log)\n";
  }
  report += SaveLine();
  report += "the save is kept under \"" + std::string(SaveManager::kSaveKey) + "\" in " +
            engine::Preferences::StorePath() + "\n";
  StringManager::Init();
  report += "language: " + StringManager::currentLangId() + "\n";
  report += ModeLine(options);
  return report;
}

// Stays false when the run ends before the check, as with --frames 0.
bool ContentMissing() { return Missing(); }

bool CheckContentLoaded() {
  if (GameData::instance()) return true;
  // The flag is tested before it is set, so a second failing call asks for the quit again but
  // prints nothing.
  if (!Missing()) std::fputs("dragstrip: no game content loaded (see the log); there is nothing to run, quitting\n", stderr);
  Missing() = true;
  engine::Engine::RequestQuit();
  return false;
}

bool RaceSceneAvailable() { return engine::SceneManager::HasScene(kRaceSceneName); }

namespace {

bool RaceSceneOrSay() {
  if (RaceSceneAvailable()) return true;
  // A string_view need not end in a null byte, so its length goes in as the precision, which
  // printf takes as an int.
  std::fprintf(stderr, "dragstrip: the race scene \"%.*s\" is not available in this build\n",
               static_cast<int>(kRaceSceneName.size()), kRaceSceneName.data());
  return false;
}

}  // namespace

void OpenRace() {
  // With no race scene registered, main calls OpenRace just for this message, then exits with 4.
  if (!RaceSceneOrSay()) return;
  // Both cars are driven by the AI; their finish times are printed at the end.
  HeadlessRace::Create();
  // The driver made above survives this load, so it is there when the race's controller appears.
  engine::SceneManager::LoadScene(kRaceSceneName);
}
