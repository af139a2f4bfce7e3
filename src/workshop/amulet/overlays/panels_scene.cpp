/*
 * Builds the panels at the top of the screen and the effects that play over the case, then
 * connects them. The stats card and the two bands go on the screen, while sparks, change icons and
 * the purification animation go on the stage's node so that they line up with the cells. The
 * builders return their components, and `AddPanels` links them to each other and to the menu
 * before it enters them in the stage's list of displays.
 */
#include "core/kit/controls.hpp"
#include "core/links/catalog_links.hpp"
#include "core/text/text_variables.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/tween/animator/animator.hpp"
#include "state/items/views/item_panels_scene.hpp"
#include "state/items/views/item_views.hpp"
#include "workshop/amulet/overlays/curse_text.hpp"
#include "workshop/amulet/overlays/effect_bonus_text.hpp"
#include "workshop/amulet/overlays/electric_particle.hpp"
#include "workshop/amulet/overlays/overlays_scene.hpp"
#include "workshop/amulet/overlays/stat_change_icons.hpp"
#include "workshop/amulet/overlays/stats_info.hpp"
#include "workshop/amulet/stage/amulet_stage.hpp"
#include "workshop/amulet/stage/set_ore_menu.hpp"

namespace game::AmuletMenu {
namespace {

using namespace kit;

constexpr float kStatsHeight = 350;
constexpr float kBandHeight = 92;
constexpr int kShortfallPips = 9;
constexpr Color kCurseColor = Color::Hex(0x5a2f78);

// The bonus and the curse share this place, and their canvas groups show one of them at a time.
// The band starts at 462 - 92 = 370 and ends at the lower edge of the panels. The stats card ends
// at 14 + 350 = 364, which leaves a gap of 6.
Place BandPlace() { return Top(0, kPanelsHeight - kBandHeight, 794, kBandHeight); }

electricParticle& BuildSparks(Node& board) {
  auto& sparks = Box(board, "sparks").Add<electricParticle>();
  sparks.particleSprite = Sprite::Load("fx/bolt");
  sparks.particleSpriteFull = Sprite::Load("fx/twinkle");
  sparks.electSounds = {AudioClip::Load("effects/electric_0"),
                        AudioClip::Load("effects/electric_1"),
                        AudioClip::Load("effects/electric_2")};
  const ParticleSettings settings{.sprites = {sparks.particleSprite},
                                  .radius = 24,
                                  .lifetime = {0.45f, 0.7f},
                                  .size = {110, 150},
                                  .color = {Color::Hex(0xfff6b0), Color::Hex(0xffd81c)},
                                  .rotation = {-40, 40},
                                  .sizeOverLife = {{{0, 0.3f}, {0.2f, 1}, {1, 0.7f}}},
                                  .unscaled = true};
  // One emitter stands ready on every cell, so a spark needs only the cell as its index. The
  // sprite in the settings is a starting value that each spark replaces.
  sparks.particles = Array2D<Ref<ParticleEmitter>>(kCaseGrid.side, kCaseGrid.side);
  for (Cell cell : sparks.particles.Cells()) {
    sparks.particles[cell] =
        Box(sparks.GetNode(), "spark", CellPlace(cell)).Add<ParticleEmitter>(settings);
    // The emitters lie over the case, and would otherwise catch touches meant for what is below
    // them.
    sparks.particles[cell]->raycastTarget = false;
  }
  return sparks;
}

// The text and the arrow stay without their final content here; `PlayAnim` sets both each time the
// icon flies.
statsChangeIcon& BuildChangeIcon(Node& parent) {
  Node& node = Box(parent, "change", Sized(120, 80));
  auto& icon = node.Add<statsChangeIcon>();
  icon.upSprite = Sprite::Load("stats/stats_up");
  icon.downSprite = Sprite::Load("stats/stats_down");
  icon.statText = Text(node, "stat", Left(0, 0, 80, 90), {}, kBody.Size(60));
  icon.iconImg = Picture(node, "arrow", Right(0, 0, 64, 64));
  return icon;
}

statChangeIconManager& BuildChangeIcons(Node& board) {
  auto& icons = Box(board, "changes").Add<statChangeIconManager>();
  // The builder is handed over as a function and not called here, so no icon exists yet at this
  // point.
  icons.iconTemplate = BuildChangeIcon;
  icons.upSound = AudioClip::Load("effects/stat_up");
  icons.downSound = AudioClip::Load("effects/stat_down");
  return icons;
}

// A slot is 330 wide and reaches 165 to either side of its centre. The shortfall box is centred
// 360 to the right and so begins at 195, which leaves 30 between them. It is a child of the slot
// and moves with it.
statsInfo::StatSlot BuildStatSlot(Node& parent) {
  const Place value = TopLeft(0, 0, 330, 56);
  const Place meter = BottomBand(0, 40, 4);
  Node& node = Box(parent, "slot", Sized(330, 96));
  statsInfo::StatSlot slot{.node = node,
                           .meter = Segments(node, "meter", meter),
                           .valText = Text(node, "value", value, {}, kBody.Size(40).Left())};
  // The minus stat always stands at the bottom left, with this in the free place beside it.
  slot.minusValOb = Box(node, "shortfall", Center(360, 0, 330, 96));
  Text(*slot.minusValOb, "caption", value, LocString("Building_Amulet", "Shortfall"),
       kCaption.Left());
  Node& row = Box(*slot.minusValOb, "pips", BottomLeft(4, 0, 242, 40));
  // Only the red pip inside a socket is kept in the slot. Switching a pip off therefore leaves its
  // empty socket in view.
  for (int i = 0; i < kShortfallPips; ++i) {
    Node& socket = Plate(row, "socket", Column(i, kShortfallPips), "icons/pip_empty").GetNode();
    slot.pips.emplace_back(Plate(socket, "pip", Fill(), "icons/pip_red").GetNode());
  }
  return slot;
}

statsInfo& BuildStatsPanel(Node& screen) {
  Node& card = Card(screen, "stats", TopBand(14, kStatsHeight, 30));
  auto& info = card.Add<statsInfo>();
  info.amuletView = BuildAmuletView(Well(card, "look", Left(24, 4, 230, 290)), 216);
  Node& figures = Box(card, "figures", Fill(270, 22, 20, 22));
  // The bonus text below is a child of this star row, so it follows the row if that moves. Its
  // pivot is on the left edge, from which the text runs to the right.
  info.amuletPowerStar = BuildAmuletPowerStar(figures, Top(-85, 4, 500, 64));
  info.bonusText = Text(info.amuletPowerStar->GetNode(), "bonus", Sized(180, 70).Pivot({0, 0.5f}),
                        {}, kBody.Size(48).Left());
  Node& slots = Box(figures, "slots", Top(0, 86, 0, 0));
  // The loop variable is a reference, so each new slot is stored in the panel's own array. The
  // slots are all built at the same place, as nothing here spreads them out.
  for (statsInfo::StatSlot& slot : info.slotObjs) slot = BuildStatSlot(slots);
  return info;
}

effectBonusText& BuildBonusBand(Node& screen) {
  Node& band = Plate(screen, "bonus", BandPlace(), "ui/plate_dark").GetNode();
  auto& bonus = band.Add<effectBonusText>();
  // The group is on the band itself, so the plate fades together with the texts.
  bonus.cGroup = band.Add<CanvasGroup>();
  const Place line = Fill(24, 4, 24, 4);
  // The three texts lie on the same line. `ShowBonusOf` activates one of them for the amulet's
  // type of bonus.
  bonus.enchaText = Text(band, "enchant", line, LocString("Amulet", "BonusEnchant"), kOutlined);
  // `UpdateDisplay` looks this variable up by its name and type, so both have to match what is
  // registered here.
  bonus.enchaText->SetVariable("Value", std::make_shared<EnchantVar>());
  // The spread is set once here. `ShowBonusOf` later starts from the label's current material and
  // changes only colours, so the spread is kept.
  TextMaterial glow = bonus.enchaText->FontMaterial();
  glow.underlaySpread = 0.08f;
  bonus.enchaText->SetFontMaterial(glow).GetNode().Add<ForceOpenEnchantDicText>();
  bonus.totemText = Text(band, "totem", line, {}, kOutlined);
  bonus.totemText->GetNode().Add<ForceOpenTotemDicText>();
  bonus.noBonusText =
      Text(band, "none", line, LocString("Amulet", "NoBonus"), kCaption.Size(38).Tint(kPaperEdge));
  return bonus;
}

/// The curse rises over the case, struggles, and bursts in a shower of light.
Node& BuildPurification(Node& board) {
  // The times come from the constants that `PurifyAnim` waits for, so picture and routine stay in
  // step. The burst at 1.85 seconds meets the change of the amulet's state, and the end at 1.85 +
  // 1.3 = 3.15 meets the hiding of this node. Change the constants rather than the times here.
  constexpr float kBurst = curseText::kSkullSeconds;
  constexpr float kEnd = kBurst + curseText::kAfterglowSeconds;
  Node& node = Box(board, "purification").SetActive(false);
  Image& gloom = Plate(node, "gloom", Fill(), "ui/rounded", kDarkness);
  Image& rays = Picture(node, "rays", Sized(1000, 1000), "fx/rays");
  rays.SetColor(Color::Hex(0xfff2b8));
  Image& aura = Picture(node, "aura", Sized(760, 760), "fx/glow");
  aura.SetColor(Color::Hex(0xa85fd0));
  Image& skull = Picture(node, "skull", Sized(400, 400), "ruin/skull");
  Image& light = Picture(node, "light", Sized(320, 320), "items/holy");
  // The animator's callback holds a reference to this emitter, which has to live as long as the
  // animator. As a child of the animator's node it does.
  auto& shower = node.AddChild("shower").Add<ParticleEmitter>(
      ParticleSettings{.sprites = {Sprite::Load("fx/twinkle"), Sprite::Load("fx/star")},
                       .bursts = {{0, 40}},
                       .radius = 90,
                       .lifetime = {0.6f, 1.2f},
                       .size = {40, 96},
                       .color = {kWhite, kGold},
                       .speed = {500, 1200},
                       .outward = true,
                       .spin = {-180, 180},
                       .drag = 2.5f});

  // The skull keeps still for 0.7 seconds, then swings to alternate sides with a growing angle.
  // The first key is -1.4 at 0.8 seconds, the second 2.8 at 0.9, and the eleventh -15.4 at 1.8,
  // just before the burst.
  KeyFrames<float> struggle{{0, 0}, {0.7f, 0}};
  for (int i = 1; i <= 11; ++i)
    struggle.push_back({0.7f + 0.1f * i, (i % 2 == 0 ? 1.4f : -1.4f) * i});
  // The tracks hand over around the burst: the skull swells and fades within 0.15 seconds while
  // the rays come up and the light grows from nothing. The light is gone at 3.1 seconds, shortly
  // before the node is hidden.
  node.Add<Animator>()
      .AddState("purify", kEnd)
      .Alpha(gloom, {{0, 0}, {0.4f, 0.7f}, {kBurst, 0.7f}, {kBurst + 0.6f, 0}})
      .Alpha(aura, {{0, 0}, {0.5f, 0.9f}, {kBurst - 0.1f, 0.9f}, {kBurst, 0}})
      .Scale(skull, {{0, 0}, {0.5f, 1, Ease::OutBack}, {kBurst, 1.25f}, {kBurst + 0.15f, 2}})
      .Alpha(skull, {{0, 1}, {kBurst, 1}, {kBurst + 0.15f, 0}})
      .Rotation(skull, struggle)
      .Alpha(rays, {{0, 0}, {kBurst - 0.1f, 0}, {kBurst + 0.1f, 0.9f}, {kEnd, 0}})
      .Rotation(rays, {{0, 0}, {kEnd, -70, Ease::Linear}})
      .Scale(light, {{0, 0}, {kBurst, 0}, {kBurst + 0.35f, 1, Ease::OutBack}})
      .Alpha(light, {{0, 1}, {kEnd - 0.5f, 1}, {kEnd - 0.05f, 0}})
      .At(kBurst, [&shower] { shower.Play(); });
  return node;
}

curseText& BuildCurseSkulls(Node& screen, Node& board) {
  Node& band = Plate(screen, "curse", BandPlace(), "ui/rounded_inked", kCurseColor).GetNode();
  auto& curse = band.Add<curseText>();
  // The group starts at alpha 0, so the band is unseen until an update finds a cursed amulet.
  curse.cGroup = band.Add<CanvasGroup>(0);
  // The right margin of 340 keeps the text clear of the skulls, which take 24 + 300 = 324 on that
  // side.
  Text(band, "text", Fill(40, 4, 340, 4), LocString("Building_Amulet", "Cursed"), kOutlined.Left());
  Node& skulls = Box(band, "skulls", Right(24, 0, 300, 104));
  curse.curseSprite = Sprite::Load("chips/mark_curse");
  curse.holySprite = Sprite::Load("chips/mark_holy");
  // The order matters: skull `i` shows the state of the amulet's effect tile `i`.
  for (int i = 0; i < AmuletInfo::kMaxEffectTiles; ++i) {
    curse.imgs[i] =
        Picture(skulls, "skull", Column(i, AmuletInfo::kMaxEffectTiles), curse.curseSprite);
  }
  curse.curseSound = AudioClip::Load("effects/curse");
  curse.skullAppearSound = AudioClip::Load("effects/skull_appear");
  curse.purifySound = AudioClip::Load("effects/ruin_pot_purify");
  curse.curseAnimOb = BuildPurification(board);
  return curse;
}

}  // namespace

// The menu must already have its stage. Sparks and icons are built first because the stats panel
// is given both, and the bonus comes before the curse, whose routine beats it.
void AddPanels(Node& screen, setOreMenu& menu) {
  amuletStage& stage = *menu.amuletStage;
  electricParticle& sparks = BuildSparks(stage.GetNode());
  statChangeIconManager& icons = BuildChangeIcons(stage.GetNode());
  // The stage and the stats panel share this one manager, and with it its icons and sounds.
  stage.statChangeIconManager = icons;
  statsInfo& stats = BuildStatsPanel(screen);
  stats.electricParticle = sparks;
  stats.statChangeIconManager = icons;
  effectBonusText& bonus = BuildBonusBand(screen);
  curseText& curse = BuildCurseSkulls(screen, stage.GetNode());
  curse.effectBonusText = bonus;
  curse.setOreMenu = menu;
  stage.stageDisplayClasses.insert(stage.stageDisplayClasses.end(),
                                   {sparks, icons, stats, bonus, curse});
}

}  // namespace game::AmuletMenu
