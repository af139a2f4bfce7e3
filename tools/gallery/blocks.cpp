/*
 * Takes pictures of ground blocks as they stand, get hit, break and react. Each scenario writes
 * its blocks into the ground in the callback passed at the start, warps the player next to them
 * and waits before the first picture. Most blocks are then struck through Hit, which goes straight
 * to the block, while some scenarios press the arrow or dig with the player. Pictures of short
 * effects depend on the waits between a hit and its shot, so a changed wait shows another moment.
 */
#include "core/data/totem/totem_data.hpp"
#include "gallery.hpp"
#include "ground/grid/ground_block_base.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/props/torch_creator.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/ground_routes.hpp"
#include "support/game/ground_samples.hpp"

namespace game {
namespace {

using enum BlockType;

constexpr Cell kStand{0, -30};

// Digs the block directly, with no part played by the player or the tool. The cell must still hold
// a block, so a cell may be struck again only if the earlier hits did not break it.
void Hit(Cell pos, int damage = 1, bool critical = false) {
  GroundBlocks::BlockAt(pos)->DigBlock(damage, 1, critical);
}

/// The ruin's skulls stay out of the picture.
void SetStage(StageMode stage) {
  StageManager::AccessStageMode() = stage;
  SaveManager::saveDataGroundOtherRuin->skullAnimPlayed.fill(true);
}

/// Starts on `kStand` in lit rock of one kind, which `shape` then changes.
void StartInRock(Gallery& gallery, StageMode stage, int rock, const Action& shape) {
  // The stage is chosen before anything is laid, and shape runs last so that its blocks replace
  // the plain rock rather than being covered by it.
  gallery.StartPastTutorials([=] {
    SetStage(stage);
    LayArea(kStand - 12, kStand + 12, RockInfo(rock));
    LightArea(kStand - 12, kStand + 12);
    shape();
  });
  gallery.WarpTo(kStand);
  gallery.Wait(2);
}

const GalleryScenario kKinds("blocks/kinds", [](Gallery& gallery) {
  StartInRock(gallery, StageMode::Normal, 2, [] {
    GeneralBagKey::AddKey(1);
    // A row runs to the right from its first cell, so these seven blocks fill x from -3 to 3.
    LayRow({-3, -27},
           {RockInfo(0, Attachment::Ore, 1), RockInfo(1, Attachment::Ore, 2),
            RockInfo(6, Attachment::Ore, 8), RockInfo(12, Attachment::Key),
            RockInfo(16, Attachment::RuinCoin), BlockInfo(BedRock), BlockInfo(DPSChecker)});
    LayRow({-3, -28}, {BlockInfo(Crate, 0), BlockInfo(Crate, 1), BlockInfo(Crate, 2),
                       BlockInfo(TreasureBox, 0), BlockInfo(TreasureBox, 1),
                       BlockInfo(TreasureBox, 12), BlockInfo(TreasureBox, 12)});
    // The empty cells in the middle keep the player's own cell {0, -30} and both its sides free.
    LayRow({-3, -30}, {BlockInfo(AmuletStatue, 0), BlockInfo(AmuletStatue, 10000), kNoBlock,
                       kNoBlock, kNoBlock, BlockInfo(SealBallStage), BlockInfo(SealBallStage)});
    LayArea({-3, -32}, {3, -32}, BlockInfo(HealBlock));
  });
  gallery.Shot("whole");

  Hit({-1, -32}, 5);
  gallery.Wait(1.2f);
  // The cell {2, -30} is listed twice on purpose: it takes two hits of 3, while the same kind of
  // block at {3, -30} takes three hits of 1 below.
  for (Cell pos : {Cell{-3, -27}, Cell{-3, -28}, Cell{3, -28}, Cell{2, -30}, Cell{2, -30}})
    Hit(pos, 3);
  for (int i = 0; i < 3; ++i) Hit({3, -30});
  Hit({2, -28});  // The only key went into its neighbour.
  gallery.Wait(0.15f);
  gallery.Shot("damaged");
  // This strikes the statue laid with 10000. It falls between two pictures of the same blocks, so
  // they can be compared before and after.
  Hit({-2, -30});
  gallery.Wait(0.85f);
  gallery.Shot("healed");
});

const GalleryScenario kHits("blocks/hits", [](Gallery& gallery) {
  StartInRock(gallery, StageMode::Normal, 12, [] {
    LayArea({0, -31}, {1, -31}, RockInfo(12, Attachment::Ore, 12));
    LayArea({0, -29}, {0, -26}, kNoBlock);
    LayRow({-2, -30}, {BlockInfo(Crate, CrateType::Torch), kNoBlock});
  });
  gallery.Hold("arrows/down", 0.1f);
  gallery.Wait(1);
  // The hits are scaled from the block's own health, so they keep their proportion if that
  // changes. A health of 100 gives hits of 33, 66 and then the full 100.
  const int hp = GroundBlocks::BlockAt({0, -31})->maxHp();
  Hit({0, -31}, hp / 3);
  gallery.Wait(0.1f);
  gallery.Shot("hit");
  gallery.Wait(1);
  Hit({0, -31}, hp * 2 / 3, true);
  gallery.Wait(0.12f);
  gallery.Shot("critical");
  gallery.Wait(1);
  Hit({0, -31}, hp);
  Hit({-2, -30}, 1, true);
  gallery.Wait(0.17f);
  gallery.Shot("break");
  gallery.Wait(0.6f);
  gallery.Shot("drop");
});

const GalleryScenario kBomb("blocks/bomb", [](Gallery& gallery) {
  StartInRock(gallery, StageMode::Normal, 6, [] {
    EquipTotems({TotemDataList::Entity().alchemyTotem, TotemDataList::Entity().alchemyTotem});
    LayRow({-1, -29}, {RockInfo(6, Attachment::Ore, 6), RockInfo(6, Attachment::Ore, 6),
                       BlockInfo(Crate, CrateType::Item)});
    // The bomb crate lies right under the player's cell, with the treasure box and the ore in the
    // two cells to its right.
    LayRow({0, -31}, {BlockInfo(Crate, CrateType::Bomb), BlockInfo(TreasureBox, 1),
                      RockInfo(6, Attachment::Ore, 7)});
  });
  Hit({0, -31}, 1, true);
  // The waits add up from the hit: the pictures come at about 1.1, 1.5, 1.72 and 2.17 seconds.
  gallery.Wait(1.1f);
  gallery.Shot("fuse");
  gallery.Wait(0.4f);
  gallery.Shot("blast");
  gallery.Wait(0.22f);
  gallery.Shot("blocks_break");
  gallery.Wait(0.45f);
  gallery.Shot("crater");
  gallery.Wait(2);
  // The torch goes to {-1, -31}, beside the cell where the bomb crate was, and only two seconds
  // after the crater is pictured.
  torchCreator::SetTorch(kStand + Cell{-1, -1});
  gallery.Wait(1.1f);
  gallery.Shot("alchemy");
});

const GalleryScenario kFusion("blocks/fusion", [](Gallery& gallery) {
  StartInRock(gallery, StageMode::Normal, 6, [] {
    const EnchantStats unstable = Enchant("UnstableOre");
    EquipGimlo(1, 1, {unstable, unstable, unstable});
    EquipBlessings({BlessingOf("UnstableOre")});
    Lay({0, -31}, RockInfo(6, Attachment::Ore, 7));
  });
  // Scripted numbers take chance out of the result. They are set right before the hit, so that
  // starting the game and waiting cannot use them up.
  Random::ScriptInts({1, 1, 1, 1, 1, 1});
  Hit({0, -31}, 9999);
  gallery.Wait(0.45f);
  gallery.Shot("fused");
  gallery.Wait(0.5f);
  gallery.Shot("blast");
});

const GalleryScenario kShine("blocks/shine", [](Gallery& gallery) {
  // StartInRock is not used here, as it would light the area; this rock is laid without any added
  // light.
  gallery.StartPastTutorials([] {
    LayArea(kStand - 20, kStand + 20, RockInfo(2));
    Lay({-3, -25}, BlockInfo(SealBallStage));
    Lay({7, -32}, BlockInfo(Ghost, GhostRank::One));
    Lay({-7, -33}, BlockInfo(AmuletStatue, 10000));
  });
  gallery.WarpTo(kStand);
  gallery.Wait(5);
  gallery.Shot("without");
  // The totems are put on while the game runs, after the picture without them, so SetEquip follows
  // to bring the player up to date. Scenarios that equip in the start callback make no such call.
  EquipTotems({TotemDataList::Entity().shineTotem, TotemDataList::Entity().shineTotem});
  playerEquipInfo::Entity().SetEquip(true);
  gallery.Wait(0.5f);
  gallery.Shot("equipped");
  gallery.Wait(22);
  gallery.Shot("two_totems");
});

const GalleryScenario kGrave("blocks/grave", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    SetStage(StageMode::Ruin);
    LayArea(kStand - 21, kStand + 21, RockInfo(25));
    // The grave lies directly below the player, and the ghost nine cells to the right and five up.
    Lay({0, -31}, BlockInfo(Grave));
    Lay({9, -25}, BlockInfo(Ghost, GhostRank::Two));
  });
  gallery.WarpTo(kStand);
  gallery.Wait(2);
  gallery.Hold("arrows/down", 0.1f);
  gallery.Wait(1);
  gallery.Shot("rises");
  gallery.Wait(5);
  gallery.Shot("points");
});

const GalleryScenario kAltar("blocks/altar", [](Gallery& gallery) {
  // The callback fills this in by reference, because the warp below needs the place once the game
  // has started.
  Cell altar{0, 0};
  gallery.StartPastTutorials([&altar] {
    SetStage(StageMode::Ruin);
    // The altar is looked for in the ground of the ruin, row by row from the left edge downwards:
    // i = 0 is the first cell of row 0, and i = GROUNDWIDTH the first cell of row -1. The loop has
    // no other end, so the stage must contain an altar.
    for (int i = 0; TypeAt(altar) != Altar; ++i)
      altar = {EDGEPOS_LEFT + i % GROUNDWIDTH, -i / GROUNDWIDTH};
    LightArea(altar - 5, altar + 5);
  });
  gallery.WarpTo(altar + Cell{0, 3});
  gallery.Wait(2);
  gallery.Shot("ring");
});

const GalleryScenario kLocks("blocks/locks", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    // Only a pocket five cells wide and two high is cleared to stand in. The row below it keeps
    // its own blocks, and the lit area reaches down to it.
    LayArea({-2, -998}, {2, -997}, kNoBlock);
    LightArea({-6, -999}, {6, -990});
  });
  gallery.WarpTo({1, -998});
  gallery.Wait(2);
  gallery.Hold("arrows/down", 0.1f);
  gallery.Wait(0.7f);
  gallery.Shot("demand");
});

const GalleryScenario kRuin("blocks/ruin", [](Gallery& gallery) {
  StartInRock(gallery, StageMode::Ruin, 26, [] {
    GeneralBagCurse::SetExp(70 * GeneralBagCurse::ExpPerLv);
    LayRow({-3, -26},
           {BlockInfo(Crate, 0), BlockInfo(Crate, 1), BlockInfo(Crate, 2), BlockInfo(HealBlock),
            BlockInfo(BedRock), BlockInfo(AmuletStatue), BlockInfo(SealBallStage)});
    LayRow({-3, -27},
           {BlockInfo(RuinPot, 0), BlockInfo(RuinPot, 1), BlockInfo(RuinPot, 2),
            BlockInfo(RuinPot, 3), BlockInfo(Ghost, 0), BlockInfo(Ghost, 1), BlockInfo(Ghost, 2)});
    LayRow({-3, -28}, {BlockInfo(Altar, 0), BlockInfo(Altar, 11), kNoBlock, BlockInfo(Altar, 2),
                       kNoBlock, kNoBlock, BlockInfo(Grave)});
    // The space is emptied before the mummies are laid, as the other order would erase them.
    LayArea({-3, -31}, {3, -30}, kNoBlock);
    // Each mummy takes two cells, with its own block below and a transparent one above. The first
    // round of hits strikes the upper cells.
    for (const auto& [x, border] : {std::pair{-2, 600}, std::pair{2, 800}}) {
      Lay({x, -31}, BlockInfo(Mummy, border));
      Lay({x, -30}, BlockInfo(MummyTransparent));
    }
  });
  gallery.Shot("whole");
  for (Cell pos : {Cell{-2, -30}, Cell{2, -30}, Cell{3, -28}}) Hit(pos);
  gallery.Wait(1.6f);
  // The pot at {0, -27} is struck twice, the other blocks in this round once.
  for (Cell pos : {Cell{-3, -27}, Cell{0, -27}, Cell{0, -27}, Cell{-2, -28}, Cell{0, -28}})
    Hit(pos);
  gallery.Wait(0.7f);
  gallery.Shot("struck");
});

const GalleryScenario kRoom("blocks/room", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    SetStage(StageMode::Ruin);
    GeneralBagGhost::Add(GhostRank::One);
    LayRoom({-3, -34}, 7);
    LayRow({-2, -33}, {BlockInfo(RuinBox), BlockInfo(Artifact, 1), BlockInfo(Artifact, 0),
                       BlockInfo(Artifact, 30), BlockInfo(Artifact, 80)});
    // The three free cells in the middle leave room below the player's column, between the two
    // ghosts.
    LayRow({-2, -32}, {BlockInfo(Ghost, 0), kNoBlock, kNoBlock, kNoBlock, BlockInfo(Ghost, 2)});
  });
  gallery.WarpTo(kStand);
  gallery.Wait(4);
  Hit({0, -31});
  gallery.Wait(0.5f);
  gallery.Shot("closed");
  gallery.DigDown(2);
  gallery.Wait(1);
  gallery.Hold("arrows/down", 0.1f);
  gallery.Wait(0.9f);
  gallery.Shot("ghost_enters");
  gallery.Wait(1.4f);
  gallery.Shot("awake");
});

}  // namespace
}  // namespace game
