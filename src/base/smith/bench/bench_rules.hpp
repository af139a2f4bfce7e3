#pragma once

#include <array>
#include <vector>

#include "core/data/enchant/enchant_stats.hpp"
#include "state/items/item_fwd.hpp"

// What three material gimlos can do for the enchants of a fourth.

namespace game {

inline constexpr int kMaterialCount = 3;
/// Null for an empty slot, which rules nothing out.
using BenchMaterials = std::array<GimloPtr, kMaterialCount>;

/// Whether the gimlo has that enchant at that level or a higher one.
bool Carries(const GimloInfo& gimlo, const EnchantStats& enchant);

/// The root's enchants that can still rise and that every material carries, in the root's order.
std::vector<EnchantStats> ReinforceTargets(const GimloInfo& root, const BenchMaterials& materials);
/// Raises each of those by one level.
void ReinforceEnchants(GimloInfo& root, const BenchMaterials& materials);

/// The enchants that all materials have, each at the lowest of their levels, in the order of the
/// first material.
std::vector<EnchantStats> SharedEnchants(const BenchMaterials& materials);

}  // namespace game
