#include "engine/scene/scene.hpp"

#include "engine/base/log.hpp"
#include "engine/base/run.hpp"

namespace engine {
namespace {

struct SceneState {
  std::unique_ptr<Node> root;
  std::vector<Ref<Component>> awaitingFirstFrame;
  std::vector<Ref<Component>> updating;
  std::vector<Ref<Node>> doomed;
};

RunStatic<SceneState> state;

// By index and only over the present entries: a callback may enlist more.
template <class Call>
void ForEachUpdating(Call call) {
  for (size_t i = 0, count = state->updating.size(); i < count; ++i) {
    Component* component = state->updating[i].Get();
    if (component && component->IsLive()) Guarded([&] { call(*component); });
  }
}

}  // namespace

Node& Scene::Root() {
  if (!state->root) state->root.reset(new Node("scene", nullptr));
  return *state->root;
}

void Scene::RunFirstFrames() {
  while (!state->awaitingFirstFrame.empty()) {
    for (const auto& component : std::exchange(state->awaitingFirstFrame, {})) {
      if (!component || !component->live_ || !component->needsFirstFrame_) continue;
      component->needsFirstFrame_ = false;
      Guarded([&] { component->OnFirstFrame(); });
    }
  }
}

void Scene::RunUpdates() {
  std::erase_if(state->updating, [](const Ref<Component>& component) {
    if (!component) return true;
    component->inUpdateList_ = component->live_;
    return !component->live_;
  });
  ForEachUpdating([](Component& component) {
    if (component.updates_ && !component.needsFirstFrame_) component.OnUpdate();
  });
}

void Scene::RunLateUpdates() {
  ForEachUpdating([](Component& component) {
    if (component.lateUpdates_ && !component.needsFirstFrame_) component.OnLateUpdate();
  });
}

void Scene::RemoveDestroyed() {
  while (!state->doomed.empty()) {
    const auto doomed = std::exchange(state->doomed, {});
    for (const auto& node : doomed) {
      if (node) node->SetActive(false);
    }

    std::vector<Component*> dying;
    std::vector<Ref<Node>> parents;
    for (const auto& node : doomed) {
      if (!node) continue;
      node->CollectBelow(dying);
      if (parents.empty() || parents.back() != node->parent_) parents.emplace_back(node->parent_);
    }
    for (Component* component : dying) {
      if (!component->created_) continue;
      component->created_ = false;
      Guarded([&] { component->OnDestroy(); });
    }

    // One pass for each parent: a whole ground of blocks can go in one frame.
    std::vector<Node*> gone;
    for (const auto& node : doomed) {
      if (node) gone.push_back(node.Get());
    }
    std::vector<Node*> sorted = gone;
    std::ranges::sort(sorted);
    for (const auto& parent : parents) {
      if (!parent) continue;
      std::erase_if(parent->children_,
                    [&](Node* child) { return std::ranges::binary_search(sorted, child); });
      parent->NotifyChildrenChanged();
    }
    for (Node* node : gone) node->parent_ = nullptr;
    for (Node* node : gone) delete node;
  }
}

void Scene::NotifyApplicationPause(bool paused) {
  for (Component* component : FindAll<Component>()) {
    if (component->live_) Guarded([&] { component->OnApplicationPause(paused); });
  }
}

void Scene::Shutdown() {
  routines::Clear();
  state->root.reset();
  EndRun();
}

void Scene::Enlist(Component& component) {
  if (component.needsFirstFrame_) state->awaitingFirstFrame.emplace_back(component);
  if ((component.updates_ || component.lateUpdates_) && !component.inUpdateList_) {
    component.inUpdateList_ = true;
    state->updating.emplace_back(component);
  }
}

void Scene::Condemn(Node& node) { state->doomed.emplace_back(node); }

}  // namespace engine
