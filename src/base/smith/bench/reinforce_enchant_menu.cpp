/*
 * Decides what the reinforce bench lists and when it may work, based on the root's enchants that
 * the materials allow to rise. The root comes first here: without it there are no targets, and the
 * material slots are locked.
 */
#include "base/smith/bench/reinforce_enchant_menu.hpp"

#include <algorithm>

#include "base/smith/smith_texts.hpp"
#include "state/items/gimlo_info.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

void reinforceEnchantMenu::OpenMenu() {
  GimloBenchMenu::OpenMenu();
  TutorialManager::PlayTutorial(TutorialName::ReinforceEnchant, 1);
}

GimloBenchChooser::Request reinforceEnchantMenu::RequestFor(const GimloBenchSlot& slot) const {
  if (root == &slot) {
    return {.inListConditions = [this](const GimloInfo& gimlo) {
      // Empty materials rule nothing out, so this lists gimlos with at least one enchant that can
      // still rise.
      return root->Gimlo().get() != &gimlo && !ReinforceTargets(gimlo, {}).empty();
    }};
  }

  BenchMaterials others = Materials();
  // Leaves out the gimlo about to be replaced, which would otherwise narrow the targets for its
  // successor.
  std::ranges::replace(others, slot.Gimlo(), GimloPtr());
  const auto helps = [this, targets = GetTargetEnchants(others)](const GimloInfo& gimlo) {
    return !IsOnBench(gimlo) && std::ranges::any_of(targets, [&](const EnchantStats& target) {
      // A target at level 2 needs a gimlo with that enchant at level 2 or higher.
      return Carries(gimlo, target);
    });
  };
  // Gimlos in use are still listed, but the decide button stays blocked for them.
  const auto isSpare = [](const GimloInfo& gimlo) {
    return !gimlo.IsEquiped() && !gimlo.IsSetInMyset();
  };
  return {.inListConditions = helps, .checkDecide = isSpare};
}

void reinforceEnchantMenu::OnSelectGimlo(GimloBenchSlot& slot, GimloPtr gimlo) {
  GimloBenchMenu::OnSelectGimlo(slot, std::move(gimlo));
  if (root != &slot) return;
  // The materials were picked for the former root's enchants, so a new root starts without them.
  EmptyMaterials();
  for (const auto& material : matSlots) material->SetInteractable(root->Gimlo() != nullptr);
}

LocString reinforceEnchantMenu::Evaluate() {
  const std::vector<EnchantStats> targets = GetTargetEnchants(Materials());
  ShowEnchants(*resultText, targets);
  if (!root->Gimlo()) return SmithText("Reinforce_NoRoot");
  if (targets.empty()) return SmithText("Reinforce_NoEnchant");
  if (MaterialCount() < kMaterialCount) return SmithText("Reinforce_NoMat");
  return {};
}

void reinforceEnchantMenu::Improve(GimloInfo& gimlo) const {
  ReinforceEnchants(gimlo, Materials());
}

std::vector<EnchantStats> reinforceEnchantMenu::GetTargetEnchants(
    const BenchMaterials& materials) const {
  // Evaluate also runs on a bench without a root, as when the menu opens.
  if (!root->Gimlo()) return {};
  return ReinforceTargets(*root->Gimlo(), materials);
}

}  // namespace game
