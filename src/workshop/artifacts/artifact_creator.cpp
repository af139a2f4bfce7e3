/*
 * Rolls the outcome of an artifact: copies of a totem, or a haniwa made from a head, a body and
 * perhaps a bonus enchant. The artifact's type picks the branch, and its level and ghost rank
 * shape the rolls.
 */
#include "workshop/artifacts/artifact_creator.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/base/random.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/items/artifact_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

/// From this artifact level on, the extra totem copy is certain.
constexpr int kSureExtraCopyLevel = 60;

/// Leans towards totems that are new, and then towards those that can still grow.
const TotemData* PickTotem() {
  // Each test allows one more draw, and the last draw stands whatever it is, so a totem at `MaxLv`
  // can still come up. If half the totems are unlocked and all are equally likely, the first two
  // draws give a new one in 75% of cases.
  const TotemDataList& totems = TotemDataList::Entity();
  const TotemData* totem = totems.GetRandomElement();
  if (GeneralBagTotem::Unlocked(totem)) totem = totems.GetRandomElement();
  if (totem->GetCurrentLv() >= TotemData::MaxLv) totem = totems.GetRandomElement();
  return totem;
}

int RollTotemCount(const ArtifactInfo& artifact) {
  // The upper bound is left out, so the draw runs from 1 to 60. At level 30 half the draws give
  // the extra copy: a rank of value 2 then yields 4 copies instead of 3.
  const bool extra = artifact.level >= Random::Int(1, kSureExtraCopyLevel + 1);
  return static_cast<int>(artifact.ghostRank) + (extra ? 2 : 1);
}

}  // namespace

IdentifyData artifactCreator::CreateArtifact(const ArtifactInfo& artifact) {
  IdentifyData data;
  data.artifactType = artifact.artifactType;
  if (data.IsTotem()) {
    data.totemData = PickTotem();
    data.totemCount = RollTotemCount(artifact);
  } else {
    data.haniwaInfo = CreateHaniwa(artifact);
  }
  return data;
}

HaniwaPtr artifactCreator::CreateHaniwa(const ArtifactInfo& artifact) {
  const std::optional<EnchantStats> bonus = RollBonusEnchant(artifact.ghostRank);
  const HaniwaHeadData* head = artifact.headData();
  // A head fixed by the artifact wins; only without one is it drawn.
  if (!head) head = HaniwaHeadDataList::Entity().GetRandomElement();
  const HaniwaBodyData* body = HaniwaBodyDataList::Entity().GetRandomElement();
  return std::make_shared<HaniwaInfo>(artifact.level, head, body, bonus);
}

std::optional<EnchantStats> artifactCreator::RollBonusEnchant(GhostRank ghostRank) {
  const int level = haniwaEnchantPercents.at(static_cast<size_t>(ghostRank)).GetPercentIndex();
  if (level == 0) return std::nullopt;
  const EnchantData* enchant = EnchantDataList::Entity().GetRandomElement();
  // An enchant with no recorded use gives no bonus and is not drawn again, so bonuses are rarer
  // than the weights alone suggest.
  if (!SaveManager::saveDataStatistics->EnchantUsedStatistics.at(enchant->DataID))
    return std::nullopt;
  return EnchantStats(enchant, level);
}

}  // namespace game
