/*
 * Checks that a frame asks to be drawn when the screen changes, and stays quiet otherwise. The
 * fixture builds several kinds of graphic and runs frames until the asks of building them are
 * spent. Next() then runs one frame and gives two separate answers: whether a redraw was asked
 * for, and whether the prepared frame differs from the last. The tests look at these after real
 * changes, after values set to what they were, and during motion; the last test has a graphic
 * change without asking.
 */
#include "engine/render/redraw.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/line.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "render_test.hpp"

namespace engine {
namespace {

constexpr Rect kBox{{100, 100}, {300, 300}};

class RedrawTest : public RenderTest {
 protected:
  RedrawTest() {
    image = AddImage(*overlay, kBox, kRed);
    label = overlay->AddChild().SetSize({400, 100}).Add<Label>();
    label->SetText("12");
    group = overlay->AddChild().Add<CanvasGroup>();
    AddImage(group->GetNode(), kBox, kGreen);
    hidden = overlay->AddChild().SetActive(false);
    AddImage(*hidden, kBox, kBlue);
    world = Scene::Root().AddChild().Add<SpriteRenderer>(Sprite::White());
    line = overlay->AddChild().Add<Line>();
    line->width = 10;
    line->SetPoints({{500, 500}, {600, 500}});
    // Spends the asks of the setup above, so that the first Next() of a test sees just what the
    // test did.
    host.Step(2);
    Next();
  }

  struct Frame {
    bool asked;
    bool changed;
  };
  /// A frame as the window runs it, and whether it asked to be drawn and would look different.
  Frame Next() {
    host.Step();
    // Taken after the step, so that what updates ask for within this frame counts as well.
    const bool asked = Redraw::Take();
    return {asked, host.PrepareFrame().changed};
  }

  Ref<Image> image;
  Ref<Label> label;
  Ref<CanvasGroup> group;
  Ref<Node> hidden;
  Ref<SpriteRenderer> world;
  Ref<Line> line;
};

TEST_F(RedrawTest, AStillScreenAsksForNothingAndEachChangeAsksOnce) {
  for (int i = 0; i < 3; ++i) {
    const Frame still = Next();
    EXPECT_FALSE(still.asked);
    EXPECT_FALSE(still.changed);
  }

  // These run in order on one scene and build on each other: the image moves and changes colour
  // before it is switched off, and the world sprite is replaced before it is destroyed.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a move", [&] { image->GetNode().SetPosition({400, 400}); }},
      {"a colour", [&] { image->SetColor(kBlue); }},
      {"a text", [&] { label->SetText("13"); }},
      {"a group's fade", [&] { group->SetAlpha(0.5f); }},
      {"a node shown", [&] { hidden->SetActive(true); }},
      {"a graphic switched off", [&] { image->SetEnabled(false); }},
      {"a new sprite", [&] { world->SetSprite(Sprite::Load("icons/lock")); }},
      {"a line's points", [&] { line->SetPoints({{500, 500}, {600, 600}}); }},
      {"the view's background", [&] { View::SetBackground(kGreen); }},
      {"a graphic destroyed", [&] { world->GetNode().Destroy(); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    const Frame changed = Next();
    EXPECT_TRUE(changed.asked) << what;
    EXPECT_TRUE(changed.changed) << what;
    EXPECT_FALSE(Next().asked) << "after " << what;
  }
}

TEST_F(RedrawTest, WhatChangesNothingOnTheScreenAsksForNothing) {
  const std::pair<const char*, std::function<void()>> sames[] = {
      {"the same place", [&] { image->GetNode().SetPosition(image->GetNode().Position()); }},
      {"the same text", [&] { label->SetText("12"); }},
      {"the same colour", [&] { image->SetColor(kRed); }},
      {"a hidden node moved", [&] { hidden->Child(0).SetPosition({10, 10}); }},
  };
  for (const auto& [what, change] : sames) {
    change();
    EXPECT_FALSE(Next().asked) << what;
  }
}

TEST_F(RedrawTest, WhatMovesByItselfAsksInEveryFrameUntilItRests) {
  MoveTo(image->GetNode(), {500, 500}, 0.25f);
  auto& sparks = overlay->AddChild().Add<ParticleEmitter>(
      ParticleSettings{.bursts = {{0, 3}}, .lifetime = {0.4f, 0.4f}});
  sparks.Play();
  int moving = 0;
  // Ends at the first quiet frame. The particles, at 0.4 s, outlast the move, at 0.25 s, and so
  // set the count; asks that went on without end would give 60 and fail the upper bound.
  for (int i = 0; i < 60; ++i) {
    const Frame frame = Next();
    if (!frame.asked) break;
    ++moving;
  }
  EXPECT_GE(moving, 20);
  EXPECT_LT(moving, 40);
  EXPECT_FALSE(Next().asked);
}

/// Draws a bar as long as `length`, a field that it reads without asking for a redraw.
class ForgetfulBar final : public Graphic {
 public:
  float length = 100;

  void Paint(Painter& painter) override { painter.Fill({{0, 0}, {length, 10}}, GetColor()); }
};

TEST_F(RedrawTest, TheCheckCatchesAChangeThatForgotToAsk) {
  auto& bar = overlay->AddChild().Add<ForgetfulBar>();
  host.CheckRedraws();
  host.Step();
  // Set with no ask, after a step that had the bar 100 long; the next step has to notice the
  // difference and log it.
  bar.length = 300;
  host.Step();
  ExpectLogged("changed without asking to be drawn");
}

}  // namespace
}  // namespace engine
