/*
 * Equips made-up gimlos for testing, from the panel's settings or from fixed presets, and measures
 * how often each rank is rolled. A preset passes through Equip, which sets the shop levels,
 * replaces the equipped gimlos and then calls SetEquip. ForceEquip takes the shorter way and
 * changes one slot. The actions that go through Announce do nothing unless the game is being
 * played.
 */
#include "debug/cheats/equip_presets.hpp"

#include <fmt/format.h>

#include "base/smith/result/gimlo_roll.hpp"
#include "core/data/common/common_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "debug/playing.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/clock.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/player_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/end_orb_shop_info.hpp"
#include "state/items/case_creators.hpp"
#include "state/items/gimlo_info.hpp"

namespace game {
namespace {

constexpr int kPresetOre = 9;
constexpr Cell kHalfwayDown{0, -499};
constexpr int kRankRolls = 5000;

// The two lists belong together by index: entry i of enchantLvs is the level of entry i of
// enchantIDs.
struct Preset {
  bool maxOrbLevels;
  int atk;
  int cost;
  std::vector<int> enchantIDs;
  std::vector<int> enchantLvs;
};

Preset ClearingPreset(int atk = 377) {
  // Repeated ids stay separate entries with levels of their own: the first 1 has level 1, the
  // second level 2.
  return {false, atk, 4, {17, 5, 5, 6, 2, 7, 9, 1, 1, 0, 10}, {1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1}};
}

Preset StrongPreset(const std::vector<int>& enchantIDs) {
  // Sizing the levels by the ids keeps the lists equally long; each enchant gets level 3.
  return {true, 500, 6, enchantIDs, std::vector<int>(enchantIDs.size(), 3)};
}

/// Whether the tool may act; if so it logs `line`.
bool Announce(const char* line) {
  if (IsGamePlaying()) Log::Info(line);
  return IsGamePlaying();
}

GimloPtr MakeGimlo(int atk, int cost, const std::vector<int>& ids, const std::vector<int>& levels) {
  std::vector<EnchantStats> enchants;
  for (size_t i = 0; i < ids.size(); ++i) {
    // Fewer levels than ids make at() throw; surplus levels are ignored. This matters for
    // ForceEquip, whose two lists are edited separately in the panel.
    enchants.emplace_back(EnchantDataList::Get(ids[i]), levels.at(i));
  }
  return std::make_shared<GimloInfo>(atk, cost, 1, std::move(enchants),
                                     std::vector{OreDataList::Get(kPresetOre)});
}

void Equip(const Preset& preset) {
  for (const endOrbShopInfo::StatsInfo& stat : endOrbShopInfo::Entity().statsInfos) {
    // Overwrites the current levels. A preset without maximum levels sets them to 0 and does not
    // bring back earlier ones.
    stat.CurrentLv() = preset.maxOrbLevels ? stat.maxLv : 0;
  }
  debugStageValue::SetGimlo(preset.atk, preset.cost, preset.enchantIDs, preset.enchantLvs);
  // Comes last, when the levels and the gimlo are both in place.
  playerEquipInfo::Entity().SetEquip(true);
}

int RollRank() {
  gimloInfoCreater::GimloMaterialInfo material;
  material.ores.resize(Random::Int(1, 6));
  // A reference to the pointer, so that the loop fills the slots of the vector and not a copy.
  for (const OreData*& ore : material.ores) ore = OreDataList::Entity().GetRandomElement();
  material.gimloCase = GimloCaseCreater::CreateGimloCase(Random::Int(10, 25));
  material.cost = Random::Int(1, 6);
  return gimloInfoCreater::CreateGimloInfo(material, false, gimloInfoCreater::kFreeEnchantCount,
                                           false, false)
      .gimlo->Rank;
}

}  // namespace

void debugSetGimlo::OnUpdate() { Clock::SetTimeScale(time); }

void debugSetGimlo::ForceEquip() {
  // Replaces this slot alone; other slots and the shop levels stay as they are.
  CommonData::Entity().GetEquipGimlo(0, 0) = MakeGimlo(atk, cost, enchantDatas, enchantLvs);
  playerEquipInfo::Entity().SetEquip(true);
}

void debugSetGimlo::DebugMethod() {
  if (Announce("Set1")) PlayerManager::Entity().WarpPlayer(kHalfwayDown);
}

void debugSetGimlo::DebugMethod2() {
  if (!Announce("Set2")) return;
  auto* arrows = Scene::Find<playerArrowInput>();
  // No finger holds this press.
  arrows->mobileMode = false;
  arrows->ButtonDown(Direction::Down);
}

void debugSetGimlo::DebugMethod3() {
  if (Announce("Set3")) StartDetached(GameManager::Entity().SaveAllData(true));
}

void debugSetGimlo::DebugMethod4() {
  if (Announce("Set4")) StartDetached(GameManager::Entity().SaveAllData(false));
}

void debugSetGimlo::SetEquip() {
  if (!Announce("SetEquip")) return;
  const Preset preset = ClearingPreset();
  enchantLvs = preset.enchantLvs;
  Equip(preset);
}

void debugSetGimlo::CreateGimloTest() {
  // One slot more than there are ranks, so that a rank is its own index; slot 0 is not printed.
  std::array<int, GimloInfo::kMaxRank + 1> counts{};
  for (int i = 0; i < kRankRolls; ++i) ++counts.at(RollRank());
  for (int rank = 1; rank <= GimloInfo::kMaxRank; ++rank) {
    // Rounds to a tenth of a percent: 1234 of 5000 gives 246.8, then 247, printed as 24.7%.
    const int perMille = RoundToInt(static_cast<float>(counts[rank]) / kRankRolls * 1000);
    Log::Info(fmt::format("rank{} : {:.1f}%", rank, perMille / 10.0));
  }
}

void debugStageValue::GimloClearNormal() {
  if (Announce("通常ステージクリア時の装備")) Equip(ClearingPreset());
}

void debugStageValue::GimloClearNormalMaxOrb() {
  // Differs from the preset above in attack only, 1248 for 377; the shop levels go to 0 here too.
  if (Announce("通常ステージクリア時の装備(オーブ破壊なし)")) Equip(ClearingPreset(1248));
}

void debugStageValue::GimloStrongQuickStart() {
  if (Announce("装備セット")) Equip(StrongPreset({15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 32, 32}));
}

void debugStageValue::GimloStrongCritical() {
  if (Announce("装備セット")) Equip(StrongPreset({7, 7, 8, 8, 8, 8, 8, 8, 8, 30, 30, 30}));
}

void debugStageValue::SetGimlo(int atk, int cost, const std::vector<int>& enchantIDs,
                               const std::vector<int>& enchantLvs) {
  // Made before the slots are cleared, so that a throw over mismatched lists leaves the old gimlos
  // equipped.
  GimloPtr gimlo = MakeGimlo(atk, cost, enchantIDs, enchantLvs);
  CommonData::Entity().equipGimlos = {};
  CommonData::Entity().GetEquipGimlo(0, 0) = std::move(gimlo);
}

}  // namespace game
