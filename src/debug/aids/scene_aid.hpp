#pragma once

#include <functional>
#include <string>

#include "debug/panel/developer_tool.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/scene.hpp"

namespace game {

/// Of the nodes whose path holds `path`, the first that is shown, else the first under a shown
/// parent, else the first. It logs the choice, and gives -1 when there is none.
int ChooseAidTarget(const std::vector<const Node*>& nodes, const std::string& path);

/// Lists the aids of a class that the game's own scene holds, perhaps many times over; the setting
/// "path" picks among those.
template <class T>
class SceneAid {
 public:
  SceneAid(ToolGroup& group, const std::string& name) : SceneAid(group.AddIdle<Choice>(name)) {}

  SceneAid& Button(std::string name, std::function<void(T&)> aid) {
    controls.Button(std::move(name), [&path = choice_.path, aid = std::move(aid)] {
      const std::vector<T*> targets = Scene::FindAll<T>();
      std::vector<const Node*> nodes;
      for (const T* target : targets) nodes.push_back(&target->GetNode());
      if (const int index = ChooseAidTarget(nodes, path); index >= 0) aid(*targets[index]);
    });
    return *this;
  }

  /// Adds a whole-number setting, for the buttons to read.
  const int& Number(std::string name) {
    controls.Setting(std::move(name), choice_.number);
    return choice_.number;
  }

  ToolControls& controls;

 private:
  struct Choice : Component {
    std::string path;
    int number = 0;
  };

  explicit SceneAid(std::pair<Choice&, ToolControls&> tool)
      : controls(tool.second.Setting("path", tool.first.path)), choice_(tool.first) {}

  Choice& choice_;
};

}  // namespace game
