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

/// Returns the three balls, from the left.
Nodes DrawSealBalls(Node& art) {
  Nodes balls;
  for (const float x : {-320.0f, -200.0f, -80.0f}) {
    balls.emplace_back(Icon(art, "blocks/seal_ball", {x, -195}, 130).SetColor(kSeal).GetNode());
    Icon(art, "blocks/seal_stand", {x, -195}, 130);
  }
  return balls;
}

void DrawHealing(const TutorialPage& page) {
  auto& loop = page.root.Add<healBlock0>();
  loop.fillHpBar = DrawBlock(page.art, loop, 1);
  DrawSealBalls(page.art);
  Digger(page.art, Direction::Right, kBlockAt - Vec2(240, 0), 200);
}

void DrawSlowHealing(const TutorialPage& page) {
  auto& loop = page.root.Add<healBlock1>();
  loop.fillBar = DrawBlock(page.art, loop, 0.4f);
  const Nodes balls = DrawSealBalls(page.art);
  loop.ballTMs = {balls[2], balls[1]};
  Caption(page.art, Word("SealBalls"), {-200, -90}, 340);
}

}  // namespace

void AddHealBlockTutorial(TutorialBook& book) {
  book.Add(TutorialName::HealBlock, {{580, DrawHealing}, {580, DrawSlowHealing}});
}

}  // namespace game
