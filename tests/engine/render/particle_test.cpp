/*
 * Steps emitters through time and checks how many particles live, when Stopped is raised and where
 * the particles show.
 */
#include "engine/render/camera.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/time/clock.hpp"
#include "render_test.hpp"

namespace engine {
namespace {

class ParticleTest : public RenderTest {
 protected:
  Node& node = Scene::Root().AddChild();
};

TEST_F(ParticleTest, BurstsComeOnTimeAndTheEndIsReportedOnce) {
  auto& emitter = node.Add<ParticleEmitter>(
      ParticleSettings{.bursts = {{0, 4}, {0.1f, 3}}, .lifetime = {0.3f, 0.4f}});
  int stops = 0;
  emitter.Stopped.Subscribe([&] { ++stops; });
  emitter.Play();
  Frames(1);
  EXPECT_EQ(emitter.ParticleCount(), 4);
  // The second burst came at 0.1 s and no particle has reached its end, so 4 + 3 live. Stopped
  // waits for the last one, gone by 0.1 + 0.4 = 0.5 s.
  Frames(10);
  EXPECT_EQ(emitter.ParticleCount(), 7);
  EXPECT_EQ(stops, 0);
  Frames(30);
  EXPECT_EQ(stops, 1);

  // Emitted without Play(); switching the node off reports a second stop at once, with no frame
  // between.
  emitter.Emit(2);
  node.SetActive(false);
  EXPECT_FALSE(emitter.IsPlaying());
  EXPECT_EQ(stops, 2);
}

TEST_F(ParticleTest, ARateRunsOnScaledTimeUntilTheParentStops) {
  auto& parent = node.Add<ParticleEmitter>();
  auto& child = node.AddChild().Add<ParticleEmitter>(
      ParticleSettings{.loop = true, .rate = 10, .lifetime = 9});
  parent.Play();
  // At 10 a second, 2.05 s give 20 particles. The paused second and the one after the stop add
  // none, and a lifetime of 9 s keeps the early ones in the count.
  Advance(2.05f);
  Clock::SetTimeScale(0);
  Advance(1);
  Clock::SetTimeScale(1);
  parent.Stop();
  Advance(1);
  EXPECT_EQ(child.ParticleCount(), 20);
}

TEST_F(ParticleTest, OnlyWorldSpaceParticlesStayBehindTheirNode) {
  ParticleSettings settings{.lifetime = 9, .color = kRed};
  node.Add<ParticleEmitter>(settings).Emit(1);
  settings.worldSpace = true;
  settings.color = kGreen;
  node.Add<ParticleEmitter>(settings).Emit(1);
  node.SetPosition({3, 0});
  ExpectScreen({{"carried along", View::WorldToScreen(Vec2(3.4f, 0)), kRed},
                {"left behind", View::WorldToScreen(Vec2(0.4f, 0)), kGreen},
                {"between them", View::WorldToScreen(Vec2(0.6f, 0)), View::Background()}});
}

}  // namespace
}  // namespace engine
