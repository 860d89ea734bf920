#include "menu/popups/popup_manager.h"

#include <gtest/gtest.h>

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
  PopupManager::Init();
  PopupManager::PopupClosedEvent.Fire(first);
  EXPECT_EQ(PopupManager::Count(), 1);
  EXPECT_EQ(PopupManager::PopupClosedEvent.SubscriberCount(), 1u) << "followed once";

  engine::Destroy(second);
  EXPECT_FALSE(PopupManager::HasActivePopups()) << "a destroyed popup is not open";
}

TEST_F(PopupManagerTest, ClearingClosesEveryOpenPopup) {
  GameObject* popup = GameObject::Create("Popup");
  PopupManager::Push(*popup);
  engine::Ref<GameObject> held(popup);
  PopupManager::ClearAll();
  EXPECT_FALSE(held);
  EXPECT_EQ(PopupManager::Count(), 0);
}

}  // namespace
