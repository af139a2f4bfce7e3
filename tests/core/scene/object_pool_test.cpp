#include "core/scene/object_pool.hpp"

#include <algorithm>
#include <array>

#include "engine/scene/scene.hpp"
#include "support/scene_test.hpp"

namespace game {
namespace {

using engine::SceneTest;

class Spark final : public Component, public IObjectPoolElement {
 public:
  void InitSet() override { ++made; }
  void Start() { SetUsable(false); }
  void Finish() { SetUsable(true); }

  static inline int made = 0;
};

Spark& BuildSpark(Node& parent) { return parent.AddChild("spark").Add<Spark>(); }

class ObjectPoolTest : public SceneTest {
 protected:
  ObjectPoolTest() { Spark::made = 0; }

  Node& parent_ = engine::Scene::Root().AddChild("sparks");
};

TEST_F(ObjectPoolTest, AnIdleElementIsHandedOutAgainAndOnlyABusyPoolGrows) {
  ObjectPool<Spark> pool(BuildSpark, parent_);
  Spark& first = pool.GetEntity();
  EXPECT_EQ(Spark::made, 1);
  EXPECT_EQ(&pool.GetEntity(), &first) << "the pool does not mark what it hands out";

  first.Start();
  Spark& second = pool.GetEntity();
  second.Start();
  EXPECT_NE(&second, &first);
  first.Finish();
  EXPECT_EQ(&pool.GetEntity(), &first);
  EXPECT_EQ(pool.EntityList().size(), 2);
  EXPECT_EQ(parent_.ChildCount(), 2);
}

// A pool that searched its list, from whichever end or in whatever order, would always prefer the
// same one of two idle elements. This one hands out the one that finished last, wherever it lies
// among the busy ones, so it never has to look at them.
TEST_F(ObjectPoolTest, AmongManyBusyElementsTheLastToFinishComesBackAtOnce) {
  constexpr int kCount = 5000;
  ObjectPool<Spark> pool(BuildSpark, parent_, kCount);
  std::vector<Spark*> sparks;
  for (const Ref<Spark>& spark : pool.EntityList()) sparks.push_back(spark.Get());
  for (Spark* spark : sparks) spark->Start();

  // The first, one in the middle and the last, finished in each order in turn.
  std::array order{0, kCount / 2, kCount - 1};
  do {
    for (const int index : order) sparks[index]->Finish();
    for (auto index = order.rbegin(); index != order.rend(); ++index) {
      Spark& handedOut = pool.GetEntity();
      EXPECT_EQ(&handedOut, sparks[*index])
          << "finished " << order[0] << ", " << order[1] << ", " << order[2];
      handedOut.Start();
    }
  } while (std::ranges::next_permutation(order).found);
  pool.GetEntity();
  EXPECT_EQ(Spark::made, kCount + 1);
}

TEST_F(ObjectPoolTest, AnElementOrAPoolThatIsGoneLeavesNothingBehind) {
  auto pool = std::make_unique<ObjectPool<Spark>>(BuildSpark, parent_, 2);
  Spark& kept = *pool->EntityList()[0];
  pool->EntityList()[1]->GetNode().Destroy();
  Frames(1);
  EXPECT_EQ(&pool->GetEntity(), &kept);
  kept.Start();
  EXPECT_NE(&pool->GetEntity(), &kept);

  pool.reset();
  kept.Finish();
  kept.Start();
}

}  // namespace
}  // namespace game
