#pragma once

#include "base/buildings/building_base.hpp"

namespace game {

/// A building with a count on a plate that pops up and away with its name.
template <std::derived_from<BuildingBase> Base>
class BuildingWithCount : public Base {
 public:
  /// The count plate, and its text with the variable "Count".
  Ref<Node> countTextTM;
  Ref<Label> countText;

  void EnterArea() override {
    Base::EnterArea();
    countTextMonoTween_.SetTween(Base::PopPlate(*countTextTM, true));
  }

  void ExitArea() override {
    Base::ExitArea();
    countTextMonoTween_.SetTween(Base::PopPlate(*countTextTM, false));
  }

 private:
  MonoTween countTextMonoTween_;
};

}  // namespace game
