#pragma once

namespace game {

/// Puts a varied stock of every listed kind of item into the bag and unlocks their shelves.
void StockBagWithSamples();

}  // namespace game
