#include "engine/scene/scene.hpp"

#include "engine/base/log.hpp"
#include "engine/base/run.hpp"

namespace engine {
namespace {

struct SceneState {
  std::unique_ptr<Node> root;
  std::vector<Ref<Component>> awaitingFirstFrame;
  // Each in the order in which its components first became live; a component with both hooks is
  // in both.
  std::vector<Ref<Component>> updating;
  std::vector<Ref<Component>> lateUpdating;
  /// A listed component has stopped being live since the lists were last pruned.
  bool anyLeft = false;
  std::vector<Ref<Node>> doomed;
};

RunStatic<SceneState> state;

// By index and only over the present entries: a callback may enlist more.
template <class Call>
void ForEachLive(const std::vector<Ref<Component>>& list, Call call) {
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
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
  // A component leaves the lists only here, so that one hidden and shown again in between keeps
  // its place. Only a component that stops being live can leave: a node is deleted hidden.
  if (std::exchange(state->anyLeft, false)) {
    const auto gone = [](const Ref<Component>& component) {
      if (!component) return true;
      component->inUpdateList_ = component->live_;
      return !component->live_;
    };
    std::erase_if(state->updating, gone);
    std::erase_if(state->lateUpdating, gone);
  }
  ForEachLive(state->updating, [](Component& component) {
    if (!component.needsFirstFrame_) component.OnUpdate();
  });
}

void Scene::RunLateUpdates() {
  ForEachLive(state->lateUpdating, [](Component& component) {
    if (!component.needsFirstFrame_) component.OnLateUpdate();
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
    if (component.updates_) state->updating.emplace_back(component);
    if (component.lateUpdates_) state->lateUpdating.emplace_back(component);
  }
}

void Scene::Delist(Component& component) {
  if (component.inUpdateList_) state->anyLeft = true;
}

void Scene::Condemn(Node& node) { state->doomed.emplace_back(node); }

}  // namespace engine
