/*
 * Each filter here holds typed references to the sections of its window and answers, item by item,
 * whether the item stays in the list. The Build functions in filters_scene.cpp fill the
 * references, and the conditions use them unchecked, so a window must be fully assembled before it
 * is asked about an item.
 */
#pragma once

#include "menu/filters/bag_list_filter.hpp"
#include "menu/filters/filter_sections.hpp"

namespace game {

// The filter windows of the five lists. They compare by kind only, never by level.

class bagGimloListFilter final : public bagListFilterBase {
 public:
  // The member has the same name as its type, so the type needs the `game::` in front; without it
  // the name would change its meaning within the class.
  Ref<game::filterSectionEnchant> filterSectionEnchant;
  Ref<filterAndOnlyButton> enchaAndOnlyButton;

  bool FilterInListConditions(const IDataFavorite& item) const override;
};

class bagGimlocaseListFilter final : public bagListFilterBase {
 public:
  Ref<game::filterSectionEnchant> filterSectionEnchant;

  bool FilterInListConditions(const IDataFavorite& item) const override;
};

class bagHaniwaListFilter final : public bagListFilterBase {
 public:
  Ref<game::filterSectionHaniwastats> filterSectionHaniwastats;
  Ref<filterAndOnlyButton> haniwaAndOnlyButton;
  // Has no say until the player edits it.
  Ref<game::filterSectionEnchant> filterSectionEnchant;

  void InitSetFilter(Label& listFilterButtonText, CustomButton& filterButton) override;
  bool FilterInListConditions(const IDataFavorite& item) const override;
};

class bagAmuletListFilter final : public bagListFilterBase {
 public:
  Ref<game::filterSectionAmuletLooks> filterSectionAmuletLooks;
  Ref<game::filterSectionAmuletEffect> filterSectionAmuletEffect;

  bool FilterInListConditions(const IDataFavorite& item) const override;
};

class bagOreTreeCaseListFilter final : public bagListFilterBase {
 public:
  // There is nothing to choose in this window, so every item passes.
  bool FilterInListConditions(const IDataFavorite& /*item*/) const override { return true; }
};

}  // namespace game
