#pragma once

#include <vector>

#include "base/storage/storage_lists.hpp"

namespace game {

class ConditionSlot;

/// Throws away at once every gimlo case that meets all its conditions and is not a favourite.
class gimloCaseSortTrash final : public StorageList {
 public:
  std::vector<Ref<ConditionSlot>> conditionSlots;
  Ref<CustomButtonLongPress> trashButton;
  Ref<Label> targetText;

  void InitSet() override;
  void Open() override;

 private:
  bool IsTarget(const GimloCaseInfo& gimloCase) const;
  void UpdateTarget();
  void Trash();
};

}  // namespace game
