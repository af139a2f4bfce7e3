#pragma once

#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

enum class CanvasMode {
  /// Covers the screen, in front of the world and of every other kind of canvas.
  Overlay,
  /// Covers the screen, among the world's graphics by its sorting order.
  Camera,
  /// Lies in the world: scale its node by 1/128 for its pixels to match the sprites'.
  World,
};

/// Draws the graphics at and below its node in hierarchy order. An outermost overlay or camera
/// canvas keeps its node fitted to the screen, so world positions below it are screen positions;
/// give it no transformed parent. A nested canvas shares the outermost one's mode. A disabled
/// canvas neither draws nor catches pointers, while its nodes stay active.
class Canvas final : public Component {
 public:
  /// An outermost canvas.
  explicit Canvas(CanvasMode mode, int sortingOrder = 0);
  /// A nested canvas, drawn in its place in the hierarchy until it gets a sorting order.
  Canvas() = default;

  /// A new node with an outermost canvas, already at the size of the screen, which a canvas added
  /// by hand only gets at its creation call.
  static Node& Create(Node& parent, std::string name, CanvasMode mode, int sortingOrder = 0);

  /// The nearest canvas at or above the node, enabled or not; null in the world.
  static Canvas* Of(const Node& node);
  /// Every enabled canvas on an active node, in the order they were enabled.
  static const std::vector<Canvas*>& Active();

  const Canvas& Outermost() const;
  CanvasMode Mode() const { return Outermost().mode_; }
  /// From the space that the world positions of its nodes are in.
  Affine SceneToScreen() const;

  /// For a nested canvas without an order of its own, that of the canvas above it.
  int SortingOrder() const;
  bool HasOwnOrder() const { return hasOwnOrder_; }
  /// A nested canvas with its own order also escapes the masks above it.
  Canvas& SetSortingOrder(int order);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Screen;

  Canvas* Above() const;
  void FitToScreen();

  CanvasMode mode_ = CanvasMode::Overlay;
  int sortingOrder_ = 0;
  bool hasOwnOrder_ = false;
};

/// Fades, and lets pointers through, everything at and below its node. Disabled, it does nothing.
class CanvasGroup final : public Component {
 public:
  explicit CanvasGroup(float startAlpha = 1) : alpha_(startAlpha) {}

  float Alpha() const { return alpha_; }
  CanvasGroup& SetAlpha(float alpha);
  /// False makes the controls below ignore pointers, which still hit them.
  bool interactable = true;
  /// False lets pointers pass through.
  bool blocksRaycasts = true;

 private:
  float alpha_;
};

/// Cuts the graphics below its node, and their hit areas, to the node's upright bounds.
class RectMask final : public Component {};

}  // namespace engine
