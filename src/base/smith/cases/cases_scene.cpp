/*
 * Builds the screens of the two ways to make a case, on a shared layout: a recipe card above a
 * list of ores, and a window that presents the result. AddRecipe returns the nodes that the two
 * menus need, and each builder adds its own details to them. The window also gets two nodes of the
 * card, because its presentation starts there, before it opens. "mold" lets the player set the
 * number of ores with a slider, while "cast" shows a needed count beside the owned one.
 */
#include "base/smith/cases/cases_scene.hpp"

#include "base/smith/cases/create_gimlo_case_menu.hpp"
#include "base/smith/cases/new_case_window.hpp"
#include "base/smith/cases/ore_to_gimlo_case_menu.hpp"
#include "base/smith/ore_pick_list.hpp"
#include "base/smith/smith_screens.hpp"
#include "base/smith/smith_texts.hpp"
#include "core/kit/controls.hpp"
#include "core/kit/surfaces.hpp"
#include "core/links/catalog_links.hpp"
#include "engine/ui/key_binding.hpp"
#include "engine/ui/slider.hpp"
#include "menu/cards/cards_scene.hpp"
#include "menu/cards/gimlocase_fav_button.hpp"
#include "menu/framework/menu_scene.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

using namespace kit;

// Also sets where the ore list begins. The card starts 10 below the title room and so ends at 710,
// and the list follows at 724.
constexpr float kCardHeight = 700;

/// The card on which a recipe is put together, above the list of ores.
struct Recipe {
  /// What shows while an ore is picked, and the request to pick one.
  Node& picked;
  // Has the same parent as `picked`, so the menu can show one and hide the other.
  Node& prompt;
  /// In the mold: the ores, and the case that takes their place.
  Node& ores;
  // Sits on the card itself, not inside `picked`, so hiding the picked state does not hide it. It
  // starts at scale 0 and is grown by NewCaseWindow::Present.
  Node& madeCase;
  OrePickList& list;
};

Recipe AddRecipe(Node& screen, LocString noOre) {
  Node& card = Card(screen, "recipe", TopBand(kMenuTitleRoom + 10, kCardHeight, 40));
  Node& mold = Plate(card, "mold", TopBand(28, 330, 28), "ui/grid_board").GetNode();
  Node& prompt = Box(card, "prompt");
  Picture(prompt, "case", Top(0, 78, 230, 230), "items/gimlo_case").SetAlpha(0.35f);
  Text(prompt, "text", Fill(40, 380, 40, 30), SmithText("Case_NotSet"), kHeading.Tint(kWood));
  Node& picked = Box(card, "picked");
  // Covers the same area as the mold plate, so positions given from its centre are also centred on
  // the plate.
  Node& ores = Box(picked, "ores", TopBand(28, mold.Size().y, 28));
  // Shares the mold's centre: the mold runs from 28 to 358 and the picture from 48 to 338, which
  // puts both middles at 193.
  Node& madeCase = Picture(card, "made", Top(0, 48, 290, 290), "items/gimlo_case_enchanted")
                       .GetNode()
                       .SetScale(0);
  const Place list = Fill(40, kMenuTitleRoom + kCardHeight + 24, 40, kMenuButtonRoom);
  // The values go in by position, and the first four are all nodes, so a swapped pair would still
  // compile.
  return {picked, prompt, ores, madeCase, AddOrePickList(screen, list, std::move(noOre))};
}

// The delay is the pause between the grown case and the opening window. The window keeps
// references to the recipe's ores and case, so both must belong to the same screen.
NewCaseWindow& AddNewCaseWindow(Node& screen, const Recipe& recipe, float openDelay) {
  auto& window = AddSubWindow<NewCaseWindow>(screen, "new_case", Center(0, 20, 860, 1200),
                                             SmithText("Case_Made"));
  Node& body = *window.windowTM;
  window.caseImage = BuildGimloCaseView(Box(body, "picture", Top(0, 110, 520, 520)), 520);

  // Rows are 90 high and start 100 apart, at 660, 760 and 860, below the picture that ends at 630.
  const auto row = [&body](int index, std::string name, std::string key) -> Label& {
    return ValueRow(body, std::move(name), TopBand(660 + 100 * index, 90, 80),
                    SmithText(std::move(key)));
  };
  window.enchantText = row(0, "bonus", "Create_Bonus");
  window.enchantText->GetNode().Add<ForceOpenEnchantDicText>();
  window.gimloCostComponent = BuildGimloCost(row(1, "cost", "Create_Cost").GetNode(), 60);
  // Takes the same 216 at the right edge as the price in the next row, so the two values line up.
  Right(0, 0, 216, 60).ApplyTo(window.gimloCostComponent->GetNode());
  window.priceText = Price(row(2, "price", "Case_Price").GetNode(), "coins", Right(0, 0, 216, 64),
                           "items/coin", kBody.Size(48));

  window.closeButton =
      Button(body, "close", Bottom(0, 56, 480, 140), {.text = SmithText("Case_Close")});
  // Enter and Escape press the same button, so closing by key also runs CloseGetWindow.
  window.closeButton->GetNode().Add<KeyBinding>(Key::Enter, Key::Escape);
  window.oresTM = recipe.ores;
  window.caseTM = recipe.madeCase;
  window.createSound = AudioClip::Load("effects/create");
  window.openDelay = openDelay;
  return window;
}

}  // namespace

smithMenuBase& BuildCreateCase(Node& page) {
  // The menu's own limits drive the number of ore pictures, their rows and the slider's range, so
  // these stay in step.
  constexpr int kMin = createGimloCaseMenu::UseOreMin;
  constexpr int kMax = createGimloCaseMenu::UseOreMax;
  Node& screen = AddSmithScreen(page, "mold", "Case");
  auto& menu = screen.Add<createGimloCaseMenu>();
  const Recipe recipe = AddRecipe(screen, SmithText("Case_NoOre"));
  menu.oreList = recipe.list;
  menu.setOb = recipe.picked;
  menu.notSetTextOb = recipe.prompt;

  for (int i = 0; i < kMax; ++i) {
    // Two rows of kMin pictures, centred: column 0 lies at -4.5 * 88 = -396 and column 9 at 396.
    // Ore 10 starts the second row at column 0. This layout holds while kMax is at most twice
    // kMin.
    const Place place = Center((i % kMin - (kMin - 1) / 2.f) * 88, i < kMin ? 60 : -60, 96, 96);
    menu.useOresImages[i] = Picture(recipe.ores, "ore", place);
  }
  menu.setOreImage = Picture(recipe.picked, "icon", TopLeft(40, 380, 124, 124));
  menu.setOreCountText =
      Figure(recipe.picked, "left", TopLeft(184, 376, 300, 130), SmithText("Case_Left"));
  menu.oreGroupText =
      Figure(recipe.picked, "group", TopRight(40, 376, 440, 130), SmithText("Case_Group"));
  menu.useOreCountText =
      Figure(recipe.picked, "cells", BottomLeft(44, 36, 290, 130), SmithText("Case_Cells"));
  menu.countSlider =
      ValueSlider(recipe.picked, "slider", BottomRight(40, 40, 620, 120), kMin, kMax);
  // The slider value stands for a number of ores, which cannot be split.
  menu.countSlider->wholeNumbers = true;
  menu.changeCountSound = AudioClip::Load("effects/slider_move");

  menu.decideButton = AddConfirmButton(screen, "Case_Do");
  menu.getCase = AddNewCaseWindow(screen, recipe, 0.75f);
  return menu;
}

smithMenuBase& BuildOreToCase(Node& page) {
  Node& screen = AddSmithScreen(page, "cast", "OreToCase");
  AddHelpButton(screen, TutorialName::OreToGimloCase);
  auto& menu = screen.Add<oreToGimloCaseMenu>();
  const Recipe recipe = AddRecipe(screen, SmithText("Create_NoOre"));
  menu.oreList = recipe.list;
  menu.setOb = recipe.picked;
  menu.notSetOb = recipe.prompt;

  // All three pictures are children of `ores`, so they shrink away together when the case is
  // presented. The arrow and the case never change, so the menu gets no reference to them.
  menu.oreImage = Picture(recipe.ores, "ore", Center(-260, 0, 190, 190));
  Picture(recipe.ores, "arrow", Center(0, 0, 130, 130), "icons/arrow_right");
  Picture(recipe.ores, "case", Center(260, 0, 230, 230), "items/gimlo_case_enchanted");

  Node& need = Box(recipe.picked, "need", TopLeft(44, 386, 460, 140));
  Text(need, "caption", TopBand(0, 48), SmithText("Case_Need"), kCaption.Left());
  // The needed count is 160 wide, and the owned count begins right where it ends.
  menu.countText = Text(need, "count", BottomLeft(0, 0, 160, 90), {}, kOutlined.Size(68).Left());
  menu.bagCountText = Text(need, "owned", BottomLeft(160, 0, 300, 90), {}, kHeading.Left());
  menu.oreGroupLocStrEvent =
      Figure(recipe.picked, "group", TopRight(40, 386, 440, 140), SmithText("Case_Group"));
  Node& note = Well(recipe.picked, "note", BottomBand(40, 104, 28));
  Text(note, "text", Fill(12), SmithText("OreToCase_Note"), kBody.Tint(kWood));

  menu.decideButton = AddConfirmButton(screen, "Case_Do");
  NewCaseWindow& window = AddNewCaseWindow(screen, recipe, 0.55f);
  // Set for this screen alone. The window of "mold" leaves it null, which GetGimloCase allows for.
  window.gimlocaseFavButton =
      BuildGimloCaseFavButton(*window.windowTM, TopRight(36, 100, 124, 124));
  menu.oreToGimloCaseGet = window;
  return menu;
}

}  // namespace game
