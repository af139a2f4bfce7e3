#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/data/singleton_asset.hpp"
#include "engine/base/random.hpp"

namespace game {

/// A designer's table of records, in `DataID` order. Saves hold those numbers, so records may be
/// appended but never moved or removed. `Self` names its file and reads it as a `SingletonAsset`
/// does.
template <class Self, class Record>
class DataList {
 public:
  virtual ~DataList() = default;

  static const Self& Entity() { return LoadOnce<Self>("DataList"); }

  /// Throws when there is no such record.
  static const Record* Get(int dataID) { return Entity().list.at(dataID); }
  /// The record that a field of another table names by its label; an unknown label is rejected.
  static const Record* Read(const DataValue& label) { return Entity().Require(label); }

  /// Null when no record has the label.
  const Record* Find(std::string_view label) const {
    for (const Record* record : list) {
      if (record->DataLabel == label) return record;
    }
    return nullptr;
  }

  int DataSum() const { return static_cast<int>(list.size()); }
  virtual const Record* GetRandomElement() const { return list[Random::Int(0, DataSum())]; }

  std::vector<const Record*> list;

 protected:
  explicit DataList(const DataValue& table) {
    for (const DataValue& item : table["list"].Items()) {
      auto record = std::make_unique<const Record>(item);
      item["DataID"].Require(record->DataID == DataSum(), "must be the record's place in the list");
      item["DataLabel"].Require(!Find(record->DataLabel), "is the label of an earlier record");
      list.push_back(record.get());
      records_.push_back(std::move(record));
    }
    table["list"].Require(!list.empty(), "needs a record");
  }

  const Record* Require(const DataValue& label) const {
    const Record* record = Find(label.String());
    if (!record) label.Fail(std::string("names no record of ") + Self::kAssetName);
    return record;
  }

 private:
  std::vector<std::unique_ptr<const Record>> records_;
};

/// A list with one record for each ore, whose record 0 stands for no ore.
template <class Self, class Record>
class OreIndexedList : public DataList<Self, Record> {
 public:
  /// The records without the placeholder.
  std::span<const Record* const> Real() const { return std::span(this->list).subspan(1); }

  const Record* GetRandomElement() const override {
    while (true) {
      const Record* record = DataList<Self, Record>::GetRandomElement();
      if (record->DataID > 0) return record;
    }
  }

 protected:
  explicit OreIndexedList(const DataValue& table) : DataList<Self, Record>(table) {
    table["list"].Require(this->DataSum() > 1, "needs a record beside the placeholder");
  }
};

}  // namespace game
