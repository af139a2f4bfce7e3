/*
 * Runs the counter, where ores wait between leaving the bag and being sold. AddOre and RemoveOre
 * move amounts between the general bag and sellInfos_, and Close returns whatever is left. The
 * stacks lie in sellInfos_ without gaps, so stack i is shown in place i and every change ends in a
 * Redraw of places, price and sell button.
 */
#include "base/ore_shop/ore_shop_stage.hpp"

#include <algorithm>

#include "base/ore_shop/ore_shop_bag.hpp"
#include "base/shop_parts/amount_button.hpp"
#include "base/shop_parts/shop_texts.hpp"
#include "core/buttons/long_press_button.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/text/label.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/held_items.hpp"

namespace game {
namespace {

Tween PulseOf(Node& node) {
  return Sequence(node).Append(ScaleTo(node, 1.2f, 0.1f)).Append(ScaleTo(node, 1.f, 0.1f));
}

}  // namespace

void oreShopStageSlot::SetDisplay(const SellOreInfo* info) {
  activeObjs->SetActive(info != nullptr);
  if (!info) return;
  oreImage->SetSprite(info->oreData->oreSprite);
  countText->SetText(CountText(info->count));
}

void oreShopStageSlot::Pulse() {
  imageTween_.SetTween(PulseOf(oreImage->GetNode()));
  shadowTween_.SetTween(PulseOf(*shadow));
}

void oreShopStage::InitSet() {
  for (int i = 0; i < SlotSum; ++i) {
    slots[i]->GetNode().Require<CustomButton>().OnClickListener.Subscribe(
        this, [this, i] { RemoveOre(i); });
  }
  sellButton->OnLongPressListener.Subscribe(this, &oreShopStage::SellOres);
  // Ores on the counter are no longer in the bag's counts, so they are reported here to be counted
  // as held.
  HeldItems::OnCountListener.Subscribe(this, [this](HeldItems& held) {
    for (const SellOreInfo& info : sellInfos_) held.AddOre(info.oreData->DataID, info.count);
  });
}

void oreShopStage::Open() { Redraw(); }

void oreShopStage::Close() {
  // The ores go back before the list is cleared; clearing first would lose them.
  for (const SellOreInfo& info : sellInfos_) GeneralBagOre::AddOre(info.oreData, info.count);
  sellInfos_.clear();
}

bool oreShopStage::AddOre(const OreData* oreData) {
  // For a kind not yet here, the index equals the number of stacks. With two stacks it is 2 and a
  // third is appended below; with three it is 3, which is SlotSum, and the ore is refused.
  const auto index =
      std::ranges::find(sellInfos_, oreData, &SellOreInfo::oreData) - sellInfos_.begin();
  if (index == SlotSum) {
    SoundManager::PlayCancel();
    return false;
  }
  if (index == std::ssize(sellInfos_)) sellInfos_.push_back({oreData, 0});

  // A tap moves at most what the bag holds: with the button at 10 and 4 ores left, 4 are moved.
  const int amount = std::min(numButton->GetNum(), GeneralBagOre::GetOreCount(oreData));
  sellInfos_[index].count += amount;
  GeneralBagOre::UseOre(oreData, amount);
  Redraw();
  slots[index]->Pulse();
  SoundManager::PlayOneShot(setOreSound);
  return true;
}

void oreShopStage::RemoveOre(int index) {
  if (!HaveInfo(index)) return;
  SellOreInfo& info = sellInfos_[index];
  const int amount = std::min(numButton->GetNum(), info.count);
  GeneralBagOre::AddOre(info.oreData, amount);
  // The bag's slot reads the general bag's count, so this must follow the line that returns the
  // ore.
  bag->AddOre(info.oreData->DataID);
  info.count -= amount;
  // Erasing moves later stacks one place to the left and ends the use of info, which refers into
  // the vector.
  if (info.count < 1) sellInfos_.erase(sellInfos_.begin() + index);
  Redraw();
  SoundManager::PlayOneShot(removeOreSound);
}

void oreShopStage::UpdatePriceText() {
  const int price = GetPrice();
  priceText->SetText(std::to_string(price));
  sellButton->SetInteractable(price > 0);
}

void oreShopStage::SellOres() {
  const int price = GetPrice();
  GeneralBagCoin::AddCoin(price);
  // Price and bursts are both taken from the stacks, so they come before the clear.
  for (int i = 0; HaveInfo(i); ++i) sellParticles[i]->Emit(SaleParticleCount(sellInfos_[i].count));
  sellInfos_.clear();
  Redraw();
  SoundManager::PlayOneShot(sellSound);
  // A sale made while a price is still floating pays in full but shows no second flight.
  if (!whilePriceAnim_) FlyPrice(price);
}

void oreShopStage::Redraw() {
  for (int i = 0; i < SlotSum; ++i) slots[i]->SetDisplay(GetSellInfo(i));
  UpdatePriceText();
}

void oreShopStage::FlyPrice(int price) {
  whilePriceAnim_ = true;
  animPriceText->SetText(std::to_string(price)).SetAlpha(1);
  MoveYTo(animPriceText, kFlightEndY, 1);
  // The fade runs from 0.9 to 1.1 seconds, so it ends after the one-second move, and the text can
  // jump back to its start unseen.
  FadeTo(animPriceText, 0, 0.2f).Delayed(0.9f).OnComplete([this] {
    whilePriceAnim_ = false;
    animPriceText->GetNode().SetPosition({0, kFlightStartY});
  });
}

}  // namespace game
