/*
 * Runs one GUI pass in each late update, on an overlay canvas that is made when first needed.
 */
#include "engine/gui/gui_component.hpp"

#include "engine/base/log.hpp"
#include "engine/render/canvas.hpp"
#include "engine/scene/node.hpp"

namespace engine {

void GuiComponent::OnLateUpdate() {
  if (!canvas_) canvas_ = Canvas::Create(GetNode(), "gui", CanvasMode::Overlay, guiOrder);
  gui_.BeginPass(*canvas_);
  Guarded([this] { OnGui(gui_); });
  gui_.EndPass();
}

}  // namespace engine
