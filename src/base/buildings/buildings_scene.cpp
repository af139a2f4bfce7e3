/*
 * Sets up the street in the world layer and gives each building the same outfit: a place, a
 * picture, a name plate, a badge and a bounce animation. BuildHomeBase has to come first, because
 * new buildings are added under the buildingParent it sets. DressBuilding then fills the
 * building's references, and AddBuildingPlate depends on one of them, nameTM, to find where the
 * plates hang.
 */
#include "base/buildings/buildings_scene.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/animator/animator.hpp"
#include "engine/ui/layout.hpp"
#include "ground/world_order.hpp"

namespace game {
namespace {

constexpr float kGroundLine = -0.5f;
constexpr float kPlatesHeight = 3.3f;
// In the pixels of the plates' canvas, while the two values above are in world units. Tier 0 is
// the name itself, and tier 2 sits 216 above it.
constexpr float kPlateStep = 108;

// The plate takes its size from its text: the label fits its words, the layout adds the padding
// and the plate's own fitter takes the sum, hence the zero size given to the label. Callers count
// on the plate being the parent of the returned label's node.
Label& AddPlate(Node& plates, std::string name, kit::Words words, const kit::TextStyle& style,
                int tier) {
  Node& plate =
      kit::Plate(plates, std::move(name), kit::Center(0, kPlateStep * tier, 0, 0), "ui/card")
          .GetNode();
  plate.Add<LinearLayout>(Axis::Horizontal).SetPadding({36, 14, 36, 22});
  plate.Add<SizeFitter>();
  Label& label = kit::Text(plate, "text", kit::Sized(0, 0), std::move(words), style);
  label.SetFontSize(style.size).GetNode().Add<SizeFitter>();
  return label;
}

// "anim" leads from idle to one bounce, which falls back to idle after 0.36 seconds. The stretch
// begins and ends at {1, 1}, so repeated bounces leave the picture at its normal scale.
Animator& AddGreeting(Node& picture) {
  auto& animator = picture.Add<Animator>();
  animator.AddState("idle").On("anim", "bounce");
  animator.AddState("bounce", 0.36f)
      .Stretch(picture,
               {{0, {1, 1}}, {0.1f, {1.06f, 0.93f}}, {0.23f, {0.97f, 1.05f}}, {0.36f, {1, 1}}})
      .Then("idle");
  return animator;
}

Node& AddBadge(Node& plates) {
  Node& badge = kit::Picture(plates, "new", kit::Center(120, -130, 128, 128), "buildings/new_badge")
                    .GetNode();
  ScaleTo(badge, 1.12f, 0.5f).Eased(Ease::InOutQuad).Yoyo(kForever);
  return badge.SetActive(false);
}

}  // namespace

HomeBase BuildHomeBase(const StageLayers& layers) {
  Node& street = layers.world.AddChild("buildings");
  auto& buildings = street.Add<BuildingManager>();
  buildings.buildingParent = street;
  buildings.buildingMenuManager = BuildBuildingMenus(layers.root);
  return {layers, buildings, *buildings.buildingMenuManager};
}

void DressBuilding(BuildingBase& building, const BuildingSite& site, BuildingMenuBase& menu) {
  const std::string name(site.name);
  // The site's name serves twice: "abc" would give the node "abc_building" and load the sprite
  // "buildings/abc".
  Node& node = building.GetNode().SetName(name + "_building");
  node.SetPosition({site.column, kGroundLine}).SetActive(site.start != BuildingSite::Start::Hidden);
  building.menu = menu;

  Node& plates = node.AddChild("plates").SetPosition({0, kPlatesHeight});
  // Scaled down so that everything below can be laid out in pixels although the building stands in
  // world units.
  plates.SetScale(1 / kPixelsPerWorldUnit).Add<Canvas>(CanvasMode::World, world_order::kText);
  building.nameLocStrEvent = AddPlate(plates, "name", {}, kit::kHeading.Size(50), 0);
  // This is the whole plate, not its label. At scale zero it can't be seen although its node is
  // active, so showing the name means scaling it up.
  building.nameTM = building.nameLocStrEvent->GetNode().Parent()->SetScale(0);
  building.newOepnOb = AddBadge(plates);

  const bool built = site.start != BuildingSite::Start::Unbuilt;
  Node& picture = node.AddChild("picture");
  building.modelSRenderer =
      picture.Add<SpriteRenderer>(Sprite::Load("buildings/" + name), world_order::kBuilding);
  // Only the renderer is switched off, not the node, because the placeholder is a child of the
  // picture and would vanish with it.
  building.modelSRenderer->SetEnabled(built);
  building.placeholder = picture.AddChild("unbuilt").SetActive(!built);
  building.placeholder->Add<SpriteRenderer>(Sprite::Load("buildings/unbuilt"),
                                            world_order::kBuilding);
  building.facilityAnimator = AddGreeting(picture);
}

Label& AddBuildingPlate(BuildingBase& building, std::string name, kit::Words words, int tier) {
  // The name plate's parent is the node that holds all plates, so the building must have been
  // through DressBuilding.
  return AddPlate(*building.nameTM->Parent(), std::move(name), std::move(words),
                  kit::kBody.Size(40), tier);
}

}  // namespace game
