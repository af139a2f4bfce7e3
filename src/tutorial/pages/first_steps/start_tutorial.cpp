/*
 * Builds the welcome tutorial's three pages and registers them in reading order under one name.
 * The two moving pages first place their pictures on the page's art, then give `Animate` a
 * callback that appends tweens to the script's sequence, while the last page is a chain of four
 * captioned pictures. Positions in the ground come from its grid, so the hero, the blocks and the
 * damage numbers stay aligned when the grid moves.
 */
#include "tutorial/pages/first_steps/start_tutorial.hpp"

#include "core/motion/tween_method.hpp"
#include "tutorial/pages/props.hpp"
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
  // Row 0 is the first string, so the hero at row -1 stands on top of the turf.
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

// Every hit takes one point of energy. Three blocks at two hits each bring the gauge from 15 down
// to 9, so `fill` ends at 9/15 = 0.6 of its height.
void DrawDigging(const TutorialPage& page) {
  constexpr int kColumn = 2;
  constexpr int kDepth = 3;
  constexpr int kHitsPerBlock = 2;
  constexpr int kDamage = 10;
  constexpr int kFullEnergy = 15;
  constexpr Vec2 kGaugeAt{76, 6};
  constexpr Vec2 kNumberAt{-70, 6};
  Sky(page.art);
  const Ground ground(
      page.art, {"         ", R"(""""""""")", "1########", "##1######", "%#%%#%%#%"}, 112, {0, -6});
  Node& digger = Digger(page.art, Direction::Down, ground.At(kColumn, 0), 112);
  Node& fill = EnergyGauge(digger, kGaugeAt, {40, 112});
  Label& energy = Caption(digger, std::to_string(kFullEnergy), kGaugeAt + Vec2(0, -86), 90, 40);
  // The names go down with the hero, beside what they name.
  Caption(digger, StartText("Energy"), kGaugeAt + Vec2(104, 0), 170, 32).SetColor(kEnergy);
  Caption(digger, StartText("Damage"), {-126, 6}, 140, 32);
  // One label per hit, made row by row in the order in which the script uses them up through
  // `shown`. The two of a row share one spot, and each stays at scale 0 until its hit.
  std::vector<Ref<Label>> numbers;
  for (int row = 1; row <= kDepth; ++row) {
    for (int hit = 0; hit < kHitsPerBlock; ++hit) {
      Label& number =
          Caption(page.art, std::to_string(kDamage), ground.At(kColumn, row) + kNumberAt, 90, 48);
      number.GetNode().SetScale(0);
      numbers.emplace_back(number);
    }
  }
  Pad(page.art, Direction::Up, {240, 90});
  Pad(page.art, Direction::Left, {115, -10});
  Pad(page.art, Direction::Right, {365, -10});
  Image& down = Pad(page.art, Direction::Down, {240, -110});
  Image& finger = Finger(page.art, {260, -130});

  // `ground` and `numbers` are locals, so the callback takes copies. What it captures by reference
  // are nodes and images of the page, which outlive this function.
  page.Animate([&, ground, numbers](ScriptedPage& script) {
    script.ChangeSprite(finger, "icons/finger_1");
    script.ChangeSprite(down, "ui/pad_down_pressed");
    int left = kFullEnergy;
    size_t shown = 0;
    for (int row = 1; row <= kDepth; ++row) {
      Node& block = ground.Block(kColumn, row);
      for (int hit = 0; hit < kHitsPerBlock; ++hit) {
        Label& number = *numbers[shown++];
        --left;
        // `Append` opens the hit and every `Join` runs alongside it. The number starts to fade at
        // 0.35 s, near the end of its 0.5 s rise, so that it can be read first.
        script.seq.Append(MoveYTo(digger, -18, 0.12f).Relative().Yoyo())
            .Join(Shake(block, 0.24f, 5, 20))
            .Join(ScaleTo(number, 1, 0.15f).Eased(Ease::OutBack))
            .Join(MoveYTo(number, 34, 0.5f).Relative())
            .Join(FadeTo(number, 0, 0.25f).Delayed(0.35f))
            .Join(ScaleYTo(fill, static_cast<float>(left) / kFullEnergy, 0.12f));
        // The string is made while the script is being built, so each step keeps its own number.
        script.ChangeText(energy, std::to_string(left));
      }
      // The block has to be gone before the hero sinks into its cell. The hops are relative and
      // return to their start, so this move alone sets the hero's depth.
      script.seq.Append(ScaleTo(block, 0, 0.12f))
          .Append(MoveTo(digger, ground.At(kColumn, row), 0.25f).Linear());
    }
    script.ChangeSprite(finger, "icons/finger_0");
    script.ChangeSprite(down, "ui/pad_down");
    script.seq.Wait(1.2f);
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
  // Each page is its height followed by the function that draws it.
  book.Add(TutorialName::Start, {{560, DrawGoal}, {560, DrawDigging}, {300, DrawRoundTrip}});
}

}  // namespace game
