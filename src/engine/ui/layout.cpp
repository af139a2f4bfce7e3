/*
 * Sizes and places the children of a node from the inside out. Late in the frame the outermost
 * layout or fitter starts a recursive refresh: children get the sizes their parent decides and
 * refresh their own contents, then the node fits itself to them and places them. Placing is
 * skipped while the recorded sizes match the present ones, so a setter that alters positions but
 * no size has to empty that record.
 */
#include "engine/ui/layout.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/label.hpp"

namespace engine {
namespace {

/// The first component of the node that `as` turns into a T.
template <class T>
T* FirstOn(const Node& node, T* (Component::*as)()) {
  for (const auto& component : node.Components()) {
    if (T* match = (component.get()->*as)()) return match;
  }
  return nullptr;
}

template <class T>
T* EnabledOn(const Node& node, T* (Component::*as)()) {
  T* component = FirstOn(node, as);
  return component && component->IsEnabled() ? component : nullptr;
}

Layout* LayoutOf(const Node& node) { return EnabledOn(node, &Component::AsLayout); }
SizeFitter* FitterOf(const Node& node) { return EnabledOn(node, &Component::AsSizeFitter); }

/// A node inside a layout is refreshed by that layout, before it is measured.
void RefreshIfOutermost(Node& node) {
  if (!node.Parent() || !LayoutOf(*node.Parent())) RefreshLayout(node);
}

}  // namespace

void RefreshLayout(Node& node) {
  Layout* layout = LayoutOf(node);
  const auto items = layout ? layout->Items() : std::vector<Node*>();
  // Sizes go down first: a stretched label needs its new width before its fitter can work out the
  // height for it.
  if (layout) layout->Resize(items);
  for (Node* item : items) RefreshLayout(*item);
  // The children have been refreshed by now, and the node must be fitted before placing, which
  // reads its room.
  if (SizeFitter* fitter = FitterOf(node)) fitter->Fit();
  if (layout) layout->ArrangeIfChanged(items);
}

Layout& Layout::SetPadding(Padding amount) {
  padding = amount;
  // Only sizes are compared later, so without this the new padding would wait for a size to
  // change.
  placedSizes_.clear();
  return *this;
}

Layout& Layout::SetAlign(Vec2 fractions) {
  align = fractions;
  placedSizes_.clear();
  return *this;
}

void Layout::OnLateUpdate() { RefreshIfOutermost(GetNode()); }

Rect Layout::Room() const {
  const Rect whole = GetNode().LocalRect();
  return {whole.min + Vec2(padding.left, padding.bottom),
          whole.max - Vec2(padding.right, padding.top)};
}

void Layout::Place(Node& item, Rect box) {
  // With the anchor on one point, the position is that of the pivot: a box at (10, 20) of size
  // (100, 40) with a centred pivot gives (60, 40).
  item.SetAnchor({0, 1}).SetExtraSize(box.Size()).SetPosition(box.min + box.Size() * item.Pivot());
}

std::vector<Node*> Layout::Items() const {
  std::vector<Node*> items;
  for (Node* child : GetNode().Children()) {
    if (child->IsActive() && !child->IsDoomed()) items.push_back(child);
  }
  return items;
}

void Layout::ArrangeIfChanged(const std::vector<Node*>& items) {
  // Placing them every frame would undo a shake or a slide of one of the children.
  bool same = placedSizes_.size() == items.size() + 1 && placedSizes_[0] == GetNode().Size();
  // Entry 0 is the node itself, so child i is at i + 1. An emptied record never has the right
  // length and forces a placing.
  for (size_t i = 0; same && i < items.size(); ++i) same = placedSizes_[i + 1] == items[i]->Size();
  if (same) return;
  placedSizes_.assign({GetNode().Size()});
  for (const Node* item : items) placedSizes_.push_back(item->Size());

  const Rect room = Room();
  const Vec2 size = Measure(items);
  const Vec2 corner = room.min + (room.Size() - size) * align;
  Arrange(items, {corner, corner + size});
}

Vec2 LinearLayout::Measure(const std::vector<Node*>& items) const {
  const int along = IndexOf(axis);
  const int across = 1 - along;
  Vec2 size{};
  for (const Node* item : items) {
    size[along] += item->Size()[along] + (item == items.front() ? 0 : spacing);
    size[across] = std::max(size[across], item->Size()[across]);
  }
  return size;
}

void LinearLayout::Arrange(const std::vector<Node*>& items, Rect block) {
  float travelled = 0;
  for (Node* item : items) {
    const Vec2 size = item->Size();
    Vec2 corner = block.min + (block.Size() - size) * align;
    if (axis == Axis::Horizontal) {
      corner.x = block.min.x + travelled;
    } else {
      // Up is positive, so a column runs down from the top: with the top at 100, a gap of 5 and
      // heights 30 and 20, the corners lie at 70 and 45.
      corner.y = block.max.y - travelled - size.y;
    }
    Place(*item, {corner, corner + size});
    travelled += size[IndexOf(axis)] + spacing;
  }
}

void LinearLayout::Resize(const std::vector<Node*>& items) {
  if (!stretchAcross) return;
  const Vec2 room = Room().Size();
  for (Node* item : items)
    axis == Axis::Vertical ? item->SetWidth(room.x) : item->SetHeight(room.y);
}

Vec2 GridLayout::Measure(const std::vector<Node*>& items) const {
  if (items.empty() || columns < 1) return {};
  // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  return (cellSize + spacing) * Vec2(columns, rows) - spacing;
}

void GridLayout::Arrange(const std::vector<Node*>& items, Rect block) {
  if (columns < 1) return;
  const Vec2 first(block.min.x, block.max.y - cellSize.y);
  for (int i = 0; i < std::ssize(items); ++i) {
    const Vec2 corner = first + (cellSize + spacing) * Vec2(i % columns, -(i / columns));
    Place(*items[i], {corner, corner + cellSize});
  }
}

void GridLayout::Resize(const std::vector<Node*>& items) {
  for (Node* item : items) item->SetSize(cellSize);
}

void SizeFitter::OnLateUpdate() {
  // An enabled layout on this node starts the refresh itself, and that fits the node too.
  if (!LayoutOf(GetNode())) RefreshIfOutermost(GetNode());
}

void SizeFitter::Fit() {
  Node& node = GetNode();
  Vec2 size = node.Size();
  // Unlike the refresh, this also measures a layout that is disabled.
  if (const Layout* layout = FirstOn(node, &Component::AsLayout)) {
    size = layout->PreferredSize();
  } else if (const auto* label = node.Get<Label>()) {
    size = fitWidth ? label->PreferredSize() : Vec2(size.x, label->PreferredHeight(size.x));
  }
  if (fitWidth) node.SetWidth(size.x);
  if (fitHeight) node.SetHeight(size.y);
}

}  // namespace engine
