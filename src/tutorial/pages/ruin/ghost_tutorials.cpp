/*
 * Draws the ghost, rank, swap and grave illustrations and registers them by tutorial name. Some
 * pages hand nodes or sprites to a component, while the bomb and grave pages queue their own steps
 * with `page.Animate`. `GhostSprite` turns a rank into a sprite name, so the rank pages loop over
 * the ranks and work out each place from the number.
 */
#include <fmt/format.h>

#include "tutorial/pages/props.hpp"
#include "tutorial/pages/ruin/ghost_pages.hpp"
#include "tutorial/pages/ruin/ruin_tutorials.hpp"

namespace game {
namespace {

using namespace sketch;
using namespace TutorialContents;

std::string GhostSprite(int rank) { return fmt::format("ruin/ghost_{}_fine_0", rank); }

void FloatingGhost(Node& parent, int rank, Vec2 at, float size = 160) {
  Node& place = Group(parent, at);
  Icon(place, GhostSprite(rank), {}, size);
  // The same number picks the sprite and the enum value, so both must count ranks alike.
  place.Add<ghost0Anim>().ghostRank = static_cast<GhostRank>(rank);
}

void DrawFollowers(const TutorialPage& page) {
  Underground(page.art, true);
  Digger(page.art, Direction::Left, {-250, -10}, 180);
  for (const float x : {-50.0f, 120.0f, 290.0f}) FloatingGhost(page.art, 0, {x, 0});
}

ghost1Parts& Offering(Node& art, float y, std::string_view before, std::string_view after,
                      LocString caption) {
  Caption(art, std::move(caption), {-300, y}, 220);
  Node& row = Group(art, {0, y});
  Icon(row, before, {-80, 0}, 180);
  Icon(row, GhostSprite(0), {270, 0}, 150);
  auto& parts = row.Add<ghost1Parts>();
  parts.sprite0 = Sprite::Load(before);
  parts.sprite1 = Sprite::Load(after);
  return parts;
}

void DrawOfferings(const TutorialPage& page) {
  Underground(page.art, true);
  // The order is the order of play: `ghost1` starts the artifact's row first and the altar's 2.5 s
  // later.
  page.root.Add<ghost1>().ghost1PartsList = {
      Offering(page.art, 110, "ruin/artifact_haniwa_closed", "ruin/artifact_haniwa_open",
               Word("Artifact")),
      Offering(page.art, -110, "ruin/altar", "items/holy", Word("Altar"))};
}

void DrawBombedGhost(const TutorialPage& page) {
  Underground(page.art, true);
  Image& ghost = Icon(page.art, GhostSprite(0), {100, 0}, 180);
  Node& bomb = Icon(page.art, "props/bomb", {-130, 0}, 150).GetNode();
  Node& blast = Group(page.art, {-70, 0}).SetActive(false);
  for (Vec2 at : {Vec2(-130, 0), Vec2(0, 70), Vec2(0, -70), Vec2(130, 0)}) {
    Icon(blast, "props/blast", at, 170);
  }
  blast.Add<ghostBombExploAnim>();

  // Callbacks queued here run once the sequence plays, after this function has returned. They can
  // capture `blast` by reference because it names a node of the page; a local value would be gone
  // by then.
  page.Animate([&](Script& script) {
    const auto explode = [&] {
      // Four legs of 0.2 s end at scale 1 again; then the bomb vanishes and the blast shows.
      script.seq.Append(ScaleTo(bomb, 1.2f, 0.2f).Yoyo(4))
          .Append(ScaleTo(bomb, 0, 0.1f))
          .Call([&] { blast.SetActive(true); })
          .Wait(0.4f);
    };
    const auto clearSmoke = [&] { script.seq.After(1.2f, [&] { blast.SetActive(false); }); };
    // No tween sets whether the blast is active, so a reset has to hide it here.
    script.OnReset([&] { blast.SetActive(false); });
    explode();
    script.ChangeSprite(ghost, "ruin/ghost_0_weak_0");
    clearSmoke();
    // The first explosion left the bomb at scale 0, which is where `PopUp` needs it.
    PopUp(script, bomb);
    explode();
    script.seq.Append(ScaleTo(ghost, 0, 0.2f));
    clearSmoke();
  });
}

void DrawRanks(const TutorialPage& page) {
  Underground(page.art, true);
  for (int rank = 0; rank < kGhostRankCount; ++rank) {
    // Rank 1 stands in the middle: ranks 0, 1 and 2 are at -260, 0 and 260.
    const float x = 260.0f * (rank - 1);
    FloatingGhost(page.art, rank, {x, 35}, 180);
    Caption(page.art, Word(fmt::format("GhostRank{}", rank)), {x, -110}, 240);
  }
}

void DrawRankWorth(const TutorialPage& page) {
  Planks(page.art);
  page.root.Add<ghostRank1>();
  for (int rank = 0; rank < kGhostRankCount; ++rank) {
    // Rank 0 is on top, at 150; rows 144 high at a pitch of 150 leave gaps of 6.
    Node& row = Tile(page.art, {0, 150 * (1 - rank)}, {780, 144});
    Icon(row, GhostSprite(rank), {-300, 4}, 120);
    Arrow(row, Direction::Right, {-190, 4}, 52);
    // A rank shows one more of each icon than its number: rank 2 has heads at -100, -20 and 60,
    // and lights at 180, 250 and 320.
    for (int i = 0; i <= rank; ++i) {
      Icon(row, "totems/dig_head", {-100 + 80 * i, 4}, 90);
      Icon(row, "items/holy", {180 + 70 * i, 4}, 80);
    }
  }
}

void DrawSwapping(const TutorialPage& page) {
  Underground(page.art, true);
  Digger(page.art, Direction::Left, {-270, 90}, 170);
  auto& swap = page.root.Add<swapGhost0>();
  swap.ghostParent = Group(page.art, {90, 90});
  for (int rank = 0; rank < kGhostRankCount; ++rank) {
    Icon(Group(*swap.ghostParent, {170 * (rank - 1), 0}), GhostSprite(rank), {}, 150);
  }
  // The field's ghost button: purple, the first ghost on it, the swap mark on its corner.
  Node& button =
      Face(page.art, {.skin = kit::Skin::Purple, .icon = GhostSprite(0)}, {0, -105}, {170, 170});
  Icon(button, "icons/swap", {-75, 75}, 70);
  swap.buttonImg = button.Require<Image>();
  Finger(page.art, {85, -95}, 140);
}

void DrawGrave(const TutorialPage& page) {
  constexpr Vec2 kGraveAt{-130, 70};
  Underground(page.art, true);
  Icon(page.art, "ruin/ghost_0_fine_0", {310, -110}, 150).SetAlpha(0.45f);
  Node& grave = Icon(page.art, "ruin/grave", kGraveAt, 160).GetNode();
  Node& hero = Digger(page.art, Direction::Right, kGraveAt - Vec2(190, 0), 150);
  Image& guide = Icon(page.art, "ruin/ghost_0_mini", kGraveAt, 90);
  // Hidden at the grave's own centre, so that it springs out of the grave after the strike.
  guide.GetNode().SetScale(0);
  page.Animate([&](Script& script) {
    Strike(script, hero, {30, 0}, grave);
    PopUp(script, guide.GetNode());
    // The fade starts at 1.2 s and takes 0.4 s, so the guide is gone just as its 1.6 s flight
    // ends.
    script.seq.Append(MoveTo(guide, {190, -60}, 1.6f))
        .Join(FadeTo(guide, 0, 0.4f).Delayed(1.2f))
        .Wait(0.6f);
  });
}

}  // namespace

void AddGhostTutorials(TutorialBook& book) {
  book.Add(TutorialName::Ghost,
           {{320, DrawFollowers}, {470, DrawOfferings}, {360, DrawBombedGhost}});
  book.Add(TutorialName::GhostRank, {{360, DrawRanks}, {500, DrawRankWorth}});
  book.Add(TutorialName::SwapGhost, {{460, DrawSwapping}});
  book.Add(TutorialName::Grave, {{420, DrawGrave}});
}

}  // namespace game
