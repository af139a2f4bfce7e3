/*
 * Builds the sheet that presents one identified haniwa or totem. BuildIdentifyInfo makes the card
 * and puts two panels in the same area of it, both switched off. The helpers create the nodes, add
 * the components and hand them their labels, fade groups and sounds. Nothing is filled in here:
 * the value labels start empty and wait for the components to set them.
 */
#include "workshop/artifacts/info_panels_scene.hpp"

#include "core/links/catalog_links.hpp"
#include "engine/render/canvas.hpp"
#include "state/items/views/info_fav_component.hpp"
#include "state/items/views/item_panels_scene.hpp"
#include "workshop/artifacts/artifact_info_panels.hpp"
#include "workshop/artifacts/artifact_parts.hpp"
#include "workshop/artifacts/totem_lv_anim.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kLineStep = 140;

/// A well with a caption on its left. Returns the label on its right.
Label& AddLine(Node& panel, int index, const std::string& name, LocString caption) {
  Node& well = Well(panel, name, TopBand(index * kLineStep, kLineStep - 14));
  Text(well, "caption", Left(26, 0, 200, 100), std::move(caption), kCaption.Size(38).Left());
  // Starts at 240, clear of the caption, which ends at 26 + 200 = 226.
  return Text(well, "value", Fill(240, 10, 24, 10), {}, kHeading.Size(50).Left());
}

artifactInfoHaniwa& BuildHaniwaPanel(Node& panel) {
  auto& info = panel.Add<artifactInfoHaniwa>();
  info.stats0Text = AddLine(panel, 0, "head_stat", ArtifactText("Head"));
  info.stats1Text = AddLine(panel, 1, "body_stat", ArtifactText("Body"));
  info.enchantText = AddLine(panel, 2, "enchant", ArtifactText("Bonus"));
  info.enchantText->GetNode().Add<ForceOpenEnchantDicText>();
  // The label's parent is the well made by AddLine, so the entry covers the caption too and not
  // just the value.
  info.firstDeativeObs = {info.enchantText->GetNode().Parent()};
  // These three groups sit on the value labels, so fading them leaves the wells and captions in
  // view. The group for the rank sits on its whole plate and takes the caption along.
  info.animStats0 = info.stats0Text->GetNode().Add<CanvasGroup>();
  info.animStats1 = info.stats1Text->GetNode().Add<CanvasGroup>();
  info.animEnchant = info.enchantText->GetNode().Add<CanvasGroup>();

  Node& rank = Plate(panel, "rank", Bottom(0, 24, 460, 190), "ui/card_gold").GetNode();
  info.animRank = rank.Add<CanvasGroup>();
  Text(rank, "caption", Left(36, 0, 170, 80), ArtifactText("Level"), kBody.Size(50).Tint(kWood));
  info.lvText = Text(rank, "level", Fill(210, 14, 30, 22), {}, kHeading.Size(120));
  info.favoriteTM = Box(panel, "favourite_holder", BottomRight(20, 54, 140, 140));
  info.favButton = BuildFavouriteToggle(*info.favoriteTM, Fill());
  info.sound0 = AudioClip::Load("effects/appear_text");
  info.sound1 = AudioClip::Load("effects/stamp");
  return info;
}

// Returns the inner fill and not the dark frame: totemLvAnim scales what it gets between 0 and 1,
// and the frame has to stay visible around an empty bar. The bars share the meter's width, so a
// level that needs fewer copies has wider ones.
Node& BuildBar(Node& meter, int index, int count) {
  Node& bar = Plate(meter, "bar", Column(index, count, 6), "ui/rounded_small", kWoodDark).GetNode();
  return Plate(bar, "fill", Fill(5), "ui/rounded_small", kGreen).GetNode();
}

totemLvAnim& BuildLevelMeter(Node& panel) {
  Node& well = Well(panel, "level", BottomBand(0, 360));
  auto& meter = well.Add<totemLvAnim>();
  // Both icons use this one place, so the one that drops in at a level-up ends exactly over the
  // old one.
  const Place icon = TopLeft(26, 36, 180, 180);
  Text(well, "caption", TopLeft(230, 26, 620, 56), ArtifactText("Copies"),
       kCaption.Size(36).Left());
  meter.lvMeterParent = Box(well, "meter", TopLeft(230, 92, 630, 104));
  meter.barTemplate = BuildBar;
  meter.lvIcon = Picture(well, "icon", icon);
  meter.lvIconAnimImg = Picture(well, "next_icon", icon);
  meter.lvIconAnimImg->GetNode().SetActive(false);
  meter.enchantLocStrEvent = AddEnchantLine(well, BottomBand(30, 90, 100), kHeading.Size(52));
  meter.enchaCanvasGroup = meter.enchantLocStrEvent->GetNode().Add<CanvasGroup>();
  // Has no size; it marks the point around which the coins are scattered.
  meter.ruinCoinParent = Box(well, "coins", Center(100, 60, 0, 0));
  // The return type has to be written out, as the lambda would otherwise return a Node by value
  // and not a reference to the new one.
  meter.ruinCoinTemplate = [](Node& parent) -> Node& {
    return Picture(parent, "coin", Sized(110, 110), "items/ruin_coin").GetNode();
  };
  meter.getSound = AudioClip::Load("effects/get_exp");
  meter.lvUpSound = AudioClip::Load("effects/level_up");
  meter.updateEnchantSound = AudioClip::Load("effects/enchant");
  meter.getRuinCoinSound = AudioClip::Load("effects/get_ruin_coin");
  return meter;
}

artifactInfoTotem& BuildTotemPanel(Node& panel) {
  auto& info = panel.Add<artifactInfoTotem>();
  // The bottom margin of 376 keeps the text 16 units above the level well, which is 360 high.
  info.detailLocStrEvent =
      Text(panel, "detail", Fill(10, 0, 10, 376), {}, kBody.Size(46).Wrapped());
  info.detailLocStrEvent->GetNode().Add<ForceOpenEnchantDicText>();
  info.totemLvAnim = BuildLevelMeter(panel);
  // The negative offsets push the badge out of the panel. As the panel starts at 44, 156 in the
  // card, the badge's corner lies at -6, -44, just beyond the card's own corner.
  Node& mark =
      Plate(panel, "new", TopLeft(-50, -200, 240, 92), "ui/badge").GetNode().SetRotation(10);
  Text(mark, "text", Fill(14, 0, 14, 6), ArtifactText("New"), kOutlined.Size(52));
  info.newText = mark.Add<CanvasGroup>();
  info.newSound = AudioClip::Load("effects/reward");
  return info;
}

}  // namespace

artifactIdentifyInfo& BuildIdentifyInfo(Node& parent, const Place& place) {
  // On a card of 980 by 860 this leaves 980 - 88 = 892 by 860 - 204 = 656 units, on which the
  // fixed sizes in both panels depend.
  const Place body = Fill(44, 156, 44, 48);
  Node& sheet = Card(parent, "info", place);
  auto& info = sheet.Add<artifactIdentifyInfo>();
  info.nameLocStrEvent = Text(sheet, "name", TopBand(36, 100, 60), {}, kHeading.Size(68));
  info.artifactInfoHaniwa = BuildHaniwaPanel(Box(sheet, "haniwa", body).SetActive(false));
  info.artifactInfoTotem = BuildTotemPanel(Box(sheet, "totem", body).SetActive(false));
  info.showInfoSound = AudioClip::Load("effects/appear_detail");
  return info;
}

}  // namespace game
