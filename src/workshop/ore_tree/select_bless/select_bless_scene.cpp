/*
 * Builds the hidden screen on which a case is chosen and hands its parts to selectBlessMenu. The
 * case list comes from the shared one of the menus, so only the node it is shown in is made here.
 */
#include "workshop/ore_tree/select_bless/select_bless_scene.hpp"

#include "base/shop_parts/shop_scene.hpp"
#include "base/smith/smith_screens.hpp"
#include "core/data/ore/ore_icons.hpp"
#include "menu/framework/menu_scene.hpp"
#include "menu/lists/lists_scene.hpp"
#include "workshop/ore_tree/ore_tree_screens.hpp"
#include "workshop/ore_tree/select_bless/select_bless_menu.hpp"

namespace game {
namespace {

using namespace kit;

selectBlessMenuDetail& BuildDetail(Node& screen) {
  // Hidden from the start, which matches a list without a selection; the detail's SetActive shows
  // it.
  Node& card = Card(screen, "detail", BottomBand(kMenuButtonRoom - 10, 515, 40)).SetActive(false);
  auto& detail = card.Add<selectBlessMenuDetail>();
  detail.nameLvLocStrEvent =
      Text(card, "name", TopLeft(36, 24, 770, 84), {}, kHeading.Size(50).Left())
          .SetIcons(OreIconSheet());
  detail.nextButton = Button(card, "next", TopRight(24, 20, 150, 120),
                             {.skin = Skin::Wood,
                              .icon = "icons/chevron_right",
                              .sound = CustomButton::ButtonSoundType::Sub});
  detail.targetText = AddTargetText(card, "target", TopLeft(36, 140, 680, 66), kBody.Left());
  detail.fullSetOb = AddFullSetTag(card, TopRight(28, 146, 240, 56));
  Node& well = Well(card, "effect", Fill(24, 216, 24, 32));
  detail.effectText =
      AddEnchantText(well, "text", Fill(24, 8, 24, 8), kBody.Size(38).Left().Wrapped());
  // Shares the well with the effect text. SetBlessInfo empties that text whenever this notice is
  // shown, so the two do not overlap.
  detail.noTargetOb =
      Text(well, "no_target", Fill(24), OreTreeText("Select_Empty"), kBody.Tint(kWood).Wrapped())
          .GetNode();
  return detail;
}

}  // namespace

void BuildSelectBlessScreen(Node& parent, BuildingMenuManager& menus) {
  Node& screen =
      AddTreeScreen(parent, "select_bless", "SelectBless", TutorialName::OreTreeGetNewCase);
  auto& menu = screen.SetActive(false).Add<selectBlessMenu>();
  menu.bagOreTreeCaseList = SharedOreTreeCaseList(menus);
  menu.selectBlessMenuDetail = BuildDetail(screen);
  // Silent because OnClickDecide plays setBlessSound itself.
  menu.decideButton = Button(screen, "decide", MainActionPlace(),
                             {.text = OreTreeText("Select_Do"), .sound = kSilent});
  // The menu opens the list in this node and the detail moves the node's bottom edge, so both must
  // hold the same one.
  menu.listParent = menu.selectBlessMenuDetail->listParent = AddListParent(screen);
  menu.setBlessSound = AudioClip::Load("effects/equip");
}

}  // namespace game
