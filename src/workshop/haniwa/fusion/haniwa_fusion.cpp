/*
 * Holds the rules of a fusion: what may be chosen, what each material gives and how the cap cuts
 * the sum. Results are worked out from the target and the slots on each call, so nothing has to be
 * refreshed after a change.
 */
#include "workshop/haniwa/fusion/haniwa_fusion.hpp"

#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/items/haniwa_info.hpp"

namespace game {
namespace {

constexpr int kLevelsOfTwin = 3;

}  // namespace

int HaniwaFusion::MaxPlusLv() {
  return UpgradeInfoRuin::GetCurrentValue(UpgradeInfoRuin::UpgradeTypeRuin::EnhanceHaniwa);
}

bool HaniwaFusion::HaveSameParts(const HaniwaInfo& a, const HaniwaInfo& b) {
  return a.headID == b.headID && a.bodyID == b.bodyID;
}

bool HaniwaFusion::MayUseUp(const HaniwaInfo& haniwa) {
  return !haniwa.IsEquipped() && !haniwa.IsSetInMyset();
}

bool HaniwaFusion::OffersAsTarget(const HaniwaInfo& haniwa) const {
  // Compares addresses, so another haniwa with the same parts and level is still offered.
  return haniwa.plusLv < MaxPlusLv() && &haniwa != target.get();
}

bool HaniwaFusion::OffersAsMaterial(const HaniwaInfo& haniwa) const {
  const auto isThis = [&](const HaniwaPtr& chosen) { return chosen.get() == &haniwa; };
  if (isThis(target) || std::ranges::any_of(materials, isThis)) return false;
  return haniwa.headID == target->headID || haniwa.bodyID == target->bodyID;
}

bool HaniwaFusion::IsReady() const {
  // Fewer empty slots than slots means that at least one material is chosen, in whichever slot.
  return target && std::ranges::count(materials, nullptr) < kMaterialCount;
}

int HaniwaFusion::GetPlusLvByMatIndex(int index) const {
  const HaniwaPtr& material = materials.at(index);
  if (!target || !material) return 0;
  return HaveSameParts(*target, *material) ? kLevelsOfTwin : 1;
}

int HaniwaFusion::UncappedPlusLv() const {
  int sum = target->plusLv;
  for (int i = 0; i < kMaterialCount; ++i) sum += GetPlusLvByMatIndex(i);
  return sum;
}

// With a cap of 8, a target at +6, one material with both parts alike and one with a single part
// give 6 + 3 + 1 = 10. The result is 8, and CalcAfterEnhancePlusOver reports 2.
int HaniwaFusion::CalcAfterEnhancePlus() const {
  return target ? std::min(UncappedPlusLv(), MaxPlusLv()) : 0;
}

int HaniwaFusion::CalcAfterEnhancePlusOver() const {
  return target ? UncappedPlusLv() - MaxPlusLv() : 0;
}

void HaniwaFusion::Fuse() {
  // Has to come before the slots are emptied, since the sum is taken from them.
  target->plusLv = CalcAfterEnhancePlus();
  for (const HaniwaPtr& material : std::exchange(materials, {})) {
    if (material) GeneralBagHaniwa::Delete(material);
  }
}

}  // namespace game
