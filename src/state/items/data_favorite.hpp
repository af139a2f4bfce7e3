#pragma once

namespace game {

/// The favourite mark of an item.
struct IDataFavorite {
  bool favorite = false;

  bool Favorite() const { return favorite; }
  void SetFavorite(bool value) { favorite = value; }
};

}  // namespace game
