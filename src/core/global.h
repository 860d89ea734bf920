#pragma once
// Start-up of the game-wide managers: two passes that run once per process,
// whichever scene comes first (every scene that can come first calls Init
// when its controller is created and LateInit when it starts), and the
// reload that pushes freshly restored saved state into them.
//
// The managers live in every folder above this one, so the program installs
// the passes' steps (Install) before its first scene; until then the passes
// have nothing to run.
//
// Contracts:
// - Each step of Init and LateInit runs at most once per process. It is
//   marked before it runs, so a step that fails, throws or calls back into
//   its own pass never runs a second time, and a pass called again while it
//   runs returns at once.
// - A step that fails (returns false or throws) is logged with its pass,
//   number and name; the next steps still run and the pass still ends.
// - LateInit needs the first pass finished: called before Init it runs Init
//   first; called while Init runs it follows at Init's end.
// - ForceReload needs both passes finished: asked for earlier it waits and
//   runs at the end of LateInit (several requests make one reload, which
//   re-reads the stored save when any of them asked for that).

#include <functional>
#include <string>
#include <vector>

class Global {
 public:
  // One step of a pass: its name for the log and its work, false when it failed.
  struct Step {
    std::string name;
    std::function<bool()> run;
  };
  struct Sequence {
    std::vector<Step> init;
    std::vector<Step> lateInit;
    // A reload that re-reads the stored save runs these before the owners.
    std::vector<Step> reloadSave;
    // Every owner of saved state reading its sections again.
    std::vector<Step> reloadOwners;
  };

  // The program's steps; refused (logged) once a pass has begun.
  static void Install(Sequence sequence);

  static void Init();
  static void LateInit();
  // Every saved-state owner reads its state again; with reloadSave the save
  // store first re-reads the stored save.
  static void ForceReload(bool reloadSave);

  // True exactly while the active scene is "Loader" (the whole name,
  // case-sensitive): the start-up loader's own pauses and focus changes are
  // not the player's.
  static bool PauseEventSuppressed();

  static bool initDone();
  static bool lateInitDone();
  // A reload asked for before the passes finished is waiting.
  static bool reloadPending();

  // The developer overlays draw their controls; off when the process starts.
  static bool debugGUIEnabled();
  static void SetDebugGUIEnabled(bool enabled);
};
