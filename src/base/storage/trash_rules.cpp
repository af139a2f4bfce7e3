/*
 * Says which items may be thrown away, and takes them out of the bag. Both functions are
 * overloaded by kind, so the storage's list template can call them without knowing which kind it
 * holds. TrashItem does not check the rules itself, so callers must ask MayTrash first.
 */
#include "base/storage/trash_rules.hpp"

#include "state/inventory/general_bag_items.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

// The kinds expose their equipped state in different ways, so the caller passes it in as a plain
// bool.
template <class Item>
bool IsSpare(const Item& item, bool equipped) {
  return !equipped && !item.Favorite() && !item.IsSetInMyset();
}

}  // namespace

bool MayTrash(const GimloInfo& gimlo) { return IsSpare(gimlo, gimlo.IsEquiped()); }
// For a case the favourite mark alone decides.
bool MayTrash(const GimloCaseInfo& gimloCase) { return !gimloCase.Favorite(); }
bool MayTrash(const HaniwaInfo& haniwa) { return IsSpare(haniwa, haniwa.IsEquipped()); }
bool MayTrash(const OreTreeCaseInfo& treeCase) { return IsSpare(treeCase, treeCase.isEquipped); }
bool MayTrash(const AmuletInfo& amulet) { return IsSpare(amulet, amulet.isEquipped); }

void TrashItem(const GimloPtr& gimlo) {
  GeneralBagGimlo::Delete(gimlo);
  ++SaveManager::saveDataStatistics->TrashCountGimlo;
}

void TrashItem(const GimloCasePtr& gimloCase) {
  GeneralBagGimloCase::Delete(gimloCase);
  ++SaveManager::saveDataStatistics->TrashCountGimloCase;
}

void TrashItem(const HaniwaPtr& haniwa) { GeneralBagHaniwa::Delete(haniwa); }
void TrashItem(const OreTreeCasePtr& treeCase) { GeneralBagOreTreeCase::DeleteCase(treeCase); }
void TrashItem(const AmuletPtr& amulet) { GeneralBagAmulet::Remove(amulet); }

}  // namespace game
