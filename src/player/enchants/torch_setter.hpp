#pragma once

#include "ground/props/torch_creator.hpp"
#include "player/player_manager.hpp"

namespace game {

/// Gives the effect `Base` a chance to set a torch where the player stands, and its blessing a
/// chance to set a second.
template <class Base>
class TorchSetter : public Base {
 protected:
  void RollForTorch() const {
    if (!this->Roll()) return;
    const auto setTorch = [] { torchCreator::SetTorch(PlayerManager::Entity().playerPos); };
    setTorch();
    this->ShowEnchantText(true, true);
    this->TryBlessTrigger(setTorch);
  }
};

}  // namespace game
