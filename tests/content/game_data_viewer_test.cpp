/*
 * Checks that a component's shared pointer keeps the old game data alive after the global instance
 * is swapped, and that the data is freed once the viewer takes the new instance.
 */
#include "content/game_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/game_data_viewer.h"
#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

namespace {

class GameDataViewerTest : public EngineTest {};

TEST_F(GameDataViewerTest, AViewerKeepsTheRecordItShowsThroughAReload) {
  auto first = std::make_shared<GameData>();
  first->opponentNames.names = {"Vic"};
  GameData::SetInstance(first);
  auto* viewer = engine::GameObject::Create("Viewer")->AddComponent<GameDataViewer>();
  viewer->data = GameData::instance();
  std::weak_ptr<GameData> watch = first;
  // Leaves the viewer as the test's only remaining holder after the swap.
  first.reset();

  GameData::SetInstance(std::make_shared<GameData>());  // what a reload does
  ASSERT_FALSE(watch.expired());
  ASSERT_NE(viewer->data, nullptr);
  EXPECT_EQ(viewer->data->opponentNames.names.front(), "Vic");

  viewer->data = GameData::instance();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
