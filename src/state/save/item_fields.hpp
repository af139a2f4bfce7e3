/*
 * Declares the field list of each record that a save object can contain, and the helpers that give
 * a snapshot its own items. A save object copied member by member still points at the live items,
 * so Unshare has to run on the copy before another thread reads it.
 */
#pragma once

#include "state/inventory/myset_info.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/artifact_info.hpp"
#include "state/items/ghost_info.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/items/storage_box_info.hpp"

namespace game {

class SaveFields;

// The saved fields of the records inside the save objects.
void ListFields(SaveFields& fields, EnchantStats& enchant);
void ListFields(SaveFields& fields, StorageBoxInfo& box);
void ListFields(SaveFields& fields, GimloInfo& gimlo);
void ListFields(SaveFields& fields, GimloCaseInfo& gimloCase);
void ListFields(SaveFields& fields, AmuletInfo::CaseGridInfo& cell);
void ListFields(SaveFields& fields, AmuletInfo::SetOreStats& chip);
void ListFields(SaveFields& fields, AmuletInfo& amulet);
void ListFields(SaveFields& fields, OreTreeCaseInfo::SetOreStats& piece);
void ListFields(SaveFields& fields, OreTreeCaseInfo& treeCase);
void ListFields(SaveFields& fields, HaniwaInfo& haniwa);
void ListFields(SaveFields& fields, ArtifactInfo& artifact);
void ListFields(SaveFields& fields, GhostInfo& ghost);
void ListFields(SaveFields& fields, MysetInfo& preset);

/// Replaces a record by a copy of its own, for a snapshot.
template <class Item>
void Unshare(std::shared_ptr<Item>& item) {
  // A null pointer stays null. The copy is as deep as the copy constructor of Item makes it.
  if (item) item = std::make_shared<Item>(*item);
}

template <class Item>
void Unshare(ItemList<Item>& items) {
  // By reference, so that the new pointer lands in the list and not in a loop variable.
  for (auto& item : items) Unshare(item);
}

}  // namespace game
