/*
 * Builds the ruin-coin shop: a building, its menu and, at the first opening, the page inside. Each
 * offer becomes a card with a slot component, and its place in the table decides which upgrade it
 * sells. BuildPage then adds the purse, which completes the references that the menu works with.
 */
#include "base/upgrade_ruin/upgrade_ruin_scene.hpp"

#include "base/buildings/plain_buildings.hpp"
#include "base/shop_parts/shop_scene.hpp"
#include "base/shop_parts/upgrade_card_scene.hpp"
#include "base/upgrade_ruin/upgrade_ruin_menu.hpp"
#include "core/widgets/value_anim_text.hpp"

namespace game {
namespace {

using namespace kit;

// One card of the page, with the tutorial that unlocks it.
struct Offer {
  const char* name;
  const char* key;
  const char* icon;
  TutorialName openTutorial;
};

// By upgrade type. A slot must not wait for a tutorial that plays only inside what it unlocks.
constexpr std::array kOffers{
    Offer{"haniwa_slot", "HaniwaSlot", "icons/haniwa", TutorialName::Haniwa},
    Offer{"totem_slot", "TotemSlot", "icons/totem", TutorialName::Totem},
    Offer{"enhance", "EnhanceHaniwa", "icons/level_up", TutorialName::HaniwaParts},
    Offer{"coin_smith", "CoinSmithHaniwa", "icons/enchant_mark", TutorialName::HaniwaEncha}};

upgradeRuinSlot& BuildSlot(Node& list, int index) {
  const Offer& offer = kOffers[index];
  const UpgradeCard card = AddUpgradeCard(list, offer.name, Row(index, kOffers.size(), 16),
                                          offer.icon, "Building_UpgradeRuin", offer.key);
  auto& slot = card.node.Add<upgradeRuinSlot>();
  // The index is the upgrade type, and the menu's array is filled by the same index.
  slot.upgradeType = static_cast<UpgradeInfoRuin::UpgradeTypeRuin>(index);
  slot.openTutorial = offer.openTutorial;
  slot.valueText = card.valueText;
  slot.button = card.buy;
  // The price is paid in ruin coins, so the icons of the price text are replaced for this shop.
  card.buy.priceText->SetIcons(IconSheet::Named("ruinCoin"));
  // Lies in the middle of the buy button; UpdateButton switches it on and off.
  slot.lockOb = Picture(card.buy.GetNode(), "lock", Center(0, 10, 96, 96), "icons/lock").GetNode();
  return slot;
}

// Must fill every slot and the purse, because the menu's InitSet uses them without testing for
// null.
void BuildPage(buildingMenu_UpgradeRuin& menu) {
  Node& list = Box(menu.GetNode(), "offers", ShopBodyPlace());
  for (int i = 0; i < std::ssize(kOffers); ++i) menu.slots[i] = BuildSlot(list, i);
  Label& purse = Counter(menu.GetNode(), "purse", BottomRight(40, 62, 480, 110), "items/ruin_coin");
  // The counting component sits on the same node as the label that it drives.
  menu.ruincoinText = purse.SetAutoSize(32, 64).GetNode().Add<ValueAnimText>();
}

}  // namespace

void BuildUpgradeRuin(const HomeBase& home) {
  auto& menu = AddShopPage<buildingMenu_UpgradeRuin>(home, "upgrade_ruin");
  // The lambda refers to the menu component itself, not to a local object, so it remains valid
  // after this function returns.
  menu.BuildWhenFirstOpened([&menu] { BuildPage(menu); });
  AddBuilding<building_UpgradeRuin>(home, sites::kUpgradeRuin, menu);
}

}  // namespace game
