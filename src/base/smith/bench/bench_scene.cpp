/*
 * Builds the node trees of the two benches and hands their parts to the menu components that run
 * them. Both entry points go through one template, which makes the screen, a "home" node with the
 * bench itself, and beside it a chooser that starts hidden. A BenchLook supplies the texts, icon
 * and tutorial that differ. Nothing here reacts to input: the menu and the chooser do that through
 * the references filled in here.
 */
#include "base/smith/bench/bench_scene.hpp"

#include <fmt/format.h>

#include "base/smith/bench/combine_gimlo_menu.hpp"
#include "base/smith/bench/reinforce_enchant_menu.hpp"
#include "base/smith/smith_screens.hpp"
#include "base/smith/smith_texts.hpp"
#include "core/kit/surfaces.hpp"
#include "menu/framework/menu_scene.hpp"
#include "menu/lists/lists_scene.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

using namespace kit;

// Has to hold the fixed bands placed in AddBench: the materials card runs from 860 to 1270, and
// the error line, 90 high and 10 above the bottom edge, from 1290 to 1380.
constexpr float kBenchHeight = 1390;

/// What tells the two benches apart; `key` names their texts.
struct BenchLook {
  // Names the screen's texts and, with "_Do" added, the text of the confirm button: "Combine"
  // leads to "Combine_Do".
  std::string key;
  std::string resultKey;
  // A view that owns nothing, so its text must outlive the build; both callers pass string
  // literals.
  std::string_view icon;
  TutorialName tutorial;
};

// The gimlo picture takes 80% of the slot's height, so 248 in the root's slot of 310. It shares
// the slot with the "empty" text, and SetGimlo shows one or the other.
GimloBenchSlot& AddBenchSlot(Node& parent, std::string name, const Place& place) {
  Image& image = Panel(parent, std::move(name), place, "ui/grid_board");
  Node& node = image.GetNode();
  auto& slot = node.Add<GimloBenchSlot>();
  slot.slotImage = image;
  slot.gimloImage = BuildGimloView(node, node.Size().y * 0.8f);
  slot.emptyText = Text(node, "empty", Fill(16), SmithText("Bench_Empty"), kOutlined);
  return slot;
}

void AddBench(Node& home, GimloBenchMenu& menu, const BenchLook& look) {
  Node& bench = Box(Box(home, "room", Fill(40, kMenuTitleRoom, 40, kMenuButtonRoom)), "bench",
                    Sized(1000, kBenchHeight));

  Node& base = Card(bench, "base", TopBand(10, 430));
  Text(base, "caption", TopBand(18, 56, 36), SmithText("Bench_Root"), kCaption.Size(40).Left());
  menu.root = AddBenchSlot(base, "root", BottomLeft(32, 36, 310, 310));
  Node& own = Well(base, "enchants", Fill(366, 84, 32, 36));
  menu.rootEnchantText = AddEnchantText(own, "list", Fill(20), kBody.Size(48));

  // The arrow spans 416 to 526, and so overlaps the end of the base card at 440 and the start of
  // this plate at 500.
  Node& result = Plate(bench, "result", Top(0, 500, 760, 330), "ui/card_gold").GetNode();
  Picture(bench, "arrow", Top(0, 416, 110, 110), "icons/arrow_up");
  Picture(result, "icon", Left(36, 4, 150, 150), look.icon);
  Text(result, "caption", Fill(200, 24, 30, 254), SmithText(look.resultKey), kBody.Size(36));
  menu.resultText = AddEnchantText(result, "list", Fill(200, 76, 30, 26), kBody.Size(44));

  Node& materials = Card(bench, "materials", TopBand(860, 410));
  Text(materials, "caption", TopBand(18, 56, 36), SmithText("Bench_Mats"),
       kCaption.Size(40).Left());
  Node& row = Box(materials, "slots", BottomBand(36, 290, 32));
  // The index is also the material's place in Materials(), and SharedEnchants takes its order from
  // the first one.
  for (int i = 0; i < kMaterialCount; ++i) {
    menu.matSlots[i] =
        AddBenchSlot(row, fmt::format("material_{}", i), Column(i, kMaterialCount, 24));
  }
  menu.errorText = Text(bench, "error", BottomBand(10, 90), {}, kOutlined.Size(44).Tint(kGold));
}

// GimloBenchChooser::OnCreate subscribes to decideButton, so the button must be set before that
// runs. The button's label is kept as well, because its text changes between the two strings set
// here.
GimloBenchChooser& AddChooser(Node& screen, BuildingMenuManager& menus) {
  Node& node = Box(screen, "chooser").SetActive(false);
  auto& chooser = node.Add<GimloBenchChooser>();
  chooser.bagGimloList = SharedGimloList(menus);
  chooser.listParent = AddListParent(node);
  chooser.decideLocString = SmithText("Bench_Select");
  chooser.removeLocString = SmithText("Bench_Remove");
  chooser.decideButton =
      Button(node, "select", MainActionPlace(), {.text = chooser.decideLocString});
  chooser.decideLabel = CaptionOf(*chooser.decideButton);
  return chooser;
}

template <class Menu>
Menu& BuildBench(Node& page, BuildingMenuManager& menus, std::string name, const BenchLook& look) {
  Node& screen = AddSmithScreen(page, std::move(name), look.key);
  AddHelpButton(screen, look.tutorial);
  auto& menu = screen.Add<Menu>();
  Node& home = Box(screen, "home");
  AddBench(home, menu, look);
  menu.combineButton = AddConfirmButton(home, look.key + "_Do");
  menu.chooser = AddChooser(screen, menus);
  // The chooser works back on its menu for the back button, and hides `home` while it is open. It
  // must therefore stay a sibling of `home`, not a child, or it would vanish too.
  menu.chooser->menu = menu;
  menu.chooser->homeWindow = home;
  menu.slotClickSound = AudioClip::Load("effects/sub_button");
  menu.combineSound = AudioClip::Load("effects/combine");
  return menu;
}

}  // namespace

smithMenuBase& BuildReinforce(Node& page, BuildingMenuManager& menus) {
  return BuildBench<reinforceEnchantMenu>(
      page, menus, "reinforce",
      {"Reinforce", "Reinforce_Targets", "icons/reinforce", TutorialName::ReinforceEnchant});
}

smithMenuBase& BuildCombine(Node& page, BuildingMenuManager& menus) {
  return BuildBench<combineGimloMenu>(
      page, menus, "combine",
      {"Combine", "Combine_Adds", "icons/combine", TutorialName::CombineEnchant});
}

}  // namespace game
