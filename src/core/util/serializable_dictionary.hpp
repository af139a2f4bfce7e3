#pragma once

#include <map>
#include <vector>

namespace game {

/// A dictionary that can be stored as two parallel lists.
template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
 public:
  /// Meaningful only between the two calls below and the storing or restoring itself.
  std::vector<TKey> keys;
  std::vector<TValue> values;

  void BeforeStore() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  /// Of a key that is listed twice, the later value stays. Throws when a value is missing.
  void AfterRestore() {
    this->clear();
    for (size_t i = 0; i < keys.size(); ++i) this->insert_or_assign(keys[i], values.at(i));
  }
};

}  // namespace game
