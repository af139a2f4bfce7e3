/*
 * Builds the node trees of three notice windows and hands their parts to the managers, which later
 * only fill and animate them. BuildFrame makes the common frame in its hidden state, and each
 * notice then adds its content to the window body, so that content scales in and out with it. A
 * manager's fields are set here, so a part that is added to a manager also has to be built and
 * assigned here.
 */
#include "tutorial/notices/notice_scene.hpp"

#include "core/kit/buttons.hpp"
#include "core/scene/stage_layers.hpp"
#include "engine/render/canvas.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/key_binding.hpp"
#include "state/items/views/item_panels_scene.hpp"
#include "state/items/views/item_views.hpp"
#include "tutorial/notices/get_amulet_manager.hpp"
#include "tutorial/notices/get_ore_tree_case_manager.hpp"
#include "tutorial/notices/new_discovery_contents.hpp"
#include "tutorial/notices/new_discovery_manager.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kWindowWidth = 900;
constexpr int kCurseParticleCount = 24;
constexpr Color kCurseSmoke = Color::Hex(0x7a3fa8);

LocString NoticeText(std::string key) { return LocString("Notice", std::move(key)); }

/// Keeps its node turning, on real time.
class SlowSpin : public Component {
 public:
  void OnEnable() override {
    // Each loop turns a further 360 degrees in 24 seconds, or 15 degrees a second. Being relative
    // and linear, it runs on without a jump between loops.
    spin_ = RotateTo(*this, -360, 24).Relative().Linear().Loops(kForever).Unscaled();
  }
  // The tween has no end of its own, and the next OnEnable starts a new one.
  void OnDisable() override { spin_.Kill(); }

 private:
  Tween spin_;
};

/// Pops its node in whenever that is shown, and keeps it swaying.
class Looming : public Component {
 public:
  void OnEnable() override {
    // The start values matter: from -6 the endless yoyo swings to 6 and back, 0.45 seconds each
    // way, and from scale 0 the node pops in afresh each time it is enabled.
    GetNode().SetScale(0).SetRotation(-6);
    ScaleTo(*this, 1, 0.5f).Eased(Ease::OutBack).Unscaled();
    sway_ = RotateTo(*this, 6, 0.45f).Eased(Ease::InOutSine).Yoyo(kForever).Unscaled();
  }
  void OnDisable() override { sway_.Kill(); }

 private:
  Tween sway_;
};

/// A manager on its own canvas, with an empty window, all in their idle state.
template <class Manager>
Manager& BuildFrame(Node& root, std::string name, float height) {
  // The canvases share one layer, which works because the notice queue starts one notice at a
  // time. Manager must be a component that has the fields of NoticeFrame.
  Node& canvas = AddCanvas(root, std::move(name), Layer::ItemNotice);
  auto& manager = canvas.Add<Manager>();
  const WindowParts window =
      Window(AddSafeArea(canvas), "window", Center(0, 60, kWindowWidth, height));
  manager.canvas = canvas.Require<Canvas>();
  // Canvas off, veil clear, body and button at scale 0: this is the state that Appear starts from
  // and that StayUntilClosed restores.
  manager.canvas->SetEnabled(false);
  manager.backPanel = window.veil;
  manager.backPanel->SetAlpha(0);
  manager.windowRTM = window.body.SetScale(0);
  // The button hangs on the window's root and not on its body, so it can stay at scale 0 while the
  // body scales in and then appear by itself.
  manager.closeButton =
      Button(window.root, "close", Bottom(0, 150, 480, 150), {.text = NoticeText("Close")});
  Node& close = manager.closeButton->GetNode().SetScale(0);
  close.Add<KeyBinding>(Key::Enter, Key::Escape);
  return manager;
}

Node& BuildTitle(Node& window, std::string key) {
  return *TitlePlate(window, NoticeText(std::move(key)), Top(0, -48, 700, 120)).GetNode().Parent();
}

/// The find in front of turning rays, at the top of the discovery window.
Image& BuildShowpiece(Node& content) {
  Node& stage = Box(content, "showpiece", Top(0, 80, 420, 420));
  // Only the rays carry the spin. The picture is their sibling, added after them, so it stays
  // upright and in front.
  Plate(stage, "rays", Fill(), "fx/rays", kGold).GetNode().Add<SlowSpin>();
  return Picture(stage, "picture", Center(0, 0, 250, 250));
}

Label& BuildName(Node& content) {
  return Text(content, "name", TopBand(480, 100, 60), {}, kHeading.Size(72));
}

newDiscoveryOre& BuildOreContent(Node& window) {
  // Both bodies lie in the same window and start hidden; the Open of the matching component
  // switches one on.
  Node& node = Box(window, "ore").SetActive(false);
  auto& content = node.Add<newDiscoveryOre>();
  content.oreImage = BuildShowpiece(node);
  content.nameLocStrEvent = BuildName(node);

  Node& facts = Well(node, "facts", BottomBand(64, 320, 60));
  Text(facts, "shape_caption", TopLeft(30, 20, 230, 48), NoticeText("Shape"), kCaption);
  constexpr float kBoard = 220;
  // 220 - 36 = 184, which leaves a rim of 18 on each side of a centred shape.
  constexpr float kShape = kBoard - 36;
  Image& board = Plate(facts, "board", TopLeft(35, 76, kBoard, kBoard), "ui/grid_board");
  content.shapeImage =
      Picture(board.SetPatternScale(0.5f).GetNode(), "shape", Sized(kShape, kShape));
  content.atkText = Figure(facts, "attack", TopRight(30, 20, 420, 140), NoticeText("Attack"));
  content.groupLocStrEvent =
      Figure(facts, "group", TopRight(30, 172, 420, 124), NoticeText("Group")).SetFontSize(52);
  // The parent is switched instead of the label's own node, so that what surrounds the value goes
  // with it.
  content.oreGroupDisplayOb = content.groupLocStrEvent->GetNode().Parent();
  return content;
}

newDiscoveryEnchant& BuildEnchantContent(Node& window) {
  Node& node = Box(window, "enchant").SetActive(false);
  auto& content = node.Add<newDiscoveryEnchant>();
  content.iconImage = BuildShowpiece(node);
  content.nameLocStrEvent = BuildName(node);
  Node& facts = Well(node, "facts", BottomBand(64, 320, 60));
  content.detailLocStrEvent = Text(facts, "detail", Fill(30, 20, 30, 20), {}, kBody.Wrapped());
  return content;
}

void BuildDiscoveryNotice(Node& root) {
  auto& manager = BuildFrame<NewDiscoveryManager>(root, "discovery", 990);
  Node& window = *manager.windowRTM;
  manager.newDiscoveryOre = BuildOreContent(window);
  manager.newDiscoveryEnchant = BuildEnchantContent(window);
  // The state of the titles here is not critical, since OpenWindow sets both before the window
  // appears.
  manager.titleOre = BuildTitle(window, "NewOre");
  manager.titleEncha = BuildTitle(window, "NewEnchant").SetActive(false);
}

void BuildCaseNotice(Node& root) {
  auto& manager = BuildFrame<GetOreTreeCaseManager>(root, "got_case", 940);
  Node& window = *manager.windowRTM;
  BuildTitle(window, "GotCase");
  manager.caseImg = BuildOreTreeCaseView(Box(window, "case", Top(0, 130, 580, 580)), 580);
  manager.getOreTreeCaseWindowFav = BuildFavouriteToggle(window, TopRight(32, 100, 120, 120));
  Text(window, "hint", BottomBand(64, 140, 70), NoticeText("CaseHint"), kBody.Wrapped());
}

void BuildAmuletBonus(GetAmuletManager& manager, Node& window) {
  const TextStyle style = kBody.Size(50);
  // The enchant text, the totem text and the curse band all lie in this one line of 640 by 88,
  // over each other and not stacked.
  Node& line = Box(window, "bonus", Top(0, 1126, 640, 88));
  // The variable gets an empty value here, so the string has one before any bonus is known.
  manager.bonusEnchaText = Text(line, "enchant", Fill(), LocString("Amulet", "BonusEnchant"), style)
                               .SetVariable("Value", "");
  manager.bonusTotemText = Text(line, "totem", Fill(96, 0, 0, 0), {}, style);
  manager.bonusTotemImg = Picture(manager.bonusTotemText->GetNode(), "head", Sized(88, 88));
  manager.curseEffectOb = BuildCurseBand(line, Fill());
}

void BuildCurseReveal(GetAmuletManager& manager, Node& over) {
  manager.skullAppearSound = AudioClip::Load("effects/skull_appear");
  manager.curseSound = AudioClip::Load("effects/curse");
  manager.curseParticleParent = Box(over, "curse_smoke");
  for (int i = 0; i < kCurseParticleCount; ++i) {
    // The 24 puffs take the three smoke pictures in turn, eight of each. With alpha 0 they are
    // active but unseen until they are given a colour.
    Plate(*manager.curseParticleParent, "puff", Sized(190, 190),
          "fx/smoke_" + std::to_string(i % 3), kCurseSmoke.WithAlpha(0));
  }
  // Added after the smoke, so it is drawn over the puffs. It starts inactive because Looming does
  // its pop when the node is shown.
  Node& skull = Box(over, "skull", Sized(560, 560)).SetActive(false);
  // The negative inset lets the glow reach 80 beyond the skull's box on each side, while the
  // picture below is set 110 inside it.
  Plate(skull, "aura", Fill(-80), "fx/glow", kCurseSmoke);
  Picture(skull, "picture", Fill(110), "ruin/skull");
  skull.Add<Looming>();
  manager.curseSkullTM = skull;
}

void BuildAmuletNotice(Node& root) {
  auto& manager = BuildFrame<GetAmuletManager>(root, "got_amulet", 1180);
  Node& window = *manager.windowRTM;
  BuildTitle(window, "GotAmulet");
  manager.icon = BuildAmuletView(Well(window, "look", TopLeft(70, 100, 270, 270)), 230);
  Text(window, "materials_caption", TopLeft(376, 170, 330, 52), NoticeText("Materials"),
       kCaption.Size(38).Left());
  manager.materials = BuildAmuletMaterials(window, TopLeft(370, 236, 460, 115));
  manager.infoFavComponent = BuildFavouriteToggle(window, TopRight(44, 96, 120, 120));
  manager.amuletPowerStar = BuildAmuletPowerStar(window, Top(0, 392, 500, 64));
  manager.caseView = BuildAmuletCase(window, Top(0, 474, 640, 640));
  BuildAmuletBonus(manager, window);
  // The smoke and the skull become children of the case view, so they follow its place and scale,
  // and are drawn over what it already holds.
  BuildCurseReveal(manager, manager.caseView->GetNode());
}

}  // namespace

void BuildItemNotices(Node& root) {
  BuildDiscoveryNotice(root);
  BuildCaseNotice(root);
  BuildAmuletNotice(root);
}

}  // namespace game
