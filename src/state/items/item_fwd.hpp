#pragma once

#include <memory>
#include <vector>

namespace game {

class AmuletInfo;
class ArtifactInfo;
class GhostInfo;
class GimloCaseInfo;
class GimloInfo;
class HaniwaInfo;
class OreTreeCaseInfo;

// Items are shared and compared by identity, so one that has left the bag stays readable.
using AmuletPtr = std::shared_ptr<AmuletInfo>;
using ArtifactPtr = std::shared_ptr<ArtifactInfo>;
using GhostPtr = std::shared_ptr<GhostInfo>;
using GimloCasePtr = std::shared_ptr<GimloCaseInfo>;
using GimloPtr = std::shared_ptr<GimloInfo>;
using HaniwaPtr = std::shared_ptr<HaniwaInfo>;
using OreTreeCasePtr = std::shared_ptr<OreTreeCaseInfo>;

/// Never holds a null item.
template <class Item>
using ItemList = std::vector<std::shared_ptr<Item>>;

}  // namespace game
