/*
 * Plays a first trip into the ruin: collect ghosts and artifacts, bring a ghost to an altar, clear
 * the ruin, warp home, then identify and equip a haniwa and a totem and see both at work
 * underground. The start gives strong equipment and marks the ruin lessons as unread, so that the
 * story itself has to bring them up. Digging follows searches for the nearest wanted cell, while
 * the draws at identification are scripted to make the outcome known.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/buildings/building_sites.hpp"
#include "core/data/totem/totem_data.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "player/events/last_depth_checker.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/ground/cell_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/items/artifact_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/board_steps.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"
#include "support/game/ground_routes.hpp"
#include "support/game/ground_samples.hpp"
#include "support/game/ruin_samples.hpp"
#include "support/game/shop_steps.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

// Used twice: the start clears these lessons, and the end of the test expects them all to have
// been played.
constexpr std::array kRuinLessons{TutorialName::StartRuin, TutorialName::Curse,
                                  TutorialName::Ghost,     TutorialName::Altar,
                                  TutorialName::Haniwa,    TutorialName::Totem};

/// No crates, whose bombs might take a ghost.
bool IsDiggable(Cell pos) {
  using enum BlockType;
  // Ghosts, altars and artifacts are left out, so a route does not pass through one on its way to
  // another goal. The counts checked after each search depend on that.
  const BlockType type = TypeAt(pos);
  return pos.y < 0 &&
         (type == Empty || type == NormalBlock || type == HealBlock || type == ArtifactRoomOpen);
}

bool IsGhost(Cell pos) { return TypeAt(pos) == BlockType::Ghost; }

bool IsGhostAltar(Cell pos) {
  return TypeAt(pos) == BlockType::Altar &&
         AltarCell::GetInfoAltarType(GroundBlocks::InfoAt(pos)) == AltarType::Ghost;
}

/// A haniwa whose head is known would leave the story no say in what it does.
CellTest IsArtifact(ArtifactType type) {
  // The type is captured by value because the test outlives this call. The whole cell value is
  // compared, so an artifact that carries further information does not match.
  return [type](Cell pos) {
    return GroundBlocks::InfoAt(pos) == BlockInfo(BlockType::Artifact, type);
  };
}

/// A player who has been to the bottom of the normal ground, and has yet to see the ruin.
class FirstRuinTest : public GameTest {
 protected:
  FirstRuinTest() {
    StartWithAllShops(*this, [] {
      for (const TutorialName lesson : kRuinLessons)
        TutorialManager::TutorialPlayed(lesson) = false;
      EquipGimlo(999'999, 1, {Enchant("MoveSpeedUp", 3), Enchant("DigSpeedUp", 3)});
      UpgradeInfo::CurrentLv(UpgradeInfo::UpgradeType::Bag) = UpgradeInfo::Upgrade_MaxLvList[0];
      SaveManager::saveDataSetting->highPerformance = false;
      UseEveryEnchant();
    });
  }

  static SaveDataGroundOtherRuin& Ruin() { return *SaveManager::saveDataGroundOtherRuin; }

  /// Digs to the nearest such cell and through whatever stands on it.
  void DigTo(const CellTest& wanted) {
    GoToNearest(*this, IsDiggable, wanted);
    CollectDrops();
  }

  void ClearTheRuin() {
    // Stops one cell above the top of the reward room, so that the single dig that follows breaks
    // into it and brings up the reward window.
    DigTo([](Cell pos) { return pos == Cell{0, LastDepthChecker::rewardRoomTopYPos + 1}; });
    DigDown(1);
    TapWhenReady("reward_room/close");
    WaitUntil([this] { return CanTap("arrows/down"); });
  }

  void WarpHome() {
    // The board is pulled first, then the warp is held, not tapped. The arrival may take up to 60
    // s, and the notices it brings are dismissed before anything else is touched.
    TapWhenReady("board/pull");
    OpenPauseMenu(*this, "items");
    Hold("warp_home/warp", 1.2f);
    WaitUntil([] { return PlayerCell().y == 0; }, 60);
    Wait(2);
    DismissNotices();
  }

  void Identify(int head, const TotemData* totem) {
    EnterBuilding(sites::kArtifactOpen);
    // The numbers are queued before the tap that draws them, and in the order of drawing; the
    // third picks the head. The haniwa has to be identified before the totem, because each script
    // fits just one of the two.
    Random::ScriptInts({100, 0, head, 0});
    Tap("single/tap");
    // The lesson counts as played once the result has come up, which makes it the signal to go on.
    WaitUntil([] { return TutorialManager::TutorialPlayed(TutorialName::Haniwa); });
    DismissNotices();
    TapWhenReady("single/next");
    Random::ScriptInts({totem->DataID});
    TapWhenReady("single/tap");
    WaitUntil([] { return TutorialManager::TutorialPlayed(TutorialName::Totem); });
    LeaveBuilding();
  }

  void EquipBoth(const TotemData* totem) {
    EnterBuilding(sites::kHaniwa);
    Tap("to_slots");
    Tap("sections/slot_0");
    TapWhenReady("item_list/slot_0");
    Tap("haniwa_house/choose");
    LeaveBuilding();
    EnterBuilding(sites::kTotem);
    Tap("totems/slot_0");
    Tap(fmt::format("totems/totem_{}", totem->DataID));
    Tap("totems/decide");
    LeaveBuilding();
  }
};

TEST_F(FirstRuinTest, GhostsWakeAHaniwaAndATotemThatHelpInTheNextRun) {
  EnterBuilding(sites::kGroundMakerRuin);
  ChangeGround(*this, "ruin_maker/move");
  ASSERT_EQ(StageManager::ActiveStageMode(), StageMode::Ruin);
  WalkToColumn(0);

  DigTo(IsGhost);
  ASSERT_EQ(GeneralBagGhost::GetSum(), 1);
  DigTo(IsArtifact(ArtifactType::Haniwa));
  ASSERT_EQ(GeneralBagArtifact::GetSum(), 1);
  // A second ghost is fetched before the altar, which leaves none in the bag and counts as one
  // destroyed altar.
  DigTo(IsGhost);
  DigTo(IsGhostAltar);
  EXPECT_FALSE(GeneralBagGhost::HaveGhost());
  EXPECT_EQ(std::ranges::max(Ruin().destroyedAltarCounts), 1);
  DigTo(IsGhost);
  ClearTheRuin();
  EXPECT_EQ(Ruin().clearRuinRank, 1);
  DigTo(IsArtifact(ArtifactType::Totem));
  WarpHome();
  // Restarting here shows that both artifacts are kept in the save, and the rest of the story
  // works from the loaded state.
  Restart();
  ASSERT_EQ(GeneralBagArtifact::GetSum(), 2);

  constexpr int kMoleHead = 1;
  const TotemData* totem = TotemDataList::Entity().chainTotem;
  // Taken before the haniwa is equipped. The comparison comes after digging down one cell, so it
  // is made underground.
  const auto digSpeed = playerEquipInfo::Current().SpeedDig;
  Identify(kMoleHead, totem);
  EquipBoth(totem);
  for (const TutorialName lesson : kRuinLessons)
    EXPECT_TRUE(TutorialManager::TutorialPlayed(lesson)) << static_cast<int>(lesson);

  DigDown(1);
  EXPECT_GT(playerEquipInfo::Current().SpeedDig, digSpeed);
  // Looks below the player for an ore with an equal ore right under it, a vein of at least two.
  // Digging the upper one leaves the player in its cell, so if the cell beneath is empty, the
  // totem has taken it without a dig.
  DigTo([](Cell pos) {
    const Cell info = GroundBlocks::InfoAt(pos);
    return pos.y < PlayerCell().y && TypeAt(pos) == BlockType::NormalBlock &&
           NormalBlockCell::GetInfoAttachment(info) == Attachment::Ore &&
           GroundBlocks::InfoAt(pos + Cell{0, -1}) == info;
  });
  EXPECT_EQ(TypeAt(PlayerCell() + Cell{0, -1}), BlockType::Empty) << "the totem takes the vein";
}

}  // namespace
}  // namespace game
