/*
 * Restoring rebuilds the dictionary from its parallel lists: key 1 ends with 'c', its later value,
 * and the earlier entry for 9 is gone.
 */
#include "core/util/serializable_dictionary.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SerializableDictionaryTest, RestoringKeepsTheLaterOfTwoEqualKeysAndNothingOlder) {
  SerializableDictionary<int, char> dictionary;
  dictionary[9] = 'z';
  dictionary.keys = {1, 2, 1};
  dictionary.values = {'a', 'b', 'c'};
  dictionary.AfterRestore();
  dictionary.BeforeStore();
  EXPECT_EQ(dictionary.keys, std::vector({1, 2}));
  EXPECT_EQ(dictionary.values, std::vector({'c', 'b'}));
}

}  // namespace
}  // namespace game
