/*
 * Places the parts that shop pages share, measured from the room of the menu title.
 */
#include "base/shop_parts/shop_scene.hpp"

namespace game {

kit::Place ShopBodyPlace() { return kit::Fill(40, kMenuTitleRoom + 10, 40, kMenuButtonRoom); }

// Its band reaches 100 into ShopBodyPlace, so content below a hint must start lower.
Label& AddShopHint(Node& page, kit::Words words) {
  return kit::Text(page, "hint", kit::TopBand(kMenuTitleRoom, 110, 40), std::move(words),
                   kit::kOutlined.Size(42).Wrapped());
}

}  // namespace game
