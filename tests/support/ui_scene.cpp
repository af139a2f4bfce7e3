/*
 * Builds bare nodes for tests of the UI. A pad has no press handler of its own, so a test adds
 * one, such as PressLog, to the node returned.
 */
#include "support/ui_scene.hpp"

#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

Node& AddTestCanvas(int sortingOrder) {
  return Canvas::Create(Scene::Root(), "canvas", CanvasMode::Overlay, sortingOrder);
}

Node& AddPad(Node& parent, std::string name, Vec2 size, Vec2 position) {
  Node& pad = parent.AddChild(std::move(name)).SetSize(size).SetAnchoredPosition(position);
  pad.Add<Image>().SetColor(kClear);
  return pad;
}

}  // namespace engine
