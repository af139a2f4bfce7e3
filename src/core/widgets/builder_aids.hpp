#pragma once

#include "core/game.hpp"

namespace game {

/// Lines up all of a node's children, hidden or not, while a screen is being built. The children
/// keep their own anchors.
class ContentsLayoutAlignment : public Component {
 public:
  enum class AlignmentType { Vertical, Horizontal };

  AlignmentType alignmentType = AlignmentType::Vertical;
  /// The size of every child, and what `TestCreate` makes one with.
  Vec2 templateSize;
  Template<Node> contentsTemplate;
  int maring0 = 0;
  int margin1 = 0;
  int space = 0;

  void SetLayout();
  float GetPos(float contentsSize, int contentsIndex) const;
  float GetSize(float size, int count) const;

  /// Fills the node with a few samples, to judge the margins by, and empties it again.
  void TestCreate();
  void TestDestroy();
};

/// Gives an image's rectangle the proportions of its sprite while a screen is being built.
class ImageSetNativeSize : public Component {
 public:
  /// Whether the aid switches itself off once it has been used.
  bool autoDelete = true;

  void SetNativeSizeByWidth();
  void SetNativeSizeByHeight();

 private:
  void Match(int keptAxis);
};

}  // namespace game
