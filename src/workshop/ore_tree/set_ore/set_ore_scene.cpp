/*
 * Builds both screens for laying ores under one hidden node and links their components. The stage,
 * the strip and the shape window refer to one another, so the crosswise links are set once both
 * ends exist. Slots and emitters are given as builder functions, which are run later for each
 * copy. The InitSet calls of the menus then subscribe the buttons and fill the lists, and they
 * rely on the fields set here.
 */
#include "workshop/ore_tree/set_ore/set_ore_scene.hpp"

#include "base/shop_parts/shop_scene.hpp"
#include "board/share/equipment_share_buttons.hpp"
#include "core/kit/controls.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/ui/button.hpp"
#include "menu/framework/menu_scene.hpp"
#include "menu/lists/lists_scene.hpp"
#include "menu/placing/placing_scene.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "state/items/views/item_views.hpp"
#include "workshop/ore_tree/ore_tree_screens.hpp"
#include "workshop/ore_tree/set_ore/case_ore_bag.hpp"
#include "workshop/ore_tree/set_ore/case_shape_list.hpp"
#include "workshop/ore_tree/set_ore/case_stage.hpp"
#include "workshop/ore_tree/set_ore/set_ore_menu.hpp"

namespace game {
namespace {

using namespace kit;
using namespace OreTreeSetOreMenu;

// From the bottom: the buttons, the strip, the board and the blessings.
constexpr float kStripBottom = kMenuButtonRoom - 10;
// Also part of the stage's bottom inset, so a taller strip takes its room from the board.
constexpr float kStripHeight = 330;
// Serves as the height of the card and in the inset of the board's room: 236 + 30 = 266 leaves a
// gap of 30 below the card.
constexpr float kBlessingsHeight = 236;

constexpr TextStyle kSlotTarget = kBody.Size(34);

ParticleEmitter& BuildFullSetParticle(Node& parent) {
  Node& node = parent.AddChild("ore");
  // No sprite or trail colour is given, because PlayFullSetParticles sets both when it makes the
  // emitter for an ore.
  auto& ore = node.Add<ParticleEmitter>(ParticleSettings{.radius = 160,
                                                         .lifetime = 1.4f,
                                                         .size = 130,
                                                         .speed = {1100, 1500},
                                                         .spread = 70,
                                                         .spin = {-240, 240},
                                                         .gravity = {0, -2000},
                                                         .trail = {.seconds = 0.3f}});
  // Must be present, as PlayFullSetParticles colours the wake without checking for it.
  ore.wake = node.AddChild("glitter").Add<ParticleEmitter>(
      ParticleSettings{.sprites = {Sprite::Load("fx/twinkle")},
                       .rate = 28,
                       .radius = 36,
                       .lifetime = {0.4f, 0.7f},
                       .size = {36, 70},
                       .speed = {20, 90}});
  // The sparks fly across the board and must not catch the presses meant for it.
  ore.raycastTarget = ore.wake->raycastTarget = false;
  return ore;
}

// Used for the label on the stage and again for the one in the shared picture, so that both have
// the same place and style.
Label& AddCaseTargets(Node& card, std::string name) {
  return AddTargetText(card, std::move(name), Fill(24, 54, 24, 20), kBody.Wrapped());
}

oreTreeCaseStage& BuildStage(Node& screen) {
  Node& node = Box(screen, "stage", Fill(0, kMenuTitleRoom, 0, kStripBottom + kStripHeight));
  auto& stage = node.Add<oreTreeCaseStage>();
  Node& card = Card(node, "blessings", TopBand(0, kBlessingsHeight, 40));
  Text(card, "caption", TopBand(10, 48), OreTreeText("Set_Blessings"), kCaption);
  stage.activeBlessDisplay = AddCaseTargets(card, "targets");

  Node& room = Box(node, "room", Fill(0, kBlessingsHeight + 30, 0, 0));
  // The width comes from the case's own class, so that the board and the recorded cells agree.
  stage.board = BuildOreBoard(room, OreTreeCaseInfo::CaseWidth);
  Node& board = stage.board->GetNode();
  // At -42 with a height of 88, the mark sits across the board's top edge, 42 above it and 46
  // below.
  stage.fullSetOb = AddFullSetMark(board, Top(0, -42, 440, 88), OreTreeText("FullSet"));
  stage.oreTreeCaseFullSetParticles = Box(board, "sparks").Add<oreTreeCaseFullSetParticles>();
  stage.oreTreeCaseFullSetParticles->particleTemplate = BuildFullSetParticle;
  // Built on the board because OnDrop passes its point on unchanged, and TrySetOre takes it as a
  // position on the board.
  stage.oreCarrier = AddCarrier<oreTreeOreCarrier>(board);
  stage.oreCarrier->oreTreeCaseStage = stage;
  return stage;
}

Node& AddShareButton(Node& screen, oreTreeCaseStage& stage) {
  auto& share =
      ShareButton<shareButtonSetBless>(screen, TopRight(40, 16, 130, 130), stage.GetNode(),
                                       LocString("TwitterShare", "Share_Bless"));
  share.fullSetRTM = stage.fullSetOb;
  // Asks the stage at the time of use, since SetStage replaces the case at each opening. The stage
  // is held by reference and must live as long as the button.
  share.oreTreeCaseStage = [&stage] { return stage.CaseInfo(); };
  const Node& targets = stage.activeBlessDisplay->GetNode();
  // The parent is the blessings card, so this label lies exactly over the one it stands in for and
  // has to start hidden.
  share.blessText = AddCaseTargets(*targets.Parent(), "shared");
  Label& name = TitlePlate(stage.board->GetNode(), OreTreeText("Name"), Top(232, -42, 320, 88));
  // SetActive returns the node, so each one is hidden and listed in a single step. For the name it
  // is the plate around the label that is hidden, not just the text.
  share.activeObs = {share.blessText->GetNode().SetActive(false),
                     name.GetNode().Parent()->SetActive(false)};
  share.deleteObs = {stage.activeBlessDisplay->GetNode()};
  return share.GetNode();
}

/// Its only child is the tick.
Node& AddSettedVeil(Node& slot) {
  // Starts hidden; the slots show it from the state of the case when they are refreshed.
  Node& veil =
      Plate(slot, "in_case", Fill(2, 2, 2, 10), "ui/rounded", kDarkness.WithAlpha(0.4f)).GetNode();
  Picture(veil, "mark", Top(0, 40, 104, 104), "icons/check");
  return veil.SetActive(false);
}

oreTreeCaseOreBagSlot& BuildBagSlot(Node& parent) {
  Node& node = Slot(parent, "ore", Sized(272, 290)).GetNode();
  auto& slot = node.Add<oreTreeCaseOreBagSlot>();
  slot.shapeImg = Picture(node, "shape", Top(0, 14, 156, 156));
  slot.oreImg = Picture(node, "icon", TopLeft(62, 170, 52, 52));
  // The level 0 only fills the text until UpdateDisplay sets the real one.
  slot.lvLcoStrEvent = Text(node, "level", TopLeft(120, 172, 140, 48),
                            OreTreeText("Level").With("Level", 0), kCaption.Left());
  slot.targetText = Text(node, "target", Fill(8, 218, 8, 18), {}, kSlotTarget);
  slot.settedOb = AddSettedVeil(node);
  // Child 0 is the tick only as long as AddSettedVeil adds nothing before it.
  slot.settedMark = slot.settedOb->Child(0);
  return slot;
}

oreTreeCaseShapeListSlot& BuildShapeSlot(Node& parent) {
  Node& node = Slot(parent, "shape", Sized(284, 240)).GetNode();
  // InitSet of the slot requires a button on this same node. The strip's slots need none, as they
  // react to the press itself.
  node.Add<engine::Button>();
  auto& slot = node.Add<oreTreeCaseShapeListSlot>();
  slot.shapeImg = Picture(node, "shape", Top(0, 16, 150, 150));
  slot.targetText = Text(node, "target", Fill(8, 168, 8, 18), {}, kSlotTarget);
  slot.settedOb = AddSettedVeil(node);
  return slot;
}

CustomButton& AddMirrorButton(Node& parent, std::string name, const Place& place) {
  // Silent because ChangeReverseState plays the sound. The qualifier keeps this apart from
  // engine::Button, which is used above.
  return kit::Button(parent, std::move(name), place,
                     {Skin::Wood, OreTreeText("Set_Reverse"), "icons/mirror", kSilent});
}

oreTreeCaseShapeList& BuildShapeList(Node& screen, oreTreeCaseOreBag& bag) {
  CustomButton& open = kit::Button(
      screen, "open_shapes", BottomRight(40, 40, 400, 150),
      {Skin::Blue, OreTreeText("Set_Shapes"), "icons/grid", CustomButton::ButtonSoundType::Sub});
  auto& window = AddSubWindow<oreTreeCaseShapeList>(screen, "shape_list", Fill(40, 90, 40, 40),
                                                    OreTreeText("Set_Shapes"));
  window.openButton = open;
  // Needed by OnClickSlot, which scrolls this strip to the chosen ore.
  window.oreBag = bag;

  Node& body = *window.windowTM;
  window.closeButton = CloseButton(body);
  // The box and the view are given the same 270, so one must not be changed without the other.
  window.caseImg = BuildOreTreeCaseView(Box(body, "case", TopLeft(48, 92, 270, 270)), 270);
  window.targetText =
      AddTargetText(body, "targets", TopRight(40, 84, 620, 290), kBody.Size(38).Left().Wrapped());
  // The case picture ends at 92 + 270 = 362 and the targets at 84 + 290 = 374, so the inset of 384
  // clears both. Below, 190 leaves room for the mirror button, which reaches up to 46 + 130 = 176.
  Node& well = Well(body, "well", Fill(36, 384, 36, 190));
  window.slotParent = Scroller(well, "shapes", Fill(4)).content;
  // Must be on slotParent itself, where ThisInitSet looks for it after filling the grid.
  window.slotParent->Add<ManualGridLayout>(3, Cell(8, 8), 12, 12);
  window.slotTemplate = BuildShapeSlot;
  // Joins the strip's list, so that either mirror button turns the shapes in both places.
  bag.reverseButtons.emplace_back(AddMirrorButton(body, "mirror_shapes", Bottom(0, 46, 420, 130)));
  return window;
}

void BuildCaseChoice(setOreToOreTreeMenu& menu, BuildingMenuManager& menus) {
  Node& screen = AddTreeScreen(menu.GetNode(), "choose_case", "Set_ChooseCase",
                               TutorialName::OreTreeSelectCase);
  menu.selectCaseMenuOb = screen;
  menu.bagOreTreeCaseList = SharedOreTreeCaseList(menus);
  menu.selectCaseButton =
      kit::Button(screen, "decide", MainActionPlace(), {.text = OreTreeText("Set_Decide")});
  // No case is selected yet; SlotSelected enables the button.
  menu.selectCaseButton->SetInteractable(false);
  menu.listParent = AddListParent(screen);
}

}  // namespace

// Returns the node of the share button, not that of the screen.
Node& BuildSetOreScreen(Node& parent, BuildingMenuManager& menus) {
  Node& node = Box(parent, "set_ore").SetActive(false);
  auto& choice = node.Add<setOreToOreTreeMenu>();
  BuildCaseChoice(choice, menus);

  Node& screen = AddTreeScreen(node, "place_ores", "SetOre", TutorialName::OreTreeSetOre);
  // Hidden separately from its parent, so that opening the parent shows the choice of a case
  // first.
  auto& menu = screen.SetActive(false).Add<OreTreeSetOreMenu::setOreMenu>();
  choice.setOreMenu = menu;
  choice.closeSetMenuButton = BackButton(screen);

  auto& bag = AddStrip<oreTreeCaseOreBag>(screen, "bag",
                                          BottomBand(kStripBottom, kStripHeight).Pivot({0.5f, 0}));
  bag.slotTemplate = BuildBagSlot;
  bag.reverseButtons.emplace_back(AddMirrorButton(screen, "mirror", BottomLeft(266, 40, 358, 150)));
  menu.caseStage = BuildStage(screen);
  // The stage needs the strip to mark ores as set and to know where a rejected shape flies back
  // to.
  menu.oreBag = menu.caseStage->oreBag = bag;
  // The strip and the board share one carrier, so shapes from either end in the same OnDrop.
  bag.oreCarrier = *menu.caseStage->oreCarrier;

  Node& share = AddShareButton(screen, *menu.caseStage);
  // Follows the strip, which it needs for its own link and for the mirror button it adds; the
  // strip in turn mirrors the window's slots.
  menu.shapeList = bag.shapeList = BuildShapeList(screen, bag);
  return share;
}

}  // namespace game
