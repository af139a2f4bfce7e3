/*
 * Decides what the combine bench lists, when it may work and what it does to the root. All three
 * questions rest on SharedEnchants of the current materials, so the preview and the final change
 * agree.
 */
#include "base/smith/bench/combine_gimlo_menu.hpp"

#include <algorithm>

#include "base/smith/result/gimlo_roll.hpp"
#include "base/smith/smith_texts.hpp"
#include "engine/text/label.hpp"
#include "state/items/gimlo_info.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

void combineGimloMenu::OpenMenu() {
  GimloBenchMenu::OpenMenu();
  TutorialManager::PlayTutorial(TutorialName::CombineEnchant, 1);
}

GimloBenchChooser::Request combineGimloMenu::RequestFor(const GimloBenchSlot& slot) const {
  if (root == &slot) {
    const auto isFree = [this](const GimloInfo& gimlo) { return !IsOnBench(gimlo); };
    return {.inListConditions = isFree, .resetPos = true};
  }

  // True when no other slot holds a material: the count is then 1 if this slot is filled and 0 if
  // it is empty. Such a pick need not match anything yet.
  const bool firstSlot = MaterialCount() == (slot.Gimlo() ? 1 : 0);
  const auto helps = [this, firstSlot, adds = SharedEnchants(Materials())](const GimloInfo& gimlo) {
    if (IsOnBench(gimlo) || gimlo.gimloEnchantStats.empty() || gimlo.IsEquiped()) return false;
    return firstSlot || std::ranges::any_of(adds, [&](const EnchantStats& add) {
             // Level 0 makes the enchant count whatever its level, since materials need to share
             // it, not its level.
             return Carries(gimlo, {add.id, 0});
           });
  };
  return {.inListConditions = helps, .resetPos = true};
}

LocString combineGimloMenu::Evaluate() {
  constexpr int kMax = gimloInfoCreater::MaxEnchantCount;
  const std::vector<EnchantStats> adds = SharedEnchants(Materials());
  const bool fullSet = MaterialCount() == kMaterialCount;
  ShowEnchants(*resultText, adds);
  resultText->SetAlpha(fullSet ? 1 : 0.6f);

  if (adds.empty()) return SmithText("Combine_NoEnchant");
  if (!root->Gimlo()) return SmithText("Combine_NoGimlo");
  // With 3 shared enchants and 2 on the root, 5 must fit within kMax. This is checked even before
  // the set is full.
  if (std::ssize(adds) + std::ssize(root->Gimlo()->gimloEnchantStats) > kMax) {
    return SmithText("Combine_TooMany").With("Max", kMax);
  }
  return fullSet ? LocString() : SmithText("Combine_NoGimlo");
}

void combineGimloMenu::Improve(GimloInfo& gimlo) const {
  std::ranges::copy(SharedEnchants(Materials()), std::back_inserter(gimlo.gimloEnchantStats));
}

}  // namespace game
