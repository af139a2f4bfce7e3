/*
 * Wraps the kit's title, label and plate builders so that the tree's screens share one look and
 * take their wording from one text table.
 */
#include "workshop/ore_tree/ore_tree_screens.hpp"

#include "base/smith/smith_screens.hpp"
#include "core/data/ore/ore_icons.hpp"
#include "core/links/catalog_links.hpp"
#include "menu/framework/menu_scene.hpp"

namespace game {

using namespace kit;

Node& AddTreeScreen(Node& parent, std::string name, std::string titleKey, TutorialName tutorial) {
  Node& screen = Box(parent, std::move(name));
  AddMenuTitle(screen, OreTreeText(std::move(titleKey)));
  AddHelpButton(screen, tutorial);
  return screen;
}

Label& AddTargetText(Node& parent, std::string name, const Place& place, const TextStyle& style) {
  Label& label = Text(parent, std::move(name), place, {}, style).SetIcons(OreIconSheet());
  // The detail card fetches this component from its target label to tell it whether the case is
  // full, so the label must carry one.
  label.GetNode().Add<ForceOpenOreBlessDicText>();
  return label;
}

Node& AddFullSetTag(Node& parent, const Place& place) {
  Node& tag = Plate(parent, "full_set", place, "ui/tag", kGold).GetNode();
  Text(tag, "text", Fill(12, 0, 12, 0), OreTreeText("FullSet"), kOutlined.Size(36));
  return tag;
}

}  // namespace game
