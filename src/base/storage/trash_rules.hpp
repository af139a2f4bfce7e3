#pragma once

#include "state/items/item_fwd.hpp"

namespace game {

// A favourite is never thrown away, nor what is equipped or held by a preset.

bool MayTrash(const GimloInfo& gimlo);
bool MayTrash(const GimloCaseInfo& gimloCase);
bool MayTrash(const HaniwaInfo& haniwa);
bool MayTrash(const OreTreeCaseInfo& treeCase);
bool MayTrash(const AmuletInfo& amulet);

// These take the item out of the bag for good, and count gimlos and their cases in the statistics.

void TrashItem(const GimloPtr& gimlo);
void TrashItem(const GimloCasePtr& gimloCase);
void TrashItem(const HaniwaPtr& haniwa);
void TrashItem(const OreTreeCasePtr& treeCase);
void TrashItem(const AmuletPtr& amulet);

}  // namespace game
