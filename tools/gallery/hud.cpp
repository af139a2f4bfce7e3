/*
 * Fills the heads-up display with more than a short run would bring and shoots it in the normal
 * and ruin stages. Items are handed straight to the bag, coin, seal and depth displays, so the
 * pictures do not depend on what the ground holds. Both scenarios use EquipSecondSet and then tap
 * the set switch, which needs a second set to change to. The short displays are started by hand
 * and shot 0.7 seconds later.
 */
#include "core/data/common/common_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "gallery.hpp"
#include "player/companions/player_pet_haniwas.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/hud/coins/ground_coin_ui.hpp"
#include "player/hud/depth/ground_depth_meter_ui.hpp"
#include "player/hud/got_item/short_displays.hpp"
#include "player/hud/seal/ground_seal_ball_ui.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "support/game/sample_amulet.hpp"

namespace game {
namespace {

// Writes into set 1, slot 0, and then has the player's equipment read again through SetEquip,
// since the slot is changed directly.
void EquipSecondSet() {
  const std::vector<EnchantStats> enchants{{0, 2}};
  CommonData::Entity().GetEquipGimlo(1, 0) =
      std::make_shared<GimloInfo>(400, 8, 3, enchants, std::vector{OreDataList::Get(4)});
  playerEquipInfo::Entity().SetEquip(false);
}

const GalleryScenario kRun("hud_run", [](Gallery& gallery) {
  gallery.StartPastTutorials();
  gallery.DigDown(4);
  gallery.Shot("start");

  EquipSecondSet();
  gallery.Tap("equip_sets");
  groundBagUI& bag = groundBagUI::Entity();
  // Alternates ore ids 1 and 2, twelve of each, to go past what the bag holds for the "overfull"
  // shot.
  for (int i = 0; i < 24; ++i) bag.GetOre(OreDataList::Get(1 + i % 2));
  bag.GetTreasureBox(BoxRank::Silver, -4);
  groundCoinUI::Entity().GetCoin(1340);
  groundSealBallUI::Entity().GetBall(0);
  groundDepthMeterUI& depth = groundDepthMeterUI::Entity();
  depth.PlayReachText(depth.rewardLocString.With("Reward", depth.depthRewardInfo(30).value()));
  gallery.Wait(0.7f);
  gallery.Shot("overfull");

  // Climbs until the player's cell is in row 0, the surface, where the run's result comes up.
  gallery.HoldUntil("arrows/up", [] { return Gallery::PlayerCell().y == 0; });
  gallery.Wait(1.3f);
  gallery.Shot("result");
});

const GalleryScenario kRuin("hud_ruin", [](Gallery& gallery) {
  gallery.StartPastTutorials([] { StageManager::AccessStageMode() = StageMode::Ruin; });
  for (GhostRank rank : {GhostRank::One, GhostRank::Zero, GhostRank::Two})
    GeneralBagGhost::Add(rank);
  // Gives each slot a different look: slot 0 gets head 2 and body 5, slot 1 head 3 and body 6.
  // SetHaniwas follows the loop because the companions are made from the filled slots.
  for (int i = 0; i < HaniwaSetInfo::SlotSum; ++i) {
    HaniwaSetInfo::Equip(HaniwaSetInfo::kSlots[i],
                         std::make_shared<HaniwaInfo>(1, HaniwaHeadDataList::Get(2 + i),
                                                      HaniwaBodyDataList::Get(5 + i)));
  }
  playerPetHaniwas::Entity().SetHaniwas();
  const AmuletPtr amulet =
      SampleAmulet(AmuletInfo::BonusEffectType::None, AmuletInfo::CurseState::Curse);
  AmuletSetInfo::Equip(amulet);
  EquipSecondSet();
  gallery.Wait(2);
  gallery.Shot("companions");

  gallery.Tap("equip_sets");
  gallery.DigDown(5);
  GeneralBagCurse::AddEXP(101);
  groundDepthMeterUI& depth = groundDepthMeterUI::Entity();
  depth.PlayReachText(depth.alterLocString);
  getAmuletShortDisplay::Entity().PlayAnim(*amulet);
  gallery.Wait(0.7f);
  gallery.Shot("curse");

  // With the 0.7 seconds before the last shot, this starts the case display 6.2 seconds after the
  // amulet's, so that the two do not share a picture.
  gallery.Wait(5.5f);
  getVesselShortDisplay::Entity().PlayAnim();
  gallery.Wait(0.7f);
  gallery.Shot("case");
});

}  // namespace
}  // namespace game
