/*
 * Gives table records their number, label and texts. Each text is a key into the string table that
 * the concrete kind names, so a kind changes its texts by overriding the label methods.
 */
#include "core/data/data.hpp"

#include <fmt/format.h>

#include "core/text/text_variables.hpp"
#include "engine/storage/data_value.hpp"

namespace game {

Data::Data(const DataValue& record)
    : DataID(record["DataID"].Int()), DataLabel(record["DataLabel"].String()) {
  // Records' texts name stats and enchants, whichever scene they are shown in.
  RegisterTextVariables();
}

std::string Data::Loc_KeyLabelBase() const { return fmt::format("{:03}_{}", DataID, DataLabel); }

LocString Data::GetLocString_Name() const { return TableText(Loc_KeyLabel_Name()); }

std::string Data::GetSpecificLcaleName(LocalizationMethod::LocaleName localeName) const {
  return TableText(Loc_KeyLabel_Name()).In(LocalizationMethod::GetLocale(localeName)).Resolve();
}

LocString Data::TableText(std::string key) const {
  return LocString(Loc_TableLabel(), std::move(key));
}

// A kind that extends the key's base gets the longer base here too.
LocString Data::OwnText(std::string_view suffix) const {
  return TableText(Loc_KeyLabelBase().append(suffix));
}

}  // namespace game
