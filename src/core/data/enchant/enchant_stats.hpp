#pragma once

#include <memory>
#include <string>

namespace game {

class EnchantData;
class EnchantVar;

/// An enchant on an item, as it is saved.
struct EnchantStats {
  EnchantStats() = default;
  EnchantStats(int enchantID, int level) : id(enchantID), lv(level) {}
  EnchantStats(const EnchantData* data, int level);

  const EnchantData* GetEnchantData() const;
  /// The name with its level mark, linked to the enchant.
  std::string GetEnchantName(bool underline) const;
  /// The same as a variable for a localised text.
  std::shared_ptr<EnchantVar> GetLocVar_Enchant(bool underline) const;

  bool operator==(const EnchantStats&) const = default;

  int id = 0;
  int lv = 0;
};

}  // namespace game
