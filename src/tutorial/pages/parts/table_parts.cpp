/*
 * Fills labels, colours and sprites from the game's data tables, either on creation or on the
 * first frame. The public fields must be set before then, while SetLayout runs only when it is
 * called.
 */
#include "tutorial/pages/parts/table_parts.hpp"

#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/text/text_variables.hpp"
#include "core/util/color_ext.hpp"
#include "core/util/node_ext.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game::TutorialContents {
namespace {

constexpr int kMaxEnchantsOnGimlo = 4;
constexpr int kStatMarkCount = 7;

}  // namespace

LocString LinkedEnchantName(const EnchantData& enchant, int lv) {
  return LocString("Tutorial", "Value")
      .With("Value", std::make_shared<EnchantVar>(enchant.DataID, lv));
}

void setWindowEnchantName::SetName() { text->SetText(LinkedEnchantName(*enchantData, enchantLv)); }

void amuletManySetBonus0::OnFirstFrame() {
  const Color color = EnchantDataList::GetGroupColor(EnchantDataList::Get(0)->colorGroup);
  TextMaterial material = enchaText->FontMaterial();
  // The outline takes a darkened form of the group's colour and the underlay the colour itself.
  material.outlineColor = ColorExt::ToDark(color, 0.3f);
  material.underlayColor = color;
  enchaText->SetFontMaterial(material);
}

void gimloSmithEnchant0::OnFirstFrame() {
  enchaMaxCountText->SetText(LocString("Tutorial", "UpTo").With("Count", kMaxEnchantsOnGimlo));
}

void setOreAmuletShapeSprite::OnCreate() {
  // The sprite is chosen once, so changing powered later has no effect on the image.
  GetNode().Require<Image>().SetSprite(powered ? oreAmuletData->ChipPowerSprite()
                                               : oreAmuletData->ChipNormalSprite());
}

void tutoGimloStatsMark::SetLayout() {
  // With a spacing of 30 the children go to 0, -30, -60 and so on down to -180. Fewer than seven
  // is fine, and later ones keep their place.
  for (int i = 0; i < std::min(kStatMarkCount, GetNode().ChildCount()); ++i) {
    RecttransformExt::SetAnchorPosY(GetNode().Child(i), -layoutSpace * i);
  }
}

}  // namespace game::TutorialContents
