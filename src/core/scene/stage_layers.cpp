/*
 * Makes the stage's basic parent nodes and its canvases, each sorted by the number of its `Layer`.
 */
#include "core/scene/stage_layers.hpp"

#include "core/widgets/safe_area_panel.hpp"
#include "engine/render/canvas.hpp"

namespace game {

Node& AddCanvas(Node& root, std::string name, Layer layer) {
  return Canvas::Create(root, std::move(name), CanvasMode::Overlay, static_cast<int>(layer));
}

Node& AddSafeArea(Node& canvas) {
  Node& node = canvas.AddChild("safe_area").Fill();
  node.Add<SafeAreaPanel>();
  return node;
}

// Members are initialised in the order they are declared, so `root` must stay first: the others
// are built under it.
StageLayers::StageLayers(Node& sceneRoot)
    : root(sceneRoot),
      managers(root.AddChild("managers")),
      world(root.AddChild("world")),
      hud(AddSafeArea(AddCanvas(root, "hud", Layer::Hud))) {}

}  // namespace game
