/*
 * Gives a filter section its looks and the means to make its value buttons. Each `DressSection`
 * overload hands `Dress` a column count, a button height and a `Face`, the function that draws
 * what an index stands for. `Dress` builds the heading, "all" and the empty grid at once, but only
 * stores a factory for the value buttons, which `ValueButton` carries out when the section calls
 * it. The faces read an index through the same lookups that the section classes offer, so a
 * picture and its meaning stay in step.
 */
#include "menu/filters/sections_scene.hpp"

#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/kit/controls.hpp"
#include "core/text/text_variables.hpp"
#include "engine/render/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "menu/filters/select_button.hpp"

namespace game {
namespace {

using namespace kit;

constexpr float kHeadingHeight = 110;
constexpr float kGridWidth = 888;
constexpr float kGap = 6;
constexpr TextStyle kValueStyle = kBody.Size(36);

/// Draws what a button stands for.
using Face = void (*)(Node& button, int index);

// The component sits on the node of its image and needs the reference to it, because `SetSelected`
// lights the button by changing the image's material.
template <class T>
T& SelectButton(Node& parent, std::string name, const Place& place) {
  Image& image = Panel(parent, std::move(name), place, "ui/button_white");
  T& button = image.GetNode().Add<T>();
  button.buttonImage = image;
  return button;
}

void Caption(Node& button, Words words, float left = 14) {
  Text(button, "caption", Fill(left, 6, 14, 22), std::move(words), kValueStyle);
}

selectButtonNormal& ValueButton(Node& parent, int index, Face face) {
  // The size is left at zero because the grid sets it.
  auto& button =
      SelectButton<selectButtonNormal>(parent, "value_" + std::to_string(index), Sized(0, 0));
  face(button.GetNode(), index);
  // Added after the face so that it lies in front of it. The cover starts out active, and
  // `Unlocked` reads just that, so a new button is locked until `Unlock` is called.
  button.coverOb = Plate(button.GetNode(), "cover", Fill(), "ui/button_grey").GetNode();
  Picture(*button.coverOb, "lock", Center(0, 8, 56, 56), "icons/lock");
  return button;
}

void Dress(filterSectionBase& section, LocString heading, int columns, float buttonHeight,
           Face face) {
  Node& node = section.GetNode();
  node.Add<Image>(Sprite(), kClear);
  section.countText = Text(node, "count", TopLeft(8, 0, 350, kHeadingHeight - 12),
                           std::move(heading), kBody.Size(40).Left());
  section.selectButtonAll =
      SelectButton<selectButtonAll>(node, "all", TopRight(0, 0, 180, kHeadingHeight));
  Caption(section.selectButtonAll->GetNode(), LocString("DataList", "All"));

  Node& well = Well(node, "well", Fill(0, kHeadingHeight, 0, 12));
  Node& grid = *Scroller(well, "scroll", Fill(6)).content;
  // Shares the width among the columns after taking out the gaps. With 3 columns a button is (888
  // + 6) / 3 - 6 = 292 wide, and 3 * 292 + 2 * 6 gives 888 again.
  const float width = (kGridWidth + kGap) / static_cast<float>(columns) - kGap;
  grid.Add<GridLayout>(columns, Vec2(width, buttonHeight), Vec2(kGap, 0))
      .SetPadding({0, 10, 12, 4})
      .SetAlign({0.5f, 1});
  // Lets the grid grow with its rows, which gives the scroller its length.
  grid.Add<SizeFitter>(Axis::Vertical);
  section.buttonListParent = grid;
  // Captures only the function pointer, by value, so the factory stays valid after this call and
  // refers to none of its locals.
  section.buttonTemplate = [face](Node& parent, int index) -> selectButtonNormal& {
    return ValueButton(parent, index, face);
  };
}

void EnchantFace(Node& button, int id) {
  Caption(button, EnchantDataList::Get(id)->GetLocString_Name());
}

void HaniwaStatFace(Node& button, int index) {
  // `at` throws on an index outside the list instead of reading past its end.
  const auto stat = HaniwaDataBase::ConvertHaniwaStatsToDataStats(
      filterSectionHaniwastats::TargetHaniwaStatsList.at(index));
  Caption(button,
          LocString("DataList", "Value").With("Value", std::make_shared<StatFrontIconVar>(stat)));
}

void AmuletLooksFace(Node& button, int index) {
  // Button 0 shows record 1, since `RecordOf` skips the placeholder.
  const OreAmuletData* look = OreAmuletDataList::Get(filterSectionAmuletLooks::RecordOf(index));
  // The picture, at 132, is larger than its box of 96. `GetCenterPos` works from the picture's
  // node, so the picture has to exist before it can be shifted into place.
  Image& picture = Picture(Box(button, "look", Left(14, 8, 96, 96)), "picture", Sized(132, 132),
                           look->yokoSkinSprite);
  picture.SetMaterial(Material::Tint(look->BaseOreData()->oreColor));
  picture.GetNode().SetPosition(look->GetCenterPos(picture.GetNode()));
  const TextStyle style = kBody.Size(34);
  Text(button, "plus", TopRight(10, 12, 100, 48),
       AmuletStatExt::GetStatImgStr(look->amuletStatPlus) + "<sprite name=StatsUp>", style);
  Text(button, "minus", TopRight(10, 60, 100, 48),
       AmuletStatExt::GetStatImgStr(look->amuletStatMinus) + "<sprite name=StatsDown>", style);
}

void AmuletEffectFace(Node& button, int index) {
  using InfoType = SectionAmuletEffectInfo::InfoType;
  const auto [type, id] = filterSectionAmuletEffect::GetData(index);
  switch (type) {
    case InfoType::Empty:
      // The gap keeps its grid cell, so the buttons after it do not move up, but it is invisible
      // and takes no touches. The cover that `ValueButton` adds later is a child of this node and
      // vanishes with it.
      button.Add<CanvasGroup>(0.f).blocksRaycasts = false;
      break;
    case InfoType::None:
      Caption(button, LocString("Amulet", "NoBonus"));
      break;
    case InfoType::Curse:
      Caption(button, LocString("Amulet", "Cursed"));
      break;
    case InfoType::Enchant:
      EnchantFace(button, id);
      break;
    case InfoType::Totem:
      Picture(button, "head", Left(14, 8, 68, 68), TotemDataList::Get(id)->headSprite);
      // The head ends at 14 + 68 = 82, so the name starts at 84 instead of the usual 14.
      Caption(button, TotemDataList::Get(id)->GetLocString_Name(), 84);
      break;
  }
}

}  // namespace

void DressSection(filterSectionEnchant& section, LocString heading) {
  Dress(section, std::move(heading), 3, 114, EnchantFace);
}

void DressSection(filterSectionHaniwastats& section, LocString heading) {
  Dress(section, std::move(heading), 2, 136, HaniwaStatFace);
}

void DressSection(filterSectionAmuletLooks& section, LocString heading) {
  Dress(section, std::move(heading), 4, 136, AmuletLooksFace);
}

void DressSection(filterSectionAmuletEffect& section, LocString heading) {
  Dress(section, std::move(heading), 3, 114, AmuletEffectFace);
}

// The "all" button takes the rightmost 180, so an inset of 190 leaves 10 between the two. A change
// to its width in `Dress` must be followed here.
kit::Place SectionToolPlace() { return TopRight(190, 0, 380, kHeadingHeight); }

}  // namespace game
