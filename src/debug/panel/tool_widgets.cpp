/*
 * Builds the overlay canvas and plain button for tools; the button and its image share one node,
 * and the text is a child of it.
 */
#include "debug/panel/tool_widgets.hpp"

#include "core/scene/stage_layers.hpp"
#include "engine/gui/gui.hpp"
#include "engine/render/image.hpp"

namespace game {

Node& ToolCanvas(Node& tool) { return AddSafeArea(AddCanvas(tool, "canvas", Layer::Developer)); }

Button& ToolButton(Node& parent, std::string name, const kit::Place& place, std::string text) {
  Node& node = kit::Box(parent, std::move(name), place);
  auto& button = node.Add<Button>();
  button.pressedGraphic = node.Add<Image>(Sprite(), kGuiButton.background);
  kit::Text(node, "text", kit::Fill(8), std::move(text), kit::kBody.Size(34).Tint(kWhite));
  return button;
}

}  // namespace game
