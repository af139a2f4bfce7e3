#pragma once

#include <array>
#include <vector>

#include "base/ore_shop/ore_sale.hpp"
#include "core/motion/mono_tween.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

class CustomButtonLongPress;
class oreShopBag;
class oreShopNumButton;

/// One of the counter's places.
class oreShopStageSlot final : public Component {
 public:
  /// Shown while a stack lies here.
  Ref<Node> activeObjs;
  Ref<Image> oreImage;
  Ref<Node> shadow;
  Ref<Label> countText;

  /// Null shows an empty place.
  void SetDisplay(const SellOreInfo* info);
  void Pulse();

 private:
  MonoTween imageTween_;
  MonoTween shadowTween_;
};

/// The counter. What lies on it has left the bag, and goes back unless it is sold.
class oreShopStage final : public Component {
 public:
  static constexpr int SlotSum = 3;
  /// The heights, in its parent, between which the price of a sale floats up.
  static constexpr float kFlightStartY = 85;
  static constexpr float kFlightEndY = 133;

  Ref<oreShopBag> bag;
  Ref<oreShopNumButton> numButton;
  std::array<Ref<oreShopStageSlot>, SlotSum> slots;
  std::array<Ref<ParticleEmitter>, SlotSum> sellParticles;
  Ref<CustomButtonLongPress> sellButton;
  Ref<Label> priceText;
  Ref<Label> animPriceText;
  AudioClip setOreSound;
  AudioClip removeOreSound;
  AudioClip sellSound;

  void InitSet();
  void Open();
  void Close();
  /// False when every place holds another kind.
  bool AddOre(const OreData* oreData);
  void RemoveOre(int index);
  bool HaveInfo(int index) const { return index < std::ssize(sellInfos_); }
  /// Null for an empty place.
  const SellOreInfo* GetSellInfo(int index) const {
    return HaveInfo(index) ? &sellInfos_[index] : nullptr;
  }
  int GetPrice() const { return SalePrice(sellInfos_); }
  void UpdatePriceText();
  void SellOres();

 private:
  void Redraw();
  void FlyPrice(int price);

  std::vector<SellOreInfo> sellInfos_;
  bool whilePriceAnim_ = false;
};

}  // namespace game
