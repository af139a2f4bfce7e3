/*
 * Builds the nodes of start-up in order: the game manager, the presets, then the error log. The
 * log consists of a transparent image that catches taps and a label that starts out disabled, and
 * getWarning on the label's node connects the two.
 */
#include "state/startup/startup_scene.hpp"

#include "core/kit/text.hpp"
#include "core/scene/stage_layers.hpp"
#include "engine/render/image.hpp"
#include "state/inventory/myset_manager.hpp"
#include "state/startup/get_warning.hpp"

namespace game {
namespace {

void BuildErrorLog(Node& root) {
  Node& area = AddSafeArea(AddCanvas(root, "diagnostics", Layer::Developer));

  // Small enough to lie in the margin that every screen leaves free.
  Node& tapArea = kit::Box(area, "opener", kit::TopLeft(0, 0, 28, 28));
  Image& catcher = tapArea.Add<Image>();
  catcher.SetColor(kClear);
  catcher.raycastTarget = true;

  Label& label = kit::Text(area, "log", kit::Fill(30), std::string(),
                           kit::kOutlined.Size(28).Align(TextAlign::TopLeft).Wrapped());
  // Messages and stack traces are shown as they are, so that angle brackets in them are not taken
  // for markup.
  label.SetRichText(false);
  label.SetEnabled(false);

  auto& log = label.GetNode().Add<getWarning>();
  log.text = label;
  log.activeOb = tapArea;
}

}  // namespace

GameManager& BuildStartup(Node& root) {
  auto& manager = root.AddChild("gameManager").Add<GameManager>();
  root.AddChild("mysetManager").Add<MysetManager>();
  BuildErrorLog(root);
  return manager;
}

}  // namespace game
