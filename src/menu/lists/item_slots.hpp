/*
 * Declares the row of each list as the set of nodes and views it writes to. The references are
 * filled in from outside, and `UpdateDisplay` uses them without a check, so all must be set before
 * a row is first shown.
 */
#pragma once

#include <string>

#include "menu/lists/home_bag_list_slot.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/ore_tree_case_info.hpp"

namespace game {

// Named here without their headers, because the rows only hold references to them; the source file
// includes what it needs to call them.
class AmuletGridView;
class AmuletMaterialsView;
class amuletPowerStar;
class amuletStatsDisplay;
class AmuletView;
class bagHaniwaList;
class CaseView;
class ForceOpenOreBlessDicText;
class gimloCostComponent;
class gimloSlotDisplay;
class haniwaSlotDisplay;

// The rows of the five lists. A `mysetText` sits on a badge, which is its parent.

class bagGimloListSlot final : public homeBagListSlot<GimloInfo> {
 public:
  // The type is written with `game::` because the member has the same name, which would otherwise
  // hide it inside the class.
  Ref<game::gimloSlotDisplay> gimloSlotDisplay;

 protected:
  void UpdateDisplay(const GimloInfo& info) override;
};

class bagGimloCaseListSlot final : public homeBagListSlot<GimloCaseInfo> {
 public:
  Ref<CaseView> caseGridImage;
  Ref<Label> priceText;
  Ref<gimloCostComponent> cost;
  Ref<Label> gridCountText;
  // Visible only for a case with an enchant.
  Ref<Label> enchantText;

 protected:
  void UpdateDisplay(const GimloCaseInfo& info) override;
};

class bagHaniwaListSlot final : public homeBagListSlot<HaniwaInfo> {
 public:
  // Leads back to the list that owns the row, for its flag on change counts. It must be set before
  // the first drawing, which reads that flag.
  Ref<bagHaniwaList> list;
  Ref<game::haniwaSlotDisplay> haniwaSlotDisplay;
  Ref<Node> setMark;
  Ref<Label> setText;
  Ref<Label> mysetText;
  // Given its number at every drawing, even while the list's flag keeps it hidden.
  Ref<Label> changeCountText;

 protected:
  void UpdateDisplay(const HaniwaInfo& info) override;
};

class bagAmuletListSlot final : public homeBagListSlot<AmuletInfo> {
 public:
  Ref<Node> equippedOb;
  Ref<Label> mysetText;
  Ref<game::amuletPowerStar> amuletPowerStar;
  Ref<Label> gridStaText;
  Ref<AmuletMaterialsView> materials;
  Ref<AmuletGridView> grid;
  Ref<AmuletView> picture;
  Ref<game::amuletStatsDisplay> amuletStatsDisplay;

  /// What the amulet's stat tiles could give, from the greatest gain to the greatest loss.
  static std::string StatLine(const AmuletInfo& info);

 protected:
  void UpdateDisplay(const AmuletInfo& info) override;
};

class bagOreTreeCaseListSlot final : public homeBagListSlot<OreTreeCaseInfo> {
 public:
  Ref<CaseView> caseImage;
  // Follows `isFullSetted`, the same flag that `targetLinks` receives.
  Ref<Node> fullSetOb;
  Ref<Label> targetText;
  Ref<ForceOpenOreBlessDicText> targetLinks;
  Ref<Label> gridCountText;
  Ref<Node> equippedOb;
  Ref<Label> mysetText;

 protected:
  void UpdateDisplay(const OreTreeCaseInfo& info) override;
};

}  // namespace game
