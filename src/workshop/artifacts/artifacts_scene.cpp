/*
 * Builds the artifact building and its menu page and connects the references that their components
 * need. The page holds two sibling views, one for single artifacts and one for batches, and the
 * menu component on the page keeps a reference to both. BuildArtifacts adds the creator first
 * because the batch view takes it as an argument, and builds the stall last because the building
 * is given the finished menu. Texts and sprites that depend on the artifact are left empty here
 * and are filled by the components.
 */
#include "workshop/artifacts/artifacts_scene.hpp"

#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "engine/render/canvas.hpp"
#include "ground/world_order.hpp"
#include "ground/world_sprite.hpp"
#include "state/items/views/item_views.hpp"
#include "workshop/artifacts/artifact_building.hpp"
#include "workshop/artifacts/artifact_info_panels.hpp"
#include "workshop/artifacts/artifact_menu.hpp"
#include "workshop/artifacts/artifact_parts.hpp"
#include "workshop/artifacts/artifact_stage.hpp"
#include "workshop/artifacts/batch/batch_scene.hpp"
#include "workshop/artifacts/batch/big_haniwa_open_menu.hpp"
#include "workshop/artifacts/info_panels_scene.hpp"
#include "workshop/slot_parts.hpp"

namespace game {
namespace {

using namespace kit;

// The waiting artifact sits at the height where the result appears, so the result seems to come
// out of it.
constexpr float kStageHeight = artifactAfterIdentify::kStartHeight;
constexpr float kPileFloor = 0.15f;
constexpr float kPileScale = 0.7f;

artifactCreator& AddCreator(Node& page) {
  auto& creator = page.Add<artifactCreator>();
  // The entries of each row add up to 100, as in 70 + 25 + 5. Keep that sum when changing one.
  creator.haniwaEnchantPercents = {PercentCalc{.percent = {70, 25, 5}},
                                   PercentCalc{.percent = {50, 30, 15, 5}},
                                   PercentCalc{.percent = {30, 35, 22, 13}}};
  return creator;
}

artifactBeforeIdentify& BuildWaitingArtifact(Node& view) {
  Node& node = Box(view, "artifact", Center(0, kStageHeight, 520, 520));
  auto& before = node.Add<artifactBeforeIdentify>();
  // Everything that belongs to a waiting artifact hangs under this node, so SetTarget and
  // SetNoTarget can swap it with the card below in one step.
  Node& target = Box(node, "target");
  before.targetOb = target;
  AddRays(target, 1060, 0.3f);
  before.skinImage = Picture(target, "skin", Fill());
  before.headImage = Picture(target, "head", Center(-260, 230, 210, 210));
  before.ghostImage = Picture(target, "ghost", Center(270, 230, 190, 190));
  // Bobs between 230, where it was placed, and 260.
  AnchoredMoveYTo(before.ghostImage, 260, 1.2f).Eased(Ease::InOutQuad).Yoyo(kForever);
  AddTapHint(target, {300, -230});

  before.noTargetOb = Card(node, "none", Center(0, 20, 900, 280));
  Text(*before.noTargetOb, "text", Fill(40, 24, 40, 32), ArtifactText("WhereToFind"),
       kBody.Wrapped());
  // Totem first, then haniwa, the order in which IdentifyAnim indexes both arrays. The bursts are
  // children of the view because the artifact's own node is scaled to 0 as they start.
  before.identifyParticles = {AddShardBurst(view, {0, kStageHeight}, kGreen),
                              AddShardBurst(view, {0, kStageHeight}, kClay)};
  before.identifySounds = {AudioClip::Load("effects/identify_totem"),
                           AudioClip::Load("effects/identify_haniwa")};
  return before;
}

artifactAfterIdentify& BuildResult(Node& view) {
  // Has no position of its own yet; ResetValue sets the height and hides it.
  Node& node = Box(view, "result", Sized(440, 440));
  auto& after = node.Add<artifactAfterIdentify>();
  AddRays(node, 860, 0.5f);
  after.haniwaView = BuildHaniwaView(node, 440);
  after.enchantHaniwaMat = Material::Glow(kGold, 14);
  after.totemOb = Box(node, "totem");
  after.totemImage = Picture(*after.totemOb, "head", Fill(20));
  // Starts empty and is written by SetLooks, for totems.
  after.totemCountText =
      Text(*after.totemOb, "count", Center(310, -130, 220, 130), {}, kTitle.Size(110));
  return after;
}

void BuildSingleView(buildingMenu_ArtifactOpen& menu, Node& view) {
  Picture(view, "altar", Center(0, -380, 620, 520), "buildings/artifact_altar");
  menu.artifactBeforeIdentify = BuildWaitingArtifact(view);
  menu.artifactAfterIdentify = BuildResult(view);
  menu.artifactIdentifyInfo = BuildIdentifyInfo(view, Center(0, -225, 980, 860).Pivot({0.5f, 1}));
  // Leaves the title and the button row uncovered, so the controls down there still get their own
  // taps. The canvas group lets the menu control the area as a whole.
  menu.tapPanel =
      AddTapArea(view, "tap", Fill(0, kMenuTitleRoom, 0, kMenuButtonRoom)).Add<CanvasGroup>();

  menu.menuTitle = view.Add<menuTitle>();
  // In the order of TitleType.
  menu.menuTitle->titleLocStrings = {ArtifactText("NoTarget"), ArtifactText("TapToIdentify"),
                                     ArtifactText("Result")};
  menu.menuTitle->locStrEvent = AddMenuTitle(view, ArtifactText("NoTarget"));
  menu.speedAnimToggle =
      Switch(view, "speed", BottomRight(50, 50, 560, 130), ArtifactText("Speed"), kOutlined);
  // The button fills a holder of its own, so scaling the holder scales the button without touching
  // the button's own node.
  menu.nextButton = Button(Box(view, "next_holder", MainActionPlace()), "next", Fill(),
                           {.text = ArtifactText("Next")});
}

// Builds one figure of the pile. It starts inactive and with empty sprites, and whoever uses it
// has to fill in the three renderers before showing it.
buildingArtifactLooksFigure& BuildFigure(Node& pile) {
  constexpr int kOrder = world_order::kBuilding + 1;
  Node& node = pile.AddChild("figure").SetActive(false);
  // Skin, head and ghost share one sorting order, one above the building, so that they are drawn
  // in front of it.
  const auto add = [&](std::string name, Vec2 position, float scale) -> SpriteRenderer& {
    return node.AddChild(std::move(name))
        .SetPosition(position)
        .SetScale(scale)
        .Add<SpriteRenderer>(Sprite(), kOrder);
  };
  auto& figure = node.Add<buildingArtifactLooksFigure>();
  figure.skinSRenderer = add("skin", {0, 0}, 1);
  figure.headSRenderer = add("head", {-0.28f, 0.25f}, 0.4f);
  figure.ghostSRenderer = add("ghost", {0.3f, 0.25f}, 0.7f);
  return figure;
}

void BuildStall(const HomeBase& home, buildingMenu_ArtifactOpen& menu) {
  auto& stall = AddBuilding<building_ArtifactOpen>(home, sites::kArtifactOpen, menu);
  stall.countText = AddBuildingPlate(stall, "count", ArtifactText("Count").With("Count", 0));
  // The plate around the text starts at scale 0, so no count of 0 is seen before the building
  // updates it.
  stall.countTextTM = stall.countText->GetNode().Parent()->SetScale(0);

  Node& node = stall.GetNode().AddChild("looks").SetPosition({0, kPileFloor});
  auto& looks = node.Add<buildingArtifactLooks>();
  // The function itself is handed over, so figures can be made when they are needed.
  looks.figureTemplate = BuildFigure;
  // Raised by half its scale: at 0.7 the centre is 0.35 above the node, so a centred figure one
  // unit tall stands on the pile floor.
  looks.normalOb = node.AddChild("pile").SetPosition({0, kPileScale / 2}).SetScale(kPileScale);
  // An alternative to the pile, hidden at first.
  looks.bigOb = AddWorldSprite(node, "buildings/artifact_big", world_order::kBuilding + 1)
                    .GetNode()
                    .SetActive(false);
  stall.buildingArtifactLooks = looks;
}

}  // namespace

void BuildArtifacts(const HomeBase& home) {
  Node& page = AddMenuPage(home.menus, "artifacts");
  auto& menu = page.Add<buildingMenu_ArtifactOpen>();
  menu.artifactCreator = AddCreator(page);
  menu.normalOb = Box(page, "single");
  BuildSingleView(menu, *menu.normalOb);
  menu.bigOb = Box(page, "batch");
  menu.bigHaniwaOpenMenu = BuildBatchView(*menu.bigOb, *menu.artifactCreator);
  BuildStall(home, menu);
}

}  // namespace game
