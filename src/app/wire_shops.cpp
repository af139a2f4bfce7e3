/*
 * Builds the progress shops and then ties the depth ladder to the depth meter on the player's HUD.
 * The meter knows nothing of the ladder's types: it gets two callbacks, one that looks up the
 * reward at a depth and one that refreshes the ladder building's notice.
 */
#include "app/wire_shops.hpp"

#include "base/big_grave/big_grave_scene.hpp"
#include "base/depth_reward/depth_reward_info.hpp"
#include "base/depth_reward/depth_reward_scene.hpp"
#include "base/end_orb_shop/end_orb_shop_scene.hpp"
#include "base/ground_maker/ground_maker_scene.hpp"
#include "base/ground_maker/ruin_maker_scene.hpp"
#include "base/statistics/statistics_scene.hpp"
#include "base/upgrade/upgrade_scene.hpp"
#include "base/upgrade_ruin/upgrade_ruin_scene.hpp"
#include "base/warp_shop/warp_shop_scene.hpp"
#include "player/hud/depth/ground_depth_meter_ui.hpp"
#include "player/player_manager.hpp"

namespace game {

void BuildShops(const HomeBase& home, const PlayerScene& field, const SmithScene& smith,
                BuildingBase& amuletBuilding) {
  BuildUpgrade(home, field, amuletBuilding);
  BuildStatistics(home);
  BuildUpgradeRuin(home);
  BuildBigGrave(home);
  // The ladder takes the scenes of the shops listed here, so they are built first; the braces
  // guarantee that this happens from left to right.
  const buildingMenu_DepthReward& ladder =
      BuildDepthReward(home, {smith, BuildWarpShop(home), BuildEndOrbShop(home),
                              BuildGroundMaker(home), BuildRuinMaker(home)});

  groundDepthMeterUI& meter = *field.player.groundDepthMeterUI;
  // An empty result tells the meter that the ladder has no row for this depth.
  meter.depthRewardInfo = [info = ladder.depthRewardInfo](int depth) -> std::optional<LocString> {
    const depthRewardInfo::RewardInfo* row = info->RewardAt(depth);
    if (!row) return std::nullopt;
    return row->Gift();
  };
  meter.building_DepthReward = [sign = ladder.building] { sign->UpdateNoticeTextActive(); };
}

}  // namespace game
