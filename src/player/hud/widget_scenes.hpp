#pragma once

#include <string>

#include "core/game.hpp"

// The builders of the HUD's parts. `uis` is the parent of the in-ground widgets and `player` the
// node that moves with the player.

namespace game {

class currentEquipDisplay;
class groundBagUI;
class groundBatteryUI;
class groundCoinUI;
class groundDepthMeterUI;
class groundGhostSwapUI;
class playerGetDigResult;

groundBagUI& BuildBag(Node& uis);
/// Goes behind everything else on the canvas.
void BuildPickUpFlash(Node& canvas);
groundBatteryUI& BuildBattery(Node& uis, Node& player);
groundCoinUI& BuildCoins(Node& uis);
void BuildKeys(Node& uis);
groundDepthMeterUI& BuildDepthMeter(Node& uis);
void BuildSealBalls(Node& uis);
void BuildCurseMeter(Node& uis, Node& player);
void BuildAltarCounter(Node& uis);
groundGhostSwapUI& BuildGhostSwap(Node& uis);
currentEquipDisplay& BuildEquipDisplay(Node& hud);
void BuildEnchantNames(Node& player);
playerGetDigResult& BuildDigResult(Node& player);
void BuildShortDisplays(Node& player);

/// An outlined text in the world, in front of all else there; `size` is in pixels.
Label& AddWorldText(Node& parent, std::string name, float size, Color color = kWhite);

}  // namespace game
