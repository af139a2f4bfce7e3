/*
 * Converts directions into cell steps, with y pointing up, and into angles in degrees, and finds
 * opposites.
 */
#include "core/util/direction.hpp"

namespace game {

Cell DirectionExt::ToV2Int(Direction dir) {
  switch (dir) {
    case Direction::Up:
      return {0, 1};
    case Direction::Right:
      return {1, 0};
    case Direction::Down:
      return {0, -1};
    case Direction::Left:
      return {-1, 0};
  }
  // Only a value outside the enum gets here, and it yields no step.
  return {0, 0};
}

// Down is zero and the angle grows counter-clockwise, which suits a picture that points down at
// rest.
float DirectionExt::ToRot(Direction dir) {
  switch (dir) {
    case Direction::Up:
      return 180;
    case Direction::Right:
      return 90;
    case Direction::Down:
      return 0;
    case Direction::Left:
      return 270;
  }
  return 0;
}

// Reversing twice gives the same direction again, and the steps of a direction and its reverse add
// up to zero.
Direction DirectionExt::Reverse(Direction dir) {
  switch (dir) {
    case Direction::Up:
      return Direction::Down;
    case Direction::Right:
      return Direction::Left;
    case Direction::Down:
      return Direction::Up;
    case Direction::Left:
      return Direction::Right;
  }
  return Direction::Up;
}

// Each step is the sum of two straight ones: Up (0,1) and Right (1,0) make (1,1).
Cell DirectionDiagonalExt::ToV2Int(DirectionDiagonal dir) {
  switch (dir) {
    case DirectionDiagonal::UpRight:
      return {1, 1};
    case DirectionDiagonal::DownRight:
      return {1, -1};
    case DirectionDiagonal::DownLeft:
      return {-1, -1};
    case DirectionDiagonal::UpLeft:
      return {-1, 1};
  }
  return {0, 0};
}

}  // namespace game
