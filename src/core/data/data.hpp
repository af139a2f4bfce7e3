#pragma once

#include <string>
#include <string_view>

#include "core/text/localization_method.hpp"
#include "engine/locale/loc_string.hpp"

namespace engine {
class DataValue;
}

namespace game {

/// One record of a designer table. Records belong to their list, last for the run, and are passed,
/// kept and compared as `const T*`; saves hold their `DataID`.
class Data {
 public:
  virtual ~Data() = default;
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;

  /// The string table of this kind of record.
  virtual std::string Loc_TableLabel() const = 0;
  /// What the keys of the record's texts start with: "007_Quartz".
  virtual std::string Loc_KeyLabelBase() const;
  virtual LocString GetLocString_Name() const;

  std::string Loc_KeyLabel_Name() const { return Loc_KeyLabelBase() + "_Name"; }
  std::string DataName() const { return GetLocString_Name().Resolve(); }
  std::string GetSpecificLcaleName(LocalizationMethod::LocaleName localeName) const;
  std::string JapaneseName() const {
    return GetSpecificLcaleName(LocalizationMethod::LocaleName::Japanese);
  }
  std::string EnglishName() const {
    return GetSpecificLcaleName(LocalizationMethod::LocaleName::English);
  }

  /// The record's index in its list.
  int DataID;
  /// The name by which other tables and the string tables refer to the record.
  std::string DataLabel;

 protected:
  explicit Data(const DataValue& record);

  /// A text that all records of the kind share.
  LocString TableText(std::string key) const;
  /// One of the record's own texts: `OwnText("_EffectDetail")`.
  LocString OwnText(std::string_view suffix) const;
};

}  // namespace game
