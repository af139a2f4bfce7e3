#pragma once

#include <vector>

#include "core/motion/mono_tween.hpp"
#include "menu/framework/building_menu_sub_window.hpp"

namespace game {

class CustomButton;
class FilterComponent;
struct IDataFavorite;

/// The window in which the player narrows a list. Its choice lasts while the game runs.
class bagListFilterBase : public BuildingMenuSubWindow {
 public:
  /// Where two sections meet while the upper one is enlarged, and while the lower one is.
  static constexpr float filterSectionSizeTop = 0.2f;
  static constexpr float filterSectionSizeBottom = 0.8f;

  std::vector<Ref<FilterComponent>> filterComponents;
  /// The first two components are sections, one above the other, and the one pressed grows.
  bool editFilterSectionSize = false;
  Ref<CustomButton> resetButton;
  Ref<CustomButton> decideButton;

  Event<> OnCloseWithEditListener;

  /// Once, with the list's button that opens the window.
  virtual void InitSetFilter(Label& listFilterButtonText, CustomButton& filterButton);
  void Open();
  void Close();
  bool HaveEdittedComponent() const;
  /// Ask only while a component is edited: until then every item passes.
  virtual bool FilterInListConditions(const IDataFavorite& item) const = 0;

 protected:
  void SetFilterSectionsSize(float listSize, bool playSound);

 private:
  void BuildWobble();
  void EnlargeOnPress(FilterComponent& section, float listSize);
  void SetEditStats();
  void Reset();

  Ref<Label> filterButtonText_;
  Ref<Node> filterButton_;
  Tween filterButtonSeq_;
  MonoTween sectionSizeTween_;
  float sectionSize_ = 0.5f;
  bool editFlag_ = false;
};

}  // namespace game
