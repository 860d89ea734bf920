/*
 * Drives the popup stack with plain game objects, with no templates registered, to show when it
 * follows closings, how it clears and how it is reached as a service. Init is what connects it:
 * before that call a closing goes unnoticed and there is no current service.
 */
#include "menu/popups/popup_manager.h"

#include <gtest/gtest.h>

#include "core/i_popup_service.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

using PopupManagerTest = EngineTest;

TEST_F(PopupManagerTest, AClosedPopupLeavesTheStackOnceTheStackFollowsTheClosings) {
  GameObject* first = GameObject::Create("First");
  GameObject* second = GameObject::Create("Second");
  PopupManager::Push(*first);
  PopupManager::Push(*second);
  PopupManager::PopupClosedEvent.Fire(first);
  EXPECT_EQ(PopupManager::Count(), 2) << "not followed before Init";

  PopupManager::Init();
  // A second Init must not subscribe again, or each closing would be handled twice.
  PopupManager::Init();
  PopupManager::PopupClosedEvent.Fire(first);
  EXPECT_EQ(PopupManager::Count(), 1);
  EXPECT_EQ(PopupManager::PopupClosedEvent.SubscriberCount(), 1u) << "followed once";

  // Destroyed without the closing event, so the stack has to notice by itself that the object is
  // gone.
  engine::Destroy(second);
  EXPECT_FALSE(PopupManager::HasActivePopups()) << "a destroyed popup is not open";
}

TEST_F(PopupManagerTest, ClearingClosesEveryOpenPopup) {
  GameObject* popup = GameObject::Create("Popup");
  PopupManager::Push(*popup);
  // A Ref turns null once its object is destroyed, which the plain pointer could not show.
  engine::Ref<GameObject> held(popup);
  PopupManager::ClearAll();
  EXPECT_FALSE(held);
  EXPECT_EQ(PopupManager::Count(), 0);
}

// The folders below the menus reach the same stack once it is set up.
TEST_F(PopupManagerTest, TheStackServesTheFoldersBelowOnceItIsSetUp) {
  EXPECT_EQ(IPopupService::Current(), nullptr);
  PopupManager::Init();
  IPopupService* popups = IPopupService::Current();
  ASSERT_NE(popups, nullptr);
  GameObject* popup = GameObject::Create("Popup");
  PopupManager::Push(*popup);
  EXPECT_TRUE(popups->HasActivePopups());
  popups->ClearAll();
  EXPECT_FALSE(popups->HasActivePopups());
  EXPECT_EQ(PopupManager::Count(), 0);
  EXPECT_EQ(popups->GetCleanPopup(), nullptr) << "no templates: nothing to open";
  // The reset also takes the service away, so the next test starts from none.
  engine::Engine::Reset();
  EXPECT_EQ(IPopupService::Current(), nullptr);
}

}  // namespace
