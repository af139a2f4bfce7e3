/*
 * Builds the node tree of the pause screens: a shared window with its title and back button, then
 * for each menu a grid of page buttons and a holder of pages. Other pause code finds some of these
 * nodes by child index, so the order in which children are added is part of the contract. A menu
 * must be laid out before pages are added to it, and its buttons are spread only after the last
 * page.
 */
#include "core/pause/pause_scene.hpp"

#include "core/kit/buttons.hpp"
#include "core/scene/stage_layers.hpp"
#include "engine/ui/layout.hpp"

namespace game {
namespace {

constexpr float kWindowMargin = 20;
constexpr float kSideInset = 40;
constexpr float kTopInset = 96;
constexpr float kBottomInset = 44;
constexpr float kTitleRise = 48;
constexpr Vec2 kPageButtonSize{468, 420};
constexpr Vec2 kPageButtonGap{24, 16};

kit::Place Inside() { return kit::Fill(kSideInset, kTopInset, kSideInset, kBottomInset); }

CustomButton& AddPageButton(Node& grid, std::string name, const kit::Words& title,
                            std::string_view icon) {
  const kit::Place place = kit::Sized(kPageButtonSize.x, kPageButtonSize.y);
  Node& face = kit::Panel(grid, std::move(name), place, "ui/button_wood").GetNode();
  kit::Picture(face, "icon", kit::Fill(110, 24, 110, 104), icon);
  kit::Text(face, "caption", kit::BottomBand(34, 70, 24), title, kit::kOutlined.Size(48));
  // The lock must stay the third child, after the icon and the caption, because `SetButtonUsable`
  // reaches it by index 2.
  Node& lock =
      kit::Plate(face, "lock", kit::Fill(0, 0, 0, 8), "ui/rounded", kit::kDarkness.WithAlpha(0.7f))
          .GetNode();
  kit::Picture(lock, "padlock", kit::Center(0, 30, 130, 130), "icons/lock");
  lock.SetActive(false);
  auto& button = face.Add<CustomButtonSink>();
  button.autoSetLooks = false;
  return button;
}

}  // namespace

SubBoardMenuManager& BuildPauseWindow(Node& root) {
  Node& canvas = AddCanvas(root, "pause", Layer::Board);
  auto& manager = canvas.Add<SubBoardMenuManager>();
  Node& contents = kit::Box(canvas, "contents").SetActive(false);
  manager.contents = contents;
  manager.panel = kit::Veil(contents, 0);

  Node& safeArea = AddSafeArea(contents);
  const kit::Place place = kit::Fill(kWindowMargin, 64, kWindowMargin, 210);
  Node& window = kit::Panel(safeArea, "window", place, "ui/window").GetNode();
  // Scale 0 is the closed state; the first opening animates from whatever scale it finds here.
  manager.window = window.SetScale(0);
  // The title plate has to come before the menus, since `SwitchSubContents` takes it as the
  // window's child 0.
  Label& title = kit::TitlePlate(window, {}, kit::Top(0, -kTitleRise, 720, 120));
  manager.titleTextLocStrEvent = title;
  manager.titleOb = title.GetNode().Parent();

  Node& holder = kit::Box(safeArea, "back_holder", kit::BottomLeft(40, 40, 210, 150));
  manager.backButton = kit::BackButton(holder, kit::Fill());
  holder.SetScale({1, 0});
  return manager;
}

void LayOutPauseMenu(SubBoardMenuBase& menu) {
  Node& node = menu.GetNode().SetActive(false);
  menu.buttonParent = kit::Box(node, "buttons", Inside());
  // `PageButtonGrid` looks for the grid as child 0 of this box, so nothing may be added ahead of
  // it.
  kit::Box(*menu.buttonParent, "grid")
      .Add<GridLayout>(2, kPageButtonSize, kPageButtonGap)
      .SetAlign({0.5f, 1});
  menu.contetnsParent = kit::Box(node, "pages", Inside());
}

GridLayout& PageButtonGrid(SubBoardMenuBase& menu) {
  return menu.buttonParent->Child(0).Require<GridLayout>();
}

void SpreadPageButtons(SubBoardMenuBase& menu, float roomBelow) {
  GridLayout& layout = PageButtonGrid(menu);
  // With the layout off, it no longer overrides the anchors set by hand below.
  layout.SetEnabled(false);
  Node& grid = kit::Fill(0, 0, 0, roomBelow).ApplyTo(layout.GetNode());
  const int columns = layout.columns;
  // Rounds up so that a part-filled row counts: 5 buttons in 2 columns give (5 + 1) / 2 = 3 rows.
  const int rows = (grid.ChildCount() + columns - 1) / columns;
  for (int i = 0; i < grid.ChildCount(); ++i) {
    const kit::Place x = kit::Column(i % columns, columns, kPageButtonGap.x);
    const kit::Place y = kit::Row(i / columns, rows, kPageButtonGap.y);
    grid.Child(i)
        .SetAnchors({x.anchorMin.x, y.anchorMin.y}, {x.anchorMax.x, y.anchorMax.y})
        .SetOffsets({x.offsetMin.x, y.offsetMin.y}, {x.offsetMax.x, y.offsetMax.y});
  }
}

Node& AddPausePage(SubBoardMenuBase& menu, const std::string& name, const kit::Words& title,
                   std::string_view icon) {
  Node& grid = PageButtonGrid(menu).GetNode();
  // Button and page are added together, which keeps button i matched to page i.
  menu.contentsButtons.emplace_back(AddPageButton(grid, "open_" + name, title, icon));
  Node& page = kit::Box(*menu.contetnsParent, name).SetActive(false);
  // The page holder starts 96 below the menu's top, so -96 - 48 = -144 puts this title 48 above
  // that top, like the window's own title.
  kit::TitlePlate(page, title, kit::Top(0, -kTopInset - kTitleRise, 720, 120));
  return page;
}

}  // namespace game
