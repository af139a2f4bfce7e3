/*
 * Assembles two overlay canvases, one with a coloured curtain and title, the other with a clear
 * image across the screen. Each canvas's root node gets the component that drives it, with its
 * references filled in before the builder returns it. Both canvases start disabled, so nothing
 * appears until one is enabled.
 */
#include "core/motion/motion_scene.hpp"

#include "core/motion/fade_canvas.hpp"
#include "core/motion/screen_cover.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game {
namespace {

constexpr Color kCurtainColor = Color::Hex(0x150e12);
constexpr Color kTitleColor = Color::Hex(0xfbf0d9);

Canvas& AddDisabledOverlay(Node& parent, std::string name, int sortingOrder) {
  Canvas& canvas =
      Canvas::Create(parent, std::move(name), CanvasMode::Overlay, sortingOrder).Require<Canvas>();
  canvas.SetEnabled(false);
  return canvas;
}

}  // namespace

FadeCanvas& BuildFadeCanvas(Node& parent, int sortingOrder) {
  Canvas& canvas = AddDisabledOverlay(parent, "fade", sortingOrder);
  Node& root = canvas.GetNode();
  FadeCanvas& fade = root.Add<FadeCanvas>();
  fade.canvas = canvas;

  Node& curtain = root.AddChild("curtain").Fill();
  curtain.Add<Image>().SetColor(kCurtainColor);
  fade.canvasGroup = curtain.Add<CanvasGroup>(0.f);

  // The title is a child of the curtain, the node that carries the group, so one group governs
  // both.
  Label& title = curtain.AddChild("title").SetSize({920, 480}).Add<Label>();
  title.SetAutoSize(44, 76).SetWrap(true).SetColor(kTitleColor);
  fade.text = title;
  return fade;
}

ScreenCover& BuildScreenCover(Node& parent, int sortingOrder) {
  Canvas& canvas = AddDisabledOverlay(parent, "screenCover", sortingOrder);
  Node& root = canvas.GetNode();
  ScreenCover& cover = root.Add<ScreenCover>();
  cover.canvas = canvas;
  // A clear image draws nothing, yet it gives input something to land on across the whole canvas.
  root.AddChild("cover").Fill().Add<Image>().SetColor(kClear);
  return cover;
}

}  // namespace game
