#pragma once

#include <string_view>

namespace game {

/// Where a building stands and how it starts out.
struct BuildingSite {
  enum class Start { Built, Unbuilt, Hidden };

  /// Names the node and the picture in `buildings/`.
  std::string_view name;
  int column = 0;
  Start start = Start::Built;
};

/// The street. The player starts in the free columns -1..1, with the first things needed nearest.
namespace sites {

using enum BuildingSite::Start;

inline constexpr BuildingSite kBigGrave{"big_grave", -27, Unbuilt};
inline constexpr BuildingSite kUpgradeRuin{"upgrade_ruin", -24, Unbuilt};
inline constexpr BuildingSite kGroundMakerRuin{"ground_maker_ruin", -21, Unbuilt};
inline constexpr BuildingSite kGroundMaker{"ground_maker", -18, Unbuilt};
inline constexpr BuildingSite kEndOrbShop{"end_orb_shop", -15, Unbuilt};
inline constexpr BuildingSite kWarp{"warp", -12, Unbuilt};
inline constexpr BuildingSite kOreShop{"ore_shop", -9};
inline constexpr BuildingSite kBoxOpen{"box_open", -6};
inline constexpr BuildingSite kDepthReward{"depth_reward", -3};
/// Near enough to column 0 for its crown to catch the player who falls from the sky.
inline constexpr BuildingSite kOreTree{"ore_tree", kDepthReward.column, Hidden};
inline constexpr BuildingSite kSmith{"smith", 3};
inline constexpr BuildingSite kEquip{"equip", 6};
inline constexpr BuildingSite kUpgrade{"upgrade", 9};
inline constexpr BuildingSite kAmulet{"amulet", kUpgrade.column, Hidden};
inline constexpr BuildingSite kStorage{"storage", 12};
inline constexpr BuildingSite kStatistics{"statistics", 15};
inline constexpr BuildingSite kMyset{"myset", 18, Unbuilt};
inline constexpr BuildingSite kArtifactOpen{"artifact_open", 21, Unbuilt};
inline constexpr BuildingSite kHaniwa{"haniwa", 24, Unbuilt};
inline constexpr BuildingSite kTotem{"totem", 27, Unbuilt};

}  // namespace sites
}  // namespace game
