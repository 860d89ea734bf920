/*
 * Exercises two pools of components: Pool hands out a given set of items, while InstancePool makes
 * items from templates when none is idle. In both, poolItems holds the idle items, so taking one
 * lowers Size() and moves the later ones down an index. An item finds its way back through
 * ownerPool, which Init sets; a Pool therefore needs its items, and an InstancePool its templates,
 * before Init runs.
 */
#include "core/pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/instance_pool.h"
#include "core/pool_item.h"
#include "engine/world/game_object.h"
#include "engine/world/random.h"
#include "engine/assets/resources.h"
#include "support/engine_fixture.h"

using engine::GameObject;

namespace {

// Counts its own calls, so a test can tell a dropped Fade from one that ran and see that a return
// to the pool resets the item just once.
class Chip : public PoolItem {
  CALLABLE_METHODS(Chip, PoolItem, Fade)
  void Fade() { ++fades; }
  void ResetItem() override { ++resets; }
  int fades = 0;
  int resets = 0;
};

class OtherItem : public PoolItem {};

Chip* MakeChip(const std::string& name) { return GameObject::Create(name)->AddComponent<Chip>(); }

class PoolTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    pool = GameObject::Create("Pool")->AddComponent<Pool>();
    // The items go in before Init, which gives them their owner. itemHolder stays unset, so that
    // Init has to fall back on the pool's own transform.
    for (const char* name : {"A", "B", "C"}) pool->poolItems.emplace_back(MakeChip(name));
    pool->Init(3);
  }
  Pool* pool = nullptr;
};

TEST_F(PoolTest, InitDefaultsTheHolderAndGivesEveryItemItsOwner) {
  EXPECT_EQ(pool->itemHolder.Get(), &pool->transform());
  for (const auto& item : pool->poolItems) EXPECT_EQ(item->ownerPool.Get(), pool);
  EXPECT_EQ(pool->Size(), 3);
}

TEST_F(PoolTest, ItemsAreTakenByIndexAndAnIndexAtTheCountGivesNothing) {
  // With three items the valid indices are 0 to 2; an index of 3 gives null and takes nothing out.
  EXPECT_EQ(pool->GetItem(3), nullptr);
  EXPECT_EQ(pool->PeekItem(3), nullptr);
  EXPECT_EQ(pool->Size(), 3);
  EXPECT_EQ(pool->PeekItem<Chip>(1)->name(), "B");
  EXPECT_EQ(pool->Size(), 3);
  // Taking B out of A, B, C leaves A, C, so index 1 then means C.
  Chip* b = pool->GetItem<Chip>(1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->name(), "B");
  EXPECT_EQ(pool->Size(), 2);
  EXPECT_EQ(pool->PeekItem(1)->name(), "C");
}

TEST_F(PoolTest, RemoveDropsPendingCallsAndReturnsTheItemToTheEndOfThePool) {
  Chip* a = pool->GetItem<Chip>(0);
  a->Invoke(METHOD_NAME(Chip, Fade), 0.5f);
  a->InvokeRepeating(METHOD_NAME(Chip, Fade), 0, 0.1f);
  a->Remove();
  EXPECT_FALSE(a->IsInvoking());
  EXPECT_EQ(a->resets, 1);
  EXPECT_EQ(a->transform().parent(), &pool->transform());
  // B and C stayed behind at 0 and 1, so the returned item lands at 2.
  EXPECT_EQ(pool->PeekItem(2), a);
  // Running on shows that both calls were really dropped, not merely hidden from IsInvoking.
  engine::Engine::Run(60);
  EXPECT_EQ(a->fades, 0);
}

TEST_F(PoolTest, RandomItemsComeFromThePoolUntilItIsEmpty) {
  engine::Random::Seed(7);
  std::vector<std::string> taken;
  while (PoolItem* item = pool->GetRandomItem()) taken.push_back(item->name());
  // The order drawn depends on the random generator; sorting leaves only the claim that each item
  // came out once.
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(taken, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(pool->Size(), 0);
}

TEST_F(PoolTest, AnItemOfAnotherTypeIsTakenButNotHandedOutAsThatType) {
  // The item leaves the pool before its type is checked: the caller gets null, yet the size falls
  // from 3 to 2.
  EXPECT_EQ(pool->GetItem<OtherItem>(0), nullptr);
  EXPECT_EQ(pool->Size(), 2);
}

class InstancePoolTest : public EngineTest {
 protected:
  // Init is left to the tests, since each needs its own number of items made in advance.
  void SetUp() override {
    EngineTest::SetUp();
    pool = GameObject::Create("InstancePool")->AddComponent<InstancePool>();
    for (int i = 0; i < 3; ++i) {
      const std::string path = "Prefabs/Test/Chip" + std::to_string(i);
      engine::Resources::RegisterTemplate(path, [i] {
        GameObject* object = GameObject::Create("Chip" + std::to_string(i));
        object->AddComponent<Chip>();
        return object;
      });
      pool->templates.push_back(engine::Resources::LoadTemplate(path));
    }
  }
  std::vector<std::string> IdleNames() const {
    std::vector<std::string> names;
    for (const auto& item : pool->poolItems) names.push_back(item->name());
    return names;
  }
  InstancePool* pool = nullptr;
};

TEST_F(InstancePoolTest, InitFillsThePoolFromTheTemplatesInTurn) {
  pool->Init(5);
  EXPECT_EQ(pool->templateCount, 3);
  EXPECT_EQ(IdleNames(), (std::vector<std::string>{"Chip0", "Chip1", "Chip2", "Chip0", "Chip1"}));
  for (const auto& item : pool->poolItems) {
    EXPECT_EQ(item->ownerPool.Get(), pool);
    EXPECT_EQ(item->transform().parent(), &pool->transform());
  }
  // Five items from three templates use indices 0, 1, 2, 0, 1, so the next one is 5 % 3 = 2.
  EXPECT_EQ(pool->nextTemplateIndex, 2);
}

TEST_F(InstancePoolTest, GetItemNeverComesBackEmptyHanded) {
  // Init without a count makes nothing. GetItem then makes Chip0 and hands it straight out, which
  // is why the size stays 0 and the later Init(2) goes on with Chip1.
  pool->Init();
  EXPECT_EQ(pool->Size(), 0);
  Chip* first = pool->GetItem<Chip>(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Chip0");
  EXPECT_EQ(pool->Size(), 0);

  pool->Init(2);
  EXPECT_EQ(IdleNames(), (std::vector<std::string>{"Chip1", "Chip2"}));
  // An index at the count means the first idle item.
  EXPECT_EQ(pool->GetItem(2)->name(), "Chip1");
  EXPECT_EQ(pool->GetRandomItem()->name(), "Chip2");
  EXPECT_EQ(pool->GetRandomItem()->name(), "Chip0") << "an empty pool makes one more";
}

TEST_F(InstancePoolTest, ATemplateWithoutAPoolItemIsRefused) {
  engine::Resources::RegisterTemplate("Prefabs/Test/Plain", [] { return GameObject::Create("Plain"); });
  // Replaces the three templates of SetUp, so the one without a PoolItem is the only choice.
  pool->templates = {engine::Resources::LoadTemplate("Prefabs/Test/Plain")};
  pool->Init();
  engine::LogCapture capture;
  EXPECT_EQ(pool->GetItem(0), nullptr);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
  // After a step the refused instance must be gone from the world, not left behind as a stray
  // object.
  engine::Engine::Step();
  EXPECT_EQ(GameObject::Find("Plain"), nullptr);
}

}  // namespace
