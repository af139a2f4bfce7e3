/*
 * Animates the shop and gear pages by queueing finger taps or button presses, each with a callback
 * that redraws the numbers from one count. Bag, counter and price are all worked out from that
 * count, so they always add up. The reset methods return to the start through the same Show calls.
 */
#include "tutorial/pages/home/shop_pages.hpp"

#include <fmt/format.h>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game::TutorialContents {
namespace {

constexpr int kOresOwned = 7;
constexpr int kOrePrice = 2;
constexpr int kOrbsOwned = 5;
constexpr Color kPressedShade = Color::Hex(0xc8c8c8);

}  // namespace

void OreShopPage::CreateSeq() {
  windowBase::CreateSeq();
  for (int tap = 1; tap <= 3; ++tap) {
    // With a start of 3 and a step of -1 the taps show 2, 1 and 0, so the last one hides the slot
    // and leaves 7 in the bag.
    FingerAnim(fingerImg, 0.6f, 0.6f, [this, tap] { Show(onSaleAtStart_ + tap * step_); });
  }
  seq.Wait(1);
}

void OreShopPage::ResetValueMethod() {
  ResetFinger(fingerImg);
  Show(onSaleAtStart_);
}

void OreShopPage::Show(int onSale) {
  shopSlot->SetActive(onSale > 0);
  shopCountText->SetText(fmt::format("×{}", onSale));
  bagCountText->SetText(fmt::format("×{}", kOresOwned - onSale));
  priceText->SetText(std::to_string(kOrePrice * onSale));
}

void gearGimlo0::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1);
  for (int level = 1; level <= kOrbsOwned; ++level) AddPress(upButton, level);
  seq.Wait(1);
  // Starts at 4 because the first press down leaves level 5, and ends at 0, where the reset also
  // begins.
  for (int level = kOrbsOwned - 1; level >= 0; --level) AddPress(downButton, level);
}

void gearGimlo0::ResetValueMethod() {
  Show(0);
  for (const Ref<Image>& button : {upButton, downButton}) {
    button->SetColor(kWhite).GetNode().SetScale(1);
  }
}

void gearGimlo0::AddPress(Ref<Image> button, int level) {
  seq.Append(ScaleTo(button, 0.85f, 0.3f))
      .Join(ColorTo(button, kPressedShade, 0.3f))
      .Call([this, level] { Show(level); })
      .Append(ScaleTo(button, 1, 0.15f))
      .Join(ColorTo(button, kWhite, 0.15f))
      .Wait(0.1f);
}

void gearGimlo0::Show(int level) {
  gearCountText->SetText(std::to_string(kOrbsOwned - level));
  valueText->SetText(fmt::format("+{}%", level));
  lvText->SetText(std::to_string(level));
}

}  // namespace game::TutorialContents
