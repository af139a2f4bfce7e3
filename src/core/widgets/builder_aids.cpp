/*
 * Computes layout while a screen is being built: one component spaces children along an axis and
 * fits the node's length to them, the other scales a node to its sprite's proportions.
 */
#include "core/widgets/builder_aids.hpp"

#include "engine/render/image.hpp"

namespace game {
namespace {

constexpr int kSampleCount = 6;

}  // namespace

void ContentsLayoutAlignment::SetLayout() {
  const bool horizontal = alignmentType == AlignmentType::Horizontal;
  const float size = horizontal ? templateSize.x : templateSize.y;
  int count = 0;
  for (Node* child : GetNode().Children()) {
    // A doomed child takes no slot, so the others close up without a gap.
    if (child->IsDoomed()) continue;
    const float along = GetPos(size, count++);
    child->SetAnchoredPosition(horizontal ? Vec2(along, 0) : Vec2(0, -along));
  }
  const float length = GetSize(size, count);
  horizontal ? GetNode().SetWidth(length) : GetNode().SetHeight(length);
}

float ContentsLayoutAlignment::GetPos(float contentsSize, int contentsIndex) const {
  // The centre of a child: with size 100, first margin 10 and space 5, the children sit at 60 and
  // 165.
  return contentsSize / 2 + maring0 + (space + contentsSize) * contentsIndex;
}

float ContentsLayoutAlignment::GetSize(float size, int count) const {
  return count * size + maring0 + margin1 + space * (count - 1);
}

void ContentsLayoutAlignment::TestCreate() {
  for (int i = 0; i < kSampleCount; ++i) Instantiate(contentsTemplate, GetNode()).SetActive(true);
  SetLayout();
}

void ContentsLayoutAlignment::TestDestroy() { GetNode().DestroyChildren(); }

void ImageSetNativeSize::SetNativeSizeByWidth() { Match(0); }
void ImageSetNativeSize::SetNativeSizeByHeight() { Match(1); }

void ImageSetNativeSize::Match(int keptAxis) {
  const Vec2 native = GetNode().Require<Image>().GetSprite().Size();
  // Scales both axes by one factor, so the kept axis stays as it is: a 200 by 100 sprite on a node
  // 50 wide gives 50 by 25. A native side of 0 would divide by 0, so the size is then left alone.
  if (native[keptAxis] > 0)
    GetNode().SetSize(native * (GetNode().Size()[keptAxis] / native[keptAxis]));
  if (autoDelete) SetEnabled(false);
}

}  // namespace game
