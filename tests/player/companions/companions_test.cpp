/*
 * Checks the ghosts, pets and worn amulet that go with the player: where they stand, how they
 * follow, and which sprite shows. The first test compares the offset functions with fixed numbers;
 * the others run the game, change the inventory or the equipment, and look at the nodes on the
 * screen after a step or a wait.
 */
#include "../hud/hud_test.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/companions/following.hpp"
#include "player/companions/player_follow_ghosts.hpp"
#include "player/companions/player_pet_haniwas.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/haniwa_info.hpp"

namespace game {
namespace {

using CompanionsTest = HudTest;

TEST(FollowingTest, CompanionsKeepBehindThePlayerAndOutOfEachOthersWay) {
  const std::pair<Vec2, Vec2> cases[] = {
      {GhostOffset(0, Direction::Right), {-0.75f, 0.15f}},
      {GhostOffset(1, Direction::Right), {-0.97f, -0.15f}},
      {GhostOffset(2, Direction::Down), {0.15f, 1.19f}},
      {PetOffset(0, Direction::Left), {0.85f, 0.65f}},
      {PetOffset(1, Direction::Up), {-0.65f, -1.5f}},
  };
  for (const auto& [offset, expected] : cases)
    EXPECT_LT(glm::distance(offset, expected), 1e-4f) << expected.x;
}

TEST_F(CompanionsTest, TheLineOfGhostsFollowsTheQueue) {
  for (GhostRank rank : {GhostRank::Zero, GhostRank::One, GhostRank::Two})
    GeneralBagGhost::Add(rank);
  Restart();
  const Ref first = Find<followGhost>("follow_ghosts/ghost[0]");
  const Ref second = Find<followGhost>("follow_ghosts/ghost[1]");
  // The front ghost goes to the back of the three, so `first` moves from 0 to 2 and `second` comes
  // to the front.
  GeneralBagGhost::SwapPos();
  EXPECT_EQ(first->ghostIndex, 2);
  Wait(2);
  // The mirror image of the first case above: 0.75 to the right is behind a player who faces left.
  EXPECT_LT(glm::distance(playerFollowGhosts::Entity().GetUseGhostPos(), Vec2(0.75f, 0.15f)), 0.1f);

  // Uses up the front ghost, now `second`, and `first` moves up from 2 to 1.
  GeneralBagGhost::Use();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(first->ghostIndex, 1);
  GeneralBagGhost::RemoveAll();
  Step();
  EXPECT_FALSE(first);
}

TEST_F(CompanionsTest, APetAppearsInPlaceAndTurnsAsItCatchesUp) {
  HaniwaSetInfo::Equip(
      HaniwaSetInfo::SlotIndex::One,
      std::make_shared<HaniwaInfo>(1, HaniwaHeadDataList::Get(0), HaniwaBodyDataList::Get(0)));
  playerPetHaniwas::Entity().SetHaniwas();
  ASSERT_EQ(Count("pets/pet"), 1);
  const Node& pet = Find("pets/pet");
  // No frame has passed since SetHaniwas, so the pet is placed at once and does not fly in.
  EXPECT_EQ(pet.WorldPosition(), Vec2(1.5f, 0.65f));

  WarpTo({3, 0});
  Wait(2.5f);
  EXPECT_NEAR(pet.WorldPosition().x, 4.5f, 0.1f);
  EXPECT_EQ(pet.Turn().y, 180);
}

TEST_F(CompanionsTest, AnAmuletKeepsItsMovingLookBetweenSteps) {
  const auto& looks = OreAmuletDataList::Entity().list;
  const OreAmuletData* look = *std::ranges::find_if(looks, [](const OreAmuletData* data) {
    return data->DataID > 0 && data->animationType == OreAmuletData::AnimationType::WhileMoveChange;
  });
  auto amulet = std::make_shared<AmuletInfo>();
  amulet->materialOresIDList = {look->DataID};
  AmuletSetInfo::Equip(amulet);
  playerEquipInfo::Entity().SetEquip(false);

  const SpriteRenderer& worn = Find<SpriteRenderer>("side/amulet");
  Press("arrows/right");
  for (int frame = 0; frame < 45; ++frame) {
    // Looked at on each frame, since a single resting sprite between two cells would be a flicker.
    Step();
    ASSERT_EQ(worn.GetSprite(), look->yokoSkinSprite1) << frame;
  }
  Release();
  Wait(0.6f);
  EXPECT_EQ(worn.GetSprite(), look->yokoSkinSprite);
}

}  // namespace
}  // namespace game
