#pragma once

#include "engine/base/color.hpp"
#include "engine/base/event.hpp"
#include "engine/base/math.hpp"
#include "engine/base/ref.hpp"
#include "engine/scene/creation.hpp"
#include "engine/scene/node.hpp"

// The engine's graphics and controls, for headers that only hold handles to them.
namespace engine {
class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class Label;
class SpriteRenderer;
}  // namespace engine

namespace game {
using namespace engine;
}
