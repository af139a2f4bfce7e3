#pragma once

#include "state/items/item_fwd.hpp"
#include "state/items/views/info_fav_component.hpp"

namespace game {

/// The favourite toggle of a gimlo case that is shown outside any list.
class gimlocaseFavButton : public Component {
 public:
  Ref<infoFavComponent> toggle;

  void SetTarget(GimloCasePtr info);
};

}  // namespace game
