#pragma once

#include <vector>

namespace engine {

/// A designer's curve: straight lines between keys in ascending time, level beyond both ends.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
  };

  std::vector<Key> keys;

  /// 0 for a curve without keys.
  float Evaluate(float time) const;
};

}  // namespace engine
