#include "core/motion/tween_method.hpp"
#include "tutorial/pages/digging/digging_tutorials.hpp"
#include "tutorial/pages/digging/heal_block_pages.hpp"
#include "tutorial/pages/props.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

constexpr Color kSeal = Color::Hex(0x6fd66a);
constexpr Vec2 kBlockAt{130, 10};

/// Returns the fill of the block's bar, which is `hp` full.
Node& DrawBlock(Node& art, HealBlockPage& loop, float hp) {
  constexpr float kSide = 220;
  Underground(art);
  Node& block = Group(art, kBlockAt);
  Icon(block, "blocks/heal", {}, kSide);
  loop.blockHealOb = Icon(block, "blocks/heal_fill", {}, kSide).SetColor(kSeal).GetNode();
  Icon(block, "blocks/heal_mark", {}, kSide).SetColor(kSeal);
  loop.blockHealAnimTm = block;

  loop.particleParent = Group(art, kBlockAt - HealBlockPage::kParticleGoal);
  loop.particleTemplate = [](Node& parent) -> Image& {
    Image& particle = Icon(parent, "fx/plus", {}, 64);
    particle.SetColor(kSeal);
    return particle;
  };

  constexpr Vec2 kBar = HealBlockPage::kFullBar;
  Node& trough = Tile(art, kBlockAt + Vec2(0, 190), kBar + 12.0f, "ui/meter_back");
  return kit::Plate(trough, "hp", kit::Left(6, 0, hp * kBar.x, kBar.y).Pivot({0, 0.5f}),
                    "ui/meter_fill_red")
      .GetNode();
}

/// Where a stronger gimlo comes from: a treasure box holds a case, which the smith forges.
void DrawForgeChain(Node& art) {
  constexpr float kY = -195;
  Icon(art, "blocks/box_brown_0", {-310, kY}, 130);
  Arrow(art, Direction::Right, {-235, kY}, 48);
  Icon(art, "items/gimlo_case", {-160, kY}, 130);
  Arrow(art, Direction::Right, {-85, kY}, 48);
  Icon(art, "items/gimlo", {-10, kY}, 130);
}

/// The row of seal balls at the top of the dig screen, as it looks there: a ball with a question
/// mark is still to find, and breaking it uncovers a tick. Returns its balls, from the left.
Nodes DrawBallCounter(Node& art, Vec2 at) {
  constexpr float kPitch = 68;
  Node& pill = Tile(art, at, {230, 84}, "ui/pill");
  Nodes balls;
  for (int i = -1; i <= 1; ++i) {
    const Vec2 place(i * kPitch, 0);
    kit::Plate(pill, "socket", kit::Center(place.x, 0, 44, 44), "ui/circle", kit::kDarkness);
    Icon(pill, "icons/check", place, 48);
    Node& ball = Group(pill, place);
    Icon(ball, "items/seal_ball", {}, 68).SetColor(kSeal);
    Icon(ball, "icons/question", {17, -17}, 34);
    balls.emplace_back(ball);
  }
  return balls;
}

/// A seal-ball block as the ground shows it, glowing through the dark.
Node& DrawSealBallBlock(Node& art, Vec2 at, float size) {
  Node& block = Group(art, at);
  for (const Vec2& spark : {Vec2(-0.45f, 0.35f), Vec2(0.42f, 0.2f), Vec2(0.1f, 0.55f)}) {
    Icon(block, "fx/twinkle", spark * size, 0.3f * size).SetColor(kSeal);
  }
  Icon(block, "blocks/seal_ball", {}, size).SetColor(kSeal);
  Icon(block, "blocks/seal_stand", {}, size);
  return block;
}

void DrawHealing(const TutorialPage& page) {
  auto& loop = page.root.Add<healBlock0>();
  loop.fillHpBar = DrawBlock(page.art, loop, 1);
  DrawForgeChain(page.art);
  Digger(page.art, Direction::Right, kBlockAt - Vec2(240, 0), 200);
}

/// The hero digs sideways from the shaft to a seal ball, breaks it in three hits, and the counter
/// at the top loses a ball.
void DrawSearch(const TutorialPage& page) {
  constexpr float kCell = 96;
  constexpr int kShaft = 7;
  constexpr int kBallColumn = 1;
  constexpr int kRow = 2;
  Underground(page.art);
  const Ground ground(page.art, {"#######.#", "#%##1##.#", "#.#####.#", "........."}, kCell,
                      {0, -92});
  for (int column = 0; column < 9; ++column) {
    Icon(page.art, "blocks/heal", ground.At(column, 3), kCell);
    Icon(page.art, "blocks/heal_mark", ground.At(column, 3), kCell).SetColor(kSeal);
  }
  Node& ball = DrawSealBallBlock(page.art, ground.At(kBallColumn, kRow), kCell);
  Node& digger = Digger(page.art, Direction::Left, ground.At(kShaft, kRow), kCell);
  const Nodes counter = DrawBallCounter(page.art, {-60, 216});
  Caption(page.art, Word("SealBalls"), {230, 216}, 300, 40);

  page.Animate([&, ground, counter](Script& script) {
    script.seq.Append(TweenMethod::DoBeat(ball, 1.15f, 0.5f)).Wait(0.3f);
    for (int column = kShaft - 1; column > kBallColumn + 1; --column) {
      Strike(script, digger, {-16, 0}, ground.Block(column, kRow));
      script.seq.Append(ScaleTo(ground.Block(column, kRow), 0, 0.1f))
          .Append(MoveTo(digger, ground.At(column, kRow), 0.2f).Linear());
    }
    for (int hit = 0; hit < 3; ++hit) Strike(script, digger, {-16, 0}, ball);
    FlyInto(script, ball, counter.back()->Position() + Vec2(-60, 216));
    script.seq.Append(ScaleTo(counter.back(), 0, 0.25f).Eased(Ease::InBack)).Wait(1.5f);
  });
}

void DrawSlowHealing(const TutorialPage& page) {
  auto& loop = page.root.Add<healBlock1>();
  loop.fillBar = DrawBlock(page.art, loop, 0.4f);
  const Nodes balls = DrawBallCounter(page.art, {-200, -195});
  loop.ballTMs = {balls[2], balls[1]};
  Caption(page.art, Word("SealBalls"), {-200, -90}, 340);
}

}  // namespace

void AddHealBlockTutorial(TutorialBook& book) {
  book.Add(TutorialName::HealBlock,
           {{580, DrawHealing}, {580, DrawSearch}, {580, DrawSlowHealing}});
}

}  // namespace game
