/*
 * Finds nodes by a path of names and tells whether a finger could press them. Each lookup goes
 * through Follow, which starts at the root and narrows a set of nodes step by step, while a filter
 * decides which branches are entered. NodesAt widens the search in stages: the canvases, then the
 * active nodes that are not hidden, then the whole scene. ChooseNode settles on one result, and
 * ReachOf tries points on it against the pointer's own hit test.
 */
#include "support/node_query.hpp"

#include <unordered_set>

#include "engine/render/canvas.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {
namespace {

constexpr float kInvisibleAlpha = 0.01f;

using NodeFilter = std::function<bool(const Node&)>;

/// Why this very node hides itself and all below it.
const char* OwnHiding(const Node& node) {
  if (!node.IsActive()) return "is not active";
  if (node.Scale().x == 0 || node.Scale().y == 0) return "is scaled to nothing";
  if (const auto* canvas = node.Get<Canvas>(); canvas && !canvas->IsEnabled()) {
    return "has its canvas disabled";
  }
  const auto* group = node.Get<CanvasGroup>();
  if (group && group->IsEnabled() && group->Alpha() < kInvisibleAlpha) return "is faded out";
  return nullptr;
}

/// Lets a walk into the canvases and down to them, and keeps it out of the vast world.
NodeFilter CanvasesOnly() {
  std::unordered_set<const Node*> ways;
  for (const Canvas* canvas : Canvas::Active()) {
    // Ancestors of a canvas may lie on no canvas themselves, so they are noted as ways down; a
    // branch that leads to no active canvas is cut off at its top.
    for (const Node* node = &canvas->GetNode(); node; node = node->Parent()) ways.insert(node);
  }
  return [ways = std::move(ways)](const Node& node) {
    return node.IsActive() && (ways.contains(&node) || Canvas::Of(node)) && !OwnHiding(node);
  };
}

void CollectNamed(const Node& parent, std::string_view name, const NodeFilter& enter,
                  std::vector<Node*>& found) {
  for (Node* child : parent.Children()) {
    // A node that the filter refuses takes its whole subtree with it.
    if (child->IsDoomed() || !enter(*child)) continue;
    if (child->Name() == name) found.push_back(child);
    // Goes on below a match too, so nested nodes of one name are all found, the outer before the
    // inner.
    CollectNamed(*child, name, enter, found);
  }
}

std::vector<Node*> FollowStep(const std::vector<Node*>& from, std::string_view step,
                              const NodeFilter& enter) {
  const size_t bracket = step.find('[');
  std::vector<Node*> found;
  const Node* searched = nullptr;
  for (const Node* node : from) {
    // Parents come before their descendants in `from`, so a node inside the last one searched has
    // been covered already. Searching it again would list its matches twice.
    if (searched && node->IsWithin(*searched)) continue;
    searched = node;
    CollectNamed(*node, step.substr(0, bracket), enter, found);
  }
  if (bracket == std::string_view::npos) return found;

  // Hidden nodes are dropped before counting, whatever the filter let in, so an index counts what
  // is shown. An index past the end gives no nodes.
  std::erase_if(found, [](const Node* node) { return WhyHidden(*node).has_value(); });
  const size_t index = std::stoul(std::string(step.substr(bracket + 1)));
  if (index >= found.size()) return {};
  return {found[index]};
}

std::vector<Node*> Follow(std::string_view path, const NodeFilter& enter) {
  std::vector<Node*> nodes{&Scene::Root()};
  while (!path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    nodes = FollowStep(nodes, step, enter);
    // The last step has no slash after it, hence the min: "a/b" loses two characters, then one. An
    // empty path leaves the root itself.
    path.remove_prefix(std::min(path.size(), step.size() + 1));
  }
  return nodes;
}

int Depth(const Node* node) { return node ? 1 + Depth(node->Parent()) : 0; }

/// A hit on the button around a caption counts as a hit on the caption.
bool Presses(Node* hit, const Node& node) {
  if (!hit) return false;
  if (hit->IsWithin(node)) return true;
  for (const auto kind : {PointerEventKind::Down, PointerEventKind::Click}) {
    const Node* handler = Pointer::HandlerOf(hit, kind);
    // The hit node must also be an ancestor of the wanted one. A sibling lying over a caption does
    // not count, even when the same button handles both.
    if (handler && node.IsWithin(*handler) && node.IsWithin(*hit)) return true;
  }
  return false;
}

void Describe(Node& node, int depth, const NodeFilter& enter, std::string& out) {
  const auto* label = node.Get<Label>();
  const bool pressable = Pointer::HandlerOf(&node, PointerEventKind::Down) == &node ||
                         Pointer::HandlerOf(&node, PointerEventKind::Click) == &node;
  std::string below;
  for (Node* child : node.Children()) {
    if (enter(*child)) Describe(*child, depth + 1, enter, below);
  }
  // The children are described first, because a node with nothing to show itself is still listed
  // when something below it is.
  if (below.empty() && !((label || pressable) && IsInView(node))) return;

  out += std::string(depth, ' ') + node.Name();
  if (pressable) out += " (press)";
  if (label) out += fmt::format(" {:?}", label->PlainText());
  out += '\n' + below;
}

}  // namespace

std::optional<std::string> WhyHidden(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    if (const char* reason = OwnHiding(*above)) return above->Path() + " " + reason;
  }
  return std::nullopt;
}

Rect VisibleRect(const Node& node) {
  Rect rect = Screen::RectOf(node).Intersection(Screen::Bounds());
  for (const Node* above = &node; above; above = above->Parent()) {
    const auto* mask = above->Get<RectMask>();
    if (mask && mask->IsEnabled()) rect = rect.Intersection(Screen::RectOf(*above));
    // A canvas with an order of its own is not cut by masks further up. A mask on the canvas node
    // itself still counts, as it is applied before the loop ends.
    if (const auto* canvas = above->Get<Canvas>(); canvas && canvas->HasOwnOrder()) break;
  }
  return rect;
}

bool IsInView(const Node& node) {
  if (WhyHidden(node)) return false;
  const Rect rect = VisibleRect(node);
  // A node without an area always has an empty visible part, so it is judged by whether its limits
  // are still in order after the cuts.
  if (!Screen::RectOf(node).IsEmpty()) return !rect.IsEmpty();
  return rect.min.x <= rect.max.x && rect.min.y <= rect.max.y;
}

std::vector<Node*> CanvasNodesAt(std::string_view path) { return Follow(path, CanvasesOnly()); }

std::vector<Node*> UnhiddenNodesAt(std::string_view path) {
  const auto onCanvases = CanvasNodesAt(path);
  if (!onCanvases.empty()) return onCanvases;
  // This filter looks at activity alone, so nodes hidden by scale, canvas or fading are weeded out
  // afterwards.
  auto anywhere = Follow(path, &Node::IsActive);
  std::erase_if(anywhere, [](const Node* node) { return WhyHidden(*node).has_value(); });
  return anywhere;
}

std::vector<Node*> NodesAt(std::string_view path) {
  const auto unhidden = UnhiddenNodesAt(path);
  return unhidden.empty() ? Follow(path, [](const Node&) { return true; }) : unhidden;
}

Node& ChooseNode(const std::vector<Node*>& nodes, std::string_view path) {
  if (nodes.empty()) throw DriverError(fmt::format("Nothing is at \"{}\"", path));
  Node* nearest = std::ranges::min(nodes, {}, Depth);
  for (const Node* other : nodes) {
    // Deeper matches never make a path ambiguous: depths 4 and 6 give the first, while 4 and 4
    // throw.
    if (other == nearest || Depth(other) != Depth(nearest)) continue;
    throw DriverError(fmt::format("\"{}\" could be {} or {}: name a parent, or add an [index]",
                                  path, nearest->Path(), other->Path()));
  }
  return *nearest;
}

FingerReach ReachOf(const Node& node) {
  if (const auto reason = WhyHidden(node)) return {.obstacle = "is hidden: " + *reason};
  if (!IsInView(node)) return {.obstacle = "is off the screen or scrolled out of view"};

  const Rect rect = VisibleRect(node);
  // The centre is tried first, then points towards the sides and two corners, so a partly covered
  // node can still be pressed. The shares are of the visible part: from 100 with a width of 200, a
  // share of 0.2 is at 140.
  for (const Vec2& share : {Vec2(0.5f, 0.5f), Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f), Vec2(0.5f, 0.2f),
                            Vec2(0.5f, 0.8f), Vec2(0.03f, 0.03f), Vec2(0.97f, 0.97f)}) {
    const Vec2 point = rect.min + rect.Size() * share;
    if (Presses(Pointer::HitAt(point), node)) return {.point = point};
  }
  const Node* hit = Pointer::HitAt(rect.Centre());
  if (!hit) return {.obstacle = "catches no touches"};
  if (node.IsWithin(*hit)) return {.obstacle = "lets touches through to " + hit->Path()};
  return {.obstacle = "is covered by, or lets touches through to, " + hit->Path()};
}

std::string DescribeScreen() {
  std::string out;
  Describe(Scene::Root(), 0, CanvasesOnly(), out);
  return out;
}

}  // namespace engine
