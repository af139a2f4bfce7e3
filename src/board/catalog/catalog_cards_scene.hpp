#pragma once

#include "core/game.hpp"

namespace game {

class dicSlot;

// One covered card of each catalog page.

dicSlot& BuildOreCatalogCard(Node& list);
dicSlot& BuildBlockCatalogCard(Node& list);
dicSlot& BuildHaniwaCatalogCard(Node& list);
dicSlot& BuildTotemCatalogCard(Node& list);
dicSlot& BuildEnchantCatalogCard(Node& list);
dicSlot& BuildOreGroupCatalogCard(Node& list);

}  // namespace game
