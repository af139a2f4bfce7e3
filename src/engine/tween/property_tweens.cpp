/*
 * Animates whatever can be read and written as up to four numbers. The public functions wrap a
 * getter and a setter in a Property and pass it through Animate to a PropertyTimeline, which is
 * launched under an owner. The start value is read in Begin, and Show writes a blend between it
 * and the goal. Node properties share the templates Both and Axis, which are filled in from
 * constant pairs of member pointers.
 */
#include <glm/vec4.hpp>

#include "engine/render/canvas.hpp"
#include "engine/render/graphic.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/timeline.hpp"

namespace engine {
namespace {

/// Up to four numbers. Doubles, because counts of coins do not fit a float.
using Channels = glm::dvec4;

// The functions may hold bare pointers to the object they animate. They rely on the tween having
// that object as its owner and dying with it.
struct Property {
  std::function<Channels()> get;
  std::function<void(Channels)> set;
};

// How an angle's start is moved by full turns before the motion: not at all, to within half a turn
// of the goal, or into 0 to 360 so that further turns in the goal are really made.
enum class Wrap { None, Shortest, WholeTurns };

class PropertyTimeline : public Timeline {
 public:
  PropertyTimeline(Property property, Channels goal, float seconds, Wrap wrap)
      : Timeline(seconds), property_(std::move(property)), goal_(goal), wrap_(wrap) {}

  void Release() override {
    Timeline::Release();
    // Lets go of what the getter and setter have captured. Both are empty from here on, and
    // calling an empty std::function throws, so neither Begin nor Show may follow.
    property_ = {};
  }

 protected:
  void Begin() override {
    from_ = property_.get();
    to_ = relative ? from_ + goal_ : goal_;
    // A relative goal is itself the amount to turn, so +720 makes two full turns and nothing is to
    // be wrapped.
    if (relative) return;
    // The start is moved rather than the goal, so that the motion ends on the very number asked
    // for. From 350 to 10 the remainder of -340 is 20, so it starts at -10 and turns 20 degrees
    // forward.
    if (wrap_ == Wrap::Shortest) from_.x = to_.x - std::remainder(to_.x - from_.x, 360);
    // The floor brings negative angles into range as well: 370 becomes 10, and -90 becomes 270.
    if (wrap_ == Wrap::WholeTurns) from_.x -= 360 * std::floor(from_.x / 360);
  }

  double Distance() override {
    // Reads and wraps the start first, so that the distance is that of the turn which will be
    // made. Channels not in use are zero at both ends and add nothing.
    Begin();
    return glm::distance(from_, to_);
  }

  void Show(double progress, const Pass&) override {
    // At 1 the goal itself is written, since adding the difference to the start can miss it by a
    // rounding error. Progress outside 0 to 1 is not held back, so an overshooting ease goes past
    // the goal.
    property_.set(progress == 1 ? to_ : from_ + (to_ - from_) * progress);
  }

 private:
  Property property_;
  Channels goal_;
  Channels from_{};
  Channels to_{};
  Wrap wrap_;
};

Channels Pack(double value) { return {value, 0, 0, 0}; }
Channels Pack(Vec2 value) { return {value.x, value.y, 0, 0}; }
Channels Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

/// `shows` is the node whose look alone the property is, if it is that.
Tween Animate(const Object* owner, Property property, Channels goal, float seconds,
              const Node* shows, Wrap wrap = Wrap::None) {
  auto timeline = std::make_shared<PropertyTimeline>(std::move(property), goal, seconds, wrap);
  // Set before the launch, which hands the timeline on.
  timeline->shows = shows;
  return Launch(std::move(timeline), owner);
}

// Passes null through, as a `Target` made from a dead `Ref` holds null and a reference to its node
// could not be formed.
const Node* NodeOf(const Component* component) {
  return component ? &component->GetNode() : nullptr;
}

/// One of a node's two-number properties.
struct Pair {
  // Not bound to a node, so that a pair can be a constant and serve as a template argument.
  Vec2 (Node::*get)() const;
  Node& (Node::*set)(Vec2);
};

constexpr Pair kPosition{&Node::Position, &Node::SetPosition};
constexpr Pair kWorldPosition{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr Pair kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Pair kScale{&Node::Scale, &Node::SetScale};
constexpr Pair kSize{&Node::Size, &Node::SetSize};
constexpr Pair kTurn{&Node::Turn, &Node::SetTurn};
constexpr int kX = 0;
constexpr int kY = 1;

template <const Pair& pair>
Tween Both(Node* node, Vec2 goal, float seconds) {
  return Animate(node,
                 {[node] { return Pack((node->*pair.get)()); },
                  [node](Channels value) { (node->*pair.set)(Vec2(value.x, value.y)); }},
                 Pack(goal), seconds, node);
}

// Reads both numbers again at each step and replaces only its own, so that a tween of x and one of
// y can run on the same node at once. Had the other number been kept from the start, each would
// undo the work of the other.
template <const Pair& pair, int axis>
Tween Axis(Node* node, float goal, float seconds) {
  const auto set = [node](Channels value) {
    Vec2 both = (node->*pair.get)();
    both[axis] = static_cast<float>(value.x);
    (node->*pair.set)(both);
  };
  return Animate(node, {[node] { return Pack((node->*pair.get)()[axis]); }, set}, Pack(goal),
                 seconds, node);
}

Tween Rotate(Node* node, float degrees, float seconds, Wrap wrap) {
  return Animate(node,
                 {[node] { return Pack(node->Rotation()); },
                  [node](Channels value) { node->SetRotation(static_cast<float>(value.x)); }},
                 Pack(degrees), seconds, node, wrap);
}

}  // namespace

Tween MoveTo(NodeTarget target, Vec2 position, float seconds) {
  return Both<kPosition>(target.node, position, seconds);
}

Tween MoveXTo(NodeTarget target, float x, float seconds) {
  return Axis<kPosition, kX>(target.node, x, seconds);
}

Tween MoveYTo(NodeTarget target, float y, float seconds) {
  return Axis<kPosition, kY>(target.node, y, seconds);
}

Tween WorldMoveTo(NodeTarget target, Vec2 position, float seconds) {
  return Both<kWorldPosition>(target.node, position, seconds);
}

Tween WorldMoveXTo(NodeTarget target, float x, float seconds) {
  return Axis<kWorldPosition, kX>(target.node, x, seconds);
}

Tween WorldMoveYTo(NodeTarget target, float y, float seconds) {
  return Axis<kWorldPosition, kY>(target.node, y, seconds);
}

Tween AnchoredMoveTo(NodeTarget target, Vec2 position, float seconds) {
  return Both<kAnchoredPosition>(target.node, position, seconds);
}

Tween AnchoredMoveXTo(NodeTarget target, float x, float seconds) {
  return Axis<kAnchoredPosition, kX>(target.node, x, seconds);
}

Tween AnchoredMoveYTo(NodeTarget target, float y, float seconds) {
  return Axis<kAnchoredPosition, kY>(target.node, y, seconds);
}

Tween ScaleTo(NodeTarget target, Vec2 scale, float seconds) {
  return Both<kScale>(target.node, scale, seconds);
}

Tween ScaleXTo(NodeTarget target, float x, float seconds) {
  return Axis<kScale, kX>(target.node, x, seconds);
}

Tween ScaleYTo(NodeTarget target, float y, float seconds) {
  return Axis<kScale, kY>(target.node, y, seconds);
}

Tween SizeTo(NodeTarget target, Vec2 size, float seconds) {
  return Both<kSize>(target.node, size, seconds);
}

Tween TurnTo(NodeTarget target, Vec2 degrees, float seconds) {
  return Both<kTurn>(target.node, degrees, seconds);
}

Tween ScaleTo(NodeTarget target, float scale, float seconds) {
  // Both axes head for the same number, so a node that was stretched ends up even.
  return ScaleTo(target, Vec2(scale), seconds);
}

Tween RotateTo(NodeTarget target, float degrees, float seconds) {
  return Rotate(target.node, degrees, seconds, Wrap::Shortest);
}

// To 720 from a rotation of 30 it turns 690 degrees. From 720 to 720 it turns twice, because the
// start is first brought back to 0.
Tween SpinTo(NodeTarget target, float degrees, float seconds) {
  return Rotate(target.node, degrees, seconds, Wrap::WholeTurns);
}

Tween FadeTo(Target<Graphic> target, float alpha, float seconds) {
  Graphic* graphic = target.object;
  return Animate(graphic,
                 {[graphic] { return Pack(graphic->Alpha()); },
                  [graphic](Channels value) { graphic->SetAlpha(static_cast<float>(value.x)); }},
                 Pack(alpha), seconds, NodeOf(graphic));
}

Tween FadeTo(Target<CanvasGroup> target, float alpha, float seconds) {
  CanvasGroup* group = target.object;
  return Animate(group,
                 {[group] { return Pack(group->Alpha()); },
                  [group](Channels value) { group->SetAlpha(static_cast<float>(value.x)); }},
                 Pack(alpha), seconds, NodeOf(group));
}

Tween ColorTo(Target<Graphic> target, Color color, float seconds) {
  Graphic* graphic = target.object;
  const auto set = [graphic](Channels channels) {
    // Narrowed to floats as a whole, since braces do not accept a double where a float is wanted.
    // Alpha is the fourth channel and moves to the goal's alpha along with the rest.
    const glm::vec4 value(channels);
    graphic->SetColor({value.x, value.y, value.z, value.w});
  };
  return Animate(graphic, {[graphic] { return Pack(graphic->GetColor()); }, set}, Pack(color),
                 seconds, NodeOf(graphic));
}

Tween ValueTo(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
  // A getter that gives a constant makes the tween start from `from` each time it begins, whatever
  // `set` has done meanwhile.
  return ValueTo(owner, [from] { return from; }, to, seconds, std::move(set));
}

// `get` is called when the tween begins and not here, so a tween that waits its turn starts from
// the value of that moment.
Tween ValueTo(Owner owner, std::function<float()> get, float to, float seconds,
              std::function<void(float)> set) {
  // No node is named as the one shown, because the caller's setter may change anything.
  return Animate(owner.object,
                 {[get = std::move(get)] { return Pack(get()); },
                  [set = std::move(set)](Channels value) { set(static_cast<float>(value.x)); }},
                 Pack(to), seconds, nullptr);
}

Tween CountTo(Owner owner, int from, int to, float seconds, std::function<void(int)> set) {
  return CountTo(owner, [from] { return from; }, to, seconds, std::move(set));
}

Tween CountTo(Owner owner, std::function<int()> get, int to, float seconds,
              std::function<void(int)> set) {
  // Limited before the cast, because an overshoot or a relative goal can leave the range of int,
  // and converting such a double is undefined. In the default rounding mode halves go to the even
  // number: 2.5 gives 2 and 3.5 gives 4.
  const auto setRounded = [set = std::move(set)](Channels value) {
    set(static_cast<int>(std::nearbyint(std::clamp<double>(value.x, INT32_MIN, INT32_MAX))));
  };
  return Animate(owner.object, {[get = std::move(get)] { return Pack(get()); }, setRounded},
                 Pack(to), seconds, nullptr);
}

}  // namespace engine
