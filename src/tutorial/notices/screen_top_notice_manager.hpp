#pragma once

#include <deque>

#include "tutorial/notices/get_ore_tree_case_manager.hpp"
#include "tutorial/notices/new_discovery_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

/// Shows the modal notices one at a time: discoveries first, then tutorials, then ore tree cases,
/// then amulets, and those of one kind in the order in which they came.
class ScreenTopNoticeManager : public SceneEntity<ScreenTopNoticeManager> {
 public:
  void SetAnimInList(NewDiscoveryManager::DiscoveryAnimInfo info);
  void SetAnimInList(TutorialManager::TutorialAnimInfo info);
  void SetAnimInList(GetOreTreeCaseManager::GetOreTreeCaseAnimInfo info);
  void SetAnimInList(AmuletPtr amuletInfo);

  /// Starts the next notice unless one is showing.
  void CheckPlayAnim();

  /// Every notice calls this as its last step, or none after it is ever shown.
  void EndPlayAnim();

  bool WhileAnim() const { return whileAnim_; }

  /// The tutorials that wait, not counting one that is showing.
  int GetIdleTutorialCount() const { return static_cast<int>(tutorialAnimInfos_.size()); }

 private:
  bool whileAnim_ = false;
  std::deque<NewDiscoveryManager::DiscoveryAnimInfo> discoveryAnimInfos_;
  std::deque<TutorialManager::TutorialAnimInfo> tutorialAnimInfos_;
  std::deque<GetOreTreeCaseManager::GetOreTreeCaseAnimInfo> getOreTreeCaseAnimInfos_;
  std::deque<AmuletPtr> getAmuletAnimInfos_;
};

}  // namespace game
