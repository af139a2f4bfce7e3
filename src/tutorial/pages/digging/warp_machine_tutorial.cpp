/*
 * Draws the four pages about the warp machine and adds them to the book in reading order. Three of
 * them share the tunnel, the button and the finger from DrawTunnelAndButton, then hand the nodes
 * to be animated to a loop component on the page's root. The last is a plain chain of two pictures
 * and adds no loop of its own here.
 */
#include "tutorial/pages/digging/digging_tutorials.hpp"
#include "tutorial/pages/digging/warp_machine_pages.hpp"
#include "tutorial/pages/props.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

constexpr float kCell = 150;
// One whole kCell left of the origin, so a new cell size needs a new value here too.
constexpr Vec2 kHeroAt{-150, 0};
constexpr Vec2 kButtonAt{240, -10};

struct WarpButton {
  /// Scaled in width as the button is held.
  Node& cover;
  Label& count;
};

WarpButton DrawTunnelAndButton(Node& art, WarpButtonPage& loop, std::string count) {
  const Ground ground(art, {"%##.#%#", "#...###", "##%##1#"}, kCell);
  Node& button = ItemSlot(art, "items/warp_machine", kButtonAt, 210);
  // The pivot on the left edge makes the cover grow to the right when its width is scaled.
  Image& cover = kit::Plate(button, "cover", kit::Fill(8, 8, 8, 16).Pivot({0, 0.5f}), "ui/rounded",
                            kit::kGreen);
  // Starts with no width but full height, because the loops that hold the button scale only x, up
  // to 1.
  cover.SetAlpha(0.5f).GetNode().SetScale({0, 1});
  Label& label = CountOn(button, std::move(count));
  loop.tapImage = Finger(art, kButtonAt + Vec2(-50, -40));
  return {cover.GetNode(), label};
}

void DrawSettingDown(const TutorialPage& page) {
  auto& loop = page.root.Add<itemWarpMachine0>();
  // The count can stay empty here, as itemWarpMachine0 writes ×4 on reset and ×3 after the hold.
  const WarpButton button = DrawTunnelAndButton(page.art, loop, {});
  loop.buttonCover = button.cover;
  loop.countText = button.count;
  loop.warpMachine = Icon(page.art, "props/warp_machine", kHeroAt, kCell).GetNode().SetScale(0);
  Digger(page.art, Direction::Left, kHeroAt, 0.8f * kCell);
}

void DrawWarpingHome(const TutorialPage& page) {
  auto& loop = page.root.Add<itemWarpMachine1>();
  loop.buttonCover = DrawTunnelAndButton(page.art, loop, "×3").cover;
  Icon(page.art, "props/warp_machine", kHeroAt, kCell);
  loop.gimloRTM = Digger(page.art, Direction::Left, kHeroAt, 0.8f * kCell);
}

void DrawDistance(const TutorialPage& page) {
  auto& loop = page.root.Add<itemWarpMachine2>();
  // This page shows a tap and not a hold, so the returned cover is left at zero width.
  DrawTunnelAndButton(page.art, loop, "×3");
  Digger(page.art, Direction::Left, kHeroAt, kCell);
  loop.text = Caption(page.art, "↑12", kButtonAt + Vec2(0, 160), 240, 70);
}

void DrawWayBack(const TutorialPage& page) {
  Chain(page, {{"buildings/warp", Word("Surface")}, {"props/warp_machine", Word("YourMachine")}});
}

}  // namespace

void AddWarpMachineTutorial(TutorialBook& book) {
  book.Add(
      TutorialName::ItemWarpMachine,
      {{450, DrawSettingDown}, {450, DrawWarpingHome}, {450, DrawDistance}, {300, DrawWayBack}});
}

}  // namespace game
