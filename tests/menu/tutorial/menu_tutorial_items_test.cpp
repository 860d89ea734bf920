/*
 * Checks which tutorial hint objects are active for a given saved tutorial text. The fixture puts
 * an inactive object behind each hint reference. A test then writes a text to the save manager,
 * has the tutorial manager load it, and reads the active hints back as a set of names. One test
 * calls the refresh by hand over a table of texts, the other lets an engine frame and tutorial
 * events bring it about.
 */
#include "menu/tutorial/menu_tutorial_items.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/game_data.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "menu/tutorial/tutorial_manager.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

class MenuTutorialItemsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameData::SetInstance(career_test::MakeCareer(1));
    SaveManager::Create();
    RaceManager::Create();
    TutorialManager::Create();
    GameObject* object = GameObject::Create("TutorialItems");
    items = object->AddComponent<MenuTutorialItems>();
    // The field is a pointer into the component, so the assignment in this loop sets the
    // component's own reference although Fields() returns a temporary list.
    for (auto& [name, field] : Fields()) {
      GameObject* hint = GameObject::Create(name);
      hint->SetActive(false);
      *field = hint;
    }
  }
  std::vector<std::pair<std::string, engine::Ref<GameObject>*>> Fields() {
    return {{"dealerGoBack", &items->dealerGoBack},   {"dealerCarSwitch", &items->dealerCarSwitch},
            {"dealerColorSwitch", &items->dealerColorSwitch}, {"dealerBuy", &items->dealerBuy},
            {"goMap", &items->goMap},                 {"goRace", &items->goRace},
            {"raceCosts", &items->raceCosts},         {"getMoneyForUpgrades", &items->getMoneyForUpgrades},
            {"goUpgrades", &items->goUpgrades},       {"mapBack", &items->mapBack}};
  }
  std::set<std::string> Shown() {
    std::set<std::string> shown;
    for (auto& [name, field] : Fields())
      if ((*field)->activeSelf()) shown.insert(name);
    return shown;
  }
  static void Load(const std::string& saved) {
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, saved);
    TutorialManager::Instance().Load();
  }
  MenuTutorialItems* items = nullptr;
};

TEST_F(MenuTutorialItemsTest, ShowsTheHintsOfTheStep) {
  using Names = std::set<std::string>;
  const struct {
    const char* saved;
    Names shown;
  } cases[] = {
      {"5.0.0.0.0", {}},
      {"40.0.0.0.0", {}},
      {"50.0.0.0.0", {"dealerGoBack", "goMap", "goRace"}},
      {"51.0.0.0.0", {"dealerGoBack", "goMap", "goRace"}},
      {"62.0.0.0.0", {"goMap", "goRace"}},
      {"91.0.0.0.0", {"goMap", "goRace"}},
      {"81.0.0.0.0", {"goMap"}},
      {"84.0.0.0.0", {}},
      // The upgrades explained hold the map's hints back.
      {"50.20.0.0.0", {"goUpgrades", "mapBack"}},
      {"100.0.0.0.0", {}},
      {"100.25.0.0.0", {}},
  };
  for (const auto& c : cases) {
    // Setting the hints again for each row also wipes what the row before left. mapBack alone
    // starts hidden, so the 50.20 row proves that the refresh can show it.
    SCOPED_TRACE(c.saved);
    // Every hint the refresh switches starts shown: it must hide them.
    for (auto& [name, field] : Fields()) (*field)->SetActive(name != "mapBack");
    Load(c.saved);
    items->Refresh();
    Names expected = c.shown;
    EXPECT_EQ(Shown(), expected);
  }
}

TEST_F(MenuTutorialItemsTest, FollowsEveryStepChangeAndTheRaceStart) {
  Load("50.0.0.0.0");
  engine::Engine::Step();
  EXPECT_EQ(Shown(), (std::set<std::string>{"dealerGoBack", "goMap", "goRace"})) << "refreshed on its first frame";
  items->SetForRaceWillStart();
  EXPECT_EQ(Shown(), (std::set<std::string>{"dealerGoBack", "goMap", "raceCosts"}));
  // A won zone race moves the main step from 50 to 52. The set expected next has lost both
  // dealerGoBack and raceCosts, and goRace is back.
  TutorialManager::Instance().TutorialEventCompleted(TutorialEvent::ZoneRaceWon);
  EXPECT_EQ(Shown(), (std::set<std::string>{"goMap", "goRace"})) << "the step change refreshes the hints";
  // The upgrade step's change is announced too.
  Load("100.20.0.0.0");
  items->Refresh();
  // Upgrade step 20 becomes 25 while the main step stays at 100. The table above expects no hints
  // for 100.25.
  TutorialManager::Instance().TutorialEventCompleted(TutorialEvent::UpgradeChanged);
  EXPECT_EQ(Shown(), std::set<std::string>{});
}

}  // namespace
