#pragma once

#include <string>

#include "core/kit/text.hpp"

namespace engine {
class ParticleEmitter;
}

// The builders of the stage events' parts. `screen` is the safe area of the events' canvas.
namespace game {

class CustomButton;
struct FieldControls;
class gameClearWindow;
class PlayerManager;
class reachDeepTimer;
class ruinRewardRoomAnim;
class skyFallAnim;
class StageDecoManager;

gameClearWindow& BuildEnding(Node& screen, Node& world);
reachDeepTimer& BuildRaceResult(Node& screen);
skyFallAnim& BuildSkyFall(Node& world, PlayerManager& player, const StageDecoManager& deco);
ruinRewardRoomAnim& BuildRewardWindow(Node& screen);
void BuildCurseSkull(Node& world);
/// What stands at the bottom of the normal ground, and in the ruin's reward room.
Node& BuildGoalDecor(Node& world);
Node& BuildRewardRoomDecor(Node& world);

/// What the events' windows have in common.
namespace event_kit {

LocString Say(std::string entry);
/// A heading on a ribbon `width` wide, whose middle is `y` below the top of `parent`.
Label& Ribbon(Node& parent, LocString heading, float y, float width, float scale);
/// Slowly turning rays of light, to go behind a picture.
Node& Rays(Node& parent, const kit::Place& place, Color color);
/// Shoots confetti from both bottom corners of `parent` when played.
ParticleEmitter& Poppers(Node& parent);
/// Rains confetti from above `parent` while it plays.
ParticleEmitter& ConfettiRain(Node& parent);
/// The two buttons at the bottom of the screen. `FoldAway` puts them at rest.
CustomButton& CloseButton(Node& parent, LocString caption);
kit::Place SharePlace();
Node& FoldAway(Node& button);
/// The game's icon and name along the bottom of a shared picture.
void Signature(Node& picture);

}  // namespace event_kit
}  // namespace game
