/*
 * Plays through two workshops once, the amulet bench and the ore tree, and checks in the game's
 * own data that each had its effect. Both functions follow a fixed order of touches, since each
 * screen opens from the one before. When the effect is missing they throw a DriverError, so a
 * milestone is written only after a real success.
 */
#include "workshops.hpp"

#include "core/data/ore/ore_data.hpp"
#include "digging.hpp"
#include "errands.hpp"
#include "packing.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/amulet_steps.hpp"
#include "support/game/smith_steps.hpp"

namespace game {
namespace {

/// To see where the next piece could go.
constexpr float kPuzzleSeconds = 5;
/// What the first level of a blessing costs, and one to lay on the case.
constexpr int kOresForBlessing = 11;
/// The tree sprouts for a player who walks over the right end of its plot.
constexpr int kPastThePlot = sites::kOreTree.column + 2;

const SaveDataGeneral& Progress() { return *SaveManager::saveDataGeneral; }

void Ponder(Bot& bot) {
  bot.Wait(kPuzzleSeconds);
  bot.DismissNotices();
}

}  // namespace

void PowerAmulet(Bot& bot) {
  // Errands buy the workshop in the end; each dig to the deepest row so far brings in more to
  // spend.
  while (!Progress().amuletUnlocked) {
    DigDeeper(bot, DeepestRow());
    RunErrands(bot);
  }
  // The amulet is held from here on, so that the one picked at the bench is also the one whose
  // power is checked.
  const AmuletPtr amulet = AmuletSetInfo::EquippedAmuletInfo();
  bot.Visit(sites::kAmulet);
  bot.Touch("amulet/to_chips");
  bot.Pick(amulet);
  bot.Touch("amulet/select");
  for (const ChipMove& move : kStarterSolution) {
    Ponder(bot);
    SetChip(bot, move.slot, move.corner, move.turns);
  }
  bot.Touch("bench/done");
  bot.Leave();
  if (amulet->CurrentPowerCount() < amulet->MaxPowerCount())
    throw DriverError("The amulet is weak");
  bot.journal.Milestone("first amulet powered");
}

void GrowOreTree(Bot& bot) {
  bot.WalkAlongStreet(sites::kOreTree.column);
  bot.WalkAlongStreet(kPastThePlot);
  // The tree can be visited only after it has sprouted, which the walk past its plot sets off.
  bot.Await([&] { return bot.CanVisit(sites::kOreTree); });
  bot.journal.Milestone("ore tree unlocked");

  const Packing packing =
      Pack(OreTreeCaseSetInfo::GetEquippedCase()->GridIsOpenArray2D(), [](const OreData& ore) {
        // An ore scores 1 when the bag holds at least 11 of it and 0 otherwise, so that the
        // packing favours ores that can also pay for the blessing.
        return GeneralBagOre::HaveEnoughOre(&ore, kOresForBlessing) ? 1.f : 0.f;
      });
  // One placement is enough. With none, `at` throws here before any menu is opened.
  const auto& [ore, middle, mirrored] = packing.placements.at(0);
  bot.Visit(sites::kOreTree);
  bot.Touch("ore_tree/open_set_ore");
  bot.Pick(OreTreeCaseSetInfo::GetEquippedCase());
  bot.Touch("set_ore/choose_case/decide");
  Ponder(bot);
  PlaceOre(bot, ore->DataID, middle, mirrored);
  bot.Touch("place_ores/back");
  bot.Touch("menus/back");
  bot.Touch("ore_tree/open_devote");
  const std::string slot = fmt::format("devote/list/ore_{}", ore->DataID);
  bot.Reveal(slot);
  bot.Touch(slot);
  bot.Confirm("devote/decide");
  bot.Leave();
  // The devotion must have raised the level, and the ore on the case must have made a blessing
  // active; either alone is not enough.
  const bool raised = Progress().oreBlessLvs[ore->DataID] > 0;
  if (!raised || playerEquipInfo::Entity().activeOreBlessList.empty()) {
    throw DriverError("The tree gives no blessing");
  }
  bot.journal.Milestone("first blessing raised");
}

}  // namespace game
