/*
 * Stores the head of an unidentified artifact as an id, with -1 for no fixed head, and looks it up
 * again on each request.
 */
#include "state/items/artifact_info.hpp"

#include "core/data/haniwa/haniwa_data.hpp"

namespace game {

ArtifactInfo::ArtifactInfo(ArtifactType type, GhostRank rank, int artifactLevel,
                           const HaniwaHeadData* head)
    : artifactType(type),
      ghostRank(rank),
      level(artifactLevel),
      headDataID(head ? head->DataID : -1) {}

const HaniwaHeadData* ArtifactInfo::headData() const {
  return headDataID < 0 ? nullptr : HaniwaHeadDataList::Get(headDataID);
}

}  // namespace game
