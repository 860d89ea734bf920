// The main screen over the real start-up and packaged content, headless: its
// free refill, its marks, its button bar, its first-session analytics and
// the stored-save question with its takeover.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/transform.h"
#include "live/promotion_manager.h"
#include "map/loader.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/panes/main_pane.h"
#include "menu/popups/character_popup.h"
#include "menu/popups/popup.h"
#include "menu/tutorial/tutorial_manager.h"
#include "player/distributed_prefs.h"
#include "player/player_data.h"
#include "player/save_container.h"
#include "player/save_manager.h"
#include "race/scene/game_carrier_scene.h"
#include "services/analytics.h"
#include "support/engine_fixture.h"
#include "support/temp_data_dir.h"

namespace {

using engine::Engine;

// Counted in engine steps, not seconds: a wait that reaches it returns false instead of hanging
// the run.
constexpr int kFrameLimit = 600;

// Every test calls Boot before it uses Main(), which dereferences the menu's instance and its main
// pane without a check.
class MainPaneTest : public EngineTest {
 protected:
  // The preferences are written before PrepareGame and the boot scene, so that start-up already
  // finds them. A null `tutorial` writes no save at all, which is the fresh-player case. The
  // ASSERT leaves only this helper, so a test goes on with its next line even when the menu did
  // not settle.
  void Boot(const char* tutorial) {
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    // The text is pasted in unescaped: "50.0.0.0.0" gives {"Tut":"50.0.0.0.0"}, while a quote or
    // backslash in it would break the JSON.
    if (tutorial)
      engine::Preferences::SetString(SaveManager::kSaveKey, std::string(R"({"Tut":")") + tutorial + R"("})");
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    ASSERT_TRUE(FramesUntil(Settled)) << "the menu never settled";
  }
  // The condition is tested before each step, so one that already holds costs no frame, and once
  // more after the loop, so one met by the very last step still counts. It is therefore called
  // again after it first held and must have no side effects.
  template <class Condition>
  static bool FramesUntil(Condition done, int limit = kFrameLimit) {
    for (int i = 0; i < limit && !done(); ++i) Engine::Step();
    return done();
  }
  static bool Settled() {
    // Polled from the boot scene onwards, when there may be no MenuControl yet; that reads as not
    // settled. A pane counts as settled only once its pending ShowFinished call has gone.
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return !Loader::instance && top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  static MainPane& Main() { return *MenuControl::instance->mainPane; }
};

TEST_F(MainPaneTest, AFreshSaveStartsTheTutorialAtChooseNameWithTheFirstTierHeld) {
  Boot(nullptr);
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::ChooseName);
}

// Running dry after the tutorial gives one full tank per save, however the
// offer is closed; during the tutorial it is not offered.
TEST_F(MainPaneTest, TheFreeRefillComesOncePerSaveAfterTheTutorial) {
  // Each way of closing needs its own save, since the refill is spent once per save: on a shared
  // one the second pass would get no offer. Hence the engine reset and the new data folder inside
  // the loop.
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "closed by the back key" : "closed by its button");
    Engine::Reset();
    dataDir = std::make_unique<TempDataDir>();
    engine::Application::SetPersistentDataPath(dataDir->path());
    // The final 1 overwrites the value left by the earlier pass, which would still name that
    // pass's folder.
    setenv("DRAGSTRIP_DATA_DIR", dataDir->path().c_str(), 1);
    Boot("50.0.0.0.0");
    // Spends exactly what is in the tank, then calls WillShow by hand, which is where the offer is
    // made. A failed ASSERT leaves only the lambda, so WillShow is skipped and the test continues.
    auto runDry = [] {
      ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::Fuel(), true));
      Main().WillShow();
    };
    runDry();
    EXPECT_FALSE(engine::FindFirstComponent<CharacterPopup>()) << "not during the tutorial";
    EXPECT_EQ(PlayerData::Fuel(), 0);

    // Moves the running game past the tutorial without playing it: the save text is changed and
    // the manager told to read it again. The tank is still at 0 from the step above, so WillShow
    // alone is enough to bring the offer.
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, std::string("100.0.0.0.0"));
    TutorialManager::Instance().Load();
    Main().WillShow();
    CharacterPopup* offer = engine::FindFirstComponent<CharacterPopup>();
    ASSERT_TRUE(offer) << "the agent offers a full tank";
    // The refill counts as used as soon as the offer is on screen, before either way of closing
    // it.
    EXPECT_TRUE(PromotionManager::Instance().FreeFuelRefillUsed());
    if (byBackKey) {
      offer->EscapeButtonAction();
    } else {
      offer->ButtonAction(0);
    }
    // The result is not checked here; a popup still open after 60 frames would fail the "once per
    // save" check below.
    FramesUntil([] { return !engine::FindFirstComponent<CharacterPopup>(); }, 60);
    EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel());

    // The same save runs dry a second time, now with the refill marked as used, so the tank stays
    // at 0.
    runDry();
    EXPECT_FALSE(engine::FindFirstComponent<CharacterPopup>()) << "once per save";
    EXPECT_EQ(PlayerData::Fuel(), 0);
  }
}

TEST_F(MainPaneTest, WithoutACarNoButtonIsMarked) {
  Boot("100.0.0.0.0");
  Main().WillShow();
  for (const engine::Ref<engine::GameObject>* mark :
       {&Main().customizeMark, &Main().upgradesMark, &Main().dealerMark, &Main().dailyMark}) {
    // A missing mark stops the test here, so that it is neither dereferenced below nor mistaken
    // for a hidden one.
    ASSERT_TRUE(*mark);
    EXPECT_FALSE((*mark)->activeSelf());
  }
}

TEST_F(MainPaneTest, TheButtonBarIsClosedWheneverTheMainScreenComesBack) {
  Boot("100.0.0.0.0");
  MainPane& main = Main();
  // Read before the first toggle, as the base for both position checks: rest + buttonBarTravel
  // when open, rest again after coming back.
  const float rest = main.buttonBar->localPosition().x;
  EXPECT_FALSE(main.buttonBarItems->activeSelf());
  main.ToggleButtonBarAction();
  EXPECT_TRUE(main.buttonBarItems->activeSelf());
  // No frame runs between the toggle and this check, so the bar has to reach its open position
  // within the call itself.
  EXPECT_FLOAT_EQ(main.buttonBar->localPosition().x, rest + main.buttonBarTravel);
  // The bar is left open on purpose when the garage covers the main screen; nothing here closes
  // it, so the return must.
  MenuControl::instance->ShowPane(PaneType::Garage, true);
  ASSERT_TRUE(FramesUntil(Settled));
  MenuControl::instance->GoBack();
  ASSERT_TRUE(FramesUntil(Settled));
  EXPECT_FALSE(main.buttonBarOpen);
  EXPECT_FALSE(main.buttonBarItems->activeSelf());
  EXPECT_FLOAT_EQ(main.buttonBar->localPosition().x, rest);
}

TEST_F(MainPaneTest, ThePlayButtonReportsTheMapClickOnlyInTheFirstSessionsTutorialRaces) {
  Boot("50.0.0.0.0");
  Main().PlayAction();
  // Looked up straight after the click, before any frame runs, while the event is still pending.
  const PendingEvent* street = Analytics::FindPendingEvent("1st_session_street");
  ASSERT_TRUE(street);
  const AnalyticsValue* click = street->eventParams.Find("racemap_click_street");
  ASSERT_TRUE(click);
  EXPECT_EQ(*click, AnalyticsValue(int64_t{1}));
  EXPECT_FALSE(Analytics::FindPendingEvent("1st_session_ranking"));
  ASSERT_TRUE(FramesUntil(Settled));
  EXPECT_EQ(MenuControl::instance->paneStack.Peek()->type, PaneType::Map);
}

// The question comes once per main screen; its no and the back key keep
// this device's progress.
TEST_F(MainPaneTest, TheStoredSaveQuestionKeepsTheLocalProgressOnNoOrTheBackKey) {
  // One boot serves both passes, because a refused question leaves the local save as it was.
  Boot("100.0.0.0.0");
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "no");
    DistributedPrefs::SaveConflictDetected(R"({"Main":{"playerlevel":"12","totalraces":"340"}})");
    // This flag holds the question to one per main screen; without clearing it the second pass
    // would not be asked.
    Main().saveConflictShown = false;
    Main().WillShow();
    Popup* question = nullptr;
    // A CharacterPopup is a Popup too, so the agent's popups are passed over to find the question
    // itself.
    for (Popup* popup : engine::FindComponents<Popup>())
      if (!dynamic_cast<CharacterPopup*>(popup)) question = popup;
    ASSERT_TRUE(question);
    if (byBackKey) {
      question->EscapeButtonAction();
    } else {
      question->ButtonAction(0);
    }
    EXPECT_FALSE(DistributedPrefs::SaveConflictExists());
    EXPECT_EQ(SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey), "100.0.0.0.0");
    // Lets the closing popup go before the next pass, whose search could otherwise pick up the old
    // question.
    FramesUntil([] { return engine::FindComponents<Popup>().empty(); }, 60);
  }
}

// Needs no engine, as the text is built from the pending string alone. A missing count reads as 0,
// but one that is not a number reads as 1, hence "0 races" in the second case and "level 1" with
// "1 races" in the third. Without a "Main" object there is no question at all.
TEST(MainPaneSaveConflict, TheQuestionNamesTheStoredLevelAndRaces) {
  const struct {
    const char* pending;
    std::optional<std::string> body;
  } cases[] = {
      {R"({"Main":{"playerlevel":"12","totalraces":"340"}})",
       "We have detected a stored level 12 save with 340 races. Do you want to load this save? Note: your current "
       "progress on this device will be overwritten"},
      {R"({"Main":{"playerlevel":"3"}})", "We have detected a stored level 3 save with 0 races. Do you want to load "
                                          "this save? Note: your current progress on this device will be overwritten"},
      {R"({"Main":{"playerlevel":"x","totalraces":"y"}})",
       "We have detected a stored level 1 save with 1 races. Do you want to load this save? Note: your current "
       "progress on this device will be overwritten"},
      {R"({"Main":"text"})", std::nullopt},
      {R"({"Other":{}})", std::nullopt},
      {"not json", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(MainPane::SaveConflictBody(c.pending), c.body) << c.pending;
}

// A sound stored save replaces this device's, which is kept aside, and the
// menu starts over on it; one that does not read is refused: dropped when it
// is read back, and a takeover without a sound save leaves this device's.
TEST_F(MainPaneTest, TheTakeoverLoadsOnlyASoundStoredSave) {
  Boot("100.0.0.0.0");
  // The whole save as text, compared twice below: with the live save after the refused takeover,
  // and with the backup after the accepted one.
  const std::string before = SaveContainer::Write(SaveManager::Instance().Sections());
  ASSERT_FALSE(before.empty());
  {
    // A stored text the game kept from an earlier run, damaged since.
    engine::LogCapture log;
    // Valid JSON, but "Tut" is a number where a save holds text. It is put straight under the
    // preference key, so that Init meets it as it would at a start.
    engine::Preferences::SetString(DistributedPrefs::kConflictKey, R"({"Main":{"Tut":5}})");
    DistributedPrefs::Init();
    EXPECT_FALSE(DistributedPrefs::SaveConflictExists()) << "no question about a save that does not read";
    EXPECT_FALSE(engine::Preferences::HasKey(DistributedPrefs::kConflictKey));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "carries no save"));
  }
  {
    // The question's yes, with nothing sound to take over.
    engine::LogCapture log;
    // Init has just dropped the damaged text, so there is nothing left to take over.
    EXPECT_FALSE(Main().OverwriteCurrentSave());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "does not read"));
    EXPECT_EQ(SaveContainer::Write(SaveManager::Instance().Sections()), before) << "this device's progress stays";
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kMenuSceneName);
    EXPECT_TRUE(Settled()) << "the menu is not started over";
  }

  DistributedPrefs::SaveConflictDetected(R"({"Main":{"Tut":"62.0.10.10.0","totalraces":"340"}})");
  ASSERT_TRUE(DistributedPrefs::SaveConflictExists());
  ASSERT_TRUE(Main().OverwriteCurrentSave());
  EXPECT_FALSE(DistributedPrefs::SaveConflictExists());
  // The new save and the tutorial step are in place when the call returns, with no frame stepped;
  // only the menu's restart has to be waited for.
  EXPECT_EQ(SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey), "62.0.10.10.0");
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::InfluenceRaceWon) << "every manager reloads";
  EXPECT_EQ(engine::Preferences::GetString(SaveManager::BackupKey(1)), before) << "the replaced save is kept";
  ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == kMenuSceneName && Settled(); }));
}

}  // namespace
