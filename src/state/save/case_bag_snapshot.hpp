#pragma once

#include <vector>

#include "core/data/enchant/enchant_stats.hpp"
#include "state/items/item_fwd.hpp"
#include "state/save/save_data.hpp"

namespace game {

/// The snapshot of the cases' save, which can only be written. Copying 30,000 records one by one
/// would cost a frame several milliseconds, so it packs them into two flat lists and leaves the
/// unpacking to the writer's thread.
class CaseBagSnapshot final : public SaveData {
 public:
  explicit CaseBagSnapshot(const ItemList<GimloCaseInfo>& cases);

  std::string_view ClassName() const override;
  std::unique_ptr<SaveData> Snapshot() const override;
  void ListFields(SaveFields& fields) override;

 private:
  struct PackedCase {
    int baseCost;
    int cellCount;
    EnchantStats bEnSts;
    Cell bEnGrid;
    bool hasBEn;
    bool favorite;
  };

  std::vector<PackedCase> cases_;
  /// The open cells of all the cases, one case after another.
  std::vector<uint8_t> cells_;
};

}  // namespace game
