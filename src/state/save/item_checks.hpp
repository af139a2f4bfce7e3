#pragma once

#include "state/items/item_fwd.hpp"
#include "state/items/storage_box_info.hpp"
#include "state/save/save_limits.hpp"

namespace game {

// Each throws a DataError for an item that holds a value out of its range, or that would index
// outside a table or its own case.
void CheckItem(const StorageBoxInfo& box);
void CheckItem(const GimloInfo& gimlo, const SaveLimits& limits);
void CheckItem(const GimloCaseInfo& gimloCase, const SaveLimits& limits);
void CheckItem(const AmuletInfo& amulet, const SaveLimits& limits);
void CheckItem(const OreTreeCaseInfo& treeCase, const SaveLimits& limits);
void CheckItem(const HaniwaInfo& haniwa, const SaveLimits& limits);
void CheckItem(const ArtifactInfo& artifact, const SaveLimits& limits);

/// An error names the list and the item: `GimloInfoList[12].Rank is 0, outside 1 to 5`.
template <class Item>
void CheckItems(std::string_view field, const ItemList<Item>& items, const SaveLimits& limits) {
  CheckEach(field, items, [&](const auto& item) { CheckItem(*item, limits); });
}

}  // namespace game
