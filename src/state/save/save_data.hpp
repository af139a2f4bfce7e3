#pragma once

#include <memory>
#include <string_view>

#include "core/game.hpp"

namespace game {

class SaveFields;
struct SaveLimits;

/// The base of the ten objects that hold the whole state of a game, one file each. Their fields
/// are public and changed in place; names and order of the fields are the save format.
class SaveData {
 public:
  virtual ~SaveData() = default;

  /// Finishes an object that starts from its defaults, not from a file.
  virtual void InitSet() {}

  /// Also the name of the save file.
  virtual std::string_view ClassName() const = 0;
  /// A copy that shares nothing with this object, so another thread may read it.
  virtual std::unique_ptr<SaveData> Snapshot() const = 0;
  /// Names every saved field in order, for reading and for writing alike.
  virtual void ListFields(SaveFields& fields) = 0;
  /// Throws DataError for a loaded value that would index outside a table or a grid.
  virtual void Check(const SaveLimits&) const {}

 protected:
  SaveData() = default;
  SaveData(const SaveData&) = default;
  SaveData& operator=(const SaveData&) = default;
};

}  // namespace game
