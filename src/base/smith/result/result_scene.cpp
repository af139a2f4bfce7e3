/*
 * Builds the node tree of the creation result and wires its components to each other.
 * `BuildCreationResult` creates the hidden screen, then the card, the forging and the re-roll
 * window, with helpers that fill the public references of each component. The helpers set fixed
 * looks, layout and timing; what depends on a gimlo, such as the star count or the colour of the
 * enchant burst, is written when it is shown. The card has to exist before the forging can be
 * given its reference to it.
 */
#include "base/smith/result/result_scene.hpp"

#include "base/smith/forge_scene.hpp"
#include "base/smith/result/complete_create_menu.hpp"
#include "base/smith/result/gimlo_create_anim.hpp"
#include "base/smith/result/gimlo_create_info.hpp"
#include "base/smith/result/resmith_window.hpp"
#include "base/smith/smith_screens.hpp"
#include "base/smith/smith_texts.hpp"
#include "core/kit/controls.hpp"
#include "core/kit/surfaces.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/tween/animator/animator.hpp"
#include "engine/ui/toggle.hpp"
#include "menu/framework/menu_scene.hpp"
#include "state/items/views/item_panels_scene.hpp"
#include "state/items/views/item_views.hpp"

namespace game {
namespace {

using namespace kit;

constexpr Color kSpark = Color::Hex(0xffe07a);
constexpr float kCaseSide = 310;
// Puts the centre 124 above the anvil's top. Half the case is 155, so its lower edge reaches 31
// below that line.
constexpr Vec2 kCaseCentre = Forge::kAnvilTop + Vec2(0, kCaseSide * 0.4f);

ParticleEmitter& AddBurst(Node& parent, std::string name, ParticleSettings settings) {
  return Box(parent, std::move(name), Sized(0, 0)).Add<ParticleEmitter>(std::move(settings));
}

/// Few and large, so that they can be counted.
ParticleEmitter& AddStars(Node& impact) {
  // No `bursts` here: `PlayParticle` writes them before each blow with that blow's star count.
  // With a gravity of 2200, a star shot straight up at 1000 turns back after about 0.45 s, so it
  // also falls within its lifetime of at least 0.85 s.
  return AddBurst(impact, "stars",
                  {.sprites = {Sprite::Load("icons/star")},
                   .box = {160, 0},
                   .lifetime = {0.85f, 1},
                   .size = 120,
                   .speed = {1000, 1400},
                   .spread = 80,
                   .spin = {-300, 300},
                   .gravity = {0, -2200},
                   .sizeOverLife = {{{0, 0.4f}, {0.15f, 1}}}});
}

ParticleEmitter& AddSparks(Node& impact) {
  ParticleEmitter& sparks = AddBurst(impact, "sparks",
                                     {.sprites = {Sprite::Load("fx/streak")},
                                      .bursts = {{0, 26}},
                                      .lifetime = {0.25f, 0.55f},
                                      .size = {60, 130},
                                      .color = {Color::Hex(0xff8a2a), kSpark},
                                      .speed = {900, 2000},
                                      .spread = 210,
                                      .gravity = {0, -2000},
                                      .drag = 2,
                                      .faceMotion = true});
  AddBurst(sparks.GetNode(), "flash",
           {.sprites = {Sprite::Load("fx/glow")},
            .bursts = {{0, 1}},
            .lifetime = 0.25f,
            .size = 900,
            .color = kSpark,
            .alphaOverLife = {{{0, 0.9f}, {1, 0}}}})
      .SetMaterial(Material::Additive());
  return sparks;
}

ParticleEmitter& AddEnchantBurst(Node& impact) {
  // No colour is set, because `PlayParticle` writes the struck ore's colour, or the gimlo's at the
  // last blow, before it plays this emitter.
  ParticleEmitter& burst = AddBurst(impact, "enchant",
                                    {.sprites = {Sprite::Load("fx/twinkle")},
                                     .bursts = {{0, 30}},
                                     .lifetime = {0.6f, 1.1f},
                                     .size = {70, 150},
                                     .speed = {700, 1900},
                                     .spin = {-200, 200},
                                     .drag = 3.5f,
                                     .sizeOverLife = {{{0.5f, 1}, {1, 0}}}});
  // Two waves, the second 0.12 s behind the first; with a lifetime of 0.45 s they overlap, and the
  // last is gone after 0.57 s.
  AddBurst(burst.GetNode(), "ring",
           {.sprites = {Sprite::Load("fx/shockwave")},
            .bursts = {{0, 1}, {0.12f, 1}},
            .lifetime = 0.45f,
            .size = 1200,
            .sizeOverLife = {{{0, 0.15f}, {0.4f, 0.75f}, {1, 1}}},
            .alphaOverLife = {{{0.2f, 0.9f}, {1, 0}}}});
  return burst;
}

// Serves as `oreTemplate`, so it runs once for each image that `PlayAnim` has to add, and not
// while the screen is built.
Image& BuildFlyingOre(Node& parent) { return Picture(parent, "ore", Sized(160, 160)); }

gimloCreateAnim& BuildForging(Node& screen, Animator& hammer) {
  Node& node = Box(screen, "forging").SetActive(false);
  auto& anim = node.Add<gimloCreateAnim>();
  anim.hammer = hammer;
  anim.gimloCaseImage =
      Picture(node, "case", Center(kCaseCentre.x, kCaseCentre.y, kCaseSide, kCaseSide));
  anim.gimloCaseSprite = Sprite::Load("items/gimlo_case");
  anim.enchantedGimloCaseSprite = Sprite::Load("items/gimlo_case_enchanted");
  // `PlayAnim` takes the waiting positions of the ores from this box, which spans -430 to 130
  // across and 280 to 680 up.
  anim.oreArea = Box(node, "ore_area", Center(-150, 480, 560, 400));
  anim.oreParent = Box(node, "ores");
  anim.oreTemplate = BuildFlyingOre;

  Node& impact = Box(node, "impact", Center(kCaseCentre.x, kCaseCentre.y + 80, 0, 0));
  anim.smithParticle = AddSparks(impact);
  anim.strikeParticle = AddEnchantBurst(impact);
  anim.starParticle = AddStars(impact);
  anim.strikeSound = AudioClip::Load("effects/strike");
  anim.superStrikeSound = AudioClip::Load("effects/super_strike");
  return anim;
}

void AddPortrait(Node& card, gimloCreateInfo& info) {
  Node& niche = Plate(card, "portrait", TopBand(96, 560, 44), "ui/grid_board").GetNode();
  Node& rays = Plate(niche, "rays", Center(0, 40, 560, 560), "fx/rays", kSpark).GetNode();
  // A full turn at linear speed ends where it began, so the loop shows no jerk. The rays have
  // their own animator, which `SetAnimatorSpeed` does not touch.
  rays.Add<Animator>()
      .AddState("turn", 16)
      .Rotation(rays, {{0, 0}, {16, -360, Ease::Linear}})
      .Loop();
  info.gimloImage = BuildGimloView(niche, 380);
  info.gimloImage->GetNode().SetPosition({0, 56}).SetRotation(-20);

  Node& row = Box(niche, "stars", Bottom(0, 20, 600, 116));
  for (size_t i = 0; i < info.stars.size(); ++i) {
    const Place place = Column(i, info.stars.size());
    // Each star lies in a socket picture of its own. With rank 3, `ShowStars` scales up the first
    // three, and the last two places remain empty sockets.
    Node& socket = Picture(row, "socket", place, "icons/star_empty").GetNode();
    info.stars[i] = Picture(socket, "star", Fill(), "icons/star").GetNode();
  }
  info.favButton = BuildFavouriteToggle(niche, TopRight(16, 16, 124, 124));
}

void AddFigures(Node& card, gimloCreateInfo& info) {
  Node& figures = Box(card, "figures", TopBand(676, 170, 70));
  info.atkText =
      Figure(figures, "attack", Column(0, 2), SmithText("Create_Atk")).SetAutoSize(60, 100);
  Label& cost = Figure(figures, "cost", Right(0, 0, 290, 170), SmithText("Create_Cost"));
  info.gimloCostComponent = BuildGimloCost(cost.GetNode(), 80);

  // The bands follow each other from the top: the portrait ends at 96 + 560 = 656, the figures run
  // from 676 to 846, and this well begins at 860. A change to one height means moving those below
  // it.
  Node& well = Well(card, "enchants", Fill(44, 860, 44, 52));
  Text(well, "caption", TopBand(12, 48, 26), SmithText("Create_Enchants"), kCaption.Left());
  info.enchantText = AddEnchantText(well, "list", Fill(26, 56, 26, 16), kBody.Size(50));
}

gimloCreateInfo& BuildCard(Node& screen) {
  const WindowParts window =
      Window(screen, "card", Center(0, 60, 900, 1270), SmithText("Result_Title"));
  Node& card = window.body;
  // The component and the animator both sit on the window's root, so `OpenInfo` and `CloseInfo`
  // switch them together with the whole card.
  auto& info = window.root.SetActive(false).Add<gimloCreateInfo>();
  AddPortrait(card, info);
  AddFigures(card, info);
  info.starSound = AudioClip::Load("effects/star");
  info.detailSound = AudioClip::Load("effects/appear_detail");

  // The forging goes on for 1.5 s behind the card. Even at their fastest, these states, the stars
  // and the reforge window take longer.
  info.animator = window.root.Add<Animator>();
  // At speed 1.5 this state takes about 0.37 s and "details" 0.47 s; with 0.38 s for a single star
  // in fast mode, that is some 1.2 s before `EndAnim`.
  info.animator->AddState("appear", 0.55f)
      .Alpha(window.veil, {{0, 0}, {0.3f, 0.55f}})
      .Scale(card, {{0, 0}, {0.4f, 1, Ease::OutBack}})
      .Scale(info.gimloImage, {{0.15f, 0}, {0.55f, 1, Ease::OutBack}})
      .At(0.55f, [&info] { info.StartStarAnim(); })
      .On("EndStarAnim", "details");
  info.animator->AddState("details", 0.7f)
      .Alpha(info.atkText, {{0, 0}, {0.25f, 1}})
      .Scale(info.atkText, {{0, 1.3f}, {0.3f, 1, Ease::OutBack}})
      .Alpha(info.enchantText, {{0.25f, 0}, {0.6f, 1}})
      .At(0.7f, [&info] { info.EndAnim(); });
  return info;
}

resmithWindow& BuildResmithWindow(Node& screen) {
  auto& window = AddSubWindow<resmithWindow>(screen, "reforge_window", Center(0, 0, 900, 1010),
                                             SmithText("Resmith_Title"));
  Node& body = *window.windowTM;
  Text(body, "detail", TopBand(100, 150, 50), SmithText("Resmith_Detail"), kBody.Size(40));
  // Rows are 150 high at steps of 166, which leaves gaps of 16: they start at 270, 436 and 602.
  // The last ends at 752, above the button "keep", whose top is at 1010 - 60 - 140 = 810.
  const auto row = [](int index) { return TopBand(270 + 166 * index, 150, 60); };

  window.coinButton = Button(body, "coins", row(0), {.text = SmithText("Resmith_Coin")});
  // The caption shares the button with the price. The row is 900 - 2 * 60 = 780 wide, so insets of
  // 390 from the right here and from the left below split it in halves.
  Fill(24, 8, 390, 28).ApplyTo(CaptionOf(*window.coinButton).GetNode());
  window.coinText =
      Text(window.coinButton->GetNode(), "price", Fill(390, 8, 24, 28), {}, kOutlined.Size(52));

  // The 0 only fills the variable until `Open` sets the real number of hammers.
  window.hammerButton =
      Button(body, "hammer", row(1),
             {Skin::Blue, SmithText("Resmith_Hammer").With("Count", 0), "items/hammer"});
  window.hammerCountLocStrEvent = CaptionOf(*window.hammerButton);

  window.adLocString = SmithText("Resmith_Ad");
  window.adNoLocString = SmithText("Resmith_NoAd");
  window.adButton =
      Button(body, "ad", row(2), {Skin::Purple, window.adLocString, "icons/video_ad"});
  window.adLocStrEvent = CaptionOf(*window.adButton);

  window.backButton = Button(body, "keep", Bottom(0, 60, 520, 140),
                             {.skin = Skin::Paper,
                              .text = SmithText("Resmith_Back"),
                              .sound = CustomButton::ButtonSoundType::Cancel});
  return window;
}

}  // namespace

completeCreateMenu& BuildCreationResult(Node& maker) {
  Node& screen = Box(maker, "result").SetActive(false);
  auto& menu = screen.Add<completeCreateMenu>();
  const Forge forge = BuildForge(screen);

  menu.gimloCreateInfo = BuildCard(screen);
  menu.gimloCreateInfo->completeCreateMenu = menu;
  menu.gimloCreateAnim = BuildForging(screen, forge.hammer);
  menu.gimloCreateAnim->gimloCreateInfo = menu.gimloCreateInfo;

  menu.resmithButton = Button(screen, "reforge", BottomLeft(40, 40, 430, 150),
                              {Skin::Blue, SmithText("Result_Resmith"), "icons/reroll"});
  menu.getButton =
      Button(screen, "take", BottomRight(40, 40, 540, 150), {.text = SmithText("Result_Get")});
  menu.speedAnimToggle =
      Switch(screen, "fast", TopLeft(40, 16, 290, 110), SmithText("Result_Fast"), kOutlined);

  menu.resmithWindow = BuildResmithWindow(screen);
  menu.resmithWindow->completeCreateMenu = menu;
  return menu;
}

}  // namespace game
