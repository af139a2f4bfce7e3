#include "tutorial/pages/first_steps/start_tutorial.hpp"

#include "core/motion/tween_method.hpp"
#include "tutorial/pages/sketch.hpp"

namespace game {
namespace {

using namespace sketch;
using TutorialContents::ScriptedPage;

LocString StartText(const std::string& key) { return LocString("Tutorial", "Start_" + key); }

void DrawGoal(const TutorialPage& page) {
  Sky(page.art);
  Icon(page.art, "scenery/cloud_0", {250, 205}, 220);
  Icon(page.art, "buildings/smith", {-250, 160}, 230);
  const Ground ground(page.art, {R"(""""""""")", "#1####2##", "%%#3###%%", "%%%%%%%%%"}, 100,
                      {0, -150});
  Node& digger = Digger(page.art, Direction::Left, ground.At(4, -1), 100);
  Icon(page.art, "scenery/bush", {290, 88}, 130);
  Image& arrow = Arrow(page.art, Direction::Down, {0, -50}, 110);
  Label& goal = Caption(page.art, StartText("Goal"), {0, -205}, 400, 84);

  page.Animate([&](ScriptedPage& script) {
    script.seq.Append(MoveYTo(digger, 36, 0.2f).Relative().Yoyo(4))
        .Append(MoveYTo(arrow, -50, 0.35f).Relative().Yoyo(2))
        .Append(TweenMethod::DoBeat(goal, 1.15f, 0.5f));
  });
}

void DrawDigging(const TutorialPage& page) {
  constexpr int kColumn = 2;
  constexpr int kDepth = 3;
  Sky(page.art);
  const Ground ground(
      page.art, {"         ", R"(""""""""")", "1########", "##1######", "%#%%#%%#%"}, 112, {0, -6});
  Node& digger = Digger(page.art, Direction::Down, ground.At(kColumn, 0), 112);
  Pad(page.art, Direction::Up, {220, 90});
  Pad(page.art, Direction::Left, {95, -10});
  Pad(page.art, Direction::Right, {345, -10});
  Image& down = Pad(page.art, Direction::Down, {220, -110});
  Image& finger = Finger(page.art, {240, -130});

  page.Animate([&, ground](ScriptedPage& script) {
    script.ChangeSprite(finger, "icons/finger_1");
    script.ChangeSprite(down, "ui/pad_down_pressed");
    for (int row = 1; row <= kDepth; ++row) {
      Node& block = ground.Block(kColumn, row);
      script.seq.Append(MoveYTo(digger, -18, 0.12f).Relative().Yoyo(4))
          .Join(Shake(block, 0.48f, 5, 20))
          .Append(ScaleTo(block, 0, 0.12f))
          .Append(MoveTo(digger, ground.At(kColumn, row), 0.25f).Linear());
    }
    script.ChangeSprite(finger, "icons/finger_0");
    script.ChangeSprite(down, "ui/pad_down");
    script.seq.Wait(1);
  });
}

void DrawRoundTrip(const TutorialPage& page) {
  Chain(page, {{"ores/icon_01", StartText("Dig")},
               {"items/bag", StartText("Carry")},
               {"buildings/smith", StartText("Forge")},
               {"items/gimlo", StartText("Stronger")}});
}

}  // namespace

void AddStartTutorial(TutorialBook& book) {
  book.Add(TutorialName::Start, {{560, DrawGoal}, {560, DrawDigging}, {300, DrawRoundTrip}});
}

}  // namespace game
