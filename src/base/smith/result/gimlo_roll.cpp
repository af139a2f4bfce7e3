/*
 * Decides the attack, rank and enchants of a gimlo and, alongside, the list of blows that the
 * animation plays. `CreateGimloInfo` first fixes the number of enchants, then gives each ore a
 * percentage share, from which both attack and stars are taken. The entries in `contents` keep the
 * order of the ores, because `RollEnchants` marks them by index. Enchants are rolled before the
 * rank, since they add to its sum.
 */
#include "base/smith/result/gimlo_roll.hpp"

#include <algorithm>
#include <numeric>

#include "core/data/ore/ore_data.hpp"
#include "core/util/array_method.hpp"
#include "core/util/percent_calc.hpp"
#include "core/util/util_method.hpp"
#include "engine/base/random.hpp"
#include "engine/base/run.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"

namespace game {
namespace {

using Material = gimloInfoCreater::GimloMaterialInfo;

constexpr int kFullShare = 100;
constexpr int kGemShare = 50;
constexpr int kFirstTryShare = 80;
constexpr int kSharePerStar = 20;
/// The chance, for each ore placed, of one more enchant.
constexpr int kBonusPercentPerOre = 5;

struct Tables {
  PercentCalcSO gimloEnchaCountPercent = PercentCalcSO::Load("GimloEnchaCountPercent");
  PercentCalcSO gimloAtkPercent = PercentCalcSO::Load("GimloAtkRankPercent");
};

bool IsMetal(const OreData* ore) { return ore->oreType == OreType::Metal; }

/// The shares of `count` metals together: a weighted star band, and a point within it.
int RollShares(int count) {
  // For one metal and table index 3, the floor is 60 and the result a point from 60 to 80.
  const int band = kSharePerStar * count;
  const int floor = band * RunLocal<Tables>().gimloAtkPercent.GetPercentIndex();
  return floor + Random::Int(0, band + 1);
}

int StarsOf(int shareSum, int oreCount) {
  const int band = kSharePerStar * oreCount;
  // Rounds up, so a band's upper edge still belongs to it: with one ore, 80 gives 4 and 81 gives 5
  // before the clamp. A sum of 0 is lifted to 1 star. `oreCount` must not be 0, as it is part of
  // the divisor.
  return std::clamp((shareSum + band - 1) / band, 1, GimloInfo::kMaxRank);
}

int RollEnchantCount(const Material& material, bool fullSetMode, bool enchaNotZero) {
  constexpr int kMax = gimloInfoCreater::MaxEnchantCount;
  int count = fullSetMode ? kMax : gimloInfoCreater::GetEnchantCount();
  if (count == 0 && enchaNotZero) count = 1;
  if (count < kMax && Random::Int(0, 101) <= kBonusPercentPerOre * std::ssize(material.ores)) {
    ++count;
  }
  // The case's own enchant takes one of the four places, so with it active a count of 4 drops to
  // 3.
  return material.CaseEnchantIsActive() && count == kMax ? kMax - 1 : count;
}

/// Gives up to `count` random ores an enchant each, then adds the case's; marks them in `contents`.
std::vector<EnchantStats> RollEnchants(const Material& material, int count,
                                       std::vector<AnimContent>& contents) {
  std::vector<int> order(material.ores.size());
  std::iota(order.begin(), order.end(), 0);
  ArrayMethod::ShuffleArray(order);

  std::vector<EnchantStats> enchants;
  for (const int index : order) {
    if (std::ssize(enchants) == count) break;
    // This ore is reserved for the case's enchant. Because it is skipped, three ores then yield at
    // most two ore enchants, whatever `count` asks for.
    if (index == material.caseEnchantActiveOreIndex) continue;
    enchants.push_back(material.ores[index]->GetRandomEnchant());
    contents[index].hasEnchant = true;
  }
  if (material.CaseEnchantIsActive()) {
    enchants.push_back(material.gimloCase->bEnSts);
    contents[material.caseEnchantActiveOreIndex].hasEnchant = true;
  }
  return enchants;
}

}  // namespace

gimloInfoCreater::Roll gimloInfoCreater::CreateGimloInfo(const GimloMaterialInfo& material,
                                                         bool fullSetMode, int enchantSpace,
                                                         bool enchaNotZero, bool firstTry) {
  const int enchantCount =
      enchantSpace >= 0 ? enchantSpace : RollEnchantCount(material, fullSetMode, enchaNotZero);
  const std::vector<int> shares = GetAtkValues(material.ores);

  Roll roll;
  int atk = 0;
  int shareSum = 0;
  for (size_t i = 0; i < shares.size(); ++i) {
    const OreData* ore = material.ores[i];
    const int share = firstTry && IsMetal(ore) ? kFirstTryShare : shares[i];
    shareSum += share;
    atk += ore->AtkBase;
    // Only metals turn their share into attack: a share of 80 and an `AtkPlus` of 10 add 8. A
    // gem's share still counts for its stars and the rank.
    if (IsMetal(ore)) atk += RoundToInt(static_cast<float>(share) / kFullShare * ore->AtkPlus);
    roll.contents.push_back({.oreData = ore, .starNum = StarsOf(share, 1)});
  }

  std::vector<EnchantStats> enchants = RollEnchants(material, enchantCount, roll.contents);
  shareSum += HAS_ENCHANT_VALUE * std::ssize(enchants);
  // Three ores with shares of 60 sum to 180, which is 3 stars; two enchants lift the sum to 230
  // and the rank to 4.
  const int rank = StarsOf(shareSum, std::ssize(material.ores));
  roll.contents.push_back({.starNum = rank});
  roll.gimlo =
      std::make_shared<GimloInfo>(atk, material.cost, rank, std::move(enchants), material.ores);
  return roll;
}

void gimloInfoCreater::LoadTables() { RunLocal<Tables>(); }

int gimloInfoCreater::GetEnchantCount() {
  return RunLocal<Tables>().gimloEnchaCountPercent.GetPercentIndex();
}

std::vector<int> gimloInfoCreater::GetAtkValues(const std::vector<const OreData*>& ores) {
  // Pooled luck makes gimlos that are good or bad through and through.
  const bool pooled = Random::Int(0, 2) == 0;
  const int metalCount = std::ranges::count_if(ores, IsMetal);
  std::vector<int> pool;
  if (pooled && metalCount > 0) {
    pool = IntMethod::SplitInt(RollShares(metalCount), kFullShare, metalCount);
  }

  std::vector<int> shares(ores.size(), kGemShare);
  auto nextPart = pool.begin();
  for (size_t i = 0; i < ores.size(); ++i) {
    // `nextPart` moves on only for metals, in step with the pool's one part per metal. Without
    // metals the pool is empty and never read.
    if (IsMetal(ores[i])) shares[i] = pooled ? *nextPart++ : RollShares(1);
  }
  return shares;
}

}  // namespace game
