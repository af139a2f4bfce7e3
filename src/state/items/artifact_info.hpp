#pragma once

#include "core/data/ranks.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class HaniwaHeadData;

/// An artifact that has not been identified yet.
class ArtifactInfo {
 public:
  ArtifactInfo() = default;
  ArtifactInfo(ArtifactType type, GhostRank rank, int artifactLevel,
               const HaniwaHeadData* head = nullptr);

  ArtifactType artifactType = ArtifactType::Haniwa;
  /// The rank of the ghost that found it.
  GhostRank ghostRank = GhostRank::Zero;
  int level = 0;
  /// The head of the haniwa that it will give, or -1 when that is not fixed.
  int headDataID = -1;

  /// Null when the head is not fixed.
  const HaniwaHeadData* headData() const;
};

}  // namespace game
