#pragma once

namespace game {

// All of these are saved as numbers: their order is part of the save format.

enum class BoxRank { Blown, Silver, Gold };
inline constexpr int kBoxRankCount = 3;

enum class GhostRank { Zero, One, Two };
inline constexpr int kGhostRankCount = 3;

/// What an artifact turns into when it is identified.
enum class ArtifactType { Haniwa, Totem };
inline constexpr int kArtifactTypeCount = 2;

/// One of the two sets of equipped gimlos.
enum class EquipNumber { Zero, One };
inline constexpr int kEquipNumberCount = 2;

/// A slot within a set of equipped gimlos.
enum class EquipIndex { Zero, One, Two };
inline constexpr int kEquipIndexCount = 3;

}  // namespace game
