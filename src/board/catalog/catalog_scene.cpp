/*
 * Puts the catalog menu together: six pages, their locks and the jumps into them. `AddPage` turns
 * a `PagePlan` into a page with a scrolling list and gives it the builder of its cards; the cards
 * themselves are made later, in the page's `InitSet`. `BuildCatalog` adds the pages in order,
 * picks out the buttons that can be locked, and finally registers the jump components.
 */
#include "board/catalog/catalog_scene.hpp"

#include "board/catalog/block_page.hpp"
#include "board/catalog/catalog_cards_scene.hpp"
#include "board/catalog/catalog_jumps.hpp"
#include "board/catalog/catalog_menu.hpp"
#include "board/catalog/enchant_page.hpp"
#include "board/catalog/haniwa_page.hpp"
#include "board/catalog/ore_group_page.hpp"
#include "board/catalog/ore_page.hpp"
#include "board/catalog/totem_page.hpp"
#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "core/pause/pause_scene.hpp"
#include "core/widgets/manual_layout.hpp"

namespace game {
namespace {

using namespace kit;

constexpr int kCardGap = 12;
/// The lists reach beyond the page, which leaves room for their thumbs beside the cards.
constexpr float kOverhang = 10;

struct PagePlan {
  const char* name;
  const char* title;
  std::string_view icon;
  // A plain function that builds one covered card under the given list; it becomes the page's
  // `slotTemplate`.
  dicSlot& (*card)(Node&);
  /// The cards change their height, so the list keeps laying them out.
  bool folds = false;
};

template <class Page>
Page& AddPage(SubBoardMenuBase& menu, const PagePlan& plan) {
  Node& node = AddPausePage(menu, plan.name, CatalogText(plan.title), plan.icon);
  auto& page = node.Add<Page>();
  page.slotTemplate = plan.card;
  // Negative insets widen the list by 10 on the left and right, while top and bottom stay flush
  // with the page.
  const Place place = Fill(-kOverhang, 0, -kOverhang, 0);
  page.scrollView =
      plan.folds ? ScrollColumn(node, "list", place, kCardGap) : Scroller(node, "list", place);
  Node& content = *page.scrollView->content;
  // A fixed list gets a layout that `dictionaryContentsBase::InitSet` runs once, after making the
  // cards. A folding list has its spacing from `ScrollColumn` instead, so it must not get this one
  // too.
  if (!plan.folds) content.Add<ManualVerticalLayout>(kCardGap, kCardGap, kCardGap);
  return page;
}

void AddModeBar(dicOre& page) {
  constexpr auto kSub = CustomButton::ButtonSoundType::Sub;
  // This needs the layout that `AddPage` adds to lists that do not fold, so the page has to be
  // built with `folds` left false.
  page.layout = page.scrollView->content->Require<ManualVerticalLayout>();
  Node& bar =
      Panel(page.GetNode(), "modes", TopBand(-16, dicOre::kModeBarMargin + 8, 4), "ui/wood_panel")
          .GetNode();
  page.modeBar = bar;
  page.switchButton = Button(bar, "switch", Left(22, 2, 460, 120),
                             {.skin = Skin::Blue,
                              .text = CatalogText("OreSwitchButton_Ore"),
                              .icon = "icons/swap",
                              .sound = kSub});
  page.switchButtonLocStrEvent = CaptionOf(*page.switchButton);
  page.fullSetButton = Button(
      bar, "full_set", Right(22, 2, 432, 120),
      {.skin = Skin::Paper, .text = CatalogText("FullSet"), .icon = "ui/check_box", .sound = kSub});
  // The tick lies over the check box icon as its child and starts hidden, so the box first shows
  // as empty.
  page.fullSetButtonCheckmark =
      Picture(IconOf(*page.fullSetButton).GetNode(), "tick", Fill(), "ui/check_tick")
          .GetNode()
          .SetActive(false);
}

}  // namespace

subBoardMenu_Dictionary& BuildCatalog(SubBoardMenuManager& manager) {
  auto& menu = AddPauseMenu<subBoardMenu_Dictionary>(manager, "catalog");
  auto& ores = AddPage<dicOre>(menu, {"ores", "Ores", "icons/ore", BuildOreCatalogCard});
  AddModeBar(ores);
  AddPage<dicBlock>(menu, {"blocks", "Blocks", "icons/ground", BuildBlockCatalogCard});
  auto& enchants = AddPage<dicEnchant>(
      menu, {"enchants", "Enchants", "icons/enchant_mark", BuildEnchantCatalogCard, true});
  AddPage<dicOreGroup>(menu, {"groups", "OreGroups", "icons/gem", BuildOreGroupCatalogCard, true});
  // `contentsButtons.back()` is the button of the page added last, so it must be read straight
  // after that `AddPage`. With another page added in between, the lock would land on the wrong
  // button.
  menu.oreGroupButton = menu.contentsButtons.back();
  auto& parts =
      AddPage<dicHaniwa>(menu, {"parts", "Haniwa", "icons/haniwa", BuildHaniwaCatalogCard});
  menu.haniwaButton = menu.contentsButtons.back();
  auto& totems =
      AddPage<dicTotem>(menu, {"totems", "Totems", "icons/totem", BuildTotemCatalogCard});
  menu.totemButton = menu.contentsButtons.back();
  // Comes after the last page, so that all six buttons are there to be spread.
  SpreadPageButtons(menu);

  // The jump components live on the manager's node, not on the pages they open. Each gets its page
  // before `ConnectCatalogJumps` makes it reachable, since the jumps use the page without a check.
  Node& node = manager.GetNode();
  node.Add<ForceOpenOreBlessDic>().oreContents = ores;
  node.Add<ForceOpenEnchantDic>().enchantContents = enchants;
  node.Add<ForceOpenHaniwaDic>().haniwaContents = parts;
  node.Add<ForceOpenTotemDic>().totemContents = totems;
  ConnectCatalogJumps();
  return menu;
}

}  // namespace game
