/*
 * Runs one frame as a fixed sequence of static calls into the other modules, with Run repeating
 * it. BeginFrame can refuse a step, and then nothing here moves, not even the clock. The order
 * carries the meaning, as later phases work on what earlier ones left behind.
 */
#include "engine/engine.h"

#include "engine/animation/animation.h"
#include "engine/animation/tweens.h"
#include "engine/assets/scene_manager.h"
#include "engine/audio/audio_frame.h"
#include "engine/input/gui.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras.h"
#include "engine/render/presentation.h"
#include "engine/world/time.h"
#include "engine/world/timed_calls.h"
#include "engine/world/routine.h"
#include "engine/world/world.h"

namespace engine {

void Engine::Step(float unscaledDt) {
  if (!BeginFrame()) return;
  Time::BeginFrame(unscaledDt);
  RunOutsideEvents();          // 0
  Input::BeginFrame();         // 1
  World::RunStarts();          // 2
  World::RunUpdates();         // 3
  Tweens::Update(TweenPhase::Normal);
  Animations::Update();        // clip players and animators, after the normal tweens
  TimedCalls::FireDue();       // 4
  Routines::ResumeDue();       // 5
  World::RunLateUpdates();     // 6
  Tweens::Update(TweenPhase::Late);
  Physics::RunTriggerPass();
  AudioFrame::Advance();       // end of 6: audio time, particles, text layout
  Presentation::Advance();
  Cameras::RunPreRender();     // 7
  // The OnGUI hooks run between BeginPass and EndPass, since controls called outside a pass are
  // not recorded.
  GUI::BeginPass();
  World::RunGUI();
  GUI::EndPass();
  World::FlushDestroyed();     // 8
  SceneManager::EndOfFrame();
  EndFrame();
}

void Engine::Run(int frames, float dt) {
  // The quit check comes before each step, so a quit ends the run early.
  for (int i = 0; i < frames && !HasQuit(); ++i) Step(dt);
}

}  // namespace engine
