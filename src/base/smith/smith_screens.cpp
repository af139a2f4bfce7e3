/*
 * Supplies the pieces that the smith's screens have in common: a hidden titled screen, help and
 * confirm buttons, a label for enchants and a grid of ores. Each function adds its piece to the
 * given parent and returns what the caller has to fill or subscribe to, except the help button,
 * which is complete at once.
 */
#include "base/smith/smith_screens.hpp"

#include "base/smith/ore_pick_list.hpp"
#include "base/smith/smith_texts.hpp"
#include "core/kit/controls.hpp"
#include "core/links/catalog_links.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/ui/button.hpp"
#include "menu/framework/menu_scene.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

using namespace kit;

// Builds one empty slot; its icon and count are left for the list to fill in.
OrePickSlot& BuildOrePickSlot(Node& parent) {
  Image& face = Slot(parent, "ore", Sized(176, 200));
  Node& node = face.GetNode();
  node.Add<engine::Button>().pressedGraphic = face;
  auto& slot = node.Add<OrePickSlot>();
  slot.oreImage = Picture(node, "icon", Top(0, 14, 116, 116));
  slot.countText = Text(node, "count", BottomBand(18, 52, 10), {}, kBody.Size(40));
  slot.cover =
      Plate(node, "cover", Fill(0, 0, 0, 8), "ui/rounded", kDarkness.WithAlpha(0.6f)).GetNode();
  return slot;
}

}  // namespace

Node& AddSmithScreen(Node& parent, std::string name, std::string titleKey) {
  Node& screen = Box(parent, std::move(name)).SetActive(false);
  AddMenuTitle(screen, SmithText(std::move(titleKey)));
  return screen;
}

void AddHelpButton(Node& screen, TutorialName tutorial) {
  // The tutorial is captured by value, since the click comes long after this function has
  // returned.
  IconButton(screen, "help", TopLeft(50, 20, 116, 116), "icons/help")
      .OnClickListener.Subscribe([tutorial] { TutorialManager::ForcePlayTutorial(tutorial, 0); });
}

CustomButtonLongPress& AddConfirmButton(Node& screen, std::string captionKey) {
  return LongPressButton(screen, "decide", MainActionPlace(),
                         {.text = SmithText(std::move(captionKey))});
}

Label& AddEnchantText(Node& parent, std::string name, const Place& place, const TextStyle& style) {
  Label& label = Text(parent, std::move(name), place, {}, style);
  label.GetNode().Add<ForceOpenEnchantDicText>();
  return label;
}

OrePickList& AddOrePickList(Node& parent, const Place& place, LocString whenEmpty) {
  Node& tray = Plate(parent, "ores", place, "ui/inset_wood").GetNode();
  auto& list = tray.Add<OrePickList>();
  // The list gets the builder itself, not a finished slot, so it can make as many slots as it
  // needs.
  list.slotTemplate = BuildOrePickSlot;
  list.slotParent = Scroller(tray, "scroller", Fill(10)).content;
  list.slotParent->Add<ManualGridLayout>(5, Cell(12, 12), 14, 14);
  // Belongs to the tray and not to the scroller's content, so the grid does not lay it out as a
  // cell.
  list.emptyOb = Text(tray, "empty", Fill(20), std::move(whenEmpty), kOutlined).GetNode();
  return list;
}

}  // namespace game
