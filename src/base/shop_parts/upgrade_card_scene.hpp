#pragma once

#include <string>

#include "base/shop_parts/buy_button.hpp"
#include "core/kit/surfaces.hpp"

namespace game {

/// A sheet of paper that offers one upgrade.
struct UpgradeCard {
  Node& node;
  Image& icon;
  /// For the value now and after the upgrade; its icon 0 is the arrow between the two.
  Label& valueText;
  BuyButton& buy;
};

/// Its texts are the entries `key` and `key`_Detail of `table`.
UpgradeCard AddUpgradeCard(Node& parent, std::string name, const kit::Place& place,
                           std::string_view icon, const std::string& table, const std::string& key);

}  // namespace game
