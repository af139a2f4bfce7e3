/*
 * Carries out the waits and looks of a test on the test host. A path is looked up again at each
 * look, so a wait also notices nodes that appear or go in the meantime. The waits share Poll,
 * which runs frames between looks, while the looks themselves run none. A step that cannot be done
 * ends in Fail, which adds the line that named the aim and a description of the screen.
 */
#include "support/driver.hpp"

#include "engine/render/canvas_walk.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/label.hpp"

namespace engine {
namespace {

/// Enough for the first frames, the late starts and what those set off.
constexpr int kStartFrames = 4;
/// Looking a path up costs more than a frame does.
constexpr int kFramesBetweenLookUps = 6;

// Takes a path or a node; for a point, std::get throws std::bad_variant_access.
std::vector<Node*> Candidates(const Aim& aim) {
  if (const auto* path = std::get_if<std::string>(&aim.what)) return UnhiddenNodesAt(*path);
  return {std::get<Node*>(aim.what)};
}

std::string NameOf(const Aim& aim) {
  const auto* path = std::get_if<std::string>(&aim.what);
  return path ? *path : std::get<Node*>(aim.what)->Path();
}

}  // namespace

void Driver::Start(std::function<void(Node&)> build) {
  host_.Start(std::move(build));
  Step(kStartFrames);
}

void Driver::Restart() {
  host_.Restart();
  Step(kStartFrames);
}

void Driver::SetLanguage(Locale locale) {
  Locale::Select(locale);
  Step();
}

void Driver::SetScreenHeight(float height) {
  host_.Resize(height);
  if (host_.IsRunning()) Step();
}

// Asks before the first step, so a condition that already holds costs no frame. It also asks once
// more after the limit is reached: with frames of 0.02 s, six between looks and a limit of 0.3 s,
// it asks at 0, 0.12, 0.24 and 0.36 s before giving up.
bool Driver::Poll(const std::function<bool()>& condition, float limit, int framesBetween) {
  for (float waited = 0; !condition(); waited += framesBetween * host_.FrameSeconds()) {
    if (waited >= limit) return false;
    Step(framesBetween);
  }
  return true;
}

void Driver::WaitUntil(const std::function<bool()>& condition, float limit, Aim::Line line) {
  if (!Poll(condition, limit, 1)) Fail(line, fmt::format("Still waiting after {} s", limit));
}

void Driver::WaitUntilShown(const Aim& aim, float limit) {
  if (Poll([&] { return Shown(aim); }, limit, kFramesBetweenLookUps)) return;
  Fail(aim.line, fmt::format("{} is not shown after {} s: {}", NameOf(aim), limit,
                             WhyHidden(Find(aim)).value_or("it is out of view")));
}

void Driver::WaitUntilGone(const Aim& aim, float limit) {
  const auto* node = std::get_if<Node*>(&aim.what);
  // A node may be destroyed during the wait, which counts as gone. The handle is tested before
  // Shown, which would otherwise follow a dangling pointer. For a path the root stands in, and
  // only Shown decides.
  const Ref<Node> alive = node ? *node : &Scene::Root();
  if (Poll([&] { return !alive || !Shown(aim); }, limit, kFramesBetweenLookUps)) return;
  Fail(aim.line, fmt::format("{} is still shown after {} s", NameOf(aim), limit));
}

void Driver::TapWhenReady(const Aim& aim, float limit) {
  std::optional<Vec2> last;
  // At rest means within reach at two looks in a row, less than one unit apart. A look that finds
  // the target out of reach empties `last`, so the comparison starts over.
  const auto atRest = [&] {
    const auto now = CanTap(aim) ? std::optional(PointToPress(aim)) : std::nullopt;
    const auto before = std::exchange(last, now);
    return now && before && glm::distance(*now, *before) < 1;
  };
  // The result is not used: the tap is tried even when time has run out, so a target still out of
  // reach is reported by the tap itself.
  Poll(atRest, limit, kFramesBetweenLookUps);
  Tap(aim);
}

Node& Driver::Find(const Aim& aim) const {
  const auto* path = std::get_if<std::string>(&aim.what);
  if (!path) return *std::get<Node*>(aim.what);
  try {
    return ChooseNode(NodesAt(*path), *path);
  } catch (const DriverError& error) {
    Fail(aim.line, error.what());
  }
}

Node& Driver::FindToPress(const Aim& aim) const {
  auto nodes = Candidates(aim);
  // A lone candidate is returned even if no finger can reach it, so that PointToPress can name the
  // obstacle. Among several, those out of reach are dropped first: of three with one covered,
  // ChooseNode sees two. If none is left, Find chooses or reports.
  if (nodes.size() == 1) return *nodes.front();
  std::erase_if(nodes, [](const Node* node) { return !ReachOf(*node).point; });
  if (nodes.empty()) return Find(aim);
  try {
    return ChooseNode(nodes, NameOf(aim));
  } catch (const DriverError& error) {
    Fail(aim.line, error.what());
  }
}

Vec2 Driver::PointToPress(const Aim& aim) const {
  // A point is used as it stands, without asking what lies there.
  if (const auto* point = std::get_if<Vec2>(&aim.what)) return *point;
  const Node& node = FindToPress(aim);
  const FingerReach reach = ReachOf(node);
  if (!reach.point) Fail(aim.line, node.Path() + " " + reach.obstacle);
  return *reach.point;
}

std::string Driver::Text(const Aim& aim) const {
  const Node& node = Find(aim);
  if (const auto reason = WhyHidden(node)) Fail(aim.line, "No text can be read: " + *reason);
  std::vector<Label*> labels;
  node.CollectBelow(labels);
  for (const Label* label : labels) {
    // Labels that are not live are passed over, so the text may come from a later one.
    if (label->IsLive()) return label->PlainText();
  }
  Fail(aim.line, node.Path() + " shows no label");
}

bool Driver::Shown(const Aim& aim) const {
  return std::ranges::any_of(Candidates(aim), [](const Node* node) { return IsInView(*node); });
}

bool Driver::Hidden(const Aim& aim) const {
  const auto* path = std::get_if<std::string>(&aim.what);
  // NodesAt is asked here because a node that exists but is hidden must pass, and UnhiddenNodesAt
  // would leave it out.
  if (path && NodesAt(*path).empty()) Fail(aim.line, fmt::format("Nothing is at \"{}\"", *path));
  return !Shown(aim);
}

bool Driver::CanTap(const Aim& aim) const {
  const auto* path = std::get_if<std::string>(&aim.what);
  return std::ranges::any_of(path ? CanvasNodesAt(*path) : Candidates(aim),
                             [](const Node* node) { return ReachOf(*node).point.has_value(); });
}

int Driver::Count(std::string_view path) const {
  return static_cast<int>(UnhiddenNodesAt(path).size());
}

bool Driver::ShowsText(std::string_view text) const {
  // The text must lie within a single label; one split over two labels is not found.
  for (const CanvasLayer& layer : CollectCanvasLayers()) {
    for (const PlacedGraphic& placed : layer.graphics) {
      const auto* label = dynamic_cast<const Label*>(placed.graphic);
      if (!label || !IsInView(label->GetNode())) continue;
      if (label->PlainText().find(text) != std::string::npos) return true;
    }
  }
  return false;
}

void Driver::Screenshot(const std::string& pngPath, float scale) {
  host_.SaveScreenshot(pngPath, scale);
}

void Driver::Fail(const Aim::Line& line, std::string_view message) {
  throw DriverError(fmt::format("{}:{}: {}\nIn view:\n{}", line.file_name(), line.line(), message,
                                DescribeScreen()));
}

}  // namespace engine
