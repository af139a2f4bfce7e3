#pragma once

#include <array>

#include "core/scene/scene_entity.hpp"
#include "ground/grid/ground_manager.hpp"
#include "state/ground/block_type.hpp"
#include "state/ground/ground_array.hpp"

namespace game {

class GroundBlockBase;

/// The builder of each `BlockType`; that of `Empty` stays empty.
using BlockTemplates = std::array<Template<GroundBlockBase>, kBlockTypeCount>;

/// Makes the block objects of loaded rows and finds them by cell.
class GroundBlocks : public SceneEntity<GroundBlocks> {
 public:
  BlockTemplates templates;
  Ref<Node> parent;

  /// Held for the loaded layers.
  GroundBands<Ref<GroundBlockBase>, GroundManager::LOADGROUND_THICKNESS> blocks;

  /// Null for a cell that is empty, not loaded or outside the field.
  static GroundBlockBase* BlockAt(Cell pos);
  /// Null also when the block there is no T.
  template <class T>
  static T* BlockAt(Cell pos) {
    return dynamic_cast<T*>(BlockAt(pos));
  }
  /// The saved cell of the current ground; `pos` must lie in the field.
  static Cell& InfoAt(Cell pos);

  /// Makes the blocks of the rows from `startYPos` down to `endYPos`.
  void CreateBlocks(int startYPos, int endYPos);
  /// Makes the block of one saved cell, which must have none yet.
  void CreateBlock(Cell pos);
  /// Drops the objects and leaves the save alone.
  void DestroyAllBlocks();
};

}  // namespace game
