#pragma once

namespace game {

/// All that the designer records read of the player's saves, by `DataID`.
class SavedProgress {
 public:
  static bool HasGotOre(int oreID);
  static bool HasUsedEnchant(int enchantID);
  static int TotemCount(int totemID);
  static int BlessLv(int blessID);
  static bool IsFullSetOreTreeCaseEquipped();
  static int SmithLv();
};

}  // namespace game
