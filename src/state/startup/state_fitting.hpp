#pragma once

#include "state/startup/run_bag.hpp"

namespace game {

// What start-up does to a state that an older version wrote, or that a cut-off run left behind.

/// Grows the saved lists to the tables, mends the presets, puts the equipment back on and runs the
/// one-time update step.
void FitLoadedState();

/// Writes the saved bag's temp fields.
void SetTempBag(RunBag bag);
/// Reads and clears them.
RunBag TakeTempBag();
void CreditRunBag(const RunBag& bag);

/// Applies the stored curse, and returns to the bag a gimlo left on the smith and as much of the
/// ore beyond the cap as fits now.
void ReturnLeftovers();

}  // namespace game
