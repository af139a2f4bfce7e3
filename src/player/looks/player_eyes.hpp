#pragma once

#include <array>
#include <vector>

#include "core/game.hpp"
#include "engine/tween/tween.hpp"

namespace game {

/// The player's expressions: hearts for energy, sparkles for an ore, crosses for an overfull bag.
class playerEyes : public Component {
 public:
  enum class EyeStats { Normal, Love, Kira, Batu };

  /// The eyes that the surface's heart makes grow in.
  std::vector<Ref<Node>> eyeObs;
  /// By `EyeStats`: the nodes of that expression on every figure.
  std::array<std::vector<Ref<Node>>, 4> eyeStatsObjsList;

  /// Of the expressions that are on, the last in `EyeStats` is the one seen.
  void SetStatsObjsActive(EyeStats stats, bool active);
  void ActivateEyes();

  void OnFirstFrame() override;

 private:
  void ShowForAWhile(EyeStats stats, Tween& timer);

  std::array<bool, 4> wanted_{true, false, false, false};
  Tween loveEyeTween_;
  Tween kiraEyeTween_;
};

}  // namespace game
