/*
 * Plays the normal ground to its end: digs down to the row above the locks, forges the enchants
 * that they ask for, and opens them in as many rounds as the slots demand. A lock's index ties the
 * steps together, as it picks the enchant, the saved flag and the column. While forging, an
 * enchant is looked for in the bag; when opening, among those equipped.
 */
#include "last_row.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "digging.hpp"
#include "equipping.hpp"
#include "errands.hpp"
#include "forging.hpp"
#include "gimlo_merit.hpp"
#include "ground/tuning/ground_info.hpp"
#include "player/enchants/enchant_effect.hpp"
#include "player/stats/equip_info.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/save/save_manager.hpp"
#include "terrain.hpp"
#include "travel.hpp"

namespace game {
namespace {

constexpr int kLockRow = -GROUNDHEIGHT;
constexpr int kGateRow = kLockRow + 1;
constexpr Cell kGate{0, kGateRow};
/// With fewer of the right ores than this, it is they that are lacking and not a case.
constexpr int kEnoughOres = 6;

const std::vector<const EnchantData*>& Locks() { return GroundInfo::Entity().lockEnchantTaskList; }

bool IsOpen(size_t lock) { return SaveManager::saveDataGeneral->lastEnchantTaskUnlocked[lock]; }

std::vector<const EnchantData*> ShutLocks() {
  std::vector<const EnchantData*> shut;
  for (size_t lock = 0; lock < Locks().size(); ++lock) {
    if (!IsOpen(lock)) shut.push_back(Locks()[lock]);
  }
  return shut;
}

bool Owns(const EnchantData* enchant) {
  return std::ranges::any_of(GeneralBagGimlo::GimloBag(),
                             [&](const GimloPtr& gimlo) { return Carries(*gimlo, enchant); });
}

bool Wields(const EnchantData* enchant) {
  return std::ranges::any_of(playerEquipInfo::Current().enchantsList,
                             [&](const auto& effect) { return effect->enchantData == enchant; });
}

/// Of the ores that may roll the enchant, the one that is found highest up.
const OreData* EasiestOreFor(const EnchantData* enchant) {
  // Takes the first match, so it rests on the list running from the upper ores to the lower. At
  // least one ore must match, as the result is dereferenced.
  return *std::ranges::find_if(OreDataList::Entity().list,
                               [&](const OreData* ore) { return MayRoll(*ore, enchant); });
}

void ObtainEnchant(Bot& bot, const EnchantData* enchant) {
  const OreData* ore = EasiestOreFor(enchant);
  // A finished gimlo need not have rolled the enchant, so the bag is looked at again after each
  // try. The sale in `RunErrands` leaves at least ten of a kind, more than `kEnoughOres`, so it
  // does not undo the quarrying.
  while (!Owns(enchant)) {
    if (ForgeForEnchant(bot, enchant)) continue;
    if (GeneralBagOre::HaveEnoughOre(ore, kEnoughOres)) {
      DigDeeper(bot, kGateRow);
    } else {
      Quarry(bot, ore->DataID);
    }
    RunErrands(bot);
  }
}

void OpenLocksInReach(Bot& bot) {
  WarpToward(bot, kGateRow);
  for (size_t lock = 0; lock < Locks().size(); ++lock) {
    if (IsOpen(lock) || !Wields(Locks()[lock])) continue;
    // Centres the locks on column 0: five of them would lie at -2 to 2. The casts come before the
    // subtraction, as an unsigned result could not go below 0.
    const int column = static_cast<int>(lock) - static_cast<int>(Locks().size()) / 2;
    GoTo(bot, [column](Cell cell) { return cell == Cell(column, kGateRow); });
    bot.Strike({column, kLockRow}, [lock] { return IsOpen(lock); });
    bot.journal.Note("opens the lock of " + Locks()[lock]->DataLabel);
  }
}

}  // namespace

void PlayToEnding(Bot& bot) {
  // Digging stops at `kGateRow + 1`, so reaching that row is not enough: the gate cell below it
  // must also be one that can be entered.
  while (DeepestRow() > kGateRow + 1 || !Terrain().SecondsToEnter(kGate)) {
    DigDeeper(bot, kGateRow + 1);
    RunErrands(bot);
  }
  WarpToward(bot, kGateRow);
  GoTo(bot, [](Cell cell) { return cell == kGate; });
  bot.journal.Milestone("locks reached");
  GoHome(bot);
  for (const EnchantData* enchant : Locks()) ObtainEnchant(bot, enchant);
  while (true) {
    // The enchants of the shut locks go in as the wanted ones, so each round favours carriers for
    // what is left; three slots may not cover them at once.
    EquipGimlos(bot, ShutLocks());
    OpenLocksInReach(bot);
    // Leaves before `GoHome`, so the player is still in the gate row when it steps down into the
    // lock row.
    if (ShutLocks().empty()) break;
    GoHome(bot);
  }
  bot.StepTo({Bot::PlayerCell().x, kLockRow}, Bot::kWatchdogSeconds);
  bot.Rest();
  bot.Await([] { return SaveManager::saveDataGeneral->alreadyShowEnding; });
}

}  // namespace game
