/*
 * Builds the upgrade page, the shop building that opens it, and the stage for the scene in which
 * the shop gives way to the amulet workshop. The order follows the references: the cards fill the
 * menu's slots, the shop copies those slots for its notice, and the stage takes nodes from the
 * finished shop. The player's scene supplies the controls to hide and the body nodes that will
 * carry the first amulet. Nothing is sold or animated here; the components do that with the
 * references they are given.
 */
#include "base/upgrade/upgrade_scene.hpp"

#include "base/shop_parts/shop_scene.hpp"
#include "base/shop_parts/upgrade_card_scene.hpp"
#include "base/upgrade/upgrade_building.hpp"
#include "base/upgrade/upgrade_menu.hpp"
#include "base/upgrade/upgrade_slot.hpp"
#include "base/upgrade/upgrade_to_amulet.hpp"
#include "core/data/common/common_data.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/world_order.hpp"
#include "player/camera/ground_zoom_ui.hpp"
#include "player/hud/equip/current_equip_display.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/looks/player_model.hpp"
#include "player/player_manager.hpp"
#include "player/stats/player_equip_info.hpp"

namespace game {
namespace {

using namespace kit;

constexpr auto kTable = "Building_Upgrade";

// Holds no upgrade type, because the position in `kOffers` stands for it.
struct Offer {
  const char* name;
  const char* key;
  const char* icon;
};

// The order must be that of `UpgradeType`, since BuildSlot casts the index to it. A moved entry
// would sell another upgrade than its card shows. The first three also give the amulet locks their
// icons.
constexpr std::array kOffers{
    Offer{"bag", "Bag", "items/bag"}, Offer{"energy", "Energy", "items/battery_full"},
    Offer{"equip_slot", "EquipSlot", "items/gimlo"}, Offer{"zoom", "Zoom", "icons/zoom"}};
constexpr int kZoom = static_cast<int>(UpgradeInfo::UpgradeType::Zoom);

Place RowOf(int index) { return Row(index, kOffers.size(), 16); }

upgradeSlot& BuildSlot(Node& list, int index) {
  const Offer& offer = kOffers[index];
  const UpgradeCard card =
      AddUpgradeCard(list, offer.name, RowOf(index), offer.icon, kTable, offer.key);
  auto& slot = card.node.Add<upgradeSlot>();
  slot.upgradeType = static_cast<UpgradeInfo::UpgradeType>(index);
  slot.valueText = card.valueText;
  // The zoom's label is hidden but still assigned, because SetValueText writes to it for every
  // slot.
  slot.valueText->GetNode().SetActive(index != kZoom);
  slot.upgradeButton = card.buy;
  return slot;
}

// Puts a fifth card in the row of the zoom, which is why the rows are counted from the four offers
// alone. The two cards share one place, and the menu shows one or the other.
void BuildAmuletSlot(buildingMenu_Upgrade& menu, Node& list) {
  const UpgradeCard card =
      AddUpgradeCard(list, "amulet", RowOf(kZoom), "icons/amulet", kTable, "Amulet");
  card.node.Require<Image>().SetSprite("ui/card_gold");
  menu.unlockAmuletSlot = card.node.SetActive(false).SetScale(0);
  menu.amuletButton = card.buy;
  card.buy.button->requiredTime = 1.2f;
  menu.openedAmuletLocStr = LocString(kTable, "Opened");

  // The cover hangs on the button's parent, not on the button, so it can be faded and hidden
  // without changing the button itself.
  Node& face = *card.buy.GetNode().Parent();
  Node& cover = Panel(face, "cover", BottomRight(20, 24, 740, 160), "ui/plate_dark").GetNode();
  // DropLock fades the cover and the locks through their canvas groups and requires each of them
  // to have one.
  cover.Add<CanvasGroup>();
  menu.amuSlotCoverOb = cover;
  for (int i = 0; i < buildingMenu_Upgrade::kLockCount; ++i) {
    // The offsets come out as 20, 152 and 284. The step of 132 is a little less than the size of
    // 140, so neighbours overlap by 8.
    Node& lock = Picture(cover, "lock", Left(20 + 132.f * i, 4, 140, 140),
                         CommonData::Entity().keylockEmptySprite)
                     .GetNode();
    lock.Add<CanvasGroup>();
    // A child of the lock, so that it disappears together with it.
    Picture(lock, "icon", Center(0, -22, 62, 62), kOffers[i].icon);
    menu.amuSlotLockObs[i] = lock;
  }
}

// Takes the settings by value and fills in the smoke sprites and the full range of rotation, which
// both emitters share. The position is relative to the stage.
ParticleEmitter& AddPuffs(Node& stage, Vec2 position, ParticleSettings settings) {
  settings.sprites = {Sprite::Load("fx/smoke_0"), Sprite::Load("fx/smoke_1"),
                      Sprite::Load("fx/smoke_2")};
  settings.rotation = {0, 360};
  return stage.AddChild("puffs").SetPosition(position).Add<ParticleEmitter>(
      settings, world_order::kBuilding + 5);
}

upgradeToAmulet& BuildUnlockScene(const HomeBase& home, const PlayerScene& field,
                                  BuildingBase& shop) {
  // The stage stands at the shop's position but is a child of the world layer. Under the shop's
  // node it would be switched off in the middle of the scene, when the buildings are swapped.
  Node& stage = home.layers.world.AddChild("amulet_unlock").SetPosition(shop.GetNode().Position());
  auto& scene = stage.Add<upgradeToAmulet>();
  scene.upgradeBuilding = shop;
  scene.buildingManager = home.buildings;
  scene.buildingMenuManager = home.menus;
  scene.playerArrowInput = field.arrows.GetNode();
  scene.currentEquipDisplay = field.equip.currentEquipDisplay->GetNode();
  scene.buildingNameOb = shop.nameTM;
  scene.upgradeBuildingTM = shop.modelSRenderer->GetNode();
  // Lasts 1.4 s, the same as the shake of the building in OpenAnim, so the two have to be changed
  // together.
  scene.shakeParticle = AddPuffs(stage, {0, 0.1f},
                                 {.duration = 1.4f,
                                  .rate = 22,
                                  .box = {2.4f, 0.1f},
                                  .lifetime = {0.4f, 0.7f},
                                  .size = {0.3f, 0.6f},
                                  .color = kPaperEdge,
                                  .speed = {0.4f, 1},
                                  .spread = 140});
  // Three bursts of 20 give 60 puffs by 0.3 s. The shortest lifetime is 0.9 s, so even the first
  // puffs are still there when the buildings are swapped 0.55 s after the start.
  scene.smokeParticle = AddPuffs(stage, {0, 1.3f},
                                 {.bursts = {{0, 20}, {0.15f, 20}, {0.3f, 20}},
                                  .box = {2.2f, 2.4f},
                                  .lifetime = {0.9f, 1.2f},
                                  .size = {1.3f, 2},
                                  .speed = {0.2f, 0.8f},
                                  .spin = {-40, 40},
                                  .sizeOverLife = {{{0, 0.3f}, {0.25f, 1}, {1, 1.1f}}}});
  scene.shakeSound = AudioClip::Load("effects/shake");
  scene.smokeSound = AudioClip::Load("effects/smoke");
  // A plain white base; ShowAmulet colours a copy of it.
  scene.coloredAmuMat = Material::Tint(kWhite);
  // The amulet pieces become children of the body nodes, one for each view of the player, and so
  // follow the body.
  scene.amuYokoParent = field.player.playerModel->horizontalInfo.bodyTM;
  scene.amuTateParent = field.player.playerModel->verticalInfo.bodyTM;
  return scene;
}

}  // namespace

void BuildUpgrade(const HomeBase& home, const PlayerScene& field, BuildingBase& amuletBuilding) {
  auto& menu = AddShopPage<buildingMenu_Upgrade>(home, "upgrade");
  Node& list = Box(menu.GetNode(), "offers", ShopBodyPlace());
  for (int i = 0; i < std::ssize(kOffers); ++i) menu.slots[i] = BuildSlot(list, i);
  BuildAmuletSlot(menu, list);
  menu.groundZoomUI = field.zoom;
  menu.openAmuSlotSound = AudioClip::Load("effects/appear");
  menu.whatIsAmuletButton = Button(
      menu.GetNode(), "what_is_amulet", MainActionPlace(),
      {.skin = Skin::Paper, .text = LocString(kTable, "WhatIsAmulet"), .icon = "icons/help"});

  auto& shop = AddBuilding<building_Upgrade>(home, sites::kUpgrade, menu);
  // Copies the references, so it must come after the loop that builds the slots. The notice then
  // looks at all four upgrades, the zoom included.
  shop.newFuncNoticeUpgradeSlots.assign(menu.slots.begin(), menu.slots.end());
  // Placed under the badge's node, so that switching on the badge shows the text as well.
  shop.newFuncLocStrEvent =
      Text(*shop.newOepnOb, "text", Center(-120, 240, 560, 70), {}, kOutlined.Tint(kGold));
  shop.newFuncLocStr = LocString(kTable, "NewFunction");

  // The menu's InitSet calls CheckOnStart, which may swap the buildings at once, so both
  // references have to be in place before it runs.
  menu.upgradeToAmulet = BuildUnlockScene(home, field, shop);
  menu.upgradeToAmulet->amuletBuilding = amuletBuilding;
}

}  // namespace game
