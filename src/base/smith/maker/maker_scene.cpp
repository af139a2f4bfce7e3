/*
 * Builds the three screens of the maker and ties them together. Each builder creates nodes, adds
 * the components that run them and fills in their references; the components do the work later.
 * The case chooser, the ore screen and the result refer to each other, so those links are set
 * last, when all three exist. On the ore screen the stage, the bag and the menu share one carrier,
 * which makes them agree on what is in the hand.
 */
#include "base/smith/maker/maker_scene.hpp"

#include "base/smith/maker/create_gimlo_menu.hpp"
#include "base/smith/maker/gimlo_maker_stage.hpp"
#include "base/smith/maker/ore_carrier.hpp"
#include "base/smith/maker/set_gimlo_ore_menu.hpp"
#include "base/smith/maker/smith_ore_bag.hpp"
#include "base/smith/maker/smith_ore_bag_order.hpp"
#include "base/smith/maker/stage_displays.hpp"
#include "base/smith/maker/tutorial_info_limit.hpp"
#include "base/smith/result/complete_create_menu.hpp"
#include "base/smith/result/result_scene.hpp"
#include "base/smith/smith_screens.hpp"
#include "base/smith/smith_texts.hpp"
#include "board/item/equip_gimlo_page.hpp"
#include "core/kit/surfaces.hpp"
#include "core/pause/sub_board_menu_manager.hpp"
#include "engine/render/canvas.hpp"
#include "engine/time/clock.hpp"
#include "engine/tween/animator/animator.hpp"
#include "menu/framework/menu_scene.hpp"
#include "menu/lists/lists_scene.hpp"
#include "menu/placing/placing_scene.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

using namespace kit;

// From the bottom: the buttons, the strip, the strip's tools, the board and the figures.
constexpr float kStripBottom = kMenuButtonRoom - 10;
constexpr float kStripHeight = 290;
// Each height builds on the one below, so a taller strip lifts the tools and shortens the stage.
// The tools start 288 above kMenuButtonRoom: -10 + 290 + 8.
constexpr float kToolsBottom = kStripBottom + kStripHeight + 8;
constexpr float kToolsHeight = 112;
constexpr float kFiguresHeight = 160;
constexpr float kBoardScale = 0.92f;

// These play sounds of their own.
constexpr auto kSilent = CustomButton::ButtonSoundType::None;

chooseGimloCaseMenu& BuildCaseChoice(Node& maker, BuildingMenuManager& menus) {
  Node& screen = AddSmithScreen(maker, "choose_case", "Create_ChooseCase");
  AddHelpButton(screen, TutorialName::GimloSmithSelectGimloCase);
  auto& choice = screen.Add<chooseGimloCaseMenu>();
  // The list is shared with other menus, so the chooser does not build it but gives it listParent
  // as its place on each opening.
  choice.bagGimloCaseList = SharedGimloCaseList(menus);
  choice.listParent = AddListParent(screen);
  choice.decideLocString = SmithText("Create_Decide");
  choice.noCoinLocString = SmithText("Create_NoCoin");
  choice.decideButton =
      Button(screen, "decide", MainActionPlace(), {.text = choice.decideLocString});
  // Kept apart from the button because the caption changes to the "no coin" text when the selected
  // case costs too much.
  choice.decideButtonLocStrEvent = CaptionOf(*choice.decideButton);
  return choice;
}

void AddFigures(Node& screen, gimloMakerStage& stage) {
  Node& card = Card(screen, "figures", TopBand(kMenuTitleRoom - 2, kFiguresHeight, 40));

  Label& atk = Figure(card, "attack", TopLeft(36, 14, 340, 124), SmithText("Create_Atk"));
  // The component goes on the node around the label, and the label itself is handed over as its
  // text.
  stage.gimloStageAtkDisplay = atk.GetNode().Parent()->Add<gimloStageAtkDisplay>();
  stage.gimloStageAtkDisplay->text = atk;

  Label& cost = Figure(card, "cost", TopLeft(396, 14, 204, 124), SmithText("Create_Cost"));
  stage.gimloStageCostDisplay = BuildGimloCost(cost.GetNode(), 56);

  Node& box = Box(card, "bonus", TopRight(24, 14, 336, 124));
  Text(box, "caption", TopBand(0, 48), SmithText("Create_Bonus"), kCaption.Left());
  auto& bonus = box.Add<gimloStageBonusEnchantDisplay>();
  bonus.caseEnchantText = AddEnchantText(box, "value", Fill(0, 48, 0, 0), kBody.Left())
                              .SetText(SmithText("Value").With("Value", ""));
  bonus.activeEnchantSound = AudioClip::Load("effects/enchant");
  stage.gimloStageBonusEnchantDisplay = bonus;
}

Node& AddEnchantMark(Node& board) {
  Node& mark = Picture(board, "enchant_mark", Sized(84, 84), "icons/enchant_mark").GetNode();
  mark.Add<Animator>()
      .AddState("glint", 1.4f)
      .Scale(mark, {{0, 0.9f}, {0.7f, 1.1f}, {1.4f, 0.9f}})
      .Loop();
  return mark;
}

gimloMakerStage& BuildStage(Node& screen, setGimloOreMenu& menu) {
  // Takes what is left between the figures above and the tools below; its lower edge is 4 clear of
  // the tools.
  Node& room = Box(screen, "stage",
                   Fill(0, kMenuTitleRoom + kFiguresHeight, 0, kToolsBottom + kToolsHeight + 4));
  auto& stage = room.Add<gimloMakerStage>();
  // The stage calls back into the menu after each change, so it needs the menu although the menu
  // is not fully wired yet.
  stage.setGimloOreMenu = menu;
  stage.board = BuildOreBoard(room, GimloCaseInfo::CaseWidth);
  // Scaling the board's node also scales its children, so the enchant mark and the full-set mark
  // shrink with the cells.
  Node& board = stage.board->GetNode().SetScale(kBoardScale);
  // As a child of the board, the mark can take a cell's centre as its position without conversion.
  stage.enchantMark = AddEnchantMark(board);
  stage.enchantedOreMat = Material::Glow(Color::Hex(0xffe07a), 10);
  // The carrier and the stage point at each other: a drop asks the stage to place the ore, and a
  // touch on the board asks the carrier to take one up. The carrier's link to the bag follows in
  // BuildOrePlacing.
  stage.oreCarrier = AddCarrier<oreCarrier>(board);
  stage.oreCarrier->gimloMakerStage = stage;
  AddFigures(screen, stage);
  // Lies on the board but belongs to the menu, which shows and hides it and also reads it to learn
  // whether the set is full.
  menu.fullSetOb = AddFullSetMark(board, Top(0, -24, 440, 88), SmithText("Create_FullSet"));
  return stage;
}

smithGimloOreBagSlot& BuildOreSlot(Node& parent) {
  Node& node = Slot(parent, "ore", Sized(204, 250)).GetNode();
  auto& slot = node.Add<smithGimloOreBagSlot>();
  slot.shapeImage = Picture(node, "shape", Top(0, 14, 120, 120));
  slot.subInfos = Box(node, "info", BottomBand(70, 44, 10));
  slot.atkText = Text(*slot.subInfos, "attack", Fill(), {}, kCaption.Size(32));
  slot.groupLocStrEvent = Text(*slot.subInfos, "group", Fill(), {}, kCaption.Size(32));
  // Both labels fill the same box, so only one may be active at a time; a new slot starts with the
  // attack.
  slot.groupLocStrEvent->GetNode().SetActive(false);
  slot.oreImage = Picture(node, "icon", BottomLeft(12, 18, 56, 56));
  slot.countText = Text(node, "count", BottomRight(16, 18, 122, 54), {}, kBody.Size(40).Right());
  return slot;
}

CustomButton& AddTool(Node& tools, int column, std::string name, LocString caption,
                      std::string_view icon) {
  CustomButton& button = Button(tools, std::move(name), Column(column, 3, 14),
                                {Skin::Wood, std::move(caption), icon, kSilent});
  // The three captions differ in length and change at run time, so each may shrink from 40 to 32
  // to stay inside its column.
  CaptionOf(button).SetAutoSize(32, 40);
  return button;
}

smithGimloOreBag& BuildOreBag(Node& screen, tutorialInfoLimit& limit) {
  auto& bag = AddStrip<smithGimloOreBag>(screen, "bag", BottomBand(kStripBottom, kStripHeight));
  // The function itself is handed over, so the bag can build slots when it needs them.
  bag.slotTemplate = BuildOreSlot;
  bag.nooreOb =
      Text(bag.GetNode(), "no_ore", Fill(), SmithText("Create_NoOre"), kOutlined).GetNode();

  // The column numbers decide the order on the screen, not the order of these calls: sorting is
  // left, the info switch is in the middle and the mirror is right.
  Node& tools = Box(screen, "tools", BottomBand(kToolsBottom, kToolsHeight, 40));
  bag.reverseButton = AddTool(tools, 2, "mirror", SmithText("Create_Reverse"), "icons/mirror");
  bag.reverseSound = AudioClip::Load("effects/reverse");
  bag.subInfoDigLocString = SmithText("Create_InfoDig");
  bag.subInfoTypeLocString = SmithText("Create_InfoType");
  // Starts with the same text that is stored as one of the two the switch can show.
  bag.subInfoButton = AddTool(tools, 1, "switch_info", bag.subInfoDigLocString, "icons/eye");
  bag.subInfoLocStrEvent = CaptionOf(*bag.subInfoButton);

  CustomButton& sort = AddTool(tools, 0, "order", SmithText("Create_OrderGet"), "icons/sort");
  // Sits on the button's own node and writes to its caption, so the button names the current
  // order.
  auto& order = sort.GetNode().Add<smithGimloOreBagOrder>();
  order.label = CaptionOf(sort);
  order.smithGimloOreBag = bag;

  limit.smithGimloOreBag = bag;
  limit.swithBagInfoOb = bag.subInfoButton->GetNode();
  limit.oreSlotOrderButtonOb = sort.GetNode();
  return bag;
}

/// A guiding finger stands still with the game's time: while a card holds the game, it would
/// point at nothing beside the card, so it waits unseen until the game goes on.
class UnseenWhileTimeStands final : public Component {
 public:
  // Separate from the image's alpha, which the drag animation writes on every pass; hiding through
  // the group leaves that fade alone.
  Ref<CanvasGroup> group;

 private:
  // Checked each frame, so the finger vanishes and comes back with the time scale without being
  // told.
  void OnLateUpdate() override { group->SetAlpha(Clock::TimeScale() > 0 ? 1 : 0); }
};

Image& AddFinger(Node& parent, std::string name) {
  Image& finger = Picture(parent, std::move(name), Sized(200, 200), "icons/finger_1");
  // Makes the finger's position mean the point marked in the sprite rather than the middle of the
  // picture.
  finger.GetNode().SetPivot(finger.GetSprite().Pivot());
  finger.GetNode().Add<UnseenWhileTimeStands>().group = finger.GetNode().Add<CanvasGroup>();
  return finger;
}

void AddGuidingFingers(Node& screen, Node& createButton, tutorialInfoLimit& limit) {
  // Half the strip's height above its lower edge, so the drag begins at the middle of the slots,
  // 145 above kStripBottom.
  constexpr Vec2 kFromSlot{130, kStripBottom + kStripHeight / 2};
  constexpr Vec2 kToBoard{540, 920};
  Image& drag = AddFinger(screen, "drag_finger");
  // Anchored to the lower left corner, from which both points of the drag are measured.
  limit.dragFinger = drag.GetNode().SetAnchor({0, 0});
  // The finger fades in over the slot until 0.25, moves from 0.4 to 1.4 and has faded out by 1.9.
  // The jump back to the slot at 2 therefore happens unseen.
  limit.dragFinger->Add<Animator>()
      .AddState("drag", 2)
      .AnchoredPosition(drag, {{0.4f, kFromSlot}, {1.4f, kToBoard}})
      .Alpha(drag, {{0, 0}, {0.25f, 1}, {1.65f, 1}, {1.9f, 0}})
      .Loop();

  // A child of the create button, so it moves and hides with it.
  Image& tap = AddFinger(createButton, "tap_finger");
  limit.tapFinger = tap.GetNode().SetPosition({-10, 40});
  limit.tapFinger->Add<Animator>()
      .AddState("tap", 0.9f)
      .Frames(tap, Sprite::LoadFrames("icons/finger"))
      .Loop();
}

/// Shows the equipped gimlos, to compare the new one with.
void AddEquipmentButton(Node& screen) {
  Button(screen, "equipment", TopRight(40, 16, 140, 128),
         {.skin = Skin::Paper, .icon = "icons/gimlo"})
      .OnClickListener.Subscribe(
          [] { SubBoardMenuManager::Entity().JumpToPage<subContetnsEquipGimlo>(); });
}

setGimloOreMenu& BuildOrePlacing(Node& maker) {
  Node& screen = AddSmithScreen(maker, "place_ores", "Create_SetOre");
  AddHelpButton(screen, TutorialName::GimloSmithSetOre);
  AddEquipmentButton(screen);
  auto& menu = screen.Add<setGimloOreMenu>();
  auto& limit = screen.Add<tutorialInfoLimit>();
  menu.tutorialInfoLimit = limit;
  // The menu and the limiter get the same stage. This has to come before the next line, which
  // reads the attack display through it.
  menu.gimloMakerStage = limit.gimloMakerStage = BuildStage(screen, menu);
  limit.atkDisplayOb = menu.gimloMakerStage->gimloStageAtkDisplay->GetNode();

  menu.oreBag = BuildOreBag(screen, limit);
  // One hand for all three: an ore taken from a slot or lifted off the board is the same carried
  // ore, and closing the menu can return it to the bag.
  menu.oreCarrier = menu.oreBag->oreCarrier = menu.gimloMakerStage->oreCarrier;
  menu.oreCarrier->oreBag = menu.oreBag;

  menu.backButton = BackButton(screen);
  // Silent because the click handler plays the button sound or the cancel sound itself, depending
  // on the coins.
  menu.createButton = Button(screen, "create", MainActionPlace(),
                             {.text = SmithText("Create_Do"), .sound = kSilent});
  Node& create = menu.createButton->GetNode();
  // Keeps the caption out of the 320 at the right, while the price below starts 320 from the left.
  Fill(24, 8, 320, 28).ApplyTo(CaptionOf(*menu.createButton).GetNode());
  menu.coinCountText = Text(create, "price", Fill(320, 8, 24, 28), {}, kOutlined.Size(52));
  AddGuidingFingers(screen, create, limit);
  return menu;
}

}  // namespace

smithMenuBase& BuildGimloMaker(Node& page, BuildingMenuManager& menus) {
  // Starts hidden, and the sub-menu is shown when it is opened.
  Node& node = Box(page, "maker").SetActive(false);
  auto& maker = node.Add<createGimloMenu>();
  chooseGimloCaseMenu& choice = BuildCaseChoice(node, menus);
  setGimloOreMenu& placing = BuildOrePlacing(node);
  completeCreateMenu& result = BuildCreationResult(node);

  // The ore screen gets the chooser too, since its back button reopens it.
  maker.chooseGimloCaseMenu = placing.chooseGimloCaseMenu = choice;
  choice.createGimloMenu = result.createGimloMenu = maker;
  choice.setGimloOreMenu = placing;
  placing.completeCreateMenu = result;
  return maker;
}

}  // namespace game
