/*
 * Builds the canvas that the building menus share, and the pages, titles and sub-windows on it.
 */
#include "menu/framework/menu_scene.hpp"

#include "core/kit/buttons.hpp"
#include "core/scene/stage_layers.hpp"
#include "engine/render/canvas.hpp"

namespace game {
namespace {

// A page's planks belong to the page, yet must lie between the veil and the back button.
constexpr int kPlanksOrder = static_cast<int>(Layer::BuildingMenu) - 1;
// From back to front: the veil at two below the menu layer, the planks at one below it, then the
// menu canvas with the back button.
constexpr int kVeilOrder = kPlanksOrder - 1;

}  // namespace

kit::Place MainActionPlace() { return kit::BottomRight(40, 40, 640, 150); }

BuildingMenuManager& BuildBuildingMenus(Node& root) {
  Node& canvas = AddCanvas(root, "menus", Layer::BuildingMenu);
  auto& manager = canvas.Add<BuildingMenuManager>();

  manager.backPanel = kit::Veil(canvas, 0);
  manager.backPanel->GetNode().SetActive(false).Add<Canvas>().SetSortingOrder(kVeilOrder);

  Node& safeArea = AddSafeArea(canvas);
  manager.backButton = kit::BackButton(safeArea);
  manager.backButton->buttonSoundType = CustomButton::ButtonSoundType::Decide;
  // Starts shrunk, since the manager scales it up to 1 when a menu opens.
  manager.BackButtonTM().SetScale(0);

  // Made after the back button, so that the pages lie in front of it.
  manager.contents = kit::Box(safeArea, "pages", kit::Fill(0, kTopBarHeight, 0, 0));
  manager.contents->SetActive(false);
  return manager;
}

Node& AddMenuPage(BuildingMenuManager& manager, std::string name, MenuGround ground) {
  Node& page = kit::Box(*manager.contents, std::move(name)).SetActive(false);
  if (ground == MenuGround::Wood) {
    // A `World` page gets no planks, which leaves the veil visible behind it.
    kit::Backdrop(page).GetNode().Add<Canvas>().SetSortingOrder(kPlanksOrder);
  }
  return page;
}

Label& AddMenuTitle(Node& page, kit::Words title) {
  return kit::TitlePlate(page, std::move(title), kit::Top(0, 20, 640, 120));
}

void ConnectSubWindow(BuildingMenuSubWindow& window, const kit::WindowParts& parts) {
  window.panelImage = parts.veil;
  window.windowTM = parts.body;
  // This is a toggle: it closes the window only because a new one is still active. It uses both
  // references, so they must be set first.
  window.SwitchStats();
}

}  // namespace game
