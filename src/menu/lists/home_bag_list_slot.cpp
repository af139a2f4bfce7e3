/*
 * Draws what all rows have in common, the favourite mark and the selection cursor, and leaves the
 * rest to `ShowItem`.
 */
#include "menu/lists/home_bag_list_slot.hpp"

namespace game {
namespace {

constexpr float kMarkSpeed = 9;

}  // namespace

void homeBagListSlotBase::Show(const IDataFavorite& item) {
  UpdateFavoriteMark(item, false);
  ShowItem(item);
}

void homeBagListSlotBase::SetSelectCursorActive(bool judge) {
  GetNode().SetScale(judge ? selectedScale : 1);
  selectionFrame->SetActive(judge);
}

void homeBagListSlotBase::UpdateFavoriteMark(const IDataFavorite& item, bool anim) {
  // Ends a running animation first, or it could go on scaling the mark after the row has passed to
  // another item.
  favMarkTween_.EndTween();
  const float scale = item.Favorite() ? 1 : 0;
  if (!anim) {
    favoriteMarkTM->SetScale(scale);
    return;
  }
  const Tween tween = favMarkTween_.SetTween(ScaleTo(favoriteMarkTM, scale, kMarkSpeed).BySpeed());
  if (item.Favorite()) tween.Eased(Ease::OutBack);
}

}  // namespace game
