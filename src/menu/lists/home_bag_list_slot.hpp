#pragma once

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"
#include "state/items/data_favorite.hpp"

namespace game {

/// One row of a list. A row is reused for whichever item scrolls into its place.
class homeBagListSlotBase : public Component {
 public:
  static constexpr float selectedScale = 1.03f;

  Ref<Node> favoriteMarkTM;
  Ref<Node> selectionFrame;
  /// Where the item on show stands in the list; -1 while the row is spare.
  int slotIndex = -1;

  void Show(const IDataFavorite& item);
  void SetSelectCursorActive(bool judge);
  void UpdateFavoriteMark(const IDataFavorite& item, bool anim);

 protected:
  virtual void ShowItem(const IDataFavorite& item) = 0;

 private:
  MonoTween favMarkTween_;
};

/// The row of a list of T.
template <class T>
class homeBagListSlot : public homeBagListSlotBase {
 protected:
  virtual void UpdateDisplay(const T& info) = 0;

 private:
  void ShowItem(const IDataFavorite& item) final { UpdateDisplay(static_cast<const T&>(item)); }
};

}  // namespace game
