#pragma once

#include "core/game.hpp"

namespace game {

class EnchantData;
class OreData;

/// What the discovery window says about an ore. Hidden while it is not in use.
class newDiscoveryOre : public Component {
 public:
  void Open(const OreData& oreData);
  void Close() { GetNode().SetActive(false); }

  Ref<Image> oreImage;
  Ref<Image> shapeImage;
  Ref<Label> atkText;
  /// Shown only once the player has been told about groups.
  Ref<Node> oreGroupDisplayOb;
  Ref<Label> nameLocStrEvent;
  Ref<Label> groupLocStrEvent;
};

/// The same for an enchant.
class newDiscoveryEnchant : public Component {
 public:
  /// A critical enchant also queues the tutorial on critical hits.
  void Open(const EnchantData& enchantData);
  void Close() { GetNode().SetActive(false); }

  Ref<Image> iconImage;
  Ref<Label> nameLocStrEvent;
  Ref<Label> detailLocStrEvent;
};

}  // namespace game
