/*
 * Plays the change from upgrade shop to amulet workshop, or just makes the swap when the save says
 * it was done before. PlayOpenAnim changes the game state first and then starts OpenAnim, which
 * closes the menu, shakes the shop, swaps the buildings behind smoke and shows the amulet on the
 * player. The controls and the screen cover are given back at the very end.
 */
#include "base/upgrade/upgrade_to_amulet.hpp"

#include "base/buildings/building_base.hpp"
#include "base/buildings/building_manager.hpp"
#include "base/upgrade/first_amulet.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/sound/bgm.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/world_order.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/camera/player_cameras.hpp"
#include "player/companions/player_amulet.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/amulet_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

// Added when the menu closes and taken off again in ShowAmulet, so the camera ends at the height
// where it began.
constexpr float kCameraLift = 1.3f;

Node& FieldCamera() {
  return playerCameras::Entity().GetCam(playerCameras::CamMode::Field).GetNode();
}

// Starts at scale 0 and returns without waiting for the tween, so that the pieces for both views
// grow at the same time.
Node& PopUpPiece(Node& parent, Vec2 position, const Sprite& sprite, const Material& material) {
  Node& piece = parent.AddChild("first_amulet").SetPosition(position).SetScale(0);
  piece.Add<SpriteRenderer>(sprite, world_order::kPlayer + 1).SetMaterial(material);
  ScaleTo(piece, 1.f, 0.6f).Eased(Ease::OutBack);
  return piece;
}

}  // namespace

void upgradeToAmulet::CheckOnStart() {
  if (SaveManager::saveDataGeneral->amuletUnlocked) SwapBuildings();
}

void upgradeToAmulet::PlayOpenAnim() {
  ScreenCover::SetActive(true);
  GeneralBagAmulet::Add(CreateStarterAmulet());
  // Equipped now, so that every save from here on has it so. It shows once the stats are rebuilt.
  AmuletSetInfo::Equip(GeneralBagAmulet::GetInfo(0));
  // The amulet and the statues are dealt with before the routine starts, so a scene cut short
  // loses nothing but the show.
  BuryAmuletStatues();
  StartRoutine(OpenAnim());
}

Routine upgradeToAmulet::OpenAnim() {
  co_await Seconds(1);
  buildingMenuManager->CloseMenu();
  buildingNameOb->SetActive(false);
  BGM::Entity().StartScreenTopNotice();
  ShowControls(false);
  FieldCamera().SetPosition(FieldCamera().Position() + Vec2(0, kCameraLift));
  // The closing menu lifts the cover, so it can go back on only after that.
  co_await Seconds(0.71f);
  co_await While([this] { return buildingMenuManager->WhileOpenMenu(); });
  ScreenCover::SetActive(true);
  co_await Seconds(0.25f);

  SoundManager::PlayOneShot(shakeSound, 0.7f);
  shakeParticle->Play();
  co_await Shake(upgradeBuildingTM, 1.4f, 0.07f, 12, 90, false);
  smokeParticle->Play();
  SoundManager::PlayOneShot(smokeSound);
  co_await Seconds(0.55f);
  // Done while the smoke is still thick, to hide the moment of the change.
  SwapBuildings();
  co_await Seconds(0.8f);
  co_await ShowAmulet(AmuletSetInfo::EquippedAmuletInfo());

  // The player has not walked from one building to the other, so leaving and entering the area is
  // done by hand. Without it the manager would still be left with the hidden shop.
  buildingManager->ExitArea();
  buildingManager->EnterArea(*amuletBuilding);
  amuletBuilding->newOepnOb->SetActive(true);
  ShowControls(true);
  BGM::Entity().EndScreenTopNotice();
  ScreenCover::SetActive(false);
}

// The amulet is already equipped, but the player's looks do not show it yet. Two temporary pieces
// stand in for it until they do.
Routine upgradeToAmulet::ShowAmulet(AmuletPtr amulet) {
  const OreAmuletData* look = amulet->MainOreAmuletData();
  SoundManager::PlayOneShot(look->GetSetSound());
  // A copy, so that the amulet's colour does not get into the shared material.
  const Material material = coloredAmuMat.Copy();
  material.SetColor("_Color", amulet->AmuletColor());
  const Ref<Node> yoko =
      PopUpPiece(*amuYokoParent, playerAmulet::kYokoPos, look->yokoSkinSprite, material);
  const Ref<Node> tate =
      PopUpPiece(*amuTateParent, playerAmulet::kTatePos, look->tateSkinSprite, material);
  // The delay of 1 s lets the pieces finish growing, which takes 0.6 s, before the camera moves
  // down.
  co_await MoveYTo(FieldCamera(), -kCameraLift, 0.8f).Relative().Delayed(1);

  // Comes before the pieces are destroyed, so that there is no moment without an amulet on the
  // body.
  playerEquipInfo::Entity().SetEquip(false);
  yoko->Destroy();
  tate->Destroy();
}

void upgradeToAmulet::SwapBuildings() {
  upgradeBuilding->GetNode().SetActive(false);
  amuletBuilding->GetNode().SetActive(true);
}

void upgradeToAmulet::ShowControls(bool show) {
  playerArrowInput->SetActive(show);
  currentEquipDisplay->SetActive(show);
}

}  // namespace game
