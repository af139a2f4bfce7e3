#pragma once

#include "state/items/item_fwd.hpp"
#include "state/items/storage_box_info.hpp"

namespace game {

struct SaveLimits;

// Each throws a DataError for a loaded item that would index outside a table or its own case.
void CheckItem(const StorageBoxInfo& box);
void CheckItem(const GimloInfo& gimlo, const SaveLimits& limits);
void CheckItem(const GimloCaseInfo& gimloCase, const SaveLimits& limits);
void CheckItem(const AmuletInfo& amulet, const SaveLimits& limits);
void CheckItem(const OreTreeCaseInfo& treeCase, const SaveLimits& limits);
void CheckItem(const HaniwaInfo& haniwa, const SaveLimits& limits);
void CheckItem(const ArtifactInfo& artifact, const SaveLimits& limits);

template <class Item>
void CheckItems(const ItemList<Item>& items, const SaveLimits& limits) {
  for (const auto& item : items) CheckItem(*item, limits);
}

}  // namespace game
