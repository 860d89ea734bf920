/*
 * Drives the start-up sequence with fake steps that write their names into a shared trail, then
 * compares the trail with the expected order. A test installs its steps first, because they are
 * fixed once start-up has begun, and then calls Init, LateInit and ForceReload in various orders.
 * The trail shows that the first pass comes before the late pass, that reloads wait for both, and
 * that the two passes run once per process. Engine::Reset stands for a new process and also drops
 * the installed steps.
 */
#include "core/global.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/world/log.h"
#include "support/engine_fixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

class GlobalTest : public EngineTest {
 protected:
  // A step that writes its name into the trail and succeeds.
  Global::Step Trail(const std::string& name) {
    // The name is captured by value because the step runs long after this call has returned.
    return {name, [this, name] {
              trail.push_back(name);
              return true;
            }};
  }
  // The smallest sequence that tells all four lists apart by name. Tests change single steps of it
  // before installing.
  Global::Sequence Plain() {
    Global::Sequence sequence;
    sequence.init = {Trail("i1"), Trail("i2"), Trail("i3")};
    sequence.lateInit = {Trail("l1"), Trail("l2")};
    sequence.reloadSave = {Trail("save")};
    sequence.reloadOwners = {Trail("o1"), Trail("o2")};
    return sequence;
  }

  // Tests clear it between phases, so that a later comparison covers only what ran since.
  std::vector<std::string> trail;
};

using Names = std::vector<std::string>;

TEST_F(GlobalTest, EachPassRunsItsStepsInOrderOncePerProcess) {
  Global::Install(Plain());
  EXPECT_FALSE(Global::initDone());
  Global::Init();
  EXPECT_TRUE(Global::initDone());
  EXPECT_FALSE(Global::lateInitDone());
  Global::LateInit();
  EXPECT_TRUE(Global::lateInitDone());
  // Every later scene's controller calls both again.
  Global::Init();
  Global::LateInit();
  EXPECT_EQ(trail, (Names{"i1", "i2", "i3", "l1", "l2"}));

  // A new process starts over.
  engine::Engine::Reset();
  EXPECT_FALSE(Global::initDone());
  EXPECT_FALSE(Global::lateInitDone());
  trail.clear();
  // Init without installed steps must be harmless and leave the trail empty.
  Global::Init();
  EXPECT_TRUE(trail.empty()) << "a new process has no steps until the program installs them";
}

TEST_F(GlobalTest, AFailingStepIsLoggedAndTheNextStepsStillRunOnce) {
  Global::Sequence sequence;
  // Covers the ways a step can fail: returning false, throwing a standard exception, throwing
  // something else, and holding no function at all. Ordinary steps at both ends show that the pass
  // carries on past them.
  sequence.init = {Trail("i1"),
                   {"Refuses", [this] {
                      trail.push_back("refuses");
                      return false;
                    }},
                   {"Throws", [this]() -> bool {
                      trail.push_back("throws");
                      throw std::runtime_error("no content");
                    }},
                   {"ThrowsAnything", [this]() -> bool {
                      trail.push_back("throws anything");
                      throw 7;
                    }},
                   {"Empty", nullptr},
                   Trail("i6")};
  sequence.lateInit = {{"LateThrows", []() -> bool { throw std::logic_error("late"); }}, Trail("l2")};
  Global::Install(std::move(sequence));
  LogCapture log;
  Global::Init();
  Global::LateInit();
  EXPECT_EQ(trail, (Names{"i1", "refuses", "throws", "throws anything", "i6", "l2"}));
  EXPECT_TRUE(Global::initDone());
  EXPECT_TRUE(Global::lateInitDone());
  // Step numbers in the log count from 1 and start again in the late pass. Only a standard
  // exception has a text to add after "threw".
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Init step 2 (Refuses) failed"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Init step 3 (Throws) threw: no content"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Init step 4 (ThrowsAnything) threw"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Init step 5 (Empty) failed"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "LateInit step 1 (LateThrows) threw: late"));
  // Four failures in the first pass and one in the late pass, so each is logged exactly once.
  EXPECT_EQ(log.Count(LogLevel::Error), 5u);

  trail.clear();
  Global::Init();
  Global::LateInit();
  EXPECT_TRUE(trail.empty()) << "a failed step is not tried again";
}

TEST_F(GlobalTest, AStepThatCallsBackIntoTheStartUpRunsNothingTwiceAndKeepsTheOrder) {
  Global::Sequence sequence = Plain();
  // A manager made in step 2 whose creation runs a scene controller's calls.
  sequence.init[1].run = [this] {
    // The calls made between "i2" and "i2 end" must only be remembered. If they ran on the spot,
    // l1 or save would appear between the two names.
    trail.push_back("i2");
    Global::Init();
    Global::LateInit();
    Global::ForceReload(true);
    trail.push_back("i2 end");
    return true;
  };
  // By now the first pass is finished and the late pass is running, so both nested calls must do
  // nothing. A restart here would recurse without end.
  sequence.lateInit[0].run = [this] {
    trail.push_back("l1");
    Global::Init();
    Global::LateInit();
    return true;
  };
  Global::Install(std::move(sequence));
  Global::Init();
  // The save step appears because the nested request passed true, and that flag has to survive
  // until the reload finally runs.
  EXPECT_EQ(trail, (Names{"i1", "i2", "i2 end", "i3", "l1", "l2", "save", "o1", "o2"}))
      << "the late pass follows the first, the reload follows both";
  EXPECT_TRUE(Global::lateInitDone());
}

TEST_F(GlobalTest, LateInitBeforeInitRunsTheFirstPassFirst) {
  Global::Install(Plain());
  Global::LateInit();
  EXPECT_EQ(trail, (Names{"i1", "i2", "i3", "l1", "l2"}));
}

TEST_F(GlobalTest, AReloadWaitsUntilTheLatePassHasRun) {
  Global::Install(Plain());
  Global::ForceReload(false);
  EXPECT_TRUE(Global::reloadPending());
  Global::Init();
  Global::ForceReload(true);
  // A later request with false must not cancel the earlier true: the flags of waiting requests are
  // combined, not overwritten.
  Global::ForceReload(false);
  EXPECT_EQ(trail, (Names{"i1", "i2", "i3"}));
  Global::LateInit();
  EXPECT_FALSE(Global::reloadPending());
  EXPECT_EQ(trail, (Names{"i1", "i2", "i3", "l1", "l2", "save", "o1", "o2"}))
      << "three requests make one reload that re-reads the save";
}

TEST_F(GlobalTest, AReloadReadsTheStoredSaveOnlyWhenAskedTo) {
  Global::Install(Plain());
  Global::LateInit();
  trail.clear();
  Global::ForceReload(false);
  EXPECT_EQ(trail, (Names{"o1", "o2"}));
  trail.clear();
  Global::ForceReload(true);
  EXPECT_EQ(trail, (Names{"save", "o1", "o2"}));
  trail.clear();
  Global::ForceReload(true);
  EXPECT_EQ(trail, (Names{"save", "o1", "o2"})) << "every reload runs, unlike the passes";
}

TEST_F(GlobalTest, AReloadAskedForByAReloadStepFollowsItAndCannotLoopForever) {
  Global::Sequence sequence = Plain();
  sequence.reloadOwners = {{"AsksOnce", [this] {
                              trail.push_back("asks");
                              // The size is 1 only on the first run after the clear. On the second
                              // run the trail already holds "asks", "asked", "save" and "asks", so
                              // no further request is made.
                              if (trail.size() == 1) Global::ForceReload(true);
                              trail.push_back("asked");
                              return true;
                            }}};
  Global::Install(std::move(sequence));
  Global::LateInit();
  trail.clear();
  Global::ForceReload(false);
  // "asked" comes before "save", so the nested request waits for the running reload to end instead
  // of starting inside it.
  EXPECT_EQ(trail, (Names{"asks", "asked", "save", "asks", "asked"}));

  Global::Sequence always;
  // The reset is needed because start-up has already begun above and a second Install would be
  // refused.
  engine::Engine::Reset();
  int runs = 0;
  always.reloadOwners = {{"AlwaysAsks", [&runs] {
                            ++runs;
                            Global::ForceReload(false);
                            return true;
                          }}};
  Global::Install(std::move(always));
  Global::LateInit();
  LogCapture log;
  Global::ForceReload(false);
  // The reload runs five times in all, the first included. The request still waiting then is
  // dropped with an error, so nothing stays pending.
  EXPECT_EQ(runs, 5);
  EXPECT_FALSE(Global::reloadPending());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "keeps asking for itself"));
}

TEST_F(GlobalTest, TheStepsCannotChangeOnceStartUpHasBegun) {
  Global::Install(Plain());
  Global::Init();
  LogCapture log;
  Global::Sequence other;
  other.lateInit = {Trail("other")};
  Global::Install(std::move(other));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot change"));
  Global::LateInit();
  // The late pass had not run when the second Install came, yet the original late steps still run:
  // Init alone closes the sequence.
  EXPECT_EQ(trail.back(), "l2");
}

TEST_F(GlobalTest, TheDeveloperSwitchIsOffInANewProcess) {
  EXPECT_FALSE(Global::debugGUIEnabled());
  Global::SetDebugGUIEnabled(true);
  EXPECT_TRUE(Global::debugGUIEnabled());
  engine::Engine::Reset();
  EXPECT_FALSE(Global::debugGUIEnabled());
}

}  // namespace
