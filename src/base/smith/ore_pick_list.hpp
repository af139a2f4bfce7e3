#pragma once

#include <functional>
#include <vector>

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"

namespace game {

class OreData;

/// One kind of ore in an `OrePickList`. Its node carries a `Button`.
class OrePickSlot final : public Component {
 public:
  Ref<Image> oreImage;
  Ref<Label> countText;
  /// Shown while the slot may not be chosen.
  Ref<Node> cover;
  const OreData* oreData = nullptr;
  MonoTweenComplete pulse;
};

/// A grid of ore kinds with their counts in the bag, from which a recipe's ore is picked.
class OrePickList final : public Component {
 public:
  using Judge = std::function<bool(const OreData*)>;

  Template<OrePickSlot> slotTemplate;
  /// Has a `ManualGridLayout`.
  Ref<Node> slotParent;
  /// Shown while no ore is listed.
  Ref<Node> emptyOb;
  Event<const OreData*> OnPickListener;

  /// Lists the ores that are `shown`, and covers those that are not `interactable`.
  void UpdateDisplay(const Judge& shown, const Judge& interactable = nullptr);

 private:
  void InitSet();
  void OnClickSlot(OrePickSlot& slot);

  std::vector<Ref<OrePickSlot>> slots_;
};

}  // namespace game
