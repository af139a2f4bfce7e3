#pragma once

namespace engine {

/// The keys that mean something to the engine.
enum class Key { Up, Right, Down, Left, Enter, Escape, Backspace, Delete, Home, End };

}  // namespace engine
