#pragma once

#include <array>
#include <optional>

#include "core/data/enchant/enchant_stats.hpp"
#include "core/data/ranks.hpp"
#include "core/game.hpp"
#include "core/util/percent_calc.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class TotemData;

/// Decides what an artifact turns into. It changes nothing: the caller credits the result.
class artifactCreator final : public Component {
 public:
  /// One haniwa, or copies of one totem.
  struct IdentifyData {
    ArtifactType artifactType = ArtifactType::Haniwa;
    const TotemData* totemData = nullptr;
    int totemCount = 0;
    HaniwaPtr haniwaInfo;

    bool IsTotem() const { return artifactType == ArtifactType::Totem; }
  };

  /// By ghost rank: the weights of a haniwa's bonus level, where 0 is no bonus enchant.
  std::array<PercentCalc, kGhostRankCount> haniwaEnchantPercents;

  IdentifyData CreateArtifact(const ArtifactInfo& artifact);

 private:
  HaniwaPtr CreateHaniwa(const ArtifactInfo& artifact);
  std::optional<EnchantStats> RollBonusEnchant(GhostRank ghostRank);
};

using IdentifyData = artifactCreator::IdentifyData;

}  // namespace game
