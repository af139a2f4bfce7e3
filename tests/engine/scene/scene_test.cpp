/*
 * Checks the order in which components are created, enabled, updated and destroyed, and then
 * handles, layout, events and static state. The recording components append their node's name and
 * the call to a shared list, which the tests compare with the expected sequence after running
 * frames. Destroy() takes effect at the end of a frame, so a destroyed node can still update once.
 */
#include "support/scene_test.hpp"

#include <gmock/gmock.h>

#include "engine/scene/creation.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

class Recorder : public Component {
 public:
  // Must be set before the first callback, since Note() writes through it.
  Calls* calls = nullptr;

 private:
  void Note(const char* call) { calls->push_back(GetNode().Name() + " " + call); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

/// Notes its late updates, and its updates too when `early` is set.
class Ticker : public Component {
 public:
  Calls* calls = nullptr;

 protected:
  void Note(const char* call) { calls->push_back(GetNode().Name() + " " + call); }
  void OnLateUpdate() override { Note("late"); }
};

// Kept apart from Ticker so that a plain Ticker, such as b below, adds no update to the list.
class EarlyTicker : public Ticker {
  void OnUpdate() override { Note("update"); }
};

TEST_F(SceneTest, HiddenNodesAreCreatedButStartOnlyOnceShown) {
  Calls calls;
  Node& hidden = Scene::Root().AddChild("b").SetActive(false);
  {
    // Holds back the callbacks until the block ends; otherwise OnCreate would run inside Add,
    // before `calls` is set.
    const Creation creation;
    Scene::Root().AddChild("a").Add<Recorder>().calls = &calls;
    hidden.Add<Recorder>().calls = &calls;
  }
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("a create", "b create", "a enable", "a first", "a update"));

  calls.clear();
  Scene::Root().Find("a")->Destroy();
  hidden.SetActive(true);
  Frames(2);
  // SetActive enables b at once, before the frames. In the first frame a still updates, then is
  // disabled and destroyed; the last entry is the second frame.
  EXPECT_THAT(calls, ElementsAre("b enable", "b first", "a update", "b update", "a disable",
                                 "a destroy", "b update"));
}

TEST_F(SceneTest, UpdatesKeepTheOrderInWhichComponentsBecameLive) {
  Calls calls;
  Node& a = Scene::Root().AddChild("a");
  a.Add<EarlyTicker>().calls = &calls;
  Scene::Root().AddChild("b").Add<Ticker>().calls = &calls;
  Scene::Root().AddChild("c").Add<EarlyTicker>().calls = &calls;
  Frames(1);
  const Calls inOrder{"a update", "c update", "a late", "b late", "c late"};
  EXPECT_EQ(calls, inOrder);

  // Shown again before the next frame, it keeps its place; hidden through a frame, it goes last.
  calls.clear();
  a.SetActive(false).SetActive(true);
  Frames(1);
  EXPECT_EQ(calls, inOrder);

  calls.clear();
  a.SetActive(false);
  Frames(1);
  a.SetActive(true);
  Frames(1);
  // The first three entries are the frame without a; in the next frame a comes last in both
  // rounds.
  EXPECT_THAT(calls, ElementsAre("c update", "b late", "c late", "c update", "a update", "b late",
                                 "c late", "a late"));
}

TEST_F(SceneTest, HandlesDieWithTheirNodeEvenWhenTheSlotIsReused) {
  const Ref<Node> parent = Scene::Root().AddChild();
  const Ref<Node> child = parent->AddChild();
  child->Destroy();
  parent->Destroy();
  EXPECT_TRUE(child);
  Frames(1);
  // Two new nodes, which may take over the slots just freed; the old handles must not come alive
  // with them.
  Scene::Root().AddChild().AddChild();

  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  Guarded([&] { child->SetActive(false); });
  ExpectLogged("A dead handle");
}

TEST_F(SceneTest, AnchorsFollowTheParentAndMirrorsAreInherited) {
  Node& panel = Scene::Root().AddChild().SetSize({400, 200});
  Node& bar = panel.AddChild().Fill(10, 20, 30, 40);
  Node& corner = bar.AddChild().SetAnchor({1, 1});
  // The panel reaches 200 right and 100 up, and insets of 30 and 20 put the corner at 170, 80. At
  // a width of 600 it lies at 300 - 30 = 270, which the half turn mirrors to -270.
  EXPECT_EQ(corner.WorldPosition(), Vec2(170, 80));

  panel.SetWidth(600).SetTurn({0, 180});
  EXPECT_EQ(bar.Size(), Vec2(560, 140));
  EXPECT_EQ(corner.WorldPosition(), Vec2(-270, 80));

  // Under a parent scaled by 2, keeping its size in the world takes a scale of 0.5.
  corner.SetParent(Scene::Root().AddChild().SetPosition({5, 5}).SetScale(2), Node::Keep::World);
  EXPECT_EQ(corner.WorldPosition(), Vec2(-270, 80));
  EXPECT_EQ(corner.Scale(), Vec2(0.5f, 0.5f));
}

TEST_F(SceneTest, EventsCallASnapshotAndSkipDeadOwners) {
  Event<int&> event;
  const Object first;
  auto second = std::make_unique<Object>();
  // Changes the event while it is raised. The first raise gives 1, as the new handler is not in
  // the snapshot and the second owner has died; the next adds 100 from the new handler alone.
  event.Subscribe(&first, [&](int& sum) {
    sum += 1;
    event.Unsubscribe(&first);
    event.Subscribe([](int& later) { later += 100; });
    second.reset();
  });
  event.Subscribe(second.get(), [](int& sum) { sum += 10; });

  int sum = 0;
  event.Raise(sum);
  EXPECT_EQ(sum, 1);
  event.Raise(sum);
  EXPECT_EQ(sum, 101);
}

TEST_F(SceneTest, StaticStateIsForgottenWithEachRun) {
  static StaticEvent<> event;
  static RunStatic<int> count;
  for (int run = 0; run < 2; ++run) {
    event.Subscribe([] { ++*count; });
    event.Raise();
    // Were both the handler and the count kept, the second run would reach 1 + 2 = 3.
    EXPECT_EQ(*count, 1);
    Scene::Shutdown();
  }
}

}  // namespace
}  // namespace engine
