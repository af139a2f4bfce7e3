#pragma once

#include <functional>

namespace engine {

/// Runs one frame of the game. A host that shows the frame passes `draw`, which is called when the
/// scene has settled and before the routines that wait for the end of the frame.
void RunFrame(float realSeconds, const std::function<void()>& draw = nullptr);

}  // namespace engine
