/*
 * Builds the box-opening page and the tent, and wires their nodes into the menu, slots, window and
 * building that run them. `BuildBoxOpening` makes the page first, then its batch view, big chest
 * and case window, and the tent last, since the tent needs the menu and the big chest's result
 * window needs the tent. Texts with a count or value start from placeholders that the running code
 * replaces.
 */
#include "workshop/boxes/boxes_scene.hpp"

#include <array>

#include "base/shop_parts/shop_scene.hpp"
#include "core/links/catalog_links.hpp"
#include "core/text/text_variables.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/key_binding.hpp"
#include "ground/world_order.hpp"
#include "menu/cards/cards_scene.hpp"
#include "state/items/views/item_views.hpp"
#include "workshop/boxes/big_chest_reward_window.hpp"
#include "workshop/boxes/big_chest_scene.hpp"
#include "workshop/boxes/box_building.hpp"
#include "workshop/boxes/box_open_menu.hpp"
#include "workshop/boxes/box_open_slot.hpp"
#include "workshop/boxes/box_reward_window.hpp"

namespace game {
namespace {

using namespace kit;

constexpr int kShelfCount = 3;
// Six slots on three shelves make two each; the division must leave no remainder, or some slots
// would stay unbuilt.
constexpr int kBoxesPerShelf = buildingMenu_BoxOpen::kSlotCount / kShelfCount;

// The pile in the tent, from the floor up: one place fewer than a big chest takes.
constexpr std::array kPileRows{5, 4, 5, 4, 3, 2, 1};
constexpr Vec2 kPileStep{0.46f, 0.33f};
constexpr float kPileFloor = 0.12f;
constexpr float kPileScale = 0.48f;

LocString Entry(const char* key) { return LocString("Building_BoxOpen", key); }

boxOpenSlot& BuildSlot(Node& shelf, int index) {
  // Even indices stand left of the middle and odd ones right, which suits two boxes to a shelf.
  const float x = index % kBoxesPerShelf == 0 ? -230 : 230;
  auto& button = HitArea(shelf, "box_" + std::to_string(index), Bottom(x, 40, 400, 360));
  // The slot plays its own sounds for opening and for a repeated tap, so the button keeps quiet.
  button.buttonSoundType = kSilent;
  Node& node = button.GetNode();
  // The slot must share the button's node, where `boxOpenSlot::InitSet` looks for the
  // `CustomButton`.
  auto& slot = node.Add<boxOpenSlot>();
  slot.boxImg = Picture(node, "box", Bottom(0, -8, 290, 290));
  Node& reward = Box(node, "reward", Top(0, 0, 260, 260));
  // Glow, icon, count and name hang under this node, so that the one scale of `rewardTM` hides or
  // pops them together.
  slot.rewardTM = reward;
  Picture(reward, "glow", Fill(-70), "fx/glow").SetColor(kPaper);
  slot.rewardImage = Picture(reward, "icon", Center(0, 10, 170, 170));
  slot.rewardCountText = Text(reward, "count", Center(175, 20, 180, 84), {}, kTitle.Left());
  // The name stands on the plank under its own box.
  slot.rewardNameText = Text(reward, "name", Bottom(0, -152, 440, 60), {}, kOutlined.Size(40));
  return slot;
}

Node& BuildNoBox(Node& parent) {
  Node& card = Card(parent, "no_box", Center(0, 60, 1010, 620));
  Picture(card, "picture", Top(0, 50, 300, 300), "blocks/box_brown_0").SetAlpha(0.55f);
  Text(card, "text", BottomBand(50, 200, 50), Entry("WhereToFind"), kBody.Wrapped());
  return card;
}

void BuildBatch(buildingMenu_BoxOpen& menu) {
  Node& screen = Box(menu.GetNode(), "batch");
  menu.normalOb = screen;
  menu.explaLocStrEvent = AddShopHint(screen);
  menu.openLocString = Entry("TapToOpen");
  menu.noLocString = Entry("NoBox");

  Node& shelves = Box(screen, "shelves", Fill(40, kMenuTitleRoom + 100, 40, kMenuButtonRoom + 80));
  for (int row = 0; row < kShelfCount; ++row) {
    Node& shelf = Box(shelves, "shelf", Row(row, kShelfCount));
    Plate(shelf, "plank", BottomBand(-14, 64), "ui/sign").SetPatternScale(0.6f);
    // Slots are numbered shelf by shelf: row 1 fills slots 2 and 3.
    for (int i = row * kBoxesPerShelf; i < (row + 1) * kBoxesPerShelf; ++i) {
      menu.slots[i] = BuildSlot(shelf, i);
    }
  }
  menu.noBoxOb = BuildNoBox(screen);
  menu.checkCaseTextOb = Text(screen, "case_hint", BottomBand(kMenuButtonRoom - 10, 64, 40),
                              Entry("CheckCase"), kOutlined.Size(40).Tint(kGold))
                             .GetNode();
  menu.nextButton =
      Button(screen, "next", MainActionPlace(), {.text = Entry("Next"), .icon = "icons/chest"});
}

boxRewardWindow& BuildCaseWindow(Node& page) {
  auto& window =
      AddSubWindow<boxRewardWindow>(page, "case_window", Center(0, 0, 900, 1160), Entry("Case"));
  Node& body = *window.windowTM;
  window.caseImage = BuildGimloCaseView(Box(body, "case", Top(0, 110, 500, 500)), 500);
  window.gimlocaseFavButton = BuildGimloCaseFavButton(body, TopRight(50, 110, 120, 120));

  Node& facts = Well(body, "facts", TopBand(640, 300, 60));
  const auto row = [&](const char* name, int index, const char* key) -> Label& {
    // Three rows of 90 from an offset of 15 end at 285, inside the well's 300; a fourth would not
    // fit.
    return ValueRow(facts, name, TopBand(15 + 90.f * index, 90, 30), Entry(key));
  };
  Node& cost = Box(row("cost", 0, "Cost").GetNode(), "pips", Right(0, 0, 216, 60));
  window.gimloCostComponent = BuildGimloCost(cost, 60);
  window.priceText = row("price", 1, "Price");
  window.enchaLocStrEvent = row("bonus", 2, "BonusCaption");
  // `boxRewardWindow::Open` fetches this `EnchantVar` by the name "Value", so it must be in place
  // before a case is shown.
  window.enchaLocStrEvent->SetText(Entry("Bonus").With("Value", std::make_shared<EnchantVar>()));
  window.enchaLocStrEvent->GetNode().SetAnchors({0.3f, 0}, {1, 1}).Add<ForceOpenEnchantDicText>();
  window.closeButton = Button(body, "close", Bottom(0, 50, 420, 140),
                              {.skin = Skin::Paper,
                               .text = Entry("Close"),
                               .sound = CustomButton::ButtonSoundType::Cancel});
  window.closeButton->GetNode().Add<KeyBinding>(Key::Enter, Key::Escape);
  return window;
}

building_BoxOpen& BuildTent(const HomeBase& home, buildingMenu_BoxOpen& menu) {
  auto& tent = AddBuilding<building_BoxOpen>(home, sites::kBoxOpen, menu);
  tent.countText = AddBuildingPlate(tent, "count", Entry("Count").With("Count", 0));
  // The label's parent is scaled to zero, so the plate starts hidden as a whole and not just its
  // text.
  tent.countTextTM = tent.countText->GetNode().Parent()->SetScale(0);

  tent.bigChest = tent.GetNode().AddChild("big_chest").SetPosition({0, kPileFloor}).SetScale(0.85f);
  tent.bigChest->Add<SpriteRenderer>(Sprite::Load("buildings/box_big"), world_order::kBuilding + 1);
  tent.boxParent = tent.GetNode().AddChild("pile");
  // Positions are box centres, so the lowest row lies half a box above the floor: 0.12 + 0.24 =
  // 0.36.
  float y = kPileFloor + kPileScale / 2;
  for (const int width : kPileRows) {
    for (int i = 0; i < width; ++i) {
      Node& box = tent.boxParent->AddChild("box").SetScale(kPileScale);
      // Centres each row on the tent: 5 boxes run from -0.92 to 0.92 and 4 from -0.69 to 0.69, so
      // each row is shifted by half a step against the one below.
      box.SetPosition({(i - (width - 1) / 2.f) * kPileStep.x, y});
      // The order of creation decides which bag index a place shows, so the oldest boxes lie on
      // the floor and the pile grows upwards.
      tent.boxSRenderers.emplace_back(
          box.Add<SpriteRenderer>(Sprite(), world_order::kBuilding + 1));
    }
    y += kPileStep.y;
  }
  return tent;
}

}  // namespace

void BuildBoxOpening(const HomeBase& home) {
  auto& menu = AddShopPage<buildingMenu_BoxOpen>(home, "box_open");
  Node& page = menu.GetNode();
  BuildBatch(menu);
  menu.BoxOpenBigChestMenu = BuildBigChest(page);
  menu.bigChestOb = menu.BoxOpenBigChestMenu->GetNode();
  // This notice shares its place with the next button: `OnOpenTapChest` hides it before
  // `OpenChest` can show the button.
  menu.cantGetCaseText =
      Text(page, "cases_full", MainActionPlace(), Entry("CasesFull").With("Value", 0),
           kOutlined.Size(36).Tint(kGold).Wrapped());
  menu.BoxRewardWindow = BuildCaseWindow(page);
  menu.boxOpenSound = AudioClip::Load("effects/unlock_box");
  menu.BoxOpenBigChestMenu->bigChestRewardWindow->building = BuildTent(home, menu);
}

}  // namespace game
