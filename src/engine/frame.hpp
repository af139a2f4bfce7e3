#pragma once

#include <functional>

namespace engine {

/// Runs one frame of the game. A host that shows the frame passes `draw`, which is called when the
/// scene has settled and before the routines that wait for the end of the frame.
void RunFrame(float realSeconds, const std::function<void()>& draw = nullptr);

/// The two halves of `RunFrame`, for a host that runs a frame's update where the scene was built
/// and shows it on the thread that draws.
void UpdateFrame(float realSeconds);
void DrawFrame(const std::function<void()>& draw);

}  // namespace engine
