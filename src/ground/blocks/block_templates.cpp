/*
 * Returns a default-constructed block table without assigning any builder to it.
 */
#include "ground/blocks/block_templates.hpp"

namespace game {

BlockTemplates MakeBlockTemplates() {
  BlockTemplates templates;
  return templates;
}

}  // namespace game
