/*
 * Picks a case and a layout of ores for it, then carries the design out at the smith by touch.
 * Both ways of forging share `BestDesign` and `Forge`, and differ in the worth they give an ore
 * and the score they give a design. What the smith's roll gives is not checked here, so a caller
 * after an enchant has to look in the bag.
 */
#include "forging.hpp"

#include "core/data/ore/ore_data.hpp"
#include "core/data/ore/ore_group_data.hpp"
#include "gimlo_merit.hpp"
#include "packing.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "support/game/smith_steps.hpp"

namespace game {
namespace {

/// What a design must promise, against the best gimlo owned. A player who is getting nowhere asks
/// less and less, and hopes for a lucky roll.
constexpr float kWorthwhileGain = 1.04f;
constexpr float kLongestShot = 0.85f;
constexpr float kSecondsToLongestShot = 900;
/// Only the newest cases are looked through.
constexpr int kCasesConsidered = 30;
/// To see where the next ore could go.
constexpr float kPuzzleSeconds = 3;
constexpr size_t kFewestOresForEnchant = 3;

struct Design {
  GimloCasePtr mould;
  Packing packing;
  float score = 0;
};

// `AtkBase` plus half of `AtkPlus`: 10 and 5 give (20 + 5) / 2 = 12.5.
float MeanAttack(const OreData& ore) {
  return static_cast<float>(2 * ore.AtkBase + ore.AtkPlus) / 2;
}

// Goes from the newest case back: of 50 cases it looks at indices 49 to 20. A score must beat the
// best so far, which starts at 0, so ties go to the newer case and `mould` stays null when no
// affordable case scores above 0.
Design BestDesign(const OreWorth& worthOf, const std::function<float(const Design&)>& scoreOf) {
  Design best;
  const int count = GeneralBagGimloCase::GetContentsSum();
  for (int index = count - 1; index >= std::max(0, count - kCasesConsidered); --index) {
    Design design{GeneralBagGimloCase::Get(index)};
    if (!GeneralBagCoin::HaveEnoughCoin(design.mould->SmithPrice())) continue;
    design.packing = Pack(design.mould->GridIsOpenArray2D(), worthOf);
    design.score = scoreOf(design);
    if (design.score > best.score) best = std::move(design);
  }
  return best;
}

void Forge(Bot& bot, const Design& design) {
  bot.Visit(sites::kSmith);
  bot.Touch("smith/open_maker");
  bot.Pick(design.mould);
  bot.Touch("choose_case/decide");
  for (const auto& [ore, middle, mirrored] : design.packing.placements) {
    bot.Wait(kPuzzleSeconds);
    bot.DismissNotices();
    const int before = GeneralBagOre::GetOreCount(ore);
    PlaceOre(bot, ore->DataID, middle, mirrored);
    if (GeneralBagOre::GetOreCount(ore) == before)
      throw DriverError("An ore that fits was refused");
  }
  bot.Touch("place_ores/create");
  // Read before the gimlo is taken: the old count is then the index of the new one, as long as the
  // bag appends.
  const int owned = GeneralBagGimlo::GetContentsSum();
  bot.Touch("result/take");
  bot.Leave();
  const GimloPtr made = GeneralBagGimlo::Get(owned);
  bot.journal.Note(fmt::format("forges attack {} at cost {} in {} cells", made->Atk, made->Cost,
                               design.mould->OpenGridCount()));
}

}  // namespace

void ForgeBetterGimlo(Bot& bot) {
  const Design design = BestDesign(MeanAttack, [](const Design& each) {
    return Merit(each.packing.worth, each.mould->baseCost);
  });
  const float boredom = static_cast<float>(bot.journal.IdleSeconds()) / kSecondsToLongestShot;
  // The bar sinks evenly from 1.04 to 0.85 over 900 idle seconds, so after 450 it is 0.945.
  // `std::min` is needed because `lerp` would go on past the end.
  const float gain = std::lerp(kWorthwhileGain, kLongestShot, std::min(boredom, 1.f));
  const auto outdone = [&](const GimloPtr& gimlo) { return design.score > gain * Merit(*gimlo); };
  if (std::ranges::all_of(GeneralBagGimlo::GimloBag(), outdone)) Forge(bot, design);
}

bool ForgeForEnchant(Bot& bot, const EnchantData* enchant) {
  const auto worthOf = [enchant](const OreData& ore) { return MayRoll(ore, enchant) ? 1.f : 0.f; };
  const Design design = BestDesign(worthOf, [](const Design& each) {
    // The cheapest case wins, as 1 / 200 is more than 1 / 500. A layout of fewer than three ores
    // scores 0 and is not chosen.
    const bool enough = each.packing.placements.size() >= kFewestOresForEnchant;
    return enough ? 1 / static_cast<float>(each.mould->SmithPrice()) : 0;
  });
  if (design.mould) Forge(bot, design);
  return design.mould != nullptr;
}

bool MayRoll(const OreData& ore, const EnchantData* enchant) {
  // The ID is tested first, so `oreGroup` is not read for an ore with ID 0.
  return ore.DataID > 0 && std::ranges::count(ore.oreGroup->enchantDatas, enchant) > 0;
}

int SmithMoney() {
  const auto& cases = GeneralBagGimloCase::CaseBag();
  return cases.empty() ? 0 : cases.back()->SmithPrice();
}

}  // namespace game
