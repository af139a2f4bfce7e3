/*
 * Spends what the bot has gathered: depth rewards, end orbs, upgrades and warp machines. Each
 * errand checks its own condition against the save data and the bag before it visits a building,
 * so a call with nothing to do costs no walk. Upgrades and warp machines draw on the same coins,
 * which is why an upgrade's price is weighed against a reserve.
 */
#include "shopping.hpp"

#include <numeric>

#include "base/depth_reward/depth_reward_info.hpp"
#include "base/upgrade/upgrade_menu.hpp"
#include "base/warp_shop/warp_menu.hpp"
#include "digging.hpp"
#include "forging.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/save/save_manager.hpp"
#include "travel.hpp"

namespace game {
namespace {

using UpgradeType = UpgradeInfo::UpgradeType;

/// By `UpgradeType`.
constexpr std::array kUpgradeCards{"bag", "energy", "equip_slot", "zoom"};
/// An upgrade this cheap is bought even while the player saves for a warp machine.
constexpr int kPocketMoney = 400;

bool NeedsMachine(const Bot& bot) {
  return bot.CanVisit(sites::kWarp) && !GeneralBagWarpMachine::HaveMachine() &&
         WantsMachineFor(DeepestRow());
}

bool CanSpare(const Bot& bot, int price) {
  const bool saving = price > kPocketMoney && NeedsMachine(bot);
  // A price of 400 needs just 400 coins. A price of 500 needs 500 plus the smith's money, and the
  // price of a warp machine on top while one is wanted.
  const int reserve = SmithMoney() + (saving ? warpMenuBuy::WARPMACHINE_PRICE : 0);
  return GeneralBagCoin::HaveEnoughCoin(price + (price > kPocketMoney ? reserve : 0));
}

struct Offer {
  int price;
  std::string card;
};

std::optional<Offer> CheapestOffer() {
  std::optional<Offer> cheapest;
  for (size_t index = 0; index < kUpgradeCards.size(); ++index) {
    const auto type = static_cast<UpgradeType>(index);
    if (UpgradeInfo::IsMaxLv(type)) continue;
    const int price = UpgradeInfo::GetUpgradePriceByType(type, UpgradeInfo::CurrentLv(type));
    if (!cheapest || price < cheapest->price) cheapest = {price, kUpgradeCards[index]};
  }
  // The amulet comes up only once no card has a level left to buy. After it is unlocked the result
  // is empty, which ends the buying loop.
  if (cheapest || SaveManager::saveDataGeneral->amuletUnlocked) return cheapest;
  return Offer{buildingMenu_Upgrade::OpenAmuletPrice, "amulet"};
}

int FreeEndOrbs() {
  const auto& levels = SaveManager::saveDataGeneral->EndOrbShopLvList;
  return GeneralBagEndOrb::GetCount() - std::reduce(levels.begin(), levels.end());
}

}  // namespace

void ClaimDepthRewards(Bot& bot) {
  const auto& ladder = bot.Ladder();
  // The next reward is read anew on each pass, so the loop relies on the receipt to move the
  // ladder on.
  while (ladder.NextReward() && ladder.NextReward()->rewardDepth <= ladder.DepthRecord()) {
    bot.Visit(sites::kDepthReward);
    bot.Confirm("depth_reward/receive");
    bot.Leave();
    bot.journal.Milestone("first depth reward");
  }
}

void BindEndOrbs(Bot& bot) {
  if (FreeEndOrbs() == 0 || !bot.CanVisit(sites::kEndOrbShop)) return;
  bot.Visit(sites::kEndOrbShop);
  // The free orbs are counted once before the loop, and each touch binds one.
  for (int orbs = FreeEndOrbs(); orbs > 0; --orbs) bot.Touch("orb_shop/stat_0/up");
  bot.Leave();
}

void BuyUpgrades(Bot& bot) {
  bool inside = false;
  for (auto offer = CheapestOffer(); offer && CanSpare(bot, offer->price);
       offer = CheapestOffer()) {
    // The shop is entered at the first purchase only, and `inside` later tells whether there is
    // anything to leave.
    if (!std::exchange(inside, true)) bot.Visit(sites::kUpgrade);
    bot.Confirm(fmt::format("upgrade/{}/buy", offer->card));
    bot.journal.Milestone("first upgrade");
    bot.journal.Note(fmt::format("buys {} for {}", offer->card, offer->price));
  }
  if (!inside) return;
  if (SaveManager::saveDataGeneral->amuletUnlocked) {
    bot.Await([&] { return bot.CanVisit(sites::kAmulet); });
    bot.journal.Milestone("amulet workshop unlocked");
  }
  bot.Leave();
}

void BuyWarpMachine(Bot& bot) {
  if (!NeedsMachine(bot) || !GeneralBagCoin::HaveEnoughCoin(warpMenuBuy::WARPMACHINE_PRICE)) return;
  bot.Visit(sites::kWarp);
  bot.Confirm("warp_shop/buy");
  bot.Leave();
  bot.journal.Note("buys a warp machine");
}

}  // namespace game
