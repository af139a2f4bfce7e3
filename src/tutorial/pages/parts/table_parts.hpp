#pragma once

#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"

namespace game {
class EnchantData;
class OreAmuletData;
}  // namespace game

// Small components for tutorial pages that fill in names and looks from the game's tables.
namespace game::TutorialContents {

/// An enchant's name with its level mark, underlined and linked, in whichever language is selected.
LocString LinkedEnchantName(const EnchantData& enchant, int lv = 1);

/// Shows one enchant's name with its level mark, underlined and linked.
class setWindowEnchantName : public Component {
 public:
  void SetName();
  void OnFirstFrame() override { SetName(); }

  const EnchantData* enchantData = nullptr;
  int enchantLv = 1;
  Ref<Label> text;
};

/// Makes a text glow in the colour of the first enchant, as an amulet's bonus does.
class amuletManySetBonus0 : public Component {
 public:
  void OnFirstFrame() override;

  Ref<Label> enchaText;
};

/// Says how many enchants a gimlo can have.
class gimloSmithEnchant0 : public Component {
 public:
  void OnFirstFrame() override;

  Ref<Label> enchaMaxCountText;
};

/// Shows an ore's chip on its own image.
class setOreAmuletShapeSprite : public Component {
 public:
  void OnCreate() override;

  const OreAmuletData* oreAmuletData = nullptr;
  bool powered = false;
};

/// The list of the marks that stand for a gimlo's stats.
class tutoGimloStatsMark : public Component {
 public:
  /// Spaces the first seven children downwards.
  void SetLayout();

  float layoutSpace = 0;
};

}  // namespace game::TutorialContents
