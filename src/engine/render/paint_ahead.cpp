#include "engine/render/paint_ahead.hpp"

#include <deque>
#include <variant>

#include "engine/base/ref.hpp"
#include "engine/base/run.hpp"
#include "engine/render/backend/scene_painter.hpp"
#include "engine/render/graphic.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

constexpr int kHalvings = 3;
/// So that a smallest size a little off a halving still gets its variant.
constexpr float kRoundingSlack = 0.99f;

struct WorldSprite {
  Sprite sprite;
  float scale;
};

struct Subtree {
  Ref<Node> root;
  bool hiddenToo;
};

using Job = std::variant<Subtree, Ref<Graphic>, WorldSprite, std::function<void()>>;

std::deque<Job>& Jobs() { return RunLocal<std::deque<Job>>(); }

void CollectGraphics(const Node& node, bool hiddenToo, std::vector<Job>& graphics) {
  for (const auto& component : node.Components()) {
    auto* graphic = component->AsGraphic();
    if (graphic && (hiddenToo || graphic->IsEnabled())) graphics.emplace_back(*graphic);
  }
  for (const Node* child : node.Children()) {
    if (hiddenToo || child->IsActive()) CollectGraphics(*child, hiddenToo, graphics);
  }
}

}  // namespace

void PaintAhead::Add(Node& root, bool hiddenToo) {
  Jobs().emplace_back(Subtree{Ref(root), hiddenToo});
}

void PaintAhead::Add(std::span<const Sprite> sprites, float largest, float smallest) {
  for (const Sprite& sprite : sprites) {
    if (!sprite) continue;
    // A halving is the next coarser variant in the pages, and the fourth is the last.
    float scale = largest;
    for (int step = 0; step <= kHalvings && scale >= smallest * kRoundingSlack; ++step) {
      Jobs().emplace_back(WorldSprite{sprite, scale});
      scale /= 2;
    }
  }
}

void PaintAhead::Defer(std::function<void()> add) { Jobs().emplace_back(std::move(add)); }

bool PaintAhead::PaintNext(Batch& batch) {
  std::deque<Job>& jobs = Jobs();
  while (!jobs.empty()) {
    const Job job = std::move(jobs.front());
    jobs.pop_front();
    if (const auto* subtree = std::get_if<Subtree>(&job)) {
      // A subtree becomes its graphics, in its order, when its turn comes.
      if (!subtree->root) continue;
      std::vector<Job> graphics;
      CollectGraphics(*subtree->root, subtree->hiddenToo, graphics);
      jobs.insert(jobs.begin(), graphics.begin(), graphics.end());
    } else if (const auto* graphic = std::get_if<Ref<Graphic>>(&job)) {
      if (!*graphic) continue;
      ScenePainter::PaintAhead(batch, **graphic);
      return true;
    } else if (const auto* world = std::get_if<WorldSprite>(&job)) {
      ScenePainter::PaintAhead(batch, world->sprite, world->scale);
      return true;
    } else {
      // What it adds goes before the jobs that were waiting behind it.
      std::deque<Job> waiting = std::exchange(jobs, {});
      std::get<std::function<void()>>(job)();
      jobs.insert(jobs.end(), waiting.begin(), waiting.end());
    }
  }
  return false;
}

bool PaintAhead::IsDone() { return Jobs().empty(); }

}  // namespace engine
