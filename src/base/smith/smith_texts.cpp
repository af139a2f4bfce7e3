/*
 * Looks up the smith's texts by key and turns a list of enchants into one localized label text.
 */
#include "base/smith/smith_texts.hpp"

#include "core/text/text_variables.hpp"
#include "engine/text/label.hpp"

namespace game {

LocString SmithText(std::string key) { return LocString("Building_Smith", std::move(key)); }

void ShowEnchants(Label& label, std::span<const EnchantStats> enchants) {
  auto list = std::make_shared<EnchantListVar>();
  list->betweenStr = "\n";
  // Ids and levels go into two parallel lists, so both must grow together.
  for (const EnchantStats& enchant : enchants) {
    list->enchaIDList.push_back(enchant.id);
    list->enchaLvList.push_back(enchant.lv);
  }
  label.SetText(SmithText("Value").With("Value", list));
}

}  // namespace game
