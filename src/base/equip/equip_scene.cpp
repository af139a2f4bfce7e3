/*
 * Puts together the equip page from two screens, the set card with its tabs and the hidden list
 * for changing a slot, and connects the refs between them. The menu owns the switch between the
 * screens, the stats window handles the slots and tabs, and the change menu handles the list.
 * These refs must be in place before the menu's InitSet, which passes itself on to both parts.
 */
#include "base/equip/equip_scene.hpp"

#include "base/buildings/plain_buildings.hpp"
#include "base/equip/change_equip_menu.hpp"
#include "base/equip/equip_card_scene.hpp"
#include "base/equip/equip_stats_window.hpp"
#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "core/share/share_button.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "menu/cards/cards_scene.hpp"
#include "menu/lists/lists_scene.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

using namespace kit;
using Sound = CustomButton::ButtonSoundType;

constexpr float kTabHeight = 120;

LocString EquipText(std::string key) { return LocString("Building_Equip", std::move(key)); }

// The burst is fired by PlayEquipParticle after a change.
ParticleEmitter& AddSparkle(Node& slot) {
  auto& emitter = slot.AddChild("sparkle").Add<ParticleEmitter>(
      ParticleSettings{.sprites = {Sprite::Load("fx/star"), Sprite::Load("fx/twinkle")},
                       .bursts = {{0, 20}},
                       .radius = 60,
                       .lifetime = {0.4f, 0.7f},
                       .size = {40, 76},
                       .color = {kGold, kClay},
                       .speed = {300, 620},
                       .outward = true,
                       .spin = {-180, 180},
                       .drag = 3});
  // The emitter lies over the slot, so it must let taps through to the frame below.
  emitter.raycastTarget = false;
  return emitter;
}

// The finger swings between (70, -110) and (44, -70) without end. It starts hidden, and OpenMenu
// shows it only in tutoMode.
Node& AddTapFinger(Node& slot) {
  Node& finger = Picture(slot, "finger", Center(70, -110, 170, 170), "icons/finger_0").GetNode();
  AnchoredMoveTo(finger, {44, -70}, 0.45f).Eased(Ease::InOutQuad).Yoyo(kForever);
  return finger.SetActive(false);
}

equipStatsWindow& BuildStatsWindow(buildingMenu_Equip& menu) {
  Node& screen = Box(menu.GetNode(), "sets");
  auto& window = screen.Add<equipStatsWindow>();
  // The captions count from 1, but the tabs report from 0, which is what EquipNumber expects.
  window.numberButtons =
      Tabs(screen, "tabs", TopBand(kMenuTitleRoom + 10, kTabHeight, 70),
           {EquipText("Set").With("Value", 1), EquipText("Set").With("Value", 2)});
  const Place sheet = Fill(30, kMenuTitleRoom + kTabHeight, 30, kMenuButtonRoom);
  equipWindowSlot& card = BuildEquipCard(screen, "card", sheet, EquipCardSize::Full);
  window.card = card;
  window.detailButtons = BuildEquipDetailButtons(screen, BottomRight(40, 40, 760, 150), {card});
  for (int i = 0; i < kEquipIndexCount; ++i)
    window.equipParticles[i] = AddSparkle(card.slots[i].frame->GetNode());

  menu.tutoTapFinger = AddTapFinger(card.slots[0].frame->GetNode());
  menu.shareButtonOb = ShareButton(screen, TopRight(40, 16, 130, 130), card.GetNode(),
                                   LocString("TwitterShare", "Share_Gimlo"))
                           .GetNode();
  return window;
}

changeEquipCurrentInfo& BuildCurrentInfo(Node& screen) {
  // The pivot at the bottom keeps the lower edge in place while SetUnfolded changes the height, so
  // the card grows upwards over the room that the list gives up.
  const Place place =
      BottomBand(kMenuButtonRoom, changeEquipCurrentInfo::kFoldedHeight, 16).Pivot({0.5f, 0});
  Node& node = Panel(screen, "current", place, "ui/card_gold").GetNode();
  auto& info = node.Add<changeEquipCurrentInfo>();
  auto& button = node.Add<CustomButton>();
  // OnClickSlot plays its own sound, and only for taps that it accepts.
  button.buttonSoundType = Sound::None;
  button.OnClickListener.Subscribe(&info, &changeEquipCurrentInfo::OnClickSlot);

  Node& folded = Box(node, "folded", BottomBand(18, 104, 36));
  info.closeOb = folded;
  Text(folded, "caption", Left(0, 0, 330, 70), EquipText("Current"), kBody.Left());
  info.miniGimlo = BuildGimloView(Box(folded, "gimlo", Left(350, 0, 88, 88)), 88);
  info.miniAtkText = Text(folded, "attack", Fill(450, 0, 80, 0),
                          EquipText("CurrentAttack").With("Value", 0), kBody.Size(46).Left());
  Picture(folded, "arrow", Right(0, 0, 60, 60), "icons/chevron_up");

  // Scaled in height by SetUnfolded, from the bottom because of the pivot. Its top is at 20 + 302
  // = 322, within the full card height of 130 + 200 = 330.
  Node& unfolded = Box(node, "unfolded", BottomBand(20, 302, 36).Pivot({0.5f, 0}));
  info.openOb = unfolded;
  Text(unfolded, "caption", TopLeft(8, 2, 600, 50), EquipText("Current"), kBody.Size(36).Left());
  Picture(unfolded, "arrow", TopRight(0, 2, 50, 50), "icons/chevron_down");
  info.gimloSlotDisplay = BuildGimloCard(unfolded, "card", BottomBand(0, kGimloCardHeight));
  return info;
}

changeEquipMenu& BuildChangeMenu(const HomeBase& home, Node& page) {
  // Starts inactive, since the page opens on the set card; Open and Close toggle it from then on.
  Node& screen = Box(page, "change").SetActive(false);
  auto& change = screen.Add<changeEquipMenu>();
  // The list belongs to the shared menus and is only borrowed: Open shows it under listParent, and
  // Close has to end that use.
  change.bagGimloList = SharedGimloList(home.menus);
  change.listParent = AddListParent(screen);
  change.changeEquipCurrentInfo = BuildCurrentInfo(screen);
  // The card needs the list's node because it moves the lower edge of that node whenever its own
  // height changes.
  change.changeEquipCurrentInfo->listRect = change.listParent;
  // The caption is only a start value, replaced by ShowAction at each selection. The button itself
  // is silent because OnClickAction plays equipSound.
  change.actionButton = Button(screen, "action", MainActionPlace(),
                               {.text = EquipText("Equip"), .sound = Sound::None});
  change.equipSound = AudioClip::Load("effects/equip");
  return change;
}

}  // namespace

buildingMenu_Equip& BuildEquip(const HomeBase& home) {
  Node& page = AddMenuPage(home.menus, "equip");
  auto& menu = page.Add<buildingMenu_Equip>();
  AddMenuTitle(page, EquipText("Name"));
  menu.equipStatsWindow = BuildStatsWindow(menu);
  menu.changeEquipMenu = BuildChangeMenu(home, page);
  AddBuilding<building_Equip>(home, sites::kEquip, menu);
  return menu;
}

}  // namespace game
